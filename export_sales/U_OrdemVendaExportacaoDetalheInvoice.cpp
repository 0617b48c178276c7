/*
 * Runs the record form of one export invoice, with its commission, exchange contracts, bank
 * dispatches, history, generated orders and expenses on tabs. The screen and the look-ups are
 * described in tables, from which the constructor builds and wires them. The invoice row belongs
 * to the order form; the lists around it are queries of this form, read by the invoice's key when
 * the form or their tab shows. Changes in the lists flow back through AtualizaTotais, which
 * recomputes the amounts, and AtualizaSituacaoInvoice, which copies the current situation into the
 * invoice row.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"

#include <QPalette>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "export_sales/U_OrdemVendaConsultas.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_InvoiceContratoCambio.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Translation.h"

namespace U_OrdemVendaExportacaoDetalheInvoice {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
namespace Banco = U_OrdemVendaExportacaoDetalheInvoiceBanco;

namespace {

// The literals are UTF-8 and carry accents. Read as Latin-1, a letter such as "ã" would come out
// as two wrong characters; fromLatin1 is kept for plain names.
QString L(const char* s) { return QString::fromUtf8(s); }

const QString kInvoice = QStringLiteral("DS_Invoice");

// The messages of the form, IDS_n of its message translation in this order.
enum Mensagem {
    // The values run from 0 without gaps, because each one is also the position of its text in
    // Mensagens(). A new message goes into both lists at the same place. TipoDeclaracao0 to
    // TipoDeclaracao2 must stay neighbours, as FormShow reaches them by adding 0, 1 or 2 to the
    // first.
    AgentePadraoAusente,
    DespachanteInativo,
    ComagInativo,
    PerguntaExclusao,
    TipoDeclaracao0,
    TipoDeclaracao1,
    TipoDeclaracao2,
    SituacaoAusente,
};

const QStringList& Mensagens() {
    static const QStringList t = {
        L("Agente Padrão não parametrizado no Parametros de Exportação!"),
        L("Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        L("Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        L("Deseja excluir registro?"),
        L("Declaração de Exportação"),
        L("Declaração Simplificada de Exportação"),
        L("Declaração Única de Exportação"),
        L("É obrigatório informar a situação da Invoice!"),
    };
    return t;
}

// The captions each transport mode gives its labels, in the three languages.
struct LegendaModo {
    // M, A or R, as stored in MODO_TRANSPORTE.
    char modo;
    // Part of the translation key, matched by atualiza_labels. It is not the name of the
    // component, which is the edit's name followed by _Label.
    const char* rotulo;
    // Portuguese, Spanish and English, in the order in which the constructor hands them to
    // SetText.
    const char* textos[3];
};
// Six captions for each of the three modes. atualiza_labels asks for all six of the current mode,
// so a new mode needs six rows, and a new changing label needs one row per mode as well as an
// entry in that method.
const LegendaModo kLegendas[] = {
    {'M', "lbCompanhiaTransporte", {"Companhia Marítima", "Compañía Marítima", "Shipping Company"}},
    {'M', "lbPortoOrigem", {"Porto Origem", "Puerto Origen", "Port of Origin"}},
    {'M', "lbPortoDestino", {"Porto Destino", "Puerto Destino", "Port of Destination"}},
    {'M', "lbNomeNavio", {"Navio", "Buque", "Vessel"}},
    {'M', "lbNumeroBL", {"Número BL", "Número BL", "BL Number"}},
    {'M', "lbDataBL", {"Data BL", "Fecha BL", "BL Date"}},
    {'A', "lbCompanhiaTransporte", {"Companhia Aérea", "Compañía Aérea", "Airline"}},
    {'A', "lbPortoOrigem", {"Aeroporto Origem", "Aeropuerto Origen", "Airport of Origin"}},
    {'A', "lbPortoDestino", {"Aeroporto Destino", "Aeropuerto Destino", "Airport of Destination"}},
    {'A', "lbNomeNavio", {"No. Vôo", "No. Vuelo", "Flight No."}},
    {'A', "lbNumeroBL", {"Número AWB", "Número AWB", "AWB Number"}},
    {'A', "lbDataBL", {"Data AWB", "Fecha AWB", "AWB Date"}},
    {'R', "lbCompanhiaTransporte", {"Transportadora", "Transportadora", "Carrier"}},
    {'R', "lbPortoOrigem", {"Local Embarque", "Lugar de Embarque", "Place of Loading"}},
    {'R', "lbPortoDestino", {"Local Desembarque", "Lugar de Desembarque", "Place of Unloading"}},
    {'R', "lbNomeNavio", {"No. Veículo", "No. Vehículo", "Vehicle No."}},
    {'R', "lbNumeroBL", {"Número Doc. Transporte", "Número Doc. Transporte", "Transport Doc. Number"}},
    {'R', "lbDataBL", {"Data Doc. Transporte", "Fecha Doc. Transporte", "Transport Doc. Date"}},
};

// Mode A with lbNumeroBL gives "Transporte.A.lbNumeroBL", whose Portuguese text is "Número AWB".
// The constructor stores and atualiza_labels reads through this one function, so the two sides
// cannot drift apart.
QString ChaveLegenda(char modo, const char* rotulo) {
    return QStringLiteral("Transporte.%1.%2").arg(QLatin1Char(modo)).arg(QString::fromLatin1(rotulo));
}

// ---------------------------------------------------------------------------
// The screen
// ---------------------------------------------------------------------------

ui::ComponentDescription Aba(const char* nome, const char* legenda, const char* pai = "PageControl1",
                             ui::Arrange arranjo = ui::Arrange::Column) {
    // Tabs land in the outer page control unless told otherwise; the three expense tabs name
    // PageControl2 and so nest inside TabDespesas.
    return {.name = L(nome), .kind = ui::Kind::TabSheet, .parent = L(pai), .caption = L(legenda), .arrange = arranjo};
}

ui::ComponentDescription Grupo(const char* nome, const char* legenda, const char* pai, int colunas = 1) {
    return {.name = L(nome), .kind = ui::Kind::GroupBox, .parent = L(pai), .caption = L(legenda),
            .fieldColumns = colunas};
}

ui::ComponentDescription Linha(const char* nome, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Panel, .parent = L(pai), .arrange = ui::Arrange::Row};
}

// Bound to the invoice by default. The order's data and the totals pass another source name, which
// must be one of those the constructor registers.
ui::ComponentDescription Edita(const char* nome, const char* legenda, const char* campo, const char* pai,
                               int largura = 12, const QString& fonte = kInvoice) {
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(legenda), .source = fonte,
            .field = L(campo), .width = largura};
}

// A value the form shows and the user does not type.
ui::ComponentDescription Mostra(const char* nome, const char* legenda, const char* campo, const char* pai,
                                int largura = 14, const QString& fonte = kInvoice) {
    ui::ComponentDescription d = Edita(nome, legenda, campo, pai, largura, fonte);
    d.readOnly = true;
    return d;
}

ui::ComponentDescription Data(const char* nome, const char* legenda, const char* campo, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBDateEdit, .parent = L(pai), .caption = L(legenda), .source = kInvoice,
            .field = L(campo), .width = 10};
}

ui::ComponentDescription Botao(const char* nome, const char* pai, const char* dica) {
    return {.name = L(nome), .kind = ui::Kind::SpeedButton, .parent = L(pai), .caption = QStringLiteral("..."),
            .hint = L(dica)};
}

ui::ComponentDescription Comando(const char* nome, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Button, .parent = L(pai), .caption = L(legenda)};
}

// A grid of one level over a list of the form; `novaLinha`: the new-row line's text.
ui::ComponentDescription Grade(const char* nome, const char* pai, const char* fonte,
                               std::vector<ui::ColumnDescription> colunas, const char* novaLinha = "",
                               QStringList bandas = {}) {
    // A grid's caption carries the text of its new-row line. PreparaContratoCambio relies on the
    // same use when it hands d.caption to SetNewRowCaption.
    return {.name = L(nome), .kind = ui::Kind::LevelGrid, .parent = L(pai), .caption = L(novaLinha),
            .columns = std::move(colunas), .levels = {{.source = L(fonte), .bands = std::move(bandas)}},
            .stretch = true, .lines = 8};
}

using C = ui::ColumnDescription;
const QString kValor = QStringLiteral(",0.00");
const QString kSoma = QStringLiteral("0.00");
const QString kQuantidade = QStringLiteral(",0.000;- ,0.000");

// A look-up: its code, its button and its description on one line.
void Consulta(ui::FormTable& t, const char* pai, const char* edit, const char* legenda, const char* campo,
              const char* botao, const char* dica, const char* descricao, const char* campoDescricao) {
    // Only the code enters the table as a row of its own. The button and the description hang on
    // it through beside, which is why they are given neither parent nor caption. The description
    // is read-only: it is filled by the look-up's exit step, not by the user.
    ui::ComponentDescription codigo = Edita(edit, legenda, campo, pai, 8);
    codigo.beside = {Botao(botao, "", dica), Mostra(descricao, "", campoDescricao, "", 30)};
    t.push_back(codigo);
}

const ui::FormTable& Componentes() {
    // The table grows in pieces because Consulta can only push into a vector that already exists.
    // Each piece follows the one that holds its parent: pnlConsultas comes before the five
    // look-ups placed in it, and pnlComissao before the agent's. The finished table is static, so
    // it is put together once and shared by every instance of the form.
    static const ui::FormTable t = [] {
        ui::FormTable t = {
            {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
            Aba("TabGeral", "Geral", "PageControl1", ui::Arrange::Row),
            {.name = "pnlGeral", .kind = ui::Kind::Panel, .parent = "TabGeral", .arrange = ui::Arrange::Column,
             .stretch = true},
            {.name = "pnlEmbarque", .kind = ui::Kind::Panel, .parent = "pnlGeral", .fieldColumns = 2},
            Edita("dbeNumeroInvoice", "Invoice", "NUMERO_INVOICE", "pnlEmbarque", 16),
            Edita("dbeNumeroReserva", "No. Reserva", "NUMERO_RESERVA", "pnlEmbarque", 16),
            Edita("dbeNomeNavio", "Navio", "NOME_NAVIO", "pnlEmbarque", 24),
            Data("dbdDeadLineCarga", "Dead Line Carga", "DEAD_LINE_CARGA", "pnlEmbarque"),
            Data("dbdDeadLineDraft", "Dead Line Draft", "DEAD_LINE_DRAFT", "pnlEmbarque"),
            Data("dbdExpectativaSaida", "Expectativa Saída", "DATA_EXPECTATIVA_SAIDA", "pnlEmbarque"),
            Data("dbdExpectativaChegada", "Expectativa Chegada", "DATA_EXPECTATIVA_CHEGADA", "pnlEmbarque"),
            Edita("dbeNumeroBL", "Número BL", "NUMERO_BL", "pnlEmbarque", 16),
            Data("dbdDataBL", "Data BL", "DATA_BL", "pnlEmbarque"),
            {.name = "cxDBRadioGroup1", .kind = ui::Kind::DBRadioGroup, .parent = "pnlGeral",
             .caption = "Modo de Transporte", .source = kInvoice, .field = "MODO_TRANSPORTE",
             .items = {{"Marítimo", "M"}, {"Aéreo", "A"}, {"Rodoviário", "R"}}, .fieldColumns = 3},
            {.name = "pnlConsultas", .kind = ui::Kind::Panel, .parent = "pnlGeral"},
        };
        // The edit and button names given to Consulta must be those listed in Campos(), because
        // LigaConsultas fetches both controls by the names it finds there.
        Consulta(t, "pnlConsultas", "dbeCompanhiaTransporte", "Companhia Marítima",
                 "ID_COMPANHIA_TRANSPORTE", "b_CompanhiaTransporte", "Pesquisa a companhia de transporte",
                 "dbeDescCompanhiaTransporte", "COMPANHIA_TRANSPORTE");
        Consulta(t, "pnlConsultas", "dbePortoOrigem", "Porto Origem", "PORTO_ORIGEM",
                 "b_PortoOrigem", "Pesquisa o porto de origem", "dbeDescPortoOrigem", "DESC_PORTO_ORIGEM");
        Consulta(t, "pnlConsultas", "dbePortoDestino", "Porto Destino", "PORTO_DESTINO",
                 "b_PortoDestino", "Pesquisa o porto de destino", "dbeDescPortoDestino", "DESC_PORTO_DESTINO");
        Consulta(t, "pnlConsultas", "dbeCodigoDespachante", "Despachante", "CODIGO_DESPACHANTE",
                 "b_Despachante", "Pesquisa o despachante", "dbeRazaoSocialDespachante", "RAZAO_SOCIAL_DESPACHANTE");
        Consulta(t, "pnlConsultas", "dbeEmpresaFaturamento", "Empresa Faturamento",
                 "CODIGO_EMPRESA_FATURAMENTO", "b_EmpresaFaturamento", "Pesquisa a empresa de faturamento",
                 "dbeDescEmpresaFaturamento", "DESC_EMPRESA_FATURAMENTO");
        const ui::FormTable resto = {
            {.name = "pnlSituacao", .kind = ui::Kind::Panel, .parent = "pnlGeral", .fieldColumns = 2},
            Mostra("dbeDescricaoSituacao", "Situação", "DESCRICAO_SITUACAO", "pnlSituacao", 20),
            Data("dbdEntregaDocumento", "Entrega Documentos", "DATA_ENTREGA_DOCUMENTO", "pnlSituacao"),
            Edita("dbeValorPrevisto", "Valor Previsto", "VALOR_PREVISTO", "pnlSituacao", 14),
            {.name = "dbmObservacao", .kind = ui::Kind::DBMemo, .parent = "pnlGeral", .caption = "Observação",
             .source = kInvoice, .field = "OBSERVACAO", .width = 60, .stretch = true, .lines = 3},
            {.name = "pnlLateral", .kind = ui::Kind::Panel, .parent = "TabGeral", .arrange = ui::Arrange::Column},
            Grupo("gbDeclaracao", "Declaração Exportação", "pnlLateral", 2),
            Edita("dbeNumeroDeclaracao", "Número", "NUMERO_DECLARACAO_EXP", "gbDeclaracao", 16),
            {.name = "dbcTipoDeclaracao", .kind = ui::Kind::DBLookupComboBox, .parent = "gbDeclaracao",
             .caption = "Tipo", .source = kInvoice, .field = "TIPO_DECLARACAO_EXP", .width = 30,
             .lookup = {.source = "DS_TipoExportacao", .keyField = "CODIGO", .listFields = {"DESCRICAO"}}},
            Data("dbdDataDeclaracao", "Data", "DATA_DECLARACAO_EXP", "gbDeclaracao"),
            Data("dbdDataAverbacao", "Data Averbação", "DATA_AVERBACAO_SD", "gbDeclaracao"),
            Edita("dbeNumeroRuc", "RUC", "NUMERO_RUC", "gbDeclaracao", 24),
            Grupo("gbOrdemVenda", "Dados da Ordem de Venda", "pnlLateral"),
            Mostra("dbeEmpresaOrdem", "Empresa", "EMPRESA", "gbOrdemVenda", 30, "DS_OrdemVenda"),
            Mostra("dbeOrdemVenda", "Ordem Venda", "ID_ORDEM_VENDA", "gbOrdemVenda", 10, "DS_OrdemVenda"),
            Mostra("dbeDescricaoOrdem", "Descrição", "DESCRICAO", "gbOrdemVenda", 30, "DS_OrdemVenda"),
            Mostra("dbeReferenciaFrigorifico", "Ref. Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", "gbOrdemVenda", 20,
                   "DS_OrdemVenda"),
            Mostra("dbeReferenciaCliente", "Ref. Importador", "NUMERO_REFERENCIA_CLIENTE", "gbOrdemVenda", 20,
                   "DS_OrdemVenda"),
            Mostra("dbeShippingMarks", "Shipping Marks", "SHIPPING_MARKS", "gbOrdemVenda", 30, "DS_OrdemVenda"),
            Grupo("gbValores", "Valores", "pnlLateral", 2),
            Mostra("dbeValorFrete", "Frete", "VALOR_FRETE", "gbValores"),
            Mostra("dbeValorMoedaVenda", "Valor ()", "VALOR_MOEDA_VENDA", "gbValores"),
            Mostra("dbeValorAdiantamento", "Adiantamento", "VALOR_ADIANTAMENTO", "gbValores", 14, "DS_Total"),
            Mostra("dbeValorLiquido", "Valor Líquido", "VALOR_LIQUIDO", "gbValores", 14, "DS_Total"),
            Mostra("dbeValorComissao", "Comissão", "VALOR_COMISSAO", "gbValores", 14, "DS_Total"),
            Mostra("dbeValorTotal", "Valor Total", "VALOR_TOTAL", "gbValores", 14, "DS_Total"),
            Mostra("dbeValorSaldo", "Saldo a Aplicar", "VALOR_SALDO", "gbValores", 14, "DS_Total"),

            Aba("TabComissao", "Comissão"),
            {.name = "pnlComissao", .kind = ui::Kind::Panel, .parent = "TabComissao", .arrange = ui::Arrange::Column},
        };
        t.insert(t.end(), resto.begin(), resto.end());
        Consulta(t, "pnlComissao", "dbeCodigoAgente", "Comag", "CODIGO_AGENTE", "b_Agente",
                 "Pesquisa o agente", "dbeRazaoSocialAgente", "RAZAO_SOCIAL");
        const ui::FormTable abas = {
            {.name = "RadioGroupTipoComissao", .kind = ui::Kind::DBRadioGroup, .parent = "pnlComissao",
             .caption = "Tipo Comissão", .source = kInvoice, .field = "TIPO_COMISSAO",
             .items = {{"Conta Gráfica", "G"},
                       {"Remeter", "R"},
                       {"Sem Comissão", "S"},
                       {"Pago em Território Nacional", "P"},
                       {"Deduzido da Fatura", "D"}},
             .fieldColumns = 3},
            {.name = "pnlPercentual", .kind = ui::Kind::Panel, .parent = "pnlComissao"},
            Edita("dbePercentualComissao", "Percentual", "PERCENTUAL_COMISSAO", "pnlPercentual", 8),
            {.name = "dbmDadosBancoComissao", .kind = ui::Kind::DBMemo, .parent = "pnlComissao",
             .caption = "Dados Bancários", .source = kInvoice, .field = "DADOS_BANCO_COMISSAO", .width = 60,
             .stretch = true, .lines = 5},

            // The advances and applications against exchange contracts live here.
            Aba("TabContratoCambio", "Contrato de Câmbio"),

            Aba("TabEnvioDocumentos", "Envio de Documentos"),
            Grade("grdEnvioBanco", "TabEnvioDocumentos", "DS_InvoiceEnvioBanco",
                  {C{.field = "NUMERO_COURRIER", .title = "No. Courrier", .width = 20},
                   C{.field = "DETALHES", .title = "Detalhes", .width = 60}},
                  "Clique aqui para incluir um novo Registro"),
            Linha("pnlBotoesEnvio", "TabEnvioDocumentos"),
            Comando("b_adiciona", "Inclui Item", "pnlBotoesEnvio"),
            Comando("b_exclui", "Exclui Item", "pnlBotoesEnvio"),

            Aba("TabHistorico", "Histórico"),
            {.name = "pnlDocumento", .kind = ui::Kind::Panel, .parent = "TabHistorico", .fieldColumns = 2},
            Data("dbdAprovacaoDocumento", "Aprovação Documento", "DATA_APROVACAO_DOCUMENTO", "pnlDocumento"),
            Data("dbdAssinaturaDocumento", "Assinatura Documento", "DATA_ASSINATURA_DOCUMENTO", "pnlDocumento"),
            Grade("grdHistorico", "TabHistorico", "DS_OrdemVendaHistorico",
                  {C{.field = "DATA", .title = "Data", .width = 10},
                   C{.field = "DESCRICAO_SITUACAO", .title = "Situação", .width = 18},
                   C{.field = "DESCRICAO", .title = "Descrição", .width = 40},
                   C{.field = "DATA_CRIACAO", .title = "Data Criação", .width = 16},
                   C{.field = "USUARIO_CRIACAO", .title = "Usuário Criação", .width = 12},
                   C{.field = "DATA_ALTERACAO", .title = "Data Alteração", .width = 16},
                   C{.field = "USUARIO_ALTERACAO", .title = "Usuário Alteração", .width = 12}}),
            Linha("pnlBotoesHistorico", "TabHistorico"),
            Comando("b_Add_Documento", "Inclui Item", "pnlBotoesHistorico"),
            Comando("b_Alt_Documento", "Altera Item", "pnlBotoesHistorico"),
            Comando("b_exl_Documento", "Exclui Item", "pnlBotoesHistorico"),

            Aba("TabPedidosGerados", "Pedidos Gerados"),
            Grade("grdPedidosGerados", "TabPedidosGerados", "DS_PedidosGerados",
                  {C{.field = "NUMERO_CONTAINER", .title = "Container", .visible = false, .group = 0},
                   C{.field = "SEQUENCIAL_ROMANEIO", .title = "Romaneio", .visible = false, .group = 1},
                   C{.field = "SEQUENCIAL_PEDIDO", .title = "Pedido", .visible = false, .group = 2},
                   C{.field = "NOTA_SAIDA", .title = "NF", .width = 8, .band = 0},
                   C{.field = "DATA_EMISSAO", .title = "Data Emissão Ped", .width = 16, .band = 0},
                   C{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 7, .band = 0},
                   C{.field = "CODIGO_PRODUTO", .title = "Produto", .width = 8, .band = 0},
                   C{.field = "DESCRICAO_PRODUTO", .title = "Descrição Produto", .width = 28, .band = 0},
                   C{.field = "TIPO_UNIDADE_MEDIDA", .title = "Und", .width = 4, .band = 0},
                   C{.field = "QUANTIDADE", .title = "Qtd", .width = 13, .format = kQuantidade, .band = 0},
                   C{.field = "QUANTIDADE_EXPEDIDO", .title = "Qtd", .width = 13, .format = kQuantidade, .band = 1},
                   C{.field = "QUANTIDADE_PESO", .title = "Peso", .width = 13, .format = kQuantidade, .band = 1},
                   C{.field = "CODIGO_CLIENTE", .title = "Cliente", .width = 7, .band = 2},
                   C{.field = "RAZAO_SOCIAL_CLIENTE", .title = "Razão Social Cliente", .width = 24, .band = 2},
                   C{.field = "CODIGO_REPRESENTANTE", .title = "Agente", .width = 7, .band = 2},
                   C{.field = "RAZAO_SOCIAL_REPRESENTANTE", .title = "Razão Social Agente", .width = 24, .band = 2}},
                  "", {"Pedido", "Expedido", "Cliente / Agente"}),

            Aba("TabDespesas", "Despesas"),
            {.name = "PageControl2", .kind = ui::Kind::PageControl, .parent = "TabDespesas", .stretch = true},
            Aba("TabDespesasPrevistas", "Despesas Previstas", "PageControl2"),
            Grade("grdDespesasPrevisao", "TabDespesasPrevistas", "DS_DespesasPrevisao",
                  {C{.field = "CONTA_CONTABIL", .title = "Conta Contábil", .visible = false, .group = 0},
                   C{.field = "RAZAO_SOCIAL", .title = "Empresa", .width = 30},
                   C{.field = "DATA_PREVISAO", .title = "Data Prevista", .width = 10},
                   C{.field = "VALOR", .title = "Valor", .width = 14, .format = kValor, .summary = ui::SummaryKind::Sum,
                     .summaryFormat = kSoma}}),
            Linha("pnlBotoesPrevisao", "TabDespesasPrevistas"),
            Comando("btnInserirDespesasPrevisao", "Inclui Item", "pnlBotoesPrevisao"),
            Comando("btnAlterarDespesasPrevisao", "Altera Item", "pnlBotoesPrevisao"),
            Comando("btnExcluirDespesasPrevisao", "Exclui Item", "pnlBotoesPrevisao"),
            Aba("TabDespesasRealizadas", "Despesas Realizadas", "PageControl2"),
            Grade("grdNotasDespesa", "TabDespesasRealizadas", "DS_NotasDespesa",
                  {C{.field = "CONTA_CONTABIL", .title = "Conta Contábil", .visible = false, .group = 0},
                   C{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 7},
                   C{.field = "NOTA_ENTRADA", .title = "Nota Entrada", .width = 10},
                   C{.field = "DATA_ENTRADA", .title = "Data Entrada", .width = 10},
                   C{.field = "RAZAO_SOCIAL", .title = "Fornecedor", .width = 30},
                   C{.field = "VALOR", .title = "Valor", .width = 14, .format = kValor, .summary = ui::SummaryKind::Sum,
                     .summaryFormat = kSoma}}),
            Aba("TabResumoDespesas", "Resumo Despesas", "PageControl2"),
            Grade("grdDespesas", "TabResumoDespesas", "DS_Despesas",
                  {C{.field = "CONTA_CONTABIL", .title = "Conta Contábil", .visible = false, .group = 0},
                   C{.field = "PREVISTO", .title = "Valor Previsto", .width = 14, .format = kValor,
                     .summary = ui::SummaryKind::Sum, .summaryFormat = kSoma},
                   C{.field = "REALIZADO", .title = "Valor Realizado", .width = 14, .format = kValor,
                     .summary = ui::SummaryKind::Sum, .summaryFormat = kSoma},
                   C{.field = "DIFERENCA", .title = "Diferença", .width = 14, .format = kValor,
                     .summary = ui::SummaryKind::Sum, .summaryFormat = kSoma}}),
        };
        t.insert(t.end(), abas.begin(), abas.end());
        // Every list is shown, never typed into, unless HabilitaEdicaoColunas opens it.
        for (ui::ComponentDescription& d : t)
            for (ui::ColumnDescription& c : d.columns) c.readOnly = true;
        // The exchange-contract lists keep their own read-only columns; the tab's
        // preparation opens the others.
        const ui::FormTable contrato = U_InvoiceContratoCambio::Componentes(QStringLiteral("TabContratoCambio"));
        // Appended after the loop above, which would otherwise mark these columns read-only as
        // well. PreparaContratoCambio asks for the same components again and finds the built
        // controls by their names.
        t.insert(t.end(), contrato.begin(), contrato.end());
        return t;
    }();
    return t;
}

// Only creates the query and gives it its text. Nothing is read here, since the invoice's key is
// not yet known; opening is left to Abre and to the methods that set the parameters themselves.
std::unique_ptr<db::Query> Lista(const char* nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), L(nome));
    q->SQL().SetText(sql);
    return q;
}

bool EstaEditando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// A code that names something: not null and not 0.
bool Informado(const db::Value& v) { return !v.IsNull() && !v.AsString().isEmpty() && v.AsFloat() != 0; }

// Names are written without the colon: the pair "modo" and a value fills :modo in the statement.
db::Params Parametros(std::initializer_list<std::pair<const char*, db::Value>> valores) {
    db::Params p;
    for (const auto& [nome, valor] : valores) p.Add(L(nome), valor);
    return p;
}

// A list opened with the key it is read by.
void Abre(db::Query& q, const char* parametro, const db::Value& valor) {
    // Closing first makes an already open list read again, and lets the new key replace the old
    // one before the statement runs.
    q.Close();
    q.ParamByName(L(parametro)).SetValue(valor);
    q.Open();
}

// The sum of a column over a list; 0 when it is closed or empty.
double Soma(db::Query& q, const char* campo) {
    // The rows are read by position, so the list's current row stays where the user left it.
    // Values of 100.00 and 250.50 give 350.50. A column the list does not have also gives 0.
    if (!q.Active()) return 0;
    db::Field* f = q.FindField(L(campo));
    if (!f) return 0;
    double total = 0;
    for (int i = 0; i < q.RecordCount(); ++i) total += q.ValueAt(i, *f).AsFloat();
    return total;
}

// A dialog made for one action and released after it, also when the action fails.
template <class T>
struct Dialogo {
    // The release sits in the destructor so that it also happens while an exception unwinds. A
    // catch block around the declaration therefore runs when the dialog is already gone, and a
    // pointer kept elsewhere to the form must be cleared there.
    T* form;
    ~Dialogo() { form->Free(); }
};

}  // namespace


// ---------------------------------------------------------------------------
// Look-ups
// ---------------------------------------------------------------------------

namespace {

using F = TF_OrdemVendaExportacaoDetalheInvoice;
using TConsulta = std::function<std::pair<QString, db::Params>(F&)>;

// A search bound to the invoice's transport mode.
TConsulta DoModo(const char* sql) {
    // The look-up table is built once, so the mode cannot be read at that moment. It is read each
    // time the returned function runs, which makes every search follow the mode the invoice has
    // then.
    return [texto = L(sql)](F& f) {
        return std::pair{texto, Parametros({{"modo", f.Invoice().FieldByName(QStringLiteral("MODO_TRANSPORTE")).Value()}})};
    };
}

// Has the same shape as DoModo but needs nothing of the invoice, so Pesquisa can treat both kinds
// of search alike.
TConsulta Fixa(const char* sql) {
    return [texto = L(sql)](F&) { return std::pair{texto, db::Params()}; };
}

// The first column of the first row, or a null value when nothing matches. The caller writes that
// null into its field, which empties it.
db::Value Primeiro(const QString& sql, const db::Params& parametros) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    for (const db::Param& p : parametros) q.ParamByName(p.Name()).SetValue(p.Value());
    q.Open();
    return q.IsEmpty() ? db::Value() : q.Fields(0).Value();
}

// The description of a code under the invoice's transport mode; nothing for an
// empty code.
std::function<void(F&, const TCampoInvoice&)> DescricaoDoModo(const char* destino, const char* sql) {
    // The code is looked up together with the mode. If code 12 is a sea port and the invoice
    // travels by air, no row matches and the description becomes null. The two texts are captured
    // as bare pointers, so they must live as long as the table that keeps this function; literals
    // do.
    return [=](F& f, const TCampoInvoice& c) {
        db::Query& inv = f.Invoice();
        const db::Value codigo = inv.FieldByName(L(c.campo)).Value();
        if (codigo.AsString().isEmpty()) return;
        inv.FieldByName(L(destino))
            .SetValue(Primeiro(L(sql), Parametros({{"codigo", codigo},
                                                   {"modo", inv.FieldByName(QStringLiteral("MODO_TRANSPORTE")).Value()}})));
    };
}

// The origin and destination ports share both statements; only the invoice fields they read and
// fill differ.
const char* const kPortos =
    "SELECT p.sequencial_porto \"Código\", p.descricao \"Porto\" FROM TARVO_VEN.PORTO p WHERE p.modo_transporte = :modo";
const char* const kDescricaoPorto =
    "SELECT descricao FROM TARVO_VEN.PORTO WHERE sequencial_porto = :codigo AND modo_transporte = :modo";

// Each entry holds, in order, the edit, its button, the invoice field with the code, the search,
// whether F3 needs the button enabled, and the step taken when the edit is left. A new look-up is
// one entry here plus its controls in Componentes(). The list is static because LigaConsultas
// keeps references to its entries inside the event handlers; a list returned by value would leave
// them dangling.
const std::vector<TCampoInvoice>& Campos() {
    static const std::vector<TCampoInvoice> t = {
        {"dbeCompanhiaTransporte", "b_CompanhiaTransporte", "ID_COMPANHIA_TRANSPORTE",
         DoModo("SELECT c.Id_Companhia_Transporte \"Código\", c.descricao \"Companhia de Transporte\""
                " FROM TARVO_VEN.COMPANHIA_TRANSPORTE c WHERE c.tipo = :modo"),
         false,
         DescricaoDoModo("COMPANHIA_TRANSPORTE", "SELECT descricao FROM TARVO_VEN.COMPANHIA_TRANSPORTE"
                                                 " WHERE id_companhia_transporte = :codigo AND tipo = :modo")},
        {"dbePortoOrigem", "b_PortoOrigem", "PORTO_ORIGEM", DoModo(kPortos), true,
         DescricaoDoModo("DESC_PORTO_ORIGEM", kDescricaoPorto)},
        {"dbePortoDestino", "b_PortoDestino", "PORTO_DESTINO", DoModo(kPortos), true,
         DescricaoDoModo("DESC_PORTO_DESTINO", kDescricaoPorto)},
        {"dbeCodigoDespachante", "b_Despachante", "CODIGO_DESPACHANTE",
         Fixa("SELECT F.codigo_fornecedor \"Código\", e.razao_social \"Razão Social\""
              " FROM TARVO_MAT.FORNECEDOR F, TARVO_VEN.V_ENTIDADE e WHERE F.id_entidade = e.id_entidade"),
         false,
         [](F& f, const TCampoInvoice& c) {
             f.SaiParte(c, "RAZAO_SOCIAL_DESPACHANTE", "TARVO_MAT.FORNECEDOR", "codigo_fornecedor", DespachanteInativo);
         }},
        {"dbeEmpresaFaturamento", "b_EmpresaFaturamento", "CODIGO_EMPRESA_FATURAMENTO",
         Fixa("SELECT codigo_empresa \"Código\", razao_social \"Razão Social\" FROM TARVO_FIS.EMPRESA"
              " WHERE TARVO.permissao_empresa(codigo_empresa) = 1 ORDER BY razao_social"),
         false,
         [](F& f, const TCampoInvoice& c) {
             db::Query& inv = f.Invoice();
             inv.FieldByName(QStringLiteral("DESC_EMPRESA_FATURAMENTO"))
                 .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.EMPRESA"), QStringLiteral("razao_social"),
                                               QStringLiteral("codigo_empresa"), inv.FieldByName(L(c.campo)).Value()));
         }},
        {"dbeCodigoAgente", "b_Agente", "CODIGO_AGENTE",
         Fixa("SELECT R.codigo_representante \"Código\", e.razao_social \"Razão Social\""
              " FROM TARVO_FIN.REPRESENTANTE R, TARVO_VEN.V_ENTIDADE e WHERE R.id_entidade = e.id_entidade"
              " ORDER BY e.razao_social"),
         true,
         [](F& f, const TCampoInvoice& c) {
             f.SaiParte(c, "RAZAO_SOCIAL", "TARVO_FIN.REPRESENTANTE", "codigo_representante", ComagInativo);
         }},
    };
    return t;
}

// Matches the name exactly, case included. A name that is not in the table is a programming error,
// so it throws instead of giving back an empty entry.
const TCampoInvoice& CampoDoEdit(const char* edit) {
    for (const TCampoInvoice& c : Campos())
        if (qstrcmp(c.edit, edit) == 0) return c;
    throw std::logic_error(std::string("the invoice form has no look-up ") + edit);
}

}  // namespace

// Serves both the button and F3. An empty pick returns before the row is touched, so a dropped
// search does not put the invoice into edit. After a pick the row must be in edit before
// SaiConsulta, which does nothing otherwise. That step then fills the description and makes the
// checks exactly as if the code had been typed.
void TF_OrdemVendaExportacaoDetalheInvoice::Pesquisa(const TCampoInvoice& c) {
    if (auto* edit = dynamic_cast<ui::Control*>(FindComponent(L(c.edit))); edit && edit->CanFocus()) edit->SetFocus();
    const auto [sql, parametros] = c.consulta(*this);
    const db::Value valor =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(sql, parametros, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    if (valor.IsNull() || valor.AsString().isEmpty()) return;
    if (!Editando()) Invoice().Edit();
    Invoice().FieldByName(L(c.campo)).SetValue(valor);
    SaiConsulta(c);
}

void TF_OrdemVendaExportacaoDetalheInvoice::SaiConsulta(const TCampoInvoice& c) {
    // Walking through the edits of an invoice that is only being looked at writes nothing: the
    // exit steps set fields, which needs a row in edit or insert.
    if (Editando()) c.saida(*this, c);
}

// F3 calls the search itself instead of clicking the button, so the button's state counts only
// where the entry asks for it. The ports ask: when FormShow locks a filled port, F3 is locked
// along with it. The transport company does not, so its search opens by F3 even with the button
// disabled.
void TF_OrdemVendaExportacaoDetalheInvoice::TeclaConsulta(const TCampoInvoice& c, int& key) {
    if (key != Qt::Key_F3) return;
    auto* botao = dynamic_cast<ui::Control*>(FindComponent(L(c.botao)));
    if (!botao || (c.f3ComBotaoHabilitado && !botao->Enabled())) return;
    Pesquisa(c);
}

// Fills the name of a dispatcher or agent from its code and turns away one that is inactive. The
// name is written before the check, so a code that is unknown or not given empties the name and
// ends here without a message. Otherwise a second look-up gives the entity's id, and 0 from
// EntidadeAtiva means inactive: the message numbered inativo is shown, the focus goes back to the
// edit and SilentAbort stops whatever called, such as the rest of AgentePadrao.
void TF_OrdemVendaExportacaoDetalheInvoice::SaiParte(const TCampoInvoice& c, const char* destino, const char* tabela,
                                                     const char* chave, int inativo) {
    db::Query& inv = Invoice();
    const db::Value codigo = inv.FieldByName(L(c.campo)).Value();
    const db::Value nome = U_TARVO::BuscaCampo(L(tabela), QStringLiteral("razao_social"), L(chave), codigo);
    inv.FieldByName(L(destino)).SetValue(nome);
    if (!Informado(codigo) || nome.AsString().isEmpty()) return;
    const db::Value entidade = U_TARVO::BuscaCampo(L(tabela), QStringLiteral("id_entidade"), L(chave), codigo);
    if (U_TARVO::EntidadeAtiva(entidade.AsFloat()) != 0) return;
    ui::MessageDlg(Texto(inativo), ui::MsgDlgType::Error, ui::mbOK);
    if (auto* edit = dynamic_cast<ui::Control*>(FindComponent(L(c.edit))); edit && edit->CanFocus()) edit->SetFocus();
    SilentAbort();
}

// Fetches the controls by name, so it must run after Tela.Monta has created them. The handlers
// capture the table entry by reference and the form by pointer; nothing is copied.
void TF_OrdemVendaExportacaoDetalheInvoice::LigaConsultas() {
    for (const TCampoInvoice& c : Campos()) {
        auto& edit = *Tela.Construtor().Get<ui::Control>(L(c.edit));
        edit.OnExit = [this, &c](QObject*) { SaiConsulta(c); };
        edit.OnKeyDown = [this, &c](QObject*, int& key, Qt::KeyboardModifiers) { TeclaConsulta(c, key); };
        Tela.Construtor().Get<ui::Control>(L(c.botao))->OnClick = [this, &c](QObject*) { Pesquisa(c); };
    }
}

// ---------------------------------------------------------------------------
// The form
// ---------------------------------------------------------------------------

TF_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice(TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_DetailGrid5(nullptr, "TF_OrdemVendaExportacaoDetalheInvoice"),
      Q_OrdemVenda(Lista("Q_OrdemVenda", Banco::SQL_OrdemVenda())),
      Q_Total(Lista("Q_Total", Banco::SQL_Total())),
      Q_InvoiceEnvioBanco(Lista("Q_InvoiceEnvioBanco", Banco::SQL_InvoiceEnvioBanco())),
      Q_OrdemVendaHistorico(Lista("Q_OrdemVendaHistorico", Banco::SQL_OrdemVendaHistorico())),
      Q_PedidosGerados(Lista("Q_PedidosGerados", Banco::SQL_PedidosGerados())),
      Q_DespesasPrevisao(Lista("Q_DespesasPrevisao", Banco::SQL_DespesasPrevisao())),
      Q_NotasDespesa(Lista("Q_NotasDespesa", Banco::SQL_NotasDespesa())),
      Q_Despesas(Lista("Q_Despesas", Banco::SQL_Despesas())),
      Q_TipoExportacao(Lista("Q_TipoExportacao", Banco::SQL_TipoExportacao())),
      Q_Proforma(Lista("Q_Proforma", Banco::SQL_Proforma())),
      DS_OrdemVenda(Q_OrdemVenda.get()),
      DS_Total(Q_Total.get()),
      DS_InvoiceEnvioBanco(Q_InvoiceEnvioBanco.get()),
      DS_OrdemVendaHistorico(Q_OrdemVendaHistorico.get()),
      DS_PedidosGerados(Q_PedidosGerados.get()),
      DS_DespesasPrevisao(Q_DespesasPrevisao.get()),
      DS_NotasDespesa(Q_NotasDespesa.get()),
      DS_Despesas(Q_Despesas.get()),
      DS_TipoExportacao(Q_TipoExportacao.get()),
      ordem_(ordem),
      mensagens_(new ui::Translation(this, QStringLiteral("siLang_F_OrdemVendaExportacaoDetalheInvoice_Mensagens"),
                                     U_DataModule_Library::DespachanteIdioma())) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice"));
    SetCaption(QStringLiteral("Detalhes Invoice"));
    // The number is the position in Mensagens(): 4 gives IDS_4, "Declaração de Exportação". These
    // messages are given one text each, the captions below three.
    for (int i = 0; i < Mensagens().size(); ++i) mensagens_->SetText(QStringLiteral("IDS_%1").arg(i), {Mensagens()[i]});
    for (const LegendaModo& l : kLegendas)
        mensagens_->SetText(ChaveLegenda(l.modo, l.rotulo),
                            {L(l.textos[0]), L(l.textos[1]), L(l.textos[2])});
    PopupMenuHistorico = new ui::PopupMenu(this, QStringLiteral("PopupMenuHistorico"));
    Novo2 = PopupMenuHistorico->Add(QStringLiteral("Novo2"), QStringLiteral("&Novo"), QStringLiteral("Ins"));
    Alterar1 = PopupMenuHistorico->Add(QStringLiteral("Alterar1"), QStringLiteral("&Alterar"));
    Excluir1 = PopupMenuHistorico->Add(QStringLiteral("Excluir1"), QStringLiteral("&Excluir"), QStringLiteral("Ctrl+S"));
    Sair2 = PopupMenuHistorico->Add(QStringLiteral("Sair2"), QStringLiteral("&Sair"), QStringLiteral("Esc"));
    // Created before the sources are registered, because two of those are its members. It works on
    // the invoice and the order through pointers and asks this form for the rest through the
    // callbacks. The balance callback reads Q_Total, so AtualizaTotais must have opened that query
    // before the first call.
    ContratoCambio = std::make_unique<U_InvoiceContratoCambio::TContratoCambioInvoice>(
        *this, U_InvoiceContratoCambio::THospedeiro{
                   .invoice = &Invoice(),
                   .ordem = &Ordem(),
                   .gravaInvoice = [this] {
                       // Saving takes the row out of edit; it is put back so the user can go on
                       // with the invoice. b_adicionaClick saves in the same two steps.
                       Grava();
                       Invoice().Edit();
                   },
                   .atualizaTotais = [this] { AtualizaTotais(); },
                   .saldoAplicar = [this] { return Q_Total->FieldByName(QStringLiteral("VALOR_SALDO")).AsFloat(); }});
    // These are the names that Componentes() uses as .source and as look-up source. They have to
    // be known before Monta, which binds the controls, and a list added to the table needs its
    // line here.
    Tela.Construtor()
        .Source(kInvoice, &ordem.DS_Invoice)
        .Source(QStringLiteral("DS_Adiantamento"), &ContratoCambio->DS_Adiantamento)
        .Source(QStringLiteral("DS_Aplicacao"), &ContratoCambio->DS_Aplicacao)
        .Source(QStringLiteral("DS_OrdemVenda"), &DS_OrdemVenda)
        .Source(QStringLiteral("DS_Total"), &DS_Total)
        .Source(QStringLiteral("DS_InvoiceEnvioBanco"), &DS_InvoiceEnvioBanco)
        .Source(QStringLiteral("DS_OrdemVendaHistorico"), &DS_OrdemVendaHistorico)
        .Source(QStringLiteral("DS_PedidosGerados"), &DS_PedidosGerados)
        .Source(QStringLiteral("DS_DespesasPrevisao"), &DS_DespesasPrevisao)
        .Source(QStringLiteral("DS_NotasDespesa"), &DS_NotasDespesa)
        .Source(QStringLiteral("DS_Despesas"), &DS_Despesas)
        .Source(QStringLiteral("DS_TipoExportacao"), &DS_TipoExportacao);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    // The controls are kept as pointers for the handlers. Each name must be that of a row in
    // Componentes(), and its type must fit the kind given there.
    PageControl1 = b.Get<ui::PageControl>(QStringLiteral("PageControl1"));
    TabGeral = b.Get<ui::TabSheet>(QStringLiteral("TabGeral"));
    TabComissao = b.Get<ui::TabSheet>(QStringLiteral("TabComissao"));
    TabContratoCambio = b.Get<ui::TabSheet>(QStringLiteral("TabContratoCambio"));
    TabEnvioDocumentos = b.Get<ui::TabSheet>(QStringLiteral("TabEnvioDocumentos"));
    TabHistorico = b.Get<ui::TabSheet>(QStringLiteral("TabHistorico"));
    TabPedidosGerados = b.Get<ui::TabSheet>(QStringLiteral("TabPedidosGerados"));
    TabDespesas = b.Get<ui::TabSheet>(QStringLiteral("TabDespesas"));
    PageControl2 = b.Get<ui::PageControl>(QStringLiteral("PageControl2"));
    TabDespesasPrevistas = b.Get<ui::TabSheet>(QStringLiteral("TabDespesasPrevistas"));
    TabDespesasRealizadas = b.Get<ui::TabSheet>(QStringLiteral("TabDespesasRealizadas"));
    TabResumoDespesas = b.Get<ui::TabSheet>(QStringLiteral("TabResumoDespesas"));
    dbeNumeroInvoice = b.Get<ui::DBEdit>(QStringLiteral("dbeNumeroInvoice"));
    cxDBRadioGroup1 = b.Get<ui::DBRadioGroup>(QStringLiteral("cxDBRadioGroup1"));
    dbeCompanhiaTransporte = b.Get<ui::DBEdit>(QStringLiteral("dbeCompanhiaTransporte"));
    dbePortoOrigem = b.Get<ui::DBEdit>(QStringLiteral("dbePortoOrigem"));
    dbePortoDestino = b.Get<ui::DBEdit>(QStringLiteral("dbePortoDestino"));
    dbeCodigoDespachante = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoDespachante"));
    dbeEmpresaFaturamento = b.Get<ui::DBEdit>(QStringLiteral("dbeEmpresaFaturamento"));
    dbeCodigoAgente = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoAgente"));
    dbePercentualComissao = b.Get<ui::DBEdit>(QStringLiteral("dbePercentualComissao"));
    dbeNomeNavio = b.Get<ui::DBEdit>(QStringLiteral("dbeNomeNavio"));
    dbeNumeroBL = b.Get<ui::DBEdit>(QStringLiteral("dbeNumeroBL"));
    b_CompanhiaTransporte = b.Get<ui::SpeedButton>(QStringLiteral("b_CompanhiaTransporte"));
    b_PortoOrigem = b.Get<ui::SpeedButton>(QStringLiteral("b_PortoOrigem"));
    b_PortoDestino = b.Get<ui::SpeedButton>(QStringLiteral("b_PortoDestino"));
    b_Despachante = b.Get<ui::SpeedButton>(QStringLiteral("b_Despachante"));
    b_EmpresaFaturamento = b.Get<ui::SpeedButton>(QStringLiteral("b_EmpresaFaturamento"));
    b_Agente = b.Get<ui::SpeedButton>(QStringLiteral("b_Agente"));
    dbdDeadLineCarga = b.Get<ui::DBDateEdit>(QStringLiteral("dbdDeadLineCarga"));
    dbdDataBL = b.Get<ui::DBDateEdit>(QStringLiteral("dbdDataBL"));
    // The labels have no row in the table: each one comes with its edit and is found under the
    // edit's name followed by _Label. Renaming an edit therefore renames its label too.
    lbCompanhiaTransporte = b.Get<ui::Label>(QStringLiteral("dbeCompanhiaTransporte_Label"));
    lbPortoOrigem = b.Get<ui::Label>(QStringLiteral("dbePortoOrigem_Label"));
    lbPortoDestino = b.Get<ui::Label>(QStringLiteral("dbePortoDestino_Label"));
    lbNomeNavio = b.Get<ui::Label>(QStringLiteral("dbeNomeNavio_Label"));
    lbNumeroBL = b.Get<ui::Label>(QStringLiteral("dbeNumeroBL_Label"));
    lbDataBL = b.Get<ui::Label>(QStringLiteral("dbdDataBL_Label"));
    lbDeadLineCarga = b.Get<ui::Label>(QStringLiteral("dbdDeadLineCarga_Label"));
    lbValorMoedaVenda = b.Get<ui::Label>(QStringLiteral("dbeValorMoedaVenda_Label"));
    RadioGroupTipoComissao = b.Get<ui::DBRadioGroup>(QStringLiteral("RadioGroupTipoComissao"));
    dbmDadosBancoComissao = b.Get<ui::DBMemo>(QStringLiteral("dbmDadosBancoComissao"));
    grdEnvioBanco = b.Get<ui::LevelGrid>(QStringLiteral("grdEnvioBanco"));
    grdHistorico = b.Get<ui::LevelGrid>(QStringLiteral("grdHistorico"));
    grdPedidosGerados = b.Get<ui::LevelGrid>(QStringLiteral("grdPedidosGerados"));
    grdDespesasPrevisao = b.Get<ui::LevelGrid>(QStringLiteral("grdDespesasPrevisao"));
    grdNotasDespesa = b.Get<ui::LevelGrid>(QStringLiteral("grdNotasDespesa"));
    grdDespesas = b.Get<ui::LevelGrid>(QStringLiteral("grdDespesas"));
    b_adiciona = b.Get<ui::Button>(QStringLiteral("b_adiciona"));
    b_exclui = b.Get<ui::Button>(QStringLiteral("b_exclui"));
    b_Add_Documento = b.Get<ui::Button>(QStringLiteral("b_Add_Documento"));
    b_Alt_Documento = b.Get<ui::Button>(QStringLiteral("b_Alt_Documento"));
    b_exl_Documento = b.Get<ui::Button>(QStringLiteral("b_exl_Documento"));
    btnInserirDespesasPrevisao = b.Get<ui::Button>(QStringLiteral("btnInserirDespesasPrevisao"));
    btnAlterarDespesasPrevisao = b.Get<ui::Button>(QStringLiteral("btnAlterarDespesasPrevisao"));
    btnExcluirDespesasPrevisao = b.Get<ui::Button>(QStringLiteral("btnExcluirDespesasPrevisao"));
    FirstTabField = dbeNumeroInvoice;
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    cxDBRadioGroup1->OnClick = [this](QObject* s) { cxDBRadioGroup1Click(s); };
    RadioGroupTipoComissao->OnClick = [this](QObject* s) { RadioGroupTipoComissaoPropertiesChange(s); };
    // The wiring comes after the fetches above, as LigaListas uses the button and grid pointers
    // set there. LigaContratoCambio also needs the ContratoCambio object.
    LigaConsultas();
    LigaListas();
    LigaContratoCambio();
    Tela.Conclui();
    Created();
}

// The controls let go of the order form's invoice source before it goes.
TF_OrdemVendaExportacaoDetalheInvoice::~TF_OrdemVendaExportacaoDetalheInvoice() {
    // C++ destroys the members of this class, the DS_ sources and their queries included, before
    // it runs the base class's destructor. Controls that live until then must no longer point to
    // any of them, so this covers more than the order form's source.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
    // A look-up box holds a second source, the list it chooses from, which clearing the data
    // source leaves in place. Here that is DS_TipoExportacao, a member of this form.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(c)) l->SetListSource(nullptr);
}

// The exchange-contract lists: their commands and the typed value and contract
// of an application.
void TF_OrdemVendaExportacaoDetalheInvoice::LigaContratoCambio() {
    const ui::FormBuilder& b = Tela.Construtor();
    grdAdiantamento = b.Get<ui::LevelGrid>(QStringLiteral("grdAdiantamento"));
    grdAplicacao = b.Get<ui::LevelGrid>(QStringLiteral("grdAplicacao"));
    auto* contrato = ContratoCambio.get();
    // One method serves both lists, and its flag tells which: true for the advances, false for the
    // applications. The flag is captured by value, so each button keeps its own.
    const auto liga = [&](ui::Button*& botao, const char* nome, void (U_InvoiceContratoCambio::TContratoCambioInvoice::*acao)(bool),
                          bool adiantamento) {
        botao = b.Get<ui::Button>(L(nome));
        botao->OnClick = [contrato, acao, adiantamento](QObject*) { (contrato->*acao)(adiantamento); };
    };
    using U_InvoiceContratoCambio::TContratoCambioInvoice;
    liga(btnIncluirAdiantamentoContrato, "btnIncluirAdiantamentoContrato", &TContratoCambioInvoice::btnIncluirClick, true);
    liga(btnAlteraAdiantamentoContrato, "btnAlteraAdiantamentoContrato", &TContratoCambioInvoice::btnAlteraClick, true);
    liga(btnExcluirAdiantamentoContrato, "btnExcluirAdiantamentoContrato", &TContratoCambioInvoice::btnExcluirClick, true);
    liga(btnIncluirAplicacoesContrato, "btnIncluirAplicacoesContrato", &TContratoCambioInvoice::btnIncluirClick, false);
    liga(btnAlteraAplicacoesContrato, "btnAlteraAplicacoesContrato", &TContratoCambioInvoice::btnAlteraClick, false);
    liga(btnExcluirAplicacoesContrato, "btnExcluirAplicacoesContrato", &TContratoCambioInvoice::btnExcluirClick, false);
    for (bool adiantamento : {true, false}) {
        ui::LevelGrid& grade = adiantamento ? *grdAdiantamento : *grdAplicacao;
        grade.ColumnByField(0, QStringLiteral("OBSERVACAO"))->editor.maxLength = 1000;
        // Only the bank and the contract number have a search; another column does nothing. The
        // cell's button and F3 share this function, so both start the same one.
        auto pesquisa = [contrato, adiantamento](const QString& campo) {
            if (campo == u"CODIGO_BANCO") contrato->PesquisaBanco(adiantamento);
            if (campo == u"NUMERO_CONTRATO") contrato->PesquisaContrato(adiantamento);
        };
        grade.OnButtonClick = [pesquisa](QObject*, ui::LevelColumn& coluna, int) { pesquisa(coluna.field); };
        grade.OnKeyDown = [pesquisa, &grade](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3) return;
            // F3 looks at the column of the current cell. Without a current cell there may be no
            // column, hence the test.
            if (const ui::LevelColumn* coluna = grade.ColumnAt(0, grade.currentIndex().column())) pesquisa(coluna->field);
        };
        grade.OnValidate = [contrato, adiantamento](QObject*, const ui::LevelColumn& coluna, int, QVariant& valor,
                                                    QString&) {
            const db::Value digitado = ui::FieldValueOf(valor);
            if (coluna.field == u"CODIGO_BANCO") contrato->ValidaBanco(adiantamento, digitado);
            if (adiantamento) return;
            if (coluna.field == u"VALOR") contrato->ValidaValor(valor.isNull() ? db::Value() : db::Value(valor.toDouble()));
            if (coluna.field == u"NUMERO_CONTRATO") contrato->ValidaContrato(db::Value(valor.toString()));
        };
    }
}

// Two conditions meet here. PERMITE_VINC_CONTRATO_INVOICE decides whether the panels are seen at
// all; allow only decides whether the lists can be changed. With the first on and allow false, the
// lists show, but each column is locked and the new-row line has no text.
void TF_OrdemVendaExportacaoDetalheInvoice::PreparaContratoCambio(bool allow) {
    const bool vincula = ParametroExportacao("PERMITE_VINC_CONTRATO_INVOICE") == 1;
    const ui::FormTable contrato = U_InvoiceContratoCambio::Componentes(QStringLiteral("TabContratoCambio"));
    for (const ui::ComponentDescription& d : contrato) {
        if (d.kind == ui::Kind::Panel) {
            auto* painel = Tela.Construtor().Get<ui::Control>(d.name);
            painel->SetEnabled(vincula);
            painel->SetVisible(vincula);
        }
        if (d.kind != ui::Kind::LevelGrid) continue;
        auto& grade = *Tela.Construtor().Get<ui::LevelGrid>(d.name);
        const bool edita = vincula && allow;
        // The column's own rule is read from a fresh description, not from the grid, whose flag an
        // earlier showing may have overwritten. A column described as read-only stays locked even
        // when editing is open; the others follow edita.
        for (const ui::ColumnDescription& c : d.columns)
            if (ui::LevelColumn* coluna = grade.ColumnByField(0, c.field)) coluna->readOnly = c.readOnly || !edita;
        grade.SetNewRowCaption(edita ? d.caption : QString());
        grade.SetReadOnly(!edita);
        grade.Rebuild();
    }
}

// The bank dispatches, history and forecast: their statements, the steps of their
// rows and their commands.
void TF_OrdemVendaExportacaoDetalheInvoice::LigaListas() {
    const std::pair<db::Query*, db::UpdateSQL*> escritas[] = {{Q_InvoiceEnvioBanco.get(), &Upd_InvoiceEnvioBanco},
                                                             {Q_OrdemVendaHistorico.get(), &Upd_OrdemVendaHistorico},
                                                             {Q_DespesasPrevisao.get(), &Upd_DespesasPrevisao}};
    Banco::ConfiguraEnvioBanco(Upd_InvoiceEnvioBanco);
    Banco::ConfiguraHistorico(Upd_OrdemVendaHistorico);
    Banco::ConfiguraDespesasPrevisao(Upd_DespesasPrevisao);
    for (const auto& [q, upd] : escritas) {
        // Under cached updates a post stays in memory until ApplyUpdates sends it through the
        // UpdateSQL object. CommitUpdates then clears the pending marks, so that the next post
        // does not send the same row again.
        q->SetCachedUpdates(true);
        q->SetUpdateObject(upd);
        // Each row reaches the database at its own post or delete.
        q->AfterPost = q->AfterDelete = [](db::DataSet& d) {
            d.ApplyUpdates();
            d.CommitUpdates();
        };
    }
    // The key is drawn from the sequence as soon as the row is inserted, so a cancelled row leaves
    // a gap in the numbers. ID_INVOICE is copied from the current invoice, which b_adicionaClick
    // has saved beforehand if it was being edited.
    Q_InvoiceEnvioBanco->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_INVOICE_ENVIO_BANCO"))
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_INVOICE_ENVIO_BANCO")));
        d.FieldByName(QStringLiteral("ID_INVOICE")).SetValue(IdInvoice());
    };
    // The creation stamp takes the server's clock, not the workstation's, so entries made on
    // different machines can be compared.
    Q_OrdemVendaHistorico->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_ORDEM_VENDA_HISTORICO"))
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_HISTORICO")));
        d.FieldByName(QStringLiteral("ID_INVOICE")).SetValue(IdInvoice());
        d.FieldByName(QStringLiteral("DATA_CRIACAO")).SetValue(db::Value(U_TARVO::DataHoraServidor()));
        d.FieldByName(QStringLiteral("USUARIO_CRIACAO")).SetValue(U_TARVO::UsuarioAtual());
    };
    // The change is stamped when the row enters edit and is stored with the rest of it at the
    // post. The creation stamp is left alone.
    Q_OrdemVendaHistorico->AfterEdit = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("DATA_ALTERACAO")).SetValue(db::Value(U_TARVO::DataHoraServidor()));
        d.FieldByName(QStringLiteral("USUARIO_ALTERACAO")).SetValue(U_TARVO::UsuarioAtual());
    };
    // Without a situation the post is called off: SituacaoObrigatoria ends in SilentAbort, so the
    // row is not written and AfterPost does not run.
    Q_OrdemVendaHistorico->BeforePost = [this](db::DataSet& d) {
        if (!d.FieldByName(QStringLiteral("ID_SITUACAO_INVOICE")).AsString().isEmpty()) return;
        SituacaoObrigatoria();
    };
    // A forecast starts with the order's company. The name is looked up as well, because the grid
    // shows RAZAO_SOCIAL and the new row has only the code until then.
    Q_DespesasPrevisao->AfterInsert = [this](db::DataSet& d) {
        const db::Value empresa = Ordem().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        d.FieldByName(QStringLiteral("ID_INVOICE_DESPESA_PREVISAO"))
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_INVOICE_DESPESA_PREVISAO")));
        d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        d.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
            .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.EMPRESA"), QStringLiteral("razao_social"),
                                          QStringLiteral("codigo_empresa"), empresa));
        d.FieldByName(QStringLiteral("ID_INVOICE")).SetValue(IdInvoice());
        d.FieldByName(QStringLiteral("USUARIO_CRIACAO")).SetValue(U_TARVO::UsuarioAtual());
        d.FieldByName(QStringLiteral("DATA_CRIACAO")).SetValue(db::Value(U_TARVO::DataHoraServidor()));
    };
    // One handler serves four queries with different columns, so it tries the names and skips
    // those a query does not have. The formats are set at each opening, when the fields are there
    // to receive them.
    for (db::Query* q : {Q_Total.get(), Q_DespesasPrevisao.get(), Q_NotasDespesa.get(), Q_Despesas.get()})
        q->AfterOpen = [](db::DataSet& d) {
            for (const char* campo : {"VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_COMISSAO", "VALOR_TOTAL",
                                      "VALOR_SALDO", "VALOR", "PREVISTO", "REALIZADO", "DIFERENCA"})
                if (db::Field* f = d.FindField(L(campo))) f->SetDisplayFormat(kValor);
        };
    Q_PedidosGerados->AfterOpen = [](db::DataSet& d) {
        for (const char* campo : {"QUANTIDADE", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            if (db::Field* f = d.FindField(L(campo))) f->SetDisplayFormat(kQuantidade);
    };
    // Realized above its forecast: the difference in red.
    grdDespesas->OnGetCellColor = [this](QObject*, const ui::LevelColumn& coluna, int, int registro, QColor& fonte) {
        if (coluna.field.compare(u"DIFERENCA", Qt::CaseInsensitive) != 0) return;
        db::Field& diferenca = Q_Despesas->FieldByName(QStringLiteral("DIFERENCA"));
        if (Q_Despesas->ValueAt(registro, diferenca).AsFloat() < 0) fonte = Qt::red;
    };

    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_exclui->OnClick = [this](QObject* s) { b_excluiClick(s); };
    // The dispatch grid's pop-up: include and delete.
    Adiciona1->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    Exclui1->OnClick = [this](QObject* s) { b_excluiClick(s); };
    // A dispatch is typed straight into its grid, so the menu offers no separate command to change
    // it.
    Modifica1->SetVisible(false);
    grdEnvioBanco->SetPopupMenu(PopupMenu2);
    // The buttons and menu items share one handler that tells the command by its sender, so the
    // real sender has to be passed on.
    for (ui::Button* botao : {b_Add_Documento, b_Alt_Documento, b_exl_Documento})
        botao->OnClick = [this](QObject* s) { b_Add_DocumentoClick(s); };
    for (ui::MenuItem* item : {Novo2, Alterar1, Excluir1}) item->OnClick = [this](QObject* s) { b_Add_DocumentoClick(s); };
    Sair2->OnClick = [this](QObject* s) { B_SairClick(s); };
    grdHistorico->SetPopupMenu(PopupMenuHistorico);
    // A double click stands for the change command, which the handler recognizes by being given
    // that button as sender.
    grdHistorico->OnDblClick = [this](QObject*) { b_Add_DocumentoClick(b_Alt_Documento); };
    // The forecast works like the history: one handler, the command told by the sender, and a
    // double click on the grid passed off as the change button.
    for (ui::Button* botao : {btnInserirDespesasPrevisao, btnAlterarDespesasPrevisao, btnExcluirDespesasPrevisao})
        botao->OnClick = [this](QObject* s) { btnInserirDespesasPrevisaoClick(s); };
    grdDespesasPrevisao->OnDblClick = [this](QObject*) { btnInserirDespesasPrevisaoClick(btnAlterarDespesasPrevisao); };
}

// The order list's row, also when the order form is not showing it (the invoice
// locator opens invoices straight from the list).
db::DataSet& TF_OrdemVendaExportacaoDetalheInvoice::Ordem() const { return U_OrdemVendaConsultas::Ordem(ordem_); }

// The form's own table once there is one, otherwise the order form's invoice list, so the method
// can also be used before MainTable is set.
db::Query& TF_OrdemVendaExportacaoDetalheInvoice::Invoice() const { return MainTable ? *MainTable : *ordem_.Q_Invoice; }

// A closed or empty parameter list, or a missing column, counts as 0. Callers that compare with 1
// therefore treat a parameter that is not there as switched off.
int TF_OrdemVendaExportacaoDetalheInvoice::ParametroExportacao(const char* campo) const {
    db::Query& p = *ordem_.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty()) return 0;
    db::Field* f = p.FindField(L(campo));
    return f ? f->AsInteger() : 0;
}

QString TF_OrdemVendaExportacaoDetalheInvoice::Texto(int mensagem) const { return mensagens_->Strings(mensagem); }

// Null while the invoice list is closed, so callers need not test for that before they pass the
// key on.
db::Value TF_OrdemVendaExportacaoDetalheInvoice::IdInvoice() const {
    db::Query& inv = Invoice();
    return inv.Active() ? inv.FieldByName(QStringLiteral("ID_INVOICE")).Value() : db::Value();
}

bool TF_OrdemVendaExportacaoDetalheInvoice::Editando() const { return EstaEditando(Invoice()); }

// True when the integration is in use and editing is not allowed for it. Integration 0 gives
// false; 1 with the permission at 1 gives false; 1 with the permission at 0 gives true. For
// parameters of 0 and 1 this is the opposite of allow in FormShow. The history and forecast
// dialogs go by this method, the grids by allow.
bool TF_OrdemVendaExportacaoDetalheInvoice::SomenteVisualiza() const {
    return ParametroExportacao("UTILIZA_INTEGRACAO_OSGT") != 0 && ParametroExportacao("OSGT_PERMITE_EDITAR_INVOICE") != 1;
}

int TF_OrdemVendaExportacaoDetalheInvoice::BuscaAgentePadrao(const QString& codigoEmpresa) {
    return Banco::BuscaAgentePadrao(codigoEmpresa);
}

// Prepares the form for the invoice about to be shown. The base runs first, and
// ContratoCambio->Abre must come before AtualizaTotais, which adds up its two lists. The
// dispatches, the history and the generated orders are not read here: PageControl1Change opens
// them when their tab is chosen.
void TF_OrdemVendaExportacaoDetalheInvoice::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    lbValorMoedaVenda->SetCaption(QStringLiteral("Valor (") +
                                  Ordem().FieldByName(QStringLiteral("CIFRA_MOEDA")).AsString() + u')');
    atualiza_labels();
    const db::Value id = IdInvoice();
    ContratoCambio->Abre();
    Abre(*Q_OrdemVenda, "id_ordem_venda", Invoice().FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    Abre(*Q_NotasDespesa, "id_invoice", id);
    Abre(*Q_Proforma, "ID_INVOICE", id);
    Abre(*Q_DespesasPrevisao, "id_invoice", id);
    Abre(*Q_Despesas, "ID_INVOICE", id);
    Q_TipoExportacao->Close();
    // The three kinds of declaration reach the query as parameters, so the look-up shows the texts
    // of the form's translation. For i = 2, TIPO2 receives "Declaração Única de Exportação".
    for (int i = 0; i < 3; ++i)
        Q_TipoExportacao->ParamByName(QStringLiteral("TIPO%1").arg(i)).SetValue(Texto(TipoDeclaracao0 + i));
    Q_TipoExportacao->Open();
    AtualizaTotais();
    const bool numeroAutomatico = ParametroExportacao("NUMERACAO_AUTOMATICA_INVOICE") == 1;
    dbeNumeroInvoice->SetReadOnly(numeroAutomatico);
    // An automatic number takes the button colour, so the locked edit does not look like one to be
    // typed in.
    dbeNumeroInvoice->SetColor(QPalette().color(numeroAutomatico ? QPalette::Button : QPalette::Base));
    AgentePadrao();
    if (ParametroExportacao("UTILIZA_PROFORMA") == 1) {
        // The proforma gives the ports; once filled they stay.
        const std::pair<ui::DBEdit*, ui::SpeedButton*> portos[] = {{dbePortoOrigem, b_PortoOrigem},
                                                                  {dbePortoDestino, b_PortoDestino}};
        for (const auto& [edit, botao] : portos) {
            // An empty port is open and a filled one is locked, each port by itself. An edit
            // without a field counts as filled and is locked. Disabling the button also stops F3,
            // as the ports' entries in Campos() ask for an enabled button.
            const bool vazio = edit->Field() && edit->Field()->AsString().isEmpty();
            edit->SetEnabled(vazio);
            botao->SetEnabled(vazio);
        }
    }
    const bool allow = ParametroExportacao("UTILIZA_INTEGRACAO_OSGT") != 1 ||
                       ParametroExportacao("OSGT_PERMITE_EDITAR_INVOICE") == 1;
    // Componentes() builds these grids with every column read-only, so without this call nothing
    // could be typed into them even where editing is allowed.
    for (ui::LevelGrid* grade : {grdPedidosGerados, grdEnvioBanco, grdHistorico}) HabilitaEdicaoColunas(*grade, allow);
    PreparaContratoCambio(allow);
}

// An invoice without agent takes the order's; else the default agent of the
// order's company, or says that there is none.
void TF_OrdemVendaExportacaoDetalheInvoice::AgentePadrao() {
    // Runs only for a row in edit or insert whose agent is empty, so an agent already chosen is
    // never replaced.
    db::Query& inv = Invoice();
    if (!Editando() || !inv.FieldByName(QStringLiteral("CODIGO_AGENTE")).AsString().isEmpty()) return;
    const TCampoInvoice& agente = CampoDoEdit("dbeCodigoAgente");
    const db::Value daOrdem = Ordem().FieldByName(QStringLiteral("CODIGO_AGENTE")).Value();
    if (!daOrdem.AsString().isEmpty()) {
        inv.FieldByName(QStringLiteral("CODIGO_AGENTE")).SetValue(daOrdem);
        SaiConsulta(agente);
    }
    // An agent taken from the order ends the search; the default is asked for only when the order
    // has none.
    if (!inv.FieldByName(QStringLiteral("CODIGO_AGENTE")).AsString().isEmpty()) return;
    inv.FieldByName(QStringLiteral("CODIGO_AGENTE"))
        .SetValue(BuscaAgentePadrao(Ordem().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString()));
    // The default comes as a number, with 0 for none. The edit shows the field just written, so
    // "0" in it means that the company has no default. The field is then cleared, since 0 would
    // otherwise be saved as if it were a code. Any other number goes through the same exit step as
    // a typed code, which fills the name and checks that the agent is active.
    if (dbeCodigoAgente->Text() != u"0") {
        SaiConsulta(agente);
        return;
    }
    inv.FieldByName(QStringLiteral("CODIGO_AGENTE")).Clear();
    ui::MessageDlg(Texto(AgentePadraoAusente), ui::MsgDlgType::Confirmation, ui::mbOK);
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormActivate(QObject* sender) {
    TF_DetailGrid5::FormActivate(sender);
    PageControl1->SetActivePage(TabGeral);
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormClose(QObject* sender, ui::CloseAction& action) {
    TF_DetailGrid5::FormClose(sender, action);
    // PageControl1Change opens this list only when it is closed. Left open here, it would show
    // this invoice's orders under the next one. A refused close keeps the form and therefore the
    // list.
    if (action != ui::CloseAction::None) Q_PedidosGerados->Close();
}

void TF_OrdemVendaExportacaoDetalheInvoice::B_GravaClick(QObject* sender) {
    // Taking the focus away makes the current edit hand its text to the field and run its exit
    // step before the save. Without it, the last value typed could be missed. B_NovoClick and
    // B_SairClick begin the same way.
    SetActiveControl(nullptr);
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_OrdemVendaExportacaoDetalheInvoice::B_NovoClick(QObject* sender) {
    SetActiveControl(nullptr);
    TF_DetailGrid5::B_NovoClick(sender);
}

// Outside the integration the invoice is posted and written as it is, in no
// transaction of its own; the order's save takes it further.
void TF_OrdemVendaExportacaoDetalheInvoice::B_SairClick(QObject* sender) {
    SetActiveControl(nullptr);
    // The post comes first because a row still in edit is not yet among the pending updates.
    // ApplyUpdates then writes them and CommitUpdates clears the marks; with nothing pending, both
    // are skipped.
    if (Parametro_OSGT == 0 && Invoice().Active()) {
        if (Editando()) Invoice().Post();
        if (Invoice().UpdatesPending()) {
            Invoice().ApplyUpdates();
            Invoice().CommitUpdates();
        }
    }
    TF_DetailGrid5::B_SairClick(sender);
}

// The dispatches and the history are read again at every visit to their tab, so they follow what
// was stored meanwhile. The generated orders are read once and kept until FormClose. The
// exchange-contract tab opens the history too. The expense lists were opened by FormShow, so their
// tab only goes back to its first page.
void TF_OrdemVendaExportacaoDetalheInvoice::PageControl1Change(QObject*) {
    ui::TabSheet* aba = PageControl1->ActivePage();
    if (aba == TabEnvioDocumentos) Abre(*Q_InvoiceEnvioBanco, "Id_Invoice", IdInvoice());
    if (aba == TabContratoCambio || aba == TabHistorico) Abre(*Q_OrdemVendaHistorico, "id_invoice", IdInvoice());
    if (aba == TabPedidosGerados && !Q_PedidosGerados->Active()) Abre(*Q_PedidosGerados, "id_invoice", IdInvoice());
    if (aba == TabDespesas) PageControl2->SetActivePage(TabDespesasPrevistas);
}

// Gives the six labels the words of the invoice's mode in the current language: mode A turns
// lbNomeNavio into "No. Vôo" or "Flight No.". An empty or unknown mode returns early and keeps the
// captions as they are, because no texts are stored for it.
void TF_OrdemVendaExportacaoDetalheInvoice::atualiza_labels() {
    db::Query& inv = Invoice();
    if (!inv.Active()) return;
    const QString modo = inv.FieldByName(QStringLiteral("MODO_TRANSPORTE")).AsString();
    if (modo != u"M" && modo != u"A" && modo != u"R") return;
    const std::pair<const char*, ui::Label*> rotulos[] = {
        {"lbCompanhiaTransporte", lbCompanhiaTransporte}, {"lbPortoOrigem", lbPortoOrigem},
        {"lbPortoDestino", lbPortoDestino},               {"lbNomeNavio", lbNomeNavio},
        {"lbNumeroBL", lbNumeroBL},                       {"lbDataBL", lbDataBL}};
    for (const auto& [chave, rotulo] : rotulos)
        rotulo->SetCaption(mensagens_->GetText(ChaveLegenda(modo.at(0).toLatin1(), chave)));
    // Road transport has no cargo deadline here, so the label and its date are hidden together and
    // come back with the other two modes.
    lbDeadLineCarga->SetVisible(modo != u"R");
    dbdDeadLineCarga->SetVisible(modo != u"R");
}

void TF_OrdemVendaExportacaoDetalheInvoice::cxDBRadioGroup1Click(QObject*) {
    static const std::pair<const char*, const char*> modos[] = {{"M", "Marítimo"}, {"A", "Aéreo"}, {"R", "Rodoviário"}};
    // The positions follow the items of cxDBRadioGroup1 in Componentes(): 0 is M, 1 is A, 2 is R.
    // With nothing chosen the index is -1, which the clamp turns into 0, so the invoice becomes
    // "Marítimo". Changing the order of the items means changing modos as well.
    const int item = std::clamp(cxDBRadioGroup1->ItemIndex(), 0, 2);
    db::Query& inv = Invoice();
    if (!Editando()) inv.Edit();
    inv.FieldByName(QStringLiteral("MODO_TRANSPORTE")).SetValue(L(modos[item].first));
    // The description is a field of its own that the radio group is not bound to, so it is written
    // here to keep step with the letter.
    inv.FieldByName(QStringLiteral("DESC_MODO_TRANSPORTE")).SetValue(L(modos[item].second));
    atualiza_labels();
}

// "Sem Comissão" pays none: the percentage and bank data are cleared and locked;
// another kind frees them as they are.
void TF_OrdemVendaExportacaoDetalheInvoice::RadioGroupTipoComissaoPropertiesChange(QObject*) {
    // Outside edit the fields cannot be written, so a click that only accompanies the display of a
    // row changes nothing.
    if (!Editando()) return;
    // Position 2 is "Sem Comissão", the third item of the group after "Conta Gráfica" and
    // "Remeter". The test goes by position, so moving the items would make it mean another kind.
    const bool sem = RadioGroupTipoComissao->ItemIndex() == 2;
    if (sem) {
        Invoice().FieldByName(QStringLiteral("PERCENTUAL_COMISSAO")).SetAsFloat(0);
        Invoice().FieldByName(QStringLiteral("DADOS_BANCO_COMISSAO")).Clear();
    }
    dbePercentualComissao->SetReadOnly(sem);
    dbmDadosBancoComissao->SetReadOnly(sem);
}

// Computes the amounts in the database from values held by the form. The advances and applications
// are added up from the open lists, so their rows count as they stand on screen, and a closed list
// counts as 0. It must be called again after a change in either list, which ContratoCambio does
// through its atualizaTotais callback.
void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaTotais() {
    Q_Total->Close();
    Q_Total->ParamByName(QStringLiteral("VALOR_ADIANTAMENTO")).SetValue(Soma(*ContratoCambio->Q_Adiantamento, "VALOR"));
    Q_Total->ParamByName(QStringLiteral("VALOR_APLICACAO")).SetValue(Soma(*ContratoCambio->Q_Aplicacao, "VALOR"));
    Q_Total->ParamByName(QStringLiteral("VALOR_INVOICE")).SetValue(Invoice().FieldByName(QStringLiteral("VALOR_MOEDA_VENDA")).Value());
    // The order's percentage, not the invoice's own.
    Q_Total->ParamByName(QStringLiteral("PERCENTUAL_COMISSAO"))
        .SetValue(Ordem().FieldByName(QStringLiteral("PERCENTUAL_COMISSAO")).Value());
    Q_Total->Open();
    // The amounts show in their format, which the list takes once open.
    DS_Total.DataEvent(db::DataEvent::ActiveChanged, nullptr);
}

void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaSituacaoInvoice() {
    db::Query& inv = Invoice();
    if (!inv.Active()) return;
    // The situation is asked of the database, where the history entries have just been written.
    // When there is none, the invoice keeps the one it has.
    const auto situacao = Banco::SituacaoInvoice(IdInvoice());
    if (!situacao) return;
    if (!Editando()) {
        try {
            inv.Edit();
        } catch (const std::exception&) {
            // A row that cannot go into edit keeps what it shows.
        }
    }
    // The id and its description are written together, since the form shows only the description
    // and would otherwise name another situation than the one stored.
    inv.FieldByName(QStringLiteral("ID_SITUACAO_INVOICE")).SetValue(situacao->id);
    inv.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).SetValue(situacao->descricao);
}

// Opens or locks a whole grid, all levels alike. It overwrites each column's own flag, so a column
// that must stay read-only cannot be expressed here; the exchange-contract grids have such columns
// and go through PreparaContratoCambio instead. The rebuild comes last, after the flags are set.
void TF_OrdemVendaExportacaoDetalheInvoice::HabilitaEdicaoColunas(ui::LevelGrid& grade, bool allow) {
    for (int nivel = 0; nivel < grade.LevelCount(); ++nivel)
        for (const ui::LevelColumn& coluna : grade.Level(nivel).columns)
            if (ui::LevelColumn* c = grade.ColumnByField(nivel, coluna.field)) c->readOnly = !allow;
    grade.SetReadOnly(!allow);
    grade.Rebuild();
}

// ---------------------------------------------------------------------------
// Sub-lists
// ---------------------------------------------------------------------------

// A dispatch always refers to a stored invoice: one being edited, or still new, is
// saved first and put back into edit.
void TF_OrdemVendaExportacaoDetalheInvoice::b_adicionaClick(QObject*) {
    if (Editando()) {
        Grava();
        Invoice().Edit();
    }
    // Opened after the save above, so the key is that of the stored invoice. A list already open
    // is left as it is.
    if (!Q_InvoiceEnvioBanco->Active()) Abre(*Q_InvoiceEnvioBanco, "Id_Invoice", IdInvoice());
    grdEnvioBanco->SetFocus();
    // The append runs the AfterInsert step, which gives the row its key and its invoice. The row
    // itself is written later, when it is posted.
    Q_InvoiceEnvioBanco->Append();
}

void TF_OrdemVendaExportacaoDetalheInvoice::b_excluiClick(QObject*) {
    if (ui::MessageDlg(Texto(PerguntaExclusao), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) != ui::mrYes) return;
    // The delete reaches the database at once through AfterDelete, so cancelling the invoice
    // afterwards does not bring the dispatch back. With a closed or empty list, answering yes does
    // nothing.
    if (Q_InvoiceEnvioBanco->Active() && !Q_InvoiceEnvioBanco->IsEmpty()) Q_InvoiceEnvioBanco->Delete();
}

void TF_OrdemVendaExportacaoDetalheInvoice::b_Add_DocumentoClick(QObject* sender) {
    using Historico = U_OrdemVendaExportacaoDetalheInvoiceHistorico::TF_OrdemVendaExportacaoDetalheInvoiceHistorico;
    // What is neither an insert nor a delete is a change, which covers b_Alt_Documento, Alterar1
    // and the double click on the grid.
    const bool inclui = sender == b_Add_Documento || sender == Novo2;
    const bool exclui = sender == b_exl_Documento || sender == Excluir1;
    db::Query& historico = *Q_OrdemVendaHistorico;
    if (!historico.Active()) Abre(historico, "id_invoice", IdInvoice());
    try {
        Dialogo<Historico> d{new Historico(*this)};
        // Kept only while the dialog lives, so that SituacaoObrigatoria, called from the list's
        // BeforePost, can put the focus back into it.
        historico_ = d.form;
        if (inclui) {
            d.form->NovoRegistro(historico);
        } else if (!historico.IsEmpty()) {
            // A change or a delete needs a row, so with an empty history only the insert goes on;
            // the other commands end without a message.
            if (exclui) {
                d.form->ExcluiRegistro(historico, true, 0);
            } else {
                if (SomenteVisualiza()) d.form->SomenteLeitura();
                d.form->AlteraRegistro(historico);
            }
        }
    } catch (...) {
        // The dialog was released while the exception unwound, so the pointer must not survive it.
        // The situation is refreshed on this path too, because a row posted before the failure is
        // already in the database. The exception then continues to the caller.
        historico_ = nullptr;
        AtualizaSituacaoInvoice();
        throw;
    }
    historico_ = nullptr;
    AtualizaSituacaoInvoice();
}

// A history entry says in which situation the invoice is.
void TF_OrdemVendaExportacaoDetalheInvoice::SituacaoObrigatoria() {
    ui::MessageBoxFlags(Texto(SituacaoAusente), QString(), ui::MB_OK | ui::MB_ICONWARNING);
    // A row can also be posted without the dialog, and historico_ is null then. In that case there
    // is no edit to go back to, and only the message and the abort remain.
    if (historico_ && historico_->isVisible() && historico_->dbeSituacao->CanFocus()) historico_->dbeSituacao->SetFocus();
    SilentAbort();
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnInserirDespesasPrevisaoClick(QObject* sender) {
    using Previsao =
        U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;
    db::Query& previsao = *Q_DespesasPrevisao;
    if (!previsao.Active()) Abre(previsao, "id_invoice", IdInvoice());
    try {
        Dialogo<Previsao> d{new Previsao(*this)};
        // Where the invoice may only be looked at, all three buttons and the double click lead to
        // the same thing: the current row opened for reading. An empty list opens nothing.
        if (SomenteVisualiza()) {
            if (!previsao.IsEmpty()) {
                d.form->SomenteLeitura();
                d.form->AlteraRegistro(previsao);
            }
        } else if (sender == btnInserirDespesasPrevisao) {
            d.form->NovoRegistro(previsao);
        } else if (!previsao.IsEmpty()) {
            if (sender == btnExcluirDespesasPrevisao)
                d.form->ExcluiRegistro(previsao, true, 0);
            else
                d.form->AlteraRegistro(previsao);
        }
    } catch (...) {
        // The list is read again after a failure as well, which drops a row left half edited and
        // shows what is really stored. The dialog bound to it has already been released by then.
        Abre(previsao, "id_invoice", IdInvoice());
        AtualizaSituacaoInvoice();
        throw;
    }
    // Reading the list again shows the rows as the database holds them after the insert, change or
    // delete. Abre closes and reopens it, so the current row is not kept.
    Abre(previsao, "id_invoice", IdInvoice());
    AtualizaSituacaoInvoice();
}

}  // namespace U_OrdemVendaExportacaoDetalheInvoice
