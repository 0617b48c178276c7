// Carry-over pages and the billing type, without a database: the pages an
// invoice takes decide every "Folha n / m" it prints.
#include <gtest/gtest.h>

#include <vector>

#include "U_Corrida_Nota_Saida.h"
#include "U_Transporte.h"

namespace {

// The Astomar form's rule: 14 rows a page.
const U_Transporte::Regras kAstomar{.limite = 14, .linhaAntes = 19, .colunaATransportar = 28, .colunaDeTransporte = 10,
                                    .soTotalPositivo = true, .esperaTotal = true, .quebraNaUltima = true};

// The running total before each of `quantas` rows of `total` each.
std::vector<double> Linhas(int quantas, double total = 10) {
    std::vector<double> totais;
    for (int i = 0; i < quantas; ++i) totais.push_back(i * total);
    return totais;
}

TEST(Transporte, PagesCountTheRowsEachPageReallyHolds) {
    struct Caso {
        int linhas;
        double total;
        int paginas;
    };
    // 14 rows on the first page; 13 on the next ones once an amount was brought
    // forward, so 27 and 28 rows need three pages, not two; a page that fills on
    // the last row leaves a page for the totals; at 196 rows the count by
    // division alone would leave rows running over the totals of the last page.
    const Caso casos[] = {
        {0, 10, 1},  {1, 10, 1},  {14, 10, 1}, {15, 10, 2}, {27, 10, 3},
        {28, 10, 3}, {40, 10, 4}, {41, 10, 4}, {196, 10, 16},
        // Nothing to bring forward: every page keeps its 14 rows.
        {28, 0, 3},  {42, 0, 4},  {43, 0, 4},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(U_Transporte::ContaPaginas(kAstomar, Linhas(c.linhas, c.total), c.linhas), c.paginas)
            << c.linhas << " rows of " << c.total;
}

// The stand-alone continuous forms bring forward whatever the total, 0 included,
// so every continued page holds one row less even for an invoice worth nothing.
TEST(Transporte, AlwaysBroughtForwardHoldsOneRowLessWithAZeroTotal) {
    U_Transporte::Regras sempre = kAstomar;
    sempre.trazSempre = true;
    EXPECT_EQ(U_Transporte::ContaPaginas(kAstomar, Linhas(41, 0), 41), 3);
    EXPECT_EQ(U_Transporte::ContaPaginas(sempre, Linhas(41, 0), 41), 4);
}

TEST(Transporte, BroughtForwardWaitsForARunningTotalAboveZero) {
    // Rows 1-14 total 0: the break carries 0, and nothing is brought forward until
    // the first row after which the total is above 0 has been reached.
    U_Transporte::Contagem p(kAstomar, 20);
    for (int i = 0; i < 14; ++i) {
        EXPECT_FALSE(p.TrazAgora());
        ++p.contagem;
    }
    EXPECT_TRUE(p.Cheia());
    p.FechaPagina();
    EXPECT_FALSE(p.TrazAgora());  // row 15: total still 0
    ++p.contagem;
    p.total += 5;
    EXPECT_FALSE(p.Cheia());
    EXPECT_TRUE(p.TrazAgora());  // row 16: 5 brought forward
    EXPECT_FALSE(p.TrazAgora());
    EXPECT_DOUBLE_EQ(p.total, 5);
}

TEST(Transporte, InvoicesWithinTheCapacityNeverBreak) {
    U_Transporte::Contagem p(kAstomar, 14);
    p.contagem = 14;
    EXPECT_FALSE(p.Cheia());
    EXPECT_FALSE(p.FechaNoFim());
}

TEST(TipoFaturamento, SpeciesAndCategoryChooseTheBillingType) {
    struct Caso {
        const char16_t* especie;
        const char16_t* categoria;
        int tipo;
    };
    const Caso casos[] = {
        {u"NS", u"99", 4}, {u"NA", u"150", 5}, {u"NS", u"150", 3},
        {u"NA", u"99", 3}, {u"NF", u"99", 3},  {u"", u"", 3},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(U_Corrida_Nota_Saida::TipoFaturamento(QString::fromUtf16(c.especie), QString::fromUtf16(c.categoria)),
                  c.tipo);
}

}  // namespace
