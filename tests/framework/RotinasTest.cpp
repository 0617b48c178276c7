// Text and date routines: the fixed-width padding of the print layouts, the
// folding of accented and special characters, and the regional number reading.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "framework/Rotinas.h"
#include "platform/text/FormatSettings.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct Preenchimento {
    QString (*rotina)(const QString&, int);
    const char* nome;
    const char* texto;
    int largura;
    const char* esperado;
};

TEST(Rotinas, PaddingCountsTheUntrimmedLengthAndNeverCuts) {
    const Preenchimento casos[] = {
        {Rotinas::PreencheEsquerda, "PreencheEsquerda", "12", 5, "   12"},
        {Rotinas::PreencheEsquerda, "PreencheEsquerda", " 12", 5, "  12"},
        {Rotinas::PreencheEsquerda, "PreencheEsquerda", " 12 ", 3, "12"},
        {Rotinas::PreencheEsquerda, "PreencheEsquerda", "123456", 3, "123456"},
        {Rotinas::PreencheEsquerda, "PreencheEsquerda", "\t12", 5, "  \t12"},
        {Rotinas::PreencheEsquerda, "PreencheEsquerda", "", 2, "  "},
        {Rotinas::PreencheDireita, "PreencheDireita", "12", 5, "12   "},
        {Rotinas::PreencheDireita, "PreencheDireita", " 12", 5, "12  "},
        {Rotinas::PreencheDireita, "PreencheDireita", "123456", 3, "123456"},
        {Rotinas::PreencheDireita, "PreencheDireita", "12\n", 4, "12\n "},
        {CompletaEsquerda, "CompletaEsquerda", " 12", 5, "   12"},
        {CompletaEsquerda, "CompletaEsquerda", "12 ", 5, "  12 "},
        {CompletaEsquerda, "CompletaEsquerda", "123456", 3, "123456"},
        {CompletaEsquerda, "CompletaEsquerda", "12", -1, "12"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.rotina(U(c.texto), c.largura), U(c.esperado))
            << c.nome << "('" << c.texto << "', " << c.largura << ')';
}

TEST(Rotinas, TrimmingRemovesBlanksOnly) {
    EXPECT_EQ(Rotinas::RetiraEspacos(U("   a b  ")), U("a b"));
    EXPECT_EQ(Rotinas::RetiraEspacosEsquerda(U("   a b  ")), U("a b  "));
    EXPECT_EQ(Rotinas::RetiraEspacosDireita(U("   a b  ")), U("   a b"));
    EXPECT_EQ(Rotinas::RetiraEspacos(U("\t a \n")), U("\t a \n"));
    EXPECT_EQ(Rotinas::RetiraEspacos(U("    ")), QString());
}

TEST(Rotinas, ReplicationIsEmptyForNoOrNegativeCount) {
    EXPECT_EQ(Rotinas::ReplicaCaractere(u'-', 3), U("---"));
    EXPECT_EQ(Rotinas::ReplicaTexto(U("ab"), 3), U("ababab"));
    EXPECT_EQ(Rotinas::Espacos(2), U("  "));
    for (int n : {0, -1, -100}) {
        EXPECT_EQ(Rotinas::ReplicaCaractere(u'-', n), QString()) << n;
        EXPECT_EQ(Rotinas::ReplicaTexto(U("ab"), n), QString()) << n;
        EXPECT_EQ(Rotinas::Espacos(n), QString()) << n;
    }
}

TEST(Rotinas, SoNumerosKeepsAsciiDigitsOnly) {
    EXPECT_EQ(Rotinas::SoNumeros(U("12.345-6/7 a²³")), U("1234567"));
    EXPECT_EQ(Rotinas::SoNumeros(U("\u0661\u0662")), QString()) << "digits of other scripts";
}

TEST(Rotinas, MonthNamesAndOutOfRange) {
    EXPECT_EQ(Rotinas::NomeMes(1), U("Janeiro"));
    EXPECT_EQ(Rotinas::NomeMes(3), U("Março"));
    EXPECT_EQ(Rotinas::NomeMes(12), U("Dezembro"));
    EXPECT_EQ(Rotinas::NomeMes(0), QString());
    EXPECT_EQ(Rotinas::NomeMes(13), QString());
}

TEST(Rotinas, DecompoeDataHoraFillsEveryPart) {
    const auto p = Rotinas::DecompoeDataHora(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 999)));
    EXPECT_EQ(p.Ano, 2024);
    EXPECT_EQ(p.Mes, 2);
    EXPECT_EQ(p.Dia, 29);
    EXPECT_EQ(p.Hora, 23);
    EXPECT_EQ(p.Minuto, 59);
    EXPECT_EQ(p.Segundo, 58);
    EXPECT_EQ(p.Milissegundo, 999);
}

// One line per replacement: every character of the left side becomes the right.
TEST(Rotinas, RetiraCaracteresEspeciaisFollowsItsTableCharacterForCharacter) {
    const std::pair<const char*, char> tabela[] = {
        {"\"'£¤©¬±¶¼½¾¿Þ÷þ\u201D\u2020\u2021", ' '},
        {"ÀÁÂÃÄÅÆ", 'A'}, {"Ç", 'C'},   {"Ð", 'D'},        {"ÈÉÊË", 'E'},      {"¡ÌÍÎÏ", 'I'},
        {"Ñ", 'N'},       {"ÒÓÔÕÖØ", 'O'}, {"ÙÚÛ", 'U'},     {"ÝŸ", 'Y'},        {"Œ", 'R'},
        {"œŠ", 'S'},      {"Ž", 'Z'},      {"¦ªàáâãäåæ", 'a'}, {"ß", 'b'},       {"¢ç", 'c'},
        {"èéêë", 'e'},    {"ƒ", 'f'},      {"ìíîï", 'i'},     {"ñ", 'n'},         {"§°ºòóôõöø", 'o'},
        {"µùúû", 'u'},    {"¥ýÿ", 'y'},    {"ž", 'z'},        {"²", '2'},         {"³", '3'},
    };
    for (const auto& [caracteres, substituto] : tabela) {
        const QString entrada = U(caracteres);
        EXPECT_EQ(Rotinas::RetiraCaracteresEspeciais(entrada), QString(entrada.size(), QChar(substituto)))
            << caracteres;
    }
}

TEST(Rotinas, RetiraCaracteresEspeciaisKeepsOthersAndTheLength) {
    const QString intactos = U("Üüð×«»®\u201CAz09 \r\n\t");
    EXPECT_EQ(Rotinas::RetiraCaracteresEspeciais(intactos), intactos);
    EXPECT_EQ(Rotinas::RetiraCaracteresEspeciais(U("AÇÃO \"nº\" 1\r\n")), U("ACAO  no  1\r\n"));
    EXPECT_EQ(Rotinas::RetiraCaracteresEspeciais(QString()), QString());
}

TEST(Rotinas, RetiraAcentosFoldsAccentsOnly) {
    EXPECT_EQ(Rotinas::RetiraAcentos(U("ÀÁÂÃÄ ÇÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ")), U("AAAAA CEEEE IIII N OOOOO UUUU"));
    EXPECT_EQ(Rotinas::RetiraAcentos(U("àáâãä çèéêë ìíîï ñ òóôõö ùúûü")), U("aaaaa ceeee iiii n ooooo uuuu"));
    const QString intactos = U("ÅÆØÝåæøý ºª\"'");
    EXPECT_EQ(Rotinas::RetiraAcentos(intactos), intactos);
}

TEST(Rotinas, TheTwoFoldingsDifferOnUmlautU) {
    EXPECT_EQ(Rotinas::RetiraCaracteresEspeciais(U("ÜÇ")), U("ÜC"));
    EXPECT_EQ(Rotinas::RetiraAcentos(U("ÜÇ")), U("UC"));
}

TEST(Rotinas, TrocaCaractereReplacesEveryOccurrence) {
    EXPECT_EQ(Rotinas::TrocaCaractere(U("1.234.567"), u'.', u','), U("1,234,567"));
    EXPECT_EQ(Rotinas::TrocaCaractere(U("abc"), u'x', u'y'), U("abc"));
}

// Sets the workstation's decimal separator for one test and puts it back.
class SeparadorDecimal {
public:
    explicit SeparadorDecimal(QChar separador) : anterior_(text::FormatSettings::Current().DecimalSeparator) {
        text::FormatSettings::Current().DecimalSeparator = separador;
    }
    ~SeparadorDecimal() { text::FormatSettings::Current().DecimalSeparator = anterior_; }

private:
    QChar anterior_;
};

TEST(Rotinas, TextoParaFloatWithADecimalComma) {
    SeparadorDecimal virgula(u',');
    const std::pair<const char*, double> numeros[] = {
        {"1.234,56", 1234.56}, {"12,5", 12.5}, {"-3", -3.0}, {" 7 ", 7.0},   {",5", 0.5},
        {"1,5E2", 150.0},      {"12.5", 125.0}, {"1.000.000", 1000000.0},
    };
    for (const auto& [texto, valor] : numeros) EXPECT_DOUBLE_EQ(Rotinas::TextoParaFloat(U(texto), -1.0), valor) << texto;
    for (const char* texto : {"", "  ", "abc", "1,2,3", "12a", "inf", "nan", "1e999", "R$ 5,00"})
        EXPECT_EQ(Rotinas::TextoParaFloat(U(texto), -1.0), -1.0) << texto;
}

TEST(Rotinas, TextoParaFloatWithADecimalPointReadsThatFormat) {
    SeparadorDecimal ponto(u'.');
    EXPECT_DOUBLE_EQ(Rotinas::TextoParaFloat(U("1234.56"), -1.0), 1234.56);
    EXPECT_EQ(Rotinas::TextoParaFloat(U("1234,56"), -1.0), -1.0);
    EXPECT_EQ(Rotinas::TextoParaFloat(U("1.234,56"), -1.0), -1.0);
}

}  // namespace
