/*
 * Runs the list of export orders, whose buttons open one record form that works on the same query
 * and row. A search closes the query, binds the filters and reopens it, and each open reapplies
 * formats and masks. A new order gets its defaults on insert; a post goes through a chain of
 * checks that also resolves typed codes into keys, and the step after it may bring in the products
 * of a new proforma. vNumeroProformaOld carries the stored number between those two steps.
 * UsaPaginas has to run before the query is configured, because it replaces the query object.
 */
#include "export_sales/U_OrdemVendaExportacao.h"


#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "export_sales/U_OrdemVendaLocalizaInvoice.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Translation.h"

namespace U_OrdemVendaExportacao {

namespace {

namespace Banco = U_OrdemVendaExportacaoBanco;
using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// Rows the list reads at a time: a few screens.
constexpr int kLinhasPorPagina = 200;

// The messages of the list, by their string item.
enum Texto {
    DescricaoObrigatoria,
    IncotermsObrigatorio,
    PaisObrigatorio,
    ContratoInexistente,
    ContratoInexistenteBanco,
    ImportadorComInvoice,
    EmpresaProducao,
    AjustarDistribuicao,
    AgenteSemTipoComissao,
    TituloAdvertencia,
    // This text and the next are the two halves of one sentence with a number between them: with
    // 12 labels it reads "já existem 12 etiquetas produzidas!". Their inner blanks must stay.
    MercadoDestino,
    EtiquetasProduzidas,
    DestinoAbate,
    AnoShipments,
    SemanaShipments,
    ImportadorInativo,
    ClienteBloqueado,
    NotificadorInativo,
    ConsignatarioInativo,
    DespachanteInativo,
    AgenteInativo,
    ProformaNaoPermitida,
    ProformaObrigatoria,
    CompradorObrigatorio,
    ProformaAlterada,
};

// The position of a text is its number in the enum Texto and also the n of its IDS_n key:
// AnoShipments is 13 and finds the fourteenth entry. Add, remove or move an entry in both places
// together, or later messages will show the wrong text.
const QStringList& Textos() {
    static const QStringList t = {
        QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda."),
        QStringLiteral("ATENÇÃO: É necessário informar o código Incoterms."),
        QStringLiteral("ATENÇÃO: É necessário informar o País."),
        QStringLiteral("Contrato câmbio preferêncial inexistente nesta empresa!"),
        QStringLiteral("Contrato câmbio preferêncial inexistente nesta empresa para o banco preferêncial informado !"),
        QStringLiteral("O importador não pode ser nulo se existir invoice cadastrada!"),
        QStringLiteral("É necessário selecionar pelo menos uma empresa para liberar a produção!"),
        QStringLiteral("ATENÇÃO: É necessário ajustar a distribuição de volume a produzir."),
        QStringLiteral("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\r"
                       "Somente agentes com Tipo de Comissão serão aceitos!"),
        QStringLiteral(".:: Advertência ::."),
        QStringLiteral("Alteração do \"Mercado Destino\" não é permitida pois já existem "),
        QStringLiteral(" etiquetas produzidas!"),
        QStringLiteral("É Necessário Informar o Destino do Abate !"),
        QStringLiteral("O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish"),
        QStringLiteral("A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish"),
        QStringLiteral("Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"),
        QStringLiteral("Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        QStringLiteral("Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        QStringLiteral("Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        QStringLiteral("Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está "
                       "relacionada a uma Ordem de Produção."),
        QStringLiteral("Atenção! É Obrigatório informar a Proforma. Por favor verifique! "),
        QStringLiteral("É necessário informar o campo Comprador!"),
        QStringLiteral("O número do proforma foi alterado, essa alteração irá alterar os produtos conforme a nova "
                       "Proforma, deseja continuar? "),
    };
    return t;
}

// Titles go through fromUtf8 because they carry accents, while field names are plain ASCII.
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura) {
    return {.field = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura, .readOnly = true};
}

// Each button names its group box as parent, so the situation and the category stay two separate
// choices: picking one in gbSituacao leaves gbCategoria as it was.
ui::ComponentDescription Radio(const char* nome, const char* legenda, const char* grupo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::RadioButton, .parent = QString::fromLatin1(grupo),
            .caption = QString::fromUtf8(legenda)};
}

// Each container comes before the controls that name it as parent, so keep that order when adding
// one. The table is static because the constructor uses it twice, to build the controls and to set
// their widths.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlFiltro", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Column},
        {.name = "pnlEmpresa", .kind = ui::Kind::Panel, .parent = "pnlFiltro", .arrange = ui::Arrange::Row},
        {.name = "pnlOpcoes", .kind = ui::Kind::Panel, .parent = "pnlFiltro", .arrange = ui::Arrange::Row},
        {.name = "DBLookupComboBox1", .kind = ui::Kind::ComboBox, .parent = "pnlEmpresa", .caption = "Empresa",
         .width = 40},
        {.name = "gbPeriodo", .kind = ui::Kind::GroupBox, .parent = "pnlOpcoes", .caption = "Data Criação"},
        {.name = "edtDataInicial", .kind = ui::Kind::DateEdit, .parent = "gbPeriodo", .caption = "De", .width = 11},
        {.name = "edtDataFinal", .kind = ui::Kind::DateEdit, .parent = "gbPeriodo", .caption = "Até", .width = 11},
        {.name = "gbSituacao", .kind = ui::Kind::GroupBox, .parent = "pnlOpcoes", .caption = "Situação",
         .arrange = ui::Arrange::Column},
        Radio("rbAbertas", "Abertas", "gbSituacao"),
        Radio("rbFechadas", "Fechadas", "gbSituacao"),
        Radio("rbAmbas", "Ambas", "gbSituacao"),
        {.name = "gbCategoria", .kind = ui::Kind::GroupBox, .parent = "pnlOpcoes", .caption = "Categoria",
         .arrange = ui::Arrange::Column},
        Radio("rbComContrato", "Com Contrato", "gbCategoria"),
        Radio("rbSemContrato", "Sem Contrato", "gbCategoria"),
        {.name = "cxGrid1", .kind = ui::Kind::DBGrid, .source = "DS_MainTable", .readOnly = true,
         .columns = {Coluna("STATUS_INTEGRACAO", "Integração", 11), Coluna("ID_ORDEM_VENDA", "Nº. Ordem V.", 10),
                     Coluna("DESCRICAO", "Descrição", 40), Coluna("CODIGO_CLIENTE", "Cliente", 8),
                     Coluna("RAZAO_SOCIAL_CLIENTE", "Razão Social", 30),
                     Coluna("NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorifico", 14),
                     Coluna("NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente", 14),
                     Coluna("DATA_CRIACAO", "Data Criação", 11), Coluna("CONTAINER", "Containers", 8),
                     Coluna("CODIGO_CONSIGNATARIO", "Consignatário", 8),
                     Coluna("RAZAO_SOCIAL_CONSIGNATARIO", "Razão Social", 30),
                     Coluna("CODIGO_NOTIFICADO", "Notificado", 8),
                     Coluna("RAZAO_SOCIAL_NOTIFICADO", "Razão Social", 30), Coluna("DESCRICAO_PAIS", "País", 20),
                     Coluna("DESCRICAO_PORTO", "Porto", 20), Coluna("FECHAMENTO", "Fechamento", 24),
                     {.field = "DESCRICAO_PRODUTO", .title = "Produtos", .width = 40,
                      .editor = ui::ColumnEditor::Memo, .readOnly = true}},
         .stretch = true, .lines = 12},
    };
    return t;
}

// A value that differs from the one read (a null equals only a null).
bool Mudou(const db::Field& f) {
    // OldValue is what was read from the database, not the value before the last keystroke, so
    // typing another code and then the first one again counts as no change.
    const db::Value antes = f.OldValue();
    const db::Value agora = f.Value();
    if (antes.IsNull() || agora.IsNull()) return antes.IsNull() != agora.IsNull();
    // Compared as text, so one test serves both numeric keys and strings such as the proforma
    // number.
    return antes.AsString() != agora.AsString();
}

// A party code that names someone (not null and not 0).
bool Informado(const db::Field& f) { return !f.IsNull() && f.AsFloat() != 0; }

}  // namespace

TF_OrdemVendaExportacao* F_OrdemVendaExportacao = nullptr;

TF_OrdemVendaExportacao::TF_OrdemVendaExportacao(QObject* owner)
    : TF_EntryGrid5(owner, "TF_OrdemVendaExportacao"),
      Q_Empresa(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                            QStringLiteral("Q_Empresa"))),
      cdsSemanas(QStringLiteral("cdsSemanas")),
      dsSemanas(&cdsSemanas),
      siLang_Mensagens(new ui::Translation(this, QStringLiteral("siLang_F_OrdemVendaExportacao_Mensagens"),
                                           U_DataModule_Library::DespachanteIdioma())) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacao"));
    SetCaption(QStringLiteral("Ordem Venda de Exportação"));
    // This comes first because it puts a new query object in MainTable. A statement or event set
    // before it would stay on the query that is thrown away.
    UsaPaginas();
    MainTable->SQL().Assign(Banco::SQL_MainTable());
    Banco::ConfiguraAtualizacao(*UPD_MainTable);
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable->BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    // The list holds the companies for which the permission function returns 1. Column 3 is the
    // label, so the order follows the two-digit code at its start: company 7 is labelled "( 07) "
    // plus its name, the blank being the sign position that Oracle's TO_CHAR leaves.
    Q_Empresa->SQL().Assign({QStringLiteral("SELECT CODIGO_EMPRESA, UF,"),
                             QStringLiteral("       '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,"),
                             QStringLiteral("       DESC_EMPRESA_FATURAMENTO, NOME_FANTASIA"),
                             QStringLiteral("  FROM TARVO_FIS.EMPRESA"),
                             QStringLiteral(" WHERE TARVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
                             QStringLiteral(" ORDER BY 3")});
    // Only the columns are defined here; the rows come from PreencheSemanas when the form is
    // shown.
    cdsSemanas.AddField(QStringLiteral("NUMERO_SEMANA"), db::FieldType::Float);
    cdsSemanas.AddField(QStringLiteral("SEMANA"), db::FieldType::Text).SetSize(10);

    for (int i = 0; i < Textos().size(); ++i) siLang_Mensagens->SetText(QStringLiteral("IDS_%1").arg(i), {Textos()[i]});
    // The grid's description names its source as the text DS_MainTable, so the name is registered
    // before Monta builds the grid.
    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), DS_MainTable.get());
    Tela.MontaBarra({Telas::Botao("B_LocalizaInvoice", "Pes&quisa Avançada", QStringLiteral("Localizar Invoice"))},
                    {{QStringLiteral("B_LocalizaInvoice"), QStringLiteral("ToolButton1")}});
    Tela.Monta(Componentes());
    // From here on controls are fetched by the names in the tables above, which works because the
    // toolbar and the form have already been built. Renaming a control means changing both places.
    const ui::FormBuilder& b = Tela.Construtor();
    DBLookupComboBox1 = b.Get<ui::ComboBox>(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetStyle(ui::ComboStyle::DropDownList);
    rbAbertas = b.Get<ui::RadioButton>(QStringLiteral("rbAbertas"));
    rbFechadas = b.Get<ui::RadioButton>(QStringLiteral("rbFechadas"));
    rbAmbas = b.Get<ui::RadioButton>(QStringLiteral("rbAmbas"));
    rbComContrato = b.Get<ui::RadioButton>(QStringLiteral("rbComContrato"));
    rbSemContrato = b.Get<ui::RadioButton>(QStringLiteral("rbSemContrato"));
    edtDataInicial = b.Get<ui::DateEdit>(QStringLiteral("edtDataInicial"));
    edtDataFinal = b.Get<ui::DateEdit>(QStringLiteral("edtDataFinal"));
    B_LocalizaInvoice = b.Get<ui::SpeedButton>(QStringLiteral("B_LocalizaInvoice"));
    C_ProtocoloRegistro::Destaca(*B_LocalizaInvoice);
    B_LocalizaInvoice->OnClick = [this](QObject*) { U_OrdemVendaLocalizaInvoice::LocalizaInvoice(*this); };
    cxGrid1 = b.Get<ui::DBGrid>(QStringLiteral("cxGrid1"));
    Grid = cxGrid1;
    // The initial choices are set before the click handlers are attached below, so presetting them
    // cannot start a search while the form is still being built.
    rbAbertas->SetChecked(true);
    rbComContrato->SetChecked(true);
    B_Print->SetVisible(false);
    Imprime1->SetVisible(false);

    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    // Changing the situation, the category or the company searches at once by pressing the search
    // button, so there is one path for a search. The two dates get no handler here: a new period
    // takes effect at the next search.
    for (ui::RadioButton* r : {rbAbertas, rbFechadas, rbAmbas, rbComContrato, rbSemContrato})
        r->OnClick = [this](QObject*) { B_Localiza->Click(); };
    DBLookupComboBox1->OnChange = [this](QObject*) { B_Localiza->Click(); };
    // A double click goes through the button and respects its state, so it cannot open an order
    // for change while the button is disabled.
    cxGrid1->OnDblClick = [this](QObject*) {
        if (B_Altera->Enabled()) B_Altera->Click();
    };
    cxGrid1->OnTitleClick = [this](ui::GridColumn& c) { CliqueTitulo(c); };

    // The record form shares the list's data source, the week source and the company query, so it
    // edits the very row the list stands on. It is given the list's owner and not the list, which
    // is why the destructor has to free it and may find it already gone.
    F_OrdemVendaExportacaoDetalhe = new TF_OrdemVendaExportacaoDetalhe(owner, *DS_MainTable, dsSemanas, *Q_Empresa);
    detalhe_ = F_OrdemVendaExportacaoDetalhe;
    Telas::LargurasEmCaracteres(*this, Componentes());
    Tela.Conclui();
    Created();
}

// The listener and both events lead back into this object, so they are detached first; closing or
// destroying the query later can then no longer call into a form that is being torn down.
TF_OrdemVendaExportacao::~TF_OrdemVendaExportacao() {
    DS_MainTable->RemoveListener(ouvintePaginas_);
    MainTable->AfterInsert = nullptr;
    MainTable->BeforePost = nullptr;
    // At the library's unload the application object may have freed it already.
    if (detalhe_) detalhe_->Free();
}

// A company holds thousands of orders: the list reads a page of them at a time,
// the next when the clerk reaches the last row read. The paged query takes the
// base list's place with the same name, update object, source and events.
void TF_OrdemVendaExportacao::UsaPaginas() {
    auto paginada = std::make_unique<U_ConsultaPaginada::TQueryPaginada>(U_DataModule_Library::Sessao(),
                                                                          QStringLiteral("Data_Base"),
                                                                          QStringLiteral("MainTable"));
    // A larger page means fewer reads while scrolling but a slower first display.
    paginada->PageSize = kLinhasPorPagina;
    // Posted changes stay in the query's cache until ApplyUpdates writes them, and the update
    // object supplies the statements for that. This lets the step after a post still decide what
    // becomes of a changed proforma number.
    paginada->SetCachedUpdates(true);
    paginada->SetUpdateObject(UPD_MainTable.get());
    // Events belong to the query object, so those that the base class handles are connected again
    // on the new one. AfterInsert and BeforePost follow in the constructor.
    paginada->AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    paginada->AfterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    paginada->AfterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    // Taken before the move below empties the local pointer. MainTable owns the query; Paginada is
    // just a typed view of the same object and is valid while MainTable holds it.
    Paginada = paginada.get();
    // The source is switched over before the assignment to MainTable destroys the old query. In
    // the opposite order the source would for a moment point at a freed data set.
    DS_MainTable->SetDataSet(Paginada);
    MainTable = std::move(paginada);
    // Kept so that the destructor can remove this listener from the source.
    ouvintePaginas_ = U_ConsultaPaginada::PaginaNoFim(*DS_MainTable, *Paginada, this);
}

// The combo shows labels, so the company's code is asked of empresas_, which AbreEmpresas ties to
// the company query and the combo. The search, the defaults of a new order and several checks of
// the post depend on this value.
db::Value TF_OrdemVendaExportacao::EmpresaSelecionada() const { return empresas_.Selecionada(*DBLookupComboBox1); }

void TF_OrdemVendaExportacao::SelecionaEmpresa(const db::Value& empresa) {
    empresas_.Seleciona(*DBLookupComboBox1, empresa);
}

void TF_OrdemVendaExportacao::AbreEmpresas() { empresas_.Abre(*Q_Empresa, *DBLookupComboBox1); }

// "Week 52" down to "Week 01": the record form's shipment-week boxes list them.
void TF_OrdemVendaExportacao::PreencheSemanas() {
    // Closing and creating the data set again starts from no rows, so showing the form a second
    // time does not list the weeks twice.
    cdsSemanas.Close();
    cdsSemanas.CreateDataSet();
    for (int semana = 52; semana >= 1; --semana) {
        cdsSemanas.Append();
        cdsSemanas.FieldByName(QStringLiteral("NUMERO_SEMANA")).SetAsFloat(semana);
        // The label is padded to two digits while the key stays a number: week 7 is stored as 7
        // and shown as "Week 07".
        cdsSemanas.FieldByName(QStringLiteral("SEMANA")).SetAsString(QStringLiteral("Week %1").arg(semana, 2, 10, QChar(u'0')));
        cdsSemanas.Post();
    }
}

// The key and the period are bound before the base class's show step, so they already have values
// if the list is opened there. The companies are loaded before one is selected, and the search
// comes last because it reads that selection.
void TF_OrdemVendaExportacao::FormShow(QObject* sender) {
    PreencheSemanas();
    MainTable->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(0);
    // The date comes from the server, so a wrong clock on the workstation does not shift the
    // period. It spans 365 days back: on 10 March 2025 it starts on 10 March 2024.
    const QDate hoje = U_TARVO::DataHoraServidor().date();
    edtDataInicial->SetDate(hoje.addDays(-365));
    edtDataFinal->SetDate(hoje);
    MainTable->ParamByName(QStringLiteral("DATA_INI")).SetAsDateTime(QDateTime(edtDataInicial->Date(), QTime(0, 0)));
    MainTable->ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(QDateTime(edtDataFinal->Date(), QTime(0, 0)));
    TF_EntryGrid5::FormShow(sender);
    AbreEmpresas();
    SelecionaEmpresa(U_TARVO::EmpresaAtual());
    B_Localiza->Click();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The query is closed before its parameters change and opened after the last one is set, so the
// rows shown come from one consistent set of filters. Opening it also runs MainTableAfterOpen,
// which sets up the fields again.
void TF_OrdemVendaExportacao::B_LocalizaClick(QObject* sender) {
    TF_EntryGrid5::B_LocalizaClick(sender);
    MainTable->Close();
    const db::Value empresa = EmpresaSelecionada();
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa.AsFloat());
    // The situation travels as a code: A for rbAbertas, F for rbFechadas, and AB when neither is
    // checked, which is the case of rbAmbas.
    MainTable->ParamByName(QStringLiteral("SITUACAO"))
        .SetAsString(rbAbertas->Checked() ? QStringLiteral("A") : rbFechadas->Checked() ? QStringLiteral("F")
                                                                                         : QStringLiteral("AB"));
    MainTable->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(0);
    MainTable->ParamByName(QStringLiteral("CATEGORIA"))
        .SetAsString(rbComContrato->Checked() ? QStringLiteral("C") : QStringLiteral("S"));
    // Both dates are bound as midnight at the start of their day, the final one too: 31 January
    // goes in as 31 January 00:00.
    MainTable->ParamByName(QStringLiteral("DATA_INI")).SetAsDateTime(QDateTime(edtDataInicial->Date(), QTime(0, 0)));
    MainTable->ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(QDateTime(edtDataFinal->Date(), QTime(0, 0)));
    MainTable->Open();
}

// The record form inserts into the list's own query, which triggers MainTableAfterInsert and, on
// saving, the checks of the post. The search afterwards rereads the list under the current
// filters, so a new order outside them does not appear.
void TF_OrdemVendaExportacao::B_NovoClick(QObject*) {
    F_OrdemVendaExportacaoDetalhe->NovoRegistro(*MainTable);
    B_Localiza->Click();
}

void TF_OrdemVendaExportacao::B_AlteraClick(QObject* sender) {
    TF_EntryGrid5::B_AlteraClick(sender);
    // The integration query of the record form is reopened for the current order before the form
    // is used, otherwise it would still hold the rows of the order opened earlier. Both values
    // come from the list's current row, so this has to happen before the search below moves it.
    db::Query& osgt = *F_OrdemVendaExportacaoDetalhe->Q_Integracao_OSGT;
    osgt.Close();
    osgt.ParamByName(QStringLiteral("chave")).SetAsFloat(MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat());
    osgt.ParamByName(QStringLiteral("codigo_empresa"))
        .SetAsFloat(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    osgt.Open();
    F_OrdemVendaExportacaoDetalhe->AlteraRegistro(*MainTable);
    B_Localiza->Click();
}

void TF_OrdemVendaExportacao::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid5::B_ExcluiClick(sender);
    F_OrdemVendaExportacaoDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

// Runs at every open, so the formats and masks follow the company of the latest search.
void TF_OrdemVendaExportacao::MainTableAfterOpen(db::DataSet& d) {
    TF_EntryGrid5::MainTableAfterOpen(d);
    ConfiguraCampos();
}

// Formats and masks follow the chosen company's export parameters; the
// integration column shows only for a company whose orders go to OSGT.
void TF_OrdemVendaExportacao::ConfiguraCampos() {
    // FindField gives null for a column the query does not have, so a missing column is skipped
    // instead of raising an error.
    for (const char* campo : {"PERCENTUAL_COMISSAO", "VALOR_ADIANTAMENTO"})
        if (db::Field* f = MainTable->FindField(QString::fromLatin1(campo))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    const double empresa = EmpresaSelecionada().AsFloat();
    // Both masks are parameters of the company chosen in the combo. A blank one is not applied,
    // and the field keeps the mask it had.
    const QString referencia = Banco::ParametroExportacao(empresa, "MASCARA_REFERENCIA_FRIGORIFICO").AsString();
    const QString contrato = Banco::ParametroExportacao(empresa, "MASCARA_CONTRATO_CAMBIO").AsString();
    if (db::Field* f = MainTable->FindField(QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO"));
        f && !referencia.trimmed().isEmpty())
        f->SetEditMask(referencia);
    if (db::Field* f = MainTable->FindField(QStringLiteral("NUMERO_CONTRATO_PREFERENCIA"));
        f && !contrato.trimmed().isEmpty())
        f->SetEditMask(contrato + QStringLiteral(";0"));
    // The flag is read from the first row and taken for the whole list, which is searched for one
    // company. An empty list has no row to ask, so the column is hidden.
    MainTable->First();
    const bool osgt =
        !MainTable->IsEmpty() && MainTable->FieldByName(QStringLiteral("UTILIZA_INTEGRACAO_OSGT")).AsInteger() == 1;
    if (ui::GridColumn* c = cxGrid1->ColumnByField(QStringLiteral("STATUS_INTEGRACAO"))) c->SetVisible(osgt);
}

// Fills in a new order before the user sees it. Codes such as TIPO_CONSIGNATARIO and TIPO_COMISSAO
// are set alone here; their descriptions are derived from them when the order is posted.
void TF_OrdemVendaExportacao::MainTableAfterInsert(db::DataSet& d) {
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    // The key is drawn at insert and not at post, so the checks of the post can already use it. A
    // sequence number is not given back, so a cancelled order leaves a gap in the keys.
    campo("ID_ORDEM_VENDA").SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("tarvo_ven.sq_ordem_venda")));
    // The new order belongs to the company selected in the list, not necessarily to the user's
    // current one.
    campo("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    campo("TIPO_CONSIGNATARIO").SetAsString(QStringLiteral("N"));
    campo("TIPO_COMISSAO").SetAsString(QStringLiteral("G"));
    campo("PERCENTUAL_COMISSAO").SetAsFloat(0);
    campo("VALOR_ADIANTAMENTO").SetAsFloat(0);
    campo("EXIGENCIA").SetAsString(QStringLiteral("0"));
    campo("USUARIO_CRIACAO").SetAsString(U_TARVO::UsuarioAtual());
    campo("PRE_PAGAMENTO").SetAsString(QStringLiteral("P"));
    // The same code that the search binds while rbComContrato is checked.
    campo("CATEGORIA").SetAsString(QStringLiteral("C"));
    campo("TIPO").SetAsString(QStringLiteral("ED"));
    // Taken from what the record form's control holds at this moment, so it is read before
    // reiniciaControlesTela runs.
    campo("TIPO_EXPORTACAO_OSGT").SetValue(F_OrdemVendaExportacaoDetalhe->dbTipoExportacao->KeyValue());
    campo("CIFRA_MOEDA_NACIONAL").SetValue(Banco::CifraMoedaNacional());
    F_OrdemVendaExportacaoDetalhe->reiniciaControlesTela();
}

// Does nothing for an empty name or for a column without a control on the record form, so a
// refusal can be raised without naming a field.
void TF_OrdemVendaExportacao::FocaCampo(const QString& campo) {
    if (campo.isEmpty()) return;
    if (QWidget* controle = F_OrdemVendaExportacaoDetalhe->ControleDoCampo(campo)) U_TARVO::FocaCampo(controle);
}

// The change handler is called by hand, so the page gets the same preparation as when the user
// picks its tab, whether or not switching it in code raises the event.
void TF_OrdemVendaExportacao::AtivaAba(ui::TabSheet* aba) {
    F_OrdemVendaExportacaoDetalhe->PageControl1->SetActivePage(aba);
    F_OrdemVendaExportacaoDetalhe->PageControl1Change(F_OrdemVendaExportacaoDetalhe->PageControl1);
}

// Does not return: SilentAbort leaves by an exception, and the callers rely on that by having no
// return after the call. The focus is moved before it, since nothing after the abort would run.
void TF_OrdemVendaExportacao::Recusa(const QString& texto, int tipo, const QString& campo) {
    ui::MessageDlg(texto, ui::MsgDlgType(tipo), ui::mbOK);
    FocaCampo(campo);
    SilentAbort();
}

// The checks in their order: the first that fails shows its message and aborts
// the post, so the order stays in edit and nothing of it is written.
void TF_OrdemVendaExportacao::MainTableBeforePost(db::DataSet& d) {
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    auto texto = [this](Texto t) { return siLang_Mensagens->Strings(t); };
    constexpr int aviso = int(ui::MsgDlgType::Warning), erro = int(ui::MsgDlgType::Error),
                  informacao = int(ui::MsgDlgType::Information);
    TF_OrdemVendaExportacaoDetalhe& detalhe = *F_OrdemVendaExportacaoDetalhe;
    // Kept from the start for the proforma step near the end, which treats a new order differently
    // from a changed one.
    const bool inserindo = d.State() == db::DataSetState::Insert;
    // The order's own company serves the contract and proforma look-ups. The HabilitadoUE and
    // ObrigaComprador checks ask about the company selected in the list instead.
    const double empresa = campo("CODIGO_EMPRESA").AsFloat();
    const double idOrdem = campo("ID_ORDEM_VENDA").AsFloat();

    if (campo("DESCRICAO").AsString().isEmpty()) Recusa(texto(DescricaoObrigatoria), aviso, QStringLiteral("DESCRICAO"));
    if (campo("UTILIZA_INTEGRACAO_OSGT").AsInteger() == 1 && campo("CODIGO_INCOTERMS").IsNull())
        Recusa(texto(IncotermsObrigatorio), aviso, QStringLiteral("CODIGO_INCOTERMS"));

    campo("DESCRICAO_TIPO_CONSIGNATARIO")
        .SetAsString(Banco::DescricaoTipoConsignatario(campo("TIPO_CONSIGNATARIO").AsString()));
    // A commission type without a description leaves the field as it was, unlike the consignee
    // type above, whose result is written even when empty.
    if (const QString c = Banco::DescricaoTipoComissao(campo("TIPO_COMISSAO").AsString()); !c.isEmpty())
        campo("DESCRICAO_TIPO_COMISSAO").SetAsString(c);

    if (campo("CODIGO_PAIS").IsNull()) {
        // The tab is brought forward before the refusal, because a control on a hidden page cannot
        // take the focus.
        AtivaAba(detalhe.TabDados);
        Recusa(texto(PaisObrigatorio), aviso, QStringLiteral("CODIGO_PAIS"));
    }

    // The user works with codes while the order also stores keys, so the country, payment form and
    // Incoterms keys are looked up again at each post and follow a changed code. PAIS_DESTINO must
    // be set before the label check further down, which compares it with its stored value to
    // detect a change of market.
    campo("PAIS_DESTINO").SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_fis.pais"), QStringLiteral("id_pais"),
                                                       QStringLiteral("codigo_pais"), campo("CODIGO_PAIS").Value()));
    campo("ID_FORMA_PAGAMENTO_EXPORTACAO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_ven.forma_pagamento_exportacao"),
                                      QStringLiteral("id_forma_pagamento_exportacao"),
                                      QStringLiteral("codigo_forma_pagamento"),
                                      campo("CODIGO_FORMA_PAGAMENTO").AsString()));
    campo("ID_INCOTERMS").SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_ven.incoterms"),
                                                       QStringLiteral("id_incoterms"), QStringLiteral("codigo_incoterms"),
                                                       campo("CODIGO_INCOTERMS").AsString()));

    // The contract is looked up by number, company and preferred bank. If none is found, the
    // message depends on the bank: without one it says that the company has no such contract, with
    // one that it has none for that bank. A blank number clears the key, so the order does not
    // stay tied to a contract whose number was removed.
    if (const QString contrato = campo("NUMERO_CONTRATO_PREFERENCIA").AsString().trimmed(); !contrato.isEmpty()) {
        const db::Value banco = campo("CODIGO_BANCO_PREFERENCIA").Value();
        const db::Value id = Banco::ContratoCambioPreferencial(campo("NUMERO_CONTRATO_PREFERENCIA").AsString(),
                                                               empresa, banco);
        campo("ID_CONTRATO_CAMBIO_PREFERENCIA").SetValue(id);
        if (id.IsNull()) Recusa(texto(banco.IsNull() ? ContratoInexistente : ContratoInexistenteBanco), erro);
    } else {
        campo("ID_CONTRATO_CAMBIO_PREFERENCIA").Clear();
    }

    // The invoices count only while their query is open in the record form; a closed query is
    // treated as having none. The Active test comes first so that IsEmpty is asked of an open
    // query.
    if (campo("CODIGO_CLIENTE").IsNull() && detalhe.Q_Invoice->Active() && !detalhe.Q_Invoice->IsEmpty()) {
        AtivaAba(detalhe.TabDados);
        Recusa(texto(ImportadorComInvoice), informacao, QStringLiteral("CODIGO_CLIENTE"));
    }

    // These rules apply only while the production tab is visible. An order without a production
    // company is refused, whereas a distribution that does not add up merely shows a notice and
    // the post goes on.
    if (detalhe.TabProducao->TabVisible()) {
        if (Banco::EmpresasProducao(idOrdem) == 0) {
            AtivaAba(detalhe.TabProducao);
            Recusa(texto(EmpresaProducao), aviso);
        }
        // The distribution is updated before it is tested, so the notice reflects the refreshed
        // figures.
        Banco::AtualizaDistribuicao(idOrdem);
        if (Banco::DistribuicaoDesajustada(idOrdem))
            ui::MessageDlg(texto(AjustarDistribuicao), ui::MsgDlgType::Information, ui::mbOK);
    }

    // An agent needs a commission type in its own registration unless the order's commission type
    // is S. Orders without an agent skip the check.
    if (!campo("CODIGO_AGENTE").AsString().isEmpty() && campo("TIPO_COMISSAO").AsString() != u"S" &&
        !detalhe.AgentePossuiTipoComissao(campo("CODIGO_AGENTE").AsFloat())) {
        ui::MessageBoxFlags(texto(AgenteSemTipoComissao), texto(TituloAdvertencia), ui::MB_OK | ui::MB_ICONWARNING);
        SilentAbort();
    }

    // Concerns stored orders only, since a new one has no earlier destination to compare. Either
    // the slaughter destination or the country can change the market, and one produced label is
    // enough to refuse it.
    if (d.State() == db::DataSetState::Edit && (Mudou(campo("ID_DESTINO_ABATE")) || Mudou(campo("PAIS_DESTINO")))) {
        // Labels are counted under the key as stored, the one they were produced for.
        const int etiquetas = Banco::EtiquetasProduzidas(campo("ID_ORDEM_VENDA").OldValue().AsFloat());
        if (etiquetas > 0) {
            ui::MessageBoxFlags(texto(MercadoDestino) + QString::number(etiquetas) + texto(EtiquetasProduzidas),
                                texto(TituloAdvertencia), ui::MB_OK | ui::MB_ICONWARNING);
            SilentAbort();
        }
    }

    if (Banco::HabilitadoUE(EmpresaSelecionada().AsFloat()) == 1 && campo("ID_DESTINO_ABATE").IsNull()) {
        ui::MessageBoxFlags(texto(DestinoAbate), QString(), ui::MB_OK | ui::MB_ICONWARNING);
        FocaCampo(QStringLiteral("ID_DESTINO_ABATE"));
        SilentAbort();
    }

    // Checked as soon as either year is given. Weeks are compared only within one year: week 50 of
    // 2024 to week 3 of 2025 passes although 3 is less than 50, while week 10 to week 9 of 2024 is
    // refused. The same week in both is accepted.
    if (!campo("SHIP_ANO_INICIO").IsNull() || !campo("SHIP_ANO_FINAL").IsNull()) {
        const double anoInicio = campo("SHIP_ANO_INICIO").AsFloat(), anoFinal = campo("SHIP_ANO_FINAL").AsFloat();
        const QString titulo = Caption();
        if (anoFinal < anoInicio) {
            ui::MessageBoxFlags(texto(AnoShipments), titulo, ui::MB_OK | ui::MB_ICONERROR);
            SilentAbort();
        }
        if (anoFinal == anoInicio && campo("SHIP_SEMANA_FINAL").AsFloat() < campo("SHIP_SEMANA_INICIO").AsFloat()) {
            ui::MessageBoxFlags(texto(SemanaShipments), titulo, ui::MB_OK | ui::MB_ICONERROR);
            SilentAbort();
        }
    }

    // The parties: each one given must be an active entity of the registry.
    const struct {
        const char* campo;
        const char* tabela;
        const char* chave;
        Texto mensagem;
    } partes[] = {{"CODIGO_CLIENTE", "tarvo_fin.cliente", "codigo_cliente", ImportadorInativo},
                  {"CODIGO_NOTIFICADO", "tarvo_fin.cliente", "codigo_cliente", NotificadorInativo},
                  {"CODIGO_CONSIGNATARIO", "tarvo_fin.cliente", "codigo_cliente", ConsignatarioInativo},
                  {"CODIGO_DESPACHANTE", "tarvo_mat.fornecedor", "codigo_fornecedor", DespachanteInativo},
                  {"CODIGO_AGENTE", "tarvo_fin.representante", "codigo_representante", AgenteInativo}};
    // Each code leads to an entity through its own table, and the entity is what must be active.
    // The importer, notified party and consignee share the client table. The order of the rows
    // decides which message appears when several parties are inactive.
    for (const auto& p : partes) {
        const db::Field& codigo = campo(p.campo);
        if (!Informado(codigo)) continue;
        const db::Value entidade = U_TARVO::BuscaCampo(QString::fromLatin1(p.tabela), QStringLiteral("id_entidade"),
                                                       QString::fromLatin1(p.chave), codigo.Value());
        if (U_TARVO::EntidadeAtiva(entidade.AsFloat()) == 0) Recusa(texto(p.mensagem), erro);
        // The message identifies the importer's row, because its table is shared with two other
        // parties. The block is therefore tested for the importer alone; an active but blocked
        // notified party or consignee passes here.
        if (p.mensagem == ImportadorInativo && Banco::UltimoBloqueioCliente(codigo.AsFloat()) == u"B")
            Recusa(texto(ClienteBloqueado), erro);
    }

    // The previous number is always the order's own as stored (empty for a new
    // order): a number kept from the order handled before would make the step
    // after the post give this order that order's proforma or products.
    db::Field& proforma = campo("NUMERO_PROFORMA");
    vNumeroProformaOld = proforma.OldValue().AsString();
    // On refusal the stored number is put back before the abort, so the order still in edit does
    // not keep the number that was turned down.
    if (vNumeroProformaOld != proforma.AsString() && !detalhe.permiteAlterarProforma()) {
        ui::MessageDlg(texto(ProformaNaoPermitida), ui::MsgDlgType::Warning, ui::mbOK);
        proforma.SetAsString(vNumeroProformaOld);
        SilentAbort();
    }
    if (detalhe.obrigaInformarProforma && proforma.AsString().isEmpty()) Recusa(texto(ProformaObrigatoria), erro);
    // The key is resolved for a new order or a changed number. Saving an order for another reason
    // keeps the key it already has, even if the number would now lead to a different proforma.
    if (inserindo || Mudou(proforma)) campo("ID_PROFORMA").SetValue(Banco::IdProforma(proforma.AsString(), empresa));

    if (Banco::ObrigaComprador(EmpresaSelecionada().AsFloat()) == 1 && campo("CODIGO_COMPRADOR").IsNull())
        Recusa(texto(CompradorObrigatorio), aviso, QStringLiteral("CODIGO_COMPRADOR"));
}

// Relies on vNumeroProformaOld, set by the checks of this same post. With "100" stored, saving
// "100" again or clearing the number ends here, while "120" brings up the question. A new order
// has an empty old number, so entering any proforma on it asks as well.
void TF_OrdemVendaExportacao::MainTableAfterPost(db::DataSet& d) {
    TF_EntryGrid5::MainTableAfterPost(d);
    db::Field& proforma = d.FieldByName(QStringLiteral("NUMERO_PROFORMA"));
    if (proforma.AsString() == vNumeroProformaOld || proforma.AsString().isEmpty()) return;
    const int resposta = ui::MessageDlg(siLang_Mensagens->Strings(ProformaAlterada), ui::MsgDlgType::Confirmation,
                                        ui::mbYesNo);
    if (resposta == ui::mrYes) {
        // The order has to be in the database before products are attached to its key, so it is
        // applied and committed first. CommitUpdates then clears the cache, which keeps the same
        // changes from being written a second time.
        MainTable->ApplyUpdates();
        MainTable->GetConnection().Commit();
        MainTable->CommitUpdates();
        // Both numbers are handed over, the new one and the one it replaces; for a new order the
        // latter is empty.
        Banco::InsereProdutosProforma(proforma.AsString(), vNumeroProformaOld,
                                      d.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat(),
                                      d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        return;
    }
    // The order keeps its proforma: the number and the key resolved for the new one
    // both go back to what is stored.
    d.Edit();
    proforma.SetAsString(vNumeroProformaOld);
    db::Field& id = d.FieldByName(QStringLiteral("ID_PROFORMA"));
    id.SetValue(id.OldValue());
}

}  // namespace U_OrdemVendaExportacao
