#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"

#include <QPalette>

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoDetalhe {

namespace {

namespace Banco = U_OrdemVendaExportacaoBanco;

ui::ComponentDescription Campo(const char* nome, const char* legenda, const char* campo, int largura,
                               const char* pai = "TabDados") {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = QStringLiteral("DS_MainTable"),
            .field = QString::fromLatin1(campo), .width = largura};
}

ui::ComponentDescription Texto(const char* nome, const char* legenda, const char* campo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBMemo, .parent = QStringLiteral("TabSheetrtc"),
            .caption = QString::fromUtf8(legenda), .source = QStringLiteral("DS_MainTable"),
            .field = QString::fromLatin1(campo), .width = 60, .lines = 3};
}

ui::ComponentDescription Pesquisa(const char* nome, const char* pai, const char* dica) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::SpeedButton, .parent = QString::fromLatin1(pai),
            .caption = QStringLiteral("..."), .hint = QString::fromUtf8(dica)};
}

ui::ComponentDescription Semana(const char* nome, const char* legenda, const char* campo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBLookupComboBox, .parent = QStringLiteral("TabCondicoes"),
            .caption = QString::fromUtf8(legenda), .source = QStringLiteral("DS_MainTable"),
            .field = QString::fromLatin1(campo), .width = 10,
            .lookup = {.source = QStringLiteral("dsSemanas"), .keyField = QStringLiteral("NUMERO_SEMANA"),
                       .listFields = {QStringLiteral("SEMANA")}}};
}

ui::ComponentDescription Aba(const char* nome, const char* legenda, const char* pai = "PageControl1") {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::TabSheet, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .fieldColumns = 2};
}

ui::ComponentDescription Rotulo(const char* nome, const char* legenda, const char* pai) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Label, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda)};
}

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
        {.name = "TabDados", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Venda",
         .arrange = ui::Arrange::Column},
        {.name = "pnlCabecalho", .kind = ui::Kind::Panel, .parent = "TabDados", .arrange = ui::Arrange::Row},
        {.name = "rgCategoria", .kind = ui::Kind::DBRadioGroup, .parent = "pnlCabecalho", .caption = "Categoria",
         .source = "DS_MainTable", .field = "CATEGORIA",
         .items = {{"Com Contrato", "C"}, {"Sem Contrato", "S"}}, .fieldColumns = 2},
        {.name = "pnlTipo", .kind = ui::Kind::Panel, .parent = "pnlCabecalho", .arrange = ui::Arrange::Row},
        {.name = "rdgTipo", .kind = ui::Kind::DBRadioGroup, .parent = "pnlTipo", .caption = "Tipo",
         .source = "DS_MainTable", .field = "TIPO",
         .items = {{"Exportação Direta", "ED"}, {"Exportação Indireta (Estoque)", "IE"},
                   {"Exportação Indireta (Compra)", "IC"}, {"Venda Fins Exportação", "FE"}},
         .fieldColumns = 4},
        {.name = "pnlVenda", .kind = ui::Kind::Panel, .parent = "TabDados", .fieldColumns = 2},
        Campo("dbeDescricao", "Descrição", "DESCRICAO", 50, "pnlVenda"),
        Campo("dbeCodigoCliente", "Importador", "CODIGO_CLIENTE", 8, "pnlVenda"),
        Campo("dbeCodigoPais", "País", "CODIGO_PAIS", 8, "pnlVenda"),
        Campo("dbeDestinoAbate", "Mercado Destino", "ID_DESTINO_ABATE", 8, "pnlVenda"),
        Campo("dbeNumeroProforma", "Proforma", "NUMERO_PROFORMA", 20, "pnlVenda"),
        Pesquisa("btnProforma", "pnlVenda", "Pesquisa a proforma"),
        Campo("dbeCodigoMoeda", "Moeda", "CODIGO_MOEDA", 8, "pnlVenda"),
        Pesquisa("btnMoeda", "pnlVenda", "Pesquisa a moeda"),
        Campo("dbeCodigoComprador", "Comprador", "CODIGO_COMPRADOR", 8, "pnlVenda"),
        {.name = "dbTipoExportacao", .kind = ui::Kind::DBLookupComboBox, .parent = "pnlVenda",
         .caption = "Tipo Exportação", .source = "DS_MainTable", .field = "TIPO_EXPORTACAO_OSGT", .width = 24,
         .lookup = {.source = "DS_TipoExportacao", .keyField = "COD_TP_EXPORTACAO",
                    .listFields = {"DESC_TP_EXPORTACAO"}}},
        {.name = "PageControl2", .kind = ui::Kind::PageControl, .parent = "TabDados", .stretch = true},
        Aba("TabNegociacao", "Negociação", "PageControl2"),
        {.name = "gbComissao", .kind = ui::Kind::GroupBox, .parent = "TabNegociacao", .caption = "Comissão",
         .fieldColumns = 2},
        Campo("dbeCodigoAgente", "Agente", "CODIGO_AGENTE", 8, "gbComissao"),
        Pesquisa("btnAgente", "gbComissao", "Pesquisa o agente"),
        Campo("dbePercentualComissao", "Percentual", "PERCENTUAL_COMISSAO", 8, "gbComissao"),
        {.name = "dbcTipoComissao", .kind = ui::Kind::DBComboBox, .parent = "gbComissao", .caption = "Tipo Comissão",
         .source = "DS_MainTable", .field = "TIPO_COMISSAO", .width = 28,
         .items = {{"Deduzido da Fatura", "D"},
                   {"Conta Gráfica", "G"},
                   {"Pago em Território Nacional", "P"},
                   {"Remeter", "R"},
                   {"Sem Comissão", "S"}}},
        Campo("dbeDadosBanco", "Dados Bancários", "DADOS_BANCO", 40, "gbComissao"),
        Aba("TabCondicoes", "Condições", "PageControl2"),
        Campo("dbeCodigoIncoterms", "Incoterms", "CODIGO_INCOTERMS", 6, "TabCondicoes"),
        Semana("dbcSemanaInicio", "Shipments Date", "SHIP_SEMANA_INICIO"),
        Campo("dbeAnoInicio", "Ano Inicial", "SHIP_ANO_INICIO", 6, "TabCondicoes"),
        Semana("dbcSemanaFinal", "Shipments Date Finish", "SHIP_SEMANA_FINAL"),
        Campo("dbeAnoFinal", "Ano Final", "SHIP_ANO_FINAL", 6, "TabCondicoes"),
        Aba("TabDadosBancarios", "Dados Bancários", "PageControl2"),
        Campo("dbeCodigoBanco", "Banco", "CODIGO_BANCO", 8, "TabDadosBancarios"),
        Aba("TabExigencias", "Exigências", "PageControl2"),
        Campo("dbeExigencia", "Exigência", "EXIGENCIA", 4, "TabExigencias"),
        Aba("TabProdutos", "Produtos"),
        Aba("TabContraMarca", "Contra Marca"),
        {.name = "TabProducao", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Produção",
         .arrange = ui::Arrange::Column},
        Rotulo("lbProducao", "Empresas liberadas para a produção da ordem", "TabProducao"),
        {.name = "grdLinhaOP", .kind = ui::Kind::DBGrid, .parent = "TabProducao", .source = "DS_OrdemLinhaOP",
         .columns = {{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 8},
                     {.field = "LIBERADO", .title = "Liberado", .width = 8}},
         .stretch = true, .lines = 4},
        Aba("TabOrdemCompra", "Ordem Compra"),
        {.name = "TabInvoices", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Invoices",
         .arrange = ui::Arrange::Row},
        {.name = "btnEncerrarExpedicao", .kind = ui::Kind::Button, .parent = "TabInvoices",
         .caption = "&Encerrar Expedição"},
        Aba("TabFinanceiro", "Financeiro"),
        {.name = "TabDocumentos", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Documentos",
         .arrange = ui::Arrange::Row},
        {.name = "btnImprimirDocumento", .kind = ui::Kind::Button, .parent = "TabDocumentos",
         .caption = "Imprimir Documento"},
        Aba("TabDocsAnexos", "Documentos Anexos"),
        {.name = "TabOrdensPagamento", .kind = ui::Kind::TabSheet, .parent = "PageControl1",
         .caption = "Ordens Pagamento", .arrange = ui::Arrange::Column},
        {.name = "grdOrdensPagamento", .kind = ui::Kind::DBGrid, .parent = "TabOrdensPagamento",
         .source = "DS_OrdensPagamento",
         .columns = {{.field = "NUMERO_ORDEM_PAGAMENTO", .title = "Ordem Pagamento", .width = 14},
                     {.field = "CONTA", .title = "Conta", .width = 14}},
         .stretch = true, .lines = 4},
        {.name = "pnlResumoOP", .kind = ui::Kind::Panel, .parent = "TabOrdensPagamento",
         .arrange = ui::Arrange::Column},
        Rotulo("lbAdiantamentos", "Adiantamentos ()", "pnlResumoOP"),
        Rotulo("lbSaldo", "Saldo (Balance) ()", "pnlResumoOP"),
        Rotulo("lbDebito", "Movimentações Débito ()", "pnlResumoOP"),
        Rotulo("lbCredito", "Movimentações Crédito ()", "pnlResumoOP"),
        Rotulo("lbTotalLiquido", "Total Líquido ()", "pnlResumoOP"),
        {.name = "TabSheetrtc", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "RTC"},
        Texto("dbmAjustePreco", "Ajuste Preço Cotação", "RTC_AJUSTEPRECOCOTACAO"),
        {.name = "dbcRocorLongoPrazo", .kind = ui::Kind::DBComboBox, .parent = "TabSheetrtc",
         .caption = "Recorrência Longo Prazo", .source = "DS_MainTable", .field = "RTC_ROCORLONGOPZ", .width = 6,
         .items = {{"Sim", "S"}, {"Não", "N"}}},
        Texto("dbmDescricaoAtualizacao", "Descrição Atualização LP", "RTC_DESCRATUALIZLP"),
        Texto("dbmOutrasInformacoes", "Outras Informações", "RTC_OUTRASINFORMACOES"),
        Texto("dbmFonteComposicao", "Fonte Composição Preço", "RTC_FONTECOMPOSICAOPRECO"),
    };
    return t;
}

std::unique_ptr<db::Query> Consulta(const QString& nome, const QStringList& linhas = {}) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    if (!linhas.isEmpty()) q->SQL().Assign(linhas);
    return q;
}

// Reopens a list for the order with the parameters its statement has; a list
// without a statement yet stays closed.
void Reabre(db::Query& q, std::initializer_list<std::pair<const char*, db::Value>> parametros) {
    if (q.SQL().IsEmpty()) return;
    q.Close();
    for (const auto& [nome, valor] : parametros)
        if (db::Param* p = q.Params().FindParam(QString::fromLatin1(nome))) p->SetValue(valor);
    q.Open();
}

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// An editable control shows the window colour, a locked one the button face.
void Colore(ui::Control& c, bool editavel, QPalette::ColorRole travado = QPalette::Button) {
    c.SetColor(QPalette().color(editavel ? QPalette::Base : travado));
}

void Habilita(ui::Control& c, bool editavel, QPalette::ColorRole travado = QPalette::Button) {
    c.SetReadOnly(!editavel);
    Colore(c, editavel, travado);
}

int Parametro(db::Query& q, const char* campo) {
    if (!q.Active() || q.IsEmpty()) return 0;
    db::Field* f = q.FindField(QString::fromLatin1(campo));
    return f ? f->AsInteger() : 0;
}

}  // namespace

TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(QObject* owner, db::DataSource& ordem,
                                                               db::DataSource& semanas, db::DataSet& empresas)
    : TF_DetailGrid5(owner, "TF_OrdemVendaExportacaoDetalhe"),
      Q_ParametroExportacao(Consulta(
          QStringLiteral("Q_ParametroExportacao"),
          {QStringLiteral("SELECT P.*, NVL(P.PERMITE_VINC_CONTRATO_INVOICE, 0) VINCULA_CONTRATO,"),
           QStringLiteral("       NVL(P.PERMITE_LIQ_CONTRATO_INVOICE, 0) LIQUIDA_CONTRATO,"),
           QStringLiteral("       NVL(P.ATIVA_VENDA_FINS_EXPORTACAO, 0) VENDA_FINS_EXPORTACAO,"),
           QStringLiteral("       NVL(P.ATIVA_CALCULO_FRETE_MARITIMO, 0) CALCULA_FRETE_MARITIMO"),
           QStringLiteral("  FROM TARVO_VEN.PARAMETRO_EXPORTACAO P WHERE P.CODIGO_EMPRESA = :codigo_empresa")})),
      Q_ParametroMatriz(Consulta(
          QStringLiteral("Q_ParametroMatriz"),
          {QStringLiteral("SELECT MASCARA_NUMERO_INVOICE, PREFIXO_NUMERACAO_PROFORMA, ULTIMO_NUMERO_PROFORMA,"),
           QStringLiteral("       ULTIMO_NUMERO_INVOICE, SUFIXO_NUMERACAO_INVOICE"),
           QStringLiteral("  FROM TARVO_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :codigo_empresa_matriz")})),
      Q_Invoice(Consulta(QStringLiteral("Q_Invoice"),
                         {QStringLiteral("SELECT ID_INVOICE, NUMERO_INVOICE FROM TARVO_VEN.INVOICE"),
                          QStringLiteral(" WHERE ID_ORDEM_VENDA = :id_ordem_venda ORDER BY ID_INVOICE")})),
      Q_Container(Consulta(QStringLiteral("Q_Container"))),
      Q_ContainerProduto(Consulta(QStringLiteral("Q_ContainerProduto"))),
      Q_Produto(Consulta(QStringLiteral("Q_Produto"))),
      Q_LocalizaProduto(Consulta(QStringLiteral("Q_LocalizaProduto"))),
      Q_LocalizaItem(Consulta(QStringLiteral("Q_LocalizaItem"))),
      Q_VerificaProduto(Consulta(QStringLiteral("Q_VerificaProduto"))),
      Q_LookupProduto(Consulta(QStringLiteral("Q_LookupProduto"))),
      Q_Desconto(Consulta(QStringLiteral("Q_Desconto"))),
      Q_ContraMarca(Consulta(QStringLiteral("Q_ContraMarca"))),
      Q_Anexos(Consulta(QStringLiteral("Q_Anexos"))),
      Q_LocalizaAnexo(Consulta(QStringLiteral("Q_LocalizaAnexo"))),
      Q_OrdemVendaDocumento(Consulta(QStringLiteral("Q_OrdemVendaDocumento"))),
      qryDocsAnexos(Consulta(QStringLiteral("qryDocsAnexos"))),
      Q_OrdemLinhaOP(Consulta(QStringLiteral("Q_OrdemLinhaOP"))),
      Q_EtqOv(Consulta(QStringLiteral("Q_EtqOv"))),
      Q_OrdemCompra(Consulta(QStringLiteral("Q_OrdemCompra"))),
      Q_ContratoCambio(Consulta(QStringLiteral("Q_ContratoCambio"))),
      Q_ResumoFinanceiro(Consulta(QStringLiteral("Q_ResumoFinanceiro"))),
      Q_TitulosPagarJurosContrato(Consulta(QStringLiteral("Q_TitulosPagarJurosContrato"))),
      Q_OrdensPagamento(Consulta(QStringLiteral("Q_OrdensPagamento"))),
      qryResumoFinanceiroHistorico(Consulta(QStringLiteral("qryResumoFinanceiroHistorico"))),
      qryMovimentacaoFinanceira(Consulta(QStringLiteral("qryMovimentacaoFinanceira"))),
      qryOPInvoice(Consulta(QStringLiteral("qryOPInvoice"))),
      qryInvoiceContrato(Consulta(QStringLiteral("qryInvoiceContrato"))),
      Q_Proforma(Consulta(QStringLiteral("Q_Proforma"))),
      Q_TotalAdiantamento(Consulta(QStringLiteral("Q_TotalAdiantamento"))),
      Q_AtualizaEmpresaProducaoProforma(Consulta(QStringLiteral("Q_AtualizaEmpresaProducaoProforma"))),
      Q_VerificaOrdemProducao(Consulta(QStringLiteral("Q_VerificaOrdemProducao"))),
      Q_Integracao_OSGT(Consulta(QStringLiteral("Q_Integracao_OSGT"),
                                 {QStringLiteral("SELECT * FROM TARVO_VEN.INTEGRACAO_OSGT"),
                                  QStringLiteral(" WHERE CHAVE = :chave AND CODIGO_EMPRESA = :codigo_empresa"),
                                  QStringLiteral("   AND TABELA = 'ORDEM_VENDA' ORDER BY DATA_TRANSACAO DESC")})),
      Q_VerificaIntegracaoFila(Consulta(QStringLiteral("Q_VerificaIntegracaoFila"))),
      Q_TipoExportacao(Consulta(QStringLiteral("Q_TipoExportacao"),
                                {QStringLiteral("SELECT OSGT.COD_TP_EXPORTACAO, OSGT.DESC_TP_EXPORTACAO"),
                                 QStringLiteral("  FROM TARVO_VEN.TIPO_EXPORTACAO_OSGT OSGT ORDER BY 1")})),
      Q_VerificaPedFaturado(Consulta(QStringLiteral("Q_VerificaPedFaturado"))),
      Q_Relatorio(Consulta(QStringLiteral("Q_Relatorio"))),
      DS_TipoExportacao(Q_TipoExportacao.get()),
      DS_OrdemLinhaOP(Q_OrdemLinhaOP.get()),
      DS_OrdensPagamento(Q_OrdensPagamento.get()),
      ordem_(ordem),
      empresas_(empresas) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    SetCaption(QStringLiteral("Detalhes Ordem Venda de Exportação"));
    Tela.Construtor()
        .Source(QStringLiteral("DS_MainTable"), &ordem)
        .Source(QStringLiteral("dsSemanas"), &semanas)
        .Source(QStringLiteral("DS_TipoExportacao"), &DS_TipoExportacao)
        .Source(QStringLiteral("DS_OrdemLinhaOP"), &DS_OrdemLinhaOP)
        .Source(QStringLiteral("DS_OrdensPagamento"), &DS_OrdensPagamento);
    // The print and OSGT commands come with their own steps; until then they stay off.
    Tela.MontaBarra({Telas::Botao("B_Imprimir", "&Imprimir"), Telas::Botao("B_Integrar_OSGT", "Integrar OSGT")}, {});
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    PageControl1 = b.Get<ui::PageControl>(QStringLiteral("PageControl1"));
    TabDados = b.Get<ui::TabSheet>(QStringLiteral("TabDados"));
    TabProdutos = b.Get<ui::TabSheet>(QStringLiteral("TabProdutos"));
    TabContraMarca = b.Get<ui::TabSheet>(QStringLiteral("TabContraMarca"));
    TabProducao = b.Get<ui::TabSheet>(QStringLiteral("TabProducao"));
    TabOrdemCompra = b.Get<ui::TabSheet>(QStringLiteral("TabOrdemCompra"));
    TabInvoices = b.Get<ui::TabSheet>(QStringLiteral("TabInvoices"));
    TabFinanceiro = b.Get<ui::TabSheet>(QStringLiteral("TabFinanceiro"));
    TabDocumentos = b.Get<ui::TabSheet>(QStringLiteral("TabDocumentos"));
    TabDocsAnexos = b.Get<ui::TabSheet>(QStringLiteral("TabDocsAnexos"));
    TabOrdensPagamento = b.Get<ui::TabSheet>(QStringLiteral("TabOrdensPagamento"));
    TabSheetrtc = b.Get<ui::TabSheet>(QStringLiteral("TabSheetrtc"));
    PageControl2 = b.Get<ui::PageControl>(QStringLiteral("PageControl2"));
    TabNegociacao = b.Get<ui::TabSheet>(QStringLiteral("TabNegociacao"));
    rgCategoria = b.Get<ui::DBRadioGroup>(QStringLiteral("rgCategoria"));
    pnlTipo = b.Get<ui::Panel>(QStringLiteral("pnlTipo"));
    rdgTipo = b.Get<ui::DBRadioGroup>(QStringLiteral("rdgTipo"));
    dbeDescricao = b.Get<ui::DBEdit>(QStringLiteral("dbeDescricao"));
    dbeNumeroProforma = b.Get<ui::DBEdit>(QStringLiteral("dbeNumeroProforma"));
    btnProforma = b.Get<ui::SpeedButton>(QStringLiteral("btnProforma"));
    dbeCodigoMoeda = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoMoeda"));
    btnMoeda = b.Get<ui::SpeedButton>(QStringLiteral("btnMoeda"));
    gbComissao = b.Get<ui::GroupBox>(QStringLiteral("gbComissao"));
    dbeCodigoAgente = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoAgente"));
    btnAgente = b.Get<ui::SpeedButton>(QStringLiteral("btnAgente"));
    dbePercentualComissao = b.Get<ui::DBEdit>(QStringLiteral("dbePercentualComissao"));
    dbeDadosBanco = b.Get<ui::DBEdit>(QStringLiteral("dbeDadosBanco"));
    dbcTipoComissao = b.Get<ui::DBComboBox>(QStringLiteral("dbcTipoComissao"));
    dbTipoExportacao = b.Get<ui::DBLookupComboBox>(QStringLiteral("dbTipoExportacao"));
    btnEncerrarExpedicao = b.Get<ui::Button>(QStringLiteral("btnEncerrarExpedicao"));
    btnImprimirDocumento = b.Get<ui::Button>(QStringLiteral("btnImprimirDocumento"));
    grdLinhaOP = b.Get<ui::DBGrid>(QStringLiteral("grdLinhaOP"));
    pnlResumoOP = b.Get<ui::Panel>(QStringLiteral("pnlResumoOP"));
    grdOrdensPagamento = b.Get<ui::DBGrid>(QStringLiteral("grdOrdensPagamento"));
    lbAdiantamentos = b.Get<ui::Label>(QStringLiteral("lbAdiantamentos"));
    lbSaldo = b.Get<ui::Label>(QStringLiteral("lbSaldo"));
    lbDebito = b.Get<ui::Label>(QStringLiteral("lbDebito"));
    lbCredito = b.Get<ui::Label>(QStringLiteral("lbCredito"));
    lbTotalLiquido = b.Get<ui::Label>(QStringLiteral("lbTotalLiquido"));
    B_Imprimir = b.Get<ui::SpeedButton>(QStringLiteral("B_Imprimir"));
    B_Integrar_OSGT = b.Get<ui::SpeedButton>(QStringLiteral("B_Integrar_OSGT"));
    B_Imprimir->SetEnabled(false);
    B_Integrar_OSGT->SetEnabled(false);
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    TabDados->OnShow = [this](QObject* s) { TabDadosShow(s); };
    rgCategoria->OnClick = rgCategoria->OnEnter = rgCategoria->OnExit = [this](QObject* s) { rgCategoriaClick(s); };
    rdgTipo->OnClick = rdgTipo->OnEnter = rdgTipo->OnExit = [this](QObject*) { AplicaRegraTipo(); };
    // A group box takes no focus of its own: its first stop stands for entering it.
    dbeCodigoAgente->OnEnter = [this](QObject* s) { gbComissaoEnter(s); };
    FirstTabField = dbeDescricao;
    TabProducao->SetTabVisible(false);
    Tela.Conclui();
    Created();
}

// The controls let go of the list's source before the form's own members go.
TF_OrdemVendaExportacaoDetalhe::~TF_OrdemVendaExportacaoDetalhe() {
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(c)) l->SetListSource(nullptr);
    for (ui::DBGrid* g : {grdLinhaOP, grdOrdensPagamento}) g->SetDataSource(nullptr);
}

void TF_OrdemVendaExportacaoDetalhe::reiniciaControlesTela() {
    abriuProdutosInvoice = abriuProducao = abriuInvoice = abriuFinanceiro = false;
    abriuRemessaArmazem = abriuDocumentos = abriuDocsAnexos = false;
}

bool TF_OrdemVendaExportacaoDetalhe::AgentePossuiTipoComissao(double CodigoAgente) {
    return Banco::AgentePossuiTipoComissao(CodigoAgente);
}

bool TF_OrdemVendaExportacaoDetalhe::permiteAlterarProforma() { return Banco::PermiteAlterarProforma(IdOrdem()); }

double TF_OrdemVendaExportacaoDetalhe::IdOrdem() {
    return Tabela().FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat();
}

bool TF_OrdemVendaExportacaoDetalhe::ComContrato() const { return rgCategoria->ItemIndex() == 0; }

bool TF_OrdemVendaExportacaoDetalhe::Inserindo() const {
    const db::DataSet* d = ordem_.GetDataSet();
    return d && d->State() == db::DataSetState::Insert;
}

QWidget* TF_OrdemVendaExportacaoDetalhe::ControleDoCampo(const QString& campo) const {
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c);
            d && d->DataSource() == &ordem_ && d->DataField().compare(campo, Qt::CaseInsensitive) == 0)
            return qobject_cast<QWidget*>(c->Object());
    return nullptr;
}

void TF_OrdemVendaExportacaoDetalhe::buscaParametrosExp() {
    db::DataSet* ordem = ordem_.GetDataSet();
    if (!ordem || !ordem->Active()) return;
    const double empresa = ordem->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    Reabre(*Q_ParametroExportacao, {{"codigo_empresa", empresa}});
    const bool exige = Parametro(*Q_ParametroExportacao, "UTILIZA_PROFORMA") == 1 && ComContrato();
    Habilita(*dbeNumeroProforma, exige);
    btnProforma->SetEnabled(exige);
    obrigaInformarProforma = exige;
    if (ui::GridColumn* liberado = grdLinhaOP->ColumnByField(QStringLiteral("LIBERADO")))
        liberado->SetReadOnly(exige && Parametro(*Q_ParametroExportacao, "DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1);
    if (!exige && Editando(*ordem))
        for (const char* campo : {"NUMERO_PROFORMA", "ID_PROFORMA", "IMPORTADOR_PROFORMA"})
            if (db::Field* f = ordem->FindField(QString::fromLatin1(campo))) f->Clear();
    if (empresa != empresaMatriz) Reabre(*Q_ParametroMatriz, {{"codigo_empresa_matriz", empresaMatriz}});
    TabSheetrtc->SetTabVisible(Parametro(*Q_ParametroExportacao, "UTILIZA_ARQUIVO_RTC") == 1);
}

void TF_OrdemVendaExportacaoDetalhe::HabilitaMoeda(double vIdOrdemVenda) {
    const bool liberada = Banco::ContainersLiberadosFaturados(vIdOrdemVenda) > 0;
    Colore(*dbeCodigoMoeda, !liberada);
    dbeCodigoMoeda->SetEnabled(!liberada);
    btnMoeda->SetEnabled(!liberada);
}

void TF_OrdemVendaExportacaoDetalhe::ConfiguraCamposComissao(bool OnOff) {
    for (ui::DBEdit* e : {dbeCodigoAgente, dbePercentualComissao, dbeDadosBanco}) Habilita(*e, OnOff, QPalette::Window);
    dbcTipoComissao->SetEnabled(OnOff);
    btnAgente->SetEnabled(OnOff);
}

void TF_OrdemVendaExportacaoDetalhe::gbComissaoEnter(QObject*) {
    if (dbcTipoComissao->Enabled()) return;
    ui::MessageDlg(QStringLiteral("Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!\r"
                                  "Altere a comissão dentro do detalhe invoice!"),
                   ui::MsgDlgType::Warning, ui::mbOK);
}

void TF_OrdemVendaExportacaoDetalhe::rgCategoriaClick(QObject*) {
    const bool contrato = ComContrato();
    for (ui::TabSheet* aba : {TabInvoices, TabDocumentos, TabDocsAnexos, TabOrdensPagamento})
        aba->SetTabVisible(contrato);
    TabFinanceiro->SetTabVisible(contrato && vAtivaControleFinanceiroNaOrdemPagamento);
    pnlTipo->SetVisible(contrato);
    pnlTipo->SetEnabled(contrato);
    buscaParametrosExp();
}

void TF_OrdemVendaExportacaoDetalhe::AplicaRegraTipo() {
    if (!ComContrato()) return;
    const QString tipo = rdgTipo->Value();
    TabProducao->SetTabVisible(tipo == u"ED");
    TabOrdemCompra->SetTabVisible(tipo == u"IC" || Parametro(*Q_ParametroExportacao, "INFORMAR_ORDEM_COMPRA") == 1);
}

void TF_OrdemVendaExportacaoDetalhe::HabilitaCategoriaTipo() {
    const bool inserindo = Inserindo();
    rgCategoria->SetEnabled(inserindo);
    rdgTipo->SetEnabled(inserindo);
    rgCategoriaClick(rgCategoria);
    AplicaRegraTipo();
}

void TF_OrdemVendaExportacaoDetalhe::TabDadosShow(QObject*) {
    db::DataSet* ordem = ordem_.GetDataSet();
    if (ordem && ordem->Active()) {
        Reabre(*Q_ParametroExportacao,
               {{"codigo_empresa", ordem->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
        Reabre(*Q_Invoice, {{"id_ordem_venda", IdOrdem()},
                            {"id_invoice", db::Value()},
                            {"utiliza_valor_base_fob", Parametro(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB")}});
        ConfiguraCamposComissao(Q_Invoice->IsEmpty());
    }
    PageControl2->SetActivePage(TabNegociacao);
    ui::Application::ProcessMessages();
}

void TF_OrdemVendaExportacaoDetalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    db::Query& ordem = Tabela();
    const double id = IdOrdem();
    numeroProformaOld = ordem.FieldByName(QStringLiteral("NUMERO_PROFORMA")).AsString();
    empresaMatriz = U_TARVO::EmpresaMatriz(ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    btnEncerrarExpedicao->SetCaption(ordem.FieldByName(QStringLiteral("FECHAMENTO")).IsNull()
                                         ? QStringLiteral("&Encerrar Expedição")
                                         : QStringLiteral("&Desfazer Encerramento Expedição"));
    reiniciaControlesTela();
    PageControl1->SetActivePage(TabDados);
    buscaParametrosExp();
    Q_Integracao_OSGT->Close();
    Q_Integracao_OSGT->Open();
    Q_TipoExportacao->Close();
    Q_TipoExportacao->Open();
    TabDocumentos->SetTabVisible(false);
    grdLinhaOP->SetVisible(Parametro(*Q_ParametroExportacao, "DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1);
    btnImprimirDocumento->SetEnabled(Q_OrdemVendaDocumento->Active() && !Q_OrdemVendaDocumento->IsEmpty());
    TempTarvo.Pasta();
    TabDadosShow(TabDados);
    HabilitaMoeda(id);
    vAtivaControleFinanceiroNaOrdemPagamento =
        Banco::ControleFinanceiroOrdemPagamento(ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    if (ui::GridColumn* conta = grdOrdensPagamento->ColumnByField(QStringLiteral("CONTA")))
        conta->SetVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    pnlResumoOP->SetVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    if (vAtivaControleFinanceiroNaOrdemPagamento) Reabre(*Q_ResumoFinanceiro, {{"id_ordem_venda", id}});
    if (Inserindo()) {
        const db::Value empresa = ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        if (empresas_.Active())
            ordem.FieldByName(QStringLiteral("MARCA"))
                .SetValue(empresas_.Lookup(QStringLiteral("CODIGO_EMPRESA"), {empresa}, QStringLiteral("NOME_FANTASIA")));
    }
    Reabre(*Q_OrdemCompra, {{"ID_ORDEM_VENDA", id}});
    HabilitaCategoriaTipo();
    const bool contraMarca = ordem.FieldByName(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")).AsInteger() == 1;
    TabContraMarca->SetTabVisible(contraMarca);
    Reabre(*Q_ContraMarca, {{"id_ordem_venda", id}});
    Reabre(*qryResumoFinanceiroHistorico, {{"id_ordem_venda", id}});
}

void TF_OrdemVendaExportacaoDetalhe::FormActivate(QObject* sender) {
    TF_DetailGrid5::FormActivate(sender);
    if (ordem_.GetDataSet() && ordem_.GetDataSet()->Active()) Reabre(*Q_OrdemCompra, {{"ID_ORDEM_VENDA", IdOrdem()}});
}

void TF_OrdemVendaExportacaoDetalhe::GravaOrdemEmEdicao() {
    if (!Editando(Tabela())) return;
    Grava();
    Tabela().Edit();
}

void TF_OrdemVendaExportacaoDetalhe::PageControl1Change(QObject*) {
    ui::TabSheet* aba = PageControl1->ActivePage();
    const double id = IdOrdem();
    if (aba == TabProdutos) {
        db::DataSet& ordem = Tabela();
        if (Editando(ordem)) {
            ordem.Post();
            ordem.Edit();
        }
        if (!abriuProdutosInvoice) {
            Reabre(*Q_Produto, {{"id_ordem_venda", id}});
            Reabre(*Q_Anexos, {{"ID_ORDEM_VENDA", id}});
            abriuProdutosInvoice = true;
        }
    } else if (aba == TabProducao) {
        if (!abriuProducao && TabProducao->TabVisible()) {
            Reabre(*Q_OrdemLinhaOP, {{"ID_ORDEM_VENDA", id}});
            Reabre(*Q_EtqOv, {{"ID_ORDEM_VENDA", id}});
            abriuProducao = true;
        }
    } else if (aba == TabInvoices) {
        if (!abriuInvoice) {
            Reabre(*Q_Invoice,
                   {{"id_ordem_venda", id},
                    {"id_invoice", db::Value()},
                    {"utiliza_valor_base_fob", Parametro(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB")}});
            Reabre(*Q_Container, {{"id_ordem_venda", id}});
            Reabre(*Q_ContainerProduto, {{"id_ordem_venda", id}});
            abriuInvoice = true;
        }
    } else if (aba == TabFinanceiro) {
        if (!abriuFinanceiro) {
            for (db::Query* q : {Q_Desconto.get(), Q_ContratoCambio.get(), Q_ResumoFinanceiro.get(),
                                 Q_TitulosPagarJurosContrato.get()})
                Reabre(*q, {{"id_ordem_venda", id}});
            abriuFinanceiro = true;
        }
    } else if (aba == TabDocumentos) {
        if (!abriuDocumentos) {
            Reabre(*Q_OrdemVendaDocumento, {{"ID_ORDEM_VENDA", id}});
            abriuDocumentos = true;
        }
    } else if (aba == TabDocsAnexos) {
        if (!abriuDocsAnexos) {
            Reabre(*qryDocsAnexos, {{"ID_ORDEM_VENDA", id}});
            abriuDocsAnexos = true;
        }
    } else if (aba == TabOrdensPagamento) {
        Reabre(*Q_OrdensPagamento, {{"id_ordem_venda", id}});
        db::Field* cifra = Q_OrdensPagamento->Active() ? Q_OrdensPagamento->FindField(QStringLiteral("CIFRA")) : nullptr;
        const QString fim = (cifra ? cifra->AsString() : QString()) + u')';
        lbAdiantamentos->SetCaption(QStringLiteral("Adiantamentos (") + fim);
        lbSaldo->SetCaption(QStringLiteral("Saldo (Balance) (") + fim);
        lbDebito->SetCaption(QStringLiteral("Movimentações Débito (") + fim);
        lbCredito->SetCaption(QStringLiteral("Movimentações Crédito (") + fim);
        lbTotalLiquido->SetCaption(QStringLiteral("Total Líquido (") + fim);
    }
}

void TF_OrdemVendaExportacaoDetalhe::PostaPendentes(std::initializer_list<db::Query*> listas) {
    for (db::Query* q : listas)
        if (Editando(*q)) q->Post();
}

void TF_OrdemVendaExportacaoDetalhe::B_GravaClick(QObject* sender) {
    dbeDescricao->SetFocus();
    PostaPendentes({Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get(), Q_Desconto.get(),
                    Q_OrdemLinhaOP.get()});
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::B_NovoClick(QObject* sender) {
    dbeDescricao->SetFocus();
    PostaPendentes({Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get(), Q_Desconto.get()});
    TF_DetailGrid5::B_NovoClick(sender);
    HabilitaCategoriaTipo();
}

void TF_OrdemVendaExportacaoDetalhe::B_SairClick(QObject* sender) {
    dbeDescricao->SetFocus();
    TF_DetailGrid5::B_SairClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::FormClose(QObject* sender, ui::CloseAction& action) {
    TF_DetailGrid5::FormClose(sender, action);
    if (action == ui::CloseAction::None) return;
    for (db::Query* q : {Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get()}) q->Close();
    if (Editando(*Q_OrdemVendaDocumento)) Q_OrdemVendaDocumento->Post();
    Q_OrdemVendaDocumento->Close();
}

}  // namespace U_OrdemVendaExportacaoDetalhe
