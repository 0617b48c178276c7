// The masks the layouts print amounts, quantities and numbers with, on a Brazilian
// workstation: "," decimal separator, "." thousands.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/NumberFormat.h"

namespace {

struct MaskCase {
    const char* mask;
    double value;
    const char* expected;
};

void ExpectTable(const std::vector<MaskCase>& table) {
    for (const MaskCase& c : table)
        EXPECT_EQ(text::FormatFloat(QString::fromUtf8(c.mask), c.value).toStdString(), c.expected)
            << "mask " << c.mask << " value " << c.value;
}

TEST(FormatFloat, MasksOfTheLayouts) {
    ExpectTable({
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 0, "0,00"},
        {"###,###,##0.00", 0.5, "0,50"},
        {"###,###,##0.00", 999, "999,00"},
        {"###,###,##0.00", 1000, "1.000,00"},
        {"###,###,##0.00", 123456789012.345, "123.456.789.012,35"},  // more digits than the mask
        {"###,###,##0.00", -1234.5, "-1.234,50"},
        {"###,###,##0.0000", 12.34567, "12,3457"},
        {"#,##0.00", 1000, "1.000,00"},
        {"#,##0.00", 999.999, "1.000,00"},
        {"#,##0.00", 12, "12,00"},
        {"000000", 42, "000042"},
        {"000000", 41.5, "000042"},
        {"000000", 1234567, "1234567"},
        {"00#.###", 5, "005"},
        {"00#.###", 12.3456, "012,346"},
        {"00#.###", 0.5, "000,5"},
        {"00#.###", 1500.25, "1500,25"},
        {"#####.00", 12.5, "12,50"},
        {"#####.00", 0.5, ",50"},
        {"#####.00", 0, ",00"},
        {"#####.00", 1234567.1, "1234567,10"},
        {"##0.00", 0, "0,00"},
        {"##0.00", 1234.5, "1234,50"},
        {"#0.0", 7, "7,0"},
        {"#0.0", 12.25, "12,3"},
        {"#0.0", 0.04, "0,0"},
        {",0.00", 1234.5, "1.234,50"},
        {",0.00", 0.999, "1,00"},
        {",0.000", 1234567.0005, "1.234.567,001"},
        {",0.000", 12.3, "12,300"},
        {"###.000", 1.5, "1,500"},
    });
}

// A mask's section for negatives prints without the minus sign; an empty or missing
// section falls back to the first; the zero section takes every value that rounds
// to zero, and a value that rounds to zero never prints with a sign.
TEST(FormatFloat, Sections) {
    ExpectTable({
        {"#,##0.00;(#,##0.00)", -1234.5, "(1.234,50)"},
        {"#,##0.00;(#,##0.00)", 1234.5, "1.234,50"},
        {"#,##0.00;(#,##0.00)", 0, "0,00"},
        {"#,##0.00;(#,##0.00);\"zero\"", 0, "zero"},
        {"#,##0.00;(#,##0.00);\"zero\"", -0.001, "zero"},
        {"#,##0.00;(#,##0.00);\"zero\"", 0.004, "zero"},
        {"#,##0.00;;\"-\"", -5, "-5,00"},
        {"#,##0.00;;\"-\"", 0, "-"},
        {"0.00;-0.00;", 0, "0,00"},
        {"0.00", -0.001, "0,00"},
        {"0.00", -0.0, "0,00"},
        {"#0.0;'D '#0.0", -3.25, "D 3,3"},
    });
}

TEST(FormatFloat, RoundsHalfAwayFromZeroAtTheDigitsADoubleHolds) {
    ExpectTable({
        {"0.00", 2.675, "2,68"},     // stored as 2.67499999…
        {"0.00", -2.675, "-2,68"},
        {"0.00", 1.005, "1,01"},
        {"0.00", 0.125, "0,13"},     // an exact half
        {"0", 0.5, "1"},
        {"0", 1.5, "2"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.0", 9.95, "10,0"},
        {"#", 0.4, ""},
    });
}

TEST(FormatFloat, LiteralTextAndQuotesArePrintedAsWritten) {
    ExpectTable({
        {"R$ #,##0.00", 1500, "R$ 1.500,00"},
        {"0.00 %", 12.5, "12,50 %"},
        {"\"Total: \"0.00", 3, "Total: 3,00"},
        {"'#'000", 7, "#007"},
        {"000-000", 1234, "001-234"},
        {"\"a;b\"0", 1, "a;b1"},
    });
}

TEST(FormatFloat, EmptyMaskAndValuesWithoutDigits) {
    EXPECT_EQ(text::FormatFloat(QString(), 1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(text::FormatFloat(QStringLiteral("0.00"), std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(text::FormatFloat(QStringLiteral("0.00"), -INFINITY), QStringLiteral("-INF"));
    EXPECT_EQ(text::FloatToStr(0.1 + 0.2), QStringLiteral("0,3"));
}

TEST(FormatFloat, SeparatorsComeFromTheSettings) {
    text::FormatSettings us;
    us.DecimalSeparator = u'.';
    us.ThousandSeparator = u',';
    EXPECT_EQ(text::FormatFloat(QStringLiteral("#,##0.00"), 1234567.5, us), QStringLiteral("1,234,567.50"));
}

// The late charge of a slip, 1000 times 0.00033, is 0.33 only after rounding; an
// amount that rounds to nothing carries no minus sign.
TEST(FloatToCurrency, BrazilianFormsAndTheSymbolPlacedByTheSettings) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    for (const Case& c : {Case{1000 * 0.00033, 2, "R$ 0,33"}, Case{1234567.5, 2, "R$ 1.234.567,50"},
                          Case{-1234.5, 2, "-R$ 1.234,50"}, Case{-0.004, 2, "R$ 0,00"}, Case{2.675, 2, "R$ 2,68"},
                          Case{1234.5, 0, "R$ 1.235"}})
        EXPECT_EQ(text::FloatToCurrency(c.value, c.decimals).toStdString(), c.expected) << c.value;
    text::FormatSettings us;
    us.DecimalSeparator = u'.';
    us.ThousandSeparator = u',';
    us.CurrencyString = QStringLiteral("$");
    us.CurrencyFormat = 0;
    us.NegCurrFormat = 0;
    EXPECT_EQ(text::FloatToCurrency(1234.5, 2, us), QStringLiteral("$1,234.50"));
    EXPECT_EQ(text::FloatToCurrency(-1234.5, 2, us), QStringLiteral("($1,234.50)"));
}

}  // namespace
