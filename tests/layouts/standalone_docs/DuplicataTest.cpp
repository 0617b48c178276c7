// What every trade-bill form prints the same way: the amount in words filled out
// with asterisks, the issue date in words, the tax id and the due date.
#include <QDate>

#include "DuplicataFixture.h"
#include "U_Duplicata.h"
#include "platform/text/TExtenso.h"

namespace {

using namespace U_Duplicata;

using duplicatafixture::ValorComPalavras;

class Extenso : public duplicatafixture::DuplicataFixture {};

TEST_F(Extenso, SixtyCharactersOfWordsFillOutTheirLinesWithAsterisks) {
    const double valor = ValorComPalavras(60);
    const QString palavras = text::TExtenso::Words(valor);
    auto& tela = sessao->tela;
    ExtensoImpresso(tela, valor);
    EXPECT_EQ(tela.ExtensoLinha1, palavras.left(43));
    // The first 43 characters fill line one. The other 17, a blank and 25 asterisks make 43 again,
    // so the second line is exactly full and the third is asterisks alone.
    EXPECT_EQ(tela.ExtensoLinha2, palavras.mid(43) + u' ' + QString(25, u'*'));
    EXPECT_EQ(tela.ExtensoLinha3, QString(43, u'*'));
    // Accented letters lose their marks and each double quote becomes a blank. With the blank
    // already beside it, that gives two blanks on both sides of the E.
    EXPECT_EQ(LinhaImpressa(QStringLiteral("três reais \"e\" ç")), u"TRES REAIS  E  C");
}

TEST_F(Extenso, TextFormCutsNinetyCharacterLinesWithoutFilling) {
    const double valor = ValorComPalavras(100);
    auto& tela = sessao->tela;
    ExtensoTexto(tela, valor);
    EXPECT_EQ(tela.ExtensoLinha1, MaiusculasAZ(text::TExtenso::Words(valor).left(90)));
    // Of the 100 characters 90 went to the first line, which leaves 10 here with no asterisks
    // behind them.
    EXPECT_EQ(tela.ExtensoLinha2.size(), 10);
    EXPECT_TRUE(tela.ExtensoLinha3.isEmpty());
}

TEST(Duplicata, IssueDateInWordsUpperCasesOnlyPlainLetters) {
    EXPECT_EQ(DataPorExtenso(QDate(2024, 1, 5)), u"05 DE JANEIRO DE 2024");
    // The cedilla stays in lower case amid capitals, because the upper-casing touches only a to z.
    EXPECT_EQ(DataPorExtenso(QDate(2026, 3, 17)), QStringLiteral("17 DE MAR\u00e7O DE 2026"));
}

TEST(Duplicata, TaxIdByPersonTypeAndBlankWithoutDigits) {
    // Eleven digits with an empty person type take the same mask as "F". A number without digits
    // gives an empty text, not a mask with gaps.
    const struct {
        const char* tipo;
        const char* cgc;
        const char* esperado;
    } casos[] = {
        {"J", "11222333000181", "11.222.333/0001-81"},
        {"F", "12345678909", "123.456.789-09"},
        {"", "12345678909", "123.456.789-09"},
        {"J", "ISENTO", ""},
        {"F", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Inscricao(QString::fromLatin1(c.tipo), QString::fromLatin1(c.cgc)), QString::fromLatin1(c.esperado))
            << c.tipo << ' ' << c.cgc;
}

}  // namespace
