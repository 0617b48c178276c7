// The Cumbrel plants' forms (Monsaro, Calveno): one procedure over two tables of
// positions. Their places side by side, the fifth receivable that only Monsaro has
// room for, the ICMS note's continuation columns, the additional observations
// without a producer, and Monsaro's second stub.
#include "AvulsaFixture.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Monsaro.h"
#include "platform/text/NumberFormat.h"

namespace {

using avulsafixture::AvulsaFixture;
using U_Impressao_Nota_Avulsa_Cumbrel_Calveno::impressao_nota_avulsa_cumbrel_calveno;
using U_Impressao_Nota_Avulsa_Cumbrel_Monsaro::impressao_nota_avulsa_cumbrel_monsaro;

struct Forma {
    const char* nome;
    U_Impressao_Nota_Avulsa::Procedimento layout;
    int linhaNumero, colunaCnpj, primeiroItem, linhaTotais, linhaTransportadora, linhaProdutor, linhaCanhoto;
};
const Forma kMonsaro{"Monsaro", impressao_nota_avulsa_cumbrel_monsaro, 3, 92, 22, 43, 48, 55, 66};
const Forma kCalveno{"Calveno", impressao_nota_avulsa_cumbrel_calveno, 2, 88, 21, 39, 44, 51, 64};

class Plantas : public AvulsaFixture {};

TEST_F(Plantas, BothFormsPrintTheInvoiceAtTheirPlaces) {
    for (const Forma& forma : {kMonsaro, kCalveno}) {
        SCOPED_TRACE(forma.nome);
        const double nota = Nota(4, 2304, {{"BASE_ICMS", 1000.0}, {"TIPO_FRETE", u"F"}, {"FRETE", 80.0}});
        Item(nota, QString(60, u'D'));
        for (int i = 1; i <= 6; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10 * i, i);
        ASSERT_FALSE(Imprime(forma.layout, {nota}));
        EXPECT_EQ(At(forma.linhaNumero, 120), u"002304");
        EXPECT_EQ(Fonte(forma.linhaNumero, 120), 32);
        EXPECT_EQ(At(11, forma.colunaCnpj), u"11.222.333/0001-81");
        EXPECT_EQ(At(15, 92), u"131234567");
        // Receivables two a line from line 17: left block at 12, right at 79.
        EXPECT_EQ(At(17, 12), u"9-1");
        EXPECT_EQ(At(17, 79), u"9-2");
        EXPECT_EQ(At(18, 12), u"9-3");
        EXPECT_EQ(At(18, 104), u"04/01/2027");
        EXPECT_EQ(At(18, 123), u"     40,00");
        EXPECT_TRUE(At(19, 12).isEmpty());
        EXPECT_EQ(At(19, 79), forma.linhaNumero == 3 ? u"9-5" : u"") << "the fifth receivable";
        EXPECT_TRUE(At(20, 12).isEmpty() && At(20, 79).isEmpty()) << "the sixth receivable";
        EXPECT_EQ(At(forma.primeiroItem, 6), u"   9001");
        EXPECT_EQ(At(forma.primeiroItem, 16), QString(50, u'D'));
        EXPECT_EQ(At(forma.primeiroItem + 1, 16), QString(10, u'D'));
        EXPECT_EQ(At(forma.linhaTotais, 21), u"1.000,00");
        EXPECT_EQ(At(forma.linhaTotais + 2, 21), u"80,00");
        EXPECT_EQ(At(forma.linhaTotais + 2, 46), u"0,00");
        EXPECT_EQ(At(forma.linhaTransportadora, 5), u"O PROPRIO");
        // The producer text in pieces of 48.
        EXPECT_EQ(At(forma.linhaProdutor, 5), u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 4 SIF");
        EXPECT_EQ(At(forma.linhaProdutor + 1, 5), u" 14");
        EXPECT_EQ(At(forma.linhaCanhoto, 36), QStringLiteral("Cliente: %1 - CLIENTE DE TESTE LTDA").arg(nota));
        EXPECT_EQ(At(forma.linhaCanhoto, 118), u"002304");
        EXPECT_EQ(saida->SetupAt(saida->Count() - 1).lines, 96);
        EXPECT_EQ(Situacao(nota), u"I");
    }
}

TEST_F(Plantas, IcmsNoteContinuesAtColumn11) {
    ObservacaoIcms(QString(200, u'N'));
    const double nota = Nota(4, 2304);
    Item(nota);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel_monsaro, {nota}));
    // The item on 22, one empty line, then the note's pieces.
    EXPECT_EQ(At(23, 16), QString(122, u'N'));
    EXPECT_EQ(At(24, 11), QString(78, u'N'));
}

TEST_F(Plantas, WithoutSifTheAdditionalObservationsStartWhereTheBodyEnded) {
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET SIF = NULL WHERE CODIGO_EMPRESA = 5;"));
    const double nota = Nota(5, 3305, {{"OBSERVACOES_ADICIONAIS", QString(50, u'A')}});
    Item(nota);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel_calveno, {nota}));
    // Item on 21, one empty line (22), one more while fewer than 19 are counted.
    EXPECT_EQ(At(23, 5), QString(48, u'A'));
    EXPECT_EQ(At(24, 5), u"AA");
    EXPECT_TRUE(At(51, 5).isEmpty());
}

TEST_F(Plantas, MonsaroSecondStubListsEveryItem) {
    const double nota = Nota(4, 2304);
    for (int i = 1; i <= 3; ++i)
        Item(nota, QStringLiteral("PRODUTO %1 ").arg(i) + QString(60, u'X'), {{"CODIGO_PRODUTO", 9000 + i}, {"VALOR_TOTAL", 100.0 * i}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel_monsaro, {nota}));
    EXPECT_EQ(At(70, 11), u"1001 - CLIENTE DE TESTE LTDA");
    EXPECT_EQ(At(70, 75), u"002304");
    EXPECT_EQ(At(70, 114), u"01/12/2026");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(71 + i, 9), QStringLiteral("   900%1").arg(i));
        EXPECT_EQ(At(71 + i, 17), (QStringLiteral("PRODUTO %1 ").arg(i) + QString(60, u'X')).left(50));
        EXPECT_EQ(At(71 + i, 122), text::FormatFloat(QStringLiteral("###,###,##0.00"), 100.0 * i).rightJustified(10));
    }
    EXPECT_TRUE(At(75, 17).isEmpty());
}

}  // namespace
