// The Jalvira form: one page per invoice in one document after the print dialog,
// numbering that spares invoices printed before, the observation start by item
// count, the tax lines and the receipt stub.
#include "DocumentoUnico.h"
#include "U_Impressao_Nota_Saida.h"
#include "U_Impressao_Nota_Saida_Jalvira.h"

namespace {

using U_Impressao_Nota_Saida_Jalvira::impressao_nota_saida_jalvira;

// Adds no member of its own: TEST_F names the suite after the fixture class, and the builders, the
// print call and the readers are inherited. Em takes page, line and column in that order, so the
// second invoice of a run is read with a leading 2.
class Jalvira : public documentounico::DocumentoUnico {};

TEST_F(Jalvira, PrintsTheRunAsOneDocumentNumberedFromTheTable) {
    // The second list overrides columns of the invoice, the third the customer data printed in the
    // header. The 12-digit registration with state SP comes out grouped in threes, as
    // 110.042.490.114.
    const double a = Nota(1, {{"OBSERVACOES", u"CONFERIDO"}, {"SELO_FISCAL", u"S-77"}},
                          {{"UF", u"SP"}, {"INSCRICAO_ESTADUAL", u"110042490114"}});
    // Person type F with 11 digits takes the mask 123.456.789-09, where the first invoice's 14
    // digits print as 11.222.333/0001-81.
    const double b = Nota(1, {}, {{"TIPO_PESSOA", u"F"}, {"CGC", u"12345678909"}});
    // 1.5 times 1234.5 is 1851.75, so this row exercises the decimal comma, the thousands dot and
    // the left padding with blanks.
    Produto(a, 7, {{"QUANTIDADE", 1.5}, {"VALOR_UNITARIO", 1234.5}, {"TOTAL_ITEM", 1851.75}});
    Produto(b, 8);
    // Has to be set before the run: the seal line on row 15 needs this switch, and takes its
    // number S-77 from the invoice.
    Executa(u"UPDATE \"TARVO_VEN.PARAMETROS\" SET UTILIZA_SELO_FISCAL = 1"_qs);
    Seleciona({a, b});
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_EQ(Em(1, 2, 61), u"XX");
    // The number table stands at 100 before the run, so the two invoices draw 101 and 102 in the
    // order of the selection.
    EXPECT_EQ(Em(1, 2, 88), u"000101");
    EXPECT_EQ(Em(2, 2, 88), u"000102");
    EXPECT_EQ(Em(1, 7, 2), u"VENDA DE PRODUCAO DO ESTABEL");
    EXPECT_EQ(Em(1, 10, 62), u"11.222.333/0001-81");
    EXPECT_EQ(Em(2, 10, 62), u"123.456.789-09");
    EXPECT_EQ(Em(1, 14, 62), u"110.042.490.114");
    EXPECT_EQ(Em(1, 15, 10), u"ESTA NF ACOMPANHA SELO FISCAL N. S-77");
    EXPECT_EQ(Em(1, 23, 1), u"    7");
    EXPECT_EQ(Em(1, 23, 57), u"  001,5");
    EXPECT_EQ(Em(1, 23, 72), u"1.234,50");
    EXPECT_EQ(Em(1, 23, 83), u"  1.851,75");
    EXPECT_EQ(Em(1, 38, 40), u"CONFERIDO");
    // The total comes from the invoice itself and is not summed from the rows: it stays 1.234,56
    // although the single item amounts to 1.851,75.
    EXPECT_EQ(Em(1, 40, 82), u"1.234,56");
    EXPECT_EQ(Em(1, 61, 86), u"000101");
    EXPECT_EQ(Em(1, 63, 75), u"R$ 1.234,56");
    EXPECT_EQ(Situacao(a), u"I");
    EXPECT_EQ(Numero(b).AsFloat(), 102);
    // The table keeps the last number given, not the next free one: 100 plus two invoices leaves
    // 102.
    EXPECT_EQ(Sequencia(1), 102);
}

// One invoice without freight in the ICMS summary: header, seal line, item row,
// observations, totals, carrier, order line, summary and receipt stub.
TEST_F(Jalvira, FormPrintsEveryPlacement) {
    Executa(u"UPDATE \"TARVO_VEN.PARAMETROS\" SET UTILIZA_SELO_FISCAL = 1"_qs);
    const double a = NotaCheia(1);
    // Quantity 1 keeps the invoice's own species, CAIXAS on row 49; a last item of more than one
    // unit would print DIVERSOS there.
    Produto(a, 100, {{"QUANTIDADE", 1.0}});
    Executa(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET OBSERVACOES_CORPO = 'CORPO DA NOTA' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(a));
    ObservacaoFiscal(a);
    ResumoIcms(a);
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
    ASSERT_EQ(Paginas(), 1);
    // Each entry is page, line, column and expected text, with the padding blanks counted as part
    // of the text. With a single item the body observation starts on row 34 and the fiscal
    // observation follows directly on row 35.
    Posicoes({
        {1, 2, 61, "XX"},
        {1, 2, 88, "000101"},
        {1, 7, 2, "VENDA DE PRODUCAO DO ESTABEL"},
        {1, 7, 31, "5101"},
        {1, 10, 2, "CLIENTE DE TESTE LTDA"},
        {1, 10, 62, "11.222.333/0001-81"},
        {1, 10, 86, "01/12/2026"},
        {1, 12, 2, "RUA DAS FLORES 10"},
        {1, 12, 53, "CENTRO"},
        {1, 12, 73, "78000000"},
        {1, 12, 86, "02/12/2026"},
        {1, 14, 2, "CUIABA"},
        {1, 14, 37, "6533330000"},
        {1, 14, 57, "MT"},
        {1, 14, 62, "131234567"},
        {1, 15, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF123"},
        {1, 23, 1, "  100"},
        {1, 23, 7, "PRODUTO 100"},
        {1, 23, 51, "000"},
        {1, 23, 55, "KG"},
        {1, 23, 57, "    001"},
        {1, 23, 65, " 10,50"},
        {1, 23, 72, "    5,00"},
        {1, 23, 83, "     52,50"},
        {1, 23, 94, "12"},
        {1, 34, 11, "CORPO DA NOTA"},
        {1, 35, 11, "OBSERVACAO FISCAL"},
        {1, 38, 40, "OBS DA NOTA"},
        {1, 40, 14, "1.000,00"},
        {1, 40, 30, "120,00"},
        {1, 40, 55, "0,00"},
        {1, 40, 70, "0,00"},
        {1, 40, 82, "1.100,00"},
        {1, 42, 14, "15,00"},
        {1, 42, 30, "0,00"},
        {1, 42, 55, "7,00"},
        {1, 42, 70, "3,00"},
        {1, 42, 82, "1.234,56"},
        {1, 45, 2, "TRANSPORTES RAPIDO LTDA"},
        {1, 45, 57, "1"},
        {1, 45, 59, "ABC1234"},
        {1, 45, 75, "99888777000166"},
        {1, 47, 2, "AV BRASIL 500"},
        {1, 47, 48, "VARZEA GRANDE"},
        {1, 47, 70, "MS"},
        {1, 47, 75, "132000111"},
        {1, 49, 10, "3"},
        {1, 49, 20, "CAIXAS"},
        {1, 49, 67, "12,500"},
        {1, 49, 84, "10,500"},  // the weight query's, from the item rows
        {1, 51, 20, "Pedido No. - 3"},
        {1, 52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq"},
        {1, 53, 2, "   5101"},
        {1, 53, 10, "    1.000,00"},
        {1, 53, 25, "      120,00"},
        {1, 53, 39, "12,00"},
        {1, 61, 86, "000101"},
        {1, 63, 20, "CLIENTE DE TESTE LTDA"},
        {1, 63, 75, "R$ 1.234,56"},
    });
}

TEST_F(Jalvira, DeclinedPrintDialogOpensAndWritesNothing) {
    const double a = Nota(1);
    Seleciona({a});
    // Returning false stands for the user cancelling the dialog. The layout still returns without
    // an error, and the number table stays at 100, so a cancelled run uses up no number.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(a), u"F");
    EXPECT_EQ(Sequencia(1), 100);
}

TEST_F(Jalvira, EmptySelectionClosesAnEmptyDocument) {
    Seleciona({});
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, 0));
    EXPECT_EQ(Sequencia(1), 100);
    // The invoice query must be closed again even when the run had no row to print.
    EXPECT_FALSE(sessao->tela.Q_Imprime_Nota().Active());
}

// An invoice printed before keeps its number and its mark; the given numbers run
// on over the others only.
TEST_F(Jalvira, GivenNumbersSkipAnInvoicePrintedBefore) {
    const double a = Nota(1, {{"NOTA_SAIDA", 1}});
    const double b = Nota(1, {{"NOTA_SAIDA", 2}, {"SITUACAO", u"I"}});
    const double c = Nota(1, {{"NOTA_SAIDA", 3}});
    Seleciona({a, b, c});
    // A given number other than zero replaces the draw from the table, and NumeroAtual is the
    // running counter. The first invoice takes 7, the printed one keeps 2 without moving the
    // counter, the third takes 8, and 9 is left for the next.
    sessao->tela.NumeroInformado = 7;
    sessao->tela.NumeroAtual = 7;
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
    EXPECT_EQ(Em(1, 2, 88), u"000007");
    EXPECT_EQ(Em(2, 2, 88), u"000002");
    EXPECT_EQ(Em(3, 2, 88), u"000008");
    EXPECT_EQ(Numero(b).AsFloat(), 2);
    EXPECT_EQ(Numero(c).AsFloat(), 8);
    EXPECT_EQ(sessao->tela.NumeroAtual, 9);
}

TEST_F(Jalvira, ADrawnNumberAnotherPrintedInvoiceCarriesIsNeverMarked) {
    // Occupies 101, the very number the table at 100 gives next. The run has to stop with an error
    // naming it, before a document exists or the new invoice changes its state.
    Nota(1, {{"NOTA_SAIDA", 101}, {"SITUACAO", u"I"}});
    const double a = Nota(1);
    Seleciona({a});
    const auto erro = Imprime(impressao_nota_saida_jalvira, a);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101"));
    EXPECT_EQ(Situacao(a), u"F");
    EXPECT_EQ(Documentos(), 0);
}

TEST_F(Jalvira, ObservationsStartByTheNumberOfItems) {
    // The starting row does not simply grow with the item count: ten items start one row higher
    // than nine, at 33 against 34, and eleven go down to 35.
    for (const auto& [itens, linha] : std::vector<std::pair<int, int>>{{9, 34}, {10, 33}, {11, 35}, {13, 36}}) {
        SCOPED_TRACE(itens);
        const double a = Nota(1);
        Produtos(a, itens);
        Executa(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET OBSERVACOES_CORPO = 'ENTREGA' WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                    .arg(a));
        Seleciona({a});
        // Each round gets a fresh output, so that page 1 read below is this round's form and not
        // the one of the first round.
        NovaSaida();
        ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
        EXPECT_EQ(Em(1, linha, 11), u"ENTREGA");
    }
}

TEST_F(Jalvira, LongBodyObservationWrapsAtBlanksIntoLinesOf61) {
    const QString texto = u"PRODUTO PERECIVEL MANTER REFRIGERADO ENTRE DOIS E OITO GRAUS DURANTE TODO O TRANSPORTE"_qs;
    const double a = Nota(1);
    Executa(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET OBSERVACOES_CORPO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = %2")
                .arg(texto)
                .arg(a));
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
    // This line has 60 characters; adding a blank and DURANTE would make 68, past the limit of 61,
    // so the word moves down whole.
    EXPECT_EQ(Em(1, 34, 11), u"PRODUTO PERECIVEL MANTER REFRIGERADO ENTRE DOIS E OITO GRAUS");
    EXPECT_EQ(Em(1, 35, 11), u"DURANTE TODO O TRANSPORTE");
}

TEST_F(Jalvira, LastItemQuantityAboveOnePrintsDiversos) {
    const double a = Nota(1, {{"ESPECIE_VOLUMES", u"CAIXAS"}});
    Produto(a, 1, {{"QUANTIDADE", 1.0}});
    // The second row is the last one, and its quantity of 2 replaces the CAIXAS of the invoice.
    Produto(a, 2, {{"QUANTIDADE", 2.0}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
    EXPECT_EQ(Em(1, 49, 20), u"DIVERSOS");
}

TEST_F(Jalvira, FreightServiceLinesWhenABasePercentageIsSet) {
    // The base is 20 percent of the freight, 1000 to 200, and the tax to withhold is the item's 12
    // percent of that base, 24.
    Executa(u"UPDATE \"TARVO_VEN.PARAMETROS\" SET PERCENTUAL_BASE = 20, IMPRIME_FRETE_NOTA = 1"_qs);
    const double a = Nota(1, {{"FRETE", 1000.0}});
    Produto(a, 1, {{"ALIQUOTA_ICMS", 12.0}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
    EXPECT_EQ(Em(1, 42, 14), u"1.000,00");
    EXPECT_EQ(Em(1, 52, 2), u"SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    EXPECT_EQ(Em(1, 53, 5), u"VALOR DA PRESTACAO R$            1.000,00");
    EXPECT_EQ(Em(1, 54, 5), u"BASE DE CALCULO    R$              200,00");
    EXPECT_EQ(Em(1, 55, 5), u"ICMS A SER RETIDO  R$               24,00");
}

// The billing-method statement lists the products alone: the text row the
// screen's own item statement shows is gone.
TEST_F(Jalvira, IcmsSummaryWithoutFreightAndBillingMethodItems) {
    Configura("CALCULO_FATURAMENTO", u"METODO_J"_qs);
    const double a = Nota(1);
    // Inserted ahead of the product, so row 23 showing PRODUTO 1 proves that the text row was left
    // out and did not merely move down.
    Texto(a, {{"DESCRICAO", u"TEXTO DA NOTA"}});
    Produto(a, 1);
    db.Insert(u"TARVO_MAT.NOTA_SAIDA_ICMS"_qs, {{"SEQUENCIAL_NOTA_SAIDA", a}, {"CODIGO_NATUREZA_OPERACAO", u"5101"},
                                              {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 120.0}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_jalvira, a));
    EXPECT_EQ(Em(1, 23, 7), u"PRODUTO 1");
    EXPECT_EQ(Em(1, 42, 14), u"0,00");
    // Row 52 is shared: with freight and a base percentage it opens the transport service lines,
    // and here, with freight 0,00, the heading of the ICMS summary.
    EXPECT_EQ(Em(1, 52, 2), u"Nat Op Base Calc ICMS  Valor do ICMS Aliq");
    EXPECT_EQ(Em(1, 53, 2), u"   5101");
    EXPECT_EQ(Em(1, 53, 10), u"    1.000,00");
    EXPECT_EQ(Em(1, 53, 25), u"      120,00");
    EXPECT_EQ(Em(1, 53, 39), u"12,00");
}

}  // namespace
