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

// One invoice with every block: header, two receivables, each kind of item row,
// an observation, the freight line and the footer.
TEST_F(Nevalto, PrintsEveryPlacementOfTheForm) {
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    const double nota = NotaCheia(1);
    Titulo(nota, QStringLiteral("T-1"), 100.0, 1);
    Titulo(nota, QStringLiteral("T-2"), 200.0, 2);
    Produto(nota, 4711, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Textos(nota);
    Produto(nota, 4712);
    ObservacaoFiscal(nota);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(ImpressaoNotaSaidaNevalto, nota));
    ASSERT_EQ(Documentos(), 1);
    Posicoes({
        {1, 4, 96, "XX"},
        {1, 4, 128, "000101"},
        {1, 9, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {1, 9, 52, "5.101"},
        {1, 12, 1, "CLIENTE DE TESTE LTDA"},
        {1, 12, 96, "11.222.333/0001-81"},
        {1, 12, 138, "01/12/2026"},
        {1, 14, 1, "RUA DAS FLORES 10"},
        {1, 14, 83, "CENTRO"},
        {1, 14, 111, "78000000"},
        {1, 14, 138, "02/12/2026"},
        {1, 16, 1, "CUIABA"},
        {1, 16, 68, "6533330000"},
        {1, 16, 90, "MT"},
        {1, 16, 96, "131234567"},
        {1, 18, 1, "101-1  01/01/2027  100,00"},
        {1, 18, 36, "101-2  02/01/2027  200,00"},
        {1, 22, 1, " 4711"},
        {1, 22, 9, "PRODUTO 4711"},
        {1, 22, 76, "A123"},
        {1, 22, 84, "000"},
        {1, 22, 93, "KG"},
        {1, 22, 97, "  10,50"},
        {1, 22, 108, "      5,00"},
        {1, 22, 127, "     52,50"},
        {1, 22, 145, "12,0"},
        {1, 23, 9, "DESCONTO ESPECIAL"},
        {1, 23, 135, "      7,50"},
        {1, 24, 11, "OBS DO ITEM"},
        {1, 24, 135, "      1,25"},
        {1, 25, 1, " 4712"},
        {1, 26, 11, "OBSERVACAO FISCAL"},
        {1, 28, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"},
        {1, 41, 19, "1.000,00"},
        {1, 41, 50, "120,00"},
        {1, 41, 85, "0,00"},
        {1, 41, 115, "0,00"},
        {1, 41, 140, "1.100,00"},
        {1, 43, 19, "15,00"},
        {1, 43, 50, "0,00"},
        {1, 43, 85, "7,00"},
        {1, 43, 115, "3,00"},
        {1, 43, 140, "1.234,56"},
        {1, 46, 2, "TRANSPORTES RAPIDO LTDA"},
        {1, 46, 73, "1"},
        {1, 46, 79, "ABC1234"},
        {1, 46, 105, "99888777000166"},
        {1, 48, 2, "AV BRASIL 500"},
        {1, 48, 70, "VARZEA GRANDE"},
        {1, 48, 97, "MS"},
        {1, 48, 105, "132000111"},
        {1, 50, 11, "3"},
        {1, 50, 20, "CAIXAS"},
        {1, 50, 51, "MARCA X"},
        {1, 50, 105, "12,50"},
        {1, 50, 138, "11,25"},
        {1, 51, 23, "Pedido No. - 3"},
    });
    EXPECT_EQ(FonteEm(4, 128), 8);
    EXPECT_EQ(FonteEm(9, 1), 64);
    EXPECT_EQ(FonteEm(46, 79), 32);
    EXPECT_EQ(Situacao(nota), u"I");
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
