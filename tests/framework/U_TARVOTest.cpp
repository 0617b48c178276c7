// The text and format helpers of U_TARVO that need no database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <stdexcept>

#include "framework/U_TARVO.h"
#include "platform/ui/Mask.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(U_TARVO, SubstituiTextoNeverRescansAReplacement) {
    EXPECT_EQ(U_TARVO::SubstituiTexto(U("aaa"), U("a"), U("aa")), U("aaaaaa"));
    EXPECT_EQ(U_TARVO::SubstituiTexto(U("abab"), U("ab"), U("b")), U("bb"));
    EXPECT_EQ(U_TARVO::SubstituiTexto(U("a.b.c"), U("."), QString()), U("abc"));
    EXPECT_EQ(U_TARVO::SubstituiTexto(U("Abc"), U("a"), U("x")), U("Abc")) << "case matters";
    EXPECT_EQ(U_TARVO::SubstituiTexto(U("abc"), QString(), U("x")), U("abc")) << "empty old text";
}

TEST(U_TARVO, JuntaLinhasTrimsEachLineAndSeparatesWithOneBlank) {
    EXPECT_EQ(U_TARVO::JuntaLinhas(U("  Rua A \r\n Nº 10\rSala 2\nCentro  ")), U("Rua A Nº 10 Sala 2 Centro"));
    EXPECT_EQ(U_TARVO::JuntaLinhas(U("a\r\n\r\nb\r\n")), U("a  b")) << "an empty line adds a blank";
    EXPECT_EQ(U_TARVO::JuntaLinhas(QString()), QString());
}

struct Documento {
    QString (*rotina)(QString&);
    const char* texto;
    const char* esperado;
};

TEST(U_TARVO, TaxIdsAreLaidOutFromTheirNumberAndWrittenBack) {
    const Documento casos[] = {
        {U_TARVO::FormataCNPJ, "12345678000195", "12.345.678/0001-95"},
        {U_TARVO::FormataCNPJ, "12.345.678/0001-95", "12.345.678/0001-95"},
        {U_TARVO::FormataCNPJ, "123", "00.000.000/0001-23"},
        {U_TARVO::FormataCNPJ, "0", "00.000.000/0000-00"},
        {U_TARVO::FormataCNPJ, "0012345678000195", "12.345.678/0001-95"},
        {U_TARVO::FormataCNPJ, "9912345678000195", "99.123.456/7800-01"},
        {U_TARVO::FormataCNPJ, "12ABC34501DE35", "12.ABC.345/01DE-35"},
        {U_TARVO::FormataCNPJ, "12.abc.345/01de-35", "12.ABC.345/01DE-35"},
        {U_TARVO::FormataCPF, "123", "000.000.001-23"},
        {U_TARVO::FormataCPF, "123.456.789-09", "123.456.789-09"},
        {U_TARVO::FormataCPF, " 12345678909 ", "123.456.789-09"},
        {U_TARVO::FormataCPF, "1234567890912", "123.456.789-09"},
        {U_TARVO::FormataCPF, "0012345678909", "123.456.789-09"},
        {U_TARVO::FormataCPF, "99999999999999999999999999", "999.999.999-99"},
    };
    for (const Documento& c : casos) {
        QString argumento = U(c.texto);
        EXPECT_EQ(c.rotina(argumento), U(c.esperado)) << c.texto;
        EXPECT_EQ(argumento, U(c.esperado)) << c.texto;
    }
}

TEST(U_TARVO, ATaxIdWithoutDigitsIsAConversionErrorAndStaysAsTyped) {
    for (auto rotina : {U_TARVO::FormataCNPJ, U_TARVO::FormataCPF}) {
        QString argumento = U("abc./-");
        EXPECT_THROW(rotina(argumento), std::invalid_argument);
        EXPECT_EQ(argumento, U("abc./-"));
        QString vazio;
        EXPECT_THROW(rotina(vazio), std::invalid_argument);
    }
}

TEST(U_TARVO, MascaraCNPJLetsLettersIntoTheFirstTwelvePositions) {
    const struct {
        const char* mascara;
        const char* esperada;
    } casos[] = {
        {"99.999.999/9999-99;0;_", ">aa.aaa.aaa/aaaa-99;0;_"},
        {"00.000.000/0000-00;1;_", ">AA.AAA.AAA/AAAA-00;1;_"},
        {"99999999999999", ">aaaaaaaaaaaa99"},
        {"999.999.999-99;0;_", "999.999.999-99;0;_"},  // a CPF's mask stays
        {">aa.aaa.aaa/aaaa-99;0;_", ">aa.aaa.aaa/aaaa-99;0;_"},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(U_TARVO::MascaraCNPJ(U(c.mascara)), U(c.esperada)) << c.mascara;
    // What a clerk types into the widened mask: letters in capitals, check digits as digits.
    const ui::EditMask mascara = ui::EditMask::Parse(U_TARVO::MascaraCNPJ(U("99.999.999/9999-99;0;_")));
    QLineEdit edit;
    edit.setInputMask(mascara.QtMask());
    edit.setText(U("12abc34501de35"));
    EXPECT_EQ(mascara.TextOf(edit.displayText()), U("12ABC34501DE35"));
    EXPECT_EQ(edit.displayText(), U("12.ABC.345/01DE-35"));
    edit.setText(U("12abc34501deXY"));
    EXPECT_EQ(mascara.TextOf(edit.displayText()), U("12ABC34501DE  ")) << "no letter in the check digits";
}

TEST(U_TARVO, CaracteresEmailValidos) {
    EXPECT_TRUE(U_TARVO::CaracteresEmailValidos(QString()));
    EXPECT_TRUE(U_TARVO::CaracteresEmailValidos(U("Az09_.-")));
    for (const char* t : {"a b", "a+b", "a@b", "jo\u00E3o", "\u0661"})
        EXPECT_FALSE(U_TARVO::CaracteresEmailValidos(U(t))) << t;
}

TEST(U_TARVO, ValidaEmail) {
    const std::pair<const char*, bool> casos[] = {
        {"", true},
        {"   ", true},
        {"a@b.com", true},
        {"a@b.co", false},
        {"a@bc.de", true},
        {"a@bcd.e", false},
        {"a@bcde.", false},
        {"a@abcde", false},
        {"nome.sobrenome_1-x@empresa.com.br", true},
        {"@abc.com", false},
        {"abc.com", false},
        {"a b@abc.com", false},
        {" a@abc.com", false},
        {"a@b@c.com", false},
        {"jo\u00E3o@abc.com", false},
        {"joao@abc.com ", false},
    };
    for (const auto& [endereco, valido] : casos) EXPECT_EQ(U_TARVO::ValidaEmail(U(endereco)), valido) << '"' << endereco << '"';
}

TEST(U_TARVO, IifPicksByTheConditionAsABoolean) {
    EXPECT_EQ(U_TARVO::Iif(db::Value(1), db::Value(u"sim"), db::Value(u"nao")), db::Value(u"sim"));
    EXPECT_EQ(U_TARVO::Iif(db::Value(0), db::Value(u"sim"), db::Value(u"nao")), db::Value(u"nao"));
    EXPECT_EQ(U_TARVO::Iif(db::Value(u"True"), db::Value(1), db::Value()), db::Value(1));
    EXPECT_TRUE(U_TARVO::Iif(db::Value(u"False"), db::Value(1), db::Value()).IsNull());
}

TEST(U_TARVO, NomeMesUsesTheSameMonthTable) {
    EXPECT_EQ(U_TARVO::NomeMes(3), U("Março"));
    EXPECT_EQ(U_TARVO::NomeMes(13), QString());
}

TEST(U_TARVO, PastaTemporariaIsAnExistingFolder) {
    const QString pasta = U_TARVO::PastaTemporaria();
    EXPECT_TRUE(QFileInfo(pasta).isDir()) << pasta.toStdString();
    EXPECT_FALSE(pasta.endsWith(u'/') && pasta.size() > 1);
}

}  // namespace
