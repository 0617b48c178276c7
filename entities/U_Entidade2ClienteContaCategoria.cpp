/*
 * Edits one row of a dataset that the caller owns, tying a company, an order category, a ledger
 * account and a history code together. A code is typed or picked through a search, and both ways
 * end in the edit's exit handler, which reads the description from the database and writes it into
 * the row. The exits do nothing unless the row is in edit or insert, so the searches put it into
 * edit before they write. The account search, its count and the check of a typed account share SQL
 * conditions that expect the account table under the alias C.
 */
#include "entities/U_Entidade2ClienteContaCategoria.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"

namespace U_Entidade2ClienteContaCategoria {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The constructor registers the caller's data source under this name, and the edits and
// description texts bind to it by the same name, so both sides must keep the same text.
const char* const kFonte = "dsCategoriaSaida";

// The four searches: (statement, default operator: 1 "Iniciado", 3 "Contendo").
const char* SQL_PESQUISA_EMPRESA =
    "SELECT /*PRG #8208*/ E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" "
    "FROM TARVO_FIS.EMPRESA E WHERE TARVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 "
    "AND EXISTS (SELECT 1 FROM TARVO_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA) "
    "ORDER BY E.RAZAO_SOCIAL";
const char* SQL_PESQUISA_CATEGORIA =
    "SELECT /*PRG #8208*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria Pedido\", CP.DESCRICAO \"Descrição\" "
    "FROM TARVO_VEN.CATEGORIA_PEDIDO CP ORDER BY CP.SEQUENCIAL_CATEGORIA_PEDIDO";
const char* SQL_PESQUISA_HISTORICO =
    "SELECT /*PRG #8208*/ H.CODIGO_HISTORICO \"Código\", H.DESCRICAO \"Descrição\" "
    "FROM TARVO_FIS.HISTORICO H ORDER BY H.CODIGO_HISTORICO";
constexpr int kIniciado = 1;
constexpr int kContendo = 3;

// Of the company :EMPRESA, or of every company when it is Null.
QString DaEmpresaOuTodas() { return QStringLiteral("(:EMPRESA IS NULL OR ") + ContaDaEmpresa() + QLatin1Char(')'); }

// Joins the client-account condition with the company condition, so the search lists exactly the
// accounts that ContasDeCliente counts. EMPRESA stands in the text more than once but is set once,
// by name, by the caller.
QString SQL_PesquisaConta() {
    return QStringLiteral(
               "SELECT /*PRG #8208*/ C.CONTA \"Conta Contábil\", C.DESCRICAO \"Descrição\", "
               "C.CLASSIFICACAO \"Classificação\" FROM TARVO_FIS.CONTA_CONTABIL C WHERE ") +
           ContaDeCliente() + QStringLiteral(" AND ") + DaEmpresaOuTodas() + QStringLiteral(" ORDER BY C.CLASSIFICACAO");
}

std::unique_ptr<db::Query> Consulta(const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// Runs a statement of one parameter and returns the first column of its first row. No row gives a
// Null value, and the exits write that straight into the description, so an unknown code ends with
// a Null description.
db::Value Valor(const QString& sql, const char* parametro, const db::Value& valor) {
    auto q = Consulta(sql);
    q->ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q->Open();
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

// The callers read a Null return as no choice made and leave the row as it was, without even
// putting it into edit.
db::Value Pesquisa(const QString& sql, const db::Params& parametros, int operador) {
    return C_PesquisaGlobal5::F_PesquisaGlobal5->Open(sql, parametros, 1, 2, operador, C_PesquisaGlobal5::pgWordSearch,
                                                      QString());
}

// One line per code: its edit (a new row of the grid of pairs), its search
// button and its description.
ui::ComponentDescription Edita(const char* nome, const char* legenda, const char* campo) {
    return {.name = U(nome), .kind = ui::Kind::DBEdit, .parent = QStringLiteral("pnlCampos"), .caption = U(legenda),
            .source = U(kFonte), .field = U(campo), .width = 12, .newRow = true};
}

ui::ComponentDescription Busca(const char* nome) {
    return {.name = U(nome), .kind = ui::Kind::SpeedButton, .parent = QStringLiteral("pnlCampos"),
            .caption = QStringLiteral("...")};
}

ui::ComponentDescription Texto(const char* nome, const char* campo) {
    return {.name = U(nome), .kind = ui::Kind::DBText, .parent = QStringLiteral("pnlCampos"), .source = U(kFonte),
            .field = U(campo), .width = 40};
}

// Built once, on first use, and shared by later forms. The names are the keys by which the
// constructor fetches the controls, so renaming an entry here means renaming it there too.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlCampos", .kind = ui::Kind::Panel, .fieldColumns = 3},
        Edita("DBEdit4", "Empresa", "CODIGO_EMPRESA"),
        Busca("b_pesquisaEmpresa"),
        Texto("dbtEmpresa", "RAZAO_SOCIAL_EMPRESA"),
        Edita("DBEdit1", "Categoria", "SEQUENCIAL_CATEGORIA_PEDIDO"),
        Busca("SpeedButton1"),
        Texto("dbtCategoria", "DESC_CATEGORIA"),
        Edita("DBEdit2", "Conta Contábil", "NUMERO_CONTA"),
        Busca("SpeedButton2"),
        Texto("dbtConta", "DESC_CONTA_CONTABIL"),
        Edita("DBEdit3", "Histórico", "CODIGO_HISTORICO"),
        Busca("SpeedButton3"),
        Texto("dbtHistorico", "DESC_HISTORICO"),
    };
    return t;
}

// F3 in an edit presses its search button (only while it is enabled).
void F3Pressiona(ui::DBEdit* edit, ui::SpeedButton* botao, std::function<void()> clique) {
    // Both handlers keep their own copies of the callback and of the button pointer, so they
    // outlive this call. The enabled state is read at the moment F3 is pressed, not when the
    // handler is set.
    edit->OnKeyDown = [botao, clique](QObject*, int& tecla, Qt::KeyboardModifiers) {
        if (tecla == Qt::Key_F3 && botao->Enabled()) clique();
    };
    botao->OnClick = [clique](QObject*) { clique(); };
}

}  // namespace

// With :EMPRESA = 7 and a FILIAL row whose CODIGO_EMPRESA is 1 and CODIGO_EMPRESA_FILIAL is 7, the
// accounts of companies 7 and 1 both match. A Null :EMPRESA matches nothing here, which is why
// DaEmpresaOuTodas puts a Null test of its own in front.
QString ContaDaEmpresa() {
    return QStringLiteral(
        "(C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN "
        "(SELECT F.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
}

QString ContaDeCliente() {
    return QStringLiteral(
        "C.ATIVA = 1 AND TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 "
        "AND C.CODIGO_CONTA_CONTABIL IN (SELECT CODIGO_CONTA_CONTABIL FROM TARVO_FIS.CONTA_CONTABIL_CLIENTE)");
}

// COUNT(*) gives one row even when nothing matches, so the result is then 0 and not Null, and the
// caller can compare it with 0 directly.
int ContasDeCliente(const db::Value& empresa) {
    return Valor(QStringLiteral("SELECT /*PRG #8208*/ COUNT(*) FROM TARVO_FIS.CONTA_CONTABIL C WHERE ") +
                     ContaDeCliente() + QStringLiteral(" AND ") + DaEmpresaOuTodas(),
                 "EMPRESA", empresa)
        .AsInteger();
}

// The data source is kept as a reference, not owned, so it must outlive this form; Linha() reaches
// the row through it at each use.
TF_Entidade2ClienteContaCategoria::TF_Entidade2ClienteContaCategoria(db::DataSource& fonte, QObject* owner)
    : TF_DetailGrid5(owner, "TF_Entidade2ClienteContaCategoria"), fonte_(fonte) {
    setObjectName(QStringLiteral("F_Entidade2ClienteContaCategoria"));
    SetCaption(QStringLiteral("Conta Categoria"));
    // The source has to be registered before Monta builds the controls that name it, and the Get
    // calls below find the controls only after Monta has built them.
    Tela.Construtor().Source(QString::fromLatin1(kFonte), &fonte);
    Tela.Monta(Componentes());
    ui::FormBuilder& b = Tela.Construtor();
    DBEdit4 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit4"));
    DBEdit1 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit1"));
    DBEdit2 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBEdit3 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit3"));
    b_pesquisaEmpresa = b.Get<ui::SpeedButton>(QStringLiteral("b_pesquisaEmpresa"));
    SpeedButton1 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    SpeedButton2 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton2"));
    SpeedButton3 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton3"));
    F3Pressiona(DBEdit4, b_pesquisaEmpresa, [this] { b_pesquisaEmpresaClick(); });
    F3Pressiona(DBEdit1, SpeedButton1, [this] { SpeedButton1Click(); });
    F3Pressiona(DBEdit2, SpeedButton2, [this] { SpeedButton2Click(); });
    F3Pressiona(DBEdit3, SpeedButton3, [this] { SpeedButton3Click(); });
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    FirstTabField = DBEdit4;
    Tela.Conclui();
    Created();
}

db::Field& TF_Entidade2ClienteContaCategoria::Campo(const char* nome) const {
    return Linha().FieldByName(QString::fromLatin1(nome));
}

// A closed dataset counts as not being edited, so the exits return before they touch a field of
// it.
bool TF_Entidade2ClienteContaCategoria::Editando() const {
    const db::DataSet& d = Linha();
    return d.Active() && (d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert);
}

// Inside the class this name hides the free helper Edita that describes an edit control. A row
// that is being inserted is left in insert.
void TF_Entidade2ClienteContaCategoria::Edita() {
    if (!Editando()) Linha().Edit();
}

// Writing the field does not make the user leave the edit, so the exit handler is called by hand;
// without that call the new code would stand beside the former company's name. The other three
// searches follow the same steps.
void TF_Entidade2ClienteContaCategoria::b_pesquisaEmpresaClick() {
    const db::Value escolha = Pesquisa(U(SQL_PESQUISA_EMPRESA), db::Params(), kContendo);
    if (escolha.IsNull()) return;
    Edita();
    Campo("CODIGO_EMPRESA").SetValue(escolha);
    DBEdit4Exit();
}

void TF_Entidade2ClienteContaCategoria::SpeedButton1Click() {
    const db::Value escolha = Pesquisa(U(SQL_PESQUISA_CATEGORIA), db::Params(), kContendo);
    if (escolha.IsNull()) return;
    Edita();
    Campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(escolha);
    DBEdit1Exit();
}

// The count comes first: without a usable account the user is told where they
// are set up, and the search still opens.
void TF_Entidade2ClienteContaCategoria::SpeedButton2Click() {
    // The text of the edit decides, not the field: when it is blank the company counts as Null,
    // and the count and the search then cover the accounts of every company.
    const db::Value empresa =
        DBEdit4->Text().trimmed().isEmpty() ? db::Value() : Campo("CODIGO_EMPRESA").Value();
    if (ContasDeCliente(empresa) == 0)
        ui::MessageDlg(QStringLiteral("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""),
                       ui::MsgDlgType::Information, ui::mbOK);
    // This query is not opened. It turns the text into a statement with a parameter list, so that
    // the bound company can be handed to the search together with the SQL.
    auto q = Consulta(SQL_PesquisaConta());
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    const db::Value escolha = Pesquisa(q->SQL().Text(), q->Params(), kContendo);
    if (escolha.IsNull()) return;
    Edita();
    Campo("NUMERO_CONTA").SetValue(escolha);
    DBEdit2Exit();
}

void TF_Entidade2ClienteContaCategoria::SpeedButton3Click() {
    const db::Value escolha = Pesquisa(U(SQL_PESQUISA_HISTORICO), db::Params(), kIniciado);
    if (escolha.IsNull()) return;
    Edita();
    Campo("CODIGO_HISTORICO").SetValue(escolha);
    DBEdit3Exit();
}

// An empty company binds Null, which equals no CODIGO_EMPRESA, so the name becomes Null as well;
// no separate test for an empty code is needed.
void TF_Entidade2ClienteContaCategoria::DBEdit4Exit() {
    if (!Editando()) return;
    Campo("RAZAO_SOCIAL_EMPRESA")
        .SetValue(Valor(QStringLiteral("SELECT /*PRG #8208*/ RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA"),
                        "EMPRESA", Campo("CODIGO_EMPRESA").Value()));
}

void TF_Entidade2ClienteContaCategoria::DBEdit1Exit() {
    if (!Editando()) return;
    if (Campo("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull()) return;
    Campo("DESC_CATEGORIA")
        .SetValue(Valor(QStringLiteral("SELECT /*PRG #8208*/ DESCRICAO FROM TARVO_VEN.CATEGORIA_PEDIDO "
                                       "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"),
                        "CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value()));
}

// A row without a company is the current company's.
void TF_Entidade2ClienteContaCategoria::DBEdit2Exit() {
    if (!Editando()) return;
    db::Field& descricao = Campo("DESC_CONTA_CONTABIL");
    if (Campo("NUMERO_CONTA").IsNull()) {
        descricao.Clear();
        return;
    }
    // A typed number is tested for being active and for belonging to the company. The leaf-account
    // and client-list conditions of the search are not part of this check.
    auto q = Consulta(QStringLiteral("SELECT /*PRG #8208*/ C.DESCRICAO FROM TARVO_FIS.CONTA_CONTABIL C "
                                     "WHERE C.CONTA = :CONTA AND C.ATIVA = 1 AND ") +
                      ContaDaEmpresa());
    q->ParamByName(QStringLiteral("CONTA")).SetValue(Campo("NUMERO_CONTA").Value());
    const db::Value empresa = Campo("CODIGO_EMPRESA").Value();
    // ContaDaEmpresa finds nothing for a Null company, so the current company is put in for the
    // check alone; the row's own CODIGO_EMPRESA stays Null.
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa.IsNull() ? U_TARVO::EmpresaAtual() : empresa);
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não foi localizado conta contábil para empresa, ou não existe no Orvalis!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        descricao.Clear();
        // The description is cleared and the focus sent back before SilentAbort, because nothing
        // after it runs. It must not return: the line below the block would read a field of an
        // empty result.
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        SilentAbort();
    }
    descricao.SetValue(q->Fields(0).Value());
}

// An emptied code clears the description without a query. An unknown code raises no message here;
// the look-up returns Null and the description takes that.
void TF_Entidade2ClienteContaCategoria::DBEdit3Exit() {
    if (!Editando()) return;
    db::Field& descricao = Campo("DESC_HISTORICO");
    if (Campo("CODIGO_HISTORICO").IsNull()) {
        descricao.Clear();
        return;
    }
    descricao.SetValue(Valor(QStringLiteral("SELECT /*PRG #8208*/ DESCRICAO FROM TARVO_FIS.HISTORICO "
                                            "WHERE CODIGO_HISTORICO = :HISTORICO"),
                             "HISTORICO", Campo("CODIGO_HISTORICO").Value()));
}

}  // namespace U_Entidade2ClienteContaCategoria
