/*
 * Builds and runs the edit form of one company's export parameters. A static table describes the
 * controls, the constructor has them built, bound to the caller's data source and wired to
 * handlers, and FormShow recomputes whatever depends on the row. Switch boxes lock or unlock
 * groups of settings and reset some of their fields in the row. The parameter row is edited
 * through that shared source, while the proforma users sit in the form's own query with cached
 * updates and are written as soon as a right changes. Adding a user or storing a signature needs a
 * stored row, so these paths post and then reopen the row for editing.
 */
#include "purchasing/U_ParametroExportacaoDetalhe.h"

#include <QFile>
#include <QPalette>
#include <stdexcept>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_ProtocoloRegistro.h"
#include "framework/U_TARVO.h"
#include "purchasing/U_ParametroExportacaoBanco.h"
#include "purchasing/U_ParametroExportacaoPesquisa.h"
#include "platform/ui/StdCtrls.h"

namespace U_ParametroExportacaoDetalhe {

namespace {

namespace Banco = U_ParametroExportacaoBanco;

// The name the descriptions bind to. It must equal the one the constructor registers for the
// caller's source before the layout is built, or the bound controls have no source to find.
const QString kFonte = QStringLiteral("DS_MainTable");

// Literals hold accented captions in UTF-8, so they are decoded as such; Latin-1 decoding would
// break texts like "Espécie". The look-ups by component name further down use fromLatin1, which
// works because those names are plain ASCII.
QString L(const char* s) { return QString::fromUtf8(s); }

// With colunas at 2 the group asks for two field columns, as the prefix and last-number pair of
// the proforma numbering does; the default is one column.
ui::ComponentDescription Grupo(const char* nome, const char* legenda, const char* pai, int colunas = 1) {
    return {.name = L(nome), .kind = ui::Kind::GroupBox, .parent = L(pai), .caption = L(legenda),
            .fieldColumns = colunas};
}

// Without a third argument the page goes to the outer PageControl1. The inner pages must name
// PageControl2 or pgIntegracao, otherwise they would end up among the outer tabs.
ui::ComponentDescription Aba(const char* nome, const char* legenda, const char* pai = "PageControl1") {
    return {.name = L(nome), .kind = ui::Kind::TabSheet, .parent = L(pai), .caption = L(legenda)};
}

// A check box bound to a field of the parameter row; newRow starts a new line for it, so
// consecutive switches stand below each other.
ui::ComponentDescription Marca(const char* nome, const char* campo, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBCheckBox, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .newRow = true};
}

// An uncoded value typed straight into the row. Unlike Marca it leaves newRow at its default,
// which lets the group's field columns place the edits.
ui::ComponentDescription Edita(const char* nome, const char* campo, const char* legenda, const char* pai,
                               int largura = 12) {
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .width = largura};
}

// Shows the description belonging to a code and has no caption of its own. Adiciona passes an
// empty parent because there the text is placed beside the code's edit, not directly in a
// container.
ui::ComponentDescription Texto(const char* nome, const char* campo, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBText, .parent = L(pai), .source = kFonte, .field = L(campo),
            .width = 40};
}

// For longer texts: the fixed three lines of 60 give the order conditions and the invoice note the
// same size.
ui::ComponentDescription Memo(const char* nome, const char* campo, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBMemo, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .width = 60, .lines = 3};
}

// Each item pairs the caption shown with the value stored in the field. The order of the items
// matters too: the click handlers of the tolerance and process groups test ItemIndex against 0, so
// moving the first item would reverse what they do.
ui::ComponentDescription Opcoes(const char* nome, const char* campo, const char* legenda, const char* pai,
                                std::vector<ui::ItemDescription> itens, int colunas = 1) {
    return {.name = L(nome), .kind = ui::Kind::DBRadioGroup, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .items = std::move(itens), .fieldColumns = colunas, .newRow = true};
}

// A coded field: the code's edit, the search button beside it and the text of
// what the code names.
struct Codificado {
    // Component name of the code's edit. The look-up list walked by LigaCamposCodificados finds
    // the control by this name, so a rename has to be made in both places.
    const char* edit;
    // Field of the parameter row that holds the code itself.
    const char* campo;
    // Caption of the edit. The label built from it can be fetched as the edit's name plus
    // "_Label", as the constructor does for DBEdit5.
    const char* legenda;
    // Name of the search button; like the edit's name, it has to match the one in the look-up
    // list.
    const char* botao;
    // Name of the read-only text that shows what the code stands for.
    const char* texto;
    // Display column behind that text. It sits in the same row as the code, so whatever changes
    // the code must also set this column, as verifica_conta_contabil does for the cost object.
    const char* campoTexto;
};

// One look-up entry each: the button and the text stand on the code's line.
void Adiciona(ui::FormTable& t, const char* pai, std::initializer_list<Codificado> campos) {
    // The entry {"DBEdit5", "CODIGO_EMPENHO", "Empenho", "b_empenho", "DBText4",
    // "DESCRICAO_EMPENHO"} becomes one edit bound to CODIGO_EMPENHO, with the button b_empenho and
    // the text DBText4 in its beside list. The table grows by one element, not three.
    for (const Codificado& c : campos)
        t.push_back({.name = L(c.edit), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(c.legenda),
                     .source = kFonte, .field = L(c.campo), .width = 10, .newRow = true,
                     .beside = {ui::SearchButton(L(c.botao)), Texto(c.texto, c.campoTexto, "")}});
}

// Appends finished descriptions in the order given. Together with the overload above it lets
// Componentes alternate plain controls and coded fields while the table keeps the order of the
// screen.
void Adiciona(ui::FormTable& t, std::initializer_list<ui::ComponentDescription> itens) {
    t.insert(t.end(), itens.begin(), itens.end());
}

// A grid column with the common width of 12. The rights use the Check editor, whose change events
// reach MudaDireito.
ui::ColumnDescription Coluna(const char* campo, const char* titulo, ui::ColumnEditor editor, bool somenteLeitura) {
    return {.field = L(campo), .title = L(titulo), .width = 12, .editor = editor, .readOnly = somenteLeitura};
}

// The layout as data. Each container is listed ahead of the controls that name it as parent, and
// the calls alternate between plain and coded fields for that reason; keep to this order when
// adding a control. Component names act as keys for the constructor and the look-up list.
const ui::FormTable& Componentes() {
    // Built by a lambda on the first call and kept for the life of the program, so later forms
    // reuse the same table. It therefore holds descriptions and nothing that belongs to one form
    // or one row.
    static const ui::FormTable t = [] {
        ui::FormTable t;
        Adiciona(t, {{.name = "Panel1", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row}});
        // The company stands in a panel outside the page control, so it stays in view whichever
        // tab is open. DBEdit1 is also the edit the constructor names as first tab field.
        Adiciona(t, "Panel1", {{"DBEdit1", "CODIGO_EMPRESA", "Empresa", "b_empresa", "DBText2", "RAZAO_SOCIAL_EMPRESA"}});
        Adiciona(t, {{.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
                     Aba("tabGeral", "Geral"),
                     Marca("DBCheckBox1", "UTILIZA_VALOR_BASE_FOB", "Utiliza Valor na Base FOB", "tabGeral"),
                     Marca("DBCheckBox2", "UTILIZA_ESPECIFICACAO_PRODUTO", "Utiliza Especificação do Produto", "tabGeral"),
                     Marca("DBCheckBox4", "DISTRIBUI_PRODUCAO_ENCOMENDADA", "Distribuição de Produção Encomendada",
                           "tabGeral"),
                     Marca("DBCheckBox9", "OBRIGA_COMPRADOR_ORDEM_VENDA",
                           "Obrigatório informar o Comprador na Ordem de Venda", "tabGeral"),
                     Marca("chkInformarOC", "INFORMAR_ORDEM_COMPRA", "Informar Ordem de Compra na Ordem de Venda",
                           "tabGeral")});
        Adiciona(t, "tabGeral",
                 {{"DBEdit15", "CODIGO_EQUIPE_VENDA", "Equipe de Venda", "SpeedButton1", "DBText11",
                   "DESCRICAO_EQUIPE_VENDA"}});
        // The three memos belong to the general tab; the financial tab begins in the same call
        // because its first group has to exist before the coded fields that follow.
        Adiciona(t, {Grupo("cxGroupBox1", "Valor Padrão para as Condições da Ordem de Venda", "tabGeral"),
                     Memo("edtValidity", "VALIDITY", "Validity", "cxGroupBox1"),
                     Memo("edtTemperature", "TEMPERATURE", "Temperature", "cxGroupBox1"),
                     Memo("edtPacking", "PACKING", "Packing", "cxGroupBox1"),
                     Aba("TabSheet1", "Financeiro"), Grupo("gbAdiantamento", "Adiantamento", "TabSheet1")});
        // The commitment and the cost object are linked: verifica_conta_contabil may fill, clear
        // or lock DBEdit4 and b_objeto_custo. The caption "Empenho" is just the starting text,
        // since FormShow replaces it under a unified chart of accounts.
        Adiciona(t, "gbAdiantamento",
                 {{"DBEdit2", "CODIGO_ESPECIE_TITULO", "Espécie", "b_especie", "DBText1", "DESCRICAO_ESPECIE_TITULO"},
                  {"DBEdit5", "CODIGO_EMPENHO", "Empenho", "b_empenho", "DBText4", "DESCRICAO_EMPENHO"},
                  {"DBEdit4", "CODIGO_OBJETO_CUSTO", "Objeto Custo", "b_objeto_custo", "DBText3",
                   "DESCRICAO_OBJETO_CUSTO"}});
        // The two day counts share a two-column group. The provision group is opened last so that
        // the next call can put its coded fields inside.
        Adiciona(t, {Marca("chkValidaPrePgtoProducao", "VALIDA_PRE_PAGTO_FATURAMENTO",
                           "Valida Pré-Pagamento na Produção ou Faturamento", "gbAdiantamento"),
                     Grupo("gbVencimentoTituloExportacao", "Vencimento de Títulos de Exportação", "TabSheet1", 2),
                     Edita("edtPrevisaoSaida", "DIAS_PREVISAO_SAIDA", "Previsão Saída (Dias)",
                           "gbVencimentoTituloExportacao", 6),
                     Edita("edtGatilhoPagamento", "DIAS_GATILHO_PAGAMENTO", "Gatilho Pagamento (Dias)",
                           "gbVencimentoTituloExportacao", 6),
                     Grupo("GBX_Provisao", "Provisão Despesas", "TabSheet1")});
        Adiciona(t, "GBX_Provisao",
                 {{"DBE_ProvisaoCC", "CONTA_PROVISAO", "Conta Contábil", "B_ProvisaoCC", "DBT_ContaContabil",
                   "DESC_CC_PROVISAO"},
                  {"DBE_ProvisaoHistorico", "COD_HISTORICO_PROVISAO", "Histórico", "B_ProvisaoHistorico",
                   "DBT_Historico", "DESC_HISTORICO_PROVISAO"}});
        Adiciona(t, {Aba("TabSheet2", "Faturamento")});
        // Three separate instruction codes, each with its own button and description column, so a
        // change to one look-up leaves the other two alone.
        Adiciona(t, "TabSheet2",
                 {{"DBEdit3", "INSTRUCAO_PRORROGACAO_BL", "Instr. Correção Venc. Baseado BL", "b_instrucao", "DBText5",
                   "DESCRICAO_INSTRUCAO_COBRANCA"},
                  {"DBEdit6", "INSTRUCAO_DESCONTO", "Instrução Desconto", "b_instrucao_desconto", "DBText6",
                   "DESCRICAO_INSTRUCAO_DESCONTO"},
                  {"DBEdit16", "INSTRUCAO_VENCIMENTO_ORIGINAL", "Instr. Correção Venc. Original Baseado BL",
                   "SpeedButton2", "DBText12", "DESC_INSTRUCAO_VENC_ORIGINAL"}});
        // Made as a variable first because Memo has no parameter for a neighbour; the button is
        // attached to it before the description goes into the table.
        ui::ComponentDescription observacao = Memo("DBMemo1", "MENSAGEM_NOTA_FISCAL", "Observação Nota Fiscal", "TabSheet2");
        observacao.beside = {ui::SearchButton("b_VariaveisOBS", "Campos de Substituição")};
        // The transfer kind is stored as "F" or "I"; these letters are the data, the captions can
        // change freely.
        Adiciona(t, {observacao,
                     Marca("DBCheckBox5", "UTILIZA_MOEDA_ORDEM_VENDA", "Utiliza Moeda da Ordem de Venda ", "TabSheet2"),
                     Marca("DBCheckBox6", "IMPRIMI_VALOR_FATURA_DANF_EXP", "Imprime dados da fatura no DANFE",
                           "TabSheet2"),
                     Marca("DBCheckBox10", "ATIVA_VENDA_FINS_EXPORTACAO",
                           "Ativar \"Venda para Fins de Exportação\" na Ordem de Venda", "TabSheet2"),
                     Opcoes("gbTipoTransferencia", "TIPO_TRANSFERENCIA", "Tipo Transferência", "TabSheet2",
                            {{"Transfere entre Filiais", "F"}, {"Transfere para a Empresa da Invoice", "I"}}),
                     Aba("TabSheet3", "Remessa Armazenagem")});
        // The defaults of the storage shipment, all coded, so they need no plain controls between
        // them.
        Adiciona(t, "TabSheet3",
                 {{"DBEdit7", "SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria Pedido", "b_categoria", "DBText7",
                   "DESCRICAO_CATEGORIA_PEDIDO"},
                  {"DBEdit8", "NUMERO_TABELA", "Tabela de Preço", "b_tabelaPreco", "DBText8", "DESCRICAO_TABELA_PRECO"},
                  {"DBEdit9", "CODIGO_CONDICAO_PAGAMENTO", "Condição de Pagamento", "b_condicao", "DBText9",
                   "DESCRICAO_CONDICAO_PAGAMENTO"},
                  {"DBEdit10", "ID_ESPECIE_COBRANCA", "Espécie de Cobrança", "b_cobranca", "DBText10",
                   "DESCRICAO_ESPECIE_COBRANCA"}});
        // In the tolerance group "Percentual" must stay first: cxDBRadioGroup2Click reads index 0
        // as percent, while FormShow compares the stored value with "P" for weight. DBEdit17 and
        // DBEdit18 are the two values that this choice unlocks in turn.
        Adiciona(t, {Aba("TabSheet4", "Máscaras"),
                     Edita("DBEdit11", "MASCARA_CERTIFICADO_SANITARIO", "Certificado Sanitário", "TabSheet4", 30),
                     Edita("DBEdit12", "MASCARA_NUMERO_CONTAINER", "Número Container", "TabSheet4", 30),
                     Edita("DBEdit13", "MASCARA_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico", "TabSheet4", 30),
                     Edita("DBEdit14", "MASCARA_NUMERO_INVOICE", "Número Invoice", "TabSheet4", 30),
                     Edita("DBEdit21", "MASCARA_CONTRATO_CAMBIO", "Contrato de Câmbio", "TabSheet4", 30),
                     Edita("DBEdit22", "MASCARA_NUMERO_RE", "Número RE", "TabSheet4", 30),
                     Edita("DBEdit23", "MASCARA_NUMERO_SD", "Número SD", "TabSheet4", 30),
                     Aba("TabSheet5", "Fechamento da Expedição"),
                     Opcoes("cxDBRadioGroup1", "COMPORTAMENTO_NUMERO_CONTAINER", "Número Container", "TabSheet5",
                            {{"Atualizar a Ordem Venda", "A"}, {"Conferir com a Ordem de Venda", "C"}}, 2),
                     Opcoes("cxDBRadioGroup2", "TIPO_TOLERANCIA_EXPEDICAO", "Tolerância", "TabSheet5",
                            {{"Percentual", "E"}, {"Peso", "P"}}),
                     Edita("DBEdit17", "PERCENT_TOLERANCIA_EXPEDICAO", "%", "TabSheet5", 10),
                     Edita("DBEdit18", "PESO_TOLERANCIA_EXPEDICAO", "Kg", "TabSheet5", 10),
                     Aba("TabSheet6", "Container"),
                     Marca("DBCheckBox3", "PERMITE_ALTERAR_VLR_CONTAINER",
                           "Permite alterar o Valor dos Itens do Container", "TabSheet6"),
                     Grupo("GroupBox1", "Frete Companhia", "TabSheet6")});
        // The two freight occurrences are kept apart from the instructions on the invoicing tab:
        // they have other fields and other description columns, though the captions are alike.
        Adiciona(t, "GroupBox1",
                 {{"DBEdit19", "OCORRENCIA_VENCIMENTO", "Ocorrência Correção Venc. Baseado BL", "SpeedButton3",
                   "DBText13", "DESC_OCORRENCIA_VENCIMENTO"},
                  {"DBEdit20", "OCORRENCIA_VENCIMENTO_ORIGINAL", "Ocorrência Correção Venc. Original Baseado BL",
                   "SpeedButton4", "DBText14", "DESC_OCORRENCIA_VENC_ORIGINAL"}});
        // The coverage label is a component of its own, without a bound caption, so that
        // HabilitaValorCobertura can switch it together with its edit. The edits of GroupBox9 are
        // bound to the same two invoice-numbering fields as GroupBox3 on the invoice tab, so both
        // places show one value. ckbUtilizaProforma stands outside gbUtilizaProforma on purpose of
        // use: locking that group must leave the switch itself reachable.
        Adiciona(t, {Marca("cbIncluiValorCoberturaContainer", "INCLUI_VALOR_CONTAINER_XML",
                           "Inclui Valor do Seguro de Carga do Container no XML da Nota de Venda", "TabSheet6"),
                     {.name = "lblValorCoberturaContainer", .kind = ui::Kind::Label, .parent = "TabSheet6",
                      .caption = "Valor Cobertura Container", .newRow = true},
                     {.name = "dbeValorCoberturaContainer", .kind = ui::Kind::DBEdit, .parent = "TabSheet6",
                      .source = kFonte, .field = "VALOR_COBERTURA_CONTAINER", .width = 16},
                     Marca("DBCheckBox11", "ATIVA_CALCULO_FRETE_MARITIMO",
                           "Ativa cálculo automático do Valor do Frete e Valor FOB no Container com base no Frete "
                           "Marítimo",
                           "TabSheet6"),
                     Grupo("GroupBox9", "", "TabSheet6", 2),
                     Edita("DBEdit25", "ULTIMO_NUMERO_INVOICE", "Último número", "GroupBox9", 10),
                     Edita("DBEdit26", "SUFIXO_NUMERACAO_INVOICE", "Sufixo", "GroupBox9", 10),
                     Grupo("gbValorPadraoCriteriosExpedicaoContainer",
                           " Valor Padrão para os Critérios de Expedição Container ", "TabSheet6"),
                     Marca("cbDesativarValidacaoContratoProducao", "DESATIVAR_CONTRATO",
                           "Desativar validação do Contrato de Produção", "gbValorPadraoCriteriosExpedicaoContainer"),
                     Aba("tabProforma", "Proforma"),
                     Marca("ckbUtilizaProforma", "UTILIZA_PROFORMA",
                           "Utiliza Proforma (A ativação desse campo torna obrigatório o uso da Proforma)", "tabProforma"),
                     {.name = "gbUtilizaProforma", .kind = ui::Kind::GroupBox, .parent = "tabProforma",
                      .arrange = ui::Arrange::Column, .stretch = true},
                     Marca("chkUtilizaWorkflowProforma", "UTILIZA_WORKFLOW_PROFORMA",
                           "Utiliza Workflow para Aprovação da Proforma", "gbUtilizaProforma"),
                     {.name = "PageControl2", .kind = ui::Kind::PageControl, .parent = "gbUtilizaProforma",
                      .stretch = true},
                     Aba("tsProformaGeral", "Geral", "PageControl2"),
                     Marca("dbcAutoProforma", "NUMERACAO_AUTOMATICA_PROFORMA", "  Numeração Automática Proforma  ",
                           "tsProformaGeral"),
                     Grupo("GroupBox7", "", "tsProformaGeral", 2),
                     Edita("dbePrefixoProforma", "PREFIXO_NUMERACAO_PROFORMA", "Prefixo", "GroupBox7", 10),
                     Edita("dbeUltimoProforma", "ULTIMO_NUMERO_PROFORMA", "Último número", "GroupBox7", 10),
                     Marca("ckbUtilizaProcessoAceiteWeb", "UTILIZA_PROCESSO_WEB_PROFORMA",
                           "  Utiliza Processo Aceite WEB  ", "tsProformaGeral"),
                     Grupo("GroupBox2", "", "tsProformaGeral"),
                     Edita("edtURLCriptograficaProforma", "URL_CRIPTOGRAFIA_PROFORMA", "URL Criptografica", "GroupBox2",
                           50),
                     Edita("edtURLAplicacaoWEBProforma", "URL_PROCESSO_WEB_PROFORMA", "URL Aplicação WEB", "GroupBox2",
                           50)});
        // Placed in the same group as the two addresses of the web process, after them, because
        // the group is filled in the order of the table.
        Adiciona(t, "GroupBox2",
                 {{"edtAutoTextoProcessoWEBProforma", "ID_AUTO_TEXTO_PROC_WEB_PROFOR", "Auto Texto",
                   "btnAutoTextoProcessoWEBProforma", "txtAutoTextoProcessoAceiteWEB", "DECR_AUTO_TEXTO_PROC_WEB_PRO"}});
        Adiciona(t, {Grupo("GroupBox4", "Notificação Fechamento", "tsProformaGeral")});
        Adiciona(t, "GroupBox4",
                 {{"edtAutoTexto", "ID_AUTO_TEXTO", "Auto Texto", "btnAutoTexto", "txtAutoTexto", "DESC_AUTO_TEXTO"}});
        // The grid reads the proforma users from the form's own source, not from the parameter
        // row. The user column is read-only since the name comes from the search dialog. The image
        // is read-only as well: its field is changed through the two signature buttons.
        Adiciona(t, {Edita("dbeEmail", "EMAIL_PROFORMA", "E-Mail Destinatário", "GroupBox4", 40),
                     Opcoes("rgDescricaoProduto", "DESCRICAO_PRODUTO_PROFORMA", "Descrição Produto", "tsProformaGeral",
                            {{"Exportação", "E"}, {"Ministério", "M"}}, 2),
                     Aba("tsPermissoes", "Permissões", "PageControl2"),
                     {.name = "cxGrid2", .kind = ui::Kind::DBGrid, .parent = "tsPermissoes",
                      .source = "DS_ProformaUsuario",
                      .columns = {Coluna("USUARIO", "Usuário", ui::ColumnEditor::Default, true),
                                  Coluna("MANUTENCAO", "Manutenção", ui::ColumnEditor::Check, false),
                                  Coluna("FECHAR", "Fechar", ui::ColumnEditor::Check, false),
                                  Coluna("REABRIR", "Reabrir", ui::ColumnEditor::Check, false),
                                  Coluna("RETIFICAR", "Retificar", ui::ColumnEditor::Check, false)},
                      .stretch = true, .lines = 6},
                     {.name = "b_addUsuario", .kind = ui::Kind::SpeedButton, .parent = "tsPermissoes", .caption = "+",
                      .hint = "Adiciona"},
                     {.name = "b_excUsuario", .kind = ui::Kind::SpeedButton, .parent = "tsPermissoes", .caption = "-",
                      .hint = "Exclui"},
                     Aba("tsAssinaturas", "Assinaturas", "PageControl2"),
                     {.name = "imgAssinatura", .kind = ui::Kind::DBImage, .parent = "tsAssinaturas",
                      .caption = "Assinatura Proforma", .source = kFonte, .field = "ASSINATURA_PROFORMA",
                      .readOnly = true, .lines = 6},
                     {.name = "btnAdicionaAssinatura", .kind = ui::Kind::SpeedButton, .parent = "tsAssinaturas",
                      .caption = "Adicionar"},
                     {.name = "btnExcluiAssinatura", .kind = ui::Kind::SpeedButton, .parent = "tsAssinaturas",
                      .caption = "Excluir"},
                     Aba("TabSheet7", "Comissão")});
        Adiciona(t, "TabSheet7",
                 {{"DBEdit24", "CODIGO_AGENTE_PADRAO", "Agente Padrão", "SpeedButton5", "DBText15", "RAZAO_SOCIAL"}});
        // GroupBox3 has no caption and holds just what dbcAutoInvoice switches, so one SetEnabled
        // covers both edits.
        Adiciona(t, {Aba("tabInvoice", "Invoice"),
                     Marca("dbcAutoInvoice", "NUMERACAO_AUTOMATICA_INVOICE", "Numeração Automática Invoice",
                           "tabInvoice"),
                     Grupo("GroupBox3", "", "tabInvoice", 2),
                     Edita("dbeUltimoInvoice", "ULTIMO_NUMERO_INVOICE", "Último número", "GroupBox3", 10),
                     Edita("dbeSufixoInvoice", "SUFIXO_NUMERACAO_INVOICE", "Sufixo", "GroupBox3", 10),
                     Aba("tabContratoCambio", "Contrato Câmbio")});
        Adiciona(t, "tabContratoCambio",
                 {{"DBEEspecieTitulo", "COD_ESP_PAGAR", "Espécie Título Pagar", "BTNEspecieTitulo", "DBTEspecieTitulo",
                   "DESC_ESP_PAGAR"}});
        Adiciona(t, {Grupo("GroupBox5", "Liquidação Invoice", "tabContratoCambio")});
        // Settlement type, gain account and loss account of the invoice side. The next group
        // repeats the three for the exchange contract with PAG fields in place of REC; take care
        // not to mix the two when copying an entry.
        Adiciona(t, "GroupBox5",
                 {{"edtTipoBaixaInvoice", "TIPO_BAIXA_REC_CONTRATO_CAMBIO", "Recebimento Invoice", "btnTipoBaixaInvoice",
                   "txtTipoBaixaInvoice", "DESC_BAIXA_REC_CONTRATO_CAMBIO"},
                  {"edtVariacaoCambialAtivaInvoice", "CONTA_REC_ACRESCIMO", "Variação Cambial Ativa",
                   "btnVariacaoCambialAtivaInvoice", "txtVariacaoCambialAtivaInvoice", "DESCRICAO_REC_ACRESCIMO"},
                  {"edtVariacaoCambialPassivaInvoice", "CONTA_REC_DESCONTO", "Variação Cambial Passiva",
                   "btnVariacaoCambialPassivaInvoice", "txtVariacaoCambialPassivaInvoice", "DESCRICAO_REC_DESCONTO"}});
        Adiciona(t, {Grupo("GroupBox6", "Liquidação Contrato Câmbio", "tabContratoCambio")});
        Adiciona(t, "GroupBox6",
                 {{"edtTipoBaixaContratoCambio", "TIPO_BAIXA_PAG_CONTRATO_CAMBIO", "Pagamento Contrato Câmbio",
                   "btnTipoBaixaContratoCambio", "txtTipoBaixaContratoCambio", "DESC_BAIXA_PAG_CONTRATO_CAMBIO"},
                  {"edtVariacaoCambialAtivaCambio", "CONTA_PAG_ACRESCIMO", "Variação Cambial Ativa",
                   "btnVariacaoCambialAtivaCambio", "txtVariacaoCambialAtivaCambio", "DESCRICAO_PAG_ACRESCIMO"},
                  {"edtVariacaoCambialPassivaCambio", "CONTA_PAG_DESCONTO", "Variação Cambial Passiva",
                   "btnVariacaoCambialPassivaCambio", "txtVariacaoCambialPassivaCambio", "DESCRICAO_PAG_DESCONTO"}});
        Adiciona(t, {Marca("ckbPermVincContrato", "PERMITE_VINC_CONTRATO_INVOICE",
                           "Permitir Vincular Contrato Câmbio através do cadastro de Invoice", "tabContratoCambio"),
                     Marca("ckbPermLiqContrato", "PERMITE_LIQ_CONTRATO_INVOICE",
                           "Permitir Liquidar Contrato Câmbio através do cadastro de Invoice", "tabContratoCambio"),
                     Grupo("gbHistorico", "Histórico Contábil - Liberação Crédito", "tabContratoCambio")});
        // One bank-history code per contract kind. The display columns differ as well, so the
        // three descriptions can be shown at the same time.
        Adiciona(t, "gbHistorico",
                 {{"edtHistoricoPronto", "HISTORICO_LIBERACAO_PRONTO", " Contrato Pronto", "btnHistorico",
                   "txtHistoricoPronto", "HISTORICO_DESC"},
                  {"edtAcc", "HISTORICO_LIBERACAO_ACC", "Contrato ACC", "btnHistoricoACC", "txtHistoricoACC",
                   "HISTORICO_ACC_DESC"},
                  {"edtAce", "HISTORICO_LIBERACAO_ACE", "Contrato ACE", "btnHistoricoACE", "txtHistoricoACE",
                   "HISTORICO_ACE_DESC"}});
        // The integration tab nests another page control. The switch cxUtilizaIntegracaoOSGT is
        // placed beside gbThomson, not in it, so it still works after the group has been disabled.
        Adiciona(t, {Marca("cxGerarTituloMoeda", "GERAR_TIT_MOEDA_CONTRATO", "Gerar Título Pagar na Moeda de Contrato",
                           "tabContratoCambio"),
                     Marca("ckbUtilizaLiqInvoiceCotacao", "UTILIZA_LIQ_INVOICE_CONTRATO",
                           "Utilizar na Liquidação das Invoices Vinculadas a mesma Cotação fechada no Contrato de Câmbio",
                           "tabContratoCambio"),
                     Marca("ckbPermiteInvoiceContratoCambio", "PERMITE_INVOICE_OUTRA_EMPRESA",
                           "Permite Vincular Invoices de Empresas diferentes, que não é matriz e nem filial da Empresa "
                           "do Contrato de Câmbio",
                           "tabContratoCambio"),
                     Aba("tbIntegracao", "Integração"),
                     {.name = "pgIntegracao", .kind = ui::Kind::PageControl, .parent = "tbIntegracao", .stretch = true},
                     Aba("tbThomson", "Thomson Reuters", "pgIntegracao"),
                     Marca("cxUtilizaIntegracaoOSGT", "UTILIZA_INTEGRACAO_OSGT", "Utiliza Integração Sistema OSGT",
                           "tbThomson"),
                     Grupo("gbThomson", "", "tbThomson")});
        // FormShow runs the exit rule of these two edits by name when the integration is on; a
        // renamed edit has to be changed there too.
        Adiciona(t, "gbThomson",
                 {{"edtCodigoAPI", "INTEGRACAO_API_OSGT", "Cadastro API", "btnBuscaAPI", "TxtNomeAPI", "DESC_API"},
                  {"edtCodigoParceiros", "ID_INTEGRACAO_RECURSO_PARCEIRO", "Recurso Integração Parceiros",
                   "btnBuscaParceiros", "txtParceiros", "NOME_RECURSO"}});
        // "Síncrono" has to remain the first item, since the click handler turns index 0 into
        // package "V" and anything else into "U". The groups of the payment order are nested in
        // gbAtivaContorleOrdemPagamento, while their switch stands outside.
        Adiciona(t, {Marca("chkPermiteEditarInvoice", "OSGT_PERMITE_EDITAR_INVOICE", "Permite Editar Invoice", "gbThomson"),
                     Marca("DBCheckBox7", "OSGT_PERMITE_EDITAR_CONTAINER", "Permite Editar Container", "gbThomson"),
                     Marca("DBCheckBox8", "OSGT_PERMITE_EDITAR_CONTRATO", "Permite Editar Contrato Cambio", "gbThomson"),
                     Grupo("gbThomsonExpedicao", "Integração Expedição", "gbThomson", 2),
                     Opcoes("cxDBRadioGroupThomsonExpedicaoProcesso", "OSGT_ENVIO_EXPEDICAO", "Tipo Processo",
                            "gbThomsonExpedicao", {{"Síncrono", "S"}, {"Assíncrono", "A"}}),
                     Opcoes("cxDBRadioGroupThomsonExpedicaoPacote", "OSGT_ENVIO_EXPEDICAO_PACOTE", "Tamanho Pacote",
                            "gbThomsonExpedicao", {{"Vários", "V"}, {"Único", "U"}}),
                     Aba("TabSheet8", "Registro de Transações com Commodities", "pgIntegracao"),
                     Marca("DBCheckBox12", "UTILIZA_ARQUIVO_RTC", "Utiliza Registro de Transações com Commodities",
                           "TabSheet8"),
                     Aba("tbOrdemPagamento", "Ordem Pagamento"),
                     Marca("cbAtivaContorleOrdemPagamento", "ATIVA_CONTROLE_FINANCEIRO_OP",
                           " Ativa Controle Financeiro na Ordem de Pagamento ", "tbOrdemPagamento"),
                     Grupo("gbAtivaContorleOrdemPagamento", "", "tbOrdemPagamento"),
                     Grupo("gbLiquidacaoInvoiceSaldoOrdemPagamento", " Liquidação Invoices - Saldo ",
                           "gbAtivaContorleOrdemPagamento")});
        Adiciona(t, "gbLiquidacaoInvoiceSaldoOrdemPagamento",
                 {{"dbeTipoBaixaInvoiceSaldo", "TIPO_BAIXA_INVOICE", "Tipo Baixa Invoice", "btnTipoBaixaInvoiceSaldo",
                   "txtTipoBaixaInvoiceSaldo", "DESC_BAIXA_OP"},
                  {"dbeHistoricoInvoiceSaldo", "CODIGO_HISTORICO_SALDO", "Histórico", "btnHistoricoInvoiceSaldo",
                   "txtHistoricoInvoiceSaldo", "HISTORICO_DESC_OP_SALDO"}});
        // Written out by hand because Codificado can express neither a read-only edit nor a
        // missing description text. The same holds for the kind of the advances below.
        Adiciona(t, {{.name = "dbeEspecieInvoiceSaldo", .kind = ui::Kind::DBEdit,
                      .parent = "gbLiquidacaoInvoiceSaldoOrdemPagamento", .caption = "Espécie", .source = kFonte,
                      .field = "ESPECIE_MOVIMENTO_SALDO", .width = 10, .readOnly = true, .newRow = true,
                      .beside = {ui::SearchButton("btnEspecieInvoiceSaldo")}},
                     Grupo("gbLiquidacaoInvoiceAdiantamentosOrdemPagamento", " Liquidação Invoices - Adiantamentos ",
                           "gbAtivaContorleOrdemPagamento")});
        Adiciona(t, "gbLiquidacaoInvoiceAdiantamentosOrdemPagamento",
                 {{"dbeHistoricoInvoiceAdiantamento", "CODIGO_HISTORICO_ADIANTAMENTO", "Histórico",
                   "btnHistoricoInvoiceAdiantamento", "txtHistoricoInvoiceAdiantamento", "HISTORICO_DESC_OP_ADIANT"}});
        Adiciona(t, {{.name = "dbeEspecieInvoiceAdiantamento", .kind = ui::Kind::DBEdit,
                      .parent = "gbLiquidacaoInvoiceAdiantamentosOrdemPagamento", .caption = "Espécie",
                      .source = kFonte, .field = "ESPECIE_MOVIMENTO_ADIANTAMENTO", .width = 10, .readOnly = true,
                      .newRow = true, .beside = {ui::SearchButton("bntEspecieInvoiceAdiantamento")}}});
        // Added after the kind so that it follows it on the screen; a separate call is needed
        // because the kind is a plain description and this is a coded field.
        Adiciona(t, "gbLiquidacaoInvoiceAdiantamentosOrdemPagamento",
                 {{"edTipoBaixaAdiantamento", "TIPO_BAIXA_ADIANTAMENTO", "Tipo Baixa Adiantamento",
                   "btnTipoBaixaAdiantamento", "dbtTipoBaixaAdiantamento", "DESC_BAIXA_ADIANTAMENTO"}});
        return t;
    }();
    return t;
}

// The four rights of a proforma user, as the grid shows them.
const QString kManutencao = QStringLiteral("MANUTENCAO");
// These names serve twice: as the field in the query and as the key that ColumnByField looks for
// in the grid. MudaDireito also receives them to know which right changed.
const QString kFechar = QStringLiteral("FECHAR");
const QString kReabrir = QStringLiteral("REABRIR");
// Treated apart from the others in one respect: withdrawing maintenance does not clear it.
const QString kRetificar = QStringLiteral("RETIFICAR");

// The kind of movement of the payment-order settlements comes from the chosen
// history: its edit, button and label are never unlocked by the switch.
constexpr int kTagEspecie = 99;

// True in the two states that accept field writes. Callers use it to avoid a second Edit on a row
// already open, and to decide whether there is something to post or cancel.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// An editable control shows the window colour, a locked one the button face.
void Colore(ui::Control& c, bool editavel) {
    // The colours come from the default palette instead of fixed values, so the locked look
    // follows the desktop's colours.
    c.SetColor(QPalette().color(editavel ? QPalette::Base : QPalette::Button));
}

}  // namespace

// The form owns its three queries, while the parameter source belongs to the caller and is held by
// reference, so it has to outlive the form. The body works in a fixed order: prepare the users
// query, register the sources, build the controls, fetch the pointers, set the initial states,
// then attach the handlers that use those pointers.
TF_ParametroExportacaoDetalhe::TF_ParametroExportacaoDetalhe(QObject* owner, db::DataSource& parametros)
    : TF_DetailGrid5(owner, "TF_ParametroExportacaoDetalhe"),
      Q_ContaContabil(Banco::Consulta(Banco::SQL_ContaContabil(), QStringLiteral("Q_ContaContabil"))),
      Q_Parametro(Banco::Consulta(Banco::SQL_Parametro(), QStringLiteral("Q_Parametro"))),
      Q_ProformaUsuario(Banco::Consulta(Banco::SQL_ProformaUsuario(), QStringLiteral("Q_ProformaUsuario"))),
      UPD_ProformaUsuario(QStringLiteral("UPD_ProformaUsuario")),
      DS_ProformaUsuario(Q_ProformaUsuario.get()),
      OpenImageAssinatura(new ui::OpenDialog(this)),
      parametros_(parametros) {
    setObjectName(QStringLiteral("F_ParametroExportacaoDetalhe"));
    SetCaption(QStringLiteral("Detalhes Parâmetro do Módulo Exportação"));
    // With cached updates a posted user row stays in memory until AplicaUsuario sends it; the
    // update object supplies the statements for that, so both settings belong together.
    Q_ProformaUsuario->SetCachedUpdates(true);
    Banco::ConfiguraProformaUsuario(UPD_ProformaUsuario);
    Q_ProformaUsuario->SetUpdateObject(&UPD_ProformaUsuario);
    // Gives a new user row its key, company and zero rights, whoever inserts it. The lambda holds
    // this, which is why the destructor takes it off again.
    Q_ProformaUsuario->AfterInsert = [this](db::DataSet& d) { Q_ProformaUsuarioAfterInsert(d); };
    OpenImageAssinatura->setObjectName(QStringLiteral("OpenImageAssinatura"));
    // The list alternates a label and its patterns, separated by bars. It narrows what the dialog
    // shows; the handler does not check the type of the chosen file.
    OpenImageAssinatura->Filter = QStringLiteral(
        "All (*.png;*.jpg;*.jpeg;*.png;*.jpg;*.jpeg;*.bmp;)|*.png;*.jpg;*.jpeg;*.png;*.jpg;*.jpeg;|PNG graphics from "
        "DevExpress (*.png)|*.png|JPEG graphics from DevExpress (*.jpg)|*.jpg|JPEG graphics from DevExpress "
        "(*.jpeg)|*.jpeg|Portable Network Graphics (*.png)|*.png|JPEG Image File (*.jpg)|*.jpg|JPEG Image File "
        "(*.jpeg)|*.jpeg");
    // Both names must be known before Monta runs, because the descriptions refer to their sources
    // by name.
    Tela.Construtor()
        .Source(QStringLiteral("DS_MainTable"), &parametros)
        .Source(QStringLiteral("DS_ProformaUsuario"), &DS_ProformaUsuario);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    // These three lambdas shorten the typed look-ups. Their names must match the table above
    // letter for letter.
    auto caixa = [&b](const char* nome) { return b.Get<ui::DBCheckBox>(QString::fromLatin1(nome)); };
    auto grupo = [&b](const char* nome) { return b.Get<ui::GroupBox>(QString::fromLatin1(nome)); };
    auto edit = [&b](const char* nome) { return b.Get<ui::DBEdit>(QString::fromLatin1(nome)); };
    PageControl1 = b.Get<ui::PageControl>(QStringLiteral("PageControl1"));
    // The label that belongs to DBEdit5 under its derived name. It is kept because FormShow sets
    // its text again on each run.
    Label5 = b.Get<ui::Label>(QStringLiteral("DBEdit5_Label"));
    cxUtilizaIntegracaoOSGT = caixa("cxUtilizaIntegracaoOSGT");
    ckbUtilizaProforma = caixa("ckbUtilizaProforma");
    chkUtilizaWorkflowProforma = caixa("chkUtilizaWorkflowProforma");
    ckbUtilizaProcessoAceiteWeb = caixa("ckbUtilizaProcessoAceiteWeb");
    dbcAutoProforma = caixa("dbcAutoProforma");
    dbcAutoInvoice = caixa("dbcAutoInvoice");
    cbIncluiValorCoberturaContainer = caixa("cbIncluiValorCoberturaContainer");
    cbAtivaContorleOrdemPagamento = caixa("cbAtivaContorleOrdemPagamento");
    cxDBRadioGroup2 = b.Get<ui::DBRadioGroup>(QStringLiteral("cxDBRadioGroup2"));
    cxDBRadioGroupThomsonExpedicaoProcesso = b.Get<ui::DBRadioGroup>(QStringLiteral("cxDBRadioGroupThomsonExpedicaoProcesso"));
    gbUtilizaProforma = grupo("gbUtilizaProforma");
    GroupBox7 = grupo("GroupBox7");
    GroupBox3 = grupo("GroupBox3");
    gbThomson = grupo("gbThomson");
    gbLiquidacaoInvoiceSaldoOrdemPagamento = grupo("gbLiquidacaoInvoiceSaldoOrdemPagamento");
    gbLiquidacaoInvoiceAdiantamentosOrdemPagamento = grupo("gbLiquidacaoInvoiceAdiantamentosOrdemPagamento");
    DBEdit4 = edit("DBEdit4");
    DBEdit17 = edit("DBEdit17");
    DBEdit18 = edit("DBEdit18");
    lblValorCoberturaContainer = b.Get<ui::Label>(QStringLiteral("lblValorCoberturaContainer"));
    dbeValorCoberturaContainer = edit("dbeValorCoberturaContainer");
    b_objeto_custo = b.Get<ui::SpeedButton>(QStringLiteral("b_objeto_custo"));
    cxGrid2 = b.Get<ui::DBGrid>(QStringLiteral("cxGrid2"));
    FirstTabField = b.Get<ui::DBEdit>(QStringLiteral("DBEdit1"));
    B_Novo->SetHint(QStringLiteral("Gravar e inserir um registro"));
    B_Grava->SetHint(QStringLiteral("Gravar e fechar a tela"));
    // Built as a row that is not being edited shows: the percent tolerance and the
    // coverage value wait for their switches.
    DBEdit17->SetEnabled(false);
    lblValorCoberturaContainer->SetEnabled(false);
    dbeValorCoberturaContainer->SetEnabled(false);
    Colore(*dbeValorCoberturaContainer, false);
    // The tag is what HabilitaControleOrdemPagamento tests, so it must be set on all three parts
    // of each kind (edit, label and button) before FormShow calls that method for the first time.
    for (const char* nome : {"dbeEspecieInvoiceSaldo", "dbeEspecieInvoiceSaldo_Label", "btnEspecieInvoiceSaldo",
                             "dbeEspecieInvoiceAdiantamento", "dbeEspecieInvoiceAdiantamento_Label",
                             "bntEspecieInvoiceAdiantamento"})
        b.Get<ui::Control>(QString::fromLatin1(nome))->SetTag(kTagEspecie);
    // Disabled once here; as the buttons carry the tag, switching on the payment-order control
    // does not enable them.
    b.Get<ui::SpeedButton>(QStringLiteral("btnEspecieInvoiceSaldo"))->SetEnabled(false);
    b.Get<ui::SpeedButton>(QStringLiteral("bntEspecieInvoiceAdiantamento"))->SetEnabled(false);
    // The package size is not chosen by hand: cxDBRadioGroupThomsonExpedicaoProcessoClick derives
    // it from the process, and this group displays the result.
    b.Get<ui::DBRadioGroup>(QStringLiteral("cxDBRadioGroupThomsonExpedicaoPacote"))->SetEnabled(false);

    ckbUtilizaProforma->OnClick = [this](QObject* s) { ckbUtilizaProformaClick(s); };
    cbIncluiValorCoberturaContainer->OnClick = [this](QObject* s) { cbIncluiValorCoberturaContainerClick(s); };
    cbAtivaContorleOrdemPagamento->OnClick = [this](QObject* s) { cbAtivaContorleOrdemPagamentoClick(s); };
    cxUtilizaIntegracaoOSGT->OnClick = [this](QObject* s) { cxUtilizaIntegracaoOSGTClick(s); };
    dbcAutoProforma->OnClick = [this](QObject* s) { dbcAutoProformaClick(s); };
    dbcAutoInvoice->OnClick = [this](QObject* s) { dbcAutoInvoiceClick(s); };
    cxDBRadioGroup2->OnClick = [this](QObject* s) { cxDBRadioGroup2Click(s); };
    cxDBRadioGroupThomsonExpedicaoProcesso->OnClick = [this](QObject* s) {
        cxDBRadioGroupThomsonExpedicaoProcessoClick(s);
    };
    b.Get<ui::SpeedButton>(QStringLiteral("b_addUsuario"))->OnClick = [this](QObject* s) { b_addUsuarioClick(s); };
    b.Get<ui::SpeedButton>(QStringLiteral("b_excUsuario"))->OnClick = [this](QObject* s) { b_excUsuarioClick(s); };
    // Pairs each rights column with its handler, so that one loop can wire all four. A further
    // right needs a line here, a grid column and a zero in Q_ProformaUsuarioAfterInsert.
    const std::pair<const QString*, void (TF_ParametroExportacaoDetalhe::*)(QObject*)> direitos[] = {
        {&kManutencao, &TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnManutencaoPropertiesChange},
        {&kFechar, &TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnFecharPropertiesChange},
        {&kReabrir, &TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnReabrirPropertiesChange},
        {&kRetificar, &TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1RETIFICARPropertiesChange}};
    // The handler is captured by value because the array ends with the constructor. The column
    // name is used immediately and need not be kept. The grid is passed as sender, not the column.
    for (const auto& [campo, handler] : direitos)
        cxGrid2->ColumnByField(*campo)->OnChange = [this, handler](ui::GridColumn&) { (this->*handler)(cxGrid2); };
    b.Get<ui::SpeedButton>(QStringLiteral("btnAdicionaAssinatura"))->OnClick = [this](QObject* s) {
        btnAdicionaAssinaturaClick(s);
    };
    b.Get<ui::SpeedButton>(QStringLiteral("btnExcluiAssinatura"))->OnClick = [this](QObject* s) {
        btnExcluiAssinaturaClick(s);
    };
    // Needs the built controls, as it fetches them by name, and therefore comes after Monta.
    LigaCamposCodificados();
    Tela.Conclui();
    // Called last, when controls, states and handlers are all in place.
    Created();
}

// The controls let go of the list's source before the form's own members go.
TF_ParametroExportacaoDetalhe::~TF_ParametroExportacaoDetalhe() {
    // Walks all components and detaches those that are data-aware; the cast yields null for the
    // others and skips them. Without this a control could still refer to DS_ProformaUsuario, a
    // member of this form, after it is gone.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
    // The handler calls back into this object, so it is removed before the destruction of the
    // members begins.
    Q_ProformaUsuario->AfterInsert = nullptr;
}

// Gives null both for an unknown name and for a component that is not a widget, so callers must
// test the result.
QWidget* TF_ParametroExportacaoDetalhe::Controle(const QString& nome) const {
    ui::Component* c = FindComponent(nome);
    return c ? qobject_cast<QWidget*>(c->Object()) : nullptr;
}

// Shortcut to a field of the parameter row, not of the users query. It returns the live field:
// writing to it changes the row, which must then be in an editing state.
db::Field& TF_ParametroExportacaoDetalhe::Campo(const char* nome) const {
    return Tabela().FieldByName(QString::fromLatin1(nome));
}

// Takes the behaviour of the coded fields from a shared list instead of one handler per control.
// The names in that list must exist in the layout, as each entry is fetched by its edit and its
// button.
void TF_ParametroExportacaoDetalhe::LigaCamposCodificados() {
    namespace P = U_ParametroExportacaoPesquisa;
    const ui::FormBuilder& b = Tela.Construtor();
    // The lambdas below keep a reference to the entry c, not a copy. The list must therefore live
    // at least as long as the form and must not be rebuilt or resized meanwhile.
    for (const P::TCampoCodificado& c : P::CamposCodificados()) {
        auto* edit = b.Get<ui::Control>(QString::fromLatin1(c.edit));
        // The exit rule is attached just where the entry asks for it. FormShow takes this into
        // account and tests OnExit before calling it.
        if (c.saida) edit->OnExit = [this, &c](QObject*) { P::EditExit(*this, c); };
        // The field's own F3 rule takes the place of the look-up's, also where it is never to search.
        edit->OnKeyDown = [this, &c](QObject*, int& key, Qt::KeyboardModifiers) { P::EditKeyDown(*this, c, key); };
        b.Get<ui::SpeedButton>(QString::fromLatin1(c.botao))->OnClick = [this, &c](QObject*) { P::BotaoClick(*this, c); };
    }
}

// ATpRetorno picks the column: "C" the account code, "D" the description. With any other letter
// the result is Null and no query is run, so RetornaCC(10, 1, "X") costs no access to the
// database.
db::Value TF_ParametroExportacaoDetalhe::RetornaCC(double AConta, double AMatriz, const QString& ATpRetorno) {
    const QString coluna = ATpRetorno == u"C"   ? QStringLiteral("CODIGO_CONTA_CONTABIL")
                           : ATpRetorno == u"D" ? QStringLiteral("DESCRICAO")
                                                : QString();
    if (coluna.isEmpty()) return {};
    // Both numbers are bound as parameters under the names the statement expects, CONTA and
    // MATRIZ.
    db::Params p;
    p.Add(QStringLiteral("CONTA"), AConta);
    p.Add(QStringLiteral("MATRIZ"), AMatriz);
    auto q = Banco::Abre(Banco::SQL_RetornaCC(), p);
    // An account that is not found gives Null, the same as an unknown letter; the caller cannot
    // tell the two apart. The value is read from the first row.
    return q->IsEmpty() ? db::Value() : q->FieldByName(coluna).Value();
}

// Button and edit change together, otherwise the code could still be altered through the search.
// The edit becomes read-only and not disabled.
void TF_ParametroExportacaoDetalhe::TravaObjetoCusto(bool trava) {
    b_objeto_custo->SetEnabled(!trava);
    DBEdit4->SetReadOnly(trava);
}

// Decides from the account behind the commitment whether a cost object is fixed, free or not
// allowed. The two counters of the query select the case: 1 and 1 fills in the single object and
// locks it; 1 and 3 leaves the choice to the user; a first counter of 0 clears the object and
// locks it.
void TF_ParametroExportacaoDetalhe::verifica_conta_contabil(double codigo_empenho) {
    db::Query& linha = Tabela();
    // Closed first because the query may still be open from an earlier commitment; the new
    // parameter values take effect with the Open below.
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho")).SetAsFloat(codigo_empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa"))
        .SetAsFloat(linha.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    Q_ContaContabil->Open();
    // The cases below may write to the row, so it is put into editing first. This happens in each
    // case, also where the object is merely unlocked.
    if (!Editando(linha)) linha.Edit();
    const int centro = Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const int objetos = Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    db::Field& objeto = linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    db::Field& descricao = linha.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    // Just one possible object: code and description are taken over together, so the text on the
    // screen matches the code, and there is nothing left to choose.
    if (centro == 1 && objetos == 1) {
        objeto.SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        descricao.SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO")).Value());
        TravaObjetoCusto(true);
    } else if (centro != 0) {
        // The account has a cost centre but no single object, for example counters 1 and 3. The
        // stored object is left as it is and the user may change it.
        TravaObjetoCusto(false);
    } else {
        // No cost centre: an object left from another commitment must not remain, so code and
        // description are both emptied before the lock.
        objeto.Clear();
        descricao.Clear();
        TravaObjetoCusto(true);
    }
}

// Runs when the list opens the form and again after B_Novo saved and inserted:
// everything that depends on the row or on the configuration is recomputed.
void TF_ParametroExportacaoDetalhe::FormShow(QObject* sender) {
    // The base form's own show work runs first; the states set below are then the last to be
    // applied.
    TF_DetailGrid5::FormShow(sender);
    // Read again on each run and kept in the member, so a changed configuration takes effect the
    // next time the form is shown.
    plano_contas_unificado = U_TARVO::LeConfiguracao(QStringLiteral("plano_contas_unificado")).AsInteger();
    db::Query& linha = Tabela();
    // Limited to an existing row in editing. In a row being inserted the cost object is left alone
    // at this point. The check may overwrite or clear the cost object, see
    // verifica_conta_contabil.
    if (linha.State() == db::DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(Campo("CODIGO_EMPENHO").AsFloat());
    // The same field CODIGO_EMPENHO is offered as account or as commitment, depending on the
    // chart; just the caption changes, not the column.
    Label5->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Any stored value other than "P" counts as percent, so a row without a kind opens with the
    // percentage editable. Exactly one of the two edits is enabled.
    const bool peso = Campo("TIPO_TOLERANCIA_EXPEDICAO").AsString() == u"P";
    DBEdit17->SetEnabled(!peso);
    DBEdit18->SetEnabled(peso);
    // After saving and inserting, the user would otherwise remain on the tab where the previous
    // row was left.
    PageControl1->SetActivePage(PageControl1->Page(0));
    // Set here as well as in the click handlers, because showing another row need not involve a
    // click.
    GroupBox7->SetEnabled(dbcAutoProforma->Checked());
    GroupBox3->SetEnabled(dbcAutoInvoice->Checked());
    // The users belong to one company, so the query is reopened with the code of the row now
    // shown. Without this the grid would keep the users of the previous row.
    Q_ProformaUsuario->Close();
    Q_ProformaUsuario->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Campo("CODIGO_EMPRESA").Value());
    Q_ProformaUsuario->Open();
    HabilitaProforma();
    // The integration counts as on for any nonzero value, whereas the coverage value and the
    // payment-order control below ask for exactly 1.
    const bool integra = Campo("UTILIZA_INTEGRACAO_OSGT").AsFloat() != 0;
    gbThomson->SetEnabled(integra);
    if (integra)
        for (const char* edit : {"edtCodigoAPI", "edtCodigoParceiros"}) {
            // Runs the exit rule as though the user had just left the edit, to bring the stored
            // code through its look-up again.
            auto* e = Tela.Construtor().Get<ui::DBEdit>(QString::fromLatin1(edit));
            // An empty code is skipped, and so is an edit without an exit rule; calling an empty
            // handler would throw.
            if (!e->Field()->IsNull() && e->OnExit) e->OnExit(e);
        }
    // These two take their state from the stored field; the click handlers call the same methods
    // with the state of the box.
    HabilitaValorCobertura(Campo("INCLUI_VALOR_CONTAINER_XML").AsFloat() == 1);
    HabilitaControleOrdemPagamento(Campo("ATIVA_CONTROLE_FINANCEIRO_OP").AsFloat() == 1);
}

// Off, the proforma settings are locked (edits read-only) and the rights can no
// longer be ticked; switched off by the user, workflow and web acceptance go off
// with it. Users and signature already stored stay.
void TF_ParametroExportacaoDetalhe::HabilitaProforma() {
    // Uses the state of the box, not the field, so a click takes effect before the row is posted.
    const bool usa = ckbUtilizaProforma->Checked();
    chkUtilizaWorkflowProforma->SetEnabled(usa);
    ckbUtilizaProcessoAceiteWeb->SetEnabled(usa);
    // Both conditions guard the row: showing a record that does not use the proforma must not
    // write to it unless the form is visible and the row is in editing.
    if (!usa && isVisible() && EmEdicao()) {
        Campo("UTILIZA_WORKFLOW_PROFORMA").SetAsFloat(0);
        Campo("UTILIZA_PROCESSO_WEB_PROFORMA").SetAsFloat(0);
    }
    // Applies to the whole group, so a control added inside gbUtilizaProforma is covered without
    // further code.
    U_TARVO::HabilitaComponentes(gbUtilizaProforma, usa);
    // Sets three of the four rights columns; the user column stays read-only from the layout.
    for (const QString* campo : {&kManutencao, &kFechar, &kReabrir}) cxGrid2->ColumnByField(*campo)->SetReadOnly(!usa);
    // Copies the state that the loop has just given to REABRIR, so it has to come after the loop.
    // As a result all four columns agree.
    cxGrid2->ColumnByField(kRetificar)->SetReadOnly(cxGrid2->ColumnByField(kReabrir)->ReadOnly());
}

// Label, edit and colour are switched in one place, so they cannot drift apart between FormShow
// and the click handler.
void TF_ParametroExportacaoDetalhe::HabilitaValorCobertura(bool habilita) {
    lblValorCoberturaContainer->SetEnabled(habilita);
    dbeValorCoberturaContainer->SetEnabled(habilita);
    Colore(*dbeValorCoberturaContainer, habilita);
}

// Finds the controls by walking both groups instead of naming them, so a field added to either
// group follows the switch. Controls with kTagEspecie are passed over and keep the state given in
// the constructor.
void TF_ParametroExportacaoDetalhe::HabilitaControleOrdemPagamento(bool habilita) {
    for (ui::GroupBox* g : {gbLiquidacaoInvoiceSaldoOrdemPagamento, gbLiquidacaoInvoiceAdiantamentosOrdemPagamento})
        for (QWidget* w : g->findChildren<QWidget*>()) {
            // The cast gives null for plain Qt widgets inside the groups; the test for null comes
            // before the tag is read.
            auto* c = dynamic_cast<ui::Control*>(w);
            const bool edit = dynamic_cast<ui::DBEdit*>(w) != nullptr;
            if (!c || c->Tag() == kTagEspecie) continue;
            // Restricts the change to edits, labels and search buttons; other kinds of control in
            // the groups are left as they are.
            if (!edit && !dynamic_cast<ui::Label*>(w) && !dynamic_cast<ui::SpeedButton*>(w)) continue;
            c->SetEnabled(habilita);
            // Colour is applied to edits alone, since Colore paints the field background that
            // signals whether typing is possible.
            if (edit) Colore(*c, habilita);
        }
}

// Shares its method with FormShow, so a click and a newly shown row give the same locks.
void TF_ParametroExportacaoDetalhe::ckbUtilizaProformaClick(QObject*) { HabilitaProforma(); }

void TF_ParametroExportacaoDetalhe::cbIncluiValorCoberturaContainerClick(QObject*) {
    const bool inclui = cbIncluiValorCoberturaContainer->Checked();
    HabilitaValorCobertura(inclui);
    // Switching off resets the value to 0, so no amount remains behind a disabled edit. Switching
    // on again does not bring the old amount back.
    if (EmEdicao() && !inclui) Campo("VALOR_COBERTURA_CONTAINER").SetAsFloat(0);
}

// The settlement settings stay when the control is switched off.
void TF_ParametroExportacaoDetalhe::cbAtivaContorleOrdemPagamentoClick(QObject*) {
    const bool ativa = cbAtivaContorleOrdemPagamento->Checked();
    HabilitaControleOrdemPagamento(ativa);
    // Writes the number 0 into the switch's own field, and just while the row accepts changes.
    if (EmEdicao() && !ativa) Campo("ATIVA_CONTROLE_FINANCEIRO_OP").SetAsFloat(0);
}

// The interface and resource stay until the save clears them.
void TF_ParametroExportacaoDetalhe::cxUtilizaIntegracaoOSGTClick(QObject*) {
    // Changes of the box while the form is not visible are ignored; FormShow sets the group from
    // the stored field.
    if (!isVisible()) return;
    const bool integra = cxUtilizaIntegracaoOSGT->Checked();
    gbThomson->SetEnabled(integra);
    // The three editing permissions make sense just with the integration, so they go to 0 with it.
    // Switching it on again leaves them at 0 until they are ticked.
    if (EmEdicao() && !integra)
        for (const char* c : {"OSGT_PERMITE_EDITAR_INVOICE", "OSGT_PERMITE_EDITAR_CONTAINER", "OSGT_PERMITE_EDITAR_CONTRATO"})
            Campo(c).SetAsFloat(0);
}

// Prefix and last number keep their values when the group is disabled; nothing is written to the
// row.
void TF_ParametroExportacaoDetalhe::dbcAutoProformaClick(QObject*) { GroupBox7->SetEnabled(dbcAutoProforma->Checked()); }

// Affects GroupBox3 alone. As with the proforma numbering, the stored suffix and number stay.
void TF_ParametroExportacaoDetalhe::dbcAutoInvoiceClick(QObject*) { GroupBox3->SetEnabled(dbcAutoInvoice->Checked()); }

// Neither tolerance value is cleared: only the one of the chosen kind is editable.
void TF_ParametroExportacaoDetalhe::cxDBRadioGroup2Click(QObject*) {
    // Index 0 is "Percentual" in the layout table. Choosing "Peso", index 1, disables DBEdit17 and
    // enables DBEdit18.
    const bool percentual = cxDBRadioGroup2->ItemIndex() == 0;
    DBEdit17->SetEnabled(percentual);
    DBEdit18->SetEnabled(!percentual);
}

// A synchronous process sends several packages, an asynchronous one a single one.
void TF_ParametroExportacaoDetalhe::cxDBRadioGroupThomsonExpedicaoProcessoClick(QObject*) {
    // Index 0 stands for "Síncrono" in the layout, so that choice stores "V"; "Assíncrono", index
    // 1, stores "U". The user cannot set this field directly because its group is disabled.
    Campo("OSGT_ENVIO_EXPEDICAO_PACOTE")
        .SetAsString(cxDBRadioGroupThomsonExpedicaoProcesso->ItemIndex() == 0 ? QStringLiteral("V") : QStringLiteral("U"));
}

void TF_ParametroExportacaoDetalhe::Q_ProformaUsuarioAfterInsert(db::DataSet& d) {
    // The key is drawn from the sequence as soon as the row is inserted, not when it is written.
    // An insertion that is given up therefore leaves a gap in the numbers.
    d.FieldByName(QStringLiteral("ID_PARAMETRO_EXP_PROFORMA"))
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_PARAMETRO_EXP_PROFORMA")));
    // Taken from the parameter row so that the new user belongs to the company on the screen and
    // is found again by the query's CODIGO_EMPRESA parameter.
    d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Campo("CODIGO_EMPRESA").Value());
    // Starts all rights at 0 instead of Null. Callers that want a right set must do so after
    // Insert, since this runs as part of it.
    for (const QString* campo : {&kManutencao, &kFechar, &kReabrir, &kRetificar}) d.FieldByName(*campo).SetAsFloat(0);
}

// Each applied change is written at once (outside the parameter row's save) and
// the cache is cleared, so a later apply never writes it twice.
void TF_ParametroExportacaoDetalhe::AplicaUsuario() {
    db::Query& q = *Q_ProformaUsuario;
    // A change still in the edit buffer has to be posted into the cache first, or ApplyUpdates
    // would not send it.
    if (Editando(q)) q.Post();
    // If this throws, CommitUpdates is not reached and the change is not marked as written.
    q.ApplyUpdates();
    q.CommitUpdates();
    // The row is opened again at once because the callers and the grid go on writing to it. The
    // query thus normally stays in editing, which b_excUsuarioClick has to allow for.
    q.Edit();
}

// A user can only be added to a stored parameter row: a new row is saved first
// (its checks may refuse it, and then nobody is added).
void TF_ParametroExportacaoDetalhe::b_addUsuarioClick(QObject*) {
    db::Query& linha = Tabela();
    if (linha.State() == db::DataSetState::Insert) {
        Grava();
        // Saving ends the insertion, so the row is reopened and the user can continue to edit the
        // other settings.
        linha.Edit();
    }
    // The search leaves out those who are already users of this company, so it needs the company
    // code, read after the possible save above.
    db::Params empresa;
    empresa.Add(QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA").Value());
    const db::Value usuario = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        Banco::SQL_UsuariosProforma(), empresa, 1, 1, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    // Null means nothing was chosen; the users query has not been touched up to here, so there is
    // nothing to undo.
    if (usuario.IsNull()) return;
    db::Query& q = *Q_ProformaUsuario;
    // Insert runs Q_ProformaUsuarioAfterInsert, which sets key, company and zero rights. The name
    // and the maintenance right must be written afterwards, or the right would be reset to 0.
    q.Insert();
    q.FieldByName(QStringLiteral("USUARIO")).SetValue(usuario);
    q.FieldByName(kManutencao).SetAsFloat(1);
    // Writes the user immediately; cancelling the parameter row later does not take the user back.
    AplicaUsuario();
}

void TF_ParametroExportacaoDetalhe::b_excUsuarioClick(QObject*) {
    db::Query& q = *Q_ProformaUsuario;
    // Without an open query or a current row there is nothing to delete, and the question would be
    // pointless.
    if (!q.Active() || q.IsEmpty()) return;
    if (ui::MessageDlg(siLang_F_DetailGrid5->Strings(C_DetailGridBase::PerguntaExclui), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    // AplicaUsuario leaves the row in editing, so that state is ended first. Changes to rights
    // already applied are not affected by the cancel.
    if (Editando(q)) q.Cancel();
    C_ProtocoloRegistro::ExcluiEmTransacao(q, nullptr);
    // Read again after the deletion, so the grid shows what the database now holds.
    q.Close();
    q.Open();
}

// Without maintenance a user can neither close nor reopen (rectifying stays as
// it was); any other right brings maintenance with it.
void TF_ParametroExportacaoDetalhe::MudaDireito(const QString& coluna) {
    // Writes the changed right first and then brings the others into line. Example: maintenance
    // and closing are both 1 and maintenance is unticked; the first apply stores 0 and 1, then
    // closing and reopening are set to 0 and the second apply stores that. If closing is ticked
    // while maintenance is 0, maintenance becomes 1 instead.
    db::Query& q = *Q_ProformaUsuario;
    AplicaUsuario();
    db::Field& manutencao = q.FieldByName(kManutencao);
    // With maintenance granted, any combination of the other rights is valid, so the first apply
    // was enough.
    if (manutencao.AsFloat() != 0) return;
    if (coluna == kManutencao) {
        q.FieldByName(kFechar).SetAsFloat(0);
        q.FieldByName(kReabrir).SetAsFloat(0);
    } else {
        manutencao.SetAsFloat(1);
    }
    // Reached just when another right was adjusted. It works because the first apply left the row
    // in editing, so the fields could be written.
    AplicaUsuario();
}

// The four column handlers differ just in the field name they pass on; the rule itself lives in
// MudaDireito.
void TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnManutencaoPropertiesChange(QObject*) {
    MudaDireito(kManutencao);
}
void TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnFecharPropertiesChange(QObject*) { MudaDireito(kFechar); }
void TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnReabrirPropertiesChange(QObject*) {
    MudaDireito(kReabrir);
}
void TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1RETIFICARPropertiesChange(QObject*) {
    MudaDireito(kRetificar);
}

// The statement writes the stored row at once; the post that follows runs the
// save checks, and a refusal leaves both the statement done and the picture in
// the row.
void TF_ParametroExportacaoDetalhe::GravaAssinatura(const db::Value& imagem) {
    db::Query& linha = Tabela();
    // The row may have been posted before, for example by an earlier signature, so it is opened if
    // needed before the field is changed.
    if (!Editando(linha)) linha.Edit();
    db::Field& assinatura = Campo("ASSINATURA_PROFORMA");
    // A Null argument means removal and empties the field; otherwise the bytes are copied into the
    // row so the image control can show them before anything is posted.
    if (imagem.IsNull())
        assinatura.Clear();
    else
        assinatura.SetAsBytes(imagem.AsBytes());
    // Keyed by the company code in the row. For a row that is not stored yet the statement changes
    // nothing.
    Banco::GravaAssinatura(imagem, Campo("CODIGO_EMPRESA").AsFloat());
    linha.Post();
    // Returns the row to editing, so the form can be used further. If the post is refused with an
    // exception, this line is not reached.
    linha.Edit();
}

// Any file's bytes are stored as they are; the image shows what it can decode.
void TF_ParametroExportacaoDetalhe::btnAdicionaAssinaturaClick(QObject*) {
    // Leaving the dialog without a choice ends here, before the row is opened or changed.
    if (!isVisible() || !OpenImageAssinatura->Execute()) return;
    QFile arquivo(OpenImageAssinatura->FileName);
    // A file that cannot be opened raises an error with its name and the system's reason.
    // GravaAssinatura has not been called by then, so the old signature remains.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Cannot open file \"%1\". %2").arg(arquivo.fileName(), arquivo.errorString()).toStdString());
    // The whole file is read into memory and handed over as one binary value.
    GravaAssinatura(db::Value::Blob(arquivo.readAll()));
}

void TF_ParametroExportacaoDetalhe::btnExcluiAssinaturaClick(QObject*) {
    if (!isVisible()) return;
    // Asked first because the removal is written at once and cancelling the row afterwards would
    // not restore the picture.
    if (ui::MessageDlg(QStringLiteral("Deseja remover a Assinatura Proforma ?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    // A default-constructed value is Null, which GravaAssinatura treats as removal both in the row
    // and in the database.
    GravaAssinatura(db::Value());
}

}  // namespace U_ParametroExportacaoDetalhe
