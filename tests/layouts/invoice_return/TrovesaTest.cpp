// The Trovesa return form: the preview, the entry invoice's number, 15 item rows a
// page carried over with page numbers, the exempt person type, the free-trade
// zone, a return without carrier and a reprint.
#include "PedidoFixture.h"
#include "U_Formulario_Devolucao_Transporte.h"
#include "U_Impressao_Nota_Devolucao_Trovesa.h"

namespace {

using devolucaofixture::PedidoFixture;
using U_Impressao_Nota_Devolucao_Trovesa::impressao_nota_devolucao_trovesa;

// The user prints from the preview the run opens.
class Trovesa : public PedidoFixture {
protected:
    Trovesa() { printDialogs.onPreview = [](const print::PreviewRequest& pedido) { pedido.imprimir(); }; }
};

struct Esperado {
    int linha, coluna;
    const char16_t* texto;
};

TEST_F(Trovesa, PrintsTheFormsPositionsInThePreview) {
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 77}});
    ItemPedido(d, 42, {{"QUANTIDADE", 3.0}, {"PESO", 12.5}, {"VALOR_UNITARIO", 10.0}}, {{"CLASSIFICACAO_FISCAL", u"x"}},
               {{"DESCRICAO_FATURAMENTO", u"FILE DE PEITO DE FRANGO CONGELADO IQF"}});
    Desconto(d, {{"TIPO", u"SF"}, {"PERCENTUAL", 7.0}, {"VALOR", -8.75}});
    OutraNotaSaida(d);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 96);
    EXPECT_EQ(setup.columns, 175);
    EXPECT_TRUE(sessao->tela.RDprint().OpcoesPreview.Preview);
    ASSERT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_TRUE(printDialogs.setupsShown[0].preview);  // the set-up dialog opens with its preview ticked
    EXPECT_EQ(printDialogs.previews.size(), 1u);
    const Esperado esperado[] = {
        {4, 125, u"XX"},
        {4, 155, u"000077"},
        {11, 2, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"},
        {15, 2, u"1 - MERCADO BOA VISTA LTDA"},
        {15, 110, u"11.222.333/0001-81"},
        {15, 151, u"01/12/2026"},
        {17, 2, u"RUA DAS FLORES 10"},
        {17, 90, u"CENTRO"},
        {17, 130, u"78000000"},
        {17, 151, u"02/12/2026"},
        {20, 2, u"CUIABA"},
        {20, 75, u"6533330000"},
        {20, 103, u"MT"},
        {20, 115, u"131234567"},
        // the order item's description; weight times unit value (billed by the kilogram)
        {32, 1, u"   42"},
        {32, 11, u"FILE DE PEITO DE FRANGO CON"},
        {32, 69, u"      12,500"},
        {32, 93, u"000"},
        {32, 100, u"KG"},
        {32, 103, u"       3,000"},
        {32, 122, u"    10,00"},
        {32, 145, u"    125,00"},
        {32, 160, u"12"},
        {33, 11, u"DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)"},
        {33, 145, u"     -8,75"},
        {50, 2, u"ENTRADA DEVOLUCAO REFERENTE A:"},
        {51, 2, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
        {52, 2, u"NOTA FISCAL Nro. 4 EMITIDA EM: 20/11/2026"},
        {60, 145, u"  1.234,50"},
        {63, 3, u"     40,00"},
        {63, 40, u"     25,75"},
        {63, 145, u"  1.300,25"},
        {67, 2, u"TRANSPORTES RIO VERDE"},
        {67, 89, u"1"},
        {67, 105, u"QBE1A23"},
        {67, 135, u"99.888.777/0001-66"},
        {69, 2, u"RODOVIA BR 163 KM 5"},
        {69, 75, u"SINOP"},
        {69, 124, u"MT"},
        {69, 135, u"132000111"},
        {72, 6, u"3"},
        {72, 30, u"CAIXA"},
        {72, 150, u"    100,25"},
        {90, 151, u"000077"},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna << ' ' << Linha(e.linha).toStdString();
    EXPECT_EQ(At(72, 90), QString());  // the gross weight is the exempt client's only
    EXPECT_EQ(At(89, 153), QString());  // one page: no page number
    EXPECT_EQ(Situacao(d), u"I");
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 77);
}

TEST_F(Trovesa, PagesAreCountedFromTheBreaksTheyReallyTake) {
    const struct {
        int itens;
        QStringList numeros;  // the page line of each page
    } casos[] = {
        {15, {u""_qs}},
        {16, {u"01 / 02"_qs, u"02 / 02"_qs}},
        // a multiple of 15 ends with a page of the closing blocks alone: three pages
        {30, {u"01 / 03"_qs, u"02 / 03"_qs, u"03 / 03"_qs}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.itens);
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        const double d = Devolucao(1);
        Itens(d, caso.itens);
        Seleciona({d});
        ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
        ASSERT_EQ(Paginas(), caso.numeros.size());
        for (int p = 1; p <= Paginas(); ++p) EXPECT_EQ(At(89, 153, p), caso.numeros[p - 1]) << p;
    }
}

TEST_F(Trovesa, CarriesTheRunningTotalToTheNextPage) {
    const double d = Devolucao(1);
    Itens(d, 16);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(46, 1), u"  114");
    EXPECT_EQ(At(47, 8), u"A TRANSPORTAR..........................................."_qs);
    EXPECT_EQ(At(47, 66), u"    15,00");
    EXPECT_EQ(At(60, 3), u"**********");
    EXPECT_EQ(At(72, 150), u"**********");
    EXPECT_EQ(At(90, 151), u"005001");
    EXPECT_EQ(At(4, 155, 2), u"005001");  // the header again
    EXPECT_EQ(At(32, 8, 2), u"DE TRANSPORTE..........................................."_qs);
    EXPECT_EQ(At(32, 65, 2), u"     15,00");
    EXPECT_EQ(At(33, 1, 2), u"  115");
    EXPECT_EQ(At(60, 145, 2), u"  1.234,50");
}

// A total of 0 at the break holds the amount brought forward back until a row
// brings it above 0.
TEST_F(Trovesa, AmountBroughtForwardWaitsForAPositiveTotal) {
    const double d = Devolucao(1);
    for (int i = 0; i < 16; ++i)
        ItemPedido(d, 100 + i, {{"QUANTIDADE", 1.0}, {"VALOR_UNITARIO", i == 15 ? 4.0 : 0.0}}, {{"CODIGO_UNIDADE_MEDIDA", u"UN"}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(32, 1, 2), u"  115");
    EXPECT_EQ(At(33, 8, 2), QString());
}

TEST_F(Trovesa, ExemptClientAndFreeTradeZone) {
    const double d = Devolucao(1, {{"CODIGO_NATUREZA_OPERACAO", u"1202"}}, {{"TIPO_PESSOA", u"E"}});
    ItemPedido(d, 7);
    Suframa(d, u"200123456"_qs, QDate(2027, 1, 1));
    const double vencido = Devolucao(1);
    ItemPedido(vencido, 8);
    Suframa(vencido, u"200999999"_qs, QDate(2026, 11, 19));  // expired before the sale
    Seleciona({d, vencido});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(15, 110), u"00.000.000/0000-00");
    EXPECT_EQ(At(20, 115), u"ISENTO");
    EXPECT_EQ(At(72, 90), u"    120,50");
    EXPECT_EQ(At(32, 160), QString());  // no ICMS rate with a free-trade-zone code
    EXPECT_EQ(At(33, 11), u"Cod. Suframa: 200123456");
    EXPECT_EQ(At(33, 11, 2), QString());
}

// A return without carrier prints its carrier block blank but for the name the
// statement gives, instead of failing on the empty tax number.
TEST_F(Trovesa, ReturnWithoutCarrierPrintsTheCarrierBlockBlank) {
    const double d = Devolucao(1);
    SemTransportadora(d);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    EXPECT_EQ(At(67, 2), u"O PROPRIO");
    EXPECT_EQ(At(67, 135), QString());
    EXPECT_EQ(At(69, 135), QString());
    EXPECT_EQ(Situacao(d), u"I");
}

// The mark looks at the entry invoice; a return printed before keeps its mark
// and number, and nothing is committed for it again.
TEST_F(Trovesa, ReprintDoesNotMarkAgain) {
    const double impressa = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 9}});
    const double entradaImpressa = Devolucao(1, {{"SITUACAO", u"I"}});
    Seleciona({impressa, entradaImpressa});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 9);
    EXPECT_EQ(Situacao(entradaImpressa), u"A");
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

TEST(TransporteDevolucao, PagesOfAReturn) {
    const struct {
        int itens, porPagina, paginas;
    } casos[] = {{0, 15, 1}, {15, 15, 1}, {16, 15, 2}, {29, 15, 2}, {30, 15, 3}, {11, 11, 1}, {22, 11, 3}, {23, 11, 3}};
    for (const auto& c : casos)
        EXPECT_EQ(U_Formulario_Devolucao_Transporte::Paginas(c.itens, c.porPagina), c.paginas) << c.itens << '/' << c.porPagina;
}

}  // namespace
