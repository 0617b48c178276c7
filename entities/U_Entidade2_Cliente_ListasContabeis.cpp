/*
 * Keeps the two lists of ledger accounts of a client: by company, edited straight in a grid, and
 * by order category, edited in a form of its own. De makes one holder for each client form, and
 * the holder installs the statements, cached updates and row checks on the form's queries.
 * ContasPorEmpresa and ContasPorCategoria then describe each list's query, grid, buttons and steps
 * to the list skeleton. Adding a row first saves a client still in edit; posting runs the checks,
 * which also fill in the keys that the statements write. Two flags in the holder steer the company
 * grid: one lets a single insertion through, the other stops a column exit from running inside
 * itself.
 */
#include "entities/U_Entidade2_Cliente_ListasContabeis.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include "entities/U_Entidade2ClienteContaCategoria.h"
#include "entities/U_Entidade2_Cliente.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_ListasContabeis {

using U_Entidade2_Cliente_Listas::TLista;
using U_Entidade2_Cliente_Listas::TOperacao;
using U_Entidade2ClienteContaCategoria::TF_Entidade2ClienteContaCategoria;

namespace {

// Grid positions, counted from 0. Column 1 has neither a search nor an exit check, so both column
// functions return without effect for it. Reordering the grid's columns means changing these too.
constexpr int kColunaEmpresa = 0;
constexpr int kColunaConta = 2;

// Only keys are stored: the account number, its description and the company name in the row are
// not written. CODIGO_CONTA_CONTABIL must therefore be filled by ChecaConta before the post.
const char* SQL_INSERE_PARAMETRO =
    "INSERT /*PRG#4358*/ INTO TARVO_FIS.PARAMETRO_CLIENTE\n"
    "  (ID_PARAMETRO_CLIENTE, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)\nVALUES\n"
    "  (:ID_PARAMETRO_CLIENTE, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL)";
const char* SQL_ALTERA_PARAMETRO =
    "UPDATE /*PRG#4358*/ TARVO_FIS.PARAMETRO_CLIENTE\n"
    "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL\n"
    " WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE";
const char* SQL_EXCLUI_PARAMETRO =
    "DELETE /*PRG#4358*/ FROM TARVO_FIS.PARAMETRO_CLIENTE WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE";

const char* SQL_INSERE_CATEGORIA =
    "INSERT /*PRG#4358*/ INTO TARVO_VEN.CONTA_CATEGORIA\n"
    "  (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, CODIGO_CONTA_CONTABIL, ID_HISTORICO,\n"
    "   CODIGO_EMPRESA)\nVALUES\n"
    "  (:SEQUENCIAL_CONTA_CATEGORIA, :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE, :CODIGO_CONTA_CONTABIL,\n"
    "   :ID_HISTORICO, :CODIGO_EMPRESA)";
// The key is itself among the columns set, so the row is found by the OLD_ value, the one it had
// before the edit.
const char* SQL_ALTERA_CATEGORIA =
    "UPDATE /*PRG#4358*/ TARVO_VEN.CONTA_CATEGORIA\n"
    "   SET SEQUENCIAL_CONTA_CATEGORIA = :SEQUENCIAL_CONTA_CATEGORIA,\n"
    "       SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE = :CODIGO_CLIENTE,\n"
    "       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, ID_HISTORICO = :ID_HISTORICO,\n"
    "       CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA";
const char* SQL_EXCLUI_CATEGORIA =
    "DELETE /*PRG#4358*/ FROM TARVO_VEN.CONTA_CATEGORIA\n"
    " WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA";

// The company must exist and own a chart of accounts.
const char* SQL_EMPRESA_COM_PLANO =
    "SELECT /*PRG#4358*/ E.RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA "
    "AND EXISTS (SELECT 1 FROM TARVO_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)";
const char* SQL_PESQUISA_EMPRESA =
    "SELECT /*PRG#4358*/ E.Codigo_Empresa \"Código\", E.Razao_Social \"Razão Social\"   FROM TARVO_FIS.EMPRESA E "
    "WHERE Exists (Select 1 from tarvo_fis.conta_contabil c where c.codigo_empresa = e.codigo_empresa ) "
    "ORDER BY E.Razao_Social";
// The company's code is bound, never written into the statement.
const char* SQL_PESQUISA_CONTA =
    "SELECT /*PRG#4358*/ C.Conta \"Código\", C.Classificacao \"Classificação\", C.Descricao \"Descrição\" "
    "FROM TARVO_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = :EMPRESA "
    "AND TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 "
    "AND C.CODIGO_CONTA_CONTABIL IN (SELECT CODIGO_CONTA_CONTABIL FROM TARVO_FIS.CONTA_CONTABIL_CLIENTE) "
    "ORDER BY C.Classificacao";
// Must end inside its WHERE clause, because ChecaConta may append one more condition to it; an
// ORDER BY here would break that.
const char* SQL_CONTA_DA_EMPRESA =
    "SELECT /*PRG#4358*/ C.DESCRICAO, C.CODIGO_CONTA_CONTABIL, C.ATIVA, "
    "TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS "
    "FROM TARVO_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA";
const char* SQL_SO_DE_CLIENTE =
    " AND C.CODIGO_CONTA_CONTABIL IN (SELECT CODIGO_CONTA_CONTABIL FROM TARVO_FIS.CONTA_CONTABIL_CLIENTE)";

const char* SQL_CATEGORIA_EXISTE =
    "SELECT /*PRG#4358*/ COUNT(*) FROM tarvo_ven.categoria_pedido WHERE sequencial_categoria_pedido = :CATEGORIA";
const char* SQL_HISTORICO =
    "SELECT /*PRG#4358*/ id_historico FROM tarvo_fis.historico WHERE codigo_historico = :HISTORICO";
// Counts the company only if the user may use it and it has a chart of accounts, so 0 covers an
// unknown company, a forbidden one and one without accounts.
const char* SQL_EMPRESA_PERMITIDA =
    "SELECT /*PRG#4358*/ COUNT(*) FROM tarvo_fis.empresa E WHERE E.codigo_empresa = :EMPRESA "
    "AND tarvo.permissao_empresa(E.codigo_empresa) = 1 "
    "AND EXISTS (SELECT 1 FROM tarvo_fis.conta_contabil C WHERE C.codigo_empresa = E.codigo_empresa)";

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

db::Value CodigoCliente(TF_Entidade2_Cliente& f) { return Campo(*f.qryCliente, "CODIGO_CLIENTE").Value(); }

using Parametros = std::initializer_list<std::pair<const char*, db::Value>>;

// Every value is bound by name before the query opens. The caller owns the open query and must
// keep it while reading its fields.
std::unique_ptr<db::Query> Abre(const QString& sql, Parametros parametros) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}

// Null means either no row or a null first column; callers can't tell the two apart. The COUNT
// statements always give a row, so their callers test for 0 instead.
db::Value Primeiro(const QString& sql, Parametros parametros) {
    auto q = Abre(sql, parametros);
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

// The statements hold accented text, such as the alias "Código", where "ó" takes two bytes in
// UTF-8. Reading them as Latin-1, as Campo does with its plain ASCII names, would split that
// letter in two.
QString U(const char* s) { return QString::fromUtf8(s); }

// Written through the list's own statement right after the post or delete.
void GravaJa(db::Query& q) {
    // The order matters: ApplyUpdates sends the cached change to the database, and CommitUpdates
    // then clears it from the cache so that it is not sent again.
    q.ApplyUpdates();
    q.CommitUpdates();
}

[[noreturn]] void Erro(const QString& texto) {
    // The user sees the reason here, and the abort then unwinds the caller. Code after a call to
    // Erro can rely on the check having passed.
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    SilentAbort();
}

// The enabled state of a list's button follows whether the list has a row.
void HabilitaComLinha(db::DataSource& fonte, ui::Control* botao) {
    if (!botao) return;
    // The listener stays with the data source and may fire after the button's widget is gone. The
    // QPointer turns null then, and the button is not touched.
    QPointer<QWidget> vivo = botao->Widget();
    const auto atualiza = [&fonte, botao, vivo] {
        if (!vivo) return;
        db::DataSet* d = fonte.GetDataSet();
        botao->SetEnabled(d && d->Active() && !d->IsEmpty());
    };
    fonte.AddListener([atualiza](db::DataEvent, db::Field*) { atualiza(); });
    // Sets the state once now, since the listener only runs at the next data event.
    atualiza();
}

// False when a client row being inserted or edited could not be saved; a form
// without a client row starts one first.
bool GravaClienteAntes(TF_Entidade2_Cliente& f) {
    db::Query& cliente = *f.qryCliente;
    // After Append the row is in insert state, so the next line sends it through GravaCliente. A
    // client row that is merely being browsed returns true with no save.
    if (cliente.IsEmpty() && !Editando(cliente)) cliente.Append();
    return !Editando(cliente) || f.GravaCliente();
}

// --- per company --------------------------------------------------------------

// The company code must name a company with a chart of accounts; its name is
// returned.
db::Value EmpresaComPlano(const db::Value& empresa) {
    const db::Value razao = Primeiro(U(SQL_EMPRESA_COM_PLANO), {{"EMPRESA", empresa}});
    if (razao.IsNull()) Erro(QStringLiteral("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
    return razao;
}

// The row's account in the row's company, refused without a row, with child
// accounts or inactive; the column check also asks for an account listed for
// clients. The description and key go into the row.
void ChecaConta(db::DataSet& d, bool soDeCliente) {
    // Looks the account up by its number and company together, since the key comes from that pair.
    // With soDeCliente false, an account missing from CONTA_CONTABIL_CLIENTE still passes, so the
    // check on post is looser than the one on leaving the column.
    QString sql = U(SQL_CONTA_DA_EMPRESA);
    if (soDeCliente) sql += U(SQL_SO_DE_CLIENTE);
    auto c = Abre(sql, {{"CONTA", Campo(d, "CONTA").Value()}, {"EMPRESA", Campo(d, "CODIGO_EMPRESA").Value()}});
    if (c->IsEmpty()) Erro(QStringLiteral("Conta inexistente ou não cadastrada para esta empresa!"));
    // A count of 0 marks an account of the last level; with 3 children, for example, it is
    // refused. This test comes before the inactive one, so an inactive account with children gets
    // this message.
    if (c->FieldByName(QStringLiteral("POSSUI_FILHOS")).AsFloat() > 0)
        Erro(QStringLiteral("A conta não é do último nível !"));
    if (c->FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        Erro(QStringLiteral("Conta Contábil informada está desativada!"));
    // Reached only when all checks passed, so a refused account leaves the description and key in
    // the row as they were.
    Campo(d, "DESCRICAO_CONTA").SetValue(c->FieldByName(QStringLiteral("DESCRICAO")).Value());
    Campo(d, "CODIGO_CONTA_CONTABIL").SetValue(c->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
}

// An empty company or account drops the row: nothing is written.
void ParametroAntesDeGravar(db::DataSet& d) {
    if (Campo(d, "CODIGO_EMPRESA").IsNull()) {
        // Cancel discards the row, and the abort then stops the post that called this handler,
        // which would otherwise go on with a row no longer in edit.
        d.Cancel();
        SilentAbort();
    }
    Campo(d, "RAZAO_SOCIAL_EMPRESA").SetValue(EmpresaComPlano(Campo(d, "CODIGO_EMPRESA").Value()));
    if (Campo(d, "CONTA").IsNull()) {
        d.Cancel();
        SilentAbort();
    }
    ChecaConta(d, false);
}

// Installs the statements and row handlers of the company list. A post goes through BeforePost for
// the checks, then into the cache, and AfterPost applies it at once.
void PreparaParametroConta(TF_Entidade2_Cliente& f, TListasContabeis& h) {
    db::Query& q = *f.Q_ParametroConta;
    h.Upd_ParametroConta.InsertSQL().SetText(U(SQL_INSERE_PARAMETRO));
    h.Upd_ParametroConta.ModifySQL().SetText(U(SQL_ALTERA_PARAMETRO));
    h.Upd_ParametroConta.DeleteSQL().SetText(U(SQL_EXCLUI_PARAMETRO));
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&h.Upd_ParametroConta);
    q.BeforeInsert = [&h](db::DataSet& d) {
        // The grid can start a row by itself, for example when moving below the last one. Only
        // AdicionaPorEmpresa raises the flag, so such insertions stop here.
        if (!h.permiteInsercao) SilentAbort();
        d.Last();
    };
    q.AfterInsert = [&f, &h](db::DataSet& d) {
        // The permission is used up by this one row; the next needs a new pass through
        // AdicionaPorEmpresa.
        h.permiteInsercao = false;
        Campo(d, "ID_PARAMETRO_CLIENTE")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("tarvo_fis.sq_parametro_cliente")));
        // The code is read when the row is inserted, which is why the client must be saved before
        // the Append.
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
    };
    q.BeforePost = [](db::DataSet& d) { ParametroAntesDeGravar(d); };
    q.AfterPost = [&q](db::DataSet&) { GravaJa(q); };
    q.AfterDelete = [&q](db::DataSet&) { GravaJa(q); };
}

ui::DBGrid* GradeEmpresa(TF_Entidade2_Cliente& f) { return f.Find<ui::DBGrid>(QStringLiteral("grdParametroConta")); }

void PrimeiraColuna(TF_Entidade2_Cliente& f) {
    if (ui::DBGrid* g = GradeEmpresa(f)) {
        // A grid that is hidden or disabled can't take the focus, but its column is still
        // selected.
        if (g->CanFocus()) g->SetFocus();
        g->SetSelectedIndex(kColunaEmpresa);
    }
}

// Starts a row in the company grid. The client's own account and accounts by company exclude each
// other here, so a filled CONTA ends the action with a warning before anything is saved.
void AdicionaPorEmpresa(TF_Entidade2_Cliente& f, TListasContabeis& h) {
    if (!Campo(*f.qryCliente, "CONTA").IsNull()) {
        ui::MessageDlg(QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter "
                                      "informação."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        SilentAbort();
    }
    // A disabled button ends the action silently, also when it was not started by a click on that
    // button.
    if (auto* b = f.Find<ui::Control>(QStringLiteral("B_AdicionaContaEmpresa")); b && !b->Enabled()) return;
    if (!GravaClienteAntes(f)) return;
    h.permiteInsercao = true;
    try {
        f.Q_ParametroConta->Append();
    } catch (...) {
        // If Append fails before AfterInsert runs, the flag would stay raised and let the grid
        // insert a row by itself later.
        h.permiteInsercao = false;
        throw;
    }
    // Moving from the account column counts as leaving it, but the new row has no account yet, so
    // SaiColunaEmpresa does nothing.
    PrimeiraColuna(f);
}

// Deleting triggers AfterDelete, which writes the deletion at once, so this question is the last
// chance to keep the row.
void ExcluiPorEmpresa(TF_Entidade2_Cliente& f) {
    db::Query& q = *f.Q_ParametroConta;
    if (ui::MessageDlgCaption(QStringLiteral("Mensagem"), QStringLiteral("Deseja excluir o registro?"),
                              ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes)
        q.Delete();
}

// --- per category -------------------------------------------------------------

// The refusal of a check before the row is posted, with the focus on the
// form's edit (when named).
[[noreturn]] void RecusaCategoria(TListasContabeis& h, ui::DBEdit* TF_Entidade2ClienteContaCategoria::*edit,
                                  const QString& texto) {
    // The message comes first, so the focus moves after the dialog has closed. A null edit skips
    // the focus step and still refuses the row.
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    if (h.ContaCategoria && edit) {
        ui::DBEdit* e = h.ContaCategoria->*edit;
        if (e && e->CanFocus()) e->SetFocus();
    }
    SilentAbort();
}

// Checks the account typed in the category form and puts its key into the row. Unlike ChecaConta,
// it always asks for an account listed for clients and tests for an inactive account before child
// accounts.
void ChecaContaCategoria(TListasContabeis& h, db::DataSet& d) {
    using F = TF_Entidade2ClienteContaCategoria;
    // Without a company in the row, the account is checked against the current company. That
    // company is used only for the lookup; the row's own field stays null.
    const db::Value empresa = Campo(d, "CODIGO_EMPRESA").IsNull() ? U_TARVO::EmpresaAtual()
                                                                   : Campo(d, "CODIGO_EMPRESA").Value();
    auto c = Abre(QStringLiteral("SELECT /*PRG#4358*/ C.CODIGO_CONTA_CONTABIL, C.ATIVA, "
                                 "TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS "
                                 "FROM TARVO_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND ") +
                      U_Entidade2ClienteContaCategoria::ContaDaEmpresa() +
                      QStringLiteral(" AND C.CODIGO_CONTA_CONTABIL IN "
                                     "(SELECT CODIGO_CONTA_CONTABIL FROM TARVO_FIS.CONTA_CONTABIL_CLIENTE)"),
                  {{"CONTA", Campo(d, "NUMERO_CONTA").Value()}, {"EMPRESA", empresa}});
    if (c->IsEmpty())
        RecusaCategoria(h, &F::DBEdit2,
                        QStringLiteral("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"));
    if (c->FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        RecusaCategoria(h, &F::DBEdit2, QStringLiteral("Conta Contábil informada está desativada!!"));
    // Any child account makes it a synthetic one (the function counts them).
    if (c->FieldByName(QStringLiteral("POSSUI_FILHOS")).AsFloat() > 0)
        RecusaCategoria(h, &F::DBEdit2, QStringLiteral("Conta Contábil informada não é de último nível!!"));
    Campo(d, "CODIGO_CONTA_CONTABIL").SetValue(c->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
}

// Runs before each post of a category row, in the order category, account, history, company. The
// first failure ends it, so the user sees one message at a time. Category and account are
// required; history and company may be empty.
void CategoriaAntesDeGravar(TListasContabeis& h, db::DataSet& d) {
    using F = TF_Entidade2ClienteContaCategoria;
    if (Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO").IsNull())
        RecusaCategoria(h, &F::DBEdit1, QStringLiteral("É necessário informar a categoria do pedido!"));
    if (Primeiro(U(SQL_CATEGORIA_EXISTE), {{"CATEGORIA", Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO").Value()}}).AsInteger() ==
        0)
        RecusaCategoria(h, &F::DBEdit1, QStringLiteral("Categoria do pedido não cadastrada!"));
    if (Campo(d, "NUMERO_CONTA").IsNull())
        RecusaCategoria(h, &F::DBEdit2, QStringLiteral("A conta contábil deve ser informada!"));
    ChecaContaCategoria(h, d);
    // The user types the history's code, but the statements store its id, so the code is exchanged
    // for the id here.
    if (!Campo(d, "CODIGO_HISTORICO").IsNull()) {
        const db::Value id = Primeiro(U(SQL_HISTORICO), {{"HISTORICO", Campo(d, "CODIGO_HISTORICO").Value()}});
        if (id.IsNull()) RecusaCategoria(h, &F::DBEdit3, QStringLiteral("Histórico não cadastrado!!"));
        Campo(d, "ID_HISTORICO").SetValue(id);
    }
    // An empty company is accepted and skips this check. The refusal names no edit, so the focus
    // is not moved.
    if (!Campo(d, "CODIGO_EMPRESA").IsNull() &&
        Primeiro(U(SQL_EMPRESA_PERMITIDA), {{"EMPRESA", Campo(d, "CODIGO_EMPRESA").Value()}}).AsInteger() == 0)
        RecusaCategoria(h, nullptr,
                        QStringLiteral("A Empresa informada não possui plano de contas cadastrado ou o usuário não "
                                       "tem permissão para usá-la!!"));
}

// Installs the statements and handlers of the category list. No handler here applies the cache
// after a post, unlike in the company list.
void PreparaCategoriaSaida(TF_Entidade2_Cliente& f, TListasContabeis& h) {
    db::Query& q = *f.Q_CategoriaSaida;
    h.Upd_CategoriaSaida.InsertSQL().SetText(U(SQL_INSERE_CATEGORIA));
    h.Upd_CategoriaSaida.ModifySQL().SetText(U(SQL_ALTERA_CATEGORIA));
    h.Upd_CategoriaSaida.DeleteSQL().SetText(U(SQL_EXCLUI_CATEGORIA));
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&h.Upd_CategoriaSaida);
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
        Campo(d, "SEQUENCIAL_CONTA_CATEGORIA")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_CONTA_CATEGORIA")));
    };
    // The holder is captured by reference because its form is created only after this call; the
    // check reads it when a row is posted.
    q.BeforePost = [&h](db::DataSet& d) { CategoriaAntesDeGravar(h, d); };
    // The write is refused and the form stays in edit.
    q.OnUpdateError = [](db::DataSet&, const std::exception& e, db::UpdateKind, db::UpdateAction& acao) {
        // A duplicate is recognised by the constraint's name inside the database's error text.
        // Renaming that constraint would turn the specific message into the general one.
        const bool repetida = QString::fromUtf8(e.what()).contains(QLatin1String("TARVO_VEN.VEN1755_0007"));
        ui::MessageBoxFlags(repetida ? QStringLiteral("Esta Categoria de Entrada já está cadastrada.")
                                     : QStringLiteral("Erro durante a gravação dos dados."),
                            QStringLiteral("Mensagem"), ui::MB_ICONWARNING);
        acao = db::UpdateAction::Abort;
    };
}

}  // namespace

// The client form becomes the parent and so deletes the holder. Its queries must exist already,
// since both preparation calls use them.
TListasContabeis::TListasContabeis(TF_Entidade2_Cliente& form) : QObject(&form) {
    // De finds the holder by this name; with a different one it would build a second holder and
    // install the handlers again.
    setObjectName(QStringLiteral("ListasContabeis"));
    PreparaParametroConta(form, *this);
    PreparaCategoriaSaida(form, *this);
    ContaCategoria = new TF_Entidade2ClienteContaCategoria(form.dsCategoriaSaida);
}

// The category-account form shows the client form's data source: it goes first.
TListasContabeis::~TListasContabeis() {
    if (ContaCategoria) ContaCategoria->Free();
}

TListasContabeis& De(TF_Entidade2_Cliente& form) {
    if (auto* h = form.findChild<TListasContabeis*>(QStringLiteral("ListasContabeis"), Qt::FindDirectChildrenOnly))
        return *h;
    // Not a loose allocation: the constructor hands the object to the form, and the next call
    // finds it there.
    return *new TListasContabeis(form);
}

// The search button of a grid cell. It works only while the row is in edit, and a search closed
// without a choice leaves the row unchanged.
void PesquisaColunaEmpresa(TF_Entidade2_Cliente& f, int coluna) {
    db::Query& q = *f.Q_ParametroConta;
    if (!Editando(q)) return;
    if (coluna == kColunaEmpresa) {
        const db::Value empresa = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(U(SQL_PESQUISA_EMPRESA), 1, 2, 1,
                                                                             C_PesquisaGlobal5::pgWordSearch, QString());
        if (empresa.IsNull()) return;
        Campo(q, "CODIGO_EMPRESA").SetValue(empresa);
        // The chart of accounts is not checked again, as the search lists only companies that have
        // one.
        Campo(q, "RAZAO_SOCIAL_EMPRESA")
            .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                          QStringLiteral("CODIGO_EMPRESA"), empresa));
        return;
    }
    if (coluna != kColunaConta) return;
    const db::Value empresa = Campo(q, "CODIGO_EMPRESA").Value();
    // Comes before the search opens, so an exception from this check also prevents the list from
    // being shown.
    f.VerificaPermissaoContaCliente(empresa.AsFloat());
    // This query is never opened; it only carries the text and the bound company to the search
    // window.
    auto pesquisa = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    pesquisa->SQL().SetText(U(SQL_PESQUISA_CONTA));
    pesquisa->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    const db::Value conta = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        pesquisa->SQL().Text(), pesquisa->Params(), 1, 2, 1, C_PesquisaGlobal5::pgWordSearch, QString());
    if (conta.IsNull()) return;
    Campo(q, "CONTA").SetValue(conta);
    auto c = Abre(U(SQL_CONTA_DA_EMPRESA), {{"CONTA", conta}, {"EMPRESA", empresa}});
    // When the lookup finds nothing, description and key are both cleared, so the key of an
    // earlier account can't stay beside the new number.
    Campo(q, "DESCRICAO_CONTA").SetValue(c->IsEmpty() ? db::Value() : c->FieldByName(QStringLiteral("DESCRICAO")).Value());
    Campo(q, "CODIGO_CONTA_CONTABIL")
        .SetValue(c->IsEmpty() ? db::Value() : c->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    // Choosing an account completes the row, so it is posted, checked by BeforePost and written at
    // once. The move to the first column then finds no row in edit and triggers no further check.
    if (Editando(q)) q.Post();
    PrimeiraColuna(f);
}

// Checks the value just typed when its column is left. An empty company cancels the whole row; a
// valid account posts it. A refused value leaves by exception, which the grid's handler uses to
// bring the column back.
void SaiColunaEmpresa(TF_Entidade2_Cliente& f, int coluna) {
    TListasContabeis& h = De(f);
    if (h.saindoColuna) return;
    // Posting can make the grid change column and call this function again; the flag stops that.
    // It is restored on every way out, exceptions included.
    QScopedValueRollback<bool> saindo(h.saindoColuna, true);
    db::Query& q = *f.Q_ParametroConta;
    if (!Editando(q)) return;
    if (coluna == kColunaEmpresa) {
        if (Campo(q, "CODIGO_EMPRESA").IsNull()) {
            q.Cancel();
            return;
        }
        Campo(q, "RAZAO_SOCIAL_EMPRESA").SetValue(EmpresaComPlano(Campo(q, "CODIGO_EMPRESA").Value()));
        return;
    }
    // An empty account is no error here: the row stays in edit so the user can move about. If it
    // is posted that way, BeforePost drops it.
    if (coluna != kColunaConta || Campo(q, "CONTA").IsNull()) return;
    // The stricter check runs here with the client list. The Post below repeats the lookup without
    // that list through BeforePost.
    ChecaConta(q, true);
    q.Post();
}

// Describes the company list and connects its grid. Index 0 is add, 1 modify and 2 delete, in the
// buttons as in the steps; modify has no button because rows are edited in the grid.
TLista ContasPorEmpresa(TF_Entidade2_Cliente& f) {
    TListasContabeis& h = De(f);
    TLista l{.nome = QStringLiteral("ContasPorEmpresa"),
             .consulta = f.Q_ParametroConta.get(),
             .grade = QStringLiteral("grdParametroConta"),
             .botoes = {QStringLiteral("B_AdicionaContaEmpresa"), QString(), QStringLiteral("B_ExcluiContaEmpresa")}};
    TListasContabeis* hp = &h;
    // The client's own account is checked before the gate.
    l.passos[0] = {.portao = false, .propria = [&f, hp] { AdicionaPorEmpresa(f, *hp); }};
    l.passos[2] = {.propria = [&f] { ExcluiPorEmpresa(f); }};
    HabilitaComLinha(f.dsParametroConta, f.Find<ui::Control>(l.botoes[2]));
    if (ui::DBGrid* g = GradeEmpresa(f)) {
        // The column number is captured by value, so each handler keeps its own, 0 or 2.
        for (int coluna : {kColunaEmpresa, kColunaConta})
            g->Column(coluna).OnButtonClick = [&f, coluna](ui::GridColumn&) { PesquisaColunaEmpresa(f, coluna); };
        QObject::connect(g->selectionModel(), &QItemSelectionModel::currentColumnChanged, g,
                         [&f, g, hp](const QModelIndex&, const QModelIndex& anterior) {
                             // There is no previous column on the first selection, and moves made
                             // while the flag is up are not exits by the user.
                             if (!anterior.isValid() || hp->saindoColuna) return;
                             const int coluna = anterior.column();
                             // Assumes refusal until SaiColunaEmpresa returns normally. For
                             // example, leaving column 0 with an unknown company throws, the value
                             // stays true, and column 0 is selected again.
                             bool recusada = true;
                             ui::Guard(g, [&] {
                                 SaiColunaEmpresa(f, coluna);
                                 recusada = false;
                             });
                             // A refused value keeps the column for correction.
                             if (recusada && Editando(*f.Q_ParametroConta)) {
                                 // SaiColunaEmpresa has already lowered the flag, so it is raised
                                 // again; otherwise the move back would count as leaving the new
                                 // column.
                                 QScopedValueRollback<bool> volta(hp->saindoColuna, true);
                                 g->SetSelectedIndex(coluna);
                             }
                         });
    }
    return l;
}

// Describes the category list, whose rows are added, changed and deleted through the holder's form
// instead of in the grid.
TLista ContasPorCategoria(TF_Entidade2_Cliente& f) {
    TListasContabeis& h = De(f);
    TLista l{.nome = QStringLiteral("ContasPorCategoria"),
             .consulta = f.Q_CategoriaSaida.get(),
             .grade = QStringLiteral("grdCategoriaSaida"),
             .botoes = {QStringLiteral("B_AdicionaCategoriaSaida"), QStringLiteral("B_ModificaCategoriaSaida"),
                        QStringLiteral("B_ExcluiCategoriaSaida")}};
    TListasContabeis* hp = &h;
    db::Query* q = f.Q_CategoriaSaida.get();
    // If the client can't be saved, the form does not open, so no account row is started for an
    // unsaved client.
    l.passos[0] = {.propria = [&f, hp, q] {
                       if (GravaClienteAntes(f)) hp->ContaCategoria->NovoRegistro(*q);
                   }};
    // "Modifica" acts while "Adiciona" may.
    l.passos[1] = {.portao = false, .propria = [&f, hp, q] {
                       // With the gate off, the add button's state takes its place here; a missing
                       // button does not block the action.
                       if (auto* b = f.Find<ui::Control>(QStringLiteral("B_AdicionaCategoriaSaida")); b && !b->Enabled())
                           return;
                       if (GravaClienteAntes(f)) hp->ContaCategoria->AlteraRegistro(*q);
                   }};
    l.passos[2] = {.propria = [hp, q] { hp->ContaCategoria->ExcluiRegistro(*q, true, 0); }};
    // The menu offers add and delete only; modifying is left to its button.
    l.menu = {{TOperacao::Adiciona, QStringLiteral("Adiciona")}, {TOperacao::Exclui, QStringLiteral("Excluir")}};
    // Only the delete button follows the rows here; the other two are not tied to the list being
    // filled.
    HabilitaComLinha(f.dsCategoriaSaida, f.Find<ui::Control>(l.botoes[2]));
    return l;
}

}  // namespace U_Entidade2_Cliente_ListasContabeis
