/*
 * Sends approved purchase orders to their suppliers, by queued mail with a PDF or on paper through
 * a print preview. The caller leaves the selection in TARVO.CLAUSULA_IN; opening the supplier grid
 * also opens a second dataset with one row per order. Marks and channels edited in the grid are
 * copied to those order rows, and the order rows drive the sending. The send button sorts the
 * marked orders into two keys, runs the mail pass if the user agrees, then the paper pass. Both
 * passes share one report object, so each sets the output device before using it.
 */
#include "purchasing/U_OrdemCompraDiretaEnviar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <set>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_PreviewXE.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_OrdemCompraDireta.h"

namespace U_OrdemCompraDiretaEnviar {

// Global pointer to the open dialog; the destructor resets it so that it does not outlive the
// object.
TF_OrdemCompraDiretaEnviar* F_OrdemCompraDiretaEnviar = nullptr;

namespace {

// Literals with accents go through here because they are UTF-8; the SQL constants converted with
// fromLatin1 hold plain ASCII.
QString L(const char* s) { return QString::fromUtf8(s); }

// The two keys under which b_EnviarClick files the numbers of the marked orders, one per channel.
// They are separate from keys 20 and 21, which hold the selection the dialog was opened with.
constexpr int kChaveImpressa = 1;
constexpr int kChaveEmail = 2;
// Notification process that supplies the default sender and is stamped on the notification.
// kSqlDadosEmail repeats this number as a literal in its last condition, so the two must change
// together.
constexpr int kProcesso = 2;
// Compared as text to tell paper from mail, so it must stay identical to the word produced by the
// DECODE in kFornecedor and to the item offered in the grid's combo.
const char* const kImpresso = "Impresso";
const char* const kArquivo = "ORDEM_COMPRA.PDF";
const QString kFonte = QStringLiteral("DS_FornecedorGrid");

const char* const kNenhumMarcado = "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !";
const char* const kPergunta = "Deseja enviar o E-Mail para todos os fornecedores selecionados ?";
const char* const kSemAutoTextoAba =
    "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor "
    "verifique.";
const char* const kSemProcesso = "ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique.";
const char* const kSemDados =
    "ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.";
const char* const kSemRemetente =
    "ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.";
const char* const kSemAutoTexto =
    "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.";
const char* const kErroNotificacao = "ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.";

// The supplier's columns shared by both supplier datasets; the orders are the
// approved ones of the hand-over's years (key 21) and numbers (key 20).
const char* const kFornecedor =
    "       O.CODIGO_FORNECEDOR,\n"
    "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\n"
    "       DECODE(F.FORMA_ENVIO_COTACAO, 'F', 'Impresso', 'W', 'Web', 'E-Mail') FORMA_ENVIO,\n";
// Shared tail of both supplier statements. It ends inside the WHERE clause, so a caller may append
// further conditions, a GROUP BY or an ORDER BY.
const char* const kSelecao =
    "  FROM TARVO_MAT.ORDEM_COMPRA O, TARVO_MAT.FORNECEDOR F\n"
    " WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "   AND O.APROVADO = 'S'\n"
    "   AND O.ANO_ORDEM_COMPRA IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 21)\n"
    "   AND O.NUMERO_ORDEM_COMPRA IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 20)\n";

// One row per supplier. ENVIADA counts as 0 when null, and the minimum over the supplier's orders
// decides the initial mark: orders with 1 and 0 give MIN 0 and a mark of 1, while 1 and 1 give MIN
// 1 and a mark of 0. A supplier therefore starts unmarked only when all its selected orders were
// already sent.
QString SqlFornecedorGrid() {
    return QStringLiteral("SELECT\n") + QString::fromLatin1(kFornecedor) +
           QStringLiteral("       DECODE(MIN(NVL(O.ENVIADA, 0)), 1, 0, 1) ENVIAR_ORDEM\n") + QString::fromLatin1(kSelecao) +
           QStringLiteral(" GROUP BY O.CODIGO_FORNECEDOR, F.NOME_FANTASIA, F.RAZAO_SOCIAL, F.FORMA_ENVIO_COTACAO\n"
                          " ORDER BY O.CODIGO_FORNECEDOR");
}

// One row per order, with its own initial mark: 0 if already sent, 1 otherwise. A supplier marked
// in the grid can thus have some orders here that start unmarked, and those are not sent again
// unless the user touches the mark or selects all.
QString SqlFornecedor() {
    return QStringLiteral("SELECT\n") + QString::fromLatin1(kFornecedor) +
           QStringLiteral("       F.E_MAIL E_MAIL_FORNECEDOR, O.NOME_VENDEDOR,\n"
                          "       DECODE(NVL(O.ENVIADA, 0), 1, 0, 1) ENVIAR_ORDEM,\n"
                          "       O.CODIGO_EMPRESA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, F.ID_ENTIDADE,\n"
                          "       O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA_FORNECEDOR\n") +
           QString::fromLatin1(kSelecao) +
           QStringLiteral(" ORDER BY O.CODIGO_FORNECEDOR, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA");
}

// Possible senders: the process default first, then the addresses of the user's own entity. The
// constant ORDEM column keeps the default on top, which makes it the preselected one in FormShow.
const QString kSqlRemetente = QStringLiteral(
    "SELECT 1 ORDEM, P.REMETENTE_DEFAULT\n"
    "  FROM TARVO.PROCESSO_NOTIFICACAO P\n"
    " WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO\n"
    "UNION ALL\n"
    "SELECT 2 ORDEM, E.EMAIL REMETENTE_DEFAULT\n"
    "  FROM TARVO_RH.FUNCIONARIO F, TARVO_VEN.ENTIDADE_EMAIL E\n"
    " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "   AND TRIM(F.USERNAME) = :USUARIO\n"
    " ORDER BY 1");

// Supplier addresses of type CP, in the order of their ids; EmailsFornecedor joins them into the
// recipient list.
const QString kSqlEntidade = QStringLiteral(
    "SELECT M.EMAIL\n"
    "  FROM TARVO_VEN.ENTIDADE E, TARVO_VEN.ENTIDADE_EMAIL M\n"
    " WHERE M.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "   AND E.ID_ENTIDADE = :id_entidade\n"
    "   AND M.TIPO_MAIL = 'CP'\n"
    " ORDER BY M.ID_ENTIDADE_EMAIL");

// Everything the notification needs, in one row. The joins are inner ones, so a missing text,
// process or company parameter yields no row at all, and CausaSemDados then looks for the cause.
// ID_ORDEM_COMPRA is the year followed by the number: 2024 and 15 become 202415.
const QString kSqlDadosEmail = QStringLiteral(
    "SELECT TO_NUMBER(O.ANO_ORDEM_COMPRA || O.NUMERO_ORDEM_COMPRA) ID_ORDEM_COMPRA,\n"
    "       P.ID_AUTO_TEXTO_ORDEM_COMPRA, A.ASSUNTO, A.MENSAGEM, N.REMETENTE_DEFAULT,\n"
    "       F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC CLIENTE_CNPJ,\n"
    "       N.ID_PROCESSO_NOTIFICACAO, O.CODIGO_EMPRESA,\n"
    "       E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, E.ENDERECO EMPRESA_ENDERECO,\n"
    "       E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,\n"
    "       P.TAMANHO_MAXIMO_ANEXO\n"
    "  FROM TARVO_MAT.ORDEM_COMPRA O, TARVO_MAT.FORNECEDOR F, TARVO_MAT.PARAMETRO_MATERIAIS P,\n"
    "       TARVO_FIS.EMPRESA E, TARVO.AUTO_TEXTO A, TARVO.PROCESSO_NOTIFICACAO N\n"
    " WHERE O.ANO_ORDEM_COMPRA    = :ANO_ORDEM_COMPRA\n"
    "   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    "   AND O.APROVADO = 'S'\n"
    "   AND F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "   AND F.ID_ENTIDADE = :ID_ENTIDADE\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_ORDEM_COMPRA\n"
    "   AND N.ID_PROCESSO_NOTIFICACAO = 2");

// Values for the tags of the mail text. The text itself is outer-joined, so a company without one
// still returns its data; the buyer is the employee whose user name equals the database session's
// USER.
const QString kSqlDadosEmpresa = QStringLiteral(
    "SELECT P.LINK_COTACAO_WEB, N.NOME NOME_COMPRADOR, E.E_MAIL_COMPRADOR,\n"
    "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.ENDERECO || ' ' || E.NUMERO ENDERECO_EMPRESA,\n"
    "       E.FONE FONE_EMPRESA, A.ASSUNTO, A.MENSAGEM\n"
    "  FROM TARVO_MAT.PARAMETRO_MATERIAIS P, TARVO_FIS.EMPRESA E, TARVO_RH.FUNCIONARIO U,\n"
    "       TARVO_VEN.ENTIDADE N, TARVO.AUTO_TEXTO A\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND A.ID_AUTO_TEXTO(+) = P.ID_AUTO_TEXTO_ORDEM_COMPRA\n"
    "   AND U.USERNAME = USER\n"
    "   AND N.ID_ENTIDADE = U.ID_ENTIDADE");

const QString kSqlAutoTextoParametro = QStringLiteral(
    "SELECT ID_AUTO_TEXTO_ORDEM_COMPRA FROM TARVO_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
// The process is outer-joined so that a text without a process returns a row holding null, which
// CausaSemDados can tell apart from no row at all.
const QString kSqlProcessoAutoTexto = QStringLiteral(
    "SELECT N.ID_PROCESSO_NOTIFICACAO\n"
    "  FROM TARVO_MAT.PARAMETRO_MATERIAIS P, TARVO.AUTO_TEXTO A, TARVO.PROCESSO_NOTIFICACAO N\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_ORDEM_COMPRA\n"
    "   AND N.ID_PROCESSO_NOTIFICACAO(+) = A.ID_PROCESSO_NOTIFICACAO");

// Marks one order as sent and stamps today's date without the time. Running it again for the same
// order replaces the date with the current one.
const QStringList kBloco = {"BEGIN ",
                            "  update TARVO_MAT.ordem_compra ",
                            "     set enviada = 1, data_envio = trunc(sysdate) ",
                            "   where ano_ordem_compra    = :ano_ordem_compra ",
                            "     and numero_ordem_compra = :numero_ordem_compra; ",
                            "END; "};

// Built on the first call and kept for the life of the program, as is the table in Componentes.
const ui::FormTable& Barra() {
    static const ui::FormTable t = {
        Telas::Botao("b_Enviar", "&Enviar", QStringLiteral("Enviar a(s) orden(s) de compra")),
        Telas::Botao("b_SelecionarTodos", "Se&lecionar Todos", QStringLiteral("Selecionar todos os fornecedores")),
    };
    return t;
}

// The grid refers to its data source by the name in kFonte, which the constructor must register
// before this table is mounted. The supplier's code and name are read-only; the channel and the
// mark are the columns the user changes.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlRemetente", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "cmbRemetente", .kind = ui::Kind::ComboBox, .parent = "pnlRemetente", .caption = "Remetente",
         .width = 45},
        {.name = "DBTVFornecedor", .kind = ui::Kind::DBGrid, .source = kFonte, .width = 72,
         .columns = {{.field = "CODIGO_FORNECEDOR", .title = L("Código"), .width = 8, .readOnly = true},
                     {.field = "RAZAO_SOCIAL_FORNECEDOR", .title = "Fornecedor", .width = 40, .readOnly = true},
                     {.field = "FORMA_ENVIO", .title = "Formato Envio", .width = 12, .editor = ui::ColumnEditor::Combo},
                     {.field = "ENVIAR_ORDEM", .title = "Enviar", .width = 6, .editor = ui::ColumnEditor::Check}},
         .stretch = true, .lines = 10},
    };
    return t;
}

// The dialog's texts in Spanish, under the keys of its translation.
struct TextoEspanhol {
    // Component and property, as in b_Enviar.Hint; grid columns are addressed by their field name.
    const char* chave;
    const char* portugues;
    const char* espanhol;
};
constexpr TextoEspanhol kEspanhol[] = {
    {"Caption", "Enviar Orden(s) de Compra", "Enviar Orden(es) de Compra"},
    {"B_Sair.Hint", "Fechar a tela", "Cerra la pantalla"},
    {"Sair1.Caption", "&Sair", "&Salir"},
    {"b_Enviar.Hint", "Enviar a(s) orden(s) de compra", "Enviar la(s) orden(es) de compra"},
    {"b_SelecionarTodos.Caption", "Se&lecionar Todos", "Se&leccionar Todos"},
    {"b_SelecionarTodos.Hint", "Selecionar todos os fornecedores", "Seleccionar todos los proveedores"},
    {"cmbRemetente.Caption", "Remetente", "Remitente"},
    {"DBTVFornecedor.Columns.CODIGO_FORNECEDOR.Title", "Código", "Código"},
    {"DBTVFornecedor.Columns.RAZAO_SOCIAL_FORNECEDOR.Title", "Fornecedor", "Proveedor"},
    {"DBTVFornecedor.Columns.FORMA_ENVIO.Title", "Formato Envio", "Formato Envío"},
    {"Enviar1.Caption", "&Enviar", "&Enviar"},
    {"SelecionarTodos1.Caption", "Se&lecionar Todos", "Se&leccionar Todos"},
};

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Shows the message and does not return. Callers count on this and carry on after the call as if
// the tested condition were false.
[[noreturn]] void Aborta(const char* texto, ui::MsgDlgType tipo = ui::MsgDlgType::Error) {
    ui::MessageDlg(L(texto), tipo, ui::mbOK);
    SilentAbort();
}

// Closes first so that the statement runs again with the new parameter values instead of keeping
// the rows of the previous order.
void Reabre(db::Query& q, const std::vector<std::pair<QString, db::Value>>& valores) {
    q.Close();
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.Open();
}

// A value of the first row of a statement; `achou` tells whether there was one.
db::Value Primeiro(const QString& sql, const db::Value& empresa, bool& achou) {
    // Uses the global connection directly, so Global_Library must exist by now. The caller's flag
    // separates a row holding null from the absence of a row, since both come back as an empty
    // value.
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.Open();
    achou = !q.IsEmpty();
    return achou ? q.Fields(0).Value() : db::Value();
}

}  // namespace

// ppReport1 and Q_Relatorio are taken from Relatorio, which itself receives the translation
// object. Members are initialised in the order the class declares them, not in the order written
// here, so that declaration order must keep the translator first and the report before the two
// taken from it.
TF_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar(QObject* owner)
    : TCF_Single_FormXE(owner, "TF_OrdemCompraDiretaEnviar"),
      siLang_F_OrdemCompraDiretaEnviar(&Tela.Traducao()),
      Relatorio(std::make_unique<U_OrdemCompraDiretaRelatorio::TRelatorioOrdemCompra>(siLang_F_OrdemCompraDiretaEnviar)),
      ppReport1(Relatorio->ppReport1),
      Q_Relatorio(*Relatorio->Q_Relatorio) {
    setObjectName(QStringLiteral("F_OrdemCompraDiretaEnviar"));
    SetCaption(QStringLiteral("Enviar Orden(s) de Compra"));
    CriaConsultas();

    PopupMenu1->Add(QStringLiteral("N1"), QStringLiteral("-"));
    Enviar1 = PopupMenu1->Add(QStringLiteral("Enviar1"), QStringLiteral("&Enviar"), QStringLiteral("Ctrl+E"));
    SelecionarTodos1 =
        PopupMenu1->Add(QStringLiteral("SelecionarTodos1"), QStringLiteral("Se&lecionar Todos"), QStringLiteral("Ctrl+L"));
    Tela.MontaBarra(Barra(), {});
    ui::FormBuilder& b = Tela.Construtor();
    // Must come before Monta, whose table looks the grid's source up under this name.
    b.Source(kFonte, &DS_FornecedorGrid);
    Tela.Monta(Componentes());
    b_Enviar = b.Get<ui::SpeedButton>(QStringLiteral("b_Enviar"));
    b_SelecionarTodos = b.Get<ui::SpeedButton>(QStringLiteral("b_SelecionarTodos"));
    cmbRemetente = b.Get<ui::ComboBox>(QStringLiteral("cmbRemetente"));
    cmbRemetente->SetStyle(ui::ComboStyle::DropDownList);
    DBTVFornecedor = b.Get<ui::DBGrid>(QStringLiteral("DBTVFornecedor"));
    DBTVFornecedor->ColumnByField(QStringLiteral("FORMA_ENVIO"))->SetItems({L(kImpresso), L("E-Mail"), L("Web")});

    b_Enviar->OnClick = [this](QObject* s) { b_EnviarClick(s); };
    b_SelecionarTodos->OnClick = [this](QObject* s) { b_SelecionarTodosClick(s); };
    // The menu items click the buttons instead of calling the handlers, so both routes go through
    // the same control.
    Enviar1->OnClick = [this](QObject*) { b_Enviar->Click(); };
    SelecionarTodos1->OnClick = [this](QObject*) { b_SelecionarTodos->Click(); };
    cmbRemetente->OnChange = [this](QObject*) {
        // Keeps the sender query on the chosen row, because Remetente reads the current record.
        // Items count from 0 and records from 1: choosing item 2 moves to record 3.
        if (cmbRemetente->ItemIndex() >= 0 && qryRemetente.Active()) qryRemetente.SetRecNo(cmbRemetente->ItemIndex() + 1);
    };
    DBTVFornecedor->OnValidate = [this](QObject*, ui::GridColumn& coluna, QVariant& valor, QString& erro) {
        // A value that has already been rejected must not reach the order rows.
        if (!erro.isEmpty()) return;
        if (coluna.FieldName() == u"ENVIAR_ORDEM") DBTVFornecedorENVIAR_ORDEMPropertiesValidate(valor);
        if (coluna.FieldName() == u"FORMA_ENVIO") DBTVFornecedorFORMATO_ENVIOPropertiesValidate(valor);
    };
    OnShow = [this](QObject* s) { FormShow(s); };

    // An order is marked by the report only when its page goes to the printer:
    // a page shown on the screen, or written into the PDF of a mail that may
    // still fail, has not reached the supplier.
    Relatorio->AtualizarOrdemCompra = [this](double numero, double ano) { AtualizarOrdemCompra(numero, ano); };
    // Replaces the handler of the first group's header, so the report needs at least one group.
    // The report's own handler is then called for the printer device alone.
    ppReport1.Groups().front()->Header().AfterPagePrint = [this](report::Device d) {
        if (d == report::Device::Printer) Relatorio->ppGroupHeaderBand1AfterPrint(d);
    };
    Telas::LargurasEmCaracteres(*this, Componentes());
    Tela.Conclui();
    // The texts are passed as Portuguese, then Spanish; that order is the language index. Apply
    // comes after the loop so that it sees the complete set.
    for (const TextoEspanhol& t : kEspanhol)
        siLang_F_OrdemCompraDiretaEnviar->SetText(L(t.chave), {L(t.portugues), L(t.espanhol)});
    siLang_F_OrdemCompraDiretaEnviar->Apply();
    Created();
}

TF_OrdemCompraDiretaEnviar::~TF_OrdemCompraDiretaEnviar() {
    // Another instance may have taken the global pointer since, so it is cleared only if it still
    // points here.
    if (F_OrdemCompraDiretaEnviar == this) F_OrdemCompraDiretaEnviar = nullptr;
}

void TF_OrdemCompraDiretaEnviar::CriaConsultas() {
    // Without the global library the queries get their text but no database, so the dialog can
    // still be built.
    db::Database* banco =
        U_Global_Library::Global_Library ? &U_Global_Library::Global_Library->DBXConnection : nullptr;
    const std::pair<db::Query*, QString> consultas[] = {
        {&Q_FornecedorGrid, SqlFornecedorGrid()}, {&Q_Fornecedor, SqlFornecedor()},
        {&qryRemetente, kSqlRemetente},           {&qryEntidade, kSqlEntidade},
        {&qryDadosEmail, kSqlDadosEmail},         {&Q_Dados_Empresa, kSqlDadosEmpresa}};
    for (const auto& [q, sql] : consultas) {
        if (banco) q->SetDatabase(banco);
        q->SQL().SetText(sql);
    }
    // The marks and channels are the user's choice for this run: kept in
    // memory, never written to the supplier or the order.
    Q_FornecedorGrid.SetCachedUpdates(true);
    Q_Fornecedor.SetCachedUpdates(true);
    Q_FornecedorGrid.AfterOpen = [this](db::DataSet& d) { Q_FornecedorGridAfterOpen(d); };
}

void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridAfterOpen(db::DataSet&) {
    // The order rows follow the grid: reopening the grid rereads them from the same selection and
    // drops marks and channels chosen before.
    Q_Fornecedor.Close();
    Q_Fornecedor.Open();
}

void TF_OrdemCompraDiretaEnviar::FormShow(QObject*) {
    B_Sair->SetHint(QStringLiteral("Fechar a tela"));
    Sair1->SetCaption(QStringLiteral("&Sair"));
    DBTVFornecedor->ColumnByField(QStringLiteral("FORMA_ENVIO"))->SetTitle(QStringLiteral("Formato Envio"));
    Reabre(qryRemetente, {{QStringLiteral("ID_PROCESSO"), kProcesso},
                          {QStringLiteral("USUARIO"), U_TARVO7::UsuarioAtual().trimmed()}});
    QStringList remetentes;
    for (qryRemetente.First(); !qryRemetente.Eof(); qryRemetente.Next())
        remetentes << Campo(qryRemetente, "REMETENTE_DEFAULT").AsString();
    // The loop left the query past its last row. Going back to the first one makes the current
    // record agree with item 0 of the combo, which is what Remetente depends on.
    qryRemetente.First();
    cmbRemetente->SetItems(remetentes);
    // With no sender found nothing is selected, and GerarNotificacao later stops with the message
    // about the missing sender.
    cmbRemetente->SetItemIndex(remetentes.isEmpty() ? -1 : 0);
}

QString TF_OrdemCompraDiretaEnviar::Remetente() {
    if (!qryRemetente.Active() || qryRemetente.IsEmpty()) return {};
    return Campo(qryRemetente, "REMETENTE_DEFAULT").AsString();
}

// Sets the mark in both datasets, since writing the grid's field here does not by itself change
// the order rows. Orders already sent are marked too, so they go out again.
void TF_OrdemCompraDiretaEnviar::b_SelecionarTodosClick(QObject*) {
    for (db::Query* q : {&Q_Fornecedor, &Q_FornecedorGrid}) {
        if (!q->Active()) continue;
        q->CheckBrowseMode();
        for (q->First(); !q->Eof(); q->Next()) {
            q->Edit();
            Campo(*q, "ENVIAR_ORDEM").SetAsInteger(1);
            q->Post();
        }
    }
}

// Carries a grid choice to the order rows of the supplier on the grid's current row. For a
// supplier with three orders, one click changes three rows. The loop leaves the order dataset at
// its end, which is why the passes start with First.
void TF_OrdemCompraDiretaEnviar::CopiaParaOrdens(const QString& campo, const db::Value& valor) {
    const db::Value fornecedor = Campo(Q_FornecedorGrid, "CODIGO_FORNECEDOR").Value();
    Q_Fornecedor.CheckBrowseMode();
    for (Q_Fornecedor.First(); !Q_Fornecedor.Eof(); Q_Fornecedor.Next()) {
        if (Campo(Q_Fornecedor, "CODIGO_FORNECEDOR").AsFloat() != fornecedor.AsFloat()) continue;
        Q_Fornecedor.Edit();
        Q_Fornecedor.FieldByName(campo).SetValue(valor);
        Q_Fornecedor.Post();
    }
}

void TF_OrdemCompraDiretaEnviar::DBTVFornecedorENVIAR_ORDEMPropertiesValidate(const QVariant& valor) {
    // The check box delivers a Qt check state, where Checked is 2, not 1; it is turned into the 1
    // or 0 that the field holds.
    CopiaParaOrdens(QStringLiteral("ENVIAR_ORDEM"), valor.toInt() == Qt::Checked ? 1 : 0);
}

void TF_OrdemCompraDiretaEnviar::DBTVFornecedorFORMATO_ENVIOPropertiesValidate(const QVariant& valor) {
    CopiaParaOrdens(QStringLiteral("FORMA_ENVIO"), valor.toString());
}

void TF_OrdemCompraDiretaEnviar::b_EnviarClick(QObject*) {
    // Ends an edit still open in either dataset before the marks are read.
    Q_FornecedorGrid.CheckBrowseMode();
    Q_Fornecedor.CheckBrowseMode();
    // Both keys are emptied first; otherwise numbers from an earlier click would be added to this
    // run.
    U_TARVO7::ApagaClausulaIn(kChaveImpressa);
    U_TARVO7::ApagaClausulaIn(kChaveEmail);
    int marcadas = 0;
    bool temEmail = false;
    for (Q_Fornecedor.First(); !Q_Fornecedor.Eof(); Q_Fornecedor.Next()) {
        if (Campo(Q_Fornecedor, "ENVIAR_ORDEM").AsInteger() != 1) continue;
        ++marcadas;
        // Anything that is not paper counts as mail, Web included.
        const bool impresso = Campo(Q_Fornecedor, "FORMA_ENVIO").AsString() == L(kImpresso);
        temEmail = temEmail || !impresso;
        U_TARVO7::InsereClausulaIn(impresso ? kChaveImpressa : kChaveEmail,
                                   Campo(Q_Fornecedor, "NUMERO_ORDEM_COMPRA").AsFloat());
    }
    // Tested before the question and before either pass, so nothing is sent when no order is
    // marked.
    if (marcadas == 0) Aborta(kNenhumMarcado);
    // Answering no skips the mail orders only; the paper pass still runs. An abort inside the mail
    // pass does not return here, so the paper pass is then skipped.
    if (temEmail && ui::MessageDlg(L(kPergunta), ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) PassaEmail();
    PassaImpressa();
}

// One PDF and one notification per marked order that does not go on paper.
void TF_OrdemCompraDiretaEnviar::PassaEmail() {
    for (Q_Fornecedor.First(); !Q_Fornecedor.Eof(); Q_Fornecedor.Next()) {
        if (Campo(Q_Fornecedor, "ENVIAR_ORDEM").AsInteger() != 1 ||
            Campo(Q_Fornecedor, "FORMA_ENVIO").AsString() == L(kImpresso))
            continue;
        // Read again for each order, because the orders of one run may belong to different
        // companies.
        Reabre(Q_Dados_Empresa, {{QStringLiteral("CODIGO_EMPRESA"), Campo(Q_Fornecedor, "CODIGO_EMPRESA").Value()}});
        // Loads the report with this single order, by number and year, before the PDF is written.
        Relatorio->AbreRelatorio(kChaveEmail, Campo(Q_Fornecedor, "NUMERO_ORDEM_COMPRA").AsFloat(),
                                 Campo(Q_Fornecedor, "ANO_ORDEM_COMPRA").AsFloat());
        const QString arquivo = GravaPdf();

        // Gives empty text when the company query found no row, so that no field is read from an
        // empty dataset.
        const auto empresa = [this](const char* campo) {
            return Q_Dados_Empresa.IsEmpty() ? db::Value(QString()) : Campo(Q_Dados_Empresa, campo).Value();
        };
        const QString razao = Campo(Q_Fornecedor, "RAZAO_SOCIAL_FORNECEDOR").AsString();
        U_NotifyXE::TEntidade entidade;
        entidade.idEntidade = Campo(Q_Fornecedor, "ID_ENTIDADE").Value();
        const std::pair<const char*, db::Value> marcas[] = {
            {"<LISTA_ANEXO>", L(kArquivo)},
            {"<NUMERO_ORDEM_COMPRA>", Campo(Q_Fornecedor, "ORDEM_COMPRA_FORNECEDOR").Value()},
            {"<LINK_COTACAO>", empresa("LINK_COTACAO_WEB")},
            {"<NOME_COMPRADOR>", empresa("NOME_COMPRADOR")},
            {"<E_MAIL_COMPRADOR>", empresa("E_MAIL_COMPRADOR")},
            {"<RAZAO_SOCIAL_EMPRESA>", empresa("RAZAO_SOCIAL_EMPRESA")},
            {"<ENDERECO_EMPRESA>", empresa("ENDERECO_EMPRESA")},
            {"<FONE_EMPRESA>", empresa("FONE_EMPRESA")},
            {"<RAZAO_SOCIAL_FORNECEDOR>", razao},
            {"<NOME_VENDEDOR>", Campo(Q_Fornecedor, "NOME_VENDEDOR").Value()}};
        for (const auto& [marca, valor] : marcas) entidade.adicionarTag(L(marca), valor);

        // An order is sent once its mail is queued: one whose mail failed
        // stays unsent, to go again in a later run.
        if (GerarNotificacao(entidade, arquivo))
            AtualizarOrdemCompra(Campo(Q_Fornecedor, "NUMERO_ORDEM_COMPRA").AsFloat(),
                                 Campo(Q_Fornecedor, "ANO_ORDEM_COMPRA").AsFloat());
    }
}

// Each order's file has a folder of its own in the dialog's private folder, so
// that no run or user overwrites another's, under the name the supplier sees.
QString TF_OrdemCompraDiretaEnviar::GravaPdf() {
    // Created with the first PDF and reused for later ones. QTemporaryDir deletes the folder when
    // it is destroyed, so the files last no longer than pasta_ does.
    if (!pasta_) pasta_ = std::make_unique<QTemporaryDir>(U_TARVO::PastaTemporaria() + QStringLiteral("/ordem_compra-XXXXXX"));
    if (!pasta_->isValid()) throw std::runtime_error("Não foi possível criar a pasta temporária do PDF da ordem de compra.");
    // Year and number together keep the orders apart: order 15 of 2024 is written to
    // 2024-15/ORDEM_COMPRA.PDF.
    const QString sub = Campo(Q_Fornecedor, "ANO_ORDEM_COMPRA").AsString() + u'-' +
                        Campo(Q_Fornecedor, "NUMERO_ORDEM_COMPRA").AsString();
    QDir(pasta_->path()).mkpath(sub);
    const QString arquivo = pasta_->filePath(sub + u'/' + L(kArquivo));
    // A second send from the same dialog finds the earlier PDF of that order here; it is removed
    // before the report writes the new one.
    QFile::remove(arquivo);
    ppReport1.SetDevice(report::Device::Pdf);
    ppReport1.SetOutputFile(arquivo);
    ppReport1.SetShowPrintDialog(false);
    ppReport1.Print();
    return arquivo;
}

// The paper orders of every year of the selection, one preview per year.
void TF_OrdemCompraDiretaEnviar::PassaImpressa() {
    std::vector<double> anos;
    std::set<double> vistos;
    for (Q_Fornecedor.First(); !Q_Fornecedor.Eof(); Q_Fornecedor.Next()) {
        if (Campo(Q_Fornecedor, "ENVIAR_ORDEM").AsInteger() != 1 ||
            Campo(Q_Fornecedor, "FORMA_ENVIO").AsString() != L(kImpresso))
            continue;
        const double ano = Campo(Q_Fornecedor, "ANO_ORDEM_COMPRA").AsFloat();
        // The set detects repeats while the vector keeps the order of first appearance. Rows come
        // by supplier first, so years 2023, 2024, 2022, 2023 give previews for 2023, 2024 and
        // 2022.
        if (vistos.insert(ano).second) anos.push_back(ano);
    }
    for (double ano : anos) {
        // Number 0 stands in place of a single order; the numbers of the paper orders were filed
        // under this key by b_EnviarClick.
        Relatorio->AbreRelatorio(kChaveImpressa, 0, ano);
        if (Q_Relatorio.IsEmpty()) continue;
        Q_Relatorio.First();
        // Reads its two settings from the report's first row, hence the empty test and the call to
        // First before it.
        Relatorio->DefineCabecalhoParcelas(Campo(Q_Relatorio, "IMPRIME_PRAZO_PGTO_OC").AsString(),
                                           Campo(Q_Relatorio, "FORMATO_CONDICAO_PAGAMENTO").Value());
        // Needed after a mail pass, which leaves the same report set to write a PDF.
        ppReport1.SetDevice(report::Device::Screen);
        auto* previa = new U_PreviewXE::TCF_PreviewXE(this);
        try {
            previa->Execute(ppReport1);
        } catch (...) {
            previa->Free();
            throw;
        }
        previa->Free();
    }
}

// Explains why kSqlDadosEmail found nothing, from the most specific cause to the general one: no
// text in the company's parameters, a text without a process, anything else. Each way out aborts,
// so GerarNotificacao goes on only when it has a row.
void TF_OrdemCompraDiretaEnviar::CausaSemDados() {
    const db::Value empresa = Campo(Q_Fornecedor, "CODIGO_EMPRESA").Value();
    bool achou = false;
    const db::Value autoTexto = Primeiro(kSqlAutoTextoParametro, empresa, achou);
    if (achou && autoTexto.IsNull()) Aborta(kSemAutoTextoAba);
    const db::Value processo = Primeiro(kSqlProcessoAutoTexto, empresa, achou);
    if (achou && processo.IsNull()) Aborta(kSemProcesso);
    Aborta(kSemDados, ui::MsgDlgType::Warning);
}

// Queues the mail of the current order row and tells whether it was accepted; PassaEmail marks the
// order as sent only on true. Missing settings abort the whole run instead of returning false,
// while orders queued earlier in the loop stay marked.
bool TF_OrdemCompraDiretaEnviar::GerarNotificacao(U_NotifyXE::TEntidade& entidade, const QString& arquivo) {
    Reabre(qryDadosEmail, {{QStringLiteral("CODIGO_EMPRESA"), Campo(Q_Fornecedor, "CODIGO_EMPRESA").Value()},
                           {QStringLiteral("ANO_ORDEM_COMPRA"), Campo(Q_Fornecedor, "ANO_ORDEM_COMPRA").Value()},
                           {QStringLiteral("NUMERO_ORDEM_COMPRA"), Campo(Q_Fornecedor, "NUMERO_ORDEM_COMPRA").Value()},
                           {QStringLiteral("ID_ENTIDADE"), entidade.idEntidade}});
    if (qryDadosEmail.IsEmpty()) CausaSemDados();
    const QString remetente = Remetente().trimmed();
    if (remetente.isEmpty()) Aborta(kSemRemetente);
    const db::Value autoTexto = Campo(qryDadosEmail, "ID_AUTO_TEXTO_ORDEM_COMPRA").Value();
    if (autoTexto.IsNull() || autoTexto.AsFloat() <= 0) Aborta(kSemAutoTexto);
    const db::Value tamanho = Campo(qryDadosEmail, "TAMANHO_MAXIMO_ANEXO").Value();
    // The limit is in megabytes. A null parameter becomes 0, and then any file with content is too
    // large to attach.
    const qint64 limite = tamanho.IsNull() ? 0 : tamanho.AsInteger();

    auto* fila = new U_NotifyXE::TF_NotifyXE(nullptr);
    U_NotifyXE::TNotificacoes notificacao;
    notificacao.chave = Campo(qryDadosEmail, "ID_ORDEM_COMPRA").Value();
    notificacao.tabela = QStringLiteral("TARVO_MAT.ORDEM_COMPRA");
    notificacao.remetente = remetente;
    notificacao.destinatario = EmailsFornecedor(entidade.idEntidade);
    notificacao.assunto = Campo(qryDadosEmail, "ASSUNTO").Value();
    notificacao.mensagem = Campo(qryDadosEmail, "MENSAGEM").Value();
    notificacao.nome = Campo(qryDadosEmail, "RAZAO_SOCIAL").Value();
    notificacao.codigoEmpresa = Campo(Q_Fornecedor, "CODIGO_EMPRESA").Value();
    notificacao.idProcesso = kProcesso;
    // The notification holds plain pointers to the entity and, below, to the attachment, so both
    // must stay alive until notificar has returned.
    notificacao.Entidade = &entidade;

    U_NotifyXE::TAnexo anexo;
    QString nota;
    if (!arquivo.isEmpty()) {
        anexo.caminhoArquivo = arquivo;
        anexo.nomeArquivo = QFileInfo(arquivo).fileName();
        anexo.tamanhoArquivo = U_NotifyXE::TF_NotifyXE::getTamanhoArquivoFormatado(arquivo);
        // With a limit of 5 the largest accepted file has 5 x 1048576 = 5242880 bytes; one byte
        // more and it is left out. The user is warned, and the mail is still queued without it.
        if (U_NotifyXE::TF_NotifyXE::TamanhoArquivoBytes(arquivo) > limite * 1048576)
            nota = QStringLiteral("Arquivo: ") + anexo.nomeArquivo.AsString() + QStringLiteral(" Ordem Compra: ") +
                   Campo(Q_Fornecedor, "NUMERO_ORDEM_COMPRA").AsString();
        else
            notificacao.ListaAnexos.append(&anexo);
    }
    if (!nota.isEmpty())
        ui::MessageDlg(L("ATENÇÃO: Cada arquivo anexado deverá ter no máximo ") + QString::number(limite) +
                           QStringLiteral(" Mb.\rOs Arquivos abaixo não serão anexados.\r") + nota,
                       ui::MsgDlgType::Warning, ui::mbOK);
    bool enfileirada = false;
    try {
        enfileirada = fila->notificar({&notificacao});
    } catch (...) {
        // The queue object was created without an owner, so it is freed by hand on this path too
        // before the error goes on to the caller.
        fila->Free();
        throw;
    }
    fila->Free();
    if (!enfileirada) ui::MessageDlg(L(kErroNotificacao), ui::MsgDlgType::Error, ui::mbOK);
    return enfileirada;
}

// Returns the addresses separated by semicolons, or an empty string when the supplier has none of
// the wanted type.
QString TF_OrdemCompraDiretaEnviar::EmailsFornecedor(const db::Value& idEntidade) {
    Reabre(qryEntidade, {{QStringLiteral("id_entidade"), idEntidade}});
    QStringList emails;
    for (qryEntidade.First(); !qryEntidade.Eof(); qryEntidade.Next()) emails << Campo(qryEntidade, "EMAIL").AsString();
    return emails.join(u';');
}

// Reached from both channels: directly by PassaEmail once a mail is queued, and through the
// report's callback for paper. The number comes before the year here, while the block names its
// parameters, so their order there does not matter.
void TF_OrdemCompraDiretaEnviar::AtualizarOrdemCompra(double Numero, double Ano) {
    db::Query bloco(U_Global_Library::Global_Library->DBXConnection);
    bloco.SQL().Assign(kBloco);
    bloco.ParamByName(QStringLiteral("ano_ordem_compra")).SetAsFloat(Ano);
    bloco.ParamByName(QStringLiteral("numero_ordem_compra")).SetAsFloat(Numero);
    bloco.ExecSQL();
    U_OrdemCompraDireta::TF_OrdemCompraDireta* lista = U_OrdemCompraDireta::F_OrdemCompraDireta;
    // The order list may not be open or may hold no rows; the database update above is then all
    // there is to do.
    if (!lista || !lista->MainTable->Active() || lista->MainTable->IsEmpty()) return;
    db::DataSet& ordens = *lista->MainTable;
    if (Campo(ordens, "SITUACAO_COMPRA").AsString() != u"Aprovado") return;
    ordens.Edit();
    Campo(ordens, "SITUACAO_COMPRA").SetAsString(QStringLiteral("Aguardando Recebimento"));
    ordens.Post();
}

}  // namespace U_OrdemCompraDiretaEnviar
