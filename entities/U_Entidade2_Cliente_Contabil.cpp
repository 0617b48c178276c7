/*
 * Keeps the ledger account of a client: the user picks an existing one or has one created under a
 * synthetic account. The read statements run through Abre, and the form's handlers work on the
 * client row in qryCliente. Both searches put the chosen number into its field and then run that
 * field's exit handler, so typed and searched accounts pass the same checks. Confirming a creation
 * writes the client row, runs the database package, reloads the linked account and refreshes the
 * panel, in that order. A refused account shows a message and leaves through SilentAbort, so the
 * rest of the handler does not run.
 */
#include "entities/U_Entidade2_Cliente_Contabil.h"

#include "entities/U_Entidade2_Cliente.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/Rotinas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_Contabil {

namespace {

// The two backgrounds of Edt_ContaSintetica: white while an account may be entered, grey while the
// edit is disabled.
const QColor kJanela(Qt::white);
const QColor kFaceBotao(0xF0, 0xF0, 0xF0);

// The companies whose parameters count for company :EMPRESA: its head company
// and itself.
#define GRUPO_EMPRESA                                                                  \
    "(SELECT F.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL F "                                \
    "WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA OR F.CODIGO_EMPRESA = :EMPRESA)"

// The accounts that may be a client's: analytic, listed for clients and active.
#define CONTA_DE_CLIENTE                                                                  \
    "TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 "            \
    "AND C.CODIGO_CONTA_CONTABIL IN (SELECT CODIGO_CONTA_CONTABIL FROM TARVO_FIS.CONTA_CONTABIL_CLIENTE) " \
    "AND C.ATIVA = 1"

const char* SQL_EXISTE_CONTA_CLIENTE =
    "SELECT /*PRG#4358*/ TARVO_fis.pkg_parametro_cliente.existe_conta_contabil_cliente(:p_codigo_empresa, "
    ":p_codigo_cliente) resultado FROM tarvo.dual";
const char* SQL_EXISTE_CONTA_VINCULADA =
    "SELECT /*PRG#4358*/ TARVO_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_VINCULADA(:p_codigo_empresa, "
    ":p_codigo_cliente) resultado FROM tarvo.dual";
// The COMMIT is inside the block, after the package call. An exception raised by the call leaves
// the block before the COMMIT is reached.
const char* SQL_INSERE_CONTA_ANALITICA = R"(BEGIN
  TARVO_FIS.PKG_PARAMETRO_CLIENTE.INSERE_CONTA_ANALITICA_CLIENTE(:codigo_empresa, :codigo_cliente, :codigo_conta_sintetica);
  COMMIT;
END;)";
// Both flags must be 1 on the same PARAMETROS row. A FILIAL row with CODIGO_EMPRESA 1 and
// CODIGO_EMPRESA_FILIAL 5 makes the parameters of company 1 count when :EMPRESA is 5.
const char* SQL_CRIA_AUTOMATICA =
    "SELECT /*PRG#4358*/ COUNT(*) FROM TARVO_FIS.PARAMETROS P "
    "WHERE P.CRIAR_CONTA_ANALIT_CLIENTE = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1 "
    "AND P.CODIGO_EMPRESA IN " GRUPO_EMPRESA;
// Turns a classification letter into the word shown to the user, so 'D' gives 'Despesas'. DECODE
// has no default here, so a letter outside these five gives NULL.
#define DECODE_TIPO(c) "DECODE(" c ", 'D', 'Despesas', 'R', 'Receitas', 'C', 'Custo', 'A', 'Ativo', 'P', 'Passivo')"
// Each row carries two descriptions, the parameterised type's and that of the type passed in
// :TIPO, so one read supplies both names for the warning in ValidaTipoClassificacao.
const char* SQL_TIPO_CLASSIFICACAO =
    "SELECT /*PRG#4358*/ DISTINCT P.TIPO_CLASSIFICACAO_CLIENTE, " DECODE_TIPO("P.TIPO_CLASSIFICACAO_CLIENTE")
    " DESCRICAO_PARAMETRO, " DECODE_TIPO(":TIPO") " DESCRICAO_INFORMADA "
    "FROM TARVO_FIS.PARAMETROS P "
    "WHERE P.CRIAR_CONTA_ANALIT_CLIENTE = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1 "
    "AND P.CODIGO_EMPRESA IN " GRUPO_EMPRESA;
// An :EMPRESA of 0 switches the company filter off, and accounts of every company are then
// counted.
const char* SQL_PERMISSAO =
    "SELECT /*PRG#4358*/ COUNT(*) FROM TARVO_FIS.CONTA_CONTABIL C WHERE " CONTA_DE_CLIENTE
    " AND (:EMPRESA = 0 OR C.CODIGO_EMPRESA = :EMPRESA)";
// The column order matters: PesquisaConta returns the second column, so CONTA has to stay there,
// and ORDER BY 3 sorts by the classification.
const char* SQL_PESQUISA_CONTA =
    "SELECT /*PRG#4358*/ DISTINCT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\", C.CLASSIFICACAO \"Classificação\" "
    "FROM TARVO_FIS.CONTA_CONTABIL C WHERE " CONTA_DE_CLIENTE " AND C.DESCRICAO LIKE :WordSearch ORDER BY 3";
// It carries the same account conditions as the search, so a typed number that is synthetic,
// inactive or not listed for clients finds no row, just like an unknown one.
const char* SQL_DESCRICAO_CONTA =
    "SELECT /*PRG#4358*/ C.DESCRICAO FROM TARVO_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND " CONTA_DE_CLIENTE;
// Offers active accounts that have children and whose classification is one the company group
// parameterised for clients. CONTA is second here too, for PesquisaConta.
const char* SQL_PESQUISA_SINTETICA =
    "SELECT /*PRG#4358*/ DISTINCT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\", C.CLASSIFICACAO \"Classificação\" "
    "FROM TARVO_FIS.CONTA_CONTABIL C "
    "WHERE TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) > 0 AND C.ATIVA = 1 "
    "AND C.TIPO_CLASSIFICACAO IN (SELECT P.TIPO_CLASSIFICACAO_CLIENTE FROM TARVO_FIS.PARAMETROS P "
    "WHERE P.CRIAR_CONTA_ANALIT_CLIENTE = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1 AND P.CODIGO_EMPRESA IN " GRUPO_EMPRESA
    ") AND C.DESCRICAO LIKE :WordSearch ORDER BY 3";
// Filters by number only and returns the state of the account as columns, so that
// Edt_ContaSinteticaExit can give a separate message for each reason to refuse. NVL makes an
// account with no ATIVA value count as inactive.
const char* SQL_SINTETICA =
    "SELECT /*PRG#4358*/ C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.CONTA, NVL(C.ATIVA, 0) ATIVA, C.TIPO_CLASSIFICACAO, "
    "TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) FILHOS "
    "FROM TARVO_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA";
// The join drops a client without a linked account, so no row means there is nothing to reload.
const char* SQL_CONTA_DO_CLIENTE =
    "SELECT /*PRG#4358*/ CC.CODIGO_CONTA_CONTABIL, CC.CONTA, CC.DESCRICAO "
    "FROM TARVO_FIN.CLIENTE C, TARVO_FIS.CONTA_CONTABIL CC "
    "WHERE CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND C.CODIGO_CONTA_CONTABIL IS NOT NULL "
    "AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

using Parametros = std::initializer_list<std::pair<const char*, db::Value>>;

// The caller owns the returned query, which is already open. The text is read as UTF-8 because
// some statements have accented column aliases.
std::unique_ptr<db::Query> Abre(const char* sql, Parametros parametros) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}

// Gives the first column of the first row, or a default db::Value when there is no row. That is
// how dbeContaContabilExit notices an unknown account with IsNull.
db::Value Primeiro(const char* sql, Parametros parametros) {
    auto q = Abre(sql, parametros);
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

// The package functions answer in text: only exactly "S" is yes, and any other text counts as no.
bool Sim(const char* sql, double empresa, double cliente) {
    return Primeiro(sql, {{"p_codigo_empresa", empresa}, {"p_codigo_cliente", cliente}}).AsString() == QLatin1String("S");
}

double Empresa() { return U_TARVO::EmpresaAtual().AsFloat(); }

// The search dialog over a statement with a word search; the account number
// (the second column) of the chosen row, Null when cancelled.
db::Value PesquisaConta(const char* sql) {
    // Owns the dialog only when no shared one exists. It is declared outside the if so that a
    // dialog made here lives until Open has returned.
    std::unique_ptr<C_PesquisaGlobal::TF_PesquisaGlobal> propria;
    C_PesquisaGlobal::TF_PesquisaGlobal* p = C_PesquisaGlobal::F_PesquisaGlobal;
    if (!p) {
        propria = std::make_unique<C_PesquisaGlobal::TF_PesquisaGlobal>();
        p = propria.get();
    }
    p->Query.Close();
    p->Query.SQL().SetText(QString::fromUtf8(sql));
    // Only the synthetic account search has an EMPRESA parameter. FindParam lets the same code
    // serve the client account search, which has none.
    if (db::Param* e = p->Query.Params().FindParam(QStringLiteral("EMPRESA"))) e->SetAsFloat(Empresa());
    p->ResultField = 2;
    p->WordSearch = true;
    return p->Open();
}

// The focus is set before SilentAbort because nothing after that call runs. Callers rely on this
// function not returning: they use the query row or the description right after it without an
// else.
[[noreturn]] void RecusaEm(ui::Control* foco, const QString& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
    if (foco && foco->CanFocus()) foco->SetFocus();
    SilentAbort();
}

ui::ComponentDescription Item(const char* nome, ui::Kind tipo, const char* pai, const char* titulo = "") {
    return {.name = QString::fromLatin1(nome), .kind = tipo, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo)};
}

}  // namespace

const ui::FormTable& Componentes() {
    using ui::Kind;
    // Built by the lambda on the first call and kept, so later calls return the same table.
    // Parents are listed before the controls placed in them.
    static const ui::FormTable t = [] {
        ui::FormTable r = {
            {.name = "pnlContaCliente", .kind = Kind::Panel, .parent = "TbsContabilidade", .fieldColumns = 2},
            {.name = "dbeContaContabil", .kind = Kind::DBButtonEdit, .parent = "pnlContaCliente",
             .caption = "Conta Contábil", .source = "dsCliente", .field = "CONTA", .width = 12},
            {.name = "dbtDescricaoConta", .kind = Kind::DBText, .parent = "pnlContaCliente", .source = "dsCliente",
             .field = "DESCRICAO_CONTA", .width = 50},
            Item("Pnl_ContaAnaliticaAutomatica", Kind::Panel, "TbsContabilidade"),
            Item("gbContaAnaliticaAutomatica", Kind::GroupBox, "Pnl_ContaAnaliticaAutomatica",
                 "Criar Conta Analítica Automaticamente"),
        };
        // At this point the last entry is gbContaAnaliticaAutomatica, so the row arrangement goes
        // to the group box. Moving this line below a push_back, or adding an entry after the group
        // box in the list above, would give it to another control.
        r.back().arrange = ui::Arrange::Row;
        r.push_back({.name = "Edt_ContaSintetica", .kind = Kind::Edit, .parent = "gbContaAnaliticaAutomatica",
                     .caption = "Conta Sintética", .width = 12});
        r.push_back(Item("SpB_ContaSintetica", Kind::SpeedButton, "gbContaAnaliticaAutomatica", "..."));
        r.push_back({.name = "Lbl_ContaAnalitica", .kind = Kind::Label, .parent = "gbContaAnaliticaAutomatica",
                     .width = 40});
        r.push_back({.name = "SpB_ConfirmaContaAnalitica", .kind = Kind::SpeedButton,
                     .parent = "gbContaAnaliticaAutomatica", .caption = "Confirma",
                     .hint = QStringLiteral("Criar Conta Analítica de Cliente automaticamente.")});
        return r;
    }();
    return t;
}

bool ExisteContaContabilCliente(double CodigoEmpresa, double CodigoCliente) {
    return Sim(SQL_EXISTE_CONTA_CLIENTE, CodigoEmpresa, CodigoCliente);
}

bool ExisteContaVinculada(double CodigoEmpresa, double CodigoCliente) {
    return Sim(SQL_EXISTE_CONTA_VINCULADA, CodigoEmpresa, CodigoCliente);
}

void InsereContaAnaliticaCliente(double ContaSintetica, double CodigoEmpresa, double CodigoCliente) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromLatin1(SQL_INSERE_CONTA_ANALITICA));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
    q.ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(CodigoCliente);
    q.ParamByName(QStringLiteral("codigo_conta_sintetica")).SetAsFloat(ContaSintetica);
    q.ExecSQL();
}

bool CriaContaAnaliticaAutomatica(double CodigoEmpresa) {
    return Primeiro(SQL_CRIA_AUTOMATICA, {{"EMPRESA", CodigoEmpresa}}).AsInteger() > 0;
}

// With 'A' passed and 'P' parameterised, the warning names "Ativo" as the informed type and
// "Passivo" as the expected one. It only warns and returns false; stopping the user is left to the
// caller.
bool ValidaTipoClassificacao(const QString& TipoClassificacao, double CodigoEmpresa) {
    auto q = Abre(SQL_TIPO_CLASSIFICACAO, {{"TIPO", TipoClassificacao}, {"EMPRESA", CodigoEmpresa}});
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("TIPO_CLASSIFICACAO_CLIENTE")).AsString() == TipoClassificacao)
        return true;
    const QChar aspas(u'"');
    ui::MessageDlg(QStringLiteral("Atenção! O Tipo da Conta Sintética Informada ") + aspas +
                       q->FieldByName(QStringLiteral("DESCRICAO_INFORMADA")).AsString() + aspas +
                       QStringLiteral(" não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, ") +
                       QStringLiteral("Aba Contas Contábeis/Conta Analítica Automática/Cliente ") + aspas +
                       q->FieldByName(QStringLiteral("DESCRICAO_PARAMETRO")).AsString() + aspas + QLatin1Char('.'),
                   ui::MsgDlgType::Warning, ui::mbOK);
    return false;
}

}  // namespace U_Entidade2_Cliente_Contabil

namespace U_Entidade2_Cliente {

using namespace U_Entidade2_Cliente_Contabil;

// The controls must be built before Get can look them up, and the handlers are attached through
// the pointers fetched here. The panels name TbsContabilidade as their parent although this table
// does not create it.
void TF_Entidade2_Cliente::LigaContabilidade() {
    Tela.Monta(U_Entidade2_Cliente_Contabil::Componentes());
    ui::FormBuilder& b = Tela.Construtor();
    TbsContabilidade = b.Get<ui::TabSheet>(QStringLiteral("TbsContabilidade"));
    dbeContaContabil = b.Get<ui::DBButtonEdit>(QStringLiteral("dbeContaContabil"));
    Pnl_ContaAnaliticaAutomatica = b.Get<ui::Panel>(QStringLiteral("Pnl_ContaAnaliticaAutomatica"));
    Edt_ContaSintetica = b.Get<ui::Edit>(QStringLiteral("Edt_ContaSintetica"));
    SpB_ContaSintetica = b.Get<ui::SpeedButton>(QStringLiteral("SpB_ContaSintetica"));
    Lbl_ContaAnalitica = b.Get<ui::Label>(QStringLiteral("Lbl_ContaAnalitica"));
    SpB_ConfirmaContaAnalitica = b.Get<ui::SpeedButton>(QStringLiteral("SpB_ConfirmaContaAnalitica"));
    Edt_ContaSintetica->SetCharCase(ui::CharCase::UpperCase);
    dbeContaContabil->OnButtonClick = [this](QObject*) { b_conta_contabilClick(); };
    dbeContaContabil->OnExit = [this](QObject*) { dbeContaContabilExit(); };
    SpB_ContaSintetica->OnClick = [this](QObject*) { SpB_ContaSinteticaClick(); };
    Edt_ContaSintetica->OnExit = [this](QObject*) { Edt_ContaSinteticaExit(); };
    Edt_ContaSintetica->OnKeyDown = [this](QObject*, int& tecla, Qt::KeyboardModifiers) {
        // F3 does the same as the search button and respects its state, so it does nothing while
        // the panel is locked.
        if (tecla == Qt::Key_F3 && SpB_ContaSintetica->Enabled()) SpB_ContaSinteticaClick();
    };
    SpB_ConfirmaContaAnalitica->OnClick = [this](QObject*) { SpB_ConfirmaContaAnaliticaClick(); };
    TbsContabilidade->OnShow = [this](QObject*) { TbsContabilidadeShow(); };
}

// This only informs: it returns normally after the message, so b_conta_contabilClick still opens
// the search.
void TF_Entidade2_Cliente::VerificaPermissaoContaCliente(double CodigoEmpresa) {
    if (Primeiro(SQL_PERMISSAO, {{"EMPRESA", CodigoEmpresa}}).AsInteger() > 0) return;
    ui::MessageDlg(QStringLiteral("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba "
                                  "\"Contas de Entidades\"."),
                   ui::MsgDlgType::Information, ui::mbOK);
}

void TF_Entidade2_Cliente::b_conta_contabilClick() {
    // Passing 0 asks whether any company at all has an account that may be a client's.
    VerificaPermissaoContaCliente(0);
    if (dbeContaContabil->CanFocus()) dbeContaContabil->SetFocus();
    const db::Value conta = PesquisaConta(SQL_PESQUISA_CONTA);
    if (conta.IsNull()) return;
    // A cancelled search has returned by now, so the row is put into edit only when there is a
    // value to store.
    if (!ClienteEmEdicao()) qryCliente->Edit();
    Campo("CONTA").SetValue(conta);
    // Runs the exit step directly, so the description is filled in and the account checked without
    // waiting for the user to leave the field.
    dbeContaContabilExit();
}

void TF_Entidade2_Cliente::dbeContaContabilExit() {
    // Outside an edit the row must not be touched, so merely passing through the field changes
    // nothing.
    if (!ClienteEmEdicao()) return;
    db::Field& descricao = Campo("DESCRICAO_CONTA");
    if (Campo("CONTA").IsNull()) {
        // Emptying the account is allowed, and the description of the previous one must go with
        // it.
        descricao.Clear();
        return;
    }
    const db::Value texto = Primeiro(SQL_DESCRICAO_CONTA, {{"CONTA", Campo("CONTA").Value()}});
    if (texto.IsNull()) RecusaEm(dbeContaContabil, QStringLiteral("Conta não parametrizada, ou não existe no Orvalis"));
    descricao.SetValue(texto);
}

// The parameters are read again each time the tab is shown. The panel's state is refreshed only
// when it is visible, which spares the package query otherwise.
void TF_Entidade2_Cliente::TbsContabilidadeShow() {
    const bool mostra = CriaContaAnaliticaAutomatica(Empresa());
    Pnl_ContaAnaliticaAutomatica->SetVisible(mostra);
    if (mostra) AtualizaPainelContaAnalitica();
}

void TF_Entidade2_Cliente::AtualizaPainelContaAnalitica() {
    Edt_ContaSintetica->SetText(QString());
    Lbl_ContaAnalitica->SetCaption(QString());
    // The panel is open only while the client has no account of its own for the current company.
    // The edit, its colour and both buttons follow this one flag.
    const bool livre = !ExisteContaContabilCliente(Empresa(), CodigoCliente());
    Edt_ContaSintetica->SetEnabled(livre);
    Edt_ContaSintetica->SetColor(livre ? kJanela : kFaceBotao);
    SpB_ContaSintetica->SetEnabled(livre);
    SpB_ConfirmaContaAnalitica->SetEnabled(livre);
}

void TF_Entidade2_Cliente::SpB_ContaSinteticaClick() {
    if (Edt_ContaSintetica->CanFocus()) Edt_ContaSintetica->SetFocus();
    const db::Value conta = PesquisaConta(SQL_PESQUISA_SINTETICA);
    if (conta.IsNull()) return;
    Edt_ContaSintetica->SetText(conta.AsString());
    // Setting the text does not fill the label, so the exit step is run here. It repeats the
    // checks on the row itself.
    Edt_ContaSinteticaExit();
}

void TF_Entidade2_Cliente::Edt_ContaSinteticaExit() {
    // Cleared before any check, so a refused or emptied number does not keep the description of
    // the account entered before.
    Lbl_ContaAnalitica->SetCaption(QString());
    if (Edt_ContaSintetica->Text().trimmed().isEmpty()) return;
    auto c = Abre(SQL_SINTETICA, {{"CONTA", Rotinas::TextoParaFloat(Edt_ContaSintetica->Text(), 0)}});
    // Must come first, because the checks below read fields of the found row.
    if (c->IsEmpty()) RecusaEm(Edt_ContaSintetica, QStringLiteral("Atenção! Conta não cadastrada."));
    if (c->FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        RecusaEm(Edt_ContaSintetica, QStringLiteral("Atenção! Conta cadastrada e não ativa."));
    if (c->FieldByName(QStringLiteral("FILHOS")).AsFloat() == 0)
        RecusaEm(Edt_ContaSintetica, QStringLiteral("Atenção! A conta não é Sintética."));
    // ValidaTipoClassificacao has already shown its own warning. RecusaEm would add a second
    // message, so the focus and the abort are done here.
    if (!ValidaTipoClassificacao(c->FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString(), Empresa())) {
        if (Edt_ContaSintetica->CanFocus()) Edt_ContaSintetica->SetFocus();
        SilentAbort();
    }
    Lbl_ContaAnalitica->SetCaption(c->FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

// The client row is written and kept in edit.
void TF_Entidade2_Cliente::GravaEEdita() {
    if (!ClienteEmEdicao()) qryCliente->Edit();
    qryCliente->Post();
    AplicaCliente();
    qryCliente->CommitUpdates();
    qryCliente->Edit();
}

// Creates the client's analytic account. The client row is written first, and
// the creation commits the whole transaction the master record holds open.
void TF_Entidade2_Cliente::SpB_ConfirmaContaAnaliticaClick() {
    GravaEEdita();
    if (Edt_ContaSintetica->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Conta Sintética não foi informada. Por Favor Verifique."), ui::MsgDlgType::Error,
                       ui::mbOK);
        SilentAbort();
    }
    // Answering no returns without creating an account, but the client row written by GravaEEdita
    // above stays written.
    if (ui::MessageDlg(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    // The second question appears only when an account is already linked, since && skips the
    // dialog otherwise. Anything but yes ends the handler before the package runs.
    if (ExisteContaVinculada(Empresa(), CodigoCliente()) &&
        ui::MessageDlg(QStringLiteral("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        SilentAbort();
    try {
        InsereContaAnaliticaCliente(Rotinas::TextoParaFloat(Edt_ContaSintetica->Text(), 0), Empresa(), CodigoCliente());
        ui::MessageDlg(QStringLiteral("Processo realizado com sucesso."), ui::MsgDlgType::Information, ui::mbOK);
    } catch (const Abort&) {
        throw;
    } catch (const std::exception& e) {
        // Rethrows with the context added in front of the original text. The reload and refresh
        // below are skipped, so the form keeps the account it showed.
        throw std::runtime_error((QStringLiteral("Ocorreu erro ao incluir Conta Contábil Automaticamente \r") +
                                  QString::fromUtf8(e.what()))
                                     .toStdString());
    }
    // The package made the link in the database, so the form's row still holds the old account
    // until it is read back.
    RecarregaContaCliente(CodigoCliente());
    if (Q_ParametroConta) AbreLista(*Q_ParametroConta, "CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value());
    // Asks again whether the client has an account and locks the panel if so, which prevents a
    // second creation from the same screen.
    AtualizaPainelContaAnalitica();
}

// Copies the linked account's number and description into the row, then writes the row through
// GravaEEdita, leaving it in edit. Without a linked account it returns before touching the row.
void TF_Entidade2_Cliente::RecarregaContaCliente(double CodigoCliente) {
    auto c = Abre(SQL_CONTA_DO_CLIENTE, {{"CODIGO_CLIENTE", CodigoCliente}});
    if (c->IsEmpty()) return;
    if (!ClienteEmEdicao()) qryCliente->Edit();
    Campo("CONTA").SetValue(c->FieldByName(QStringLiteral("CONTA")).Value());
    Campo("DESCRICAO_CONTA").SetValue(c->FieldByName(QStringLiteral("DESCRICAO")).Value());
    GravaEEdita();
}

}  // namespace U_Entidade2_Cliente
