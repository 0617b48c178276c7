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
        {"11.222.333/0001-8A", false, false},  // a character outside the mask
        {"", false, false},
        {"   ", false, false},
    };
    for (const auto& row : table) {
        EXPECT_EQ(text::CpfValid(QString::fromLatin1(row.document)), row.cpf) << row.document;
        EXPECT_EQ(text::CnpjValid(QString::fromLatin1(row.document)), row.cnpj) << row.document;
    }
    EXPECT_EQ(text::CpfCheckDigits("529982247"), "25");
    EXPECT_EQ(text::CnpjCheckDigits("112223330001"), "81");
    EXPECT_EQ(text::CpfCheckDigits("52998224"), "") << "a short base has no check digits";
    EXPECT_EQ(text::CnpjCheckDigits("11222333000X"), "");
    EXPECT_EQ(text::DocumentDigits("11.222.333/0001-81"), "11222333000181");
    EXPECT_EQ(text::DocumentDigits("1,2"), "");
}

TEST(CheckDigits, TheComponentsAnswerForTheLastNumberSet) {
    QObject dono;
    ui::TCheckCPF cpf(&dono, "CheckCPF1");
    ui::TCheckCGC cgc(&dono, "CheckCGC1");
    EXPECT_EQ(cpf.ClassName(), "TCheckCPF");
    EXPECT_EQ(cgc.Name(), "CheckCGC1");
    EXPECT_FALSE(cpf.Valid());
    cpf.SetCPF("529.982.247-25");
    EXPECT_TRUE(cpf.Valid());
    cpf.SetCPF("529.982.247-26");
    EXPECT_FALSE(cpf.Valid());
    EXPECT_EQ(cpf.CPF(), "529.982.247-26");
    cgc.SetCGC("11.222.333/0001-81");
    EXPECT_TRUE(cgc.Valid());
    cgc.SetCGC("11222333000182");
    EXPECT_FALSE(cgc.Valid());
}

}  // namespace
