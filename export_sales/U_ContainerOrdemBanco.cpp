/*
 * Builds the SQL behind the container and product levels of an export order and runs the small
 * look-ups and database routines they need. Functions returning a QStringList hand back statement
 * text for a dataset to open; the Configura functions fill the matching write statements, drawing
 * on the same column lists, so reading and writing stay in step. Other functions run a query at
 * once through Consulta or Executa and return plain values. The Pesquisa functions return text and
 * parameters for a search, and do not run it. The only state kept between calls is the static
 * column lists.
 */
#include "export_sales/U_ContainerOrdemBanco.h"

#include <cmath>
#include <memory>

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace U_ContainerOrdemBanco {

namespace {

// An SQL comment, so it changes no result. Selects carry it right after the SELECT word, and write
// statements carry it as their first line.
const QString kTag = QStringLiteral("/*PROG# 7313*/");

// Returns the query bound to the shared session but not yet opened. The caller sets the parameters
// first, then opens it, and owns it: the result goes away with the pointer, so values must be
// copied out before that.
std::unique_ptr<db::Query> Consulta(const QStringList& linhas) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().Assign(linhas);
    return q;
}

// Parameter names come without the colon and must match the names in the block. All of them are
// set before the single execution, and nothing is handed back, so a caller that needs the effect
// has to read the tables again.
void Executa(const QStringList& bloco, const std::vector<std::pair<const char*, db::Value>>& parametros) {
    auto q = Consulta(bloco);
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->ExecSQL();
}

// Puts the prefix before each name and joins the results: ":" with A and B and the separator ", "
// gives ":A, :B", the placeholder list of an INSERT in the same order as its columns.
QString Prefixadas(const QString& prefixo, const QStringList& colunas, const QString& separador) {
    QStringList r;
    for (const QString& c : colunas) r << prefixo + c;
    return r.join(separador);
}

// The count of batches linked to the items of the container's sales order, and the
// outgoing invoices of that order (first 100 characters; null without an order).
const char* const kIniciouExpedicao =
    "(SELECT COUNT(*) FROM TARVO_VEN.ITEM_PEDIDO_LOTE L, TARVO_VEN.ITEM_PEDIDO IP"
    " WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND IP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO)";
// The first sales order that invoiced again the goods returned of the container's.
const char* const kPedidoRefaturamento =
    "(SELECT MIN(BR.SEQUENCIAL_PEDIDO) FROM TARVO_VEN.BOLETIM_OCORRENCIA_DEV BO, TARVO_VEN.BOLETIM_PEDIDO_REFATURADO BR"
    " WHERE BR.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV AND BO.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO)";

// The shipped amounts a row shows net of transfers.
const char* const kExpedidos[] = {"QUANTIDADE_EXPEDIDO", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO"};

}  // namespace

// The base list for the container's select, insert and update. A name added here reaches all of
// them, so it must be a real column of the table. A joined or computed field belongs in the select
// text instead, or the insert would name a column the table does not have.
const QStringList& ColunasInsertContainer() {
    static const QStringList c = {
        "ID_CONTAINER", "ID_INVOICE", "NUMERO_CONTAINER", "DATA_CARREGAMENTO", "LACRE", "LACRE_SIF", "NUMERO_SD",
        "NUMERO_RE", "DATA_TAXA_CAMBIO", "VALOR_TAXA_CAMBIO", "VALOR_PREVISTO", "DATA_PREVISTA", "VALOR_ADIANTAMENTO",
        "DATA_ADIANTAMENTO", "OBSERVACAO_EXPEDICAO", "VALOR_FRETE", "TIPO_ESTUFAGEM", "ID_ARMAZEM_EXPORTACAO",
        "SEQUENCIAL_NOTA_REMESSA", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "CERTIFICADO_SANITARIO1",
        "CERTIFICADO_SANITARIO2", "CERTIFICADO_SANITARIO3", "CERTIFICADO_SANITARIO4", "NUMERO_RIEX",
        "SD_RE_DIFERENTE_INVOICE", "DATA_SAIDA_ARMAZEM", "CAMBIO", "FRETE_COMPANHIA", "MARCA", "DATA_ABATE",
        "DATA_PRODUCAO", "DATA_VALIDADE", "VALOR_SEGURO", "DESTACA_FRETE_SEGURO_NOTA", "FATURAMENTO_ANTECIPADO",
        "EXPORTACAO_INDIRETA", "CODIGO_FORNECEDOR_IND", "DATA_PRODUCAO_FINAL", "DATA_VALIDADE_FINAL",
        "DATA_ABATE_FINAL"};
    return c;
}

// The insert list without its slaughter, production and validity dates. Those six are written when
// a container is inserted, while an update through this list leaves the stored dates untouched.
// The list is built once, on the first call.
const QStringList& ColunasModifyContainer() {
    static const QStringList c = [] {
        QStringList r = ColunasInsertContainer();
        // The spelling has to match the insert list exactly: removing a name that is not there
        // does nothing and gives no error, and the date would then be part of the update.
        for (const char* data : {"DATA_ABATE", "DATA_PRODUCAO", "DATA_VALIDADE", "DATA_PRODUCAO_FINAL",
                                 "DATA_VALIDADE_FINAL", "DATA_ABATE_FINAL"})
            r.removeAll(QString::fromLatin1(data));
        return r;
    }();
    return c;
}

// Reads the containers of all invoices of one order in a single result. The join to the invoice is
// a strict one because the order is known only through it. The other tables are outer joined, so a
// container still without warehouse, carrier, sales order or title is listed with those fields
// null.
QStringList SQL_Container() {
    // The stored columns the database keeps by its routines are read too.
    QStringList lidas = ColunasInsertContainer();
    // This column is selected separately with NVL, so that null reads as 0. Left in the list, it
    // would come back twice under the same name.
    lidas.removeAll(QStringLiteral("DESTACA_FRETE_SEGURO_NOTA"));
    // These are added to the local copy only. They are read for display and for the rules of the
    // form, but they never enter the lists given to the update object.
    lidas << "SEQUENCIAL_TITULO_ADIANTAMENTO" << "SEQUENCIAL_PEDIDO" << "DATA_LIBERACAO_EXPEDICAO"
          << "USUARIO_LIBERACAO_EXPEDICAO" << "TITULO_PAGAR_FRETE" << "SITUACAO";
    // The correlated subqueries refer to the container by the alias C, so that alias cannot change
    // alone. NOTA_REFATURAMENTO takes the smallest outgoing invoice, leaving out cancelled ones,
    // of the order found by PEDIDO_REFATURAMENTO; an invoice with a null situation counts as not
    // cancelled. The sort keeps the containers of one invoice together.
    return {
        QStringLiteral("SELECT ") + kTag + QStringLiteral(" C.") + lidas.join(QStringLiteral(", C.")) + u',',
        QStringLiteral("       NVL(C.DESTACA_FRETE_SEGURO_NOTA, 0) DESTACA_FRETE_SEGURO_NOTA,"),
        QStringLiteral("       A.NOME DESCRICAO_ARMAZEM, N.NOTA_SAIDA, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral("       R.PLACA_VEICULO PLACA_VEICULO_CONTAINER, R.PLACA_CARRETA,"),
        QStringLiteral("       TR.RAZAO_SOCIAL RAZAO_TRANSPORTADORA_CONTAINER, M.NOME MOTORISTA,"),
        QStringLiteral("       TP.NUMERO_TITULO, TP.DATA_VENCIMENTO, F.RAZAO_SOCIAL RAZAO_FORNECEDOR_IND,"),
        QStringLiteral("       TA.DATA_BAIXA DATA_FECHAMENTO,"),
        QStringLiteral("       DECODE(C.SEQUENCIAL_TITULO_ADIANTAMENTO, NULL, NULL,"),
        QStringLiteral("              TARVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(C.SEQUENCIAL_TITULO_ADIANTAMENTO)) VALOR_FECHAMENTO,"),
        QStringLiteral("       ") + QString::fromLatin1(kIniciouExpedicao) + QStringLiteral(" INICIOU_EXPEDICAO,"),
        QStringLiteral("       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,"),
        QStringLiteral("              SUBSTR(TARVO_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) NUMERO_NOTA,"),
        QStringLiteral("       DECODE(C.TIPO_ESTUFAGEM, 'L', 'Local', 'T', 'Armazem', 'Ambos') DESC_TIPO_ESTUFAGEM,"),
        QStringLiteral("       I.MODO_TRANSPORTE,"),
        QStringLiteral("       DECODE(C.SITUACAO, 'F', 'Faturado', 'C', 'Cancelado', 'D', 'Devolvido', 'Aberto') DESCRICAO_SITUACAO,"),
        QStringLiteral("       ") + QString::fromLatin1(kPedidoRefaturamento) + QStringLiteral(" PEDIDO_REFATURAMENTO,"),
        QStringLiteral("       (SELECT MIN(NR.NOTA_SAIDA) FROM TARVO_MAT.NOTA_SAIDA NR"),
        QStringLiteral("         WHERE NVL(NR.SITUACAO, 'A') <> 'C'"),
        QStringLiteral("           AND NR.SEQUENCIAL_PEDIDO = ") + QString::fromLatin1(kPedidoRefaturamento) +
            QStringLiteral(") NOTA_REFATURAMENTO"),
        QStringLiteral("  FROM TARVO_VEN.CONTAINER C, TARVO_VEN.INVOICE I, TARVO_VEN.ARMAZEM_EXPORTACAO A,"),
        QStringLiteral("       TARVO_MAT.NOTA_SAIDA N, TARVO_VEN.TRANSPORTADORA T, TARVO_VEN.PEDIDO P,"),
        QStringLiteral("       TARVO_VEN.ROMANEIO R, TARVO_VEN.TRANSPORTADORA TR, TARVO_RH.FUNCIONARIO M,"),
        QStringLiteral("       TARVO_FIN.TITULO_PAGAR TP, TARVO_FIN.TITULO_PAGAR TA, TARVO_MAT.FORNECEDOR F"),
        QStringLiteral(" WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = :id_ordem_venda"),
        QStringLiteral("   AND A.ID_ARMAZEM_EXPORTACAO(+) = C.ID_ARMAZEM_EXPORTACAO"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA(+) = C.SEQUENCIAL_NOTA_REMESSA"),
        QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = C.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO(+) = C.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO(+) = P.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND TR.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("   AND M.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA"),
        QStringLiteral("   AND TP.SEQUENCIAL_TITULO_PAGAR(+) = C.TITULO_PAGAR_FRETE"),
        QStringLiteral("   AND TA.SEQUENCIAL_TITULO_PAGAR(+) = C.SEQUENCIAL_TITULO_ADIANTAMENTO"),
        QStringLiteral("   AND F.CODIGO_FORNECEDOR(+) = C.CODIGO_FORNECEDOR_IND"),
        QStringLiteral(" ORDER BY C.ID_INVOICE, C.ID_CONTAINER")};
}

// Lets the shared builder prepare the statements from the insert list, then puts its own update in
// place. The order matters: the shorter update list has to be assigned last to be the one that
// stays.
void ConfiguraAtualizacaoContainer(db::UpdateSQL& upd) {
    U_OrdemVendaExportacaoBanco::MontaAtualizacao(upd, kTag, QStringLiteral("TARVO_VEN.CONTAINER"), ColunasInsertContainer(),
                                                  QStringLiteral("ID_CONTAINER"));
    QStringList atribuicoes;
    for (const QString& c : ColunasModifyContainer()) atribuicoes << c + QStringLiteral(" = :") + c;
    // The row is found by the key it had when read, through the OLD_ parameter, because
    // ID_CONTAINER is itself among the columns being set.
    upd.ModifySQL().Assign({kTag, QStringLiteral("UPDATE TARVO_VEN.CONTAINER SET ") + atribuicoes.join(QStringLiteral(", ")),
                            QStringLiteral(" WHERE ID_CONTAINER = :OLD_ID_CONTAINER")});
}

// The four rounded totals of a container product, over `base`, the amount its
// prices apply to; the last column without its comma.
QString Totais(const QString& base) {
    // The amount is multiplied first and only the product is rounded. With an amount of 10, price
    // 2.50, FOB price 2.20 and transfer discount 0.30, the totals are 25.00, 22.00, 22.00 and
    // 19.00. A null discount counts as 0, but a null price or amount makes its total null. The
    // text expects the row source to be named T.
    return QStringLiteral("       ROUND(") + base + QStringLiteral(" * T.VALOR, 2) VALOR_TOTAL,\n") +
           QStringLiteral("       ROUND(") + base + QStringLiteral(" * T.VALOR_UNITARIO_FOB, 2) VALOR_TOTAL_FOB,\n") +
           QStringLiteral("       ROUND(") + base +
           QStringLiteral(" * (T.VALOR - NVL(T.VALOR_DESCONTO_TRANSFERENCIA, 0)), 2) VALOR_TOTAL_TRANSFERENCIA,\n") +
           QStringLiteral("       ROUND(") + base +
           QStringLiteral(" * (T.VALOR_UNITARIO_FOB - NVL(T.VALOR_DESCONTO_TRANSFERENCIA, 0)), 2) VALOR_TOTAL_FOB_TRANSFERENCIA");
}

// Columns a product row reads and writes as they are. The shipped amounts are kept out because
// they are read net of transfers and need their own expression in both the select and the update.
const QStringList& ColunasProduto() {
    static const QStringList c = {"ID_CONTAINER_PRODUTO", "ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIA_EMBARQUE",
                                  "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE", "QUANTIDADE", "VALOR", "SEQUENCIAL_ITEM_PEDIDO",
                                  "VALOR_UNITARIO_FOB", "VALOR_FRETE", "PERMITE_CARREGAR_PRODUCAO_DIA",
                                  "DESATIVAR_CONTRATO", "DESATIVAR_TOLERANCIA_EXPEDICAO", "VALOR_DESCONTO_TRANSFERENCIA"};
    return c;
}

// The subquery X adds up, per container and product, what companies other than the sales order's
// company shipped, and joins it to the row of the order's company. If that company's row stores
// 100 shipped and another company's row 30, the first shows 70 and the second its own 30. Both
// uses of :id_ordem_venda must receive the same order.
QStringList SQL_ContainerProduto() {
    QStringList liquidos;
    // Each entry keeps the stored column's name for its net amount. A null transfer sum counts as
    // 0, but a null shipped amount stays null, which the totals rely on to tell that nothing has
    // shipped yet.
    for (const char* c : kExpedidos)
        liquidos << QStringLiteral("CP.%1 - NVL(X.%1, 0) %1").arg(QString::fromLatin1(c));
    QStringList somas;
    for (const char* c : kExpedidos) somas << QStringLiteral("SUM(Y.%1) %1").arg(QString::fromLatin1(c));
    // Type 'P' is priced by weight and other types by quantity. Until something has shipped, the
    // ordered quantity is used; a shipped 0 is not null and gives a total of 0. The amounts come
    // through T, the inner select, so they are the net ones and not the stored columns.
    const QString base = QStringLiteral("NVL(DECODE(T.TIPO_UNIDADE, 'P', T.PESO_EXPEDIDO, T.QUANTIDADE_EXPEDIDO), T.QUANTIDADE)");
    return {
        QStringLiteral("SELECT ") + kTag + QStringLiteral(" T.*,"),
        Totais(base),
        QStringLiteral("  FROM (SELECT CP.") + ColunasProduto().join(QStringLiteral(", CP.")) + u',',
        QStringLiteral("               DECODE(CP.CODIGO_EMPRESA, PE.CODIGO_EMPRESA, 'FATURAMENTO', 'TRANSFERENCIA') TIPO_EXPEDICAO,"),
        QStringLiteral("               ") + liquidos.join(QStringLiteral(", ")) + u',',
        QStringLiteral("               DECODE(CP.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,"),
        QStringLiteral("               DECODE((SELECT COUNT(*) FROM TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER CE"),
        QStringLiteral("                        WHERE CE.ID_CONTAINER = CP.ID_CONTAINER AND CE.CODIGO_EMPRESA = CP.CODIGO_EMPRESA"),
        QStringLiteral("                          AND CE.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO), 0, 'Não', 'Sim') CRITERIOS,"),
        QStringLiteral("               PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO"),
        QStringLiteral("          FROM TARVO_VEN.CONTAINER_PRODUTO CP, TARVO_VEN.CONTAINER C, TARVO_VEN.INVOICE I,"),
        QStringLiteral("               TARVO_VEN.PEDIDO PE, TARVO_VEN.PRODUTO PR,"),
        QStringLiteral("               (SELECT Y.SEQUENCIAL_PRODUTO, Y.ID_CONTAINER, PY.CODIGO_EMPRESA, ") +
            somas.join(QStringLiteral(", ")),
        QStringLiteral("                  FROM TARVO_VEN.CONTAINER_PRODUTO Y, TARVO_VEN.CONTAINER CY, TARVO_VEN.INVOICE IY,"),
        QStringLiteral("                       TARVO_VEN.PEDIDO PY"),
        QStringLiteral("                 WHERE CY.ID_CONTAINER = Y.ID_CONTAINER AND IY.ID_INVOICE = CY.ID_INVOICE"),
        QStringLiteral("                   AND IY.ID_ORDEM_VENDA = :id_ordem_venda"),
        QStringLiteral("                   AND PY.SEQUENCIAL_PEDIDO = CY.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                   AND Y.CODIGO_EMPRESA <> PY.CODIGO_EMPRESA"),
        QStringLiteral("                 GROUP BY Y.SEQUENCIAL_PRODUTO, Y.ID_CONTAINER, PY.CODIGO_EMPRESA) X"),
        QStringLiteral("         WHERE C.ID_CONTAINER = CP.ID_CONTAINER AND I.ID_INVOICE = C.ID_INVOICE"),
        QStringLiteral("           AND I.ID_ORDEM_VENDA = :id_ordem_venda"),
        QStringLiteral("           AND PE.SEQUENCIAL_PEDIDO(+) = C.SEQUENCIAL_PEDIDO"),
        QStringLiteral("           AND PR.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("           AND X.SEQUENCIAL_PRODUTO(+) = CP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("           AND X.ID_CONTAINER(+) = CP.ID_CONTAINER"),
        QStringLiteral("           AND X.CODIGO_EMPRESA(+) = CP.CODIGO_EMPRESA) T"),
        QStringLiteral(" ORDER BY T.ID_CONTAINER, T.SEQUENCIA_EMBARQUE, T.CODIGO_EMPRESA")};
}

// Writes product rows that were read net of transfers. The insert stores the shipped amounts as
// given, since there is no earlier value to adjust, while the update must turn a change of the net
// figure into a change of the stored one.
void ConfiguraAtualizacaoProduto(db::UpdateSQL& upd) {
    // A copy, so that adding the shipped amounts for the insert does not alter the shared list,
    // which the update below goes through on its own.
    QStringList colunas = ColunasProduto();
    for (const char* c : kExpedidos) colunas << QString::fromLatin1(c);
    upd.InsertSQL().Assign({kTag, QStringLiteral("INSERT INTO TARVO_VEN.CONTAINER_PRODUTO (") +
                                      colunas.join(QStringLiteral(", ")) + u')',
                            QStringLiteral("VALUES (") + Prefixadas(QStringLiteral(":"), colunas, QStringLiteral(", ")) + u')'});
    // With 100 stored and 30 transferred, the row shows 70. Typing 75 stores 100 + 75 - 70 = 105,
    // which reads back as 75; storing 75 directly would lose the transferred 30. DECODE treats two
    // nulls as equal, so an amount that was and remains null leaves the column alone.
    QStringList atribuicoes;
    for (const QString& c : ColunasProduto())
        atribuicoes << (c == u"SEQUENCIA_EMBARQUE" ? QStringLiteral("SEQUENCIA_EMBARQUE = NVL(:SEQUENCIA_EMBARQUE, 1)")
                                                   : c + QStringLiteral(" = :") + c);
    // An amount left as it was keeps the stored one; a changed one moves it by the change.
    for (const char* c : kExpedidos)
        atribuicoes << QStringLiteral("%1 = DECODE(:%1, :OLD_%1, %1, NVL(%1, 0) + NVL(:%1, 0) - NVL(:OLD_%1, 0))")
                           .arg(QString::fromLatin1(c));
    // The row is found by container, company and product as they were read, so a company or
    // product changed in the edit still reaches its old row. The update and the delete share this
    // condition.
    const QString onde = QStringLiteral(" WHERE ID_CONTAINER = :OLD_ID_CONTAINER AND CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA"
                                        " AND SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO");
    upd.ModifySQL().Assign({kTag, QStringLiteral("UPDATE TARVO_VEN.CONTAINER_PRODUTO SET ") +
                                      atribuicoes.join(QStringLiteral(",\n       ")),
                            onde});
    upd.DeleteSQL().Assign({kTag, QStringLiteral("DELETE FROM TARVO_VEN.CONTAINER_PRODUTO") + onde});
}

// A count returns one row even for a container without products, with 0 in QUANTIDADE. The caller
// has to look at that value, because the result itself is never empty.
QStringList SQL_VerificaProduto() {
    return {QStringLiteral("SELECT COUNT(1) QUANTIDADE FROM TARVO_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :ID_CONTAINER")};
}

namespace {
// Groups order items by price, counting items and not goods. Three items priced 5, 5 and 6 give
// two rows: 5 with 2 and 6 with 1. A null or 0 order or product switches that filter off, and with
// both off the items of all orders are counted. When nothing matches there are no rows at all.
QStringList LocalizaItens(const QString& colunas, const QString& grupo) {
    return {QStringLiteral("SELECT ") + colunas + QStringLiteral(", COUNT(*) QUANTIDADE"),
            QStringLiteral("  FROM TARVO_VEN.ORDEM_VENDA_ITEM OI"),
            QStringLiteral(" WHERE (OI.ID_ORDEM_VENDA = :id_ordem_venda OR NVL(:id_ordem_venda, 0) = 0)"),
            QStringLiteral("   AND (OI.SEQUENCIAL_PRODUTO = :sequencial_produto OR NVL(:sequencial_produto, 0) = 0)"),
            QStringLiteral(" GROUP BY ") + grupo};
}
}  // namespace

// The columns have no aliases here, so the same text can serve as select list and as grouping.
QStringList SQL_LocalizaProduto() {
    const QString c = QStringLiteral("OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE, OI.VALOR_UNITARIO");
    return LocalizaItens(c, c);
}

// The grouping is passed separately because the select renames the price to VALOR, and the GROUP
// BY needs the column itself.
QStringList SQL_LocalizaItem() {
    return LocalizaItens(QStringLiteral("OI.VALOR_UNITARIO VALOR"), QStringLiteral("OI.VALOR_UNITARIO"));
}

// Looks the product up by its CODIGO_PRODUTO, not by its internal sequence. When the order has the
// product in more than one item, the one with the lowest ID_ORDEM_VENDA_ITEM wins. A null order or
// code matches nothing and so gives an empty optional.
std::optional<ItemOrdem> ItemDoProduto(const db::Value& idOrdem, const db::Value& codigoProduto) {
    auto q = Consulta({QStringLiteral("SELECT ") + kTag + QStringLiteral(" OI.TIPO_UNIDADE, OI.VALOR_UNITARIO,"),
                       QStringLiteral("       OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE"),
                       QStringLiteral("  FROM TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.PRODUTO P"),
                       QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO"),
                       QStringLiteral("   AND OI.ID_ORDEM_VENDA = :id_ordem_venda AND P.CODIGO_PRODUTO = :codigo_produto"),
                       QStringLiteral(" ORDER BY OI.ID_ORDEM_VENDA_ITEM")});
    q->ParamByName(QStringLiteral("id_ordem_venda")).SetValue(idOrdem);
    q->ParamByName(QStringLiteral("codigo_produto")).SetValue(codigoProduto);
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    // The values are taken by position, so the order of the select list must stay the order of the
    // members of ItemOrdem.
    return ItemOrdem{q->Fields(0).Value(), q->Fields(1).Value(), q->Fields(2).Value(), q->Fields(3).Value()};
}

// Reaches the invoice lines through the order's storage remittances and takes the prices from the
// order's items. A line whose product is not in the order drops out, and a product held by two
// order items comes back once for each. No sort is given, so callers cannot count on the order of
// the rows.
std::vector<ItemRemessa> ItensNotaRemessa(const db::Value& idOrdem, const db::Value& notaRemessa) {
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG# 7313*/ RA.CODIGO_EMPRESA_ARMAZENAGEM, I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA,"),
         QStringLiteral("       I.QUANTIDADE, I.PESO, PR.CODIGO_PRODUTO, PR.DESCRICAO, OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE,"),
         QStringLiteral("       OI.VALOR_UNITARIO, RI.QUANTIDADE QUANTIDADE_REMESSA, I.SEQUENCIAL_NOTA_SAIDA"),
         QStringLiteral("  FROM TARVO_VEN.REMESSA_ARMAZENAGEM RA, TARVO_MAT.NOTA_SAIDA N, TARVO_VEN.ITEM_SAIDA_PRODUTO I,"),
         QStringLiteral("       TARVO_VEN.REMESSA_ARMAZENAGEM_ITEM RI, TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.PRODUTO PR"),
         QStringLiteral(" WHERE RA.ID_ORDEM_VENDA = :id_ordem_venda"),
         QStringLiteral("   AND RA.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"),
         QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
         QStringLiteral("   AND RA.ID_ORDEM_VENDA = OI.ID_ORDEM_VENDA"),
         QStringLiteral("   AND I.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO"),
         QStringLiteral("   AND RA.ID_REMESSA_ARMAZENAGEM = RI.ID_REMESSA_ARMAZENAGEM"),
         QStringLiteral("   AND I.SEQUENCIAL_PRODUTO = RI.SEQUENCIAL_PRODUTO(+)"),
         QStringLiteral("   AND I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
         QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_remessa")});
    q->ParamByName(QStringLiteral("id_ordem_venda")).SetValue(idOrdem);
    q->ParamByName(QStringLiteral("sequencial_nota_remessa")).SetAsString(notaRemessa.AsString());
    q->Open();
    std::vector<ItemRemessa> itens;
    // Copies the values out before the query is destroyed. The indexes follow the select list and
    // the members of ItemRemessa, so a column must be added at the same place in both. The last
    // selected column, the invoice's sequence, is not carried over.
    for (q->First(); !q->Eof(); q->Next()) {
        auto v = [&](int i) { return q->Fields(i).Value(); };
        itens.push_back({v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10)});
    }
    return itens;
}

// Lists one container's products by whether its shipping has been released. Without a releasing
// user all its products appear; with one, only those whose order item belongs to the container's
// sales order. The two branches exclude each other, so UNION ALL repeats no row.
QStringList SQL_ItensContainer() {
    // Same choice of amount as in SQL_ContainerProduto, but the shipped columns here are the
    // stored ones, rounded to three decimals and not net of transfers. A row with 100 stored and
    // 30 transferred is totalled over 100 here and over 70 there.
    const QString base = QStringLiteral("NVL(DECODE(T.TIPO_UNIDADE, 'P', T.PESO_EXPEDIDO, T.QUANTIDADE_EXPEDIDO), T.QUANTIDADE)");
    // Shared by both branches, since UNION ALL needs the same columns in the same order. The
    // rounded amounts get their own names back so that the outer select can use them.
    const QString colunas = QStringLiteral(
        "CP.ID_CONTAINER_PRODUTO, CP.ID_CONTAINER, CP.CODIGO_EMPRESA, CP.SEQUENCIA_EMBARQUE, CP.SEQUENCIAL_PRODUTO,"
        " CP.TIPO_UNIDADE, CP.QUANTIDADE, CP.VALOR, CP.SEQUENCIAL_ITEM_PEDIDO, CP.VALOR_UNITARIO_FOB, CP.VALOR_FRETE,"
        " ROUND(CP.QUANTIDADE_EXPEDIDO, 3) QUANTIDADE_EXPEDIDO, ROUND(CP.PESO_EXPEDIDO, 3) PESO_EXPEDIDO,"
        " CP.PERMITE_CARREGAR_PRODUCAO_DIA, CP.DESATIVAR_CONTRATO, CP.DESATIVAR_TOLERANCIA_EXPEDICAO,"
        " CP.VALOR_DESCONTO_TRANSFERENCIA, CP.DESCRICAO_CLIENTE, CP.NUMERO_RE, CP.DRAWBACK,"
        " ROUND(CP.PESO_BRUTO_EXPEDIDO, 3) PESO_BRUTO_EXPEDIDO, CP.LOCAL_EXPEDICAO, I.ID_INVOICE, I.ID_ORDEM_VENDA,"
        " DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL, SUBSTR(TARVO_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) NUMERO_NOTA,"
        " P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA");
    // Ends inside the WHERE clause, so each branch can append its own condition starting with AND.
    const QString de = QStringLiteral(
        "  FROM TARVO_VEN.CONTAINER_PRODUTO CP, TARVO_VEN.PRODUTO P, TARVO_VEN.CONTAINER C, TARVO_VEN.INVOICE I,"
        " TARVO_FIS.EMPRESA E WHERE P.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO AND C.ID_CONTAINER = CP.ID_CONTAINER"
        " AND I.ID_INVOICE = C.ID_INVOICE AND E.CODIGO_EMPRESA(+) = CP.CODIGO_EMPRESA AND CP.ID_CONTAINER = :id_container");
    // TOTAL_SEM_ID is a sum over the whole result, so each row carries the same number: how many
    // of the listed rows have no ID_CONTAINER_PRODUTO.
    return {
        QStringLiteral("SELECT ") + kTag + QStringLiteral(" T.*,"),
        Totais(base) + u',',
        QStringLiteral("       DECODE(T.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,"),
        QStringLiteral("       DECODE(T.LOCAL_EXPEDICAO, 'L', 'Local', 'Terceiro') DESCRICAO_LOCAL_EXPEDICAO,"),
        QStringLiteral("       DECODE((SELECT COUNT(*) FROM TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER X"),
        QStringLiteral("                WHERE X.ID_CONTAINER_PRODUTO = T.ID_CONTAINER_PRODUTO), 0, 'Não', 'Sim') CRITERIOS,"),
        QStringLiteral("       SUM(DECODE(T.ID_CONTAINER_PRODUTO, NULL, 1, 0)) OVER () TOTAL_SEM_ID"),
        QStringLiteral("  FROM (SELECT ") + colunas,
        de + QStringLiteral(" AND C.USUARIO_LIBERACAO_EXPEDICAO IS NULL"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT ") + colunas,
        de + QStringLiteral(" AND C.USUARIO_LIBERACAO_EXPEDICAO IS NOT NULL AND CP.SEQUENCIAL_ITEM_PEDIDO IN"),
        QStringLiteral("            (SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM TARVO_VEN.ITEM_PEDIDO IP"),
        QStringLiteral("              WHERE IP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO)) T"),
        QStringLiteral(" ORDER BY T.ID_CONTAINER, T.SEQUENCIA_EMBARQUE, T.CODIGO_EMPRESA")};
}

// Writes to the same table as ConfiguraAtualizacaoProduto, but finds the row by its own key. The
// shipped amounts are assigned directly, without the old and new difference, because this list
// reads them without subtracting transfers.
void ConfiguraAtualizacaoItens(db::UpdateSQL& upd) {
    static const QStringList colunas = {
        "ID_CONTAINER_PRODUTO", "ID_CONTAINER", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE", "QUANTIDADE", "VALOR",
        "VALOR_UNITARIO_FOB", "VALOR_FRETE", "QUANTIDADE_EXPEDIDO", "PESO_EXPEDIDO", "PERMITE_CARREGAR_PRODUCAO_DIA",
        "DESATIVAR_CONTRATO", "DESATIVAR_TOLERANCIA_EXPEDICAO", "SEQUENCIA_EMBARQUE", "CODIGO_EMPRESA",
        "VALOR_DESCONTO_TRANSFERENCIA", "PESO_BRUTO_EXPEDIDO", "DESCRICAO_CLIENTE", "NUMERO_RE", "DRAWBACK",
        "LOCAL_EXPEDICAO"};
    U_OrdemVendaExportacaoBanco::MontaAtualizacao(upd, kTag, QStringLiteral("TARVO_VEN.CONTAINER_PRODUTO"), colunas,
                                                  QStringLiteral("ID_CONTAINER_PRODUTO"));
    // The update keeps the key and writes sequence 1 for an empty one.
    QStringList atribuicoes;
    // Skipping the first entry is what leaves the key out of the update, so ID_CONTAINER_PRODUTO
    // has to stay at the head of the list.
    for (const QString& c : colunas.mid(1))
        atribuicoes << c + (c == u"SEQUENCIA_EMBARQUE" ? QStringLiteral(" = NVL(:SEQUENCIA_EMBARQUE, 1)") : QStringLiteral(" = :") + c);
    // Assigned after the shared builder has run, so that this update is the one that remains.
    upd.ModifySQL().Assign({kTag, QStringLiteral("UPDATE TARVO_VEN.CONTAINER_PRODUTO SET ") + atribuicoes.join(QStringLiteral(", ")),
                            QStringLiteral(" WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO")});
}

// Repeats in memory the rule the selects use for VALOR_TOTAL, so a row being edited can be
// totalled without a query; a change to one must be made in the other. For type 'P' with no weight
// shipped, quantity 3 and price 1.337, the base is 3 and the result 4.01. Halves round away from
// zero.
double TotalProduto(const db::Value& tipoUnidade, const db::Value& quantidadeExpedido, const db::Value& pesoExpedido,
                    const db::Value& quantidade, double valor) {
    const db::Value& expedido = tipoUnidade.AsString() == u"P" ? pesoExpedido : quantidadeExpedido;
    // The test is for null and not for zero: a shipped amount of 0 is used as it is and does not
    // fall back to the ordered quantity.
    const double base = expedido.IsNull() ? quantidade.AsFloat() : expedido.AsFloat();
    return std::round(base * valor * 100) / 100;
}

// The spreading is done by the database routine, so product rows already loaded show the new
// freight only after they are read again. The product parameter is sent as 0, not as null.
void RateioFreteMaritimo(const db::Value& empresa, const db::Value& idContainer) {
    Executa({QStringLiteral("BEGIN"),
             QStringLiteral("  TARVO_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO(:codigo_empresa, :id_container, "
                            ":id_container_produto);"),
             QStringLiteral("END;")},
            {{"codigo_empresa", empresa}, {"id_container", idContainer}, {"id_container_produto", 0}});
}

// The copying happens wholly in the database and the keys of the new containers are not returned.
// The lists have to be read again to show them.
void CopiarContainer(const db::Value& idContainer, const db::Value& idInvoice, int quantidade) {
    Executa({QStringLiteral("BEGIN"),
             QStringLiteral("  TARVO_VEN.PKG_CONTAINER.COPIAR(:id_container, :id_invoice_destino, :quantidade);"),
             QStringLiteral("END;")},
            {{"id_container", idContainer}, {"id_invoice_destino", idInvoice}, {"quantidade", quantidade}});
}

// Turns an invoice number, as chosen from PesquisaInvoices, into the key that CopiarContainer
// expects. It looks through the invoices of all orders and returns a null value when the number is
// unknown, so the caller must test for null before using it.
db::Value IdInvoicePorNumero(const QString& numero) {
    auto q = Consulta({QStringLiteral("SELECT ID_INVOICE FROM TARVO_VEN.INVOICE WHERE NUMERO_INVOICE = :numero_invoice")});
    q->ParamByName(QStringLiteral("numero_invoice")).SetAsString(numero);
    q->Open();
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

namespace {
// Pairs a search text with its parameters. Values travel as bound parameters and are never joined
// into the text; their names omit the colon and must match the placeholders. Searches without
// conditions leave the list empty.
Pesquisa Com(const QString& sql, std::initializer_list<std::pair<const char*, db::Value>> valores = {}) {
    Pesquisa p{sql, {}};
    for (const auto& [nome, valor] : valores) p.parametros.Add(QString::fromLatin1(nome), valor);
    return p;
}
}  // namespace

// The quoted aliases serve as column headings and, in Oracle, are also the exact names of the
// result columns, accents and case included. Code that reads a chosen column by name depends on
// this spelling, here and in the other searches.
Pesquisa PesquisaArmazem() {
    return Com(QStringLiteral("SELECT /*PRG# 7313*/ T.ID_ARMAZEM_EXPORTACAO \"Código\", T.NOME \"Armazem Exportação\""
                              " FROM TARVO_VEN.ARMAZEM_EXPORTACAO T"));
}

// Offers only the invoices remitted for this order to this warehouse. With a null warehouse the
// comparison matches nothing and the list is empty. "Nota Saída" is the invoice's number, while
// "Código" is the internal sequence that the container stores in SEQUENCIAL_NOTA_REMESSA.
Pesquisa PesquisaNotaRemessa(const db::Value& idOrdem, const db::Value& idArmazem) {
    return Com(QStringLiteral("SELECT /*PRG# 7313*/ N.NOTA_SAIDA \"Nota Saída\", N.DATA_EMISSAO \"Emissão\","
                              " N.SEQUENCIAL_PEDIDO \"Pedido\", C.CODIGO_CLIENTE \"Cliente\", C.RAZAO_SOCIAL \"Razão Social\","
                              " N.SEQUENCIAL_NOTA_SAIDA \"Código\""
                              " FROM TARVO_MAT.NOTA_SAIDA N, TARVO_FIN.CLIENTE C, TARVO_VEN.REMESSA_ARMAZENAGEM R"
                              " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
                              " AND R.ID_ORDEM_VENDA = :id_ordem_venda AND R.ID_ARMAZEM_EXPORTACAO = :id_armazem_exportacao"),
               {{"id_ordem_venda", idOrdem}, {"id_armazem_exportacao", idArmazem}});
}

Pesquisa PesquisaTransportadora() {
    return Com(QStringLiteral("SELECT /*PRG# 7313*/ T.SEQUENCIAL_TRANSPORTADORA \"Transportadora\","
                              " T.RAZAO_SOCIAL \"Razão Social\" FROM TARVO_VEN.TRANSPORTADORA T"));
}

Pesquisa PesquisaEmpresa() {
    return Com(QStringLiteral("SELECT /*PRG# 7313*/ E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\""
                              " FROM TARVO_FIS.EMPRESA E"));
}

// The order's items are tested with IN and not joined, so a product that appears in several items
// is offered once.
Pesquisa PesquisaProdutoOrdem(const db::Value& idOrdem) {
    return Com(QStringLiteral("SELECT /*PRG# 7313*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\""
                              " FROM TARVO_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO IN"
                              " (SELECT OI.SEQUENCIAL_PRODUTO FROM TARVO_VEN.ORDEM_VENDA_ITEM OI"
                              " WHERE OI.ID_ORDEM_VENDA = :id_ordem_venda)"),
               {{"id_ordem_venda", idOrdem}});
}

// The list shows the invoice number but not its key, which is why a choice made here goes through
// IdInvoicePorNumero before it can be used as a target.
Pesquisa PesquisaInvoices(const db::Value& idOrdem) {
    return Com(QStringLiteral("SELECT /*PRG# 7313*/ I.NUMERO_INVOICE \"Invoice\", I.NUMERO_RESERVA \"Reserva\","
                              " I.NOME_NAVIO \"Navio\", I.NUMERO_BL \"No. BL\" FROM TARVO_VEN.INVOICE I"
                              " WHERE I.ID_ORDEM_VENDA = :id_ordem_venda"),
               {{"id_ordem_venda", idOrdem}});
}

}  // namespace U_ContainerOrdemBanco
