/*
 * Shows the direct purchase orders of one company and issue period, or those of a sale order, and
 * lets the user tick orders and hand them to the sending dialog. The company box moves the current
 * row of the company query, and both the search and new orders take their company from that row.
 * New, edit and delete go through the detail form, which works on the same table, so the insert
 * defaults and save checks here apply to it too. Ticks exist only in the opened result. Sending
 * writes the ticked keys to two key lists before the dialog opens its query.
 */
#include "purchasing/U_OrdemCompraDireta.h"

#include <cmath>

#include "framework_xe/C_PesquisaGlobalXE.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/db/Connection.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_OrdemCompraDiretaEnviar.h"

namespace U_OrdemCompraDireta {

// Not assigned in this unit. The destructor resets it only while it still points at the form being
// destroyed, so a second instance is not lost.
TF_OrdemCompraDireta* F_OrdemCompraDireta = nullptr;

namespace {

using C_Global_FormXE::TCF_Global_FormXE;

// The name that ties the grid to the table: the constructor registers dsMainTable under it, and
// the grid entry in Componentes asks for the same name.
const QString kFonte = QStringLiteral("dsMainTable");
const QString kSequencia = QStringLiteral("TARVO_MAT.SQ_NUMERO_ORDEM_COMPRA");

// Literals with accents are stored as UTF-8 and have to be decoded as such. This matters most for
// texts that are compared, such as the order states.
QString L(const char* s) { return QString::fromUtf8(s); }

// AND binds tighter than OR, so company and dates restrict only origin 'C'; origin 'O' looks at
// the sale order alone. Company 0 lets every company through, while a null company equals nothing
// and finds no 'C' rows. A sale order of 0 or null gives all orders that have a sale order.
// SELECIONADO is the constant 0, so each opening of the list starts with nothing ticked.
const QStringList& SqlLista() {
    static const QStringList sql = {
        "SELECT 0 SELECIONADO,",
        "       V.*,",
        "       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,",
        "       '('|| V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA",
        "  FROM TARVO_MAT.V_ORDEM_COMPRA_DIRETA V",
        " WHERE V.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, V.CODIGO_EMPRESA, :CODIGO_EMPRESA)",
        "   AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :ORIGEM = 'C'",
        "    OR (V.ID_ORDEM_VENDA = DECODE(NVL(:ID_ORDEM_VENDA,0),0,V.ID_ORDEM_VENDA,:ID_ORDEM_VENDA) AND :ORIGEM = 'O')",
        "ORDER BY V.ANO_ORDEM_COMPRA DESC,",
        "         V.NUMERO_ORDEM_COMPRA DESC"};
    return sql;
}

// The row order also fixes the item order of the company box: item n is record n + 1. RAZAO_SOCIAL
// is replaced by a label for the box, so company 5 reads "( 05) " and its name, the blank being
// TO_CHAR's place for the sign. DESCRICAO_EMPRESA is built like the column of the same name in
// SqlLista, so a newly inserted order shows the same text as a loaded one.
const QString kSqlEmpresas = QStringLiteral(
    "SELECT CODIGO_EMPRESA,\n"
    "       '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,\n"
    "       SMTP, PORTA, E_MAIL_COMPRADOR, CODIGO_INDICE,\n"
    "       CODIGO_EMPRESA || ' - ' || RAZAO_SOCIAL DESCRICAO_EMPRESA\n"
    "  FROM TARVO_FIS.EMPRESA\n"
    " WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM TARVO.EMPRESAS_PERMITIDAS)\n"
    " ORDER BY RAZAO_SOCIAL");

// The outer join keeps the company's row when it has no entry-note parameters; NVL then turns the
// missing value into 0.
const QString kSqlParametros = QStringLiteral(
    "SELECT P.PERMITE_VARIOS_VENCEDORES, P.ID_PARAMETRO_MATERIAIS, P.UTILIZA_PROCESSO_WEB, P.URL_PROCESSO_WEB,\n"
    "       P.URL_CRIPTOGRAFIA_COTACAO, P.UTILIZA_NORMATIVA_BRC,\n"
    "       NVL(N.UTILIZA_CONSOLE_DIVERGENCIA,0) UTILIZA_CONSOLE_DIVERGENCIA,\n"
    "       NVL(P.ATIVA_VALIDACAO_PAGAMENTO_OC,0)ATIVA_VALIDACAO_PAGAMENTO_OC\n"
    "  FROM TARVO_MAT.PARAMETRO_MATERIAIS P, TARVO_MAT.NOTA_ENTRADA_PARAMETROS N\n"
    " WHERE N.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA\n"
    "   AND P.CODIGO_EMPRESA    = :CODIGO_EMPRESA");

// The view's columns the list shows but never writes back.
const QStringList& SoVisualizacao() {
    // SELECIONADO, DESCRICAO_EMPRESA and DESCRICAO_MOEDA_CIFRA are made by SqlLista itself.
    // Another computed column added there belongs in this list as well, because saves go to the
    // order table and not to the view.
    static const QStringList campos = {
        "ORIGEM_DESCRICAO", "SITUACAO_COMPRA", "RAZAO_SOCIAL_FORNECEDOR", "CODIGO_CATEGORIA", "DESCRICAO_CATEGORIA",
        "APLICACAO", "SOLICITA_JUSTIFICATIVA", "DESCRICAO_MOEDA", "CIFRA", "RAZAO_SOCIAL_EMPRESA", "LOCAL_ENTREGA",
        "RAZAO_SOCIAL_TRANSPORTADORA", "REDESPACHO", "SELECIONADO", "DESCRICAO_EMPRESA", "DESCRICAO_MOEDA_CIFRA"};
    return campos;
}

// States whose orders cannot be sent.
const QStringList& SituacoesNaoEnviaveis() {
    // Compared as whole text with SITUACAO_COMPRA, so case and accents must match. "Pendente" is
    // also the state a new order starts with, which means it cannot be ticked until that state
    // changes.
    static const QStringList s = {"Pendente", L("Liberado Aprovação"), "Reprovado"};
    return s;
}

// Shared by the tick check and the send button, so both refuse with the same words.
const char* const kSemPrevisao =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. Por favor verifique.";
const char* const kSemItens =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor verifique.";

// For plain display columns only: readOnly is fixed to true. Columns that need a check box or have
// to be hidden are written out in the table instead.
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura = 0, const char* formato = "") {
    return {.field = L(campo), .title = L(titulo), .width = largura, .format = L(formato), .readOnly = true};
}

// SELECIONADO is the only column the user can edit. The marking and sending code reads it, the
// year and the number back from the grid by field name, so these three have to stay in the grid.
// The constructor uses the table twice, to build the controls and to set their widths.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlFiltro", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "cmbEmpresa", .kind = ui::Kind::ComboBox, .parent = "pnlFiltro", .caption = "Empresa", .width = 45},
        {.name = "edtDateInicial", .kind = ui::Kind::DateEdit, .parent = "pnlFiltro", .caption = L("Emissão de"),
         .width = 11},
        {.name = "edtDateFinal", .kind = ui::Kind::DateEdit, .parent = "pnlFiltro", .caption = L("até"), .width = 11},
        {.name = "cxGridPrincipalDBTV", .kind = ui::Kind::DBGrid, .source = kFonte,
         .columns = {{.field = "SELECIONADO", .title = " ", .width = 3, .editor = ui::ColumnEditor::Check},
                     Coluna("ANO_ORDEM_COMPRA", "Ano", 5),
                     Coluna("NUMERO_ORDEM_COMPRA", "Número", 8),
                     Coluna("NUMERO_ORDEM", "Documento", 12),
                     {.field = "REDESPACHO", .title = "Redespacho", .editor = ui::ColumnEditor::Check, .readOnly = true},
                     Coluna("DATA_EMISSAO", "Emissão", 10),
                     Coluna("USUARIO_CRIACAO", "Usuário", 12),
                     Coluna("SITUACAO_COMPRA", "Situação", 22),
                     Coluna("PREVISAO_ENTREGA", "Previsão Entrega", 10),
                     Coluna("LOCAL_ENTREGA", "Local Entrega", 25),
                     Coluna("FRETE", "Frete", 12),
                     Coluna("VALOR_TOTAL", "Valor Total", 14),
                     {.field = "SEQUENCIAL_ORDEM_COMPRA", .readOnly = true, .visible = false}},
         .stretch = true, .lines = 12},
        {.name = "pnlSelecao", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "b_SelecionarTodos", .kind = ui::Kind::SpeedButton, .parent = "pnlSelecao",
         .caption = "Selecionar Todos", .hint = "Selecionar Todos"},
        {.name = "b_DesmarcarTodos", .kind = ui::Kind::SpeedButton, .parent = "pnlSelecao",
         .caption = "Desmarcar Todos", .hint = "Desmarcar Todos"},
        {.name = "b_InverterSelecao", .kind = ui::Kind::SpeedButton, .parent = "pnlSelecao",
         .caption = L("Inverter Seleção"), .hint = L("Inverter Seleção")},
    };
    return t;
}

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// "2026/10301": the year, "/" and the number, without leading zeros.
QString NumeroOrdem(double ano, double numero) {
    // The cast to an integer matters: QString::number on a double keeps six significant digits, so
    // 1234567 would come out as "1.23457e+06".
    return QString::number(qint64(ano)) + u'/' + QString::number(qint64(numero));
}

// A number from the sequence, in the server's current year.
void NumeraOrdem(db::DataSet& d) {
    // One draw fills both the sequential and the order number: a draw of 57 gives 57 in each and a
    // NUMERO_ORDEM ending in "/57". All four fields are set together so that the text never
    // disagrees with the key. The row must be in insert or edit state.
    const double numero = U_TARVO7::ProximoSequencial(kSequencia);
    const double ano = U_TARVO7::DataHoraServidor().date().year();
    Campo(d, "SEQUENCIAL_ORDEM_COMPRA").SetAsFloat(numero);
    Campo(d, "NUMERO_ORDEM_COMPRA").SetAsFloat(numero);
    Campo(d, "ANO_ORDEM_COMPRA").SetAsFloat(ano);
    Campo(d, "NUMERO_ORDEM").SetAsString(NumeroOrdem(ano, numero));
}

// Does not return: SilentAbort leaves by exception, so callers need no return after it, and a
// refusal inside BeforePost stops the post.
[[noreturn]] void Recusa(const QString& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    SilentAbort();
}

// Needs the global library to exist, since its connection is used without a test. Values are bound
// as parameters, and one row is enough for true.
bool ExisteLinha(const QString& sql, const std::vector<std::pair<QString, db::Value>>& valores) {
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

bool ExisteOrdemCompra(double ano, double numero) {
    return ExisteLinha(QStringLiteral("SELECT 1 FROM TARVO_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA "
                                      "AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
                       {{QStringLiteral("ANO_ORDEM_COMPRA"), ano}, {QStringLiteral("NUMERO_ORDEM_COMPRA"), numero}});
}

// Runs while the constructor's arguments are evaluated, before any part of the form exists; that
// is why it is static and passes a null owner. The private constructor takes ownership afterwards.
// If the preparation fails, a library left behind by this call is deleted, but one that was there
// before is kept.
U_Global_Library::TGlobal_Library* TF_OrdemCompraDireta::PreparaBiblioteca(const QString& servidor,
                                                                            const QString& usuario,
                                                                            const QString& senha,
                                                                            const QString& empresa) {
    const bool existia = U_Global_Library::Global_Library != nullptr;
    db::Query* pesquisa = C_PesquisaGlobalXE::F_PesquisaGlobalXE ? &C_PesquisaGlobalXE::F_PesquisaGlobalXE->Query : nullptr;
    try {
        return U_Global_Library::PreparaGlobal_Library(nullptr, servidor, usuario, senha, empresa, pesquisa);
    } catch (...) {
        if (!existia) delete U_Global_Library::Global_Library;
        throw;
    }
}

// Works with whatever global library is already there; the null means there is none to adopt.
TF_OrdemCompraDireta::TF_OrdemCompraDireta(QObject* owner) : TF_OrdemCompraDireta(owner, nullptr) {}

TF_OrdemCompraDireta::TF_OrdemCompraDireta(QObject* owner, const QString& AServerName, const QString& AUserName,
                                           const QString& APassword, const QString& ADefaultCompany)
    : TF_OrdemCompraDireta(owner, PreparaBiblioteca(AServerName, AUserName, APassword, ADefaultCompany)) {
    // Runs after the delegated constructor has finished. It makes FormDestroy close the connection
    // and delete the library.
    destroyGlobalLibrary = true;
}

// The steps depend on each other: the data source is registered before the controls are built, the
// control pointers can be fetched only after that, and the handlers that use those pointers come
// last.
TF_OrdemCompraDireta::TF_OrdemCompraDireta(QObject* owner, U_Global_Library::TGlobal_Library* criada)
    : TCF_EntryGridXE(owner, "TF_OrdemCompraDireta") {
    // The library form made for this list is the list's own.
    if (criada) criada->setParent(this);
    setObjectName(QStringLiteral("F_OrdemCompraDireta"));
    SetCaption(QStringLiteral("Compra Direta"));
    MainTable->SQL().Assign(SqlLista());
    // Rows are read from a view but saved to this table, which is why MainTableAfterOpen has to
    // mark the key and the columns that are only shown.
    MainTable->SetUpdateTableName(QStringLiteral("tarvo_mat.ordem_compra"));
    qryEmpresa->SQL().SetText(kSqlEmpresas);
    Q_Parametros = std::make_unique<db::Query>(QStringLiteral("Q_Parametros"));
    if (U_Global_Library::Global_Library) Q_Parametros->SetDatabase(&U_Global_Library::Global_Library->DBXConnection);
    Q_Parametros->SQL().SetText(kSqlParametros);

    Tela.MontaBarra({Telas::Botao("btnEnviarOrdemCompra", "En&viar O.C.",
                                  QStringLiteral("Enviar a(s) orden(s) de compra do processo selecionado"))},
                    {});
    ui::FormBuilder& b = Tela.Construtor();
    b.Source(kFonte, dsMainTable.get());
    Tela.Monta(Componentes());
    cmbEmpresa = b.Get<ui::ComboBox>(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->SetStyle(ui::ComboStyle::DropDownList);
    edtDateInicial = b.Get<ui::DateEdit>(QStringLiteral("edtDateInicial"));
    edtDateFinal = b.Get<ui::DateEdit>(QStringLiteral("edtDateFinal"));
    cxGridPrincipalDBTV = b.Get<ui::DBGrid>(QStringLiteral("cxGridPrincipalDBTV"));
    btnEnviarOrdemCompra = b.Get<ui::SpeedButton>(QStringLiteral("btnEnviarOrdemCompra"));
    b_SelecionarTodos = b.Get<ui::SpeedButton>(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = b.Get<ui::SpeedButton>(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = b.Get<ui::SpeedButton>(QStringLiteral("b_InverterSelecao"));
    PrintGrid.Grid = cxGridPrincipalDBTV;

    // Item indexes start at 0 and record numbers at 1, so the third item, index 2, selects record
    // 3. An index of -1 means no choice and leaves the company as it was. The list itself is not
    // searched again until the search button is pressed.
    cmbEmpresa->OnChange = [this](QObject*) {
        if (cmbEmpresa->ItemIndex() >= 0) qryEmpresa->SetRecNo(cmbEmpresa->ItemIndex() + 1);
    };
    btnNovo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    btnAltera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    btnExclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    btnLocaliza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    btnImprime->OnClick = [this](QObject* s) { B_PrintClick(s); };
    btnEnviarOrdemCompra->OnClick = [this](QObject* s) { btnEnviarOrdemCompraClick(s); };
    b_SelecionarTodos->OnClick = [this](QObject*) { SelecionaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](QObject*) { SelecionaTodos(0); };
    b_InverterSelecao->OnClick = [this](QObject*) { InverterSelecao(); };
    // Double-click follows the state of the edit button, so it cannot open an order while that
    // button is disabled.
    cxGridPrincipalDBTV->OnDblClick = [this](QObject* s) {
        if (btnAltera->Enabled()) B_AlteraClick(s);
    };
    cxGridPrincipalDBTV->OnValidate = [this](QObject*, ui::GridColumn& coluna, QVariant& valor, QString& erro) {
        if (coluna.FieldName() == u"SELECIONADO") cxGridPrincipalDBTVSELECIONADOPropertiesValidate(valor, erro);
    };
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable->BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    Telas::LargurasEmCaracteres(*this, Componentes());
    Tela.Conclui();
    Created();
}

// Both handlers capture this form. They are detached first so that the table cannot call into a
// form that is already partly destroyed.
TF_OrdemCompraDireta::~TF_OrdemCompraDireta() {
    MainTable->AfterInsert = nullptr;
    MainTable->BeforePost = nullptr;
    if (F_OrdemCompraDireta == this) F_OrdemCompraDireta = nullptr;
}

// The detail form gets this list's own data sources, so both work on the same current row. The
// origin, sale order and company set here are the defaults of the plain list; a caller that wants
// the orders of a sale order has to set its values after this has run and before the form is
// shown, because FormShow reads them.
void TF_OrdemCompraDireta::FormCreate(QObject* sender) {
    TCF_EntryGridXE::FormCreate(sender);
    F_OrdemCompraDiretaDetalhe = new U_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe(this, *dsMainTable, *dsEmpresa);
    OrigemOrdemCompra = QStringLiteral("C");
    IdOrdemVenda = 0;
    vCodEmpresa = 0;
}

// The detail form goes first because it is bound to this list's data sources, and the library goes
// last because the queries use its connection. Clearing the pointer keeps a second call from
// freeing the detail form again.
void TF_OrdemCompraDireta::FormDestroy(QObject*) {
    if (F_OrdemCompraDiretaDetalhe) {
        F_OrdemCompraDiretaDetalhe->Free();
        F_OrdemCompraDiretaDetalhe = nullptr;
    }
    if (destroyGlobalLibrary) LiberaBiblioteca();
}

// The queries let go of the connection before it closes; the library form's
// destructor clears the global.
void TF_OrdemCompraDireta::LiberaBiblioteca() {
    MainTable->Close();
    qryEmpresa->Close();
    Q_Parametros->Close();
    if (U_Global_Library::TGlobal_Library* biblioteca = U_Global_Library::Global_Library) {
        biblioteca->DBXConnection.Close();
        delete biblioteca;
    }
}

// Fills the box in record order, which the index arithmetic of the OnChange handler and of
// EscolheEmpresa relies on. The final First is needed because the loop ends past the last row, and
// a search reads the current one.
void TF_OrdemCompraDireta::AbreEmpresas() {
    qryEmpresa->Close();
    qryEmpresa->Open();
    QStringList nomes;
    for (qryEmpresa->First(); !qryEmpresa->Eof(); qryEmpresa->Next())
        nomes << qryEmpresa->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    cmbEmpresa->SetItems(nomes);
    qryEmpresa->First();
}

// The chosen company is the current row of qryEmpresa; the box shows it.
void TF_OrdemCompraDireta::EscolheEmpresa(const db::Value& codigo) {
    // A null code or a company outside the permitted ones leaves the box untouched. Record 3
    // becomes item 2.
    if (codigo.IsNull() || !qryEmpresa->Locate(QStringLiteral("CODIGO_EMPRESA"), codigo)) return;
    cmbEmpresa->SetItemIndex(qryEmpresa->RecNo() - 1);
}

// The period comes from the server's date, not the workstation's, and spans the last 30 days. In
// sale-order mode the order's company is chosen after the user's current one and so replaces it,
// provided the company query contains it. The search comes last because it reads the dates and
// company set here.
void TF_OrdemCompraDireta::FormShow(QObject*) {
    edtDateFinal->SetDate(U_TARVO7::DataHoraServidor().date());
    edtDateInicial->SetDate(edtDateFinal->Date().addDays(-30));
    AbreEmpresas();
    EscolheEmpresa(U_TARVO7::EmpresaAtual());
    if (vCodEmpresa > 0 && OrigemOrdemCompra == u"O") EscolheEmpresa(vCodEmpresa);
    B_LocalizaClick(this);
}

// With no company row the parameter is bound as null, which finds no orders of origin 'C'. Both
// dates are bound at midnight; orders issued on the final day still match because new orders store
// their issue date without a time. Reopening the table discards all ticks.
void TF_OrdemCompraDireta::B_LocalizaClick(QObject*) {
    MainTable->Close();
    const db::Value empresa =
        qryEmpresa->Active() && !qryEmpresa->IsEmpty() ? qryEmpresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() : db::Value();
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    MainTable->ParamByName(QStringLiteral("DATA_INICIAL")).SetValue(QDateTime(edtDateInicial->Date(), QTime(0, 0)));
    MainTable->ParamByName(QStringLiteral("DATA_FINAL")).SetValue(QDateTime(edtDateFinal->Date(), QTime(0, 0)));
    MainTable->ParamByName(QStringLiteral("ORIGEM")).SetValue(OrigemOrdemCompra);
    MainTable->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetValue(IdOrdemVenda);
    MainTable->Open();
}

// The flags and formats are applied at each opening, after the base class has done its part. Year
// and number together form the key by which a changed row is found again in the order table.
void TF_OrdemCompraDireta::MainTableAfterOpen(db::DataSet& d) {
    TCF_EntryGridXE::MainTableAfterOpen(d);
    TCF_Global_FormXE::SetFlagKey(d, {QStringLiteral("ANO_ORDEM_COMPRA"), QStringLiteral("NUMERO_ORDEM_COMPRA")});
    TCF_Global_FormXE::SetFlagField(d, SoVisualizacao(), 0);
    for (const char* campo : {"FRETE", "VALOR_TOTAL", "ACRESCIMOS", "DESCONTO", "DESCONTO2"})
        Campo(d, campo).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// Fills a new order before the user sees it. Company and currency come from the current row of
// qryEmpresa, so a company must be chosen by then, and the detail form must already exist for the
// last step.
void TF_OrdemCompraDireta::MainTableAfterInsert(db::DataSet& d) {
    Campo(d, "SELECIONADO").SetAsFloat(0);
    // Drawn now so that the number is visible while the order is being typed; MainTableBeforePost
    // checks it again at saving.
    NumeraOrdem(d);
    for (const char* campo : {"DIRETA"}) Campo(d, campo).SetAsFloat(1);
    for (const char* campo : {"WORKFLOW", "ENVIADA"}) Campo(d, campo).SetAsFloat(0);
    Campo(d, "TIPO_ACRESCIMO").SetAsString(QStringLiteral("P"));
    Campo(d, "TIPO_DESCONTO").SetAsString(QStringLiteral("P"));
    Campo(d, "TIPO_FRETE").SetAsString(QStringLiteral("C"));
    Campo(d, "CODIGO_INDICE").SetValue(qryEmpresa->FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    Campo(d, "SITUACAO_COMPRA").SetAsString(QStringLiteral("Pendente"));
    Campo(d, "USUARIO_CRIACAO").SetAsString(U_TARVO7::UsuarioAtual());
    const QDateTime agora = U_TARVO7::DataHoraServidor();
    Campo(d, "DATA_CRIACAO").SetAsDateTime(agora);
    // Stored without the time because the save check compares it with the delivery forecast: an
    // issue time of 10:30 would be later than a forecast for the same day at 00:00, and the order
    // would be refused.
    Campo(d, "DATA_EMISSAO").SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    Campo(d, "CODIGO_EMPRESA").SetValue(qryEmpresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Campo(d, "DESCRICAO_EMPRESA").SetValue(qryEmpresa->FieldByName(QStringLiteral("DESCRICAO_EMPRESA")).Value());
    for (const char* campo : {"ACRESCIMOS", "DESCONTO", "DESCONTO2", "IPI", "FRETE"}) Campo(d, campo).SetAsFloat(0);
    Campo(d, "ORIGEM").SetAsString(OrigemOrdemCompra);
    if (OrigemOrdemCompra != u"O") {
        Campo(d, "ORIGEM_DESCRICAO").SetAsString(QStringLiteral("Cadastro"));
    } else {
        Campo(d, "ID_ORDEM_VENDA").SetAsFloat(IdOrdemVenda);
        Campo(d, "ORIGEM_DESCRICAO").SetAsString(QStringLiteral("Ordem Venda"));
    }
    // The default category is set only if its row exists. Otherwise the field stays null, and
    // MainTableBeforePost refuses the order until a category is entered.
    if (const auto categoria = U_TARVO7::BuscaCampos(QStringLiteral("TARVO_MAT.CATEGORIA_COMPRA_DIRETA"),
                                                     QStringLiteral("CODIGO, DESCRICAO"),
                                                     QStringLiteral("ID_CATEGORIA_COMPRA_DIRETA"), 2)) {
        Campo(d, "ID_CATEGORIA_COMPRA_DIRETA").SetAsFloat(2);
        Campo(d, "CODIGO_CATEGORIA").SetAsString(categoria->ParamByName(QStringLiteral("CODIGO")).AsString());
        Campo(d, "DESCRICAO_CATEGORIA").SetAsString(categoria->ParamByName(QStringLiteral("DESCRICAO")).AsString());
    }
    // Without a default delivery place both fields stay empty, which the save check accepts.
    if (const auto local = U_TARVO7::BuscaCampos(QStringLiteral("TARVO_MAT.LOCAL_ENTREGA"),
                                                 QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL"),
                                                 QStringLiteral("LOCAL_DEFAULT"), 1)) {
        Campo(d, "SEQUENCIAL_LOCAL_ENTREGA").SetAsString(local->ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).AsString());
        Campo(d, "LOCAL_ENTREGA").SetAsString(local->ParamByName(QStringLiteral("DESCRICAO_LOCAL")).AsString());
    }
    Campo(d, "REDESPACHO").SetAsFloat(0);
    // CODIGO_INDICE was set by code, so no editor was left and its exit handler did not run; it is
    // called here by hand.
    F_OrdemCompraDiretaDetalhe->edtMoedaExit(this);
}

// The number is drawn again while another order holds it; no lock is taken: the
// sequence hands out each value once and the key refuses a duplicate.
void TF_OrdemCompraDireta::MainTableBeforePost(db::DataSet& d) {
    // Only a new row may change its number; an edited order finds itself in the table and has to
    // keep its key.
    if (d.State() == db::DataSetState::Insert)
        while (ExisteOrdemCompra(Campo(d, "ANO_ORDEM_COMPRA").AsFloat(), Campo(d, "NUMERO_ORDEM_COMPRA").AsFloat()))
            NumeraOrdem(d);
    // Orders with a workflow skip all the checks below, though not the number check above. New
    // orders start with 0 and are therefore checked.
    if (Campo(d, "WORKFLOW").AsFloat() != 0) return;
    if (Campo(d, "ID_CATEGORIA_COMPRA_DIRETA").IsNull())
        Recusa(L("ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique."));
    const db::Field& emissao = Campo(d, "DATA_EMISSAO");
    // A negative date counts as empty, just like null.
    if (emissao.IsNull() || emissao.AsFloat() < 0)
        Recusa(L("ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique."));
    const db::Field& previsao = Campo(d, "PREVISAO_ENTREGA");
    // An order may be saved without a forecast, but RecusasDeSelecao then keeps it from being
    // ticked.
    if (!previsao.IsNull() && previsao.AsFloat() >= 0) {
        if (emissao.AsFloat() > previsao.AsFloat())
            Recusa(L("ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. "
                     "Por favor verifique."));
        // The term is counted from the server's present moment, not from the issue date, and cut
        // to whole days of 86400000 ms. At 15:00, a forecast for midnight five days ahead is 4
        // days and 9 hours away and gives 4.
        const qint64 ms = std::llabs(U_TARVO7::DataHoraServidor().msecsTo(previsao.AsDateTime()));
        Campo(d, "PRAZO_ENTREGA").SetAsFloat(double(ms / 86400000));
    }
    const db::Field& local = Campo(d, "SEQUENCIAL_LOCAL_ENTREGA");
    // Zero or null means that no place was chosen and passes. Recusa is not used here because the
    // shown name has to be cleared between the message and the abort.
    if (local.AsFloat() > 0 &&
        U_TARVO7::BuscaCampo(QStringLiteral("TARVO_MAT.LOCAL_ENTREGA"), QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"),
                             QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), local.Value())
            .IsNull()) {
        ui::MessageDlg(L("ATENÇÃO! Local de Entrega não localizado. Por favor verifique."), ui::MsgDlgType::Error,
                       ui::mbOK);
        Campo(d, "LOCAL_ENTREGA").Clear();
        SilentAbort();
    }
}

bool TF_OrdemCompraDireta::possuiItens(double anoOrdemCompra, double numeroOrdemCompra) {
    return ExisteLinha(QStringLiteral("SELECT 1 FROM TARVO_MAT.ITEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA "
                                      "AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"),
                       {{QStringLiteral("ANO_ORDEM_COMPRA"), anoOrdemCompra},
                        {QStringLiteral("NUMERO_ORDEM_COMPRA"), numeroOrdemCompra}});
}

// The current order's refusals, in the order the tests run.
QStringList TF_OrdemCompraDireta::RecusasDeSelecao() {
    // Judges the current row of MainTable, so callers must position the table first. The item test
    // runs a query for every call.
    QStringList recusas;
    const QString situacao = Campo(*MainTable, "SITUACAO_COMPRA").AsString();
    if (SituacoesNaoEnviaveis().contains(situacao))
        recusas << L("OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação ") +
                       situacao + L(". Por favor verifique!");
    // A null date reads as 0, so this one test catches null, zero and negative forecasts.
    if (!(Campo(*MainTable, "PREVISAO_ENTREGA").AsFloat() > 0)) recusas << L(kSemPrevisao);
    if (!possuiItens(Campo(*MainTable, "ANO_ORDEM_COMPRA").AsFloat(), Campo(*MainTable, "NUMERO_ORDEM_COMPRA").AsFloat()))
        recusas << L(kSemItens);
    return recusas;
}

// Used for marking many rows at once, where an order that fails is skipped without a message.
bool TF_OrdemCompraDireta::Elegivel() { return RecusasDeSelecao().isEmpty(); }

// Only a tick is checked; the last failing test's text is the one shown.
void TF_OrdemCompraDireta::cxGridPrincipalDBTVSELECIONADOPropertiesValidate(const QVariant& valor, QString& erro) {
    // The value is the check box's state and not the column's 0 or 1: Qt::Checked is 2. Removing a
    // tick is therefore accepted without any test.
    if (valor.toInt() != Qt::Checked) return;
    const QStringList recusas = RecusasDeSelecao();
    if (!recusas.isEmpty()) erro = recusas.last();
}

// Walks the rows the grid shows (its filter applies) and gives each eligible one
// the mark novaMarca makes of its current one; rows already holding `pular` are
// left alone. The current row is current again afterwards, also after an error.
void TF_OrdemCompraDireta::MarcaLinhas(const std::function<int(int)>& novaMarca, int pular) {
    // The keys and marks of all shown rows are copied before the first change, because locating
    // and posting rows could alter what the grid's filter returns during the walk.
    const int linhaAtual = MainTable->RecNo();
    struct Chave {
        db::Value numero, ano;
        int marca;
    };
    std::vector<Chave> chaves;
    for (int linha : cxGridPrincipalDBTV->Filter().FilteredRows())
        chaves.push_back({cxGridPrincipalDBTV->CellValue(linha, QStringLiteral("NUMERO_ORDEM_COMPRA")),
                          cxGridPrincipalDBTV->CellValue(linha, QStringLiteral("ANO_ORDEM_COMPRA")),
                          cxGridPrincipalDBTV->CellValue(linha, QStringLiteral("SELECIONADO")).AsInteger()});
    try {
        for (const Chave& c : chaves) {
            // Tested before Locate and Elegivel, which saves the item query for rows that would
            // not change.
            if (c.marca == pular) continue;
            if (!MainTable->Locate(QStringLiteral("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA"), {c.numero, c.ano})) continue;
            if (!Elegivel()) continue;
            // Each post runs MainTableBeforePost, so an order that fails a save check ends the
            // whole walk; rows marked before it keep their new mark.
            MainTable->Edit();
            Campo(*MainTable, "SELECIONADO").SetAsFloat(novaMarca(c.marca));
            MainTable->Post();
        }
    } catch (...) {
        // After a failed post the table may still be in edit state. The position is restored only
        // when the table is open and browsing, so that the move does not disturb the pending row
        // or hide the first error.
        if (MainTable->Active() && MainTable->State() == db::DataSetState::Browse) MainTable->SetRecNo(linhaAtual);
        throw;
    }
    MainTable->SetRecNo(linhaAtual);
}

// The new mark is also the one to skip, so only rows that really change are posted.
void TF_OrdemCompraDireta::SelecionaTodos(int selecao) {
    MarcaLinhas([selecao](int) { return selecao; }, selecao);
}

// 1 - marca turns 0 into 1 and 1 into 0. No row holds -1, so none is skipped for its mark.
void TF_OrdemCompraDireta::InverterSelecao() {
    MarcaLinhas([](int marca) { return 1 - marca; }, -1);
}

// Returns the grid's row indexes, not record numbers, so they are good only until the filter or
// the data changes. A ticked order hidden by the filter is left out and will not be sent.
std::vector<int> TF_OrdemCompraDireta::Selecionadas() const {
    std::vector<int> linhas;
    for (int linha : cxGridPrincipalDBTV->Filter().FilteredRows())
        if (cxGridPrincipalDBTV->CellValue(linha, QStringLiteral("SELECIONADO")).AsString() == u"1") linhas.push_back(linha);
    return linhas;
}

int TF_OrdemCompraDireta::QuantidadeSelecionadas() const { return int(Selecionadas().size()); }

// Key lists 20 (numbers) and 21 (years) of the library connection, one pair per
// marked order the grid's filter lets through, in the grid's order.
void TF_OrdemCompraDireta::GravaSelecionadas() {
    // Both lists are emptied before filling, so orders from an earlier sending do not go out
    // again. The keys are read from the grid, which leaves the table's current row where it is.
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    U_TARVO7::ApagaClausulaIn(20);
    U_TARVO7::ApagaClausulaIn(21);
    for (int linha : Selecionadas()) {
        U_TARVO7::InsereClausulaIn(
            20, cxGridPrincipalDBTV->CellValue(linha, QStringLiteral("NUMERO_ORDEM_COMPRA")).AsFloat());
        U_TARVO7::InsereClausulaIn(21, cxGridPrincipalDBTV->CellValue(linha, QStringLiteral("ANO_ORDEM_COMPRA")).AsFloat());
    }
}

// The forecast and item tests here look at the table's current row; the ticked rows went through
// theirs when they were marked. The key lists must be written before the dialog opens.
void TF_OrdemCompraDireta::btnEnviarOrdemCompraClick(QObject*) {
    if (QuantidadeSelecionadas() <= 0)
        Recusa(L("OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma Ordem de Compra. "
                 "Por favor verifique."));
    if (!(Campo(*MainTable, "PREVISAO_ENTREGA").AsFloat() > 0)) Recusa(L(kSemPrevisao));
    if (!possuiItens(Campo(*MainTable, "ANO_ORDEM_COMPRA").AsFloat(), Campo(*MainTable, "NUMERO_ORDEM_COMPRA").AsFloat()))
        Recusa(L(kSemItens));
    GravaSelecionadas();
    AbreEnvio();
}

// The sending dialog over the orders just handed over, for one modal show.
void TF_OrdemCompraDireta::AbreEnvio() {
    // The supplier query is reopened after the key lists were written, so it does not show an
    // earlier result. The dialog is freed on both paths, also when the query or the modal show
    // throws.
    auto* envio = new U_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar(this);
    U_OrdemCompraDiretaEnviar::F_OrdemCompraDiretaEnviar = envio;
    try {
        envio->Q_FornecedorGrid.Close();
        envio->Q_FornecedorGrid.Open();
        envio->ShowModal();
    } catch (...) {
        envio->Free();
        throw;
    }
    envio->Free();
}

// New, edit and delete hand the list's own table to the detail form. Its inserts and posts come
// back through MainTableAfterInsert and MainTableBeforePost, so the rules for defaults and saving
// belong there and not in these handlers.
void TF_OrdemCompraDireta::B_NovoClick(QObject*) { F_OrdemCompraDiretaDetalhe->NovoRegistro(*MainTable); }

void TF_OrdemCompraDireta::B_AlteraClick(QObject*) { F_OrdemCompraDiretaDetalhe->AlteraRegistro(*MainTable); }

void TF_OrdemCompraDireta::B_ExcluiClick(QObject*) { F_OrdemCompraDiretaDetalhe->ExcluiRegistro(*MainTable, true, 0); }

void TF_OrdemCompraDireta::B_PrintClick(QObject*) { PrintGrid.Preview(Caption()); }

}  // namespace U_OrdemCompraDireta
