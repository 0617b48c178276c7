/*
 * Supplies the SQL text and the short reads behind the invoice level of an export order. The
 * dataset's select and its write statements are handed out for the caller to run, while the
 * lookups here open a query of their own, copy what they need into plain values and let the query
 * go. Nothing is shared between calls except constant texts and the column list. Drawing an
 * invoice number is the one operation that changes data: it raises a counter, commits, and repeats
 * until the text is unused, so it belongs before work the caller may still want to roll back.
 */
#include "export_sales/U_InvoiceOrdemBanco.h"

#include <memory>

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace U_InvoiceOrdemBanco {

namespace {

// The caller owns the returned query, still closed and with its parameters unbound. When the
// pointer leaves scope the query goes with it, so the functions below can return early without
// cleaning up.
std::unique_ptr<db::Query> Consulta(const QStringList& linhas) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().Assign(linhas);
    return q;
}

// The row's columns by name; nullopt when the statement returns no row.
std::optional<std::vector<db::Value>> PrimeiraLinha(db::Query& q) {
    // Values are copied out by position, in select-list order, before the query closes, so the
    // result outlives it. Further rows are ignored; callers must make sure that the first one is
    // the row they want.
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    std::vector<db::Value> linha;
    for (int i = 0; i < q.FieldCount(); ++i) linha.push_back(q.Fields(i).Value());
    q.Close();
    return linha;
}

}  // namespace

// Built once and returned by reference, so callers may keep the reference. A column that the form
// edits is saved only if it stands here. CODIGO_DESPACHANTE and ID_SITUACAO_INVOICE are used by
// the joins of SQL_Invoice but are not in this list, so the statements built from it do not carry
// them.
const QStringList& ColunasGravadas() {
    static const QStringList c = {
        "ID_INVOICE", "NUMERO_INVOICE", "ID_ORDEM_VENDA", "NUMERO_RESERVA", "NOME_NAVIO", "DEAD_LINE_CARGA",
        "NUMERO_BL", "DATA_BL", "DATA_EXPECTATIVA_SAIDA", "DATA_EXPECTATIVA_CHEGADA", "DADOS_BANCO",
        "NUMERO_CONTRATO", "DATA_TAXA_CAMBIO", "VALOR_TAXA_CAMBIO", "BANCO_CO_RESPONSAVEL", "NUMERO_SD", "NUMERO_RE",
        "MODO_TRANSPORTE", "ID_COMPANHIA_TRANSPORTE", "PORTO_ORIGEM", "PORTO_DESTINO", "OBSERVACAO", "DATA_SD",
        "DATA_AVERBACAO_SD", "DATA_APROVACAO_DOCUMENTO", "DATA_ASSINATURA_DOCUMENTO", "CODIGO_EMPRESA_FATURAMENTO",
        "DEAD_LINE_DRAFT", "PERCENTUAL_COMISSAO", "TIPO_COMISSAO", "DADOS_BANCO_COMISSAO", "CODIGO_AGENTE",
        "TIPO_DECLARACAO_EXP", "NUMERO_DECLARACAO_EXP", "DATA_DECLARACAO_EXP", "DATA_ENTREGA_DOCUMENTO",
        "VALOR_PREVISTO", "NUMERO_RUC"};
    return c;
}

// The lookup tables are outer joined, so an invoice with no port, agent or transport company still
// appears, with a null description. The scalar subqueries keep one row per invoice however many
// containers it has; joining the containers directly would repeat it.
QStringList SQL_Invoice() {
    // The sale value takes the shipped figure, falls back to the ordered quantity when that is
    // null, and rounds per product line. With TIPO_UNIDADE 'P', a PESO_EXPEDIDO of 10.129 and a
    // VALOR of 3, the weight is cut to 10.12 and the line gives 30.36; with no weight and
    // QUANTIDADE 10 it gives 30. The national value selects outgoing invoices through IN, so a
    // sales order shared by two containers counts once.
    return {
        QStringLiteral("SELECT /*PROG# 7313*/ I.*,"),
        QStringLiteral("       NVL(DECODE(:utiliza_valor_base_fob, 1,"),
        QStringLiteral("           (SELECT SUM(CP.VALOR_FRETE * CP.QUANTIDADE)"),
        QStringLiteral("              FROM TARVO_VEN.CONTAINER_PRODUTO CP, TARVO_VEN.CONTAINER C"),
        QStringLiteral("             WHERE CP.ID_CONTAINER = C.ID_CONTAINER AND C.ID_INVOICE = I.ID_INVOICE),"),
        QStringLiteral("           (SELECT SUM(C.VALOR_FRETE) FROM TARVO_VEN.CONTAINER C WHERE C.ID_INVOICE = I.ID_INVOICE)),"),
        QStringLiteral("           0) VALOR_FRETE,"),
        QStringLiteral("       NVL((SELECT SUM(ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', TRUNC(CP.PESO_EXPEDIDO, 2),"),
        QStringLiteral("                                         CP.QUANTIDADE_EXPEDIDO), CP.QUANTIDADE) * CP.VALOR, 2))"),
        QStringLiteral("              FROM TARVO_VEN.CONTAINER_PRODUTO CP, TARVO_VEN.CONTAINER C"),
        QStringLiteral("             WHERE CP.ID_CONTAINER = C.ID_CONTAINER AND C.ID_INVOICE = I.ID_INVOICE), 0) VALOR_MOEDA_VENDA,"),
        QStringLiteral("       NVL((SELECT SUM(N.VALOR_TOTAL) FROM TARVO_MAT.NOTA_SAIDA N"),
        QStringLiteral("             WHERE N.SEQUENCIAL_PEDIDO IN (SELECT C.SEQUENCIAL_PEDIDO FROM TARVO_VEN.CONTAINER C"),
        QStringLiteral("                                           WHERE C.ID_INVOICE = I.ID_INVOICE)), 0) VALOR_MOEDA_NACIONAL,"),
        QStringLiteral("       CT.DESCRICAO COMPANHIA_TRANSPORTE, PO.DESCRICAO DESC_PORTO_ORIGEM,"),
        QStringLiteral("       PD.DESCRICAO DESC_PORTO_DESTINO,"),
        QStringLiteral("       DECODE(I.MODO_TRANSPORTE, 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário') DESC_MODO_TRANSPORTE,"),
        QStringLiteral("       F.RAZAO_SOCIAL RAZAO_SOCIAL_DESPACHANTE, E.RAZAO_SOCIAL DESC_EMPRESA_FATURAMENTO,"),
        QStringLiteral("       S.DESCRICAO DESCRICAO_SITUACAO, R.RAZAO_SOCIAL"),
        QStringLiteral("  FROM TARVO_VEN.INVOICE I, TARVO_VEN.COMPANHIA_TRANSPORTE CT, TARVO_VEN.PORTO PO,"),
        QStringLiteral("       TARVO_VEN.PORTO PD, TARVO_MAT.FORNECEDOR F, TARVO_FIS.EMPRESA E,"),
        QStringLiteral("       TARVO_VEN.SITUACAO_INVOICE S, TARVO_FIN.REPRESENTANTE R"),
        QStringLiteral(" WHERE I.ID_ORDEM_VENDA = :id_ordem_venda"),
        QStringLiteral("   AND I.ID_INVOICE = NVL(:id_invoice, I.ID_INVOICE)"),
        QStringLiteral("   AND CT.ID_COMPANHIA_TRANSPORTE(+) = I.ID_COMPANHIA_TRANSPORTE"),
        QStringLiteral("   AND PO.SEQUENCIAL_PORTO(+) = I.PORTO_ORIGEM"),
        QStringLiteral("   AND PD.SEQUENCIAL_PORTO(+) = I.PORTO_DESTINO"),
        QStringLiteral("   AND F.CODIGO_FORNECEDOR(+) = I.CODIGO_DESPACHANTE"),
        QStringLiteral("   AND E.CODIGO_EMPRESA(+) = I.CODIGO_EMPRESA_FATURAMENTO"),
        QStringLiteral("   AND S.ID_SITUACAO_INVOICE(+) = I.ID_SITUACAO_INVOICE"),
        QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = I.CODIGO_AGENTE"),
        QStringLiteral(" ORDER BY I.ID_INVOICE")};
}

// ID_INVOICE is passed as the key and is also among the written columns, so the insert carries the
// key value that the dataset holds.
void ConfiguraAtualizacao(db::UpdateSQL& upd) {
    U_OrdemVendaExportacaoBanco::MontaAtualizacao(upd, QStringLiteral("/*PROG# 7313*/"), QStringLiteral("TARVO_VEN.INVOICE"),
                                                  ColunasGravadas(), QStringLiteral("ID_INVOICE"));
}

// The history is outer joined, so a billed container still yields a row, with a null date, when
// the agent has no calculation yet. NVL turns a null TIPO_COMISSAO into 'X'; without it the
// comparison with 'S' would be unknown and the row would drop out. The billed test here reads the
// container's own SITUACAO, unlike InvoiceFaturada, which reads the sales order's.
QStringList SQL_VerificaPedFaturado() {
    return {QStringLiteral("SELECT H.DATA"),
            QStringLiteral("  FROM TARVO_FIN.HISTORICO_CALCULO_COMISSAO H, TARVO_VEN.ORDEM_VENDA OV,"),
            QStringLiteral("       TARVO_VEN.INVOICE I, TARVO_VEN.CONTAINER C"),
            QStringLiteral(" WHERE OV.CODIGO_AGENTE = H.CODIGO_REPRESENTANTE(+)"),
            QStringLiteral("   AND OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA AND I.ID_INVOICE = C.ID_INVOICE"),
            QStringLiteral("   AND C.ID_INVOICE = :id_invoice AND C.SITUACAO = 'F'"),
            QStringLiteral("   AND NVL(OV.TIPO_COMISSAO, 'X') <> 'S' AND NVL(I.TIPO_COMISSAO, 'X') <> 'S'"),
            QStringLiteral("   AND OV.CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral(" ORDER BY H.DATA DESC")};
}

// The highest key is chosen first and the inner joins are applied afterwards, so an incomplete
// last invoice gives nullopt and no older one is tried. With invoices 10 and 12, where 12 lacks a
// destination port, the result is empty even if 10 is complete. An order without invoices has a
// null MAX, which matches no row.
std::optional<Transporte> TransporteUltimaInvoice(double idOrdemVenda) {
    auto q = Consulta(
        {QStringLiteral("SELECT I.MODO_TRANSPORTE, I.ID_COMPANHIA_TRANSPORTE, I.PORTO_ORIGEM, I.PORTO_DESTINO,"),
         QStringLiteral("       I.DADOS_BANCO, I.BANCO_CO_RESPONSAVEL,"),
         QStringLiteral("       DECODE(I.MODO_TRANSPORTE, 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário'),"),
         QStringLiteral("       CT.DESCRICAO, PO.DESCRICAO, PD.DESCRICAO"),
         QStringLiteral("  FROM TARVO_VEN.INVOICE I, TARVO_VEN.COMPANHIA_TRANSPORTE CT, TARVO_VEN.PORTO PO,"),
         QStringLiteral("       TARVO_VEN.PORTO PD"),
         QStringLiteral(" WHERE I.ID_INVOICE = (SELECT MAX(X.ID_INVOICE) FROM TARVO_VEN.INVOICE X"),
         QStringLiteral("                        WHERE X.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)"),
         QStringLiteral("   AND CT.ID_COMPANHIA_TRANSPORTE = I.ID_COMPANHIA_TRANSPORTE"),
         QStringLiteral("   AND PO.SEQUENCIAL_PORTO = I.PORTO_ORIGEM AND PD.SEQUENCIAL_PORTO = I.PORTO_DESTINO")});
    q->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(idOrdemVenda);
    const auto l = PrimeiraLinha(*q);
    if (!l) return std::nullopt;
    const auto& v = *l;
    // The positions follow the select list above and the member order of Transporte; a change to
    // one of the three must be made in the others.
    return Transporte{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
}

// Number 57 with suffix "A" gives "57/A", and without a suffix "57". A null number gives an empty
// text whatever the suffix is, which ProximoNumeroInvoice takes as its sign to stop.
QString TextoNumeroInvoice(const db::Value& numero, const QString& sufixo) {
    if (numero.IsNull()) return {};
    const QString texto = QString::number(numero.AsInteger());
    return sufixo.isEmpty() ? texto : texto + u'/' + sufixo;
}

// The update comes first because it locks the parameter row until the commit: a second session
// waits there, and the select then reads this session's own increment. A null counter starts at 1.
// The cursor loop leaves both variables null when the company has no parameter row, where a SELECT
// INTO would raise an error.
QString ProximoNumeroInvoice(db::Connection& conexao, double empresaMatriz) {
    static const QString bloco = QStringList{QStringLiteral("DECLARE"),
                                             QStringLiteral("  v_numero NUMBER;"),
                                             QStringLiteral("  v_sufixo VARCHAR2(10);"),
                                             QStringLiteral("Begin"),
                                             QStringLiteral("  UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO"),
                                             QStringLiteral("     SET ULTIMO_NUMERO_INVOICE = NVL(ULTIMO_NUMERO_INVOICE, 0) + 1"),
                                             QStringLiteral("   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;"),
                                             QStringLiteral("  FOR r IN (SELECT ULTIMO_NUMERO_INVOICE, SUFIXO_NUMERACAO_INVOICE"),
                                             QStringLiteral("              FROM TARVO_VEN.PARAMETRO_EXPORTACAO"),
                                             QStringLiteral("             WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA) LOOP"),
                                             QStringLiteral("    v_numero := r.ULTIMO_NUMERO_INVOICE;"),
                                             QStringLiteral("    v_sufixo := r.SUFIXO_NUMERACAO_INVOICE;"),
                                             QStringLiteral("  END LOOP;"),
                                             QStringLiteral("  Commit;"),
                                             QStringLiteral("  :NUMERO := v_numero;"),
                                             QStringLiteral("  :SUFIXO := v_sufixo;"),
                                             QStringLiteral("end;")}
                                     .join(u'\n');
    static const QString usado = QStringLiteral("SELECT 1 EXISTE FROM TARVO_VEN.INVOICE I WHERE I.NUMERO_INVOICE = :NUMERO");
    // The counter rises on each pass, so the search moves on past used numbers. With the counter
    // at 41 and suffix "A", the first pass draws "42/A"; if an invoice carries that, the next pass
    // draws "43/A". The parameters are built anew each time, so no output value is left over from
    // the pass before.
    for (;;) {
        db::Params p;
        p.Add(QStringLiteral("CODIGO_EMPRESA"), empresaMatriz);
        p.Add(QStringLiteral("NUMERO"), {}, db::ParamDirection::Out);
        p.Add(QStringLiteral("SUFIXO"), {}, db::ParamDirection::Out);
        conexao.Execute(bloco, p);
        const QString numero = TextoNumeroInvoice(p.ParamByName(QStringLiteral("NUMERO")).Value(),
                                                  p.ParamByName(QStringLiteral("SUFIXO")).AsString());
        // Without a parameter row of the head company there is no number to draw.
        if (numero.isEmpty()) return numero;
        // The whole text is compared, suffix included, and across the invoices of all companies:
        // "42/A" does not clash with "42/B". A row found by Step means that the number is taken.
        db::Params n;
        n.Add(QStringLiteral("NUMERO"), numero);
        db::NativeStatement teste = conexao.Prepare(usado);
        teste.Bind(n);
        if (!teste.Step()) return numero;
    }
}

// The query has no statement and serves only to reach the library's connection. As a temporary it
// lives until the return expression ends, so it still exists while the other overload works on
// that connection.
QString ProximoNumeroInvoice(double empresaMatriz) {
    return ProximoNumeroInvoice(Consulta({})->GetConnection(), empresaMatriz);
}

// The test goes through the container's sales order, so a container not yet linked to one cannot
// make the invoice count as billed. One matching row is enough.
bool InvoiceFaturada(double idInvoice) {
    auto q = Consulta({QStringLiteral("SELECT 1 FROM TARVO_VEN.CONTAINER C, TARVO_VEN.PEDIDO P"),
                       QStringLiteral(" WHERE C.ID_INVOICE = :ID_INVOICE AND P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO"),
                       QStringLiteral("   AND P.SITUACAO = 'F'")});
    q->ParamByName(QStringLiteral("ID_INVOICE")).SetAsFloat(idInvoice);
    q->Open();
    return !q->IsEmpty();
}

// The inner select groups by container and outgoing invoice, and the outer one adds the groups up.
// The container's freight is a grouping column, not a sum: a container with three products, one
// outgoing invoice and freight 100 gives 100, not 300. Outer joins keep containers that have no
// products or no outgoing invoice. Values use the ordered quantity without rounding, so the total
// can differ from VALOR_MOEDA_VENDA in SQL_Invoice.
Totais TotaisInvoice(double idInvoice, int utilizaValorBaseFob) {
    auto q = Consulta(
        {QStringLiteral("SELECT NVL(SUM(X.VALOR_TOTAL), 0), NVL(SUM(X.VALOR_TOTAL_NF), 0),"),
         QStringLiteral("       NVL(DECODE(:utiliza_valor_base_fob, 1, SUM(X.VALOR_FRETE_ITEM), SUM(X.VALOR_FRETE_CONTAINER)), 0)"),
         QStringLiteral("  FROM (SELECT SUM(CP.QUANTIDADE * CP.VALOR) VALOR_TOTAL, NVL(N.VALOR_TOTAL, 0) VALOR_TOTAL_NF,"),
         QStringLiteral("               SUM(CP.QUANTIDADE * CP.VALOR_FRETE) VALOR_FRETE_ITEM, C.VALOR_FRETE VALOR_FRETE_CONTAINER"),
         QStringLiteral("          FROM TARVO_VEN.CONTAINER C, TARVO_VEN.CONTAINER_PRODUTO CP, TARVO_MAT.NOTA_SAIDA N"),
         QStringLiteral("         WHERE C.ID_INVOICE = :id_invoice"),
         QStringLiteral("           AND CP.ID_CONTAINER(+) = C.ID_CONTAINER"),
         QStringLiteral("           AND N.SEQUENCIAL_PEDIDO(+) = C.SEQUENCIAL_PEDIDO"),
         QStringLiteral("         GROUP BY C.ID_CONTAINER, C.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, C.VALOR_FRETE,"),
         QStringLiteral("                  N.VALOR_TOTAL) X")});
    q->ParamByName(QStringLiteral("id_invoice")).SetAsFloat(idInvoice);
    q->ParamByName(QStringLiteral("utiliza_valor_base_fob")).SetAsInteger(utilizaValorBaseFob);
    q->Open();
    // An aggregate without an outer GROUP BY returns one row even when the invoice has no
    // containers, and NVL makes its sums zero, so the fields can be read without an emptiness
    // test.
    return {q->Fields(0).AsFloat(), q->Fields(1).AsFloat(), q->Fields(2).AsFloat()};
}

}  // namespace U_InvoiceOrdemBanco
