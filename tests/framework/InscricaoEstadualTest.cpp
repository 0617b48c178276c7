// State registration check digits: every federal unit, valid and invalid numbers.
#include <gtest/gtest.h>

#include <QString>

#include "framework/U_TARVO.h"

namespace {

// A number expected to be valid for the state beside it.
struct Caso {
    const char* inscricao;
    const char* uf;
};

// Passes on the validator's code, which reads opposite to a bool: 0 is valid and 1 is invalid.
int Valida(const char* inscricao, const char* uf) {
    return U_TARVO::ValidaInscricaoEstadual(QString::fromUtf8(inscricao), QString::fromLatin1(uf));
}

// The last character with its digit moved by one.
QString UltimoDigitoTrocado(const char* inscricao) {
    QString s = QString::fromUtf8(inscricao);
    const int d = s.back().unicode() - u'0';
    // The modulus wraps 9 round to 0, so 030123459 becomes 030123450 and 240000048 becomes
    // 240000049. The text must not be empty and must end in a digit; punctuation before it stays
    // as it was.
    s.back() = QChar(u'0' + (d + 1) % 10);
    return s;
}

// The examples the national registry publishes for each state's rule.
const Caso kPublicados[] = {
    {"01.004.823/001-12", "AC"}, {"240000048", "AL"},        {"030123459", "AP"},
    {"999999990", "AM"},         {"123456-63", "BA"},        {"612345-57", "BA"},
    {"1000003-06", "BA"},        {"06000001-5", "CE"},       {"07.300001.001-09", "DF"},
    {"99999999-0", "ES"},        {"10.987.654-7", "GO"},     {"12.000.038-5", "MA"},
    {"0013000001-9", "MT"},      {"062.307.904/0081", "MG"}, {"15-999999-5", "PA"},
    {"06000001-5", "PB"},        {"123.45678-50", "PR"},     {"0321418-40", "PE"},
    {"18.1.001.0000004-9", "PE"}, {"19.301.656-7", "PI"},    {"99.999.99-3", "RJ"},
    {"20.040.040-1", "RN"},      {"20.0.040.040-0", "RN"},   {"224/3658792", "RS"},
    {"101.62521-3", "RO"},       {"0000000062521-3", "RO"},  {"24006628-1", "RR"},
    {"251.040.852", "SC"},       {"110.042.490.114", "SP"},  {"27123456-3", "SE"},
    {"29.01.022783-6", "TO"},
};

// Each number is tried twice, as published and with its last digit raised by one. The second call
// goes to the validator directly because the changed number is already a QString.
TEST(ValidaInscricaoEstadual, PublishedExamplesAreValidAndAWrongLastDigitIsNot) {
    for (const Caso& c : kPublicados) {
        EXPECT_EQ(Valida(c.inscricao, c.uf), 0) << c.uf << ' ' << c.inscricao;
        EXPECT_EQ(U_TARVO::ValidaInscricaoEstadual(UltimoDigitoTrocado(c.inscricao), QString::fromLatin1(c.uf)), 1)
            << c.uf << ' ' << c.inscricao;
    }
}

// One row per point of a rule. The last field is printed when the row fails, and is empty where
// the row is just a plain valid number.
struct Esperado {
    const char* inscricao;
    const char* uf;
    int resultado;
    const char* porque;
};

// Numbers whose check digits were worked out apart from this code, from each
// state's rule, to show its prefixes, ranges and forms.
const Esperado kPorEstado[] = {
    {"0123456789001", "AC", 0, "two digits"},
    {"0123456789101", "AC", 1, "first check digit wrong"},
    {"0223456789083", "AC", 1, "correct digits but the prefix is not 01"},
    {"248765434", "AL", 0, "(sum x 10) mod 11"},
    {"258765437", "AL", 1, "prefix is not 24"},
    {"031234569", "AP", 0, "p = 5"},
    {"041234561", "AP", 1, "prefix is not 03"},
    {"030000009", "AP", 0, "v = 3000000 is below the first range: p = 0"},
    {"030000020", "AP", 0, "first range, t = 11 gives q = 0"},
    {"030170007", "AP", 0, "v = 3017000 is the top of the first range: p = 5"},
    {"030170011", "AP", 0, "v = 3017001 opens the second range: p = 9"},
    {"030170071", "AP", 0, "second range, t = 11 gives q = 1"},
    {"030190225", "AP", 0, "v = 3019022 is the top of the second range"},
    {"030190231", "AP", 0, "v = 3019023 is above the ranges: p = 0"},
    {"030190290", "AP", 0, "above the ranges, t = 11 gives 0"},
    {"041875230", "AM", 0, "sum of 11 or more"},
    {"000000012", "AM", 0, "a sum below 11 takes r = 11 - sum"},
    {"27143094", "BA", 0, "eight digits, modulus 10"},
    {"27143084", "BA", 1, "eight digits, second check digit (position 7) wrong"},
    {"71234500", "BA", 0, "eight digits, first digit 7: modulus 11"},
    {"123456748", "BA", 0, "nine digits, second digit 2: modulus 10"},
    {"123456738", "BA", 1, "nine digits, second check digit (position 8) wrong"},
    {"091234518", "BA", 0, "nine digits, second digit 9: modulus 11"},
    {"065874129", "CE", 0, ""},
    {"0734567890103", "DF", 0, "as AC without a prefix"},
    {"0734567890113", "DF", 1, "first check digit wrong"},
    {"082345678", "ES", 0, ""},
    {"103456783", "GO", 0, "prefix 10"},
    {"113456786", "GO", 0, "prefix 11"},
    {"203456785", "GO", 0, "prefix 20"},
    {"293456780", "GO", 0, "prefix 29"},
    {"153456787", "GO", 1, "prefix 15 is not a GO prefix"},
    {"123456789", "GO", 1, "prefix 12"},
    {"303456787", "GO", 1, "prefix 30"},
    {"123456789", "MA", 0, ""},
    {"133456781", "MA", 1, "prefix is not 12"},
    {"00130000019", "MT", 0, ""},
    {"1234560", "MT", 0, "zero-padded to eleven"},
    {"283456787", "MS", 0, "prefix 28"},
    {"503456780", "MS", 0, "prefix 50, r = 0 gives 0"},
    {"500000000", "MS", 0, "r = 1: 11 - r above 9 gives 0"},
    {"293456780", "MS", 1, "prefix 29"},
    {"4311234567818", "MG", 0, ""},
    {"4311234567828", "MG", 1, "first check digit wrong"},
    {"152345671", "PA", 0, "prefix 15"},
    {"752345672", "PA", 0, "prefix 75"},
    {"792345673", "PA", 0, "prefix 79"},
    {"742345670", "PA", 1, "prefix 74"},
    {"802345670", "PA", 1, "prefix 80"},
    {"161234569", "PB", 0, ""},
    {"1234567850", "PR", 0, ""},
    {"1234567860", "PR", 1, "first check digit wrong"},
    {"123456797", "PE", 0, "nine digits"},
    {"123456787", "PE", 1, "nine digits, first check digit wrong"},
    {"18100100000006", "PE", 0, "fourteen digits"},
    {"193456788", "PI", 0, ""},
    {"3456781", "PI", 0, "zero-padded to nine"},
    {"81234566", "RJ", 0, ""},
    {"123455", "RJ", 0, "zero-padded to eight"},
    {"203456785", "RN", 0, "nine digits"},
    {"2034567897", "RN", 0, "ten digits: weights grow with the length"},
    {"213456788", "RN", 1, "prefix is not 20"},
    {"0961234563", "RS", 0, ""},
    {"1234560", "RS", 0, "zero-padded to ten"},
    {"12345678901231", "RO", 0, "fourteen digits"},
    {"101625213", "RO", 0, "nine digits: positions 4 to 9 padded to fourteen"},
    {"241234568", "RR", 0, "sum mod 9"},
    {"251234561", "RR", 1, "prefix is not 24"},
    {"254123783", "SC", 0, ""},
    {"534210085120", "SP", 0, "twelve digits"},
    {"534210095120", "SP", 1, "twelve digits, first check digit wrong"},
    {"P123456785999", "SP", 0, "rural producer"},
    {"279999992", "SE", 0, ""},
    {"29021234569", "TO", 0, "positions 3 and 4 are not weighted"},
    {"29991234569", "TO", 0, "so they may hold anything"},
    {"29021234579", "TO", 1, "a weighted position changed"},
};

// The state picks the rule, so one number can pass in one state and fail in another: 123456789 is
// valid for MA but not for GO, and 293456780 is valid for GO but not for MS. Invalid rows tend to
// break one thing at a time. For TO, 29021234569 and 29991234569 share the check digit 9 because
// they differ just in positions 3 and 4, while 29021234579 changes a weighted digit, keeps the 9
// and fails.
TEST(ValidaInscricaoEstadual, EachStateRuleWithItsPrefixesAndForms) {
    for (const Esperado& e : kPorEstado)
        EXPECT_EQ(Valida(e.inscricao, e.uf), e.resultado) << e.uf << ' ' << e.inscricao << ": " << e.porque;
}

// The word is accepted with blanks around it and whatever the state, even the unknown XX. In small
// letters it is refused there too, although XX lets a plain number such as 123 through.
TEST(ValidaInscricaoEstadual, ExemptIsValidOnlyWhenWrittenInCapitals) {
    for (const char* uf : {"AC", "MG", "SP", "TO", "XX"}) {
        EXPECT_EQ(Valida("  ISENTO ", uf), 0) << uf;
        EXPECT_EQ(Valida("isento", uf), 1) << uf;
    }
}

TEST(ValidaInscricaoEstadual, NothingToCheckIsInvalid) {
    EXPECT_EQ(Valida("", "SP"), 1);
    EXPECT_EQ(Valida("   ", "SP"), 1);
    // Punctuation alone counts as empty. XX has no rule that could refuse it, so the 1 shows that
    // emptiness is tested apart from the state rules.
    EXPECT_EQ(Valida("./-", "XX"), 1);
}

// Both spellings are compared with each other and not with 0. The last pair ends in 2 where the
// valid number ends in 1, so it shows that a wrong number stays wrong in either form.
TEST(ValidaInscricaoEstadual, PunctuationNeverMatters) {
    EXPECT_EQ(Valida("110.042.490.114", "SP"), Valida("110042490114", "SP"));
    EXPECT_EQ(Valida("062.307.904/0081", "MG"), Valida("0623079040081", "MG"));
    EXPECT_EQ(Valida("062.307.904/0082", "MG"), Valida("0623079040082", "MG"));
}

TEST(ValidaInscricaoEstadual, ReadsOnlyThePositionsOfTheRule) {
    // The first nine digits, 060000015, are a valid CE number; the 7 after them changes nothing.
    EXPECT_EQ(Valida("0600000157", "CE"), 0) << "a tenth digit is not looked at";
    // After the P come eight digits, 01100424, and then the check digit 3 in position 10. The next
    // two cases keep these ten characters and vary what follows.
    EXPECT_EQ(Valida("P011004243002", "SP"), 0);
    EXPECT_EQ(Valida("P011004243ABC999", "SP"), 0) << "letters other than P are dropped, 11-13 unread";
    EXPECT_EQ(Valida("P01100424399P", "SP"), 0) << "positions 11 to 13 are not checked";
}

TEST(ValidaInscricaoEstadual, ShortOrNonDigitPositionsAreInvalid) {
    // The valid CE number 060000015 cut before its ninth digit.
    EXPECT_EQ(Valida("06000001", "CE"), 1) << "no check digit";
    // P survives the clean-up because the SP rural form needs it, so here it stays in position 5
    // and is refused as a non-digit.
    EXPECT_EQ(Valida("0600P0015", "CE"), 1) << "a P where a digit is read";
    // Thirteen digits for SP are refused, unlike the five digits that the next test accepts, so
    // this length does not fall among the forms without a rule.
    EXPECT_EQ(Valida("0011004243002", "SP"), 1) << "rural form without the P";
    // The published AC number without its two check digits.
    EXPECT_EQ(Valida("01004823001", "AC"), 1);
    // A short RN number is not padded with zeros, as short ones for MT, PI, RJ and RS are.
    EXPECT_EQ(Valida("2", "RN"), 1);
}

// A result of 0 therefore means that no rule refused the number, which is weaker than saying its
// check digits were proved. A caller that needs a known length or state has to test that itself.
TEST(ValidaInscricaoEstadual, FormsNoRuleCoversAreLeftValid) {
    // BA has rules for eight and nine digits, and this has ten.
    EXPECT_EQ(Valida("1234567890", "BA"), 0);
    EXPECT_EQ(Valida("12345", "PE"), 0);
    EXPECT_EQ(Valida("12345", "SP"), 0);
    EXPECT_EQ(Valida("123", "XX"), 0);
    // The same digits fail under SP, since the valid number ends in 4. In small letters the code
    // matches no state, so no rule is applied.
    EXPECT_EQ(Valida("110042490115", "sp"), 0) << "the state code is compared exactly";
}

}  // namespace
