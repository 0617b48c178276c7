// Nevalto's form: its places, the receivables flowing along the header lines, the
// item limit of 13 with the freight line counted, and the SUFRAMA exemption.
#include "NotaFixture.h"
#include "U_ImpressaoNotaSaidaNevalto.h"
#include "U_Impressao_Nota_Saida.h"

namespace {

using notafixture::NotaFixture;
using U_ImpressaoNotaSaidaNevalto::ImpressaoNotaSaidaNevalto;

class Nevalto : public NotaFixture {
protected:
    QString Situacao(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsString();
    }
};

TEST_F(Nevalto, PrintsHeaderItemsAndFooterAtTheFormsPlaces) {
    const double nota = Nota(1, {{"QUANTIDADE_VOLUMES", 3}, {"ESPECIE_VOLUMES", u"CAIXAS"}, {"PESO_BRUTO", 25.0},
                                 {"PESO_LIQUIDO", 21.0}, {"DESPESAS_ACESSORIAS", 7.5}});
    Produto(nota, 101);
    Texto(nota, {{"DESCRICAO", u"MANTER CONGELADO"}, {"TOTAL_ITEM", 0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(ImpressaoNotaSaidaNevalto, nota));
    ASSERT_EQ(Documentos(), 1);
    const struct {
        int linha, coluna;
        const char* texto;
        int fonte;
    } casos[] = {
        {4, 96, "XX", 0},
        {4, 128, "000101", 8},
        {9, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO", 64},
        {9, 52, "5.101", 0},
        {12, 1, "CLIENTE DE TESTE LTDA", 0},
        {12, 96, "11.222.333/0001-81", 0},
        {12, 138, "01/12/2026", 0},
        {14, 138, "02/12/2026", 0},
        {16, 90, "MT", 0},
        {16, 96, "131234567", 0},
        {22, 1, "  101", 0},
        {22, 9, "PRODUTO 101", 0},
        {22, 97, "  10,50", 0},
        {22, 108, "      5,00", 0},
        {22, 127, "     52,50", 0},
        {22, 145, "12,0", 0},
        {23, 9, "MANTER CONGELADO", 0},
        {41, 19, "1.000,00", 0},
        {41, 85, "0,00", 0},
        {41, 140, "1.234,56", 0},
        {43, 19, "0,00", 0},
        {43, 85, "7,50", 0},
        {43, 140, "1.234,56", 0},
        {46, 79, "ABC1234", 32},
        {50, 11, "3", 0},
        {50, 20, "CAIXAS", 0},
        {50, 105, "25,00", 0},
        {50, 138, "21,00", 0},
        {51, 23, "Pedido No. - 1", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.linha << ',' << caso.coluna);
        EXPECT_EQ(At(caso.linha, caso.coluna), QString::fromUtf8(caso.texto));
        if (caso.fonte) {
            EXPECT_EQ(FonteEm(caso.linha, caso.coluna), caso.fonte);
        }
    }
    EXPECT_TRUE(At(23, 135).isEmpty());  // a description row without a value
    EXPECT_EQ(Situacao(nota), u"I");
    const auto& pagina = sessao->saida->SetupAt(0);
    EXPECT_EQ(pagina.lines, 66);
    EXPECT_EQ(pagina.columns, 160);
}

TEST_F(Nevalto, ReceivablesFlowAlongTheLinesAndWrapBeforeColumn146) {
    const double nota = Nota(1);
    for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("P-%1").arg(i), 100, 9 + i);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(ImpressaoNotaSaidaNevalto, nota));
    // Each piece is "101-n  dd/mm/yyyy  100,00" (25 characters), 10 blanks apart:
    // the fifth would end at column 165 and goes to the next line.
    EXPECT_EQ(At(18, 1), u"101-1  10/01/2027  100,00");
    EXPECT_EQ(At(18, 36), u"101-2  11/01/2027  100,00");
    EXPECT_EQ(At(18, 71), u"101-3  12/01/2027  100,00");
    EXPECT_EQ(At(18, 106), u"101-4  13/01/2027  100,00");
    EXPECT_EQ(At(19, 1), u"101-5  14/01/2027  100,00");
    EXPECT_TRUE(At(18, 141).isEmpty());
}

// Counted lines: one per item row, plus the freight line. Below 12 before the
// freight line a blank line precedes it; more than 13 in all ends the run.
TEST_F(Nevalto, ItemLimitOfThirteenCountsTheFreightLine) {
    const struct {
        int produtos;
        double frete;
        int linhaFrete;  // 0: no freight line
        bool imprime;
    } casos[] = {
        {11, 25.0, 34, true},   // 11 + blank line + freight = 12
        {12, 25.0, 34, true},   // 12: the freight line follows at once; 13 in all
        {13, 0.0, 0, true},     // 13 without freight
        {13, 25.0, 35, false},  // 14 in all
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.produtos << " items, freight " << caso.frete);
        const double nota = Nota(1, {{"FRETE", caso.frete}});
        for (int i = 0; i < caso.produtos; ++i) Produto(nota, 200 + i);
        Seleciona({nota});
        if (!caso.imprime) dialogs.ExpectMessage(U_Impressao_Nota_Saida::kMaisItens);
        const auto erro = Imprime(ImpressaoNotaSaidaNevalto, nota);
        EXPECT_EQ(erro.has_value(), !caso.imprime);
        if (erro) {
            EXPECT_EQ(*erro, u"Abort");
        }
        EXPECT_EQ(Situacao(nota), caso.imprime ? u"I" : u"F");
        if (caso.linhaFrete) {
            EXPECT_TRUE(At(caso.linhaFrete, 11).startsWith(u"VENDA SOB. CLAUSULA CIF")) << At(caso.linhaFrete, 11).toStdString();
        }
        // The partial invoice still reaches the printer.
        EXPECT_EQ(At(21 + caso.produtos, 9), QStringLiteral("PRODUTO %1").arg(200 + caso.produtos - 1));
    }
}

TEST_F(Nevalto, ValidSuframaRegistrationLeavesOutTheIcmsRate) {
    const double isenta = Nota(1, {}, {{"SUFRAMA", u"200123456"}, {"DATA_VALIDADE_SUFRAMA", QDate(2026, 12, 1)}});
    Produto(isenta, 101);
    Seleciona({isenta});
    ASSERT_FALSE(Imprime(ImpressaoNotaSaidaNevalto, isenta));
    EXPECT_TRUE(At(22, 145).isEmpty());

    const double vencida = Nota(1, {}, {{"SUFRAMA", u"200123456"}, {"DATA_VALIDADE_SUFRAMA", QDate(2026, 11, 30)}});
    Produto(vencida, 101);
    Seleciona({vencida});
    ASSERT_FALSE(Imprime(ImpressaoNotaSaidaNevalto, vencida));
    EXPECT_EQ(At(22, 145), u"12,0");
}

}  // namespace
