/*
 * Builds and runs the detail form of an export sales order. A table describes the controls, a
 * builder makes them, and helper objects for products, invoices, discounts, finance and the like
 * bind themselves to the form's queries and buttons. When the form is shown, the company's
 * parameters are read first; they and the order's category, type, country and proforma then decide
 * which fields, columns and tabs are open. The lists behind most tabs are loaded when the tab is
 * first opened and remembered by flags that each showing clears. The order's row belongs to the
 * caller's data source, so what is edited here is the caller's own record.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"

#include <QPalette>

#include "export_sales/U_OrdemVendaConsultas.h"
#include "export_sales/U_ContainerOrdem.h"
#include "export_sales/U_IntegracaoOSGT.h"
#include "export_sales/U_InvoiceOrdem.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export_sales/U_LiberacaoContainer.h"
#include "export_sales/U_OrdemCompraOrdem.h"
#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "export_sales/U_OrdemVendaProforma.h"
#include "export_sales/U_OrdemVendaExportacaoContraMarcas.h"
#include "export_sales/U_OrdemVendaExportacaoDescontos.h"
#include "export_sales/U_OrdemVendaFinanceiro.h"
#include "export_sales/U_OrdemVendaExportacaoProdutos.h"
#include "export_sales/U_OrdemVendaExportacaoProducao.h"
#include "export_sales/U_OrdemVendaExportacaoComplemento.h"
#include "export_sales/U_OrdemVendaImpressao.h"
#include "export_sales/U_OrdemVendaRelatorio.h"
#include "export_sales/U_OrdemVendaExportacaoAnexos.h"
#include "export_sales/U_OrdemVendaExportacaoTextos.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace U_OrdemVendaExportacaoDetalhe {

namespace {

namespace Banco = U_OrdemVendaExportacaoBanco;

// Names and fields are plain identifiers and read as Latin-1, while captions hold accents and must
// be read as UTF-8; the other helpers keep the same split. Without a parent given, the field lands
// directly on the first tab.
ui::ComponentDescription Campo(const char* nome, const char* legenda, const char* campo, int largura,
                               const char* pai = "TabDados") {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = QStringLiteral("DS_MainTable"),
            .field = QString::fromLatin1(campo), .width = largura};
}

// The name a code of the header stands for, beside it.
ui::ComponentDescription Descricao(const char* nome, const char* campo, int largura) {
    // The column is a name looked up for the code beside it, so the builder's description control
    // is used instead of an ordinary edit.
    return ui::Description(QString::fromLatin1(nome), QStringLiteral("DS_MainTable"), QString::fromLatin1(campo),
                           largura);
}

// A code of the order with the parts beside it: its search button, its description.
ui::ComponentDescription Consulta(ui::ComponentDescription codigo, std::vector<ui::ComponentDescription> partes) {
    // Takes the description by value and hands it back with its parts, so that calls can be nested
    // inside the table. A second function of the same name further down makes queries; the
    // parameters tell them apart.
    codigo.beside = std::move(partes);
    return codigo;
}

ui::ComponentDescription Texto(const char* nome, const char* legenda, const char* campo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBMemo, .parent = QStringLiteral("TabSheetrtc"),
            .caption = QString::fromUtf8(legenda), .source = QStringLiteral("DS_MainTable"),
            .field = QString::fromLatin1(campo), .width = 60, .lines = 3};
}

ui::ComponentDescription Pesquisa(const char* nome, const char* dica) {
    return ui::SearchButton(QString::fromLatin1(nome), QString::fromUtf8(dica));
}

ui::ComponentDescription Semana(const char* nome, const char* legenda, const char* campo) {
    // The order stores the week's number and the list shows the week's text. The rows come from
    // the source dsSemanas, which the creator of the form passes in.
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

// A command button of a tab or of the header.
ui::ComponentDescription Comando(const char* nome, const char* legenda, const char* pai) {
    // The button gets no action here. The helper objects bind OnClick later, and a command without
    // one stays off.
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Button, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda)};
}

ui::ComponentDescription Linha(const char* nome, const char* pai) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Panel, .parent = QString::fromLatin1(pai),
            .arrange = ui::Arrange::Row};
}

// A text of the conditions with the suggestions of the company's orders.
ui::ComponentDescription Sugestao(const char* nome, const char* legenda, const char* campo) {
    // The list is left empty: PreencheSugestoes loads it for the order's company each time the
    // form is shown.
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBComboBox, .parent = QStringLiteral("TabCondicoes"),
            .caption = QString::fromUtf8(legenda), .source = QStringLiteral("DS_MainTable"),
            .field = QString::fromLatin1(campo), .width = 40};
}

ui::ComponentDescription Rotulo(const char* nome, const char* legenda, const char* pai) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Label, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda)};
}

// The invoices of the order, under each its containers, under each container its
// products.
std::vector<ui::ColumnDescription> ColunasInvoice() {
    using C = ui::ColumnDescription;
    // The part after the semicolon formats negative numbers, so -12.5 is shown in brackets as
    // (12.50) rather than with a sign.
    const QString valor = QStringLiteral(",0.00;(,0.00)"), tres = QStringLiteral(",0.000;(,0.000)");
    // A column without a level belongs to level 0, the invoices; level 1 holds the containers and
    // level 2 their products, in the order of the levels given to grdInvoice. VALOR_FRETE stands
    // on all three, so code that looks up a column must name the level too. The hidden ids on
    // level 1 are the keys by which the levels are linked.
    return {
        C{.field = "NUMERO_INVOICE", .title = "Invoice", .width = 14, .readOnly = true},
        C{.field = "NUMERO_RESERVA", .title = "No. Reserva", .width = 12, .readOnly = true},
        C{.field = "DESC_MODO_TRANSPORTE", .title = "Modo de Transporte", .width = 12, .readOnly = true},
        C{.field = "NOME_NAVIO", .title = "Navio", .width = 16, .readOnly = true},
        C{.field = "DEAD_LINE_CARGA", .title = "Dead Line", .width = 10, .readOnly = true},
        C{.field = "NUMERO_BL", .title = "No. BL", .width = 12, .readOnly = true},
        C{.field = "DATA_BL", .title = "Data BL", .width = 10, .readOnly = true},
        C{.field = "DATA_EXPECTATIVA_SAIDA", .title = "Expectativa Saída", .width = 10, .readOnly = true},
        C{.field = "DATA_EXPECTATIVA_CHEGADA", .title = "Expectativa Chegada", .width = 10, .readOnly = true},
        C{.field = "VALOR_FRETE", .title = "Frete", .width = 12, .format = tres, .readOnly = true},
        C{.field = "VALOR_MOEDA_VENDA", .title = "Valor Moeda Venda", .width = 14, .format = valor, .readOnly = true,
          .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.00"},
        C{.field = "VALOR_MOEDA_NACIONAL", .title = "Valor Moeda Nacional", .width = 14, .format = valor,
          .readOnly = true},

        C{.field = "ID_CONTAINER", .visible = false, .level = 1},
        C{.field = "ID_INVOICE", .visible = false, .level = 1},
        C{.field = "INICIOU_EXPEDICAO", .visible = false, .level = 1},
        C{.field = "NUMERO_CONTAINER", .title = "No. Container", .width = 14, .level = 1},
        C{.field = "DATA_CARREGAMENTO", .title = "Data Estufagem", .width = 10, .level = 1},
        C{.field = "DESC_TIPO_ESTUFAGEM", .title = "Tipo Estufagem", .width = 12, .editor = ui::ColumnEditor::Combo,
          .level = 1},
        C{.field = "ID_ARMAZEM_EXPORTACAO", .title = "Armazem", .width = 8, .editor = ui::ColumnEditor::ButtonEdit,
          .level = 1},
        C{.field = "DESCRICAO_ARMAZEM", .title = "Nome Armazem", .width = 20, .readOnly = true, .level = 1},
        C{.field = "NOTA_SAIDA", .title = "NF Remessa", .width = 10, .editor = ui::ColumnEditor::ButtonEdit, .level = 1},
        C{.field = "SEQUENCIAL_TRANSPORTADORA", .title = "Transportadora", .width = 8,
          .editor = ui::ColumnEditor::ButtonEdit, .level = 1},
        C{.field = "RAZAO_SOCIAL_TRANSPORTADORA", .title = "Razão Social Transportadora", .width = 24,
          .readOnly = true, .level = 1},
        C{.field = "PLACA_VEICULO", .title = "Placa Veículo", .width = 9, .level = 1},
        C{.field = "LACRE", .title = "Lacre", .width = 10, .level = 1},
        C{.field = "LACRE_SIF", .title = "Lacre SIF", .width = 10, .level = 1},
        C{.field = "DATA_TAXA_CAMBIO", .title = "Data Câmbio", .width = 10, .level = 1},
        C{.field = "VALOR_TAXA_CAMBIO", .title = "Valor Câmbio", .width = 10, .format = ",0.0000;(,0.0000)",
          .level = 1},
        C{.field = "OBSERVACAO_EXPEDICAO", .title = "Observação Expedição", .width = 20, .level = 1},
        C{.field = "VALOR_FRETE", .title = "Frete", .width = 12, .format = tres, .level = 1},
        C{.field = "SEQUENCIAL_PEDIDO", .title = "Pedido Venda", .width = 10, .readOnly = true, .level = 1},
        C{.field = "NUMERO_NOTA", .title = "No. NF Venda", .width = 10, .readOnly = true, .level = 1},
        C{.field = "PEDIDO_REFATURAMENTO", .title = "Pedido Refaturamento", .width = 10, .readOnly = true,
          .level = 1},
        C{.field = "NOTA_REFATURAMENTO", .title = "No. NF Refaturamento", .width = 10, .readOnly = true, .level = 1},
        C{.field = "DESCRICAO_SITUACAO", .title = "Situação", .width = 12, .level = 1},

        C{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 8, .editor = ui::ColumnEditor::ButtonEdit, .level = 2},
        C{.field = "SEQUENCIA_EMBARQUE", .title = "Seq.", .width = 5, .level = 2},
        C{.field = "CODIGO_PRODUTO", .title = "Produto", .width = 8, .editor = ui::ColumnEditor::ButtonEdit, .level = 2},
        C{.field = "DESCRICAO_PRODUTO", .title = "Descrição", .width = 24, .readOnly = true, .level = 2},
        C{.field = "DESCRICAO_TIPO_UNIDADE", .title = "Und", .width = 8, .readOnly = true, .level = 2},
        C{.field = "QUANTIDADE", .title = "Quantidade Pedido", .width = 12, .format = ",0.000", .level = 2,
          .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.000"},
        C{.field = "QUANTIDADE_EXPEDIDO", .title = "Estufado (Und)", .width = 10, .readOnly = true, .level = 2,
          .summary = ui::SummaryKind::Sum},
        C{.field = "PESO_EXPEDIDO", .title = "Estufado (Peso Liq.)", .width = 12, .level = 2,
          .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.000"},
        C{.field = "PESO_BRUTO_EXPEDIDO", .title = "Estufado (Peso Bruto)", .width = 12, .level = 2,
          .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.000"},
        C{.field = "VALOR", .title = "Valor", .width = 12, .editor = ui::ColumnEditor::Combo, .level = 2},
        C{.field = "VALOR_UNITARIO_FOB", .title = "Unitário FOB", .width = 12, .editor = ui::ColumnEditor::Combo,
          .level = 2},
        C{.field = "VALOR_TOTAL_FOB", .title = "Total FOB", .width = 12, .format = tres, .readOnly = true,
          .level = 2, .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.000"},
        C{.field = "VALOR_FRETE", .title = "Frete", .width = 12, .format = ",0.000", .readOnly = true, .level = 2},
        C{.field = "VALOR_TOTAL", .title = "Total Geral", .width = 12, .format = tres, .readOnly = true, .level = 2,
          .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.000"},
    };
}

const ui::FormTable& Componentes() {
    // Built once and then shared. In this table each parent stands before its children. The
    // constructor fetches the controls by these names and Comandos lists some of them, so renaming
    // one means changing those places too. Several areas, such as the finance tab, are completed
    // by other units, which take this table and add to it.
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
        // The descriptions of the importer, the proforma's importer, the currency,
        // the buyer and the language are the searches' (U_OrdemVendaConsultas).
        Consulta(Campo("dbeCodigoCliente", "Importador", "CODIGO_CLIENTE", 8, "pnlVenda"),
                 {Pesquisa("b_cliente", "Pesquisa o importador")}),
        Consulta(Campo("dbeCodigoPais", "País", "CODIGO_PAIS", 8, "pnlVenda"),
                 {Pesquisa("b_pais", "Pesquisa o país"), Descricao("dbeDescricaoPais", "DESCRICAO_PAIS", 30)}),
        Consulta(Campo("dbeDestinoAbate", "Mercado Destino", "ID_DESTINO_ABATE", 8, "pnlVenda"),
                 {Pesquisa("btnDestinoAbate", "Pesquisa o mercado de destino"),
                  Descricao("dbeDescricaoDestinoAbate", "DESCRICAO_DESTINO_ABATE", 30)}),
        Consulta(Campo("dbeNumeroProforma", "Proforma", "NUMERO_PROFORMA", 20, "pnlVenda"),
                 {Pesquisa("btnProforma", "Pesquisa a proforma")}),
        Consulta(Campo("dbeCodigoMoeda", "Moeda", "CODIGO_MOEDA", 8, "pnlVenda"),
                 {Pesquisa("b_moeda", "Pesquisa a moeda")}),
        Campo("dbeCodigoComprador", "Comprador", "CODIGO_COMPRADOR", 8, "pnlVenda"),
        Linha("pnlEnderecos", "TabDados"),
        Comando("SpeedButton9", "Endereço Importador", "pnlEnderecos"),
        Comando("SpeedButton10", "Endereço Notificado", "pnlEnderecos"),
        Comando("SpeedButton11", "Endereço Consignatário", "pnlEnderecos"),
        Linha("pnlOSGT", "TabDados"),
        Rotulo("lbIntegracao", "Integração", "pnlOSGT"),
        {.name = "dbtStatusIntegracao", .kind = ui::Kind::DBText, .parent = "pnlOSGT",
         .source = "DS_Integracao_OSGT", .field = "STATUS_INTEGRACAO", .width = 12},
        Rotulo("lbOperacao", "Operação", "pnlOSGT"),
        {.name = "dbtTipoTransacao", .kind = ui::Kind::DBText, .parent = "pnlOSGT",
         .source = "DS_Integracao_OSGT", .field = "TIPO_TRANSACAO", .width = 12},
        {.name = "dbTipoExportacao", .kind = ui::Kind::DBLookupComboBox, .parent = "pnlOSGT",
         .caption = "Tipo Exportação", .source = "DS_MainTable", .field = "TIPO_EXPORTACAO_OSGT", .width = 24,
         .lookup = {.source = "DS_TipoExportacao", .keyField = "COD_TP_EXPORTACAO",
                    .listFields = {"DESC_TP_EXPORTACAO"}}},
        {.name = "PageControl2", .kind = ui::Kind::PageControl, .parent = "TabDados", .stretch = true},
        Aba("TabNegociacao", "Negociação", "PageControl2"),
        {.name = "gbComissao", .kind = ui::Kind::GroupBox, .parent = "TabNegociacao", .caption = "Comissão",
         .fieldColumns = 2},
        Consulta(Campo("dbeCodigoAgente", "Agente", "CODIGO_AGENTE", 8, "gbComissao"),
                 {Pesquisa("b_agente", "Pesquisa o agente")}),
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
        Consulta(Campo("dbeCodigoFormaPagamento", "Forma Pagamento", "CODIGO_FORMA_PAGAMENTO", 8, "TabCondicoes"),
                 {Pesquisa("b_FormaPagamento", "Pesquisa a forma de pagamento")}),
        {.name = "rgPrePagamento", .kind = ui::Kind::DBRadioGroup, .parent = "TabCondicoes",
         .caption = "Pré-Pagamento", .source = "DS_MainTable", .field = "PRE_PAGAMENTO",
         .items = {{"Produção", "P"}, {"Faturamento", "F"}}, .fieldColumns = 2, .newRow = true},
        Consulta(Campo("dbePortoDestino", "Porto Destino", "PORTO_DESTINO", 8, "TabCondicoes"),
                 {Pesquisa("btnPortoDestino", "Pesquisa o porto de destino")}),
        Consulta(Campo("dbeCodigoIncoterms", "Incoterms", "CODIGO_INCOTERMS", 6, "TabCondicoes"),
                 {Pesquisa("b_incoterms", "Pesquisa o incoterm")}),
        Sugestao("cmbValidity", "Validity", "VALIDITY"),
        Sugestao("cmbTemperature", "Temperature", "TEMPERATURE"),
        Sugestao("cmbPacking", "Packing", "PACKING"),
        Semana("dbcSemanaInicio", "Shipments Date", "SHIP_SEMANA_INICIO"),
        Campo("dbeAnoInicio", "Ano Inicial", "SHIP_ANO_INICIO", 6, "TabCondicoes"),
        Semana("dbcSemanaFinal", "Shipments Date Finish", "SHIP_SEMANA_FINAL"),
        Campo("dbeAnoFinal", "Ano Final", "SHIP_ANO_FINAL", 6, "TabCondicoes"),
        Aba("TabDadosBancarios", "Dados Bancários", "PageControl2"),
        Campo("dbeCodigoBanco", "Banco", "CODIGO_BANCO", 8, "TabDadosBancarios"),
        Aba("TabExigencias", "Exigências", "PageControl2"),
        Campo("dbeExigencia", "Exigência", "EXIGENCIA", 4, "TabExigencias"),
        {.name = "TabProdutos", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Produtos",
         .arrange = ui::Arrange::Column},
        {.name = "DTVProduto", .kind = ui::Kind::LevelGrid, .parent = "TabProdutos",
         .caption = "Clique aqui para incluir um novo registro",
         .columns = {{.field = "CODIGO_PRODUTO", .title = "Produto", .width = 8, .editor = ui::ColumnEditor::ButtonEdit},
                     {.field = "DESC_PRODUTO", .title = "Descrição", .width = 30, .readOnly = true},
                     {.field = "TIPO_UNIDADE", .title = "Tipo Und", .width = 8},
                     {.field = "QUANTIDADE", .title = "Quantidade", .width = 12, .format = ",0.000",
                      .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.000"},
                     {.field = "VALOR_UNITARIO_FOB", .title = "Unitário FOB", .width = 12, .format = ",0.00000"},
                     {.field = "VALOR_FRETE", .title = "Frete", .width = 12, .format = ",0.00000"},
                     {.field = "VALOR_UNITARIO", .title = "Unitário Venda", .width = 12, .format = ",0.00000",
                      .readOnly = true, .style = ui::ColumnStyle::ReadOnly},
                     {.field = "VALOR_TOTAL", .title = "Valor Total", .width = 14, .format = ",0.00000", .readOnly = true,
                      .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.00"}},
         .levels = {{.source = "DS_Produto"}},
         .stretch = true, .lines = 8},
        Linha("pnlBotoesProduto", "TabProdutos"),
        Comando("b_AdicionaProduto", "Inclui Item", "pnlBotoesProduto"),
        Comando("SpeedButton8", "Altera Item", "pnlBotoesProduto"),
        Comando("b_ExcluiProduto", "Exclui Item", "pnlBotoesProduto"),
        Comando("btnCopiar", "Copia Itens", "pnlBotoesProduto"),
        {.name = "TabContraMarca", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Contra Marca",
         .arrange = ui::Arrange::Row},
        {.name = "grdContraMarca", .kind = ui::Kind::LevelGrid, .parent = "TabContraMarca",
         .columns = {{.field = "DESC_CONTRA_MARCA", .title = "Contra Marca", .visible = false, .group = 0},
                     {.field = "CODIGO_PRODUTO", .title = "Produto", .width = 8, .band = 0},
                     {.field = "DESCRICAO_PRODUTO", .title = "Descrição", .width = 30, .band = 0},
                     {.field = "DESC_TIPO_UNIDADE", .title = "Tipo", .width = 8, .band = 1},
                     {.field = "VOLUME", .title = "Volume", .width = 10, .band = 1, .summary = ui::SummaryKind::Sum,
                      .summaryFormat = "#,###,##0"},
                     {.field = "PESO", .title = "Peso Líquido/Caixas", .width = 20, .band = 1,
                      .summary = ui::SummaryKind::Sum, .summaryFormat = "#,###,##0.00"}},
         .levels = {{.source = "DS_ContraMarca", .bands = {"Produto", "Quantidade"}}},
         .stretch = true, .lines = 8},
        Comando("AddContraMarca", "Adicionar Documento", "TabContraMarca"),
        Comando("ExclContraMarca", "Excluir Documento", "TabContraMarca"),
        Comando("AltContraMarca", "Alterar Documento", "TabContraMarca"),
        {.name = "TabProducao", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Produção",
         .arrange = ui::Arrange::Column},
        Rotulo("lbProducao", "Empresas liberadas para a produção da ordem", "TabProducao"),
        {.name = "grdLinhaOP", .kind = ui::Kind::DBGrid, .parent = "TabProducao", .source = "DS_OrdemLinhaOP",
         .columns = {{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 8},
                     {.field = "LIBERADO", .title = "Liberado", .width = 8}},
         .stretch = true, .lines = 4},
        Aba("TabOrdemCompra", "Ordem Compra"),
        {.name = "TabInvoices", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Invoices",
         .arrange = ui::Arrange::Column},
        {.name = "grdInvoice", .kind = ui::Kind::LevelGrid, .parent = "TabInvoices",
         .columns = ColunasInvoice(), .levels = {{.source = "DS_Invoice"},
                    {.source = "DS_Container", .keyFields = {"ID_INVOICE"}, .parentKeyFields = {"ID_INVOICE"}},
                    {.source = "DS_ContainerProduto", .keyFields = {"ID_CONTAINER"},
                     .parentKeyFields = {"ID_CONTAINER"}}},
         .multiSelect = true, .stretch = true, .lines = 10},
        Linha("pnlBotoesInvoice", "TabInvoices"),
        Comando("b_adiciona", "Inclui Item", "pnlBotoesInvoice"),
        Comando("b_modifica", "Altera Item", "pnlBotoesInvoice"),
        Comando("b_exclui", "Exclui Item", "pnlBotoesInvoice"),
        {.name = "b_LiberarExpedicao", .kind = ui::Kind::Button, .parent = "pnlBotoesInvoice",
         .caption = "Expedição", .hint = "Liberar para expedição"},
        {.name = "b_LiberarFaturamento", .kind = ui::Kind::Button, .parent = "pnlBotoesInvoice",
         .caption = "Faturamento", .hint = "Liberar para o Faturamento"},
        Comando("b_MoverContainer", "Mover container para outra invoice", "pnlBotoesInvoice"),
        Comando("b_CopiarContainer", "Copiar container", "pnlBotoesInvoice"),
        Comando("btnEncerrarExpedicao", "&Encerrar Expedição", "pnlBotoesInvoice"),
        // The discounts, the contracts and the interest payables one under the
        // other, each grid as wide as the tab; the summary as high as its values.
        {.name = "TabFinanceiro", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Financeiro",
         .arrange = ui::Arrange::Column},
        {.name = "gbDescontos", .kind = ui::Kind::GroupBox, .parent = "TabFinanceiro", .caption = " Descontos ",
         .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "DTV_Desconto", .kind = ui::Kind::LevelGrid, .parent = "gbDescontos",
         .caption = "Clique aqui para incluir um novo registro",
         .columns = {{.field = "NUMERO_INVOICE", .title = "Invoice", .width = 12, .editor = ui::ColumnEditor::ButtonEdit},
                     {.field = "NUMERO_TITULO", .title = "Título", .width = 12, .editor = ui::ColumnEditor::ButtonEdit},
                     {.field = "VALOR", .title = "Valor", .width = 12, .format = ",0.00;(,0.00)",
                      .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.00"},
                     {.field = "DATA_TAXA_CAMBIO", .title = "Data Câmbio", .width = 10, .editor = ui::ColumnEditor::Date},
                     {.field = "VALOR_TAXA_CAMBIO", .title = "Valor Câmbio", .width = 12,
                      .format = ",0.00000;(,0.00000)"},
                     {.field = "VALOR_MOEDA_NACIONAL", .title = "Valor Nacional", .width = 14, .readOnly = true,
                      .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.00", .style = ui::ColumnStyle::ReadOnly},
                     {.field = "MOTIVO", .title = "Motivo", .width = 30, .editor = ui::ColumnEditor::Memo}},
         .levels = {{.source = "DS_Desconto"}},
         .stretch = true, .lines = 6},
        Linha("pnlBotoesDesconto", "gbDescontos"),
        Comando("b_AdicionaDesconto", "Inclui Item", "pnlBotoesDesconto"),
        Comando("b_ModificaDesconto", "Altera Item", "pnlBotoesDesconto"),
        Comando("b_ExcluiDesconto", "Exclui Item", "pnlBotoesDesconto"),
        {.name = "edSaldo", .kind = ui::Kind::Edit, .parent = "pnlBotoesDesconto", .caption = "Saldo", .width = 16,
         .readOnly = true},
        {.name = "TabDocumentos", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Documentos",
         .arrange = ui::Arrange::Row},
        {.name = "B_ImprimeDocumento", .kind = ui::Kind::Button, .parent = "TabDocumentos",
         .caption = "Imprime Documento", .hint = "Visualizar o Anexo"},
        {.name = "TabDocsAnexos", .kind = ui::Kind::TabSheet, .parent = "PageControl1",
         .caption = "Documentos Anexos", .arrange = ui::Arrange::Row},
        Comando("btnAdicionarDoc", "Adicionar Documento", "TabDocsAnexos"),
        Comando("btnExcluirDoc", "Excluir Documento", "TabDocsAnexos"),
        Comando("btnAlterarDoc", "Alterar Documento", "TabDocsAnexos"),
        {.name = "TabOrdensPagamento", .kind = ui::Kind::TabSheet, .parent = "PageControl1",
         .caption = "Ordens Pagamento", .arrange = ui::Arrange::Column},
        {.name = "grdOrdensPagamento", .kind = ui::Kind::DBGrid, .parent = "TabOrdensPagamento",
         .source = "DS_OrdensPagamento",
         .columns = {{.field = "NUMERO_ORDEM_PAGAMENTO", .title = "Ordem Pagamento", .width = 14},
                     {.field = "NUMERO_CONTA", .title = "Conta Corrente", .width = 14}},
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

// The commands of the tool bar and the tabs; each opens a sub-form or runs a step
// of its own list.
const QStringList& Comandos() {
    // These names are matched against the finished form by HabilitaComandos. The two release
    // buttons, b_LiberarExpedicao and b_LiberarFaturamento, are left out on purpose: they start
    // disabled and follow the focused record of the invoice grid, so enabling them in general
    // would be wrong.
    static const QStringList c = {
        "B_Imprimir",         "B_Integrar_OSGT",    "SpeedButton9",       "SpeedButton10",   "SpeedButton11",
        "b_AdicionaProduto",  "SpeedButton8",       "b_ExcluiProduto",    "btnCopiar",       "AddContraMarca",
        "ExclContraMarca",    "AltContraMarca",     "b_adiciona",         "b_modifica",      "b_exclui",
        "b_MoverContainer",   "b_CopiarContainer",  "btnEncerrarExpedicao", "b_AdicionaDesconto",
        "b_ModificaDesconto", "b_ExcluiDesconto",   "B_ImprimeDocumento",   "btnAdicionarDoc", "btnExcluirDoc",
        "btnAlterarDoc"};
    return c;
}

// Called without lines, it gives a query with no statement. The object in charge of that list
// supplies the text later, as the discounts do, and Reabre passes over the query until then.
std::unique_ptr<db::Query> Consulta(const QString& nome, const QStringList& linhas = {}) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    if (!linhas.isEmpty()) q->SQL().Assign(linhas);
    return q;
}

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// An editable control shows the window colour, a locked one the button face.
void Colore(ui::Control& c, bool editavel, QPalette::ColorRole travado = QPalette::Button) {
    // The colours come from the application's palette and so follow the desktop's scheme. The last
    // parameter picks another colour for the locked state; the commission fields use the window
    // background.
    c.SetColor(QPalette().color(editavel ? QPalette::Base : travado));
}

void Habilita(ui::Control& c, bool editavel, QPalette::ColorRole travado = QPalette::Button) {
    // Locks by read-only and leaves the enabled state alone. The currency field depends on this:
    // its enabled state carries a second, separate lock, set by HabilitaMoeda.
    c.SetReadOnly(!editavel);
    Colore(c, editavel, travado);
}

// Writes a value into the order only when it changes it, so that settling what is
// already there leaves the order unchanged.
void Atribui(db::DataSet& d, const char* campo, const db::Value& valor) {
    // Null is compared apart from the text because a null and an empty string look the same as
    // text. Writing 5 over 5 does nothing, while null over 0 or 0 over null is written.
    db::Field& f = d.FieldByName(QString::fromLatin1(campo));
    if (f.IsNull() != valor.IsNull() || f.AsString() != valor.AsString()) f.SetValue(valor);
}

void Limpa(db::DataSet& d, std::initializer_list<const char*> campos) {
    // Goes through Atribui, so columns that are already null are not written again.
    for (const char* c : campos) Atribui(d, c, db::Value());
}

// A column of the first row; 0 when the list is closed, empty or without it.
double Primeiro(db::Query& q, const char* campo) {
    // FindField gives null for an unknown column instead of failing, which lets the caller ask for
    // a total that the list's statement may not have.
    db::Field* f = q.Active() && !q.IsEmpty() ? q.FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

int Parametro(db::Query& q, const char* campo) {
    // A closed query, a company without a parameter row and an unknown column all read as 0.
    // Callers test for 1 to switch something on, so a company without parameters gets the plain
    // behaviour.
    if (!q.Active() || q.IsEmpty()) return 0;
    db::Field* f = q.FindField(QString::fromLatin1(campo));
    return f ? f->AsInteger() : 0;
}

}  // namespace

// Reopens a list for the order with the parameters its statement has; a list
// without a statement yet stays closed.
void Reabre(db::Query& q, std::initializer_list<std::pair<const char*, db::Value>> parametros) {
    // An empty statement cannot be opened, so such a list is left alone rather than raising an
    // error while its tab is shown.
    if (q.SQL().IsEmpty()) return;
    q.Close();
    // Parameters the statement does not have are skipped, so callers may offer more than a list
    // uses. The query is closed first and opened last, so that the rows belong to the new values.
    for (const auto& [nome, valor] : parametros)
        if (db::Param* p = q.Params().FindParam(QString::fromLatin1(nome))) p->SetValue(valor);
    q.Open();
}

// The order of work matters: sources are registered, the controls are built, their pointers are
// fetched, and only then are the helper objects made, since they use those pointers. Most queries
// start without a statement and get it from the helper in charge. The order, the weeks and the
// companies come from the caller and are only referred to, so they must be there as long as the
// form uses them.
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
      Q_Invoice(Consulta(QStringLiteral("Q_Invoice"))),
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
      Q_Integracao_OSGT(Consulta(QStringLiteral("Q_Integracao_OSGT"))),
      Q_VerificaIntegracaoFila(Consulta(QStringLiteral("Q_VerificaIntegracaoFila"))),
      Q_TipoExportacao(Consulta(QStringLiteral("Q_TipoExportacao"))),
      Q_VerificaPedFaturado(Consulta(QStringLiteral("Q_VerificaPedFaturado"))),
      Q_Relatorio(Consulta(QStringLiteral("Q_Relatorio"))),
      DS_TipoExportacao(Q_TipoExportacao.get()),
      DS_OrdemLinhaOP(Q_OrdemLinhaOP.get()),
      DS_EtqOv(Q_EtqOv.get()),
      DS_OrdensPagamento(Q_OrdensPagamento.get()),
      DS_Integracao_OSGT(Q_Integracao_OSGT.get()),
      DS_Invoice(Q_Invoice.get()),
      DS_Container(Q_Container.get()),
      DS_ContainerProduto(Q_ContainerProduto.get()),
      DS_Produto(Q_Produto.get()),
      DS_Desconto(Q_Desconto.get()),
      DS_ContraMarca(Q_ContraMarca.get()),
      DS_OrdemCompra(Q_OrdemCompra.get()),
      DS_OrdemVendaDocumento(Q_OrdemVendaDocumento.get()),
      DS_DocsAnexos(qryDocsAnexos.get()),
      DS_Anexos(Q_Anexos.get()),
      DS_ContratoCambio(Q_ContratoCambio.get()),
      DS_ResumoFinanceiro(Q_ResumoFinanceiro.get()),
      DS_TitulosPagarJurosContrato(Q_TitulosPagarJurosContrato.get()),
      DS_MovimentacaoFinanceira(qryMovimentacaoFinanceira.get()),
      DS_OPInvoice(qryOPInvoice.get()),
      DS_InvoiceContrato(qryInvoiceContrato.get()),
      DS_ResumoFinanceiroHistorico(qryResumoFinanceiroHistorico.get()),
      ordem_(ordem),
      empresas_(empresas) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    SetCaption(QStringLiteral("Detalhes Ordem Venda de Exportação"));
    // The control table names its sources as text. Each name has to be known to the builder before
    // Monta runs, and a source added to the table needs a line here.
    Tela.Construtor()
        .Source(QStringLiteral("DS_MainTable"), &ordem)
        .Source(QStringLiteral("dsSemanas"), &semanas)
        .Source(QStringLiteral("DS_TipoExportacao"), &DS_TipoExportacao)
        .Source(QStringLiteral("DS_OrdemLinhaOP"), &DS_OrdemLinhaOP)
        .Source(QStringLiteral("DS_EtqOv"), &DS_EtqOv)
        .Source(QStringLiteral("DS_OrdensPagamento"), &DS_OrdensPagamento)
        .Source(QStringLiteral("DS_Integracao_OSGT"), &DS_Integracao_OSGT)
        .Source(QStringLiteral("DS_Invoice"), &DS_Invoice)
        .Source(QStringLiteral("DS_Container"), &DS_Container)
        .Source(QStringLiteral("DS_ContainerProduto"), &DS_ContainerProduto)
        .Source(QStringLiteral("DS_Produto"), &DS_Produto)
        .Source(QStringLiteral("DS_Desconto"), &DS_Desconto)
        .Source(QStringLiteral("DS_ContraMarca"), &DS_ContraMarca)
        .Source(QStringLiteral("DS_OrdemCompra"), &DS_OrdemCompra)
        .Source(QStringLiteral("DS_OrdemVendaDocumento"), &DS_OrdemVendaDocumento)
        .Source(QStringLiteral("DS_DocsAnexos"), &DS_DocsAnexos)
        .Source(QStringLiteral("DS_Anexos"), &DS_Anexos)
        .Source(QStringLiteral("DS_ContratoCambio"), &DS_ContratoCambio)
        .Source(QStringLiteral("DS_ResumoFinanceiro"), &DS_ResumoFinanceiro)
        .Source(QStringLiteral("DS_TitulosPagarJurosContrato"), &DS_TitulosPagarJurosContrato)
        .Source(QStringLiteral("DS_MovimentacaoFinanceira"), &DS_MovimentacaoFinanceira)
        .Source(QStringLiteral("DS_OPInvoice"), &DS_OPInvoice)
        .Source(QStringLiteral("DS_InvoiceContrato"), &DS_InvoiceContrato)
        .Source(QStringLiteral("DS_ResumoFinanceiroHistorico"), &DS_ResumoFinanceiroHistorico);
    Tela.MontaBarra({Telas::Botao("B_Imprimir", "&Imprimir"), Telas::Botao("B_Integrar_OSGT", "Integrar OSGT")}, {});
    // Each function takes the control table and gives it back with the controls of its area added.
    // They run from the inside out: the header's look-ups first, the production tab last. Controls
    // that seem to be absent from Componentes come from one of them.
    Tela.Monta(U_OrdemVendaExportacaoProducao::ComProducao(U_OrdemVendaExportacaoTextos::ComTextos(
        U_OrdemVendaExportacaoAnexos::ComAnexos(U_OrdemVendaFinanceiro::ComFinanceiro(
            U_OrdemCompraOrdem::ComOrdemCompra(U_OrdemVendaConsultas::ComCabecalho(Componentes())))))));
    // The controls exist only from here on. The text passed to Get must be the name in the table
    // and the type must fit its kind.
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
    dbeCodigoCliente = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoCliente"));
    b_cliente = b.Get<ui::SpeedButton>(QStringLiteral("b_cliente"));
    dbeCodigoPais = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoPais"));
    b_pais = b.Get<ui::SpeedButton>(QStringLiteral("b_pais"));
    SpeedButton9 = b.Get<ui::Button>(QStringLiteral("SpeedButton9"));
    SpeedButton10 = b.Get<ui::Button>(QStringLiteral("SpeedButton10"));
    SpeedButton11 = b.Get<ui::Button>(QStringLiteral("SpeedButton11"));
    pnlOSGT = b.Get<ui::Panel>(QStringLiteral("pnlOSGT"));
    dbtStatusIntegracao = b.Get<ui::DBText>(QStringLiteral("dbtStatusIntegracao"));
    dbtTipoTransacao = b.Get<ui::DBText>(QStringLiteral("dbtTipoTransacao"));
    dbeCodigoFormaPagamento = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoFormaPagamento"));
    b_FormaPagamento = b.Get<ui::SpeedButton>(QStringLiteral("b_FormaPagamento"));
    rgPrePagamento = b.Get<ui::DBRadioGroup>(QStringLiteral("rgPrePagamento"));
    dbePortoDestino = b.Get<ui::DBEdit>(QStringLiteral("dbePortoDestino"));
    btnPortoDestino = b.Get<ui::SpeedButton>(QStringLiteral("btnPortoDestino"));
    dbeCodigoIncoterms = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoIncoterms"));
    b_incoterms = b.Get<ui::SpeedButton>(QStringLiteral("b_incoterms"));
    cmbValidity = b.Get<ui::DBComboBox>(QStringLiteral("cmbValidity"));
    cmbTemperature = b.Get<ui::DBComboBox>(QStringLiteral("cmbTemperature"));
    cmbPacking = b.Get<ui::DBComboBox>(QStringLiteral("cmbPacking"));
    // The texts are free: the lists only suggest.
    for (ui::DBComboBox* c : {cmbValidity, cmbTemperature, cmbPacking}) c->SetStyle(ui::ComboStyle::DropDown);
    DTVProduto = b.Get<ui::LevelGrid>(QStringLiteral("DTVProduto"));
    DTV_Desconto = b.Get<ui::LevelGrid>(QStringLiteral("DTV_Desconto"));
    grdContraMarca = b.Get<ui::LevelGrid>(QStringLiteral("grdContraMarca"));
    b_AdicionaDesconto = b.Get<ui::Button>(QStringLiteral("b_AdicionaDesconto"));
    b_ModificaDesconto = b.Get<ui::Button>(QStringLiteral("b_ModificaDesconto"));
    b_ExcluiDesconto = b.Get<ui::Button>(QStringLiteral("b_ExcluiDesconto"));
    // The caption is kept because HabilitaCamposProforma blanks it while a proforma fixes the
    // products and has to put it back when none does.
    novaLinhaProduto_ = DTVProduto->NewRowCaption();
    b_AdicionaProduto = b.Get<ui::Button>(QStringLiteral("b_AdicionaProduto"));
    SpeedButton8 = b.Get<ui::Button>(QStringLiteral("SpeedButton8"));
    b_ExcluiProduto = b.Get<ui::Button>(QStringLiteral("b_ExcluiProduto"));
    btnCopiar = b.Get<ui::Button>(QStringLiteral("btnCopiar"));
    grdInvoice = b.Get<ui::LevelGrid>(QStringLiteral("grdInvoice"));
    b_adiciona = b.Get<ui::Button>(QStringLiteral("b_adiciona"));
    b_modifica = b.Get<ui::Button>(QStringLiteral("b_modifica"));
    b_exclui = b.Get<ui::Button>(QStringLiteral("b_exclui"));
    edSaldo = b.Get<ui::Edit>(QStringLiteral("edSaldo"));
    dbeDestinoAbate = b.Get<ui::DBEdit>(QStringLiteral("dbeDestinoAbate"));
    btnDestinoAbate = b.Get<ui::SpeedButton>(QStringLiteral("btnDestinoAbate"));
    dbeNumeroProforma = b.Get<ui::DBEdit>(QStringLiteral("dbeNumeroProforma"));
    btnProforma = b.Get<ui::SpeedButton>(QStringLiteral("btnProforma"));
    dbeCodigoMoeda = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoMoeda"));
    b_moeda = b.Get<ui::SpeedButton>(QStringLiteral("b_moeda"));
    gbComissao = b.Get<ui::GroupBox>(QStringLiteral("gbComissao"));
    dbeCodigoAgente = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoAgente"));
    b_agente = b.Get<ui::SpeedButton>(QStringLiteral("b_agente"));
    dbePercentualComissao = b.Get<ui::DBEdit>(QStringLiteral("dbePercentualComissao"));
    dbeDadosBanco = b.Get<ui::DBEdit>(QStringLiteral("dbeDadosBanco"));
    dbcTipoComissao = b.Get<ui::DBComboBox>(QStringLiteral("dbcTipoComissao"));
    dbTipoExportacao = b.Get<ui::DBLookupComboBox>(QStringLiteral("dbTipoExportacao"));
    btnEncerrarExpedicao = b.Get<ui::Button>(QStringLiteral("btnEncerrarExpedicao"));
    B_ImprimeDocumento = b.Get<ui::Button>(QStringLiteral("B_ImprimeDocumento"));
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
    // Changing the page is what loads the lists behind the tabs, in PageControl1Change.
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    TabDados->OnShow = [this](QObject* s) { TabDadosShow(s); };
    // One handler serves click, entry and exit, so it can run several times for a single choice.
    // It derives everything from the current choice, and repeating it changes nothing more.
    rgCategoria->OnClick = rgCategoria->OnEnter = rgCategoria->OnExit = [this](QObject* s) { rgCategoriaClick(s); };
    rdgTipo->OnClick = rdgTipo->OnEnter = rdgTipo->OnExit = [this](QObject*) { AplicaRegraTipo(); };
    // A group box takes no focus of its own: its first stop stands for entering it.
    dbeCodigoAgente->OnEnter = [this](QObject* s) { gbComissaoEnter(s); };
    // The header's look-ups (the country and destination exits among them) and the proforma.
    U_OrdemVendaConsultas::Liga(*this);
    U_OrdemVendaProforma::Liga(*this);
    FirstTabField = dbeDescricao;
    // Hidden until AplicaRegraTipo finds an order of type ED.
    TabProducao->SetTabVisible(false);
    // Runs before HabilitaComandos below because it gives the invoice buttons their handlers.
    LigaInvoices();
    // Each of these objects takes over one area of the form and gets the form itself, so the
    // queries and control pointers it uses must already be set. They are held by unique pointers
    // and go with the form.
    Produtos = std::make_unique<U_OrdemVendaExportacaoProdutos::TProdutosOrdem>(*this);
    Producao = std::make_unique<U_OrdemVendaExportacaoProducao::TProducaoOrdem>(*this);
    OrdensCompra = std::make_unique<U_OrdemCompraOrdem::TOrdemCompraOrdem>(*this);
    Descontos = std::make_unique<U_OrdemVendaExportacaoDescontos::TDescontosOrdem>(*this);
    ContraMarcas = std::make_unique<U_OrdemVendaExportacaoContraMarcas::TContraMarcasOrdem>(*this);
    // The finance object also gets the order's data source, which belongs to the caller and not to
    // this form.
    Financeiro = std::make_unique<U_OrdemVendaFinanceiro::TFinanceiroOrdem>(*this, ordem_);
    Relatorio = std::make_unique<U_OrdemVendaRelatorio::TRelatorioOrdemVenda>(*Q_Relatorio);
    B_Imprimir->OnClick = [this](QObject*) { U_OrdemVendaImpressao::B_ImprimirClick(*this); };
    U_OrdemVendaExportacaoComplemento::Liga(*this, ordem);
    Anexos = std::make_unique<U_OrdemVendaExportacaoAnexos::TAnexosOrdem>(*this);
    Textos = std::make_unique<U_OrdemVendaExportacaoTextos::TTextosOrdem>(*this);
    // Has to follow the bindings above: a command is switched on only if it already has its
    // OnClick, so a handler bound after this line would leave its button off.
    HabilitaComandos();
    Tela.Conclui();
    Created();
}

// The controls let go of the list's source before the form's own members go.
TF_OrdemVendaExportacaoDetalhe::~TF_OrdemVendaExportacaoDetalhe() {
    // The body of a destructor runs before the members are destroyed, so the queries and sources
    // still exist while the controls are detached from them. Left attached, controls that go later
    // would still refer to sources that are gone.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
    // A look-up combo has a second link, to the source of its list, which the loop above does not
    // clear.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(c)) l->SetListSource(nullptr);
    for (ui::DBGrid* g : {grdLinhaOP, grdOrdensPagamento}) g->SetDataSource(nullptr);
    // The sub-forms are freed here, by hand, while the queries and helper objects they work with
    // are still alive. The test skips those that were not made. A new sub-form held by a plain
    // pointer has to be added to this list.
    for (ui::Form* f : {F_OrdemVendaExportacaoDetalheInvoice, F_OrdemVendaExportacaoDetalheContainer,
                        F_OrdemVendaExportacaoDetalheDesconto, F_OrdemVendaExportacaoDetalheMoverContainer,
                        F_OrdemVendaExportacaoDetalheCopiarContainer, F_OrdemVendaExportacaoDetalheProduto,
                        F_OrdemVendaExportacaoComplemento, F_OrdemVendaExportacaoDetalheDocsAnexos,
                        F_OrdemVendaExportacaoCopia, F_OrdemVendaExportacaoDetalheContraMarca})
        if (f) f->Free();
}

void TF_OrdemVendaExportacaoDetalhe::CalculaTotalProdutoOrdem() { Produtos->CalculaTotalProdutoOrdem(); }

bool TF_OrdemVendaExportacaoDetalhe::ValidaQuantidadeProduzida() { return Produtos->ValidaQuantidadeProduzida(); }

// A command whose step (and the sub-form it opens) is not part of the library yet
// has no click handler and stays off.
void TF_OrdemVendaExportacaoDetalhe::Libera(ui::Control& comando, bool ativo) {
    comando.SetEnabled(ativo && comando.OnClick);
}

void TF_OrdemVendaExportacaoDetalhe::HabilitaComandos() {
    // The walk covers the controls other units added as well as those of the table here. Only
    // controls whose name is in Comandos are touched; a listed name without a control is simply
    // not met.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* comando = dynamic_cast<ui::Control*>(c); comando && Comandos().contains(c->Name()))
            Libera(*comando, true);
}

void TF_OrdemVendaExportacaoDetalhe::reiniciaControlesTela() {
    // PageControl1Change loads a list only while its flag is false. Clearing the flags at each
    // showing makes the tabs load again; if they stayed set, a form shown for another order would
    // keep the rows of the one before.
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

// Index 0 is "Com Contrato", the first choice of rgCategoria in the table. Reordering the choices
// there would turn this test round.
bool TF_OrdemVendaExportacaoDetalhe::ComContrato() const { return rgCategoria->ItemIndex() == 0; }

bool TF_OrdemVendaExportacaoDetalhe::Inserindo() const {
    // The source may have no dataset, which counts as not inserting.
    const db::DataSet* d = ordem_.GetDataSet();
    return d && d->State() == db::DataSetState::Insert;
}

QWidget* TF_OrdemVendaExportacaoDetalhe::ControleDoCampo(const QString& campo) const {
    // The first control bound to the order's source with this column is taken, whatever the case
    // of the name. Controls of other sources are passed over, because column names such as
    // VALOR_FRETE repeat between lists. A column without a control gives null.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c);
            d && d->DataSource() == &ordem_ && d->DataField().compare(campo, Qt::CaseInsensitive) == 0)
            return qobject_cast<QWidget*>(c->Object());
    return nullptr;
}

// Reads the company's export parameters and applies what depends on them and on the category: the
// proforma fields, the production release column, the parent company's numbering and the RTC tab.
// It runs from FormShow and after each category change. Without an open order it does nothing.
void TF_OrdemVendaExportacaoDetalhe::buscaParametrosExp() {
    db::DataSet* ordem = ordem_.GetDataSet();
    if (!ordem || !ordem->Active()) return;
    const double empresa = ordem->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    Reabre(*Q_ParametroExportacao, {{"codigo_empresa", empresa}});
    // A proforma is called for only when the company works with them and the order has a contract.
    // Both are needed: switching the category to "Sem Contrato" locks the field even in a company
    // that uses proformas.
    const bool exige = Parametro(*Q_ParametroExportacao, "UTILIZA_PROFORMA") == 1 && ComContrato();
    Habilita(*dbeNumeroProforma, exige);
    btnProforma->SetEnabled(exige);
    obrigaInformarProforma = exige;
    if (ui::GridColumn* liberado = grdLinhaOP->ColumnByField(QStringLiteral("LIBERADO")))
        liberado->SetReadOnly(exige && Parametro(*Q_ParametroExportacao, "DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1);
    // Where no proforma applies, an order in edit loses the proforma it had, so that none stays
    // behind in a locked field. An order that is only being looked at is not changed. Columns the
    // order's statement lacks are skipped.
    if (!exige && Editando(*ordem))
        for (const char* campo : {"NUMERO_PROFORMA", "ID_PROFORMA", "IMPORTADOR_PROFORMA"})
            if (db::Field* f = ordem->FindField(QString::fromLatin1(campo))) f->Clear();
    // The numbering parameters are read from the parent company when the order belongs to another
    // one. The parent's code must be known by now, which is why FormShow looks it up before
    // calling this.
    if (empresa != empresaMatriz) Reabre(*Q_ParametroMatriz, {{"codigo_empresa_matriz", empresaMatriz}});
    TabSheetrtc->SetTabVisible(Parametro(*Q_ParametroExportacao, "UTILIZA_ARQUIVO_RTC") == 1);
}

void TF_OrdemVendaExportacaoDetalhe::HabilitaMoeda(double vIdOrdemVenda) {
    // The currency has two separate locks: disabled when containers were released or billed,
    // read-only when a proforma fixes it. Released containers switch off field and search button
    // alike; a proforma alone switches off only the button and leaves the field enabled but
    // read-only.
    const bool liberada = Banco::ContainersLiberadosFaturados(vIdOrdemVenda) > 0;
    // A currency a linked proforma fixes stays locked once released.
    const bool livre = !liberada && !dbeCodigoMoeda->ReadOnly();
    Colore(*dbeCodigoMoeda, livre);
    dbeCodigoMoeda->SetEnabled(!liberada);
    b_moeda->SetEnabled(livre);
}

// Settles the country and, from it, the destination market. It runs when the country field is left
// and again from FormShow, which is why values are written through Atribui: looking at an order
// that is already settled must not change it. At the end it calls dbeDestinoAbateExit, so that the
// limits follow the destination.
void TF_OrdemVendaExportacaoDetalhe::dbeCodigoPaisExit(QObject*) {
    db::DataSet& ordem = Tabela();
    auto destinoLivre = [this](bool livre) {
        Habilita(*dbeDestinoAbate, livre);
        btnDestinoAbate->SetEnabled(livre);
    };
    const db::Value pais = ordem.FieldByName(QStringLiteral("CODIGO_PAIS")).Value();
    // A code of 0 counts as no country. The destination depends on the country, so it is cleared
    // and its field opened.
    if (pais.IsNull() || pais.AsFloat() == 0) {
        Limpa(ordem, {"ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE"});
        destinoLivre(true);
        return;
    }
    const db::Value nome =
        U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.PAIS"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PAIS"), pais);
    // A code that finds no name is wrong, so after the warning the country and whatever hangs on
    // it are cleared, and the method ends before any destination is looked up.
    if (nome.IsNull()) {
        ui::MessageDlg(QStringLiteral("País não cadastrado no Sistema"), ui::MsgDlgType::Warning, ui::mbOK);
        Limpa(ordem, {"DESCRICAO_PAIS", "CODIGO_PAIS", "ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE"});
        destinoLivre(true);
        return;
    }
    Atribui(ordem, "DESCRICAO_PAIS", nome);
    const auto destinos = Banco::DestinosAbatePais(pais);
    if (destinos.empty()) {
        Limpa(ordem, {"ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE"});
    } else {
        // A destination of the country the order already has stays (the rule also
        // runs at every showing); the first one is only a proposal.
        auto destino = destinos.front();
        // The ids are compared as text. If the country allows 3, 7 and 9, an order holding 7 keeps
        // it, while an order holding 4 or nothing gets 3, the first.
        for (const auto& d : destinos)
            if (d.first.AsString() == ordem.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).AsString()) destino = d;
        Atribui(ordem, "ID_DESTINO_ABATE", destino.first);
        Atribui(ordem, "DESCRICAO_DESTINO_ABATE", destino.second);
    }
    // With exactly one possible destination there is nothing to choose, so the field is locked.
    // With none, or with two or more, it stays open.
    destinoLivre(destinos.size() != 1);
    dbeDestinoAbateExit(dbeDestinoAbate);
}

// Checks the destination against the country and copies its description and counter-mark rule into
// the order. The rule is kept in the order itself, so the tab's visibility, here and in FormShow,
// can be read from the row without another search.
void TF_OrdemVendaExportacaoDetalhe::dbeDestinoAbateExit(QObject*) {
    db::DataSet& ordem = Tabela();
    const db::Value destino = ordem.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).Value();
    if (destino.AsFloat() != 0) {
        const db::Value pais = ordem.FieldByName(QStringLiteral("CODIGO_PAIS")).Value();
        // A destination is only valid for a country. The focus goes to the country field, and
        // Abort ends whatever led here, so nothing continues with half a pair. A call from
        // dbeCodigoPaisExit has already made sure of the country.
        if (pais.AsString().isEmpty()) {
            ui::MessageDlg(QStringLiteral("Informe o País"), ui::MsgDlgType::Warning, ui::mbOK);
            dbeCodigoPais->SetFocus();
            throw Abort();
        }
        if (const auto d = Banco::DestinoAbateDoPais(destino, pais)) {
            Atribui(ordem, "DESCRICAO_DESTINO_ABATE", d->descricao);
            Atribui(ordem, "EXIGE_CONTROLE_CONTRA_MARCA", d->exigeContraMarca);
            // The volume and weight limits come from the destination only when it demands
            // counter-mark control.
            if (d->exigeContraMarca.AsInteger() == 1) {
                Atribui(ordem, "QUANTIDADE_MAXIMA_VOLUME", d->volumeMaximo);
                Atribui(ordem, "QUANTIDADE_MAXIMA_PESO", d->pesoMaximo);
            }
        } else {
            // An unknown or inactive destination is emptied rather than kept, and the focus
            // returns to its field so that another can be typed.
            ui::ShowMessage(QStringLiteral("Destino não cadastrado ou inativo!"));
            dbeDestinoAbate->SetFocus();
            Limpa(ordem, {"ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE", "EXIGE_CONTROLE_CONTRA_MARCA"});
        }
    } else {
        Limpa(ordem, {"DESCRICAO_DESTINO_ABATE", "EXIGE_CONTROLE_CONTRA_MARCA", "QUANTIDADE_MAXIMA_VOLUME",
                      "QUANTIDADE_MAXIMA_PESO"});
    }
    // Evaluated after every branch above that returns normally, so the tab goes away when the
    // destination is cleared and appears when it demands the control.
    TabContraMarca->SetTabVisible(ordem.FieldByName(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")).AsInteger() == 1);
}

void TF_OrdemVendaExportacaoDetalhe::HabilitaPrePagamento() {
    db::DataSet& ordem = Tabela();
    const QString forma = ordem.FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).AsString();
    // The tests run from left to right, so the percentage is looked up only for an order that has
    // a payment term and no proforma. A term with 30 per cent in advance opens the choice, one
    // with 0 leaves it off.
    rgPrePagamento->SetEnabled(!forma.isEmpty() && ordem.FieldByName(QStringLiteral("ID_PROFORMA")).AsFloat() == 0 &&
                               Banco::PercentualAdiantamento(forma) > 0);
}

// Locks what a linked proforma has already settled: currency, country, port, payment term,
// incoterm and the product list. An ID_PROFORMA other than 0 means linked. Each call sets both
// directions, so the same method opens the fields again when the proforma is taken off.
void TF_OrdemVendaExportacaoDetalhe::HabilitaCamposProforma() {
    db::DataSet& ordem = Tabela();
    const bool proforma = ordem.FieldByName(QStringLiteral("ID_PROFORMA")).AsFloat() != 0;
    const std::pair<ui::DBEdit*, ui::SpeedButton*> fixados[] = {{dbeCodigoMoeda, b_moeda},
                                                                {dbeCodigoPais, b_pais},
                                                                {dbePortoDestino, btnPortoDestino},
                                                                {dbeCodigoFormaPagamento, b_FormaPagamento},
                                                                {dbeCodigoIncoterms, b_incoterms}};
    // The search button is switched with its field, since a pick would otherwise write into a
    // field that is locked for typing.
    for (const auto& [campo, pesquisa] : fixados) {
        Habilita(*campo, !proforma);
        pesquisa->SetEnabled(!proforma);
    }
    // Containers released and billed keep the currency whatever the proforma says.
    b_moeda->SetEnabled(!proforma && dbeCodigoMoeda->Enabled());
    if (!dbeCodigoMoeda->Enabled()) Colore(*dbeCodigoMoeda, false);
    // The grid and the buttons below are locked together; locking only one would leave another way
    // to change the products.
    DTVProduto->SetReadOnly(proforma);
    DTVProduto->SetNewRowCaption(proforma ? QString() : novaLinhaProduto_);
    for (ui::Button* b : {b_AdicionaProduto, b_ExcluiProduto, btnCopiar}) Libera(*b, !proforma);
    // Altering an item stays possible with a proforma, unlike adding, deleting and copying.
    Libera(*SpeedButton8, true);
    // The importer is locked only when there is a proforma and the order has an importer. With a
    // proforma but no importer, the field stays open so that one can be entered.
    const bool cliente = proforma && !ordem.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull();
    Habilita(*dbeCodigoCliente, !cliente);
    b_cliente->SetEnabled(!cliente);
    Libera(*SpeedButton9, !cliente);
}

// The invoices' total in the sale currency, as the invoice grid's footer sums it.
double TF_OrdemVendaExportacaoDetalhe::SomaVendaInvoices() {
    db::Field* valor = Q_Invoice->Active() ? Q_Invoice->FindField(QStringLiteral("VALOR_MOEDA_VENDA")) : nullptr;
    double soma = 0;
    // The rows are read by index and the current record is not moved, so the invoice in focus
    // stays where it is. A closed list gives 0.
    if (valor)
        for (int r = 0; r < Q_Invoice->RecordCount(); ++r) soma += Q_Invoice->ValueAt(r, *valor).AsFloat();
    return soma;
}

void TF_OrdemVendaExportacaoDetalhe::LegendasValorInvoice() {
    db::DataSet& ordem = Tabela();
    // Each pair links a value column to the order's column with its currency sign. If CIFRA_MOEDA
    // holds US$, the column is headed "Valor US$". The second pair uses the sale currency, the
    // first the national one.
    const std::pair<const char*, const char*> colunas[] = {{"VALOR_MOEDA_NACIONAL", "CIFRA_MOEDA_NACIONAL"},
                                                           {"VALOR_MOEDA_VENDA", "CIFRA_MOEDA"}};
    for (const auto& [coluna, cifra] : colunas)
        if (ui::LevelColumn* c = grdInvoice->ColumnByField(0, QString::fromLatin1(coluna)))
            c->title = QStringLiteral("Valor ") + ordem.FieldByName(QString::fromLatin1(cifra)).AsString();
    // A changed title is only a change to the column's description; the grid shows it once it is
    // rebuilt.
    grdInvoice->Rebuild();
}

// Switches the value columns between two ways of pricing. With the FOB base, the product grid
// shows the FOB price and the freight and locks the sale price; without it, those two are hidden
// and the sale price is typed directly.
void TF_OrdemVendaExportacaoDetalhe::ConfiguraColunasValor() {
    // Without the company's parameters the columns keep the layout they had.
    if (!Q_ParametroExportacao->Active() || Q_ParametroExportacao->IsEmpty()) return;
    const bool fob = Parametro(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB") == 1;
    auto coluna = [](ui::LevelGrid& g, int nivel, const char* campo) -> ui::LevelColumn& {
        // The result is used without a null test, so each field named below has to exist on the
        // level given with it. Taking a column out of the grid's table means taking it out here
        // too.
        return *g.ColumnByField(nivel, QString::fromLatin1(campo));
    };
    coluna(*DTVProduto, 0, "VALOR_UNITARIO_FOB").visible = fob;
    coluna(*DTVProduto, 0, "VALOR_FRETE").visible = fob;
    ui::LevelColumn& venda = coluna(*DTVProduto, 0, "VALOR_UNITARIO");
    venda.readOnly = fob;
    venda.style = fob ? ui::ColumnStyle::ReadOnly : ui::ColumnStyle::Editable;
    // Freight is shown in one place only below the invoice: on the container without the FOB base,
    // on each product with it.
    coluna(*grdInvoice, 1, "VALOR_FRETE").visible = !fob;
    for (const char* campo : {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE"})
        coluna(*grdInvoice, 2, campo).visible = fob;
    coluna(*grdInvoice, 2, "VALOR").visible = true;
    DTVProduto->Rebuild();
    grdInvoice->Rebuild();
}

// Fits the form to the company's OSGT setting. It relies on the parameters and the queue query
// already being open, so FormShow calls it after both.
void TF_OrdemVendaExportacaoDetalhe::ConfiguraOSGT() {
    db::DataSet& ordem = Tabela();
    const bool integra = Parametro(*Q_ParametroExportacao, "UTILIZA_INTEGRACAO_OSGT") == 1;
    B_Integrar_OSGT->SetVisible(integra);
    pnlOSGT->SetVisible(integra);
    // Without the integration, invoices may be edited whatever the second parameter says. With it,
    // the answer is that parameter: 1 allows adding and deleting, 0 or a missing value does not.
    const bool editaInvoice = !integra || Parametro(*Q_ParametroExportacao, "OSGT_PERMITE_EDITAR_INVOICE") == 1;
    Libera(*b_adiciona, editaInvoice);
    Libera(*b_exclui, editaInvoice);
    // The menu items copy the state the buttons really have, because Libera leaves a button
    // without a handler off even when asked to enable it.
    Adiciona2->SetEnabled(b_adiciona->Enabled());
    Exclui2->SetEnabled(b_exclui->Enabled());
    if (integra) {
        Q_TipoExportacao->Close();
        Q_TipoExportacao->Open();
        dbTipoExportacao->SetEnabled(true);
        if (Editando(ordem)) {
            // An order in edit that has no export type yet gets 01. A type already chosen is kept.
            db::Field& tipo = ordem.FieldByName(QStringLiteral("TIPO_EXPORTACAO_OSGT"));
            if (tipo.AsString().isEmpty()) tipo.SetAsString(QStringLiteral("01"));
            // Only an order without a queue row may still be queued.
            const bool naFila = Q_Integracao_OSGT->Active() && !Q_Integracao_OSGT->IsEmpty() &&
                                Q_Integracao_OSGT->FieldByName(QStringLiteral("CHAVE")).AsFloat() == IdOrdem();
            Libera(*B_Integrar_OSGT, !naFila);
        }
    }
    // A new order has nothing in the queue, so the two status texts are blanked instead of showing
    // those of another record.
    if (Inserindo())
        for (ui::DBText* t : {dbtStatusIntegracao, dbtTipoTransacao}) t->SetCaption(QString());
}

void TF_OrdemVendaExportacaoDetalhe::PreencheSugestoes() {
    db::DataSet& ordem = Tabela();
    const double empresa = ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    const std::pair<ui::DBComboBox*, const char*> listas[] = {
        {cmbValidity, "VALIDITY"}, {cmbTemperature, "TEMPERATURE"}, {cmbPacking, "PACKING"}};
    for (const auto& [combo, coluna] : listas) {
        // The suggestions depend on the order's company, so the lists are replaced as a whole and
        // not added to.
        const QStringList textos = Banco::SugestoesTexto(coluna, empresa);
        combo->SetItems(textos);
        // A new order starts with the first suggestion of each text, if there is one. An existing
        // order keeps what it has, and only its lists are filled.
        if (Inserindo() && !textos.isEmpty()) ordem.FieldByName(QString::fromLatin1(coluna)).SetAsString(textos.front());
    }
}

void TF_OrdemVendaExportacaoDetalhe::ConfiguraCamposComissao(bool OnOff) {
    // TabDadosShow passes whether the order is still without invoices. Once there is one, the
    // commission is locked here and has to be changed on the invoice, as the message in
    // gbComissaoEnter says.
    for (ui::DBEdit* e : {dbeCodigoAgente, dbePercentualComissao, dbeDadosBanco}) Habilita(*e, OnOff, QPalette::Window);
    dbcTipoComissao->SetEnabled(OnOff);
    b_agente->SetEnabled(OnOff);
}

void TF_OrdemVendaExportacaoDetalhe::gbComissaoEnter(QObject*) {
    // ConfiguraCamposComissao locks the whole group at once, so the state of this one combo tells
    // whether the group is locked. The warning appears only then.
    if (dbcTipoComissao->Enabled()) return;
    ui::MessageDlg(QStringLiteral("Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!\r"
                                  "Altere a comissão dentro do detalhe invoice!"),
                   ui::MsgDlgType::Warning, ui::mbOK);
}

void TF_OrdemVendaExportacaoDetalhe::rgCategoriaClick(QObject*) { AtualizaAbasCategoria(); }

// Shows the tabs the category allows and then reads the parameters again, since the need for a
// proforma depends on the category as well. It sets both the visible and the hidden case, so it
// can be called as often as needed.
void TF_OrdemVendaExportacaoDetalhe::AtualizaAbasCategoria() {
    const bool contrato = ComContrato();
    for (ui::TabSheet* aba : {TabInvoices, TabDocumentos, TabDocsAnexos, TabOrdensPagamento})
        aba->SetTabVisible(contrato);
    // Needs the company's flag for financial control in addition to the contract. FormShow reads
    // that flag before it first gets here; the value from an earlier showing would otherwise
    // decide.
    TabFinanceiro->SetTabVisible(contrato && vAtivaControleFinanceiroNaOrdemPagamento);
    pnlTipo->SetVisible(contrato);
    pnlTipo->SetEnabled(contrato);
    buscaParametrosExp();
}

void TF_OrdemVendaExportacaoDetalhe::AplicaRegraTipo() {
    // Without a contract the type is hidden and has no say, so the two tabs are left as they are.
    if (!ComContrato()) return;
    const QString tipo = rdgTipo->Value();
    // An order of type ED shows the production tab and not the purchase order tab, unless the
    // company's parameter asks for purchase orders. IC shows purchase orders and no production. IE
    // and FE show neither, again unless the parameter is 1.
    TabProducao->SetTabVisible(tipo == u"ED");
    TabOrdemCompra->SetTabVisible(tipo == u"IC" || Parametro(*Q_ParametroExportacao, "INFORMAR_ORDEM_COMPRA") == 1);
    // This button is not in the table of this form, so it is searched by name and may be absent.
    if (auto* altera = findChild<ui::Button*>(QStringLiteral("b_AlteraOrdemCompra")))
        altera->SetVisible(Parametro(*Q_ParametroExportacao, "INFORMAR_ORDEM_COMPRA") == 0);
}

void TF_OrdemVendaExportacaoDetalhe::HabilitaCategoriaTipo() {
    // Category and type can be chosen only while the order is being inserted; afterwards they are
    // fixed. The rules that depend on them are applied at once, so the tabs fit the fresh record.
    const bool inserindo = Inserindo();
    rgCategoria->SetEnabled(inserindo);
    rdgTipo->SetEnabled(inserindo);
    rgCategoriaClick(rgCategoria);
    AplicaRegraTipo();
}

void TF_OrdemVendaExportacaoDetalhe::TabDadosShow(QObject*) {
    db::DataSet* ordem = ordem_.GetDataSet();
    if (ordem && ordem->Active()) {
        // The parameters are opened before the invoices because the invoice list takes one of
        // them, the FOB base, as a parameter of its own.
        Reabre(*Q_ParametroExportacao,
               {{"codigo_empresa", ordem->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
        Reabre(*Q_Invoice, {{"id_ordem_venda", IdOrdem()},
                            {"id_invoice", db::Value()},
                            {"utiliza_valor_base_fob", Parametro(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB")}});
        // The invoices are loaded here, although their tab may not have been opened, because the
        // commission fields depend on whether there are any.
        ConfiguraCamposComissao(Q_Invoice->IsEmpty());
    }
    PageControl2->SetActivePage(TabNegociacao);
    // Handles waiting events so that the page change is drawn at once. Other handlers may
    // therefore run inside this call.
    ui::Application::ProcessMessages();
}

// Prepares the form for the order at hand. Many steps rely on earlier ones: the parent company
// before the parameters, the parameters before columns and OSGT, the currency lock before the
// proforma lock, the financial flag before the tabs. Move a step only after checking what it
// reads.
void TF_OrdemVendaExportacaoDetalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    db::Query& ordem = Tabela();
    const double id = IdOrdem();
    // The number is remembered as it was when the form came up, before anything below can clear or
    // change it.
    numeroProformaOld = ordem.FieldByName(QStringLiteral("NUMERO_PROFORMA")).AsString();
    empresaMatriz = U_TARVO::EmpresaMatriz(ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    // A FECHAMENTO that is null means the shipping is still open, so the one button offers to
    // close it; with a value in it, the button offers to undo the closing.
    btnEncerrarExpedicao->SetCaption(ordem.FieldByName(QStringLiteral("FECHAMENTO")).IsNull()
                                         ? QStringLiteral("&Encerrar Expedição")
                                         : QStringLiteral("&Desfazer Encerramento Expedição"));
    // Comes before any list is opened, so that the tabs load afresh for this order.
    reiniciaControlesTela();
    PageControl1->SetActivePage(TabDados);
    buscaParametrosExp();
    // Opened again at each showing, so that ConfiguraOSGT below compares the order with the
    // present state of the queue.
    Q_Integracao_OSGT->Close();
    Q_Integracao_OSGT->Open();
    TabDocumentos->SetTabVisible(false);
    grdLinhaOP->SetVisible(Parametro(*Q_ParametroExportacao, "DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1);
    Libera(*B_ImprimeDocumento, Q_OrdemVendaDocumento->Active() && !Q_OrdemVendaDocumento->IsEmpty());
    LegendasValorInvoice();
    ConfiguraColunasValor();
    TempTarvo.Pasta();
    TabDadosShow(TabDados);
    // HabilitaMoeda has to come before HabilitaCamposProforma, which reads the currency field's
    // enabled state to decide on its colour and search button.
    HabilitaMoeda(id);
    dbeCodigoPaisExit(dbeCodigoPais);
    HabilitaCamposProforma();
    HabilitaPrePagamento();
    const bool inserindo = Inserindo();
    rgCategoria->SetEnabled(inserindo);
    rdgTipo->SetEnabled(inserindo);
    // Read before the category rule runs, since that rule uses it to show or hide the finance tab.
    vAtivaControleFinanceiroNaOrdemPagamento =
        Banco::ControleFinanceiroOrdemPagamento(ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    if (ui::GridColumn* conta = grdOrdensPagamento->ColumnByField(QStringLiteral("NUMERO_CONTA")))
        conta->SetVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    pnlResumoOP->SetVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    if (vAtivaControleFinanceiroNaOrdemPagamento) Reabre(*Q_ResumoFinanceiro, {{"id_ordem_venda", id}});
    // Shows the tabs for the first time with the financial flag of this order's company.
    rgCategoriaClick(rgCategoria);
    if (inserindo) {
        // A new order takes its company's trade name as brand. If the caller's company list is
        // closed there is nothing to look it up in, and the brand is left as it is.
        const db::Value empresa = ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        if (empresas_.Active())
            ordem.FieldByName(QStringLiteral("MARCA"))
                .SetValue(empresas_.Lookup(QStringLiteral("CODIGO_EMPRESA"), {empresa}, QStringLiteral("NOME_FANTASIA")));
    }
    ConfiguraOSGT();
    Reabre(*Q_OrdemCompra, {{"ID_ORDEM_VENDA", id}});
    rgCategoriaClick(rgCategoria);
    // Reads INFORMAR_ORDEM_COMPRA from the parameters, so it follows the category step, which has
    // just opened them again.
    AplicaRegraTipo();
    const bool contraMarca = ordem.FieldByName(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")).AsInteger() == 1;
    TabContraMarca->SetTabVisible(contraMarca);
    Reabre(*Q_ContraMarca, {{"id_ordem_venda", id}});
    Reabre(*qryResumoFinanceiroHistorico, {{"id_ordem_venda", id}});
    // For a new order this also writes the first suggestions into the row. It comes near the end
    // because it needs nothing but the order's company, and no later step depends on it.
    PreencheSugestoes();
}

void TF_OrdemVendaExportacaoDetalhe::FormActivate(QObject* sender) {
    TF_DetailGrid5::FormActivate(sender);
    // Loaded each time the form becomes active, so that purchase orders changed in another window
    // show up on return. With no order open there is no id to ask for.
    if (ordem_.GetDataSet() && ordem_.GetDataSet()->Active()) Reabre(*Q_OrdemCompra, {{"ID_ORDEM_VENDA", IdOrdem()}});
}

void TF_OrdemVendaExportacaoDetalhe::GravaOrdemEmEdicao() {
    // An order that is only being looked at is neither saved nor put into edit. Otherwise the save
    // ends the edit state, and the order is put back into it so that the user can go on typing.
    if (!Editando(Tabela())) return;
    Grava();
    Tabela().Edit();
}

// Loads the lists of the tab just opened. Most are loaded once per showing, guarded by a flag; the
// payment orders are loaded at every visit. Going back and forth therefore keeps the rows and
// position of the guarded lists.
void TF_OrdemVendaExportacaoDetalhe::PageControl1Change(QObject*) {
    ui::TabSheet* aba = PageControl1->ActivePage();
    const double id = IdOrdem();
    if (aba == TabProdutos) {
        db::DataSet& ordem = Tabela();
        if (Editando(ordem)) {
            // The typed header values are posted into the order's row before the products are
            // shown, and the row goes back into edit at once. This happens at every visit, not
            // just the first.
            ordem.Post();
            ordem.Edit();
        }
        if (!abriuProdutosInvoice) {
            Reabre(*Q_Produto, {{"id_ordem_venda", id}});
            Reabre(*Q_Anexos, {{"ID_ORDEM_VENDA", id}});
            abriuProdutosInvoice = true;
        }
    } else if (aba == TabProducao) {
        // The tab can be the active page and yet be hidden by the order's type, in which case
        // nothing is loaded.
        if (!abriuProducao && TabProducao->TabVisible()) {
            Reabre(*Q_OrdemLinhaOP, {{"ID_ORDEM_VENDA", id}});
            Reabre(*Q_EtqOv, {{"ID_ORDEM_VENDA", id}});
            abriuProducao = true;
        }
    } else if (aba == TabInvoices) {
        if (!abriuInvoice) {
            // Loaded again although TabDadosShow did so before, since invoices may have changed in
            // the meantime. The containers and products follow with the same order id, and the
            // grid joins the three by their keys.
            Reabre(*Q_Invoice,
                   {{"id_ordem_venda", id},
                    {"id_invoice", db::Value()},
                    {"utiliza_valor_base_fob", Parametro(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB")}});
            // Under the integration without invoice editing, only existing
            // invoices may still be opened.
            if (Parametro(*Q_ParametroExportacao, "UTILIZA_INTEGRACAO_OSGT") == 1 &&
                Parametro(*Q_ParametroExportacao, "OSGT_PERMITE_EDITAR_INVOICE") == 0)
                Libera(*b_modifica, Q_Invoice->Active() && !Q_Invoice->IsEmpty());
            Invoices->LegendasTransporte();
            Reabre(*Q_Container, {{"id_ordem_venda", id}});
            Reabre(*Q_ContainerProduto, {{"id_ordem_venda", id}});
            abriuInvoice = true;
        }
    } else if (aba == TabFinanceiro) {
        if (!abriuFinanceiro) {
            // The four lists share one parameter and can be opened in a loop. The contracts must
            // be among them, because the balance below reads their total.
            for (db::Query* q : {Q_Desconto.get(), Q_ContratoCambio.get(), Q_ResumoFinanceiro.get(),
                                 Q_TitulosPagarJurosContrato.get()})
                Reabre(*q, {{"id_ordem_venda", id}});
            // The balance is what was invoiced in the sale currency less what the exchange
            // contracts already cover: invoices of 50000 and 30000 with 60000 applied leave
            // 20,000.00. Without contracts the applied total reads as 0, and the balance is the
            // whole sum. It is worked out only when the tab is loaded.
            edSaldo->SetText(text::FormatFloat(QStringLiteral(",0.00"), SomaVendaInvoices() - Primeiro(
                                                                           *Q_ContratoCambio, "VALOR_TOTAL_APLICADO")));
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
        // There is no flag here, so the payment orders and the currency sign in the captions are
        // fresh at every visit.
        Reabre(*Q_OrdensPagamento, {{"id_ordem_venda", id}});
        db::Field* cifra = Q_OrdensPagamento->Active() ? Q_OrdensPagamento->FindField(QStringLiteral("CIFRA")) : nullptr;
        // The closing bracket is joined to the sign once for all five captions. US$ gives "Saldo
        // (Balance) (US$)"; with no list or no such column the brackets stay empty.
        const QString fim = (cifra ? cifra->AsString() : QString()) + u')';
        lbAdiantamentos->SetCaption(QStringLiteral("Adiantamentos (") + fim);
        lbSaldo->SetCaption(QStringLiteral("Saldo (Balance) (") + fim);
        lbDebito->SetCaption(QStringLiteral("Movimentações Débito (") + fim);
        lbCredito->SetCaption(QStringLiteral("Movimentações Crédito (") + fim);
        lbTotalLiquido->SetCaption(QStringLiteral("Total Líquido (") + fim);
    }
}

// Posts in the order given, so callers name the invoice before its containers and those before
// their products; a parent is then posted before the rows that refer to it. Lists that are not
// being edited are passed over.
void TF_OrdemVendaExportacaoDetalhe::PostaPendentes(std::initializer_list<db::Query*> listas) {
    for (db::Query* q : listas)
        if (Editando(*q)) q->Post();
}

void TF_OrdemVendaExportacaoDetalhe::B_GravaClick(QObject* sender) {
    // Moving the focus makes the control being typed in lose it, so that its text reaches the row
    // before anything is posted.
    dbeDescricao->SetFocus();
    PostaPendentes({Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get(), Q_Desconto.get(),
                    Q_OrdemLinhaOP.get()});
    // The queue is brought up to date while the order is still in edit and before the base class
    // saves it. A new order is left out.
    if (Editando(Tabela()) && !Inserindo()) IntegracaoOSGT->AtualizaFila();
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::B_NovoClick(QObject* sender) {
    dbeDescricao->SetFocus();
    // The rows still being edited belong to the order on screen, so they are posted before the
    // base class starts the next one.
    PostaPendentes({Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get(), Q_Desconto.get()});
    TF_DetailGrid5::B_NovoClick(sender);
    // After the base class has begun the new order, category and type open for choice again.
    HabilitaCategoriaTipo();
}

void TF_OrdemVendaExportacaoDetalhe::B_SairClick(QObject* sender) {
    // As when saving, text still in a control has to reach the row before the base class decides
    // how to leave.
    dbeDescricao->SetFocus();
    TF_DetailGrid5::B_SairClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::FormClose(QObject* sender, ui::CloseAction& action) {
    TF_DetailGrid5::FormClose(sender, action);
    // The base class may refuse the closing by setting None. The form then stays in use, and its
    // lists must stay open.
    if (action == ui::CloseAction::None) return;
    for (db::Query* q : {Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get()}) q->Close();
    // A document row still in edit is posted first, because closing the query would drop it.
    if (Editando(*Q_OrdemVendaDocumento)) Q_OrdemVendaDocumento->Post();
    Q_OrdemVendaDocumento->Close();
}

// The invoices, container releases and OSGT queue bound to their commands: the
// grid's buttons and pop-up act on its focused level.
void TF_OrdemVendaExportacaoDetalhe::LigaInvoices() {
    const ui::FormBuilder& b = Tela.Construtor();
    b_LiberarExpedicao = b.Get<ui::Button>(QStringLiteral("b_LiberarExpedicao"));
    b_LiberarFaturamento = b.Get<ui::Button>(QStringLiteral("b_LiberarFaturamento"));
    Invoices = std::make_unique<U_InvoiceOrdem::TInvoiceOrdem>(*this);
    // Held by a plain pointer, so the form's destructor has to free it.
    F_OrdemVendaExportacaoDetalheInvoice = new U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice(*this);
    Liberacao = std::make_unique<U_LiberacaoContainer::TLiberacaoContainer>(*this);
    IntegracaoOSGT = std::make_unique<U_IntegracaoOSGT::TIntegracaoOSGT>(*this);
    b_adiciona->OnClick = [this](QObject*) { Invoices->b_adicionaClick(); };
    b_modifica->OnClick = [this](QObject*) { Invoices->b_modificaClick(); };
    b_exclui->OnClick = [this](QObject*) { Invoices->b_excluiClick(); };
    b_LiberarExpedicao->OnClick = [this](QObject*) { Liberacao->b_LiberarExpedicaoClick(); };
    b_LiberarFaturamento->OnClick = [this](QObject*) { Liberacao->b_LiberarFaturamentoClick(); };
    B_Integrar_OSGT->OnClick = [this](QObject*) { IntegracaoOSGT->B_Integrar_OSGTClick(); };
    // Both stay off until a record in the grid gets the focus and the release object has judged
    // its state.
    for (ui::Button* l : {b_LiberarExpedicao, b_LiberarFaturamento}) l->SetEnabled(false);
    PopupMenuInvoice = new ui::PopupMenu(this, QStringLiteral("PopupMenuInvoice"));
    auto item = [this](const char* nome, const char* legenda, const char* atalho, ui::Button* botao) {
        // The menu owns the item, so the pointers kept in the form are only for switching items on
        // and off, as ConfiguraOSGT does.
        auto* i = new ui::MenuItem(PopupMenuInvoice, QString::fromLatin1(nome), QString::fromUtf8(legenda),
                                   QString::fromLatin1(atalho));
        // An item does what its button does, and nothing while the button is off.
        i->OnClick = [botao](QObject*) {
            if (botao->Enabled()) botao->Click();
        };
        return i;
    };
    Adiciona2 = item("Adiciona2", "Adiciona", "", b_adiciona);
    Modifica2 = item("Modifica2", "Modifica", "Alt+Enter", b_modifica);
    Exclui2 = item("Exclui2", "Exclui", "", b_exclui);
    // The release items work like the others: while no releasable container is in focus their
    // buttons are off, and the shortcuts do nothing.
    LiberarExpedicao1 = item("LiberarExpedicao1", "Liberar/Desfazer Liberação da Expedição", "Ctrl+E", b_LiberarExpedicao);
    LiberarFaturamento1 = item("LiberarFaturamento1", "Liberar/Desfazer Liberação do Faturamento", "Ctrl+F",
                               b_LiberarFaturamento);
    Containers = std::make_unique<U_ContainerOrdem::TContainerOrdem>(*this);
    grdInvoice->SetPopupMenu(PopupMenuInvoice);
    grdInvoice->OnCanFocusRecord = [this](QObject*, int nivel, int registro, bool&) {
        // Called when a record is about to take the focus on any level. The last parameter is left
        // alone, so the focus is not refused here; the hook only lets the release buttons follow
        // the record.
        Liberacao->RegistroEmFoco(nivel, registro);
    };
}

void TF_OrdemVendaExportacaoDetalhe::RecalculaTotalInvoice() { Invoices->RecalculaTotalInvoice(); }

void TF_OrdemVendaExportacaoDetalhe::setaBotaoLiberarExpedicao(const db::Value& vTipoEstufagem,
                                                               const db::Value& vIniciouExpedicao,
                                                               const db::Value& vSequencialPedido,
                                                               const db::Value& vNumeroNota) {
    // Only passes the call on, so that other units can refresh the release button through the form
    // without knowing the release object.
    Liberacao->setaBotaoLiberarExpedicao(vTipoEstufagem, vIniciouExpedicao, vSequencialPedido, vNumeroNota);
}

void TF_OrdemVendaExportacaoDetalhe::validaCambio(db::DataSet& container) { U_ContainerOrdem::validaCambio(container); }

// A changed container may have a different release state although the focus did not move, so the
// focused one is judged again.
void TF_OrdemVendaExportacaoDetalhe::ContainerAlterado() { Liberacao->ContainerEmFoco(); }

void TF_OrdemVendaExportacaoDetalhe::ReabreContainers(const db::Value& idContainer) {
    // Opening the list again loses the current row, so the container is searched afterwards by its
    // id. The search is skipped when the list has no statement and was therefore left closed.
    Reabre(*Q_Container, {{"id_ordem_venda", IdOrdem()}});
    if (Q_Container->Active()) Q_Container->Locate(QStringLiteral("ID_CONTAINER"), idContainer);
}

}  // namespace U_OrdemVendaExportacaoDetalhe
