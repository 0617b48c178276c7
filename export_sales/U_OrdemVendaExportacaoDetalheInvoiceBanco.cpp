/*
 * Supplies the SQL text, the update statements and two small look-ups that serve an export invoice
 * form. The SQL_ functions only return text; the caller puts it on a query and binds the named
 * parameters before opening it. The Configura functions go through Atualizacao, which calls the
 * shared builder and then writes its own UPDATE. BuscaAgentePadrao and SituacaoInvoice run at
 * once, on a query from Consulta that lives no longer than the call. Nothing is remembered between
 * calls.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceBanco.h"

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace U_OrdemVendaExportacaoDetalheInvoiceBanco {

namespace {

// Stands at the head of the UPDATE as an SQL comment, so it has no effect on what the statement
// does; the shared builder receives it too.
const QString kTag = QStringLiteral("/*PROG# 7313*/");

// Insert of `inseridas`, update of `alteradas` and delete, the row found by the key
// as read.
void Atualizacao(db::UpdateSQL& upd, const QString& tabela, const QStringList& inseridas, const QStringList& alteradas,
                 const QString& chave) {
    // The builder gets the insert columns and the key, while the UPDATE below has a column list of
    // its own. A column can therefore be stored on insert and left untouched by later edits.
    U_OrdemVendaExportacaoBanco::MontaAtualizacao(upd, kTag, tabela, inseridas, chave);
    QStringList atribuicoes;
    // The columns NUMERO_COURRIER and DETALHES become "NUMERO_COURRIER = :NUMERO_COURRIER,
    // DETALHES = :DETALHES" after the join. The list must hold at least one column, or SET would
    // have nothing after it.
    for (const QString& coluna : alteradas) atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    // The :OLD_ bind keeps the WHERE apart from the SET, which may assign the key column itself,
    // as the history does.
    upd.ModifySQL().Assign({kTag, QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                                      atribuicoes.join(QStringLiteral(", ")),
                            QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :OLD_") + chave});
}

// The incoming invoices linked to the invoice with their cost accounts; the
// invoice's share of each comes from the database's apportionment.
const char* const kRealizadas =
    "  FROM TARVO_MAT.NOTA_ENTRADA_INVOICE n, TARVO_MAT.NOTA_ENTRADA ne, TARVO_MAT.FORNECEDOR f,\n"
    "       TARVO_MAT.NOTA_ENTRADA_CUSTO nec, TARVO_FIS.CONTA_CONTABIL cc\n"
    " WHERE ne.sequencial_nota_entrada = n.sequencial_nota_entrada\n"
    "   AND f.codigo_fornecedor = ne.codigo_fornecedor\n"
    "   AND nec.sequencial_nota_entrada = ne.sequencial_nota_entrada\n"
    "   AND cc.codigo_conta_contabil = nec.codigo_conta_contabil\n";

// Refers to the aliases n, nec and ne, so it can only stand in a SELECT that continues with
// kRealizadas. The NVL turns a missing share into 0, which keeps sums and differences over it from
// becoming null.
const char* const kRateio =
    "NVL(TARVO_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(n.id_invoice, nec.codigo_conta_contabil,"
    " ne.sequencial_nota_entrada), 0)";

// One selection of the generated orders; `produtos`: through the products packed
// in the containers, else through the order attached to the container.
QString PedidosGerados(bool produtos) {
    // Both variants yield the same column names in the same positions, as the UNION of the two
    // requires. For packed products the company and the order number are read from the packing
    // row, otherwise from the order.
    const QString empresa = produtos ? QStringLiteral("cp.codigo_empresa, cp.sequencial_pedido")
                                     : QStringLiteral("p.codigo_empresa, p.sequencial_pedido");
    // Without products no extra table enters the FROM list, so the placeholder is replaced by
    // nothing.
    const QString caminho =
        produtos ? QStringLiteral("TARVO_VEN.CONTAINER_PRODUTO cp, ")
                 : QString();
    // Through the products, only the order items packed in the container are listed. Through the
    // attached order there is no condition on the item, so all items of that order appear.
    const QString ligacao =
        produtos ? QStringLiteral("   AND cp.id_container = c.id_container\n"
                                  "   AND p.sequencial_pedido = cp.sequencial_pedido\n"
                                  "   AND ip.sequencial_item_pedido = cp.sequencial_item_pedido\n")
                 : QStringLiteral("   AND p.sequencial_pedido = c.sequencial_pedido\n");
    // The outer join on NOTA_SAIDA keeps orders that have no outgoing invoice yet, with a null
    // nota_saida; an order with two of them gives its items twice. The other joins are inner, so a
    // row without its customer, representative or product is left out.
    return QStringLiteral(
               "SELECT c.id_container, c.numero_container, ns.nota_saida, p.data_emissao, p.sequencial_romaneio,\n"
               "       %1, p.codigo_representante, rep.razao_social razao_social_representante,\n"
               "       p.codigo_cliente, cl.razao_social razao_social_cliente, ip.sequencial_item_pedido,\n"
               "       ip.sequencial_produto, pr.codigo_produto, pr.descricao descricao_produto, ip.quantidade,\n"
               "       ip.quantidade_expedido, ip.quantidade_peso, ip.tipo_unidade_medida\n"
               "  FROM TARVO_VEN.INVOICE i, TARVO_VEN.CONTAINER c, %2TARVO_VEN.PEDIDO p, TARVO_VEN.ITEM_PEDIDO ip,\n"
               "       TARVO_MAT.NOTA_SAIDA ns, TARVO_VEN.PRODUTO pr, TARVO_FIN.CLIENTE cl,\n"
               "       TARVO_FIN.REPRESENTANTE rep\n"
               " WHERE c.id_invoice = i.id_invoice\n"
               "%3"
               "   AND ip.sequencial_pedido = p.sequencial_pedido\n"
               "   AND ns.sequencial_pedido(+) = p.sequencial_pedido\n"
               "   AND pr.sequencial_produto = ip.sequencial_produto\n"
               "   AND cl.codigo_cliente = p.codigo_cliente\n"
               "   AND rep.codigo_representante = p.codigo_representante\n"
               "   AND i.id_invoice = :id_invoice\n")
        .arg(empresa, caminho, ligacao);
}

// Returns a query that is not open yet: the caller binds its parameters, opens it and owns it.
std::unique_ptr<db::Query> Consulta(const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

}  // namespace

// The company is an inner join, so an order whose company has no EMPRESA row yields no header at
// all.
QString SQL_OrdemVenda() {
    return QStringLiteral(
        "SELECT o.codigo_empresa || ' - ' || e.razao_social empresa, o.codigo_empresa, o.id_ordem_venda,\n"
        "       o.descricao, o.numero_referencia_frigorifico, o.numero_referencia_cliente, o.shipping_marks\n"
        "  FROM TARVO_VEN.ORDEM_VENDA o, TARVO_FIS.EMPRESA e\n"
        " WHERE e.codigo_empresa = o.codigo_empresa\n"
        "   AND o.id_ordem_venda = :id_ordem_venda");
}

// With an invoice of 1000, an advance of 200, a commission of 5 percent and 300 applied, the net
// value is 800, the commission 40, the total 760 and the balance 460. NVL wraps each whole
// expression and not the single binds: a null percentage leaves the net at 800 but makes
// commission, total and balance 0.
QString SQL_Total() {
    return QStringLiteral(
        "SELECT NVL(:VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,\n"
        "       NVL(:VALOR_INVOICE - :VALOR_ADIANTAMENTO, 0) VALOR_LIQUIDO,\n"
        "       NVL((:VALOR_INVOICE - :VALOR_ADIANTAMENTO) * :PERCENTUAL_COMISSAO / 100, 0) VALOR_COMISSAO,\n"
        "       NVL((:VALOR_INVOICE - :VALOR_ADIANTAMENTO)\n"
        "           - (:VALOR_INVOICE - :VALOR_ADIANTAMENTO) * :PERCENTUAL_COMISSAO / 100, 0) VALOR_TOTAL,\n"
        "       NVL((:VALOR_INVOICE - :VALOR_ADIANTAMENTO)\n"
        "           - (:VALOR_INVOICE - :VALOR_ADIANTAMENTO) * :PERCENTUAL_COMISSAO / 100\n"
        "           - :VALOR_APLICACAO, 0) VALOR_SALDO\n"
        "  FROM DUAL");
}

// Sorted by the row's own identifier, so the list keeps the same order each time it is reopened.
QString SQL_InvoiceEnvioBanco() {
    return QStringLiteral("SELECT * FROM TARVO_VEN.INVOICE_ENVIO_BANCO WHERE Id_Invoice = :Id_Invoice\n"
                          " ORDER BY ID_INVOICE_ENVIO_BANCO");
}

void ConfiguraEnvioBanco(db::UpdateSQL& upd) {
    // ID_INVOICE is written on insert only: an edit changes the courier number and the details but
    // cannot carry the dispatch over to another invoice.
    Atualizacao(upd, QStringLiteral("TARVO_VEN.INVOICE_ENVIO_BANCO"),
                {QStringLiteral("ID_INVOICE_ENVIO_BANCO"), QStringLiteral("ID_INVOICE"), QStringLiteral("NUMERO_COURRIER"),
                 QStringLiteral("DETALHES")},
                {QStringLiteral("NUMERO_COURRIER"), QStringLiteral("DETALHES")}, QStringLiteral("ID_INVOICE_ENVIO_BANCO"));
}

// The outer join keeps entries that have no situation, with a null descricao_situacao. Entries of
// the same date are ordered by their identifier, so their sequence is stable.
QString SQL_OrdemVendaHistorico() {
    return QStringLiteral(
        "SELECT ovh.*, s.descricao descricao_situacao\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_HISTORICO ovh, TARVO_VEN.SITUACAO_INVOICE s\n"
        " WHERE s.id_situacao_invoice(+) = ovh.id_situacao_invoice\n"
        "   AND ovh.id_invoice = :id_invoice\n"
        " ORDER BY ovh.\"DATA\", ovh.id_ordem_venda_historico");
}

void ConfiguraHistorico(db::UpdateSQL& upd) {
    const QStringList colunas = {QStringLiteral("ID_ORDEM_VENDA_HISTORICO"), QStringLiteral("ID_INVOICE"),
                                 QStringLiteral("DESCRICAO"),                QStringLiteral("DATA"),
                                 QStringLiteral("DATA_CRIACAO"),             QStringLiteral("USUARIO_CRIACAO"),
                                 QStringLiteral("DATA_ALTERACAO"),           QStringLiteral("USUARIO_ALTERACAO"),
                                 QStringLiteral("ID_SITUACAO_INVOICE")};
    // One list serves insert and update, so each column in it, creation data included, is written
    // back on an edit. DESCRICAO_SITUACAO comes from the join and is absent from the list: a form
    // may set it for display without it reaching the table.
    Atualizacao(upd, QStringLiteral("TARVO_VEN.ORDEM_VENDA_HISTORICO"), colunas, colunas,
                QStringLiteral("ID_ORDEM_VENDA_HISTORICO"));
}

QString SQL_PedidosGerados() {
    // UNION drops equal rows, so an item reached both through the packing and through the attached
    // order shows once when all its columns agree. The sort goes by column names because it
    // applies to the combined result, where the table aliases no longer exist. Each half ends in a
    // line break, which the joined text relies on.
    return PedidosGerados(true) + QStringLiteral("UNION\n") + PedidosGerados(false) +
           QStringLiteral(" ORDER BY data_emissao, numero_container, sequencial_pedido, sequencial_item_pedido");
}

// The columns of n are the ones that can be saved; the account number, the account text and the
// company name are joined for display. Both joins are inner, so a forecast without its account or
// company is not listed.
QString SQL_DespesasPrevisao() {
    return QStringLiteral(
        "SELECT n.*, cc.codigo_conta_contabil || ' - ' || cc.descricao conta_contabil, e.razao_social,\n"
        "       cc.conta, cc.descricao descricao_conta_contabil\n"
        "  FROM TARVO_VEN.INVOICE_DESPESA_PREVISAO n, TARVO_FIS.CONTA_CONTABIL cc, TARVO_FIS.EMPRESA e\n"
        " WHERE cc.codigo_conta_contabil = n.codigo_conta_contabil\n"
        "   AND e.codigo_empresa = n.codigo_empresa\n"
        "   AND n.id_invoice = :id_invoice\n"
        " ORDER BY n.codigo_conta_contabil, n.id_invoice_despesa_previsao");
}

void ConfiguraDespesasPrevisao(db::UpdateSQL& upd) {
    // DATA_CRIACAO and USUARIO_CRIACAO are in the insert list only, so an edit keeps who created
    // the forecast and when.
    Atualizacao(upd, QStringLiteral("TARVO_VEN.INVOICE_DESPESA_PREVISAO"),
                {QStringLiteral("ID_INVOICE_DESPESA_PREVISAO"), QStringLiteral("ID_INVOICE"),
                 QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_CONTA_CONTABIL"), QStringLiteral("DATA_CRIACAO"),
                 QStringLiteral("DATA_PREVISAO"), QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("VALOR")},
                {QStringLiteral("ID_INVOICE"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_CONTA_CONTABIL"),
                 QStringLiteral("DATA_PREVISAO"), QStringLiteral("VALOR")},
                QStringLiteral("ID_INVOICE_DESPESA_PREVISAO"));
}

QString SQL_NotasDespesa() {
    // There is one row per cost entry of a linked incoming invoice, so a note spread over three
    // accounts shows three times, each with its own share. The arg call acts on the first literal
    // only, before the FROM part is appended.
    return QStringLiteral("SELECT ne.codigo_empresa, ne.nota_entrada, ne.sequencial_nota_entrada, ne.data_entrada,\n"
                          "       f.razao_social, %1 VALOR,\n"
                          "       cc.codigo_conta_contabil || ' - ' || cc.descricao conta_contabil,\n"
                          "       cc.codigo_conta_contabil\n")
               .arg(QString::fromLatin1(kRateio)) +
           QString::fromLatin1(kRealizadas) +
           QStringLiteral("   AND n.id_invoice = :id_invoice\n"
                          " ORDER BY cc.codigo_conta_contabil, ne.sequencial_nota_entrada");
}

// Every forecast row counts in its account's sum, also two of the same value:
// the halves are put together whole.
QString SQL_Despesas() {
    // Each half fills the other side with 0, so an account that is only forecast or only realized
    // still gets a row. Forecasts of 100 and 50 against a realized 120 give PREVISTO 150,
    // REALIZADO 120 and DIFERENCA 30; a negative difference means more was spent than forecast.
    // :ID_INVOICE occurs in both halves and must be the same invoice.
    return QStringLiteral("SELECT codigo_conta_contabil, conta_contabil, SUM(previsto) PREVISTO, SUM(realizado) REALIZADO,\n"
                          "       SUM(previsto) - SUM(realizado) DIFERENCA\n"
                          "  FROM (SELECT cc.codigo_conta_contabil,\n"
                          "               cc.codigo_conta_contabil || ' - ' || cc.descricao conta_contabil,\n"
                          "               0 previsto, %1 realizado\n")
               .arg(QString::fromLatin1(kRateio)) +
           QString::fromLatin1(kRealizadas) +
           QStringLiteral("           AND n.id_invoice = :ID_INVOICE\n"
                          "        UNION ALL\n"
                          "        SELECT cc.codigo_conta_contabil,\n"
                          "               cc.codigo_conta_contabil || ' - ' || cc.descricao conta_contabil,\n"
                          "               NVL(d.valor, 0) previsto, 0 realizado\n"
                          "          FROM TARVO_VEN.INVOICE_DESPESA_PREVISAO d, TARVO_FIS.CONTA_CONTABIL cc\n"
                          "         WHERE cc.codigo_conta_contabil = d.codigo_conta_contabil\n"
                          "           AND d.id_invoice = :ID_INVOICE)\n"
                          " GROUP BY codigo_conta_contabil, conta_contabil\n"
                          " ORDER BY codigo_conta_contabil");
}

QString SQL_TipoExportacao() {
    // The codes are character literals, so CODIGO is text and not a number. The first SELECT gives
    // the column names for all three rows.
    return QStringLiteral("SELECT '0' CODIGO, :TIPO0 DESCRICAO FROM DUAL\n"
                          "UNION ALL SELECT '1', :TIPO1 FROM DUAL\n"
                          "UNION ALL SELECT '2', :TIPO2 FROM DUAL");
}

QString SQL_Proforma() {
    // ID_PROFORMA_INVOICE identifies the link between proforma and invoice, not the proforma
    // itself.
    return QStringLiteral("SELECT PI.ID_PROFORMA_INVOICE, P.NUMERO_PROFORMA, P.DATA_EMISSAO\n"
                          "  FROM TARVO_VEN.PROFORMA P, TARVO_VEN.PROFORMA_INVOICE PI\n"
                          " WHERE P.ID_PROFORMA = PI.ID_PROFORMA\n"
                          "   AND PI.ID_INVOICE = :ID_INVOICE");
}

int BuscaAgentePadrao(const QString& codigoEmpresa) {
    auto q = Consulta(QStringLiteral("SELECT CODIGO_AGENTE_PADRAO FROM TARVO_VEN.PARAMETRO_EXPORTACAO\n"
                                     " WHERE CODIGO_EMPRESA = :codigo_empresa"));
    // Text that is not a number converts to 0, so the search then runs for company 0 instead of
    // failing.
    q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(codigoEmpresa.toDouble());
    q->Open();
    // The caller cannot tell a company without parameters from one without a default agent: both
    // give 0.
    return q->IsEmpty() ? 0 : q->Fields(0).AsInteger();
}

std::optional<Situacao> SituacaoInvoice(const db::Value& idInvoice) {
    // The inner join makes an invoice with a null or unknown situation return no row, just like an
    // invoice that is not stored.
    auto q = Consulta(QStringLiteral("SELECT i.id_situacao_invoice, s.descricao\n"
                                     "  FROM TARVO_VEN.INVOICE i, TARVO_VEN.SITUACAO_INVOICE s\n"
                                     " WHERE s.id_situacao_invoice = i.id_situacao_invoice\n"
                                     "   AND i.id_invoice = :id_invoice"));
    q->ParamByName(QStringLiteral("id_invoice")).SetValue(idInvoice);
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    // The positions follow the select list: the identifier first, then its text.
    return Situacao{q->Fields(0).Value(), q->Fields(1).Value()};
}

}  // namespace U_OrdemVendaExportacaoDetalheInvoiceBanco
