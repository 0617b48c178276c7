// The Monsaro and Calveno plant layouts: the places where their forms differ
// from the firm's, the receivable slots, guideline blocks, the producer line
// and Monsaro's packing list.
#include "NotaFixture.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Monsaro.h"

namespace {

using notafixture::Layout;
using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Cumbrel_Calveno::impressao_nota_saida_cumbrel_calveno;
using U_Impressao_Nota_Saida_Cumbrel_Monsaro::impressao_nota_saida_cumbrel_monsaro;

class Plantas : public NotaFixture {
protected:
    // An invoice of the plant with one product and `titulos` receivables, printed.
    double ImprimeNota(Layout layout, int empresa, int titulos = 0, const testsupport::ColumnValues& cliente = {}) {
        const double nota = Nota(empresa, {{"QUANTIDADE_VOLUMES", 4}, {"PESO_BRUTO", 30.0}}, cliente);
        Produto(nota, 4711);
        for (int i = 1; i <= titulos; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 10.0 * i, i);
        Seleciona({nota});
        const auto erro = Imprime(layout, nota);
        EXPECT_FALSE(erro) << erro->toStdString();
        return nota;
    }
};

struct Esperado {
    int linha, coluna;
    const char* texto;
    int fonte;
};

TEST_F(Plantas, MonsaroPlacesHeaderItemsTotalsAndStub) {
    ImprimeNota(impressao_nota_saida_cumbrel_monsaro, 4);
    ASSERT_EQ(sessao->saida->SetupAt(0).columns, 150);
    const Esperado casos[] = {
        {3, 87, "XX", 0},          {3, 120, "000101", 8},        {8, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO", 0},
        {8, 48, "5.101", 0},       {11, 92, "11.222.333/0001-81", 0}, {13, 104, "78000000", 0},
        {15, 83, "MT", 0},         {15, 92, "131234567", 0},    {22, 6, "   4711", 0},
        {22, 68, "    002", 0},    {22, 91, "  10,50", 0},      {22, 104, "      5,00", 0},
        {22, 122, "     52,50", 0}, {22, 134, "12,0", 0},       {43, 21, "1.000,00", 0},
        {43, 75, "0,00", 0},       {45, 126, "1.234,56", 0},    {48, 92, "ABC1234", 0},
        {52, 11, "4", 0},          {52, 100, "30,00", 0},       {54, 30, "Pedido No. - 1", 0},
        {66, 20, "01/12/2026", 0}, {66, 36, "Cliente: CLIENTE DE TESTE LTDA", 0},
        {66, 90, "Valor Total: 1.234,56", 0}, {66, 118, "000101", 8},
    };
    for (const Esperado& c : casos) {
        EXPECT_EQ(At(c.linha, c.coluna), QString::fromUtf8(c.texto)) << c.linha << ',' << c.coluna;
        EXPECT_EQ(FonteEm(c.linha, c.coluna), c.fonte) << c.linha << ',' << c.coluna;
    }
    EXPECT_TRUE(sessao->tela.Extenso.isEmpty());  // no amount in words on the plant forms
}

TEST_F(Plantas, CalvenoPlacesHeaderItemsTotalsAndStub) {
    ImprimeNota(impressao_nota_saida_cumbrel_calveno, 5);
    const Esperado casos[] = {
        {2, 85, "XX", 0},          {2, 120, "000101", 8},       {7, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO", 0},
        {7, 47, "5.101", 0},       {10, 5, "CLIENTE DE TESTE LTDA", 0}, {11, 88, "11.222.333/0001-81", 0},
        {13, 103, "78000000", 0},  {14, 5, "CUIABA", 0},        {15, 81, "MT", 0},
        {21, 6, "   4711", 0},     {21, 72, "    002", 0},      {21, 83, "000", 0},
        {21, 87, "KG", 0},         {21, 100, "      5,00", 0},  {21, 118, "     52,50", 0},
        {21, 133, "12,0", 0},      {39, 21, "1.000,00", 0},     {41, 126, "1.234,56", 0},
        {45, 92, "ABC1234", 0},    {48, 11, "4", 0},            {49, 100, "30,00", 0},
        {50, 30, "Pedido No. - 1", 0}, {64, 118, "000101", 8},
    };
    for (const Esperado& c : casos) {
        EXPECT_EQ(At(c.linha, c.coluna), QString::fromUtf8(c.texto)) << c.linha << ',' << c.coluna;
        EXPECT_EQ(FonteEm(c.linha, c.coluna), c.fonte) << c.linha << ',' << c.coluna;
    }
}

TEST_F(Plantas, MonsaroPrintsFiveReceivablesCalvenoFour) {
    ImprimeNota(impressao_nota_saida_cumbrel_monsaro, 4, 6);
    EXPECT_EQ(At(17, 12), u"101-1");
    EXPECT_EQ(At(17, 79), u"101-2");
    EXPECT_EQ(At(18, 12), u"101-3");
    EXPECT_EQ(At(18, 123), u"     40,00");
    EXPECT_EQ(At(19, 12), u"");
    EXPECT_EQ(At(19, 79), u"101-5");
    EXPECT_EQ(At(19, 104), u"05/01/2027");
    EXPECT_EQ(At(20, 12), u"");

    ImprimeNota(impressao_nota_saida_cumbrel_calveno, 5, 6);
    EXPECT_EQ(At(18, 79), u"101-4");
    EXPECT_EQ(At(19, 79), u"");
    EXPECT_EQ(At(19, 12), u"");
}

TEST_F(Plantas, CalvenoGuidelinePricesStartUnderTheHeadingThenFillBlocks) {
    const double nota = Nota(5);
    for (int i = 0; i < 6; ++i) {
        Produto(nota, 10 + i, {{"VALOR_UNITARIO", 1.0}});
        db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
                  {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", 1002 + i}, {"PRECO", 2.0}});
    }
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel_calveno, nota));
    EXPECT_EQ(At(59, 5), u"Pauta Fiscal:");
    EXPECT_EQ(At(60, 5), u"Produto   Valor Pauta");
    EXPECT_EQ(At(61, 5), u"     10");
    EXPECT_EQ(At(61, 14), u"        2,00");
    const std::pair<int, int> lugares[] = {{58, 32}, {59, 32}, {60, 32}, {61, 32}, {58, 59}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(At(lugares[i].first, lugares[i].second), QStringLiteral("     %1").arg(11 + i)) << i;
    EXPECT_EQ(At(57, 32), u"");  // later blocks have no heading
}

TEST_F(Plantas, MonsaroGuidelineBlocksHaveHeadings) {
    const double nota = Nota(4);
    for (int i = 0; i < 5; ++i) {
        Produto(nota, 10 + i, {{"VALOR_UNITARIO", 1.0}});
        db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
                  {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", 1002 + i}, {"PRECO", 2.0}});
    }
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel_monsaro, nota));
    EXPECT_EQ(At(56, 5), u"Pauta Fiscal:");
    EXPECT_EQ(At(57, 5), u"Produto   Valor Pauta");
    EXPECT_EQ(At(58, 5), u"     10");
    EXPECT_EQ(At(61, 5), u"     13");
    EXPECT_EQ(At(57, 32), u"Produto   Valor Pauta");
    EXPECT_EQ(At(58, 32), u"     14");
    EXPECT_EQ(At(58, 41), u"        2,00");
}

TEST_F(Plantas, LongProducerTextTakesTwoLinesAndSuframaWritesOverTheFirstOnMonsaro) {
    db.Connection().Execute(QStringLiteral(
        "UPDATE TARVO_FIS.EMPRESA SET RAZAO_SOCIAL = 'FRIGORIFICO CUMBREL DA PLANTA DE MONSARO S/A', SIF = '4040'"));
    ImprimeNota(impressao_nota_saida_cumbrel_monsaro, 4, 0,
                {{"SUFRAMA", u"998877"}, {"DATA_VALIDADE_SUFRAMA", QDate(2027, 1, 1)}});
    const QString texto = QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO CUMBREL DA PLANTA DE MONSARO S/A SIF 4040");
    std::vector<QString> em55;
    for (const auto& t : sessao->saida->Texts())
        if (t.line == 55 && t.column == 5) em55.push_back(t.text);
    ASSERT_EQ(em55.size(), 2u);
    EXPECT_EQ(em55[0], texto.left(48));
    EXPECT_EQ(em55[1], u"CADASTRO SUFRAMA Nº 998877");
    EXPECT_EQ(At(56, 5), texto.mid(48));

    ImprimeNota(impressao_nota_saida_cumbrel_calveno, 5);
    EXPECT_EQ(At(51, 5), texto.left(48));
    EXPECT_EQ(At(52, 5), texto.mid(48));
}

TEST_F(Plantas, MonsaroPackingListLeavesTheLineOfATextRowEmpty) {
    const double nota = Nota(4, {{"SEQUENCIAL_ROMANEIO", 77}});
    db.Insert(QStringLiteral("TARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", 77}});
    Produto(nota, 1);
    Texto(nota, {{"DESCRICAO", u"DESCRICAO"}});
    Produto(nota, 2);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel_monsaro, nota));
    EXPECT_EQ(At(70, 11), u"CLIENTE DE TESTE LTDA");
    EXPECT_EQ(At(70, 75), u"77/000101");
    EXPECT_EQ(At(70, 114), u"01/12/2026");
    EXPECT_EQ(At(72, 9), u"      1");
    EXPECT_EQ(At(72, 17), u"PRODUTO 1");
    EXPECT_EQ(At(72, 101), u"  10,50");
    EXPECT_EQ(At(73, 17), u"");
    EXPECT_EQ(At(74, 9), u"      2");
    EXPECT_EQ(At(74, 122), u"     52,50");
}

}  // namespace
