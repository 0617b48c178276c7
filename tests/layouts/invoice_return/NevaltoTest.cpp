// The Nevalto return form: the set-up dialog, the entry invoice's number, the
// discounts among the items, the entry invoice's observations and the limit of 13
// item and observation lines.
#include "DevolucaoFixture.h"
#include "U_ImpressaoNotaDevolucaoNevalto.h"
#include "U_Impressao_Nota_Devolucao.h"

namespace {

using devolucaofixture::DevolucaoFixture;
using U_ImpressaoNotaDevolucaoNevalto::ImpressaoNotaDevolucaoNevalto;

class Nevalto : public DevolucaoFixture {};

// Covers the order of the lines between header and totals: products sorted by code, then
// discounts, one empty line, then the observations with their line break turned into a space.
TEST_F(Nevalto, PrintsProductsThenDiscountsThenObservations) {
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 123}, {"OBSERVACOES", u"DEVOLUCAO POR AVARIA\r\nNO TRANSPORTE"}});
    Item(d, 9, {{"QUANTIDADE", 4.0}, {"PESO", 20.0}, {"VALOR_UNITARIO", 3.0}});
    Item(d, 5, {{"QUANTIDADE", 2.0}, {"PESO", 8.0}, {"VALOR_UNITARIO", 2.5}});
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.5}, {"VALOR", 12.3}});
    Desconto(d, {{"TIPO", u"CO"}, {"PERCENTUAL", 1.0}, {"VALOR", 0.0}});
    // Type "ES" must not reach the page, although it has both a percentage and a value.
    Desconto(d, {{"TIPO", u"ES"}, {"PERCENTUAL", 9.0}, {"VALOR", 99.0}});
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(ImpressaoNotaDevolucaoNevalto));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 66);
    EXPECT_EQ(setup.columns, 160);
    EXPECT_TRUE(sessao->tela.RDprint().UsaGerenciadorImpr);

    const struct {
        int linha, coluna;
        const char16_t* texto;
    } esperado[] = {
        {4, 96, u"XX"},
        {4, 128, u"000123"},
        {9, 1, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"},
        {9, 52, u"1.202"},
        {12, 1, u"1 - MERCADO BOA VISTA LTDA"},
        {12, 96, u"11.222.333/0001-81"},
        {12, 138, u"01/12/2026"},
        {14, 1, u"RUA DAS FLORES 10"},
        {14, 83, u"CENTRO"},
        {14, 111, u"78000000"},
        {14, 138, u"02/12/2026"},
        {16, 1, u"CUIABA"},
        {16, 68, u"6533330000"},
        {16, 89, u"MT"},
        {16, 96, u"131234567"},
        // products by code, then the discounts; the "ES" discount is left out
        {22, 1, u"    5"},
        {22, 9, u"PRODUTO 5"},
        {22, 76, u"02013"},
        {22, 84, u"000"},
        {22, 93, u"KG"},
        {22, 97, u"  8,000"},
        {22, 108, u"      2,50"},
        {22, 127, u"     20,00"},
        {22, 145, u"12,0"},
        {23, 1, u"    9"},
        // one empty line, then the observations
        {27, 11, u"DEVOLUCAO POR AVARIA NO TRANSPORTE"},
        {41, 19, u"80,00"},
        {41, 50, u"9,60"},
        {41, 85, u"0,00"},
        {41, 140, u"1.234,50"},
        {43, 140, u"1.300,25"},
        {46, 2, u"TRANSPORTES RIO VERDE"},
        {46, 73, u"1"},
        {46, 79, u"QBE1A23"},
        {48, 2, u"RODOVIA BR 163 KM 5"},
        {50, 11, u"6"},   // the quantities returned
        {50, 20, u"CAIXA"},
        {50, 105, u"  120,500"},
        {50, 138, u"  100,250"},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna;
    // The discounts, in either order; one of value 0 shows its description only.
    const int promocional = At(24, 11).startsWith(u"DESCONTO PROMOCIONAL") ? 24 : 25;
    const int concedido = 49 - promocional;
    EXPECT_EQ(At(promocional, 11), u"DESCONTO PROMOCIONAL.....:  2.50%");
    EXPECT_EQ(At(promocional, 135), u"     12,30");
    EXPECT_EQ(At(concedido, 11), u"DESCONTO CONCEDIDO.......:  1.00%");
    EXPECT_EQ(At(concedido, 135), QString());
    EXPECT_EQ(At(26, 11), QString());
    EXPECT_EQ(FonteEm(4, 128), 8);
    // The number printed is also stored on the return, without the zeros that fill it to six
    // digits on paper.
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 123);
}

TEST_F(Nevalto, ThirteenLinesPrintAndTheFourteenthStopsBeforeTheTotals) {
    const double cabe = Devolucao(1, {{"OBSERVACOES", QString(u'O').repeated(142)}});  // 2 lines
    for (int i = 0; i < 11; ++i) Item(cabe, 100 + i);
    const double excede = Devolucao(1, {{"OBSERVACOES", u"UMA LINHA"}});
    for (int i = 0; i < 13; ++i) Item(excede, 200 + i);
    Seleciona({cabe, excede});
    // Has to be announced before Imprime, because the message comes up while the form is being
    // printed.
    dialogs.ExpectMessage(U_Impressao_Nota_Devolucao::kMaisItens);
    EXPECT_EQ(Imprime(ImpressaoNotaDevolucaoNevalto), QString(u"Abort"_qs));
    // Marking goes return by return: the one already finished keeps its "I" when a later one
    // breaks off, and the one that broke off stays "A".
    EXPECT_EQ(Situacao(cabe), u"I");
    EXPECT_EQ(Situacao(excede), u"A");
    // What was composed goes to the printer: the marked return whole, the one
    // over the limit without its totals.
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(41, 140, 1), u"1.234,50");
    EXPECT_EQ(At(34, 9, 2), u"PRODUTO 212");
    EXPECT_EQ(At(36, 11, 2), u"UMA LINHA");
    EXPECT_EQ(At(41, 140, 2), QString());
    // A broken-off print may not leave its document open, or the next print would find one already
    // begun.
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

TEST_F(Nevalto, LongObservationTakesLinesOf141Characters) {
    const double d = Devolucao(1, {{"OBSERVACOES", QString(u'O').repeated(141) + u'P'}});
    for (int i = 0; i < 11; ++i) Item(d, 100 + i);
    Seleciona({d});
    ASSERT_FALSE(Imprime(ImpressaoNotaDevolucaoNevalto));
    // The print document went to the printer: read the page there.
    EXPECT_EQ(At(34, 11), QString(u'O').repeated(141));
    EXPECT_EQ(At(35, 11), u"P");
    EXPECT_EQ(At(41, 140), u"1.234,50");
}

TEST_F(Nevalto, CancelledSetupEndsSilentlyWithNothingMarked) {
    const double d = Devolucao(1);
    Seleciona({d});
    // Returning false stands for the user cancelling the set-up dialog. Nothing has been composed
    // by then, so there is no document and no mark, and unlike the over-limit case no message is
    // expected.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(ImpressaoNotaDevolucaoNevalto), QString(u"Abort"_qs));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(d), u"A");
}

// Every selected return reaches the page, even one whose client has no entity.
TEST_F(Nevalto, ReturnOfAClientWithoutEntityStillPrints) {
    // The null ID_ENTIDADE leaves the client without an entity, yet the address still prints. The
    // seven-digit number shows that six digits is a minimum width here: a longer number is printed
    // whole.
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 1234567}}, {{"ID_ENTIDADE", db::Value()}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(ImpressaoNotaDevolucaoNevalto));
    EXPECT_EQ(At(4, 128), u"1234567");
    EXPECT_EQ(At(14, 1), u"RUA DAS FLORES 10");
    EXPECT_EQ(Situacao(d), u"I");
}

// Both returns get a page, but neither is changed: the first keeps its number 9, the second its
// "C", and the sequence stays at 100 because no new number is drawn.
TEST_F(Nevalto, ReturnInSituationIOrCIsPrintedAgainButNotMarked) {
    const double impressa = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 9}});
    const double cancelada = Devolucao(1, {}, {}, {{"SITUACAO", u"C"}});
    Seleciona({impressa, cancelada});
    ASSERT_FALSE(Imprime(ImpressaoNotaDevolucaoNevalto));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 9);
    EXPECT_EQ(Situacao(cancelada), u"C");
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}


// Every placement of the form on one return of two products, a discount and an
// observation, with every total and carrier field filled in.
TEST_F(Nevalto, PlacesEveryFieldOfItsTables) {
    const double d = Devolucao(1, {{"OBSERVACOES", u"DEVOLUCAO POR AVARIA"}});
    // Relies on the fixture's default quantity of 3, which with the 2 of the next item makes the 5
    // in the volumes box. Its value of 125,00 follows from the default weight, not from the
    // quantity.
    Item(d, 9);
    Item(d, 5, {{"QUANTIDADE", 2.0}, {"PESO", 8.0}, {"VALOR_UNITARIO", 2.5}});
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.5}, {"VALOR", 12.3}});
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(ImpressaoNotaDevolucaoNevalto));
    ASSERT_EQ(Paginas(), 1);
    // The empty line before the observation is listed as 40 spaces, because the form really places
    // blanks there. Keep texts at full width, padding included.
    const std::vector<positions::Placement> tabela{
        {1, 4, 96, u"XX"_qs}, {1, 4, 128, u"005001"_qs}, {1, 9, 1, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"_qs},
        {1, 9, 52, u"1.202"_qs}, {1, 12, 1, u"1 - MERCADO BOA VISTA LTDA"_qs}, {1, 12, 96, u"11.222.333/0001-81"_qs},
        {1, 12, 138, u"01/12/2026"_qs}, {1, 14, 1, u"RUA DAS FLORES 10"_qs}, {1, 14, 83, u"CENTRO"_qs},
        {1, 14, 111, u"78000000"_qs}, {1, 14, 138, u"02/12/2026"_qs}, {1, 16, 1, u"CUIABA"_qs},
        {1, 16, 68, u"6533330000"_qs}, {1, 16, 89, u"MT"_qs}, {1, 16, 96, u"131234567"_qs},
        // products by code, the discount, one empty line and the observation
        {1, 22, 1, u"    5"_qs}, {1, 22, 9, u"PRODUTO 5"_qs}, {1, 22, 76, u"02013"_qs}, {1, 22, 84, u"000"_qs},
        {1, 22, 93, u"KG"_qs}, {1, 22, 97, u"  8,000"_qs}, {1, 22, 108, u"      2,50"_qs},
        {1, 22, 127, u"     20,00"_qs},
        {1, 22, 145, u"12,0"_qs}, {1, 23, 1, u"    9"_qs}, {1, 23, 127, u"    125,00"_qs},
        {1, 24, 11, u"DESCONTO PROMOCIONAL.....:  2.50%"_qs}, {1, 24, 135, u"     12,30"_qs},
        {1, 25, 1, QString(40, u' ')}, {1, 26, 11, u"DEVOLUCAO POR AVARIA"_qs},
        {1, 41, 19, u"80,00"_qs}, {1, 41, 50, u"9,60"_qs}, {1, 41, 85, u"0,00"_qs}, {1, 41, 115, u"0,00"_qs},
        {1, 41, 140, u"1.234,50"_qs}, {1, 43, 19, u"40,00"_qs}, {1, 43, 50, u"0,00"_qs}, {1, 43, 85, u"25,75"_qs},
        {1, 43, 115, u"3,30"_qs}, {1, 43, 140, u"1.300,25"_qs},
        {1, 46, 2, u"TRANSPORTES RIO VERDE"_qs}, {1, 46, 73, u"1"_qs}, {1, 46, 79, u"QBE1A23"_qs},
        {1, 46, 105, u"99888777000166"_qs}, {1, 48, 2, u"RODOVIA BR 163 KM 5"_qs}, {1, 48, 70, u"SINOP"_qs},
        {1, 48, 97, u"MT"_qs}, {1, 48, 105, u"132000111"_qs}, {1, 50, 11, u"5"_qs}, {1, 50, 20, u"CAIXA"_qs},
        {1, 50, 105, u"  120,500"_qs}, {1, 50, 138, u"  100,250"_qs}};
    // Fora returns the placements that do not match the page, so an empty list is a pass.
    EXPECT_EQ(Fora(tabela), QStringList());
}

}  // namespace
