/*
 * Edits one direct purchase order on a tabbed form: header, items, commercial conditions with
 * installments, delivery, justification and divergences. The order row belongs to a dataset the
 * form reaches through the caller's data source, while items, installments and choice lists are
 * queries of its own. Item commands and the installment generation save an open order row first,
 * because they work on the stored order. CalculaTotais opens the items query twice, and its second
 * result gives the order's total. The flag permiteAlteracao, derived from the order's situation
 * when the form shows and changed by closing and reopening, decides what can be edited.
 */
#include "purchasing/U_OrdemCompraDiretaDetalhe.h"

#include <QColor>
#include <QLayout>

#include "framework_xe/C_Global_FormXE.h"
#include "framework_xe/C_PesquisaGlobalXE.h"
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/sys/Abort.h"
#include "platform/text/Decimal.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_OrdemCompraDireta.h"
#include "purchasing/U_OrdemCompraDiretaDetalheItem.h"
#include "purchasing/U_OrdemCompraDiretaRegras.h"

namespace U_OrdemCompraDiretaDetalhe {

namespace {

using C_Global_FormXE::TCF_Global_FormXE;
using U_OrdemCompraDireta::F_OrdemCompraDireta;

// The constructor registers the order's data source under this name, and controls of the component
// table carrying it are bound to the order row. Texto repeats the same text as its default source,
// so the two have to change together.
const QString kFonte = QStringLiteral("dsMainTable");
// These two captions are also the button's state. B_FecharReabrirClick compares the caption with
// kFechar to choose between closing and reopening, and FormShow derives permiteAlteracao from the
// same comparison, so a caption set from any other text would make the click reopen the order.
const QString kFechar = QStringLiteral("&Fechar");
const QString kReabrir = QStringLiteral("&Reabrir");
// Shared by the captions written by hand and by the display formats of the amount fields, so an
// empty total looks the same as a total of zero. Unit prices differ: Q_ItemCompraAfterOpen gives
// them four decimals.
const QString kMascara = QStringLiteral("###,###,##0.00");

// Reads the bytes as UTF-8, which the accented captions and messages need. The tables and handlers
// below keep field and component names as plain char pointers and convert them here at the point
// of use.
QString L(const char* s) { return QString::fromUtf8(s); }

const char* const kSemPrevisao =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. Por favor verifique.";
const char* const kSemItens =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor verifique.";
const char* const kSemPrazoParcelas =
    "ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes de Gerar as Parcelas Pagamento. Por favor "
    "verifique.";
// The "%s" is filled by a text replacement in the payment form's button handler, not by a printf
// call. It receives code and name joined by a hyphen: supplier 120 called X gives "120-X".
const char* const kDadosIncompletos =
    "Não é possível utilizar essa Forma de Pagamento porque o Fornecedor %s está com a Preferência de Pagamento e Dados "
    "Bancários incompletos! Por favor, preencha essas informações no Cadastro da Entidade / Fornecedor para prosseguir!";

// The items of the order with their totals; the order's freight and the
// commercial discount and addition computed by CalculaTotais come in as
// parameters, so TOTAL_GERAL is the order's total.
const QString kSqlItens = QStringLiteral(
    "SELECT TMP.*,\n"
    "       TMP.SUBTOTAL + TMP.TOTAL_FRETE - TMP.TOTAL_DESCONTO + TMP.TOTAL_ACRESCIMO + TMP.TOTAL_IPI + TOTAL_ST TOTAL_GERAL\n"
    "  FROM (SELECT I.*, M.NOME DESCRICAO_MATERIAL, M.CODIGO_FAMILIA, M.CODIGO_GRUPO,\n"
    "               DECODE(NVL(I.TIPO_IPI, 'P'), 'P', I.PERCENTUAL_IPI, I.VALOR_IPI) IPI,\n"
    "               NVL(I.VALOR_TOTAL, 0) + NVL(I.VALOR_IPI, 0) + NVL(I.VALOR_ICMS_ST, 0) TOTAL_ITEM,\n"
    "               SUM(NVL(I.VALOR_TOTAL, 0)) OVER () SUBTOTAL,\n"
    "               SUM(NVL(I.VALOR_TOTAL, 0)) OVER () + SUM(NVL(I.VALOR_IPI, 0)) OVER ()\n"
    "                 + SUM(NVL(I.VALOR_ICMS_ST, 0)) OVER () VALOR_TOTAL_ITEM,\n"
    "               SUM(NVL(I.VALOR_ICMS_ST, 0)) OVER () TOTAL_ST,\n"
    "               SUM(NVL(I.VALOR_IPI, 0)) OVER () TOTAL_IPI,\n"
    "               NVL(:VALOR_FRETE, 0) TOTAL_FRETE,\n"
    "               NVL(:DESCONTO_COMERCIAL, 0) TOTAL_DESCONTO,\n"
    "               NVL(:ACRESCIMO_COMERCIAL, 0) TOTAL_ACRESCIMO,\n"
    "               COUNT(B.ID_TIPO_MATERIAL_BRC) OVER () ITENS_BRC_RASTREADO,\n"
    "               B.ID_TIPO_MATERIAL_BRC, B.DESCRICAO DESCRICAO_TIPO_MATERIAL_BRC\n"
    "          FROM TARVO_MAT.ITEM_COMPRA I, TARVO_MAT.MATERIAL M, TARVO_MAT.BRC_TIPO_MATERIAL B\n"
    "         WHERE M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL\n"
    "           AND B.ID_TIPO_MATERIAL_BRC(+) = M.ID_TIPO_MATERIAL_BRC\n"
    "           AND I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
    "           AND I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA) TMP\n"
    " ORDER BY TMP.ID_ITEM_COMPRA");

const QStringList& ColunasCalculadasItem() {
    static const QStringList c = {"DESCRICAO_MATERIAL", "CODIGO_FAMILIA", "CODIGO_GRUPO", "IPI", "TOTAL_ITEM",
                                  "SUBTOTAL", "VALOR_TOTAL_ITEM", "TOTAL_ST", "TOTAL_IPI", "TOTAL_FRETE",
                                  "TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "ITENS_BRC_RASTREADO", "ID_TIPO_MATERIAL_BRC",
                                  "DESCRICAO_TIPO_MATERIAL_BRC", "TOTAL_GERAL"};
    return c;
}

// The window functions repeat the average and the sum on every row, so ValidaOrdemCompra can read
// TOTAL_PARCELAS from the row it stands on without a loop. The outer join keeps an installment
// whose payment form is missing; it counts as 0 days in the average, so forms of 30 and 60 days
// plus one missing give a MEDIA of 30.
const QString kSqlParcelas = QStringLiteral(
    "SELECT P.*, NVL(F.DIAS, 0) DIAS, AVG(NVL(F.DIAS, 0)) OVER () MEDIA, SUM(P.VALOR_PARCELA) OVER () TOTAL_PARCELAS\n"
    "  FROM TARVO_MAT.PAGAMENTO_ORDEM P, TARVO_MAT.FORMA_PAGAMENTO F\n"
    " WHERE F.CODIGO_FORMA_PAGAMENTO(+) = P.CODIGO_FORMA_PAGAMENTO\n"
    "   AND P.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
    "   AND P.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    " ORDER BY P.DATA_VENCIMENTO");

// The conditions offered to the order's supplier: those of every supplier and his
// own, each with at least one item in a known payment form.
const QString kSqlListaCondicoes = QStringLiteral(
    "SELECT DISTINCT C.ID_CONDICAO_PAGAMENTO_COMPRA, C.DESCRICAO_CONDICAO_PAGAMENTO, C.DESCONTO, C.CODIGO_FORNECEDOR\n"
    "  FROM TARVO_MAT.CONDICAO_PAGAMENTO_COMPRA C, TARVO_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM I,\n"
    "       TARVO_MAT.FORMA_PAGAMENTO F\n"
    " WHERE I.ID_CONDICAO_PAGAMENTO_COMPRA = C.ID_CONDICAO_PAGAMENTO_COMPRA\n"
    "   AND F.CODIGO_FORMA_PAGAMENTO = I.CODIGO_FORMA_PAGAMENTO\n"
    "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)\n"
    " ORDER BY C.DESCRICAO_CONDICAO_PAGAMENTO");

// The supplier's payment rows the installment's payment form is chosen from
// (result column 15, SEQUENCIAL), and the chosen row read back by its key.
const QString kSqlPesquisaDadosPagamento = QStringLiteral(
    "SELECT V.FORMA_PAGAMENTO \"Forma Pagamento\", V.CODIGO_BANCO \"Banco\", V.AGENCIA \"Agência\",\n"
    "       V.DIGITO_AGENCIA \"Dígito Agência\", V.CONTA \"Conta\", V.DIGITO_CONTA \"Dígito Conta\",\n"
    "       V.DESCRICAO_TIPO_CHAVE \"Tipo Chave Pix\", V.CHAVE_PIX \"Chave Pix\", V.FAVORECIDO \"Favorecido\",\n"
    "       DECODE(V.TIPO_PESSOA, 'F', TARVO.FORMATA_CPF(V.CPF_CNPJ), TARVO.FORMATA_CNPJ(V.CPF_CNPJ)) \"CPF/CNPJ\",\n"
    "       V.DESCRICAO_TIPO_PESSOA \"Tipo Pessoa\", V.DESCRICAO_TIPO_CONTA \"Tipo\",\n"
    "       V.DESCRICAO_FORMA_LANCAMENTO \"Forma\", V.DADOS_PAGAMENTOS \"Pagamento\", V.SEQUENCIAL \"Seq.\"\n"
    "  FROM TARVO_FIN.V_DADOS_FORMA_PAGAMENTO V\n"
    " WHERE V.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    " ORDER BY V.SEQUENCIAL");
// Read after the user has chosen in the search above, with the same supplier and the returned
// SEQUENCIAL. The row first goes through the completeness test, then FORMA_PAGAMENTO and
// DADOS_PAGAMENTOS are copied into the installment, where the second one is called
// DADOS_PAGAMENTO.
const QString kSqlDadosPagamento = QStringLiteral(
    "SELECT CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, TIPO_CONTA, TIPO_CHAVE, CHAVE_PIX,\n"
    "       FORMA_LANCAMENTO, FORMA_PAGAMENTO, DADOS_PAGAMENTOS\n"
    "  FROM TARVO_FIN.V_DADOS_FORMA_PAGAMENTO\n"
    " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND SEQUENCIAL = :SEQUENCIAL");

// Serves both type boxes, the one of the discount and the one of the addition. CalculaTotais tests
// for 'P' alone, so a null type is calculated like 'V', as an amount of money.
const QString kSqlTipos = QStringLiteral(
    "SELECT 'P' CODIGO, '%' DESCRICAO FROM DUAL UNION ALL SELECT 'V' CODIGO, '$' DESCRICAO FROM DUAL");

// The same letters mean different things at the two levels: on the occurrence 'A' is awaiting
// approval and 'R' is resolved, on its item 'A' is approved and 'R' is rejected. An unknown
// occurrence situation reads "Pendente", while an unknown item situation or divergence type comes
// out null. The outer joins keep an item whose divergence, resolution or material is not found.
const QString kSqlOcorrencias = QStringLiteral(
    "SELECT O.ID_OCORRENCIA,\n"
    "       DECODE(O.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente') SITUACAO_OCORRENCIA,\n"
    "       I.CODIGO_MATERIAL, M.NOME DESCRICAO_MATERIAL, D.DESCRICAO DESCRICAO_DIVERGENCIA,\n"
    "       DECODE(I.TIPO_DIVERGENCIA, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico') TIPO_DIVERGENCIA,\n"
    "       I.QUANTIDADE, I.VALOR, C.DESCRICAO DESCRICAO_OCORRENCIA, C.NECESSITA_JUSTIFICATIVA, C.NECESSITA_APROVACAO,\n"
    "       C.OPERACAO, I.JUSTIFICATIVA,\n"
    "       DECODE(I.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada', 'R', 'Reprovada') SITUACAO_ITEM,\n"
    "       I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.DATA_APROVACAO, I.USUARIO_APROVACAO\n"
    "  FROM TARVO_MAT.NOTA_ENTRADA_OCORRENCIA O, TARVO_MAT.NOTA_ENTRADA_OCORR_ITEM I,\n"
    "       TARVO_MAT.NOTA_ENTRADA_DIVERGENCIA D, TARVO_MAT.OCORRENCIAS_COMPRAS C, TARVO_MAT.MATERIAL M\n"
    " WHERE I.ID_OCORRENCIA = O.ID_OCORRENCIA\n"
    "   AND D.ID_DIVERGENCIA(+) = I.ID_DIVERGENCIA\n"
    "   AND C.ID_OCORRENCIA_COMPRA(+) = I.ID_OCORRENCIA_COMPRA\n"
    "   AND M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL\n"
    "   AND O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
    "   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    " ORDER BY O.ID_OCORRENCIA");

// Uses the occurrence's situation letters, not those of its items, and the same fallback to
// "Pendente". The log is reached through the occurrences of the order, since the order is looked
// up by year and number there. The newest entry comes first.
const QString kSqlHistorico = QStringLiteral(
    "SELECT L.DATA, L.USUARIO, L.NOME_TERMINAL, L.DESCRICAO,\n"
    "       DECODE(L.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente') SITUACAO_OCORRENCIA\n"
    "  FROM TARVO_MAT.NOTA_ENTRADA_OCORR_LOG L, TARVO_MAT.NOTA_ENTRADA_OCORRENCIA O\n"
    " WHERE L.ID_OCORRENCIA = O.ID_OCORRENCIA\n"
    "   AND O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
    "   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    " ORDER BY L.DATA DESC");

// Approval at closing: the items (none for a zero quantity) and the order, marked
// sent; committed here, before the order row itself is saved.
const QString kBlocoAprova = QStringLiteral(
    "BEGIN\n"
    "  UPDATE TARVO_MAT.ITEM_COMPRA\n"
    "     SET APROVADO = DECODE(QUANTIDADE, 0, 0, 1), USUARIO = :USUARIO, DATA_APROVADO = SYSDATE\n"
    "   WHERE EXISTS (SELECT 1 FROM TARVO_MAT.ORDEM_COMPRA O\n"
    "                  WHERE O.ANO_ORDEM_COMPRA = ITEM_COMPRA.ANO_ORDEM_COMPRA\n"
    "                    AND O.NUMERO_ORDEM_COMPRA = ITEM_COMPRA.NUMERO_ORDEM_COMPRA\n"
    "                    AND O.SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA);\n"
    "  UPDATE TARVO_MAT.ORDEM_COMPRA\n"
    "     SET APROVADO = 'S', DATA_APROVADO = SYSDATE, ENVIADA = 1, DATA_ENVIO = SYSDATE\n"
    "   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA;\n"
    "  COMMIT;\n"
    "END;");

// Takes back what kBlocoAprova stored: approval, user and dates go to null and the order is no
// longer marked as sent. It has no USUARIO parameter, which is why ExecutaBloco is told whether to
// bind one. It commits by itself, so the reopening stands even when saving the order row fails
// afterwards.
const QString kBlocoReabre = QStringLiteral(
    "BEGIN\n"
    "  UPDATE TARVO_MAT.ITEM_COMPRA\n"
    "     SET APROVADO = NULL, USUARIO = NULL, DATA_APROVADO = NULL\n"
    "   WHERE EXISTS (SELECT 1 FROM TARVO_MAT.ORDEM_COMPRA O\n"
    "                  WHERE O.ANO_ORDEM_COMPRA = ITEM_COMPRA.ANO_ORDEM_COMPRA\n"
    "                    AND O.NUMERO_ORDEM_COMPRA = ITEM_COMPRA.NUMERO_ORDEM_COMPRA\n"
    "                    AND O.SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA);\n"
    "  UPDATE TARVO_MAT.ORDEM_COMPRA\n"
    "     SET APROVADO = NULL, DATA_APROVADO = NULL, ENVIADA = 0, DATA_ENVIO = NULL\n"
    "   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA;\n"
    "  COMMIT;\n"
    "END;");

ui::ComponentDescription Aba(const char* nome, const char* legenda) {
    return {.name = L(nome), .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = L(legenda)};
}
ui::ComponentDescription Texto(const char* nome, const char* campo, const char* pai, int largura = 40,
                               const char* legenda = "", const char* fonte = "dsMainTable") {
    // The source defaults to the order row; the destination text passes the company's source
    // instead. The caption stays empty where the text stands beside a code or follows a label of
    // its own.
    return {.name = L(nome), .kind = ui::Kind::DBText, .parent = L(pai), .caption = L(legenda), .source = L(fonte),
            .field = L(campo), .width = largura};
}
// A look-up: the code's button edit with the text of what it names beside it.
ui::ComponentDescription Codigo(const char* nome, const char* campo, const char* legenda, const char* pai,
                                const char* texto, const char* campoTexto) {
    // The text beside the code is a field of the order row, not a live join. It changes when the
    // matching exit handler looks the code up and writes it, so code that sets one of these codes
    // directly must also run that handler, as Pesquisa does.
    return {.name = L(nome), .kind = ui::Kind::DBButtonEdit, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .width = 8, .newRow = true, .beside = {Texto(texto, campoTexto, "")}};
}
ui::ComponentDescription Total(const char* nome, const char* campo, const char* legenda) {
    // Bound to the items query, where each total is a window sum or a parameter repeated on every
    // row, so it does not matter which item is current. TotaisSemValor lists these controls by
    // name to give them a zero when there are no items, so a new total has to be added there too.
    return {.name = L(nome), .kind = ui::Kind::DBText, .parent = "pnlTotais", .caption = L(legenda),
            .source = "dsItemCompra", .field = L(campo), .width = 14, .newRow = true};
}
ui::ComponentDescription Botao(const char* nome, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Button, .parent = L(pai), .caption = L(legenda)};
}
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura = 0) {
    // Columns made here can't be edited in the grid. The two installment columns that take part in
    // editing are therefore written out in full in the table: FORMA_PAGAMENTO for its button, and
    // VALOR_PARCELA, whose read-only state is switched while the form runs.
    return {.field = L(campo), .title = L(titulo), .width = largura, .readOnly = true};
}

const ui::FormTable& Componentes() {
    // The table is used twice, to build the controls and to size them by characters. Its names are
    // the contract with the rest of the form: the constructor, HabilitaEdicao and TotaisSemValor
    // find controls by these strings, and the compiler can't check them. HabilitaEdicao uses what
    // it finds without testing for null, so every name it lists must exist here.
    static const ui::FormTable t = {
        {.name = "pnlCabecalho", .kind = ui::Kind::Panel, .fieldColumns = 2},
        Texto("txtEmpresa", "DESCRICAO_EMPRESA", "pnlCabecalho", 40, "Empresa"),
        Texto("txtTotal", "VALOR_TOTAL", "pnlCabecalho", 14, "Total"),
        Codigo("edtFornecedor", "CODIGO_FORNECEDOR", "Fornecedor", "pnlCabecalho", "txtFornecedor",
               "RAZAO_SOCIAL_FORNECEDOR"),
        Codigo("edtCategoria", "CODIGO_CATEGORIA", "Categoria", "pnlCabecalho", "txtCategoria", "DESCRICAO_CATEGORIA"),
        Codigo("edtMoeda", "CODIGO_INDICE", "Moeda", "pnlCabecalho", "txtMoeda", "DESCRICAO_MOEDA_CIFRA"),
        {.name = "edtEmissao", .kind = ui::Kind::DBDateEdit, .parent = "pnlCabecalho", .caption = L("Emissão"),
         .source = kFonte, .field = "DATA_EMISSAO", .width = 11, .newRow = true},
        {.name = "edtFaturamento", .kind = ui::Kind::DBDateEdit, .parent = "pnlCabecalho", .caption = "Faturamento",
         .source = kFonte, .field = "DATA_FATURAMENTO", .width = 11},
        {.name = "DBCkB_Redespacho", .kind = ui::Kind::DBCheckBox, .parent = "pnlCabecalho", .caption = "Redespacho",
         .source = kFonte, .field = "REDESPACHO", .newRow = true},
        {.name = "pnlDestino", .kind = ui::Kind::Panel, .parent = "pnlCabecalho", .arrange = ui::Arrange::Row},
        {.name = "Destino", .kind = ui::Kind::Label, .parent = "pnlDestino", .caption = "Destino"},
        Texto("DBT_Destino", "RAZAO_SOCIAL", "pnlDestino", 40, "", "dsEmpresa"),
        {.name = "pnlSituacao", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        Texto("txtNumeroOrdem", "NUMERO_ORDEM", "pnlSituacao", 12, "Ordem Compra"),
        Texto("txtSituacao", "SITUACAO_COMPRA", "pnlSituacao", 22, L("Situação").toUtf8().constData()),
        Texto("txtOrigem", "ORIGEM_DESCRICAO", "pnlSituacao", 12, "Origem"),
        {.name = "lblOrdemVenda", .kind = ui::Kind::Label, .parent = "pnlSituacao", .caption = "Ordem Venda"},
        Texto("txtOrdemVenda", "ID_ORDEM_VENDA", "pnlSituacao", 8),
        {.name = "imgBRCFOOD", .kind = ui::Kind::Image, .parent = "pnlSituacao", .hint = "BRC"},
        {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
        Aba("tabItensComprados", "Itens Comprados"),
        {.name = "cxGridItemDBTV", .kind = ui::Kind::DBGrid, .parent = "tabItensComprados", .source = "dsItemCompra",
         .readOnly = true,
         .columns = {Coluna("CODIGO_MATERIAL", "Material", 8), Coluna("DESCRICAO_MATERIAL", "Descrição", 30),
                     Coluna("MARCA", "Marca", 10), Coluna("QUANTIDADE", "Qtde", 10),
                     Coluna("CODIGO_UNIDADE_MEDIDA", "Und", 4), Coluna("VALOR_UNITARIO", "Vlr. Unit.", 12),
                     Coluna("PERCENTUAL_IPI", "% IPI", 6), Coluna("VALOR_ICMS_ST", "ST", 10),
                     Coluna("TOTAL_ITEM", "Valor Total", 12)},
         .stretch = true, .lines = 6},
        {.name = "pnlItens", .kind = ui::Kind::Panel, .parent = "tabItensComprados", .arrange = ui::Arrange::Row},
        Botao("B_Adiciona", "Inclui Itens Compra", "pnlItens"),
        Botao("B_Altera", "Altera Itens Compra", "pnlItens"),
        Botao("B_Exclui", "Exclui Itens Compra", "pnlItens"),
        {.name = "pnlTotais", .kind = ui::Kind::Panel, .parent = "tabItensComprados"},
        Total("txtSubTotal", "SUBTOTAL", "SubTotal"),
        Total("txtTotalFrete", "TOTAL_FRETE", "(+) Valor Frete"),
        Total("txtTotalDesconto", "TOTAL_DESCONTO", "(-) Desconto"),
        Total("txtTotalAcrescimo", "TOTAL_ACRESCIMO", "(+) Acréscimo"),
        Total("txtTotalIPI", "TOTAL_IPI", "(+) IPI"),
        Total("txtTotalST", "TOTAL_ST", "(+) ST"),
        Total("txtTotalGeral", "TOTAL_GERAL", "Total Compra"),
        Aba("tabCondicoesComerciais", "Condições Comerciais"),
        {.name = "pnlComercial", .kind = ui::Kind::Panel, .parent = "tabCondicoesComerciais", .fieldColumns = 2},
        {.name = "cmbPrazoPagamento", .kind = ui::Kind::DBLookupComboBox, .parent = "pnlComercial",
         .caption = "Prazo Pagamento", .source = kFonte, .field = "ID_CONDICAO_PAGAMENTO_COMPRA", .width = 30,
         .lookup = {.source = "dsListaCondicaoPagamento", .keyField = "ID_CONDICAO_PAGAMENTO_COMPRA",
                    .listFields = {"DESCRICAO_CONDICAO_PAGAMENTO"}}},
        {.name = "edtDesconto", .kind = ui::Kind::DBCurrencyEdit, .parent = "pnlComercial", .caption = "Desconto",
         .source = kFonte, .field = "DESCONTO", .width = 12, .newRow = true},
        {.name = "cmbTipoDesconto", .kind = ui::Kind::DBLookupComboBox, .parent = "pnlComercial", .source = kFonte,
         .field = "TIPO_DESCONTO", .width = 4,
         .lookup = {.source = "dsTipoAcrescimoDesconto", .keyField = "CODIGO", .listFields = {"DESCRICAO"}}},
        {.name = "edtAcrescimo", .kind = ui::Kind::DBCurrencyEdit, .parent = "pnlComercial", .caption = L("Acréscimo"),
         .source = kFonte, .field = "ACRESCIMOS", .width = 12, .newRow = true},
        {.name = "cmbTipoAcrescimo", .kind = ui::Kind::DBLookupComboBox, .parent = "pnlComercial", .source = kFonte,
         .field = "TIPO_ACRESCIMO", .width = 4,
         .lookup = {.source = "dsTipoAcrescimoDesconto", .keyField = "CODIGO", .listFields = {"DESCRICAO"}}},
        {.name = "edtDesconto2", .kind = ui::Kind::DBCurrencyEdit, .parent = "pnlComercial",
         .caption = "Desconto Prazo Pagamento (%)", .source = kFonte, .field = "DESCONTO2", .width = 12,
         .readOnly = true, .newRow = true},
        {.name = "edtPrevisaoEntrega", .kind = ui::Kind::DBDateEdit, .parent = "pnlComercial",
         .caption = L("Previsão de Entrega"), .source = kFonte, .field = "PREVISAO_ENTREGA", .width = 11,
         .newRow = true},
        {.name = "gbParcelas", .kind = ui::Kind::GroupBox, .parent = "tabCondicoesComerciais", .caption = "Parcelas",
         .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "cxGridParcelasDBTV", .kind = ui::Kind::DBGrid, .parent = "gbParcelas", .source = "dsCondicaoPagamento",
         .readOnly = true,
         .columns = {Coluna("DATA_VENCIMENTO", "Data Pagamento", 11),
                     // Its text comes only from the supplier's payment data (its button).
                     {.field = "FORMA_PAGAMENTO", .title = "Forma Pagamento", .width = 20,
                      .editor = ui::ColumnEditor::ButtonEdit},
                     Coluna("DADOS_PAGAMENTO", "Dados Pagamento", 30),
                     {.field = "VALOR_PARCELA", .title = "Valor Parcela", .width = 14,
                      .editor = ui::ColumnEditor::Currency, .format = kMascara, .readOnly = true,
                      .summary = ui::SummaryKind::Sum, .summaryFormat = kMascara}},
         .stretch = true, .lines = 4},
        {.name = "pnlParcelas", .kind = ui::Kind::Panel, .parent = "gbParcelas", .arrange = ui::Arrange::Row},
        Botao("btnAlteraParcela", "Altera Parcela", "pnlParcelas"),
        Botao("btnGeraParcelas", "Regerar Parcelas", "pnlParcelas"),
        Aba("tabEntrega", "Entrega"),
        {.name = "pnlEntrega", .kind = ui::Kind::Panel, .parent = "tabEntrega", .fieldColumns = 2},
        Codigo("edtLocalEntrega", "SEQUENCIAL_LOCAL_ENTREGA", "Local de Entrega", "pnlEntrega", "txtLocalEntrega",
               "LOCAL_ENTREGA"),
        Codigo("edtTransportadora", "SEQUENCIAL_TRANSPORTADORA", "Transportadora", "pnlEntrega", "txtTransportadora",
               "RAZAO_SOCIAL_TRANSPORTADORA"),
        {.name = "rgFretePorConta", .kind = ui::Kind::DBRadioGroup, .parent = "tabEntrega", .caption = "Frete por Conta",
         .source = kFonte, .field = "TIPO_FRETE",
         .items = {{.caption = "Emitente", .value = "C"}, {.caption = L("Destinatário"), .value = "F"},
                   {.caption = "A Retirar", .value = "R"}},
         .fieldColumns = 3},
        {.name = "pnlFrete", .kind = ui::Kind::Panel, .parent = "tabEntrega"},
        {.name = "edtValorFrete", .kind = ui::Kind::DBCurrencyEdit, .parent = "pnlFrete", .caption = "Valor Frete",
         .source = kFonte, .field = "FRETE", .width = 12},
        Aba("tabObservacao", L("Observação").toUtf8().constData()),
        {.name = "gbJustificativa", .kind = ui::Kind::GroupBox, .parent = "tabObservacao", .caption = "Justificativa",
         .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "edtJustificativa", .kind = ui::Kind::DBMemo, .parent = "gbJustificativa", .source = kFonte,
         .field = "OBSERVACAO", .width = 60, .stretch = true, .lines = 6},
        Aba("tabOcorrenciasDivergencias", L("Ocorrências de Divergências").toUtf8().constData()),
        {.name = "gbDetalhes", .kind = ui::Kind::GroupBox, .parent = "tabOcorrenciasDivergencias",
         .caption = L("Detalhes das Divergências"), .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "gbHistorico", .kind = ui::Kind::GroupBox, .parent = "tabOcorrenciasDivergencias",
         .caption = L("Histórico"), .arrange = ui::Arrange::Column, .stretch = true},
    };
    return t;
}

// The banded grids of the divergences: band captions and, per band, its columns.
struct Banda {
    // Caption and titles stay as pointers to UTF-8 literals and are decoded when GradeComBandas
    // builds the grid, so they must point to text that lives as long as the static tables below.
    const char* legenda;
    std::vector<std::pair<const char*, const char*>> colunas;  // field, title
};

const std::vector<Banda>& BandasOcorrencias() {
    // The field names are the aliases of kSqlOcorrencias, so SITUACAO_ITEM shows the decoded word
    // and not the stored letter. Captions may repeat across bands, such as "Data" and "Usuário"
    // under both creation and approval, because the band tells them apart.
    static const std::vector<Banda> b = {
        {"Divergência",
         {{"ID_OCORRENCIA", "Ocorrência"}, {"SITUACAO_OCORRENCIA", "Situação Ocorrência"},
          {"CODIGO_MATERIAL", "Material"}, {"DESCRICAO_MATERIAL", "Descrição"},
          {"DESCRICAO_DIVERGENCIA", "Divergência"}, {"TIPO_DIVERGENCIA", "Tipo"}, {"QUANTIDADE", "Qtde"},
          {"VALOR", "Valor"}}},
        {"Ocorrência de Resolução",
         {{"DESCRICAO_OCORRENCIA", "Ocorrência"}, {"JUSTIFICATIVA", "Justificativa"}, {"SITUACAO_ITEM", "Situação"}}},
        {"Criação", {{"DATA_CRIACAO", "Data"}, {"USUARIO_CRIACAO", "Usuário"}}},
        {"Aprovação", {{"DATA_APROVACAO", "Data"}, {"USUARIO_APROVACAO", "Usuário"}}},
    };
    return b;
}

const std::vector<Banda>& BandasHistorico() {
    static const std::vector<Banda> b = {
        {"Ocorrência",
         {{"DATA", "Data"}, {"USUARIO", "Usuário"}, {"DESCRICAO", "Descrição"}, {"SITUACAO_OCORRENCIA", "Situação"}}},
        {"Estação de Trabalho", {{"NOME_TERMINAL", "Estação"}}},
    };
    return b;
}

ui::BandedTableView* GradeComBandas(QWidget* pai, const QString& nome, db::DataSource& fonte,
                                    const std::vector<Banda>& bandas) {
    // AddBand returns the index its columns need, so each band is created before its columns. The
    // source is attached last, when the columns are in place, and the grid is read-only because
    // both of its uses show query results that the form doesn't edit. A parent without a layout
    // still gets the grid as its child, but nothing arranges it.
    auto* grade = new ui::BandedTableView(pai, nome);
    if (pai->layout()) pai->layout()->addWidget(grade);
    grade->SetReadOnly(true);
    for (const Banda& b : bandas) {
        const int banda = grade->AddBand(L(b.legenda));
        for (const auto& [campo, titulo] : b.colunas) grade->AddBandColumn(banda, L(campo), L(titulo));
    }
    grade->SetDataSource(&fonte);
    return grade;
}

std::unique_ptr<db::Query> Consulta(const char* nome, const QString& sql) {
    // The query is tied to the library's connection only when the library exists at this moment,
    // and the constructor calls this from its initializer list. Global_Library must therefore be
    // created before the form, and must outlive the queries, which hold a pointer to its
    // connection.
    auto q = std::make_unique<db::Query>(L(nome));
    if (U_Global_Library::Global_Library) q->SetDatabase(&U_Global_Library::Global_Library->DBXConnection);
    q->SQL().SetText(sql);
    return q;
}

// Half away from zero, to the cent.
double Arredonda(double valor) {
    // RoundAbsolute delivers the digits of the unsigned value as text, so the number is put
    // together again and the sign restored at the end. For -12.346 the parts "12" and "35" become
    // 12.35 and then -12.35. An empty integer part, as for an amount below 1, is written as "0"
    // before the conversion.
    const text::RoundedDecimal r = text::RoundAbsolute(valor, 2);
    const double absoluto =
        QString::fromStdString((r.integer.empty() ? std::string("0") : r.integer) + "." + r.fraction).toDouble();
    return valor < 0 ? -absoluto : absoluto;
}

// The value of a parameter column of the list's chosen company, 0 when null.
double Parametro(const char* coluna) {
    // FormShow opens this query for the list's chosen company before anything reads it. A closed
    // or empty query gives 0 as well, so the options that are compared with 1 (the BRC rule, the
    // divergence console, the payment validation) are off when the company has no parameter row.
    db::Query& q = *F_OrdemCompraDireta->Q_Parametros;
    if (!q.Active() || q.IsEmpty()) return 0;
    return q.FieldByName(L(coluna)).AsFloat();
}

}  // namespace

// The form keeps a reference to the order's source and registers the company's, so the caller must
// keep both alive as long as the form. Each data source takes the raw pointer of its query, and
// C++ initializes members in the order of their declaration, so the queries have to stay declared
// before the sources.
TF_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe(QObject* owner, db::DataSource& ordem,
                                                         db::DataSource& empresa)
    : TCF_DetailGridXE(owner, "TF_OrdemCompraDiretaDetalhe"),
      Q_ItemCompra(Consulta("Q_ItemCompra", kSqlItens)),
      Q_CondicaoPagamento(Consulta("Q_CondicaoPagamento", kSqlParcelas)),
      Q_ListaCondicaoPagamento(Consulta("Q_ListaCondicaoPagamento", kSqlListaCondicoes)),
      Q_TipoAcrescimoDesconto(Consulta("Q_TipoAcrescimoDesconto", kSqlTipos)),
      Q_ItensOcorencias(Consulta("Q_ItensOcorencias", kSqlOcorrencias)),
      Q_Historico(Consulta("Q_Historico", kSqlHistorico)),
      dsItemCompra(Q_ItemCompra.get()),
      dsCondicaoPagamento(Q_CondicaoPagamento.get()),
      dsListaCondicaoPagamento(Q_ListaCondicaoPagamento.get()),
      dsTipoAcrescimoDesconto(Q_TipoAcrescimoDesconto.get()),
      dsItensOcorencias(Q_ItensOcorencias.get()),
      dsHistorico(Q_Historico.get()),
      ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalhe"));
    SetCaption(QStringLiteral("Detalhes Compra Direta"));
    // With cached updates a post stays in memory until the updates are applied. Both selects join
    // several tables and add computed columns, so the one table that the changes are written to is
    // named outright.
    Q_ItemCompra->SetCachedUpdates(true);
    Q_ItemCompra->SetUpdateTableName(QStringLiteral("TARVO_MAT.ITEM_COMPRA"));
    Q_CondicaoPagamento->SetCachedUpdates(true);
    Q_CondicaoPagamento->SetUpdateTableName(QStringLiteral("TARVO_MAT.PAGAMENTO_ORDEM"));

    Tela.MontaBarra({Telas::Botao("B_FecharReabrir", "&Fechar", QStringLiteral("Fechar/Reabrir Compra Direta"))}, {});
    ui::FormBuilder& b = Tela.Construtor();
    // The component table refers to its sources by text, so each one is registered before
    // Tela.Monta builds the controls. A new .source name in the table needs a line here.
    b.Source(kFonte, &ordem_);
    b.Source(QStringLiteral("dsItemCompra"), &dsItemCompra);
    b.Source(QStringLiteral("dsCondicaoPagamento"), &dsCondicaoPagamento);
    b.Source(QStringLiteral("dsListaCondicaoPagamento"), &dsListaCondicaoPagamento);
    b.Source(QStringLiteral("dsTipoAcrescimoDesconto"), &dsTipoAcrescimoDesconto);
    b.Source(QStringLiteral("dsEmpresa"), &empresa);
    Tela.Monta(Componentes());
    // The template lambda takes the control's type from the member it fills, so the member's
    // declaration and the name passed must agree with the kind given in the component table.
    // Controls that are needed once or twice have no member and are looked up by name where they
    // are used.
    const auto get = [&b]<class T>(T*& membro, const char* nome) { membro = b.Get<T>(L(nome)); };
    get(B_FecharReabrir, "B_FecharReabrir");
    get(PageControl1, "PageControl1");
    get(tabItensComprados, "tabItensComprados");
    get(tabOcorrenciasDivergencias, "tabOcorrenciasDivergencias");
    get(edtFornecedor, "edtFornecedor");
    get(edtCategoria, "edtCategoria");
    get(edtMoeda, "edtMoeda");
    get(edtLocalEntrega, "edtLocalEntrega");
    get(edtTransportadora, "edtTransportadora");
    get(txtSituacao, "txtSituacao");
    get(DBCkB_Redespacho, "DBCkB_Redespacho");
    get(Destino, "Destino");
    get(DBT_Destino, "DBT_Destino");
    get(lblOrdemVenda, "lblOrdemVenda");
    get(txtOrdemVenda, "txtOrdemVenda");
    get(imgBRCFOOD, "imgBRCFOOD");
    get(cxGridItemDBTV, "cxGridItemDBTV");
    get(cxGridParcelasDBTV, "cxGridParcelasDBTV");
    get(cmbPrazoPagamento, "cmbPrazoPagamento");
    get(btnAlteraParcela, "btnAlteraParcela");
    get(btnGeraParcelas, "btnGeraParcelas");
    get(B_Adiciona, "B_Adiciona");
    get(B_Altera, "B_Altera");
    get(B_Exclui, "B_Exclui");
    // The two banded grids are not in the component table. They are made by hand inside their
    // group boxes, which exist once Tela.Monta has run, so these calls can't move above it.
    cxGridOcorrenciasDBBTV = GradeComBandas(b.Get<ui::GroupBox>(QStringLiteral("gbDetalhes")),
                                            QStringLiteral("cxGridOcorrenciasDBBTV"), dsItensOcorencias,
                                            BandasOcorrencias());
    cxGridHistoricoDBBTV = GradeComBandas(b.Get<ui::GroupBox>(QStringLiteral("gbHistorico")),
                                          QStringLiteral("cxGridHistoricoDBBTV"), dsHistorico, BandasHistorico());

    // Pairs each coded field with two handlers: leaving the edit looks the typed code up, and its
    // button opens a search. The search ends by running the same exit handler, so a typed and a
    // picked code go through one path.
    const std::pair<ui::DBButtonEdit*, std::pair<void (TF_OrdemCompraDiretaDetalhe::*)(QObject*),
                                                 void (TF_OrdemCompraDiretaDetalhe::*)(QObject*)>>
        codigos[] = {{edtFornecedor, {&TF_OrdemCompraDiretaDetalhe::edtFornecedorExit,
                                      &TF_OrdemCompraDiretaDetalhe::btnFornecedorClick}},
                     {edtCategoria, {&TF_OrdemCompraDiretaDetalhe::edtCategoriaExit,
                                     &TF_OrdemCompraDiretaDetalhe::btnCategoriaClick}},
                     {edtMoeda, {&TF_OrdemCompraDiretaDetalhe::edtMoedaExit, &TF_OrdemCompraDiretaDetalhe::btnMoedaClick}},
                     {edtLocalEntrega, {&TF_OrdemCompraDiretaDetalhe::edtLocalEntregaExit,
                                        &TF_OrdemCompraDiretaDetalhe::btnLocalEntregaClick}},
                     {edtTransportadora, {&TF_OrdemCompraDiretaDetalhe::edtTransportadoraExit,
                                          &TF_OrdemCompraDiretaDetalhe::btnTransportadoraClick}}};
    for (const auto& [edit, handlers] : codigos) {
        // The handlers are copied into the lambdas because this array is gone when the constructor
        // ends, while the events fire later.
        edit->OnExit = [this, saida = handlers.first](QObject* s) { (this->*saida)(s); };
        edit->OnButtonClick = [this, botao = handlers.second](QObject* s) { (this->*botao)(s); };
    }
    // Amount and type both change the discount or addition, so leaving any of the four
    // recalculates. The freight is on another tab and is picked up at the next recalculation, for
    // instance when the user comes back to the items tab.
    for (const char* nome : {"edtDesconto", "edtAcrescimo", "cmbTipoDesconto", "cmbTipoAcrescimo"})
        b.On(L(nome), &ui::Control::OnExit, [this](QObject*) { CalculaTotais(); });
    B_FecharReabrir->OnClick = [this](QObject* s) { B_FecharReabrirClick(s); };
    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    cxGridItemDBTV->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    DBCkB_Redespacho->OnClick = [this](QObject* s) { DBCkB_RedespachoClick(s); };
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    Q_ItemCompra->AfterInsert = [this](db::DataSet& d) { Q_ItemCompraAfterInsert(d); };
    Q_ItemCompra->AfterOpen = [this](db::DataSet& d) { Q_ItemCompraAfterOpen(d); };
    Q_ItemCompra->BeforePost = [this](db::DataSet& d) { Q_ItemCompraBeforePost(d); };
    Q_CondicaoPagamento->AfterOpen = [this](db::DataSet& d) { Q_CondicaoPagamentoAfterOpen(d); };
    Q_CondicaoPagamento->AfterPost = [this](db::DataSet& d) { Q_CondicaoPagamentoAfterPost(d); };
    cmbPrazoPagamento->OnEnter = [this](QObject* s) { cmbPrazoPagamentoEnter(s); };
    // The list closing on a choice: the box wrote the chosen condition into the
    // order row first (it is connected before this), and a condition typed ahead
    // without opening the list changes nothing else, as a close-up does.
    connect(cmbPrazoPagamento, &QComboBox::activated, this, [this] { cmbPrazoPagamentoCloseUp(this); });
    btnGeraParcelas->OnClick = [this](QObject* s) { btnGeraParcelasClick(s); };
    btnAlteraParcela->OnClick = [this](QObject* s) { btnAlteraParcelaClick(s); };
    // The column is dereferenced without a test, so FORMA_PAGAMENTO must remain a column of the
    // installments grid in the component table, even though FormShow may hide it.
    ui::GridColumn& formaPagamento = *cxGridParcelasDBTV->ColumnByField(QStringLiteral("FORMA_PAGAMENTO"));
    formaPagamento.OnButtonClick = [this](ui::GridColumn&) { cxGridParcelasDBTVFORMA_PAGAMENTOPropertiesButtonClick(this); };
    // The column has a button but takes no typing: a typed text gives way to the
    // value the installment holds.
    cxGridParcelasDBTV->OnValidate = [](QObject*, ui::GridColumn& coluna, QVariant& valor, QString&) {
        if (coluna.FieldName() == u"FORMA_PAGAMENTO" && coluna.Field()) valor = coluna.Field()->AsString();
    };
    PopupMenu3 = new ui::PopupMenu(this, QStringLiteral("PopupMenu3"));
    PopupMenu3->Add(QStringLiteral("Adiciona3"), QStringLiteral("&Adiciona"), QStringLiteral("Ins"))->OnClick =
        [this](QObject* s) { btnGeraParcelasClick(s); };
    PopupMenu3->Add(QStringLiteral("Modifica3"), QStringLiteral("&Modifica"), QStringLiteral("Enter"))->OnClick =
        [this](QObject* s) { B_AlteraClick(s); };
    PopupMenu3->Add(QStringLiteral("Exclui3"), QStringLiteral("&Exclui"), QStringLiteral("Ctrl+Del"))->OnClick =
        [this](QObject* s) { B_ExcluiClick(s); };
    cxGridParcelasDBTV->SetPopupMenu(PopupMenu3);
    // "&Sair" asks nothing: an edit still open is cancelled when the form closes.
    OnClose = nullptr;
    Destino->SetVisible(false);
    DBT_Destino->SetVisible(false);
    Telas::LargurasEmCaracteres(*this, Componentes());
    // After the texts' own links, so a sum still without a value reads 0,00 (the
    // order's own total is seen to when the form shows: the list's source
    // outlives no form of its own).
    ouvinteItens_ = dsItemCompra.AddListener([this](db::DataEvent, db::Field*) { TotaisSemValor(); });
    // The listener above reacts to data events, and none has to have come yet. This first call
    // gives the totals their zero from the start.
    TotaisSemValor();
    Tela.Conclui();
    Created();
    // Created last because it receives this form, whose controls, queries and handlers are
    // complete by now. It is a plain pointer that the destructor deletes.
    F_OrdemCompraDiretaDetalheItem = new U_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(*this);
}

TF_OrdemCompraDiretaDetalhe::~TF_OrdemCompraDiretaDetalhe() {
    // The order matters. The listener goes first so that no event reaches TotaisSemValor during
    // the teardown, and the item form is deleted while the queries it works on still exist. The
    // dataset handlers are cleared because the queries are destroyed after this body has run, and
    // a late event would otherwise call into a form already being taken apart.
    dsItemCompra.RemoveListener(ouvinteItens_);
    delete F_OrdemCompraDiretaDetalheItem;
    Q_ItemCompra->AfterInsert = nullptr;
    Q_ItemCompra->AfterOpen = nullptr;
    Q_ItemCompra->BeforePost = nullptr;
    Q_CondicaoPagamento->AfterOpen = nullptr;
    Q_CondicaoPagamento->AfterPost = nullptr;
}

// The order's totals and its items' sums read 0,00 while they have no value (a
// new order, an order without items), as the amounts they are.
void TF_OrdemCompraDiretaDetalhe::TotaisSemValor() {
    for (const char* nome : {"txtTotal", "txtSubTotal", "txtTotalFrete", "txtTotalDesconto", "txtTotalAcrescimo",
                             "txtTotalIPI", "txtTotalST", "txtTotalGeral"}) {
        // A text whose field has a value is left to its own data link; the caption is written by
        // hand just where the field is missing or null. An order without items has no row in the
        // items query, so its sums read zero this way. A name that is not found is skipped.
        auto* total = Find<ui::DBText>(L(nome));
        if (!total) continue;
        db::Field* f = total->Field();
        if (!f || f->IsNull()) total->SetCaption(text::FormatFloat(kMascara, 0));
    }
}

// This is the dataset behind the caller's source, so every field written through Campo changes the
// list's own row and there is no separate copy to bring back. Fecha also casts it to db::Query, so
// the source has to stay on a query.
db::DataSet& TF_OrdemCompraDiretaDetalhe::Ordem() const { return *ordem_.GetDataSet(); }
db::Field& TF_OrdemCompraDiretaDetalhe::Campo(const char* nome) const { return Ordem().FieldByName(L(nome)); }

bool TF_OrdemCompraDiretaDetalhe::EmEdicaoOrdem() const {
    // An order being inserted counts as open too. The methods test this before calling Edit, so a
    // row that is already open isn't opened again, and before saving, so a row at rest isn't
    // saved.
    const db::DataSetState s = Ordem().State();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

void TF_OrdemCompraDiretaDetalhe::FormShow(QObject* sender) {
    FirstTabField = edtFornecedor;
    TCF_DetailGridXE::FormShow(sender);
    // The parameters come before everything else because CalculaTotais opens the items, and the
    // handler that runs after that opening already asks Parametro whether the BRC rule is on.
    // Opened later, they would answer with the values of the company shown before.
    db::Query& parametros = *F_OrdemCompraDireta->Q_Parametros;
    parametros.Close();
    parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(F_OrdemCompraDireta->qryEmpresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    parametros.Open();
    FItensRastreados = -1;
    PageControl1->SetActivePage(tabItensComprados);
    CalculaTotais();
    AbreCondicoesPagamento();
    const bool daOrdemVenda = Campo("ORIGEM").AsString() == u"O";
    lblOrdemVenda->SetVisible(daOrdemVenda);
    txtOrdemVenda->SetVisible(daOrdemVenda);
    // The starting point for recognising a changed payment condition. A null condition becomes 0
    // here, and cmbPrazoPagamentoCloseUp turns 0 back into null when it restores it.
    condicaoPagamentoCompraOld = Campo("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
    CorSituacao();
    // Reads the category again so that its description, justification flag and application in the
    // row match the category table. The handler returns at once when the order row is not open for
    // editing.
    edtCategoriaExit(this);
    Q_TipoAcrescimoDesconto->Close();
    Q_TipoAcrescimoDesconto->Open();
    const QString situacao = Campo("SITUACAO_COMPRA").AsString();
    // "Pendente" can be closed, the other three situations can be reopened, and in any situation
    // outside the list the button is off. An order with "Reprovado", for example, shows a disabled
    // "&Reabrir" and stays locked.
    B_FecharReabrir->SetEnabled(QStringList({"Pendente", L("Liberado Aprovação"), "Aguardando Recebimento",
                                             "Recebimento em Atraso"})
                                    .contains(situacao));
    B_FecharReabrir->SetCaption(situacao == u"Pendente" ? kFechar : kReabrir);
    // Just "Pendente" gives the closing caption, so it is the one situation in which the order can
    // be edited. HabilitaEdicao below applies the flag and must come after this line.
    permiteAlteracao = B_FecharReabrir->Caption() == kFechar;
    TotaisSemValor();
    HabilitaEdicao();
    // A null parameter reads as 0 and hides the tab. The payment columns of the installments
    // follow the same pattern with their own parameter, and hiding FORMA_PAGAMENTO also takes away
    // the button that picks the supplier's payment data.
    tabOcorrenciasDivergencias->SetTabVisible(Parametro("UTILIZA_CONSOLE_DIVERGENCIA") == 1);
    const bool validaPagamento = Parametro("ATIVA_VALIDACAO_PAGAMENTO_OC") == 1;
    for (const char* campo : {"FORMA_PAGAMENTO", "DADOS_PAGAMENTO"})
        cxGridParcelasDBTV->ColumnByField(L(campo))->SetVisible(validaPagamento);
}

void TF_OrdemCompraDiretaDetalhe::AbreItens(double desconto, double acrescimo) {
    // Parameters take effect at the next opening, so the query is closed first. A null freight is
    // allowed, since the SQL turns it into 0. The discount and the addition are plain amounts of
    // money here; turning percentages into amounts is the work of CalculaTotais.
    Q_ItemCompra->Close();
    Q_ItemCompra->ParamByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetValue(Campo("ANO_ORDEM_COMPRA").Value());
    Q_ItemCompra->ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetValue(Campo("NUMERO_ORDEM_COMPRA").Value());
    Q_ItemCompra->ParamByName(QStringLiteral("VALOR_FRETE")).SetValue(Campo("FRETE").Value());
    Q_ItemCompra->ParamByName(QStringLiteral("DESCONTO_COMERCIAL")).SetValue(desconto);
    Q_ItemCompra->ParamByName(QStringLiteral("ACRESCIMO_COMERCIAL")).SetValue(acrescimo);
    Q_ItemCompra->Open();
}

// The discount percentage is taken over the items with their IPI and ST (VTI);
// over items totalling 0 no percentage is defined and the discount is 0.
void TF_OrdemCompraDiretaDetalhe::CalculaTotais() {
    // The first opening serves to learn the base, VALOR_TOTAL_ITEM, which doesn't depend on the
    // two amounts passed. Without items there is no row to read it from, so the rest, including
    // the write of VALOR_TOTAL, is skipped.
    AbreItens(0, 0);
    if (Q_ItemCompra->IsEmpty()) return;
    const double vti = Q_ItemCompra->FieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).AsFloat();
    const double desconto = Campo("DESCONTO").AsFloat();
    const double desconto2 = Campo("DESCONTO2").AsFloat();
    const bool descontoPercentual = Campo("TIPO_DESCONTO").AsString() == u"P";
    // Turns an amount into a percentage of the base, so that all cases below end in one
    // percentage: 50 over 1000 gives 5. The test keeps a base of 0 from being divided by.
    const auto percentualDe = [vti](double valor) { return vti != 0 ? valor * 100 / vti : 0.0; };
    double p;
    // DESCONTO follows its type, percentage or amount, while DESCONTO2, the discount of the
    // payment condition, is a percentage in both branches that use it. When one of them is zero or
    // below, the other one counts alone.
    if (desconto2 <= 0) {
        p = descontoPercentual ? desconto : percentualDe(desconto);
    } else if (desconto <= 0) {
        p = desconto2;
    } else {
        // With both discounts the second is taken over what the first leaves. Over a base of 1000,
        // 10% and then 5% give d1 = 100 and d2 = 5% of 900 = 45, so p is 14.5 and not 15.
        const double d1 = descontoPercentual ? desconto / 100 * vti : desconto;
        const double d2 = desconto2 / 100 * (vti - d1);
        p = percentualDe(d1 + d2);
    }
    // The percentage goes back to money and is rounded to the cent, here 145.00. A discount typed
    // as 50 passes through 5% and comes back as 50.00, the rounding removing what the division may
    // have left over.
    const double d = Arredonda(vti * p / 100);
    const double acrescimos = Campo("ACRESCIMOS").AsFloat();
    // A percentage addition is taken over the full base, not over the discounted value, and
    // rounded; an amount is used as typed. Continuing the example, 2% gives 20, and with a freight
    // of 30 the order comes to 1000 + 30 - 145 + 20 = 905.
    const double a = Campo("TIPO_ACRESCIMO").AsString() == u"P" ? Arredonda(acrescimos * vti / 100) : acrescimos;
    AbreItens(d, a);
    // The second opening has the total with discount, addition and freight in it. It is written to
    // the order row only when the order may change and its row is open; in the other cases the
    // calculation just refreshes what the form shows.
    if (permiteAlteracao && EmEdicaoOrdem())
        Campo("VALOR_TOTAL").SetValue(Q_ItemCompra->FieldByName(QStringLiteral("TOTAL_GERAL")).Value());
}

void TF_OrdemCompraDiretaDetalhe::AbreCondicoesPagamento() {
    // The list depends on the order's supplier, so it is reopened when the form shows, when a
    // supplier has been looked up and before validation. With no supplier the comparison with null
    // matches nothing, and the conditions without a supplier of their own remain. The installments
    // are read again along with it.
    Q_ListaCondicaoPagamento->Close();
    Q_ListaCondicaoPagamento->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(Campo("CODIGO_FORNECEDOR").Value());
    Q_ListaCondicaoPagamento->Open();
    AbreParcelas();
}

void TF_OrdemCompraDiretaDetalhe::AbreParcelas() {
    // Reopening is what brings in rows written by the database block of GeraParcelas, which the
    // open query knows nothing about. It is also how TOTAL_PARCELAS gets a new value after an
    // installment was changed.
    Q_CondicaoPagamento->Close();
    Q_CondicaoPagamento->ParamByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetValue(Campo("ANO_ORDEM_COMPRA").Value());
    Q_CondicaoPagamento->ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetValue(Campo("NUMERO_ORDEM_COMPRA").Value());
    Q_CondicaoPagamento->Open();
}

bool TF_OrdemCompraDiretaDetalhe::ValidaOrdemCompra() {
    // A locked order passes without any check, so commands on it aren't held up by data the user
    // can't correct. In an editable one every check runs even after another has failed, so the
    // user may see several messages and gets the complete list in one go.
    if (!permiteAlteracao) return true;
    bool valida = true;
    CalculaTotais();
    AbreCondicoesPagamento();
    // Totals and installments have just been read again, so the comparison uses current values.
    // Both sides are rounded to the cent, so that 33.33 + 33.33 + 33.34 equals 100.00 whatever the
    // floating point sum leaves behind. No installments count as 0, which passes when the order's
    // total is 0 and fails when it is 100.
    const double parcelas =
        Arredonda(Q_CondicaoPagamento->IsEmpty() ? 0 : Q_CondicaoPagamento->FieldByName(QStringLiteral("TOTAL_PARCELAS")).AsFloat());
    const double total = Arredonda(Campo("VALOR_TOTAL").AsFloat());
    if (parcelas != total) {
        // The open order is saved before the divergence is reported.
        if (EmEdicaoOrdem()) Grava();
        ui::MessageDlg(L("ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ ") +
                           text::FormatFloat(kMascara, parcelas) + L(") está divergente do Valor Total da Compra(R$ ") +
                           text::FormatFloat(kMascara, total) + L("). Por favor verifique."),
                       ui::MsgDlgType::Error, ui::mbOK);
        valida = false;
    }
    // The flag isn't typed by the user: edtCategoriaExit copies it from the category into the
    // order row. A null flag reads as 0 and asks for no justification.
    if (Campo("SOLICITA_JUSTIFICATIVA").AsFloat() == 1 && Campo("OBSERVACAO").AsString().size() < 10) {
        ui::MessageDlg(L("ATENÇÃO! A Categoria da Compra solicita que seja informado uma justificativa com mais de 10 "
                         "caracteres. Por favor verifique."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        valida = false;
    }
    const db::Field& previsao = Campo("PREVISAO_ENTREGA");
    if (previsao.IsNull() || previsao.AsFloat() < 0) {
        ui::MessageDlg(L("ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique"), ui::MsgDlgType::Error,
                       ui::mbOK);
        valida = false;
    }
    return valida;
}

void TF_OrdemCompraDiretaDetalhe::B_NovoClick(QObject* sender) {
    // The current order has to pass before another one is started; when it fails, the messages
    // have been shown and the user stays on it. B_GravaClick puts the same test before the save.
    if (ValidaOrdemCompra()) TCF_DetailGridXE::B_NovoClick(sender);
}

void TF_OrdemCompraDiretaDetalhe::B_GravaClick(QObject* sender) {
    if (ValidaOrdemCompra()) TCF_DetailGridXE::B_GravaClick(sender);
}

void TF_OrdemCompraDiretaDetalhe::ExecutaBloco(const QString& bloco, bool comUsuario) {
    // The block finds the order by its SEQUENCIAL_ORDEM_COMPRA, so the order must already be
    // stored; for a key the database doesn't have, the updates would touch no rows and report
    // nothing. Binding by name fills the key in every place the block uses it. The user is bound
    // just for the block that has that parameter.
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    q.SQL().SetText(bloco);
    q.ParamByName(QStringLiteral("SEQUENCIAL_ORDEM_COMPRA")).SetValue(Campo("SEQUENCIAL_ORDEM_COMPRA").Value());
    if (comUsuario) q.ParamByName(QStringLiteral("USUARIO")).SetValue(U_TARVO7::UsuarioAtual());
    q.ExecSQL();
}

namespace {

bool Existe(const QString& sql, const std::vector<std::pair<QString, db::Value>>& valores, db::Value* primeiro = nullptr) {
    // Tells whether the select returns a row. The first column goes to primeiro only when there is
    // one; otherwise the caller's value stays as it was, and UsuarioAprova relies on that by
    // reading an untouched value as 0.
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.Open();
    if (primeiro && !q.IsEmpty()) *primeiro = q.Fields(0).Value();
    return !q.IsEmpty();
}

}  // namespace

// A special authority of the current item's family and group (the first found)
// decides alone; without one, the company's authorities do; an active approver
// of a purchase workflow may approve in any case.
bool TF_OrdemCompraDiretaDetalhe::UsuarioAprova() {
    const QString usuario = U_TARVO7::UsuarioAtual();
    const db::Value total = Campo("VALOR_TOTAL").Value();
    const db::Value empresa = Campo("CODIGO_EMPRESA").Value();
    // Gives null when the order has no current item. The search for a special authority then
    // compares family and group with null, finds nothing, and the decision falls to the company's
    // authorities.
    const auto item = [this](const char* c) {
        return Q_ItemCompra->Active() && !Q_ItemCompra->IsEmpty() ? Q_ItemCompra->FieldByName(L(c)).Value() : db::Value();
    };
    db::Value especial;
    Existe(QStringLiteral("SELECT AE.SEQUENCIAL_ALCADA_ESPECIAL FROM TARVO_MAT.ALCADA_ESPECIAL AE "
                          "WHERE AE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND AE.CODIGO_FAMILIA = :CODIGO_FAMILIA "
                          "AND AE.CODIGO_GRUPO = :CODIGO_GRUPO"),
           {{QStringLiteral("CODIGO_EMPRESA"), empresa},
            {QStringLiteral("CODIGO_FAMILIA"), item("CODIGO_FAMILIA")},
            {QStringLiteral("CODIGO_GRUPO"), item("CODIGO_GRUPO")}},
           &especial);
    bool aprova;
    // Once a special authority exists, the general ones aren't asked, even if they would allow
    // more. For an order of 5000 with a special limit of 3000 and a company limit of 10000, the
    // user is refused at this point. The limit is inclusive, so a limit of exactly 5000 would do.
    if (especial.AsFloat() != 0)
        aprova = Existe(QStringLiteral("SELECT 1 FROM TARVO_MAT.ALCADA_ESPECIAL AE, TARVO_MAT.USUARIO_ALCADA_ESPECIAL U "
                                       "WHERE U.SEQUENCIAL_ALCADA_ESPECIAL = AE.SEQUENCIAL_ALCADA_ESPECIAL "
                                       "AND AE.SEQUENCIAL_ALCADA_ESPECIAL = :SEQUENCIAL_ALCADA_ESPECIAL "
                                       "AND U.CODIGO_USUARIO = :USUARIO AND AE.VALOR_LIMITE >= :VALOR_TOTAL"),
                        {{QStringLiteral("SEQUENCIAL_ALCADA_ESPECIAL"), especial},
                         {QStringLiteral("USUARIO"), usuario},
                         {QStringLiteral("VALOR_TOTAL"), total}});
    else
        aprova = Existe(QStringLiteral("SELECT 1 FROM TARVO_MAT.ALCADA A, TARVO_MAT.USUARIO_ALCADA U "
                                       "WHERE U.SEQUENCIAL_ALCADA = A.SEQUENCIAL_ALCADA "
                                       "AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND U.CODIGO_USUARIO = :USUARIO "
                                       "AND A.VALOR_LIMITE >= :VALOR_TOTAL"),
                        {{QStringLiteral("CODIGO_EMPRESA"), empresa},
                         {QStringLiteral("USUARIO"), usuario},
                         {QStringLiteral("VALOR_TOTAL"), total}});
    // This query looks at neither the order's value nor its company, so an approver found here has
    // no limit. It runs just when the authorities have said no.
    if (!aprova)
        aprova = Existe(QStringLiteral("SELECT 1 FROM TARVO_GER.WORKFLOW W, TARVO_GER.WORKFLOW_ITEM I "
                                       "WHERE I.ID_WORKFLOW = W.ID_WORKFLOW AND W.ID_TABELA_BASE = 2 "
                                       "AND I.OPERACAO = 'A' AND I.ATIVO = 1 AND I.USERNAME = :USUARIO"),
                        {{QStringLiteral("USUARIO"), usuario}});
    return aprova;
}

void TF_OrdemCompraDiretaDetalhe::B_FecharReabrirClick(QObject*) {
    // The caption decides the command. A refusal inside Fecha leaves by SilentAbort, which raises,
    // so the save below is not reached in that case.
    if (B_FecharReabrir->Caption() == kFechar) Fecha();
    else Reabre();
    // The end of both commands: an order row still open is saved.
    if (EmEdicaoOrdem()) {
        Grava();
        Altera();
    }
}

// Closing: the approval block commits before the order row is saved, so a failed
// save leaves the approval stored.
void TF_OrdemCompraDiretaDetalhe::Fecha() {
    if (ui::MessageDlg(L("Confirma o Fechamento da Ordem de Compra Direta?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) == ui::mrYes) {
        // The checks stand before the approval because that block commits and can't be rolled back
        // from here. Caption and permiteAlteracao change at the end of the method, so an abort in
        // any check leaves the order editable and the button on closing.
        if (!ValidaOrdemCompra()) SilentAbort();
        // Stricter than the date test in ValidaOrdemCompra, which lets a date value of 0 through.
        // Written as "not greater than 0" so that null, which reads as 0, is refused together with
        // zero and negative values.
        if (!(Campo("PREVISAO_ENTREGA").AsFloat() > 0)) {
            ui::MessageDlg(L(kSemPrevisao), ui::MsgDlgType::Error, ui::mbOK);
            SilentAbort();
        }
        if (!F_OrdemCompraDireta->possuiItens(Campo("ANO_ORDEM_COMPRA").AsFloat(), Campo("NUMERO_ORDEM_COMPRA").AsFloat())) {
            ui::MessageDlg(L(kSemItens), ui::MsgDlgType::Error, ui::mbOK);
            SilentAbort();
        }
        if (UsuarioAprova()) {
            ExecutaBloco(kBlocoAprova, true);
            // The block changed the stored order behind the dataset's back. The same state is now
            // put into the form's row, so that the screen shows it and the save that follows
            // doesn't put older values back.
            if (!EmEdicaoOrdem()) Ordem().Edit();
            Campo("SITUACAO_COMPRA").SetAsString(QStringLiteral("Aguardando Recebimento"));
            Campo("ENVIADA").SetAsFloat(1);
            Grava();
            Altera();
        } else {
            // Without the authority to approve, the order is handed to the workflow: the approval
            // block doesn't run, so the items stay unapproved and the order isn't marked as sent.
            if (!EmEdicaoOrdem()) Ordem().Edit();
            Campo("WORKFLOW").SetAsFloat(1);
            Campo("SITUACAO_COMPRA").SetAsString(L("Liberado Aprovação"));
            Ordem().Post();
            // The list's dataset is a query with cached updates, and Post alone would keep the
            // change in memory, so it is applied here. The cast isn't checked at run time and
            // holds as long as the order's source stands on a db::Query.
            static_cast<db::Query&>(Ordem()).ApplyUpdates();
            Ordem().Edit();
        }
        // Approved or waiting for approval, the order is locked from here on, and reopening is the
        // way back to editing.
        B_FecharReabrir->SetCaption(kReabrir);
        permiteAlteracao = false;
    }
    HabilitaEdicao();
    CorSituacao();
}

void TF_OrdemCompraDiretaDetalhe::Reabre() {
    if (ui::MessageDlg(L("Confirma a Reabertura da Ordem de Compra Direta?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    // The stored approval is removed first and the row in the form follows with the same state,
    // the reverse of Fecha. WORKFLOW = 0 also takes back the hand-over made when the user closing
    // the order had no authority. Without a yes to the question nothing is touched.
    ExecutaBloco(kBlocoReabre, false);
    if (!EmEdicaoOrdem()) Ordem().Edit();
    Campo("WORKFLOW").SetAsFloat(0);
    Campo("SITUACAO_COMPRA").SetAsString(QStringLiteral("Pendente"));
    Campo("ENVIADA").SetAsFloat(0);
    Grava();
    Altera();
    B_FecharReabrir->SetCaption(kFechar);
    permiteAlteracao = true;
    HabilitaEdicao();
    CorSituacao();
}

void TF_OrdemCompraDiretaDetalhe::HabilitaEdicao() {
    // Fields become read-only and take the button colour, so they can still be read and copied,
    // while commands are disabled. B_Altera is not in the list, so an item can still be opened
    // when the order is locked. The Enabled state set here is also what the click handlers test,
    // which makes it the lock for the menu entries that call them.
    const QColor cor = permiteAlteracao ? palette().color(QPalette::Base) : palette().color(QPalette::Button);
    for (const char* nome : {"edtFornecedor", "edtCategoria", "edtEmissao", "edtFaturamento", "edtMoeda", "cmbPrazoPagamento",
                             "edtDesconto", "cmbTipoDesconto", "edtAcrescimo", "cmbTipoAcrescimo", "edtPrevisaoEntrega",
                             "edtLocalEntrega", "edtTransportadora", "rgFretePorConta", "edtValorFrete",
                             "edtJustificativa"}) {
        auto* c = Find<ui::Control>(L(nome));
        c->SetReadOnly(!permiteAlteracao);
        c->SetColor(cor);
    }
    for (const char* nome : {"btnGeraParcelas", "btnAlteraParcela", "B_Adiciona", "B_Exclui", "DBCkB_Redespacho"})
        Find<ui::Control>(L(nome))->SetEnabled(permiteAlteracao);
    // A lock on the whole grid, on top of the one on the column. VALOR_PARCELA accepts typing when
    // the order is editable and btnAlteraParcelaClick has released the column.
    cxGridParcelasDBTV->SetReadOnly(!permiteAlteracao);
}

void TF_OrdemCompraDiretaDetalhe::CorSituacao() {
    // Red marks the two situations that wait for something from the buyer's side, dark blue the
    // rest. The colour isn't bound to the field, so this is called again whenever closing or
    // reopening changes the situation.
    const QString situacao = Campo("SITUACAO_COMPRA").AsString();
    txtSituacao->SetFontColor(situacao == u"Pendente" || situacao == u"Reprovado" ? QColor(Qt::red) : QColor(0, 0, 128));
}

void TF_OrdemCompraDiretaDetalhe::DBCkB_RedespachoClick(QObject*) {
    const bool marcado = DBCkB_Redespacho->isChecked();
    Destino->SetVisible(marcado);
    DBT_Destino->SetVisible(marcado);
}

// An item always refers to a stored order: an order row still open is saved
// first; the totals follow whatever the command did.
void TF_OrdemCompraDiretaDetalhe::ComandoDeItem(const std::function<void()>& comando) {
    // The totals are recalculated on both ways out, after success and before an exception travels
    // on, because a command that was aborted may already have changed items. Altera follows Grava
    // because CalculaTotais writes VALOR_TOTAL only into an order row that is open.
    try {
        if (EmEdicaoOrdem()) {
            Grava();
            Altera();
        }
        comando();
    } catch (...) {
        CalculaTotais();
        throw;
    }
    CalculaTotais();
}

void TF_OrdemCompraDiretaDetalhe::B_AdicionaClick(QObject*) {
    if (B_Adiciona->Enabled()) ComandoDeItem([this] { F_OrdemCompraDiretaDetalheItem->NovoRegistro(*Q_ItemCompra); });
}

void TF_OrdemCompraDiretaDetalhe::B_AlteraClick(QObject*) {
    // The double click on the grid arrives here as well, also on an empty grid, so the handler
    // itself makes sure that the query is open and has a current item.
    if (B_Altera->Enabled() && Q_ItemCompra->Active() && !Q_ItemCompra->IsEmpty())
        ComandoDeItem([this] { F_OrdemCompraDiretaDetalheItem->AlteraRegistro(*Q_ItemCompra); });
}

void TF_OrdemCompraDiretaDetalhe::B_ExcluiClick(QObject*) {
    // The state of the button is tested here because a menu entry calls the handler too, and the
    // entry isn't disabled along with the button. On a locked order the call ends without doing
    // anything.
    if (B_Exclui->Enabled() && Q_ItemCompra->Active() && !Q_ItemCompra->IsEmpty())
        ComandoDeItem([this] { F_OrdemCompraDiretaDetalheItem->ExcluiRegistro(*Q_ItemCompra, true, 0); });
}

void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraAfterInsert(db::DataSet& d) {
    // Clears what ValidaAlcada may have set for an earlier item, so that the new one gets its
    // distribution check.
    F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = false;
    // The key is drawn at insertion, so the item has its number before it is posted; a cancelled
    // item leaves a gap in the sequence. Year and number tie the item to its order, which
    // ComandoDeItem has saved by then.
    d.FieldByName(QStringLiteral("ID_ITEM_COMPRA")).SetAsFloat(U_TARVO7::ProximoSequencial(QStringLiteral("TARVO_MAT.SQ_ITEM_COMPRA")));
    d.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetValue(Campo("ANO_ORDEM_COMPRA").Value());
    d.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetValue(Campo("NUMERO_ORDEM_COMPRA").Value());
    d.FieldByName(QStringLiteral("TIPO_IPI")).SetAsString(QStringLiteral("P"));
    // The application comes from the category. A text beginning with 'A' or 'D' gives the item
    // type "A", anything else gives "E", including an empty one. The choice has consequences
    // later: ValidaAlcada checks the items of type "E" alone.
    const QString aplicacao = Campo("APLICACAO").AsString();
    d.FieldByName(QStringLiteral("TIPO_APLICACAO"))
        .SetAsString(aplicacao.startsWith(u'A') || aplicacao.startsWith(u'D') ? QStringLiteral("A") : QStringLiteral("E"));
    for (const char* campo : {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL", "ACRESCIMO_VALOR",
                              "DESCONTO_PROMOCIONAL", "DESCONTO_OUTROS", "QUANTIDADE_GERADA", "VALOR_ICMS_ST",
                              "PERCENTUAL_IPI", "VALOR_IPI", "IPI"})
        d.FieldByName(L(campo)).SetAsFloat(0);
}

void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraAfterOpen(db::DataSet& d) {
    // Marks the key columns for the updates and then the joined and calculated columns, which
    // aren't part of the item's table. It is repeated at each opening, as are the display formats,
    // and CalculaTotais opens the query twice in a row.
    TCF_Global_FormXE::SetFlagKey(d, {QStringLiteral("ANO_ORDEM_COMPRA"), QStringLiteral("CODIGO_MATERIAL"),
                                      QStringLiteral("NUMERO_ORDEM_COMPRA")});
    TCF_Global_FormXE::SetFlagField(d, ColunasCalculadasItem(), 0);
    d.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetDisplayFormat(QStringLiteral("###,###,##0.0000"));
    for (const char* campo : {"SUBTOTAL", "TOTAL_FRETE", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_IPI", "TOTAL_ST",
                              "TOTAL_GERAL", "VALOR_ICMS_ST", "VALOR_TOTAL", "PERCENTUAL_IPI", "VALOR_IPI",
                              "ACRESCIMO_VALOR", "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL", "DESCONTO_PERCENTUAL",
                              "TOTAL_ITEM"})
        d.FieldByName(L(campo)).SetDisplayFormat(kMascara);
    if (Parametro("UTILIZA_NORMATIVA_BRC") != 1) {
        imgBRCFOOD->SetVisible(false);
        FItensRastreados = -1;
        return;
    }
    // The count is a window count over the whole order, so any row will do. It skips nulls: with
    // five items, two of them of a BRC type, every row says 2.
    const int rastreados = d.IsEmpty() ? 0 : d.FieldByName(QStringLiteral("ITENS_BRC_RASTREADO")).AsInteger();
    imgBRCFOOD->SetVisible(rastreados > 0);
    // Keeps -1, for an order without items or a company that doesn't use the rule, apart from 0,
    // for an order whose items are all untracked. ValidaBRC passes the number on, so the two cases
    // must not be merged.
    FItensRastreados = d.IsEmpty() ? -1 : rastreados;
}

void TF_OrdemCompraDiretaDetalhe::PageControl1Change(QObject*) {
    // Discount, addition and freight are edited on other tabs, so coming back to the items
    // recalculates. The divergence queries are opened when their tab is entered and read again at
    // each visit; for users who don't go there they cost nothing.
    if (PageControl1->ActivePage() == tabItensComprados) {
        CalculaTotais();
    } else if (PageControl1->ActivePage() == tabOcorrenciasDivergencias) {
        for (db::Query* q : {Q_ItensOcorencias.get(), Q_Historico.get()}) {
            q->Close();
            q->ParamByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetValue(Campo("ANO_ORDEM_COMPRA").Value());
            q->ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetValue(Campo("NUMERO_ORDEM_COMPRA").Value());
            q->Open();
        }
    }
}

// One pattern for the five coded fields: an empty code or 0 clears what the
// code names without a look-up; an unknown code is refused and its texts
// cleared; a known one fills them. A row at rest (saved) has nothing to look up.
namespace {

// Describes one look-up for Busca: where the code is in the order row, where to find it in the
// database and what to do when it isn't there. The exit handlers build it on the spot as a brace
// list, so the order of the members matters.
struct TCodificado {
    const char* codigo;
    const char* tabela;
    const char* colunas;
    // The column of the table that the code is compared with. It may have another name than the
    // order's field: CODIGO_CATEGORIA in the order is CODIGO in the category table.
    const char* chave;
    // Fields of the order row that depend on the code and are emptied when it is blank or unknown,
    // so that no text of an earlier code remains beside it. The code field itself isn't among
    // them.
    std::vector<const char*> limpa;
    const char* naoLocalizado;
};

// The library's search dialog, or one of its own while the library has none.
db::Value PesquisaXE(const QString& sql, const db::Params& valores, int resultado, int campo,
                     C_PesquisaGlobalXE::pgStyle estilo) {
    // Holds a dialog made here until Open has returned. The argument resultado is the position,
    // counted from 1, of the select's column whose value comes back: 1 for the code in the five
    // searches, 15 for SEQUENCIAL in the payment search. Adding or moving columns in those selects
    // means changing the number as well.
    std::unique_ptr<C_PesquisaGlobalXE::TF_PesquisaGlobalXE> propria;
    C_PesquisaGlobalXE::TF_PesquisaGlobalXE* dialogo = C_PesquisaGlobalXE::F_PesquisaGlobalXE;
    if (!dialogo) {
        propria = std::make_unique<C_PesquisaGlobalXE::TF_PesquisaGlobalXE>();
        dialogo = propria.get();
    }
    return dialogo->Open(sql, valores, resultado, campo, 1, estilo, QString());
}

}  // namespace

void TF_OrdemCompraDiretaDetalhe::Pesquisa(ui::DBButtonEdit& edit, const QString& sql, const char* campo,
                                           const std::function<void()>& saida) {
    // The button of a locked field does nothing. A null result means that nothing was chosen, and
    // the order row is opened only after that test, so looking and leaving doesn't put the order
    // into edit. The exit handler is called directly because writing the field doesn't leave the
    // edit, and it needs the row already open.
    if (!edit.Enabled() || edit.ReadOnly()) return;
    edit.SetFocus();
    const db::Value escolhido = PesquisaXE(sql, {}, 1, 2, C_PesquisaGlobalXE::pgWordSearch);
    if (escolhido.IsNull()) return;
    if (!EmEdicaoOrdem()) Ordem().Edit();
    Campo(campo).SetValue(escolhido);
    saida();
}

namespace {

// Looks the code up; null when the code is empty or 0 (the texts are then
// cleared), raises the refusal when nothing has it.
std::unique_ptr<db::Params> Busca(db::DataSet& ordem, const TCodificado& c) {
    db::Field& codigo = ordem.FieldByName(L(c.codigo));
    const auto limpa = [&] {
        for (const char* campo : c.limpa) ordem.FieldByName(L(campo)).Clear();
    };
    // Null, blanks and "0" all mean no code. The texts are emptied and the null result tells the
    // caller to stop, with no message. The fields are written here, so the order row must be open,
    // which each exit handler checks before it calls.
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty() || codigo.AsString().trimmed() == u"0") {
        limpa();
        return nullptr;
    }
    // For a code that isn't found the user gets the message, the texts are emptied and SilentAbort
    // raises. A caller that gets a result from here therefore has a row that was found.
    auto achado = U_TARVO7::BuscaCampos(L(c.tabela), L(c.colunas), L(c.chave), codigo.Value());
    if (!achado) {
        ui::MessageDlg(L(c.naoLocalizado), ui::MsgDlgType::Error, ui::mbOK);
        limpa();
        SilentAbort();
    }
    return achado;
}

QString Valor(const db::Params& p, const char* coluna) { return p.ParamByName(L(coluna)).AsString(); }

}  // namespace

void TF_OrdemCompraDiretaDetalhe::edtFornecedorExit(QObject*) {
    if (!edtFornecedor->Enabled() || !EmEdicaoOrdem()) return;
    const auto r = Busca(Ordem(), {"CODIGO_FORNECEDOR", "TARVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                                   {"RAZAO_SOCIAL_FORNECEDOR"}, "ATENÇÃO! Fornecedor não localizado. Por favor verifique."});
    if (!r) return;
    Campo("RAZAO_SOCIAL_FORNECEDOR").SetAsString(Valor(*r, "RAZAO_SOCIAL"));
    // The payment conditions on offer depend on the supplier, so the list is reopened once the new
    // supplier is known.
    AbreCondicoesPagamento();
}

// Category 1 is never offered and refused even when typed.
void TF_OrdemCompraDiretaDetalhe::edtCategoriaExit(QObject*) {
    if (!edtCategoria->Enabled() || !EmEdicaoOrdem()) return;
    // One list for two purposes: Busca empties these fields for an unknown category, and the
    // refusal of category 1 further down empties the same ones. A field filled from the category
    // belongs in it.
    const std::vector<const char*> campos = {"ID_CATEGORIA_COMPRA_DIRETA", "DESCRICAO_CATEGORIA", "SOLICITA_JUSTIFICATIVA",
                                             "APLICACAO"};
    const auto r = Busca(Ordem(), {"CODIGO_CATEGORIA", "TARVO_MAT.CATEGORIA_COMPRA_DIRETA",
                                   "ID_CATEGORIA_COMPRA_DIRETA, DESCRICAO, SOLICITA_JUSTIFICATIVA, APLICACAO", "CODIGO",
                                   campos, "ATENÇÃO! Categoria não localizada. Por favor verifique."});
    if (!r) return;
    // What the user types is CODIGO, while the excluded category is recognised by its ID, so the
    // test has to wait until the look-up has delivered it.
    if (Valor(*r, "ID_CATEGORIA_COMPRA_DIRETA").toDouble() == 1) {
        ui::MessageDlg(L("ATENÇÃO! Categoria (") + Campo("CODIGO_CATEGORIA").AsString() + QStringLiteral(" - ") +
                           Valor(*r, "DESCRICAO") + L(") não permitida. Por favor verifique."),
                       ui::MsgDlgType::Error, ui::mbOK);
        for (const char* campo : campos) Campo(campo).Clear();
        SilentAbort();
    }
    Campo("ID_CATEGORIA_COMPRA_DIRETA").SetAsString(Valor(*r, "ID_CATEGORIA_COMPRA_DIRETA"));
    Campo("DESCRICAO_CATEGORIA").SetAsString(Valor(*r, "DESCRICAO"));
    // These two aren't shown as such, but other methods read them from the order row:
    // ValidaOrdemCompra asks for a justification by the first, and Q_ItemCompraAfterInsert derives
    // the type of new items from the second.
    Campo("SOLICITA_JUSTIFICATIVA").SetAsString(Valor(*r, "SOLICITA_JUSTIFICATIVA"));
    Campo("APLICACAO").SetAsString(Valor(*r, "APLICACAO"));
}

void TF_OrdemCompraDiretaDetalhe::edtMoedaExit(QObject*) {
    if (!edtMoeda->Enabled() || !EmEdicaoOrdem()) return;
    const auto r = Busca(Ordem(), {"CODIGO_INDICE", "TARVO_FIN.INDICE", "CIFRA, DESCRICAO", "CODIGO_INDICE",
                                   {"DESCRICAO_MOEDA_CIFRA"}, "ATENÇÃO! Moeda não localizada. Por favor verifique."});
    // Symbol and name are joined for display, so "R$" and "REAL" become "(R$) REAL". For an empty
    // code Busca has already cleared the text.
    if (r)
        Campo("DESCRICAO_MOEDA_CIFRA").SetAsString(QStringLiteral("(") + Valor(*r, "CIFRA") + QStringLiteral(") ") +
                                                   Valor(*r, "DESCRICAO"));
}

void TF_OrdemCompraDiretaDetalhe::edtLocalEntregaExit(QObject*) {
    if (!edtLocalEntrega->Enabled() || !EmEdicaoOrdem()) return;
    const auto r = Busca(Ordem(), {"SEQUENCIAL_LOCAL_ENTREGA", "TARVO_MAT.LOCAL_ENTREGA", "DESCRICAO_LOCAL",
                                   "SEQUENCIAL_LOCAL_ENTREGA", {"LOCAL_ENTREGA"},
                                   "ATENÇÃO! Local de Entrega não localizado. Por favor verifique."});
    if (r) Campo("LOCAL_ENTREGA").SetAsString(Valor(*r, "DESCRICAO_LOCAL"));
}

void TF_OrdemCompraDiretaDetalhe::edtTransportadoraExit(QObject*) {
    if (!edtTransportadora->Enabled() || !EmEdicaoOrdem()) return;
    const auto r = Busca(Ordem(), {"SEQUENCIAL_TRANSPORTADORA", "TARVO_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
                                   "SEQUENCIAL_TRANSPORTADORA", {"RAZAO_SOCIAL_TRANSPORTADORA"},
                                   "ATENÇÃO! Transportadora não localizada. Por favor verifique."});
    if (r) Campo("RAZAO_SOCIAL_TRANSPORTADORA").SetAsString(Valor(*r, "RAZAO_SOCIAL"));
}

void TF_OrdemCompraDiretaDetalhe::btnFornecedorClick(QObject* s) {
    Pesquisa(*edtFornecedor,
             L("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\", CIDADE \"Cidade\" "
               "FROM TARVO_MAT.FORNECEDOR ORDER BY RAZAO_SOCIAL"),
             "CODIGO_FORNECEDOR", [this, s] { edtFornecedorExit(s); });
}

void TF_OrdemCompraDiretaDetalhe::btnCategoriaClick(QObject* s) {
    Pesquisa(*edtCategoria,
             L("SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_MAT.CATEGORIA_COMPRA_DIRETA "
               "WHERE ID_CATEGORIA_COMPRA_DIRETA > 1 ORDER BY CODIGO"),
             "CODIGO_CATEGORIA", [this, s] { edtCategoriaExit(s); });
}

void TF_OrdemCompraDiretaDetalhe::btnMoedaClick(QObject* s) {
    Pesquisa(*edtMoeda,
             L("SELECT CODIGO_INDICE \"Código\", CIFRA \"Cifra\", DESCRICAO \"Descrição\" FROM TARVO_FIN.INDICE "
               "ORDER BY CODIGO_INDICE"),
             "CODIGO_INDICE", [this, s] { edtMoedaExit(s); });
}

void TF_OrdemCompraDiretaDetalhe::btnLocalEntregaClick(QObject* s) {
    Pesquisa(*edtLocalEntrega,
             L("SELECT SEQUENCIAL_LOCAL_ENTREGA \"Código\", DESCRICAO_LOCAL \"Descrição\" FROM TARVO_MAT.LOCAL_ENTREGA "
               "ORDER BY DESCRICAO_LOCAL"),
             "SEQUENCIAL_LOCAL_ENTREGA", [this, s] { edtLocalEntregaExit(s); });
}

void TF_OrdemCompraDiretaDetalhe::btnTransportadoraClick(QObject* s) {
    Pesquisa(*edtTransportadora,
             L("SELECT SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM TARVO_VEN.TRANSPORTADORA "
               "ORDER BY RAZAO_SOCIAL"),
             "SEQUENCIAL_TRANSPORTADORA", [this, s] { edtTransportadoraExit(s); });
}

// Payment condition and installments. The installments are written by one block
// and changed one by one at once, never by the order's save.

void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterOpen(db::DataSet& d) {
    // An installment is identified by its own key. The days come from the payment form and the
    // average and the sum from window functions, so these three are kept apart from the columns of
    // the installments' table.
    TCF_Global_FormXE::SetFlagKey(d, {QStringLiteral("ID_PAGAMENTO_ORDEM")});
    TCF_Global_FormXE::SetFlagField(d, {QStringLiteral("DIAS"), QStringLiteral("MEDIA"), QStringLiteral("TOTAL_PARCELAS")}, 0);
    for (const char* campo : {"TOTAL_PARCELAS", "VALOR_PARCELA"}) d.FieldByName(L(campo)).SetDisplayFormat(kMascara);
}

// The value column is editable only from "Altera Parcela" to the post.
void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterPost(db::DataSet& d) {
    // A posted installment is sent to the database at once and the cache is then emptied, so it
    // doesn't wait for the order to be saved. The cast holds because this handler is attached to
    // Q_CondicaoPagamento alone. TOTAL_PARCELAS keeps its earlier value until the query is
    // reopened, which ValidaOrdemCompra does before reading it.
    auto& parcelas = static_cast<db::Query&>(d);
    parcelas.ApplyUpdates();
    parcelas.CommitUpdates();
    cxGridParcelasDBTV->ColumnByField(QStringLiteral("VALOR_PARCELA"))->SetReadOnly(true);
}

void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoEnter(QObject*) {
    // Remembers the condition before the user picks another, since the box has already written the
    // new one into the row when the choice is handled.
    condicaoPagamentoCompraOld = Campo("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
}

// A refusal inside the regeneration showed its own message and a failed block
// left the installments as they were (reopened): the handler just ends.
void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoCloseUp(QObject*) {
    const double condicao = Campo("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
    // Choosing the same condition again asks nothing and leaves the installments alone, including
    // values that were changed by hand.
    if (condicao == condicaoPagamentoCompraOld) return;
    try {
        if (ui::MessageDlg(L("Esta mudança irá regerar as parcelas! Deseja prosseguir?"), ui::MsgDlgType::Confirmation,
                           ui::mbYesNo) == ui::mrYes) {
            GeraParcelas();
            // Reached only when the regeneration went through. After a refusal or an error the
            // earlier condition remains the one to compare with, so choosing the new one again
            // asks again.
            condicaoPagamentoCompraOld = condicao;
        } else {
            // On a no the earlier condition goes back into the row: with 7 before and 9 chosen,
            // the field returns to 7. A remembered 0 stands for no condition and is restored as
            // null, not as the number 0.
            if (!EmEdicaoOrdem()) Ordem().Edit();
            if (condicaoPagamentoCompraOld == 0) Campo("ID_CONDICAO_PAGAMENTO_COMPRA").Clear();
            else Campo("ID_CONDICAO_PAGAMENTO_COMPRA").SetAsFloat(condicaoPagamentoCompraOld);
        }
    } catch (...) {
    }
}

// The context menu's "&Adiciona" comes here too, so the button's state decides
// for both: a locked order keeps its installments.
void TF_OrdemCompraDiretaDetalhe::btnGeraParcelasClick(QObject*) {
    if (!btnGeraParcelas->Enabled()) return;
    // The installments must be open to know whether there are any. Existing ones are replaced only
    // after a yes; without any the generation starts with no question.
    if (!Q_CondicaoPagamento->Active()) AbreParcelas();
    if (!Q_CondicaoPagamento->IsEmpty() &&
        ui::MessageDlg(L("Deseja regerar as Parcelas?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    GeraParcelas();
}

void TF_OrdemCompraDiretaDetalhe::btnAlteraParcelaClick(QObject*) {
    if (!btnAlteraParcela->Enabled() || !Q_CondicaoPagamento->Active() || Q_CondicaoPagamento->IsEmpty()) return;
    // An installment already in edit is left as it is, so a second click doesn't interrupt the
    // typing. Otherwise the column is released before the row goes into edit, and the post locks
    // it again.
    const db::DataSetState estado = Q_CondicaoPagamento->State();
    if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert) return;
    cxGridParcelasDBTV->ColumnByField(QStringLiteral("VALOR_PARCELA"))->SetReadOnly(false);
    Q_CondicaoPagamento->Edit();
}

// The chosen row reaches its statement as a bound key, never as text.
void TF_OrdemCompraDiretaDetalhe::cxGridParcelasDBTVFORMA_PAGAMENTOPropertiesButtonClick(QObject*) {
    if (!Q_CondicaoPagamento->Active() || Q_CondicaoPagamento->IsEmpty()) return;
    db::Params fornecedor;
    fornecedor.Add(QStringLiteral("CODIGO_FORNECEDOR"), Campo("CODIGO_FORNECEDOR").Value());
    // Result column 15 is SEQUENCIAL, which together with the supplier identifies the payment row.
    // Nothing is changed when the user closes the search without choosing, or when the row can't
    // be read back.
    const db::Value escolhido = PesquisaXE(kSqlPesquisaDadosPagamento, fornecedor, 15, 1, C_PesquisaGlobalXE::pgSingle);
    if (escolhido.IsNull()) return;
    db::Query dados(U_Global_Library::Global_Library->DBXConnection);
    dados.SQL().SetText(kSqlDadosPagamento);
    dados.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(Campo("CODIGO_FORNECEDOR").Value());
    dados.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(escolhido);
    dados.Open();
    if (dados.IsEmpty()) return;
    // Incomplete payment data is refused before the installment is touched, so its earlier payment
    // form remains. The message names the supplier, with the code printed as a whole number.
    if (U_OrdemCompraDiretaRegras::DadosPagamentoIncompletos(U_OrdemCompraDiretaRegras::LeDadosPagamento(dados)) == 1) {
        const QString fornecedorTexto = QString::number(qint64(Campo("CODIGO_FORNECEDOR").AsFloat())) +
                                        QStringLiteral("-") + Campo("RAZAO_SOCIAL_FORNECEDOR").AsString();
        ui::MessageBoxFlags(L(kDadosIncompletos).replace(QStringLiteral("%s"), fornecedorTexto), L("Atenção"),
                            ui::MB_OK | ui::MB_ICONWARNING);
        SilentAbort();
    }
    const db::DataSetState estado = Q_CondicaoPagamento->State();
    // An installment whose value is being changed is already in edit, and that edit is continued,
    // so the new value and the payment form are posted together.
    if (estado != db::DataSetState::Edit && estado != db::DataSetState::Insert) Q_CondicaoPagamento->Edit();
    Q_CondicaoPagamento->FieldByName(QStringLiteral("FORMA_PAGAMENTO")).SetValue(dados.FieldByName(QStringLiteral("FORMA_PAGAMENTO")).Value());
    Q_CondicaoPagamento->FieldByName(QStringLiteral("DADOS_PAGAMENTO")).SetValue(dados.FieldByName(QStringLiteral("DADOS_PAGAMENTOS")).Value());
    // The post runs Q_CondicaoPagamentoAfterPost, which sends the row to the database and locks
    // the value column again. No save of the order is needed for it.
    Q_CondicaoPagamento->Post();
}

// The block writes the installments of the stored order: an order row still open
// is saved first, with the chosen condition's discount. Whatever the block does,
// the grid then shows what the database holds.
void TF_OrdemCompraDiretaDetalhe::GeraParcelas() {
    if (EmEdicaoOrdem()) {
        const db::Value condicao = Campo("ID_CONDICAO_PAGAMENTO_COMPRA").Value();
        // The condition's discount is taken from the open list of conditions. A null condition, or
        // one the list doesn't offer for this supplier, clears DESCONTO2, so the discount of an
        // earlier condition doesn't stay behind.
        const bool achada = !condicao.IsNull() && Q_ListaCondicaoPagamento->Active() &&
                            Q_ListaCondicaoPagamento->Locate(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"), condicao);
        Campo("DESCONTO2").SetValue(achada ? Q_ListaCondicaoPagamento->FieldByName(QStringLiteral("DESCONTO")).Value()
                                           : db::Value());
        Grava();
        Altera();
    }
    // The forecast is a parameter of the block, so a date is required first. The test comes after
    // the save above, so an order refused here has already been stored with its new condition.
    if (!(Campo("PREVISAO_ENTREGA").AsFloat() > 0)) {
        ui::MessageDlg(L(kSemPrazoParcelas), ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    }
    db::Query bloco(U_Global_Library::Global_Library->DBXConnection);
    bloco.SQL().SetText(U_OrdemCompraDiretaRegras::kSqlGeraParcelasPagamento);
    // The block's parameters have the names of the order's fields, which lets one loop bind them.
    // The forecast is bound apart, converted from its number of days to a date value.
    for (const char* campo : {"ID_CONDICAO_PAGAMENTO_COMPRA", "CODIGO_EMPRESA", "VALOR_TOTAL", "ANO_ORDEM_COMPRA",
                              "NUMERO_ORDEM_COMPRA"})
        bloco.ParamByName(L(campo)).SetValue(Campo(campo).Value());
    bloco.ParamByName(QStringLiteral("PREVISAO_ENTREGA")).SetValue(db::Value::FromDays(Campo("PREVISAO_ENTREGA").AsFloat()));
    try {
        bloco.ExecSQL();
    } catch (...) {
        // The installments are read again before the error goes on, so the grid doesn't keep
        // showing rows that may no longer match the database. The callers see the original
        // exception.
        AbreParcelas();
        throw;
    }
    AbreParcelas();
}

// Every post of an item: its generated quantity follows the quantity, then the
// BRC rule and the approval rules may refuse it (the item stays in edit).
void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraBeforePost(db::DataSet& item) {
    item.FieldByName(QStringLiteral("QUANTIDADE_GERADA")).SetValue(item.FieldByName(QStringLiteral("QUANTIDADE")).Value());
    // Both checks refuse by raising, which stops the post. The BRC check comes first, so an item
    // it refuses doesn't reach the approval rules.
    if (Parametro("UTILIZA_NORMATIVA_BRC") == 1) ValidaBRC(item);
    ValidaAlcada(item);
}

void TF_OrdemCompraDiretaDetalhe::ValidaBRC(db::DataSet& item) {
    // An empty text means that the item is accepted. The number of tracked items is the one from
    // the last opening of the items query, so the item being posted isn't counted in it yet.
    const QString recusa = U_OrdemCompraDiretaRegras::RecusaBRC(
        U_Global_Library::Global_Library->DBXConnection,
        {.fornecedor = Campo("CODIGO_FORNECEDOR").Value(),
         .itensRastreados = FItensRastreados,
         .tipoMaterial = item.FieldByName(QStringLiteral("ID_TIPO_MATERIAL_BRC")).AsFloat(),
         .descricaoTipo = item.FieldByName(QStringLiteral("DESCRICAO_TIPO_MATERIAL_BRC")).AsString()});
    if (recusa.isEmpty()) return;
    ui::MessageDlg(recusa, ui::MsgDlgType::Error, ui::mbOK);
    SilentAbort();
}

// Only stock items of a company with approval rules on are checked; a refused
// item tells the item form to skip its distribution check.
void TF_OrdemCompraDiretaDetalhe::ValidaAlcada(db::DataSet& item) {
    db::Database& banco = U_Global_Library::Global_Library->DBXConnection;
    // The type is tested first, so for items of another type the database isn't asked whether
    // rules are active.
    if (item.FieldByName(QStringLiteral("TIPO_APLICACAO")).AsString() != u"E" ||
        !U_OrdemCompraDiretaRegras::AlcadasAtivas(
            banco, F_OrdemCompraDireta->qryEmpresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()))
        return;
    const QString recusa = U_OrdemCompraDiretaRegras::RecusaAlcada(
        banco, {.empresa = Campo("CODIGO_EMPRESA").Value(),
                .anoOrdem = Campo("ANO_ORDEM_COMPRA").Value(),
                .numeroOrdem = Campo("NUMERO_ORDEM_COMPRA").Value(),
                .material = item.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()});
    if (recusa.isEmpty()) return;
    ui::MessageDlg(recusa, ui::MsgDlgType::Warning, ui::mbOK);
    // Set before the abort, because SilentAbort raises and nothing after it would run. The flag is
    // cleared again when the next item is inserted.
    F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = true;
    SilentAbort();
}

}  // namespace U_OrdemCompraDiretaDetalhe
