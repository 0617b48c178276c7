/*
 * Adds the money side to the export order form in two halves. ComFinanceiro returns a copy of the
 * form's component table with the financial grids and values placed next to known components, and
 * TFinanceiroOrdem loads the statements into the form's queries and hooks their open events. When
 * the payment order in focus changes, a listener reopens the detail lists; each opening first asks
 * ChavesDetalhe for the keys and formats the fields afterwards. Grids, edits and format lists find
 * their data by column name, so an alias renamed in a statement must be renamed there too.
 */
#include "export_sales/U_OrdemVendaFinanceiro.h"

#include <algorithm>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace U_OrdemVendaFinanceiro {

namespace {

// An account shown as its number, "-" and its check digit (0 without one).
#define NUMERO_CONTA(cc)                                                                     \
    "CASE WHEN " cc ".ID_CONTA_CORRENTE IS NULL THEN NULL ELSE " cc ".NUMERO_CONTA || '-' || " \
    "NVL(" cc ".DIGITO, '0') END"
// The kind of a bank movement as its three letters.
#define TIPO_MOVIMENTO(em) "CASE " em ".TIPO WHEN 'D' THEN 'DEB' WHEN 'C' THEN 'CRE' END"

// The payment orders of the order, through an item or through a movement.
#define ORDENS_PAGAMENTO(tabela)                                                                              \
    "SELECT OP.DATA, OP.NUMERO_ORDEM_PAGAMENTO, OP.CODIGO_BANCO, B.NOME DESCRICAO_BANCO,\n"                  \
    "       " NUMERO_CONTA("CC") " NUMERO_CONTA,\n"                                                         \
    "       I.CIFRA || ' - ' || I.DESCRICAO DESCRICAO_MOEDA, OP.VALOR, CC.NOME NOME_CONTA_CORRENTE,\n"       \
    "       X.ID_ORDEM_VENDA, OP.ID_ORDEM_PAGAMENTO, I.CIFRA\n"                                             \
    "  FROM TARVO_FIN.ORDEM_PAGAMENTO OP, TARVO_FIN." tabela " X, TARVO_FIN.CONTA_CORRENTE CC,\n"            \
    "       TARVO_FIN.BANCO B, TARVO_FIN.INDICE I\n"                                                       \
    " WHERE X.ID_ORDEM_PAGAMENTO = OP.ID_ORDEM_PAGAMENTO\n"                                                \
    "   AND X.ID_ORDEM_VENDA = :id_ordem_venda\n"                                                          \
    "   AND CC.ID_CONTA_CORRENTE(+) = OP.ID_CONTA_CORRENTE\n"                                              \
    "   AND B.CODIGO_BANCO(+) = OP.CODIGO_BANCO\n"                                                         \
    "   AND I.CODIGO_INDICE(+) = OP.CODIGO_INDICE\n"

// The order's payment-order movements with their history, kind, bank movement
// and account.
const char* const kMovimentos =
    "  FROM TARVO_FIN.ORDEM_PAGAMENTO_MOVIMENTO M, TARVO_FIN.HISTORICO_BANCARIO H,\n"
    "       TARVO_FIN.ESPECIE_MOVIMENTO EM, TARVO_FIN.MOVIMENTO_BANCARIO MB, TARVO_FIN.CONTA_CORRENTE CC\n"
    " WHERE M.ID_ORDEM_VENDA = :id_ordem_venda\n"
    "   AND H.CODIGO_HISTORICO(+) = M.CODIGO_HISTORICO\n"
    "   AND EM.CODIGO_ESPECIE_MOVIMENTO(+) = H.CODIGO_ESPECIE_MOVIMENTO\n"
    "   AND MB.ID_MOVIMENTO_BANCARIO(+) = M.ID_MOVIMENTO_BANCARIO\n"
    "   AND CC.ID_CONTA_CORRENTE(+) = MB.ID_CONTA_CORRENTE\n";

// The sum of the order's payment-order items of some types, 0 when none.
#define RECEBIDO(tipos)                                                                      \
    "NVL((SELECT SUM(OPI.VALOR_VINCULADO) FROM TARVO_FIN.ORDEM_PAGAMENTO_ITEM OPI\n"         \
    "      WHERE OPI.ID_ORDEM_VENDA = :id_ordem_venda AND " tipos "), 0)"
// The sum of the order's payment-order movements of one kind, 0 when none.
#define MOVIMENTADO(tipo)                                                                            \
    "NVL((SELECT SUM(M.VALOR) FROM TARVO_FIN.ORDEM_PAGAMENTO_MOVIMENTO M, TARVO_FIN.HISTORICO_BANCARIO H,\n" \
    "            TARVO_FIN.ESPECIE_MOVIMENTO EM\n"                                                          \
    "      WHERE M.ID_ORDEM_VENDA = :id_ordem_venda AND H.CODIGO_HISTORICO = M.CODIGO_HISTORICO\n"          \
    "        AND EM.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO AND EM.TIPO = '" tipo "'), 0)"

// The field name is read as Latin-1 and the title as UTF-8, so accents can stand in titles but not
// in field names. The column is read-only whichever editor is asked for, the check box of
// ADIANTAMENTO included.
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura,
                             ui::ColumnEditor editor = ui::ColumnEditor::Default) {
    return {.field = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura,
            .editor = editor, .readOnly = true};
}

// The source is given by name, not by pointer, so it must match the data source's name exactly.
// Five lines is the default; the grid of history sums in the summary panel asks for three.
ui::ComponentDescription Grade(const char* nome, const char* pai, const char* fonte,
                               std::vector<ui::ColumnDescription> colunas, int linhas = 5) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBGrid, .parent = QString::fromLatin1(pai),
            .source = QString::fromLatin1(fonte), .readOnly = true, .columns = std::move(colunas),
            .stretch = true, .lines = linhas};
}

// A group of a grid shares the tab's room with the other grids; a group of
// values takes the height they ask.
ui::ComponentDescription Grupo(const char* nome, const char* pai, const char* legenda,
                               ui::Arrange arranjo = ui::Arrange::Column, bool deGrade = true) {
    // deGrade decides stretch and nothing else: the groups around a grid keep the default, while
    // gbResumoFinanceiro passes false.
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::GroupBox, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .arrange = arranjo, .stretch = deGrade};
}

// The caption may be empty: ComFinanceiro passes "" for the figures of the summary panel, because
// their labels are already in the form's table.
ui::ComponentDescription Valor(const char* nome, const char* pai, const char* legenda, const char* fonte,
                               const char* campo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = QString::fromLatin1(fonte),
            .field = QString::fromLatin1(campo), .width = 16, .readOnly = true};
}

// "Financeiro": the contracts with their totals, the summary in two columns and
// the interest payables, beside the discounts.
ui::FormTable Financeiro() {
    // Each container stands before the components that name it as parent. Keep dbeTotalVinculado
    // in this list: ComFinanceiro searches for it by name and uses the position found as it is.
    // The PREVISTO and RECEBIDO values read the single row of SQL_ResumoFinanceiro, while the
    // total reads the current row of the contracts, as each of those rows carries it.
    return {
        Grupo("gbContratoCambio", "TabFinanceiro", "Contratos de Câmbio Vinculados"),
        Grade("grdContratoCambio", "gbContratoCambio", "DS_ContratoCambio",
              {Coluna("NUMERO_INVOICE", "Invoice", 14), Coluna("NOME_BANCO", "Banco", 20),
               Coluna("NUMERO_CONTRATO", "Contrato Câmbio", 14), Coluna("DATA_MOVIMENTO", "Data Vinculação", 10),
               Coluna("VALOR", "Valor", 12), Coluna("ADIANTAMENTO", "Adiantamento", 6, ui::ColumnEditor::Check),
               Coluna("DATA_LIQUIDACAO", "Data Liquidação", 10), Coluna("VALOR_LIQUIDACAO_MOV", "Valor Liquidação", 12),
               Coluna("VALOR_ORIGINAL", "Valor Original (R$)", 14),
               Coluna("VALOR_LIQUIDACAO_MOEDA", "Valor Liquidação (R$)", 14),
               Coluna("VARIACAO_CAMBIO", "Variação Cambio", 12)}),
        {.name = QStringLiteral("pnlTotalContrato"), .kind = ui::Kind::Panel, .parent = QStringLiteral("gbContratoCambio"),
         .arrange = ui::Arrange::Row},
        Valor("dbeTotalVinculado", "pnlTotalContrato", "Total Vinculado", "DS_ContratoCambio", "VALOR_TOTAL_APLICADO"),
        Grupo("gbResumoFinanceiro", "TabFinanceiro", "Resumo Financeiro", ui::Arrange::Row, false),
        Grupo("gbPrevisto", "gbResumoFinanceiro", "PREVISTO", ui::Arrange::Fields),
        Valor("dbeValorEstimado", "gbPrevisto", "Valor Estimado ", "DS_ResumoFinanceiro", "VALOR_ESTIMADO_PREVISTO"),
        Valor("dbeAdtoPrevisto", "gbPrevisto", "Adiantamento ", "DS_ResumoFinanceiro", "VALOR_ADTO_PREVISTO"),
        Valor("dbeSaldoPrevisto", "gbPrevisto", "Saldo ", "DS_ResumoFinanceiro", "VALOR_SALDO_PREVISTO"),
        Grupo("gbRecebido", "gbResumoFinanceiro", "RECEBIDO", ui::Arrange::Fields),
        {.name = QStringLiteral("lbRecebido"), .kind = ui::Kind::Label, .parent = QStringLiteral("gbRecebido")},
        Valor("dbeAdtoRecebido", "gbRecebido", "Adiantamento ", "DS_ResumoFinanceiro", "VALOR_ADTO_RECEBIDO"),
        Valor("dbeSaldoRecebido", "gbRecebido", "Saldo ", "DS_ResumoFinanceiro", "VALOR_SALDO_RECEBIDO"),
        Grupo("gbTitulosPagar", "TabFinanceiro", "Títulos a Pagar - Juros de Contrato"),
        Grade("grdTitulosPagar", "gbTitulosPagar", "DS_TitulosPagarJurosContrato",
              {Coluna("SEQUENCIAL_TITULO_PAGAR", "Chave", 8), Coluna("DESCRICAO_ESPECIE", "Espécie", 14),
               Coluna("NUMERO_TITULO", "Título", 12), Coluna("CODIGO_FORNECEDOR", "Fornecedor", 8),
               Coluna("FAVORECIDO", "Favorecido", 24), Coluna("CODIGO_EMPRESA", "Empresa", 6),
               Coluna("MOEDA", "Moeda", 10), Coluna("VALOR", "Valor", 12),
               Coluna("VALOR_ABERTO", "Valor Aberto (R$)", 14), Coluna("VALOR_LIQUIDADO", "Valor Liquidado (R$)", 14)}),
    };
}

// "Ordens Pagamento", under the payment orders: the movements, the invoices with
// their contracts, and the history sums of the summary panel.
ui::FormTable OrdensPagamento() {
    // The invoice grid has two levels joined on ID_ORDEM_PAGAMENTO_ITEM, so both statements must
    // keep selecting that key. VALOR_VINCULADO appears twice because it means the item's amount at
    // the upper level and the contract's share at the lower one. The grid of history sums is added
    // by ComFinanceiro instead, since its place is after the last figure of the summary panel.
    return {
        Grupo("gbMovimentacaoFinanceira", "TabOrdensPagamento", " Movimentações Financeiras "),
        Grade("grdMovimentacaoFinanceira", "gbMovimentacaoFinanceira", "DS_MovimentacaoFinanceira",
              {Coluna("DESCRICAO_HISTORICO", "Histórico", 30), Coluna("TIPO", "Tipo", 5), Coluna("DATA", "Data", 12),
               Coluna("NUMERO_CONTA", "Conta", 12), Coluna("VALOR", "Valor", 12)}),
        Grupo("gbOPInvoice", "TabOrdensPagamento", " Invoice "),
        {.name = QStringLiteral("grdOPInvoice"), .kind = ui::Kind::LevelGrid, .parent = QStringLiteral("gbOPInvoice"),
         .readOnly = true,
         .columns = {Coluna("NUMERO_INVOICE", "Invoice", 14), Coluna("CLASSE", "Classe", 14),
                     Coluna("VALOR_VINCULADO", "Valor Vinculado", 16),
                     {.field = QStringLiteral("NUMERO_CONTRATO"), .title = QStringLiteral("Número Contrato Câmbio"),
                      .width = 24, .readOnly = true, .level = 1},
                     {.field = QStringLiteral("VALOR_VINCULADO"), .title = QStringLiteral("Valor Vinculado"), .width = 16,
                      .readOnly = true, .level = 1}},
         .levels = {{.source = QStringLiteral("DS_OPInvoice")},
                    {.source = QStringLiteral("DS_InvoiceContrato"), .keyFields = {QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")},
                     .parentKeyFields = {QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")}}},
         .stretch = true, .lines = 5},
    };
}

// Ties a label that the form's table already has to the value edit that ComFinanceiro creates
// right after it.
struct Resumo {
    // Name of the existing label, used as the anchor; without it the figure is left out.
    const char* rotulo;
    // Name given to the new edit; ComFinanceiro looks up the one of the last entry again to place
    // the history grid.
    const char* nome;
    // Column of SQL_ResumoFinanceiro, read through DS_ResumoFinanceiro.
    const char* campo;
};
// The total uses VALOR_TOTAL_LIQUIDO_OP, which starts from the amounts received, and not
// VALOR_TOTAL_LIQUIDO, which starts from the estimated value of the order.
const Resumo kResumoOP[] = {{"lbAdiantamentos", "dbeAdiantamentosOP", "VALOR_ADTO_RECEBIDO"},
                            {"lbSaldo", "dbeSaldoOP", "VALOR_SLD_RECEBIDO"},
                            {"lbDebito", "dbeDebitoOP", "VALOR_MOV_DEBITO"},
                            {"lbCredito", "dbeCreditoOP", "VALOR_MOV_CREDITO"},
                            {"lbTotalLiquido", "dbeTotalLiquidoOP", "VALOR_TOTAL_LIQUIDO_OP"}};

// Gives the first component of that name, or t.end() when there is none. An insert or erase can
// invalidate the result, so callers search again after changing the table instead of keeping an
// iterator.
ui::FormTable::iterator Achar(ui::FormTable& t, const QString& nome) {
    return std::find_if(t.begin(), t.end(), [&](const ui::ComponentDescription& d) { return d.name == nome; });
}

// Works on an open dataset, as it looks the fields up by name. A name that is not found is skipped
// silently, so a misspelt or renamed column simply stays unformatted.
void Formata(db::DataSet& d, std::initializer_list<const char*> campos, const QString& formato) {
    for (const char* c : campos)
        if (db::Field* f = d.FindField(QString::fromLatin1(c))) f->SetDisplayFormat(formato);
}

// Grouped thousands and two decimals. It lives at namespace scope, so the handlers without
// captures can use it when they run later.
const QString kMoeda = QStringLiteral(",0.00");

}  // namespace

// One row per contract movement of the order's invoices. SUM(...) OVER () repeats the total on
// each row, so "Total Vinculado" stays the same while the user moves through the grid. The receipt
// is outer joined, which keeps movements without one in the list. The variation is the amount
// received in national currency minus the value at the contract's rate: 1,000 at 5.00 is 5,000,
// and 5,100 received gives 100.00.
QString SQL_ContratoCambio() {
    return QStringLiteral(
        "SELECT T.DATA_MOVIMENTO, I.NUMERO_INVOICE, I.ID_INVOICE, T.VALOR, T.ADIANTAMENTO, C.NUMERO_CONTRATO,\n"
        "       C.VALOR_CAMBIO VALOR_TAXA, T.VALOR * C.VALOR_CAMBIO VALOR_REAIS, B.NOME NOME_BANCO,\n"
        "       T.DATA_LIQUIDACAO, SUM(T.VALOR) OVER () VALOR_TOTAL_APLICADO,\n"
        "       CASE WHEN T.DATA_LIQUIDACAO IS NULL THEN 0 ELSE T.VALOR END VALOR_LIQUIDACAO_MOV,\n"
        "       T.VALOR * C.VALOR_CAMBIO VALOR_ORIGINAL,\n"
        "       TARVO_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(R.ID_RECEBIMENTO_FATURA)\n"
        "         VALOR_LIQUIDACAO_MOEDA,\n"
        "       ROUND(TARVO_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(R.ID_RECEBIMENTO_FATURA)\n"
        "             - T.VALOR * C.VALOR_CAMBIO, 2) VARIACAO_CAMBIO\n"
        "  FROM TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO T, TARVO_VEN.INVOICE I, TARVO_FIN.CONTRATO_CAMBIO C,\n"
        "       TARVO_FIN.BANCO B, TARVO_FIN.RECEBIMENTO_FATURA R\n"
        " WHERE I.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND T.ID_INVOICE = I.ID_INVOICE\n"
        "   AND C.ID_CONTRATO_CAMBIO = T.ID_CONTRATO_CAMBIO\n"
        "   AND B.CODIGO_BANCO = C.CODIGO_BANCO\n"
        "   AND R.ID_MOVIMENTO_CONTRATO_CAMBIO(+) = T.ID_MOVIMENTO_CONTRATO_CAMBIO\n"
        " ORDER BY I.NUMERO_INVOICE, T.DATA_MOVIMENTO");
}

// Selecting from DUAL gives exactly one row, and each NVL turns a missing sum into 0; otherwise
// one null would blank the differences built on it. Items of 10,000 with a 30% advance forecast
// 3,000 and a balance of 7,000. With 2,500 received as advance, 4,000 as balance, 100 in debits
// and 50 in credits, VALOR_SALDO_RECEBIDO is 3,500, the part of the estimate not yet covered, and
// VALOR_TOTAL_LIQUIDO_OP is 6,450. Items with a null type count as advance.
QString SQL_ResumoFinanceiro() {
    return QStringLiteral(
        "SELECT R.*, R.VALOR_ESTIMADO_PREVISTO - R.VALOR_ADTO_PREVISTO VALOR_SALDO_PREVISTO,\n"
        "       R.VALOR_ESTIMADO_PREVISTO - R.VALOR_ADTO_RECEBIDO - R.VALOR_SLD_RECEBIDO VALOR_SALDO_RECEBIDO,\n"
        "       R.VALOR_ADTO_RECEBIDO + (R.VALOR_ESTIMADO_PREVISTO - R.VALOR_ADTO_RECEBIDO)\n"
        "         - R.VALOR_MOV_DEBITO + R.VALOR_MOV_CREDITO VALOR_TOTAL_LIQUIDO,\n"
        "       (R.VALOR_ADTO_RECEBIDO + R.VALOR_SLD_RECEBIDO) - R.VALOR_MOV_DEBITO + R.VALOR_MOV_CREDITO\n"
        "         VALOR_TOTAL_LIQUIDO_OP\n"
        "  FROM (SELECT NVL((SELECT SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO) FROM TARVO_VEN.ORDEM_VENDA_ITEM OI\n"
        "                     WHERE OI.ID_ORDEM_VENDA = :id_ordem_venda), 0) VALOR_ESTIMADO_PREVISTO,\n"
        "               NVL((SELECT ROUND(SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO) * MAX(FP.PERCENTUAL_ADIANTAMENTO)\n"
        "                                 / 100, 2)\n"
        "                      FROM TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.ORDEM_VENDA OV,\n"
        "                           TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO FP\n"
        "                     WHERE OI.ID_ORDEM_VENDA = :id_ordem_venda AND OV.ID_ORDEM_VENDA = OI.ID_ORDEM_VENDA\n"
        "                       AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO = OV.ID_FORMA_PAGAMENTO_EXPORTACAO), 0)\n"
        "                 VALOR_ADTO_PREVISTO,\n"
        "               " RECEBIDO("NVL(OPI.TIPO, 'A') = 'A'") " VALOR_ADTO_RECEBIDO,\n"
        "               " RECEBIDO("OPI.TIPO = 'S'") " VALOR_SLD_RECEBIDO,\n"
        "               " MOVIMENTADO("D") " VALOR_MOV_DEBITO,\n"
        "               " MOVIMENTADO("C") " VALOR_MOV_CREDITO\n"
        "          FROM DUAL) R");
}

// A payable of contract interest in a foreign currency shows its open value at
// today's index of that currency.
QString SQL_TitulosPagarJurosContrato() {
    // The beneficiary is the customer when the payable has a customer code, else the supplier;
    // both are outer joined because either may be absent. A null currency code makes the <> test
    // unknown, so the open value is then taken undivided. Grouping includes the payment
    // transaction: a payable paid in two transactions gives two rows, each with its own
    // VALOR_LIQUIDADO. Columns used inside the CASE expressions must stay in the GROUP BY.
    return QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, E.DESCRICAO DESCRICAO_ESPECIE, T.NUMERO_TITULO, T.CODIGO_FORNECEDOR,\n"
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END FAVORECIDO,\n"
        "       T.CODIGO_EMPRESA, IX.DESCRICAO MOEDA, T.VALOR,\n"
        "       ROUND(CASE WHEN T.CODIGO_INDICE <> (SELECT MOEDA_NACIONAL FROM TARVO.CONFIG_TARVO)\n"
        "                  THEN TARVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR)\n"
        "                       / TARVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, TRUNC(SYSDATE))\n"
        "                  ELSE TARVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END, 2)\n"
        "         VALOR_ABERTO,\n"
        "       SUM(TTP.VALOR_LIQUIDO) VALOR_LIQUIDADO\n"
        "  FROM TARVO_FIN.TITULO_PAGAR T, TARVO_FIN.TRANSACAO_TITULO_PAGAR TTP,\n"
        "       TARVO_FIN.TRANSACAO_RECEBER_PAGAR TRP, TARVO_FIN.ESPECIE_TITULO E, TARVO_FIN.INDICE IX,\n"
        "       TARVO_MAT.FORNECEDOR F, TARVO_FIN.CLIENTE CL\n"
        " WHERE T.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND TTP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        "   AND TRP.ID_TRANSACAO_PAGAMENTO = TTP.ID_TRANSACAO_PAGAMENTO\n"
        "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND IX.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
        "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
        "   AND CL.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
        " GROUP BY T.SEQUENCIAL_TITULO_PAGAR, E.DESCRICAO, T.NUMERO_TITULO, T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE,\n"
        "          CL.RAZAO_SOCIAL, F.RAZAO_SOCIAL, T.CODIGO_EMPRESA, IX.DESCRICAO, T.VALOR, T.CODIGO_INDICE,\n"
        "          TRP.ID_TRANSACAO_PAGAMENTO\n"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
}

// Finds the payment orders by both routes, items and movements. UNION rather than UNION ALL
// matters: a payment order with two items and one movement for this order is found three times and
// must be listed once. ID_ORDEM_PAGAMENTO is not shown in the grid, but ChavesDetalhe reads it
// from the current row, so it must stay selected.
QString SQL_OrdensPagamento() {
    // The table name is pasted in by the macro because QStringLiteral needs one literal at compile
    // time and a table cannot be a bind parameter.
    return QStringLiteral(ORDENS_PAGAMENTO("ORDEM_PAGAMENTO_ITEM") "UNION\n" ORDENS_PAGAMENTO("ORDEM_PAGAMENTO_MOVIMENTO")
                              " ORDER BY DATA, NUMERO_ORDEM_PAGAMENTO, CODIGO_BANCO, DESCRICAO_BANCO, DESCRICAO_MOEDA,\n"
                              "          VALOR, NUMERO_CONTA, NOME_CONTA_CORRENTE");
}

// Movements of one payment order, limited to the amounts booked for this sales order. The outer
// joins in kMovimentos keep a movement that has no bank movement yet; its date and account are
// then null.
QString SQL_MovimentacaoFinanceira() {
    // kMovimentos is a pointer and not a literal, so it is joined at run time. It ends inside its
    // WHERE clause, which is why the next piece can start with AND; a clause added to it after the
    // conditions would break both statements that use it.
    return QStringLiteral("SELECT M.ID_ORDEM_PAGAMENTO, H.DESCRICAO DESCRICAO_HISTORICO, " TIPO_MOVIMENTO("EM") " TIPO,\n"
                          "       MB.DATA_MOVIMENTO DATA, " NUMERO_CONTA("CC") " NUMERO_CONTA, M.VALOR\n") +
           QString::fromLatin1(kMovimentos) +
           QStringLiteral("   AND M.ID_ORDEM_PAGAMENTO = :id_ordem_pagamento\n"
                          " ORDER BY M.ID_ORDEM_PAGAMENTO, H.DESCRICAO, EM.TIPO");
}

// The invoice is outer joined, so an item not tied to an invoice still appears, with an empty
// number. A null type gives an empty class here, although the summary adds such items to the
// advance. ID_ORDEM_PAGAMENTO_ITEM links each row to its contracts in the lower level of the grid.
QString SQL_OPInvoice() {
    return QStringLiteral(
        "SELECT OPI.ID_ORDEM_PAGAMENTO_ITEM, OPI.ID_ORDEM_PAGAMENTO, OPI.ID_INVOICE, I.NUMERO_INVOICE, OPI.TIPO,\n"
        "       CASE WHEN OPI.TIPO IS NULL THEN NULL WHEN OPI.TIPO = 'A' THEN 'Adiantamento' ELSE 'Saldo' END CLASSE,\n"
        "       OPI.VALOR_VINCULADO\n"
        "  FROM TARVO_FIN.ORDEM_PAGAMENTO_ITEM OPI, TARVO_VEN.INVOICE I\n"
        " WHERE OPI.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND OPI.ID_ORDEM_PAGAMENTO = :id_ordem_pagamento\n"
        "   AND I.ID_INVOICE(+) = OPI.ID_INVOICE\n"
        " ORDER BY I.NUMERO_INVOICE, OPI.TIPO, OPI.VALOR_VINCULADO");
}

// Reads the contracts of all items of the payment order at once; the grid sorts them under their
// items by ID_ORDEM_PAGAMENTO_ITEM. Moving between invoices therefore needs no new query, only a
// change of payment order does.
QString SQL_InvoiceContrato() {
    return QStringLiteral(
        "SELECT OPC.ID_ORDEM_PAGAMENTO_CONTRATO, OPC.ID_ORDEM_PAGAMENTO_ITEM, C.NUMERO_CONTRATO, OPC.VALOR_VINCULADO\n"
        "  FROM TARVO_FIN.ORDEM_PAGAMENTO_CONTRATO OPC, TARVO_FIN.ORDEM_PAGAMENTO_ITEM OPI,\n"
        "       TARVO_FIN.CONTRATO_CAMBIO C\n"
        " WHERE OPI.ID_ORDEM_PAGAMENTO_ITEM = OPC.ID_ORDEM_PAGAMENTO_ITEM\n"
        "   AND OPI.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND OPI.ID_ORDEM_PAGAMENTO = :id_ordem_pagamento\n"
        "   AND C.ID_CONTRATO_CAMBIO(+) = OPC.ID_CONTRATO_CAMBIO\n"
        " ORDER BY OPC.ID_ORDEM_PAGAMENTO_ITEM, C.NUMERO_CONTRATO");
}

// Sums over the whole sales order, with no :id_ordem_pagamento, so the result does not depend on
// the payment order in focus and AtualizaDetalhesOrdemPagamento leaves this list alone. Debits and
// credits of the same history stay on separate rows because the type is part of the grouping.
QString SQL_ResumoFinanceiroHistorico() {
    return QStringLiteral("SELECT H.DESCRICAO DESCRICAO_HISTORICO, " TIPO_MOVIMENTO("EM") " TIPO, SUM(M.VALOR) VALOR\n") +
           QString::fromLatin1(kMovimentos) +
           QStringLiteral(" GROUP BY H.DESCRICAO, EM.TIPO\n"
                          " ORDER BY H.DESCRICAO, EM.TIPO");
}

// Changes a copy and leaves the caller's table as it was. Each part is placed by searching for a
// component by name, and a part whose anchor is absent is skipped. The steps must keep their order
// where one looks for a component that an earlier one inserted.
ui::FormTable ComFinanceiro(const ui::FormTable& tabela) {
    ui::FormTable t = tabela;
    // "Saldo" sits beside "Total Vinculado".
    if (auto saldo = Achar(t, QStringLiteral("edSaldo")); saldo != t.end()) {
        // Copied before the erase, which makes the iterator and what it points to unusable.
        ui::ComponentDescription d = *saldo;
        d.parent = QStringLiteral("pnlTotalContrato");
        t.erase(saldo);
        ui::FormTable f = Financeiro();
        // Appended first and moved into place below. The search for the total comes after this
        // line because growing the table can invalidate iterators.
        f.push_back(d);
        std::rotate(f.end() - 1, f.end(), f.end());
        auto total = Achar(f, QStringLiteral("dbeTotalVinculado"));
        // Moves the last component to just after the total and shifts those between by one,
        // keeping their order: total, a, b, saldo becomes total, saldo, a, b.
        std::rotate(total + 1, f.end() - 1, f.end());
        // Searched only now, as the erase above shifted the components behind edSaldo. The block
        // brings edSaldo back with it, so a table that has edSaldo must have this anchor too.
        auto fim = Achar(t, QStringLiteral("b_ExcluiDesconto"));
        if (fim != t.end()) t.insert(fim + 1, f.begin(), f.end());
    }
    if (auto grade = Achar(t, QStringLiteral("grdOrdensPagamento")); grade != t.end()) {
        // The grid already exists in the form's table and is only given its columns here. That has
        // to happen before the insert below, which can invalidate this iterator.
        grade->readOnly = true;
        grade->columns = {Coluna("DATA", "Data", 12),
                          Coluna("NUMERO_ORDEM_PAGAMENTO", "Número", 14),
                          Coluna("CODIGO_BANCO", "Banco Recebedor", 8),
                          Coluna("DESCRICAO_BANCO", "Nome", 30),
                          Coluna("NUMERO_CONTA", "Conta Corrente", 14),
                          Coluna("DESCRICAO_MOEDA", "Moeda", 22),
                          Coluna("VALOR", "Valor", 12)};
        // Kept in a variable because begin() and end() must belong to the same table; two calls to
        // OrdensPagamento would give iterators of two different ones.
        const ui::FormTable o = OrdensPagamento();
        t.insert(grade + 1, o.begin(), o.end());
    }
    // Each figure of the summary panel follows its label; the history sums close it.
    for (const Resumo& r : kResumoOP) {
        // Searched afresh on each turn, since the insert of the previous one moved the components
        // behind it.
        auto rotulo = Achar(t, QString::fromLatin1(r.rotulo));
        if (rotulo == t.end()) continue;
        t.insert(rotulo + 1, Valor(r.nome, "pnlResumoOP", "", "DS_ResumoFinanceiro", r.campo));
    }
    // This edit exists only once the loop above has created it, so the grid must be placed after
    // the loop; without lbTotalLiquido neither appears.
    if (auto ultimo = Achar(t, QStringLiteral("dbeTotalLiquidoOP")); ultimo != t.end())
        t.insert(ultimo + 1, Grade("grdResumoFinanceiroHistorico", "pnlResumoOP", "DS_ResumoFinanceiroHistorico",
                                   {Coluna("DESCRICAO_HISTORICO", "Histórico", 24), Coluna("TIPO", "Tipo", 4),
                                    Coluna("VALOR", "Valor", 12)},
                                   3));
    return t;
}

// Keeps references to the form and its main data source, so both must outlive this object. The
// queries must already exist, as they are used without a null test; only the payment order grid
// may be absent. Handlers are assigned, not chained: one set earlier on the same event is
// replaced. Nothing is opened here.
TFinanceiroOrdem::TFinanceiroOrdem(TF_OrdemVendaExportacaoDetalhe& ordem, db::DataSource& principal)
    : ordem_(ordem), principal_(principal) {
    // Pairs each query of the form with its statement; a new list needs an entry here, its format
    // handler below and its place in the destructor's list.
    const struct {
        db::Query* lista;
        QString sql;
    } listas[] = {{ordem.Q_ContratoCambio.get(), SQL_ContratoCambio()},
                  {ordem.Q_ResumoFinanceiro.get(), SQL_ResumoFinanceiro()},
                  {ordem.Q_TitulosPagarJurosContrato.get(), SQL_TitulosPagarJurosContrato()},
                  {ordem.Q_OrdensPagamento.get(), SQL_OrdensPagamento()},
                  {ordem.qryMovimentacaoFinanceira.get(), SQL_MovimentacaoFinanceira()},
                  {ordem.qryOPInvoice.get(), SQL_OPInvoice()},
                  {ordem.qryInvoiceContrato.get(), SQL_InvoiceContrato()},
                  {ordem.qryResumoFinanceiroHistorico.get(), SQL_ResumoFinanceiroHistorico()}};
    for (const auto& l : listas) l.lista->SQL().SetText(l.sql);

    ordem.Q_ContratoCambio->AfterOpen = [this](db::DataSet& d) {
        Formata(d, {"VALOR", "VALOR_TOTAL_APLICADO", "VALOR_REAIS", "VALOR_LIQUIDACAO_MOV", "VALOR_ORIGINAL",
                    "VALOR_LIQUIDACAO_MOEDA", "VARIACAO_CAMBIO"},
                kMoeda);
        // The contract's exchange rate needs four decimals; with the money format 5.4321 would
        // show as 5.43.
        Formata(d, {"VALOR_TAXA"}, QStringLiteral(",0.0000"));
        // Needs this object for the export parameters, which is why this handler captures it while
        // the ones that only format do not.
        MascaraContrato(d, "NUMERO_CONTRATO");
        // The edits showed the row before its formats were set.
        ordem_.DS_ContratoCambio.DataEvent(db::DataEvent::RecordChanged, nullptr);
    };
    ordem.Q_ResumoFinanceiro->AfterOpen = [this](db::DataSet& d) {
        // The blank after the digits is part of this format and makes it differ from kMoeda.
        Formata(d,
                {"VALOR_ESTIMADO_PREVISTO", "VALOR_ADTO_PREVISTO", "VALOR_ADTO_RECEBIDO", "VALOR_SLD_RECEBIDO",
                 "VALOR_MOV_DEBITO", "VALOR_MOV_CREDITO", "VALOR_SALDO_PREVISTO", "VALOR_SALDO_RECEBIDO",
                 "VALOR_TOTAL_LIQUIDO", "VALOR_TOTAL_LIQUIDO_OP"},
                QStringLiteral(",0.00 "));
        // Makes the summary's edits read the row again with the formats just set, as for the
        // contracts above.
        ordem_.DS_ResumoFinanceiro.DataEvent(db::DataEvent::RecordChanged, nullptr);
    };
    ordem.Q_TitulosPagarJurosContrato->AfterOpen = [](db::DataSet& d) {
        Formata(d, {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"}, kMoeda);
    };
    ordem.Q_OrdensPagamento->AfterOpen = [](db::DataSet& d) { Formata(d, {"VALOR"}, kMoeda); };
    ordem.qryMovimentacaoFinanceira->AfterOpen = [](db::DataSet& d) { Formata(d, {"VALOR"}, kMoeda); };
    ordem.qryOPInvoice->AfterOpen = [](db::DataSet& d) { Formata(d, {"VALOR_VINCULADO"}, kMoeda); };
    ordem.qryInvoiceContrato->AfterOpen = [this](db::DataSet& d) {
        Formata(d, {"VALOR_VINCULADO"}, kMoeda);
        MascaraContrato(d, "NUMERO_CONTRATO");
    };
    ordem.qryResumoFinanceiroHistorico->AfterOpen = [](db::DataSet& d) { Formata(d, {"VALOR"}, kMoeda); };
    // Only the detail lists and the history sums get their keys from this class; the four main
    // lists do not. Binding on each opening, and not once here, lets a plain close and open pick
    // up the keys of the moment.
    for (db::Query* q : {ordem.qryMovimentacaoFinanceira.get(), ordem.qryOPInvoice.get(),
                         ordem.qryInvoiceContrato.get(), ordem.qryResumoFinanceiroHistorico.get()})
        q->BeforeOpen = [this](db::DataSet& d) { ChavesDetalhe(d); };

    // The details follow the payment order in focus: a click on a cell, a move,
    // any change of the list's rows.
    ouvinte_ = ordem.DS_OrdensPagamento.AddListener([this](db::DataEvent e, db::Field*) {
        // Closing the payment orders also counts: ChavesDetalhe then finds no current row and the
        // details open empty. Other events, such as a change of a single record's data, do not
        // cause the three queries to run again.
        if (e == db::DataEvent::Scrolled || e == db::DataEvent::DataSetChanged || e == db::DataEvent::ActiveChanged)
            AtualizaDetalhesOrdemPagamento();
    });
    // Runs on each click, even when the row in focus stays the same, so a click also refreshes the
    // details.
    if (ordem.grdOrdensPagamento)
        ordem.grdOrdensPagamento->OnCellClick = [this](QObject*) { AtualizaDetalhesOrdemPagamento(); };
}

// The listener and the handlers hold this object's address, so all of them must be gone before it
// is; an event fired later would otherwise call into freed memory. The form, its data source and
// its queries must still be alive at this point.
TFinanceiroOrdem::~TFinanceiroOrdem() {
    ordem_.DS_OrdensPagamento.RemoveListener(ouvinte_);
    if (ordem_.grdOrdensPagamento) ordem_.grdOrdensPagamento->OnCellClick = nullptr;
    // The same eight queries that the constructor fills; one missing here would keep a handler
    // pointing to the destroyed object.
    for (db::Query* q : {ordem_.Q_ContratoCambio.get(), ordem_.Q_ResumoFinanceiro.get(),
                         ordem_.Q_TitulosPagarJurosContrato.get(), ordem_.Q_OrdensPagamento.get(),
                         ordem_.qryMovimentacaoFinanceira.get(), ordem_.qryOPInvoice.get(),
                         ordem_.qryInvoiceContrato.get(), ordem_.qryResumoFinanceiroHistorico.get()})
        q->AfterOpen = q->BeforeOpen = nullptr;
}

void TFinanceiroOrdem::AtualizaDetalhesOrdemPagamento() {
    for (db::Query* q : {ordem_.qryOPInvoice.get(), ordem_.qryInvoiceContrato.get(),
                         ordem_.qryMovimentacaoFinanceira.get()}) {
        q->Close();
        // Opening fires BeforeOpen, where ChavesDetalhe binds the payment order now in focus, and
        // then AfterOpen, which sets the formats on the fields again.
        q->Open();
    }
}

// Parameters are looked up by name and skipped when a statement lacks them, so one handler serves
// both the detail lists and the history sums, which have no :id_ordem_pagamento.
void TFinanceiroOrdem::ChavesDetalhe(db::DataSet& d) {
    // Valid only because this handler is hung on db::Query objects; putting it on another kind of
    // dataset would make the cast undefined.
    auto& q = static_cast<db::Query&>(d);
    db::DataSet* principal = principal_.GetDataSet();
    // While the main dataset is closed the order key is left alone, and the query runs with the
    // value it had before.
    if (principal && principal->Active())
        if (db::Param* p = q.Params().FindParam(QStringLiteral("id_ordem_venda")))
            p->SetValue(principal->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    if (db::Param* p = q.Params().FindParam(QStringLiteral("id_ordem_pagamento"))) {
        db::Query& ordens = *ordem_.Q_OrdensPagamento;
        // An open but empty list still has the field yet no row to read it from, hence the test
        // for both.
        db::Field* chave = ordens.Active() && !ordens.IsEmpty() ? ordens.FindField(QStringLiteral("ID_ORDEM_PAGAMENTO"))
                                                                : nullptr;
        // Without a payment order the key becomes null. In SQL an equality with null matches no
        // row, so the details come out empty instead of showing the previous payment order's rows.
        p->SetValue(chave ? chave->Value() : db::Value());
    }
}

// Applies the contract number mask kept in the export parameters. It is read at each opening of
// the list, so the parameters must be open by then; if they are closed or empty, the number stays
// as it is until the list is opened again.
void TFinanceiroOrdem::MascaraContrato(db::DataSet& d, const char* campo) {
    db::Field* f = d.FindField(QString::fromLatin1(campo));
    db::Query& p = *ordem_.Q_ParametroExportacao;
    db::Field* mascara = p.Active() && !p.IsEmpty() ? p.FindField(QStringLiteral("MASCARA_CONTRATO_CAMBIO")) : nullptr;
    // Blanks around the stored mask are cut off, as they would otherwise count as characters of
    // the mask.
    if (f && mascara) f->SetEditMask(mascara->AsString().trimmed());
}

}  // namespace U_OrdemVendaFinanceiro
