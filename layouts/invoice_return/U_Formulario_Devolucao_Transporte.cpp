/*
 * Builds the item statement of a return and prints its rows over as many pages as they need,
 * carrying a running total across each break. AbreItens joins the three SELECTs into one result,
 * so products, discounts and free-trade-zone rows reach ImprimeItens as rows of the same shape.
 * ImprimeItens owns the counting, the total and the page change, while the layout's callbacks
 * print the row, the foot and the header. Its query has to be open already, and the page count
 * comes from Paginas, whose rule matches the breaks made in the loop.
 */
#include "U_Formulario_Devolucao_Transporte.h"

#include "U_Posicoes.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Devolucao_Transporte {

namespace {

// The 23 columns here fix the order and the names for the whole union, so a column added or moved
// must change in the other two SELECTs as well. The value is weight times price when the billing
// unit is KG, or when there is none and the product's own unit is KG; otherwise it is quantity
// times price. 10 pieces weighing 250 at a price of 4 give 1000 by KG and 40 by any other unit.
// DISTINCT merges rows the joins repeat, but the item id keeps two equal items apart. A product
// without fiscal classification stays, through the outer join.
const QStringList kProdutos{
    QStringLiteral("SELECT DISTINCT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM ID_DEVOLUCAO_CLIENTE_ITEM, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA ID_DEVOLUCAO_CLIENTE_NOTA, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE QUANTIDADE, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_UNITARIO, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE SEQUENCIAL_CONTA_CORRENTE, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.PESO PESO, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC SEQUENCIAL_CONTA_CORRENTE_CANC, "),
    QStringLiteral("       DECODE(ITEM_PEDIDO.UNIDADE_MEDIDA_FATURAMENTO, NULL, DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', "
                   "DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, "
                   "DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO), "),
    QStringLiteral("       DECODE(ITEM_PEDIDO.UNIDADE_MEDIDA_FATURAMENTO, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * "
                   "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * "
                   "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO)) VALOR_TOTAL_PRODUTO, "),
    QStringLiteral("       PRODUTO.CODIGO_PRODUTO CODIGO_PRODUTO, "),
    QStringLiteral("       DECODE(ITEM_PEDIDO.DESCRICAO_FATURAMENTO,NULL,PRODUTO.DESCRICAO_FATURAMENTO,"
                   "ITEM_PEDIDO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO, "),
    QStringLiteral("       DECODE( ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA, NULL, PRODUTO.CODIGO_UNIDADE_MEDIDA, "
                   "ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, "),
    QStringLiteral("       DECODE(TRUNC(NA.CODIGO_NATUREZA_REVERSA - TRUNC(NA.CODIGO_NATUREZA_REVERSA),1),0,"
                   "TO_CHAR(NA.CODIGO_NATUREZA_REVERSA,'9999'),TO_CHAR(NA.CODIGO_NATUREZA_REVERSA,'9999.9')) "
                   "CODIGO_NATUREZA_OPERACAO, "),
    QStringLiteral("       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA_SAIDA, "),
    QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA CODIGO_SITUACAO_TRIBUTARIA, "),
    QStringLiteral("       ITEM_GRUPO_ICMS.OBSERVACAO OBSERVACAO, "),
    QStringLiteral("       PRODUTO.EMBALAGEM EMBALAGEM, "),
    QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO DESCONTO, "),
    QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, "),
    QStringLiteral("       NOTA_SAIDA.NOTA_SAIDA NOTA_SAIDA, "),
    QStringLiteral("       0 VALOR_DESCONTO "),
    QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM, "),
    QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA, "),
    QStringLiteral("       TARVO_VEN.ITEM_SAIDA_PRODUTO, "),
    QStringLiteral("       TARVO_VEN.PRODUTO, "),
    QStringLiteral("       TARVO_FIN.CLIENTE, "),
    QStringLiteral("       TARVO_VEN.ITEM_GRUPO_ICMS, "),
    QStringLiteral("       TARVO_VEN.GRUPO_ICMS, "),
    QStringLiteral("       TARVO_MAT.ESTADO, "),
    QStringLiteral("       TARVO_MAT.NOTA_SAIDA, "),
    QStringLiteral("       TARVO_VEN.ITEM_PEDIDO, "),
    QStringLiteral("       TARVO_MAT.NATUREZA_OPERACAO NA, "),
    QStringLiteral("       TARVO_FIS.CLASSIFICACAO_FISCAL CF "),
    QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA "),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE      = :ID_DEVOLUCAO_CLIENTE "),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO        = PRODUTO.SEQUENCIAL_PRODUTO "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA         = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA         = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE                           = NOTA_SAIDA.CODIGO_CLIENTE "),
    QStringLiteral("   AND ESTADO.UF                                        = CLIENTE.UF "),
    QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS                 = PRODUTO.SEQUENCIAL_GRUPO_ICMS "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS            = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO                          = ESTADO.CODIGO_REGIAO_UF "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO      = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO "),
    QStringLiteral("   AND ITEM_PEDIDO.SEQUENCIAL_PEDIDO                    = NOTA_SAIDA.SEQUENCIAL_PEDIDO "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = "
                   "NVL(ITEM_PEDIDO.SEQUENCIAL_PRODUTO_FATURAMENTO,ITEM_PEDIDO.SEQUENCIAL_PRODUTO) "),
    QStringLiteral("   AND NA.CODIGO_NATUREZA_OPERACAO                      = ITEM_GRUPO_ICMS.CODIGO_NATUREZA_OPERACAO "),
    QStringLiteral("   AND PRODUTO.ID_CLASSIFICACAO_FISCAL                  = CF.ID_CLASSIFICACAO_FISCAL(+) "),
};

const QStringList kDescontos{
    QStringLiteral("UNION ALL "),
    QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, "),
    QStringLiteral("       NSD.VALOR VALOR_TOTAL_PRODUTO, "),
    QStringLiteral("       NULL CODIGO_PRODUTO, "),
    QStringLiteral("       DECODE(NSD.TIPO,'PR', 'DESCONTO PROMOCIONAL.....:  ', "),
    QStringLiteral("                       'CO', 'DESCONTO CONCEDIDO.......:  ', "),
    QStringLiteral("                       'SF', 'DESCONTO DE ')||TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00')||'% ' || "
                   "DECODE(NSD.TIPO, 'SF', '(Art. 84 do anexo I do RICMS)')) DESCRICAO_PRODUTO, "),
    QStringLiteral("       NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, NULL, 0, 0 "),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_DESCONTO NSD, "),
    QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN "),
    QStringLiteral(" WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral("   AND NSD.TIPO                  <> 'ES' "),
    QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE "),
};

// Same 23 columns as the discounts, with a null value because the row is only text. PEDIDO
// supplies no column, but its join drops sold invoices without an order. Validity is measured
// against the sold invoice's issue date, so printing later does not change the result.
const QStringList kSuframa{
    QStringLiteral("UNION ALL "),
    QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, "),
    QStringLiteral("       NULL VALOR_TOTAL_PRODUTO, "),
    QStringLiteral("       NULL CODIGO_PRODUTO, "),
    QStringLiteral("       'Cod. Suframa: ' || CLIENTE.SUFRAMA DESCRICAO_PRODUTO, "),
    QStringLiteral("       NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, NULL, 0, 0 "),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA, "),
    QStringLiteral("       TARVO_VEN.PEDIDO, "),
    QStringLiteral("       TARVO_FIN.CLIENTE, "),
    QStringLiteral("       TARVO_VEN.CATEGORIA_PEDIDO, "),
    QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN "),
    QStringLiteral(" WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = DCN.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral("   AND PEDIDO.SEQUENCIAL_PEDIDO                    = NOTA_SAIDA.SEQUENCIAL_PEDIDO "),
    QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE "),
    QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO "),
    QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE                    = :ID_DEVOLUCAO_CLIENTE "),
    QStringLiteral("   AND CATEGORIA_PEDIDO.VALIDA_SUFRAMA        = 1 "),
    QStringLiteral("   AND CLIENTE.SUFRAMA                        IS NOT NULL "),
    QStringLiteral("   AND CLIENTE.DATA_VALIDADE_SUFRAMA          >= NOTA_SAIDA.DATA_EMISSAO "),
};

// Both carry-over labels have 13 characters, so with 43 dots from column 8 they end at column 63,
// just before the amounts.
QString Pontos() { return Rotinas::ReplicaCaractere(u'.', 43); }

// Padding on the left lines up the two carry-over amounts: width 10 from column 65 and width 9
// from column 66 both end at column 74.
QString Total(const char* mascara, double total, int largura) {
    return CompletaEsquerda(text::FormatFloat(QString::fromLatin1(mascara), total), largura);
}

}  // namespace

QStringList Itens(bool ordenado) {
    QStringList sql = kProdutos + kDescontos + kSuframa;
    // Ordering goes by position, 11 being the product code and 1 the item id. Oracle sorts nulls
    // last in ascending order, which puts discounts and free-trade-zone rows after the products;
    // they all have id 0, so their order among themselves is not fixed. Without this line the
    // statement promises no order at all.
    if (ordenado) sql << QStringLiteral("ORDER BY 11, 1");
    return sql;
}

void ValoresPorPessoa(U_Impressao_Nota_Devolucao::Corrida& corrida) {
    using U_Impressao_Nota_Devolucao::Corrida;
    const auto campo = [&corrida](const char* nome) { return corrida.Campo(QLatin1String(nome)); };
    const bool isento = campo("TIPO_PESSOA").AsString() == u"E";
    const QString natureza = campo("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
    // Trimmed first, so that a leading blank does not become the first digit: " 5202" gives
    // "5.202".
    corrida.valores[QStringLiteral("@NATUREZA")] = natureza.left(1) + u'.' + natureza.mid(1, 15);
    corrida.valores[QStringLiteral("@CGC")] =
        isento ? QStringLiteral("00.000.000/0000-00")
               : U_Impressao_Nota_Devolucao::CgcCliente(campo("TIPO_PESSOA").AsString(), campo("CGC_CLIENTE").AsString());
    corrida.valores[QStringLiteral("@INSCRICAO")] =
        isento ? db::Value(QStringLiteral("ISENTO")) : campo("INSCRICAO_ESTADUAL_CLIENTE");
    // For other clients an empty value is stored rather than no entry, so the weight of an earlier
    // return cannot remain under this key.
    corrida.valores[QStringLiteral("@PESO_BRUTO")] = isento ? campo("PESO_BRUTO") : db::Value();
    corrida.valores[QStringLiteral("@CGC_TRANSPORTADORA")] =
        U_Impressao_Nota_Devolucao::CgcTransportadora(campo("CGC_TRANSPORTADORA").AsString(), U_TARVO::FormataCNPJ);
}

QString PaginaDe(int pagina, int paginas) {
    // Two is the least width, not the greatest: page 3 of 12 gives "03 / 12", and 100 would print
    // in full.
    const auto dois = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return dois(pagina) + QStringLiteral(" / ") + dois(paginas);
}

void AbreItens(db::Query& itens, const U_Impressao_Nota_Devolucao::Corrida& corrida, bool ordenado) {
    itens.SQL().Assign(Itens(ordenado));
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(corrida.Id());
    itens.Open();
}

// With 20 rows a page, 20 rows take 1 page, 21 take 2 and 40 take 3. porPagina must not be 0, as
// any return with rows would then divide by it.
int Paginas(int itens, int porPagina) { return itens <= porPagina ? 1 : itens / porPagina + 1; }

int ImprimeItens(U_Impressao_Nota_Devolucao::Corrida& corrida, db::Query& itens, const Transporte& transporte) {
    // Counted before the loop because the foot of the very first page may already show the page
    // count.
    const int linhas = itens.RecordCount();
    const int paginas = Paginas(linhas, transporte.porPagina);
    print::TextPrinter& rd = corrida.rd;
    int pagina = 0, naPagina = 0;
    double total = 0;
    bool transportar = false;
    corrida.linha = transporte.linhaItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++corrida.linha;
        // The brought-forward line takes a line of its own but is not added to naPagina. With
        // linhaItens 20 and 10 rows a page, the first page has rows on 21-30 and the carried
        // amount on 31; the next has the amount brought forward on 21 and rows on 22-31.
        if (transportar && total > 0) {
            rd.Imp(corrida.linha, 8, QStringLiteral("DE TRANSPORTE") + Pontos());
            rd.Imp(corrida.linha, 65, Total("###,###,##0.00", total, 10));
            transportar = false;
            ++corrida.linha;
        }
        ++naPagina;
        transporte.imprimeItem(itens, corrida.linha);
        // Added before the page test, so the carried amount includes the row just printed; it is
        // not reset at a break and keeps growing over the return.
        total += itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
        // The second condition keeps a return that fits one page from breaking when its last row
        // fills that page exactly.
        if (naPagina < transporte.porPagina || linhas <= transporte.porPagina) continue;
        transportar = true;
        ++corrida.linha;
        rd.Imp(corrida.linha, 8, QStringLiteral("A TRANSPORTAR") + Pontos());
        rd.Imp(corrida.linha, 66, Total("##,###,##0.00", total, 9));
        // The foot goes onto the page still open, so it must come before NovaPagina, and the
        // header after it. pagina is raised here first, so the first call gets 1.
        transporte.continua(++pagina, paginas);
        rd.NovaPagina();
        transporte.cabecalho();
        // When the last row caused the break, the loop ends here: the new page has its header,
        // corrida.linha stays at linhaItens and no amount is brought forward. The caller prints
        // its closing blocks from there.
        corrida.linha = transporte.linhaItens;
        naPagina = 0;
    }
    return paginas;
}

}  // namespace U_Formulario_Devolucao_Transporte
