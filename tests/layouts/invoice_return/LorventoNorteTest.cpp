// The LorventoNorte return form: positions of the header, items, observation,
// totals, carrier, tax summary and footer on a small fixture.
#include "DevolucaoFixture.h"
#include "U_Impressao_Nota_Devolucao_LorventoNorte.h"

namespace {

using devolucaofixture::DevolucaoFixture;
using U_Impressao_Nota_Devolucao_LorventoNorte::impressao_nota_devolucao_lorventonorte;

// Adds nothing to the shared fixture; it gives these tests their own suite name and access to its
// helpers.
class LorventoNorte : public DevolucaoFixture {};

// Builds one return with two items and two tax rows, prints it and compares the page cell by cell.
// Fields not set here, such as the address and the carrier, come from the fixture's defaults.
TEST_F(LorventoNorte, PrintsTheReturnAtTheFormsPositions) {
    // The three maps override fields of the entry invoice, of the client and of the return itself,
    // in that order.
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 4321}, {"DATA_EMISSAO", QDate(2026, 12, 1)}},
                               {{"NOME_FANTAZIA", u"BOA VISTA"}}, {{"OBSERVACAO", QString(150, u'X') + u'Y'}});
    // Sold in KG, so the value is weight times price, 1234.5 x 10.00 = 12,345.00, and not 3 x
    // 10.00. The CXA item below is valued by quantity, 2 x 7.50 = 15.00.
    Item(d, 77, {{"QUANTIDADE", 3.0}, {"PESO", 1234.5}, {"VALOR_UNITARIO", 10.0}});
    Item(d, 78, {{"QUANTIDADE", 2.0}, {"VALOR_UNITARIO", 7.5}}, {{"CODIGO_UNIDADE_MEDIDA", u"CXA"}});
    // The summary keeps 20 characters of this remark and pads them with two spaces, which is why
    // the table below expects it to break off at "NA D".
    Tributacao(d, {{"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0}, {"IMPOSTO_CREDITADO", 120.0}, {"OBSERVACOES", u"CREDITO DE ICMS NA DEVOLUCAO"}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 33.0}});
    Seleciona({d});
    // A print that runs through gives a result that tests false; one that is broken off compares
    // equal to "Abort", as the Nevalto tests show.
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    ASSERT_EQ(Documentos(), 1);
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 66);
    EXPECT_EQ(setup.columns, 166);

    // Leading spaces in a text belong to the check: they show the width to which a number is
    // right-aligned.
    const struct {
        int linha, coluna;
        const char16_t* texto;
    } esperado[] = {
        {2, 101, u"XX"},
        {2, 145, u"4321"},
        {7, 2, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"},
        {7, 51, u"1.202"},
        {10, 2, u"1 - MERCADO BOA VISTA LTDA"},
        {10, 110, u"11.222.333/0001-81"},
        {10, 145, u"01/12/2026"},
        {12, 2, u"RUA DAS FLORES 10"},
        {12, 90, u"CENTRO"},
        {12, 123, u"78000000"},
        {12, 145, u"02/12/2026"},
        {14, 2, u"CUIABA"},
        {14, 64, u"6533330000"},
        {14, 94, u"MT"},
        {14, 110, u"131234567"},
        // items, one line each from 22; a KG product is valued by weight
        {22, 2, u"     77"},
        {22, 11, u"PRODUTO 77"},
        {22, 86, u"000"},
        {22, 91, u"KG"},
        {22, 97, u"    003"},
        {22, 105, u"   1.234,500"},
        {22, 117, u"     10,00"},
        {22, 138, u" 12.345,00"},
        {22, 157, u"12,0"},
        {23, 91, u"CXA"},
        {23, 138, u"     15,00"},
        // totals and carrier
        {40, 12, u"1.000,00"},
        {40, 44, u"120,00"},
        {40, 80, u"0,00"},
        {40, 110, u"0,00"},
        {40, 138, u"1.234,50"},
        {42, 12, u"40,00"},
        {42, 44, u"0,00"},
        {42, 80, u"25,75"},
        {42, 110, u"33,00"},
        {42, 138, u"1.300,25"},
        {45, 4, u"TRANSPORTES RIO VERDE"},
        {45, 94, u"1"},
        {45, 103, u"QBE1A23"},
        {45, 128, u"99888777000166"},
        {47, 4, u"RODOVIA BR 163 KM 5"},
        {47, 82, u"SINOP"},
        {47, 120, u"MT"},
        {47, 128, u"132000111"},
        {49, 15, u"0"},
        {49, 34, u"CAIXA"},
        {49, 116, u"120,500"},
        {49, 142, u"100,250"},
        // tax summary from line 53 under its heading
        {52, 4, u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {53, 4, u"  1.202"},
        {53, 13, u"    1.000,00"},
        {53, 26, u"CREDITO DE ICMS NA D  "},
        {53, 51, u"      120,00"},
        {53, 68, u"12,00"},
        {61, 142, u"4321"},
    };
    ConfereGrade(esperado);
    // the observation: 150 characters, then the rest
    EXPECT_EQ(Fora({{1, 36, 11, QString(150, u'X')}, {1, 37, 11, u"Y"_qs}}), QStringList());
    // The entry number carries the same font value at the head and at the foot, while the
    // operation and the value at 45,103 have others.
    EXPECT_EQ(FonteEm(2, 145), 8);
    EXPECT_EQ(FonteEm(61, 142), 8);
    EXPECT_EQ(FonteEm(7, 2), 64);
    EXPECT_EQ(FonteEm(45, 103), 32);
}

TEST_F(LorventoNorte, ObservationJoinsItsLinesAndSplitsAt150And450) {
    const QString longa = QString(u'A').repeated(150) + QString(u'B').repeated(300) + QString(u'C').repeated(50);
    const double curta = Devolucao(1, {}, {}, {{"OBSERVACAO", u"PRIMEIRA\r\nSEGUNDA"}});
    const double media = Devolucao(1, {}, {}, {{"OBSERVACAO", QString(u'X').repeated(150) + u'Y'}});
    const double grande = Devolucao(1, {}, {}, {{"OBSERVACAO", longa}});
    // The order of selection is the order of the pages, so the last argument of At below is 1 for
    // curta, 2 for media and 3 for grande.
    Seleciona({curta, media, grande});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(At(36, 11, 1), u"PRIMEIRA SEGUNDA");
    EXPECT_EQ(At(37, 11, 1), QString());
    EXPECT_EQ(At(36, 11, 2), QString(u'X').repeated(150));
    EXPECT_EQ(At(37, 11, 2), u"Y");
    EXPECT_EQ(At(37, 11, 3), QString(u'B').repeated(300));
}

// Person type "F" gets the eleven-digit mask, where the default client gets the fourteen-digit
// one. For state "EX" the digits are left out and only the separators of the longer mask remain;
// postal code, state and registration stay empty even though two of them are set here.
TEST_F(LorventoNorte, TaxNumberFollowsThePersonTypeAndForeignClientsPrintSeparatorsOnly) {
    const double fisica = Devolucao(1, {}, {{"TIPO_PESSOA", u"F"}, {"CGC", u"12345678901"}});
    const double exterior = Devolucao(1, {}, {{"UF", u"EX"}, {"CEP", u"00000"}, {"INSCRICAO_ESTADUAL", u"ISENTO"}});
    Seleciona({fisica, exterior});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(At(10, 110, 1), u"123.456.789-01");
    EXPECT_EQ(At(10, 110, 2), u"../-");
    EXPECT_EQ(At(12, 123, 2), QString());  // postal code
    EXPECT_EQ(At(14, 94, 2), QString());   // state
    EXPECT_EQ(At(14, 110, 2), QString());  // state registration
}

TEST_F(LorventoNorte, ManyTaxRowsRunPastTheFooterLine) {
    const double d = Devolucao(1);
    for (int i = 0; i < 9; ++i) Tributacao(d, {{"BASE_CALCULO", 100.0 + i}, {"ALIQUOTA", 12.0}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(At(61, 13), u"      108,00");
    EXPECT_EQ(At(61, 142), u"5001");
}

}  // namespace
