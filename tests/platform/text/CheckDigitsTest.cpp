/*
 * Checks the arithmetic of CPF and CNPJ check digits, first through the plain text functions and
 * then through the two components that hold a number and answer whether it is valid. The table
 * puts each document to both validators, while the lines after it test the helpers that compute
 * the digits or strip the mask. The component test depends on its order of calls, since each
 * answer belongs to the number set just before it.
 */
#include <gtest/gtest.h>

#include "platform/text/CheckDigits.h"
#include "platform/ui/DocumentChecks.h"

namespace {

TEST(CheckDigits, CpfAndCnpjNumbersMaskedOrNot) {
    const struct {
        const char* document;
        bool cpf, cnpj;
    } table[] = {
        {"529.982.247-25", true, false},
        {"52998224725", true, false},
        {"529.982.247-24", false, false},  // last digit wrong
        {"529.982.247-15", false, false},  // first check digit wrong
        {"111.111.111-11", true, false},   // repeated digits: only the arithmetic is checked
        {"000.000.000-00", true, false},
        {"5299822472", false, false},      // ten digits
        {"529982247255", false, false},    // twelve
        {"11.222.333/0001-81", false, true},
        {"11222333000181", false, true},
        {"11.222.333/0001-80", false, false},
        {"11.222.333/0001-71", false, false},
        {"04.252.011/0001-10", false, true},  // a remainder under 2 gives 0
        {"00.000.000/0000-00", false, true},
        {"11.222.333/0001-8A", false, false},  // check digits are digits
        {"12.ABC.345/01DE-35", false, true},   // the alphanumeric form: 'A' counts 17
        {"12ABC34501DE35", false, true},
        {"12.abc.345/01de-35", false, true},   // lower case counts as its capital
        {"27A27027000165", false, true},
        {"12.ABC.345/01DE-36", false, false},
        {"12.ABC.345/01DF-35", false, false},
        {"12ABC34501DE3", false, false},       // thirteen characters
        {"12ABC34501DE355", false, false},     // fifteen
        {"12.ÀBC.345/01DE-35", false, false},  // a letter outside A to Z
        {"12#ABC34501DE35", false, false},
        {"", false, false},
        {"   ", false, false},
    };
    // Both validators see each row, so a valid CPF must also be refused as a CNPJ and the reverse;
    // no row expects both to accept.
    for (const auto& row : table) {
        EXPECT_EQ(text::CpfValid(QString::fromUtf8(row.document)), row.cpf) << row.document;
        EXPECT_EQ(text::CnpjValid(QString::fromUtf8(row.document)), row.cnpj) << row.document;
    }
    // With weights 10 down to 2 the nine digits sum to 295, remainder 9 by 11, so the first digit
    // is 11 - 9 = 2. With that 2 appended and weights 11 down to 2 the sum is 347, remainder 6,
    // which gives 5.
    EXPECT_EQ(text::CpfCheckDigits("529982247"), "25");
    EXPECT_EQ(text::CnpjCheckDigits("112223330001"), "81");
    EXPECT_EQ(text::CpfCheckDigits("52998224"), "") << "a short base has no check digits";
    // Letters enter the same sums by their value: the first sum is 459, remainder 8, giving 3; the
    // second is 424, remainder 6, giving 5.
    EXPECT_EQ(text::CnpjCheckDigits("12ABC34501DE"), "35");
    EXPECT_EQ(text::CnpjCheckDigits("12ABC34501D"), "");
    EXPECT_EQ(text::CnpjCheckDigits("12ABC34501D#"), "");
    EXPECT_EQ(text::CnpjCharacters("12.abc.345/01de-35"), "12ABC34501DE35");
    EXPECT_TRUE(text::CnpjAlphanumeric("12.ABC.345/01DE-35"));
    EXPECT_FALSE(text::CnpjAlphanumeric("11.222.333/0001-81"));
    // Letters alone do not make an alphanumeric CNPJ: this word has eight characters and is
    // refused.
    EXPECT_FALSE(text::CnpjAlphanumeric("EXTERIOR"));
    EXPECT_EQ(text::DocumentDigits("11.222.333/0001-81"), "11222333000181");
    // The function does more than drop whatever is not a digit, since "1,2" gives empty text and
    // not "12".
    EXPECT_EQ(text::DocumentDigits("1,2"), "");
}

TEST(CheckDigits, TheComponentsAnswerForTheLastNumberSet) {
    // Declared before the components, so the owner is still alive when they are destroyed.
    QObject dono;
    ui::TCheckCPF cpf(&dono, "CheckCPF1");
    ui::TCheckCGC cgc(&dono, "CheckCGC1");
    EXPECT_EQ(cpf.ClassName(), "TCheckCPF");
    EXPECT_EQ(cgc.Name(), "CheckCGC1");
    // Before a number is set the answer is false, not an error.
    EXPECT_FALSE(cpf.Valid());
    cpf.SetCPF("529.982.247-25");
    EXPECT_TRUE(cpf.Valid());
    cpf.SetCPF("529.982.247-26");
    EXPECT_FALSE(cpf.Valid());
    // The text is kept as it was given, mask included, even when its digits are wrong.
    EXPECT_EQ(cpf.CPF(), "529.982.247-26");
    cgc.SetCGC("11.222.333/0001-81");
    EXPECT_TRUE(cgc.Valid());
    cgc.SetCGC("11222333000182");
    EXPECT_FALSE(cgc.Valid());
}

}  // namespace
