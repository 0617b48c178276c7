/*
 * Checks the exact text produced for date patterns and for money amounts spelled out in
 * Portuguese. The two tables call stateless functions with one input per row, while the last test
 * keeps a single TExtenso through several values to see that its text follows the value and
 * survives a refused one.
 */
#include <gtest/gtest.h>

#include "platform/text/DateFormat.h"
#include "platform/text/TExtenso.h"

namespace {

TEST(FormatDateTime, ShortDateAndTimeFields) {
    // Day, month, hour, minute and second are all below 10 and the milliseconds below 100, so
    // missing zero padding shows: "dd" gives 05 where "d" gives 5, and "zzz" gives 012.
    const QDateTime at(QDate(2024, 3, 5), QTime(7, 4, 9, 12));
    // "mm" depends on what comes before it: the month (03) after a day or year, the minutes (04)
    // after "hh:". "nn" gives the minutes in these rows, and quoted text is copied without its
    // quotes.
    const struct {
        const char* format;
        const char* expected;
    } table[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"hh:nn:ss", "07:04:09"},
        {"hh:mm", "07:04"},  // minutes right after an hour
        {"dd/mm/yyyy hh:nn:ss.zzz", "05/03/2024 07:04:09.012"},
        {"\"dia\" d", "dia 5"},
        {"yyyymmdd", "20240305"},
    };
    for (const auto& row : table)
        EXPECT_EQ(text::FormatDateTime(QString::fromUtf8(row.format), at).toStdString(), row.expected) << row.format;
    EXPECT_EQ(text::DateToStr(QDate(1999, 12, 31)), QStringLiteral("31/12/1999"));
}

TEST(TExtenso, AmountsInWords) {
    // The last non-zero group is joined by "e" when it is at most 100 or a round hundred (1013,
    // 1200), otherwise by a comma (1234). "de" comes before "reais" when nothing but zeros follows
    // the millions or billions; centavos do not count, as 3000000.25 shows.
    const struct {
        double value;
        const char* words;
    } table[] = {
        {1.00, "um real"},
        {0.50, "cinquenta centavos"},
        {0.01, "um centavo"},
        {1000.00, "um mil reais"},
        {1000000.00, "um milhão de reais"},
        {1234.56, "um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {1.99, "um real e noventa e nove centavos"},
        {2, "dois reais"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {115, "cento e quinze reais"},
        {310.10, "trezentos e dez reais e dez centavos"},
        {1100, "um mil e cem reais"},
        {1200, "um mil e duzentos reais"},
        {1013, "um mil e treze reais"},
        {2000000, "dois milhões de reais"},
        {3000000.25, "três milhões de reais e vinte e cinco centavos"},
        {1001000, "um milhão e um mil reais"},
        {1150000, "um milhão, cento e cinquenta mil reais"},
        {1000001, "um milhão e um reais"},
        {1000150, "um milhão, cento e cinquenta reais"},
        {1001001, "um milhão, um mil e um reais"},
        {1000000000, "um bilhão de reais"},
        {2001000000, "dois bilhões e um milhão de reais"},
        {2150000000, "dois bilhões, cento e cinquenta milhões de reais"},
        {1001000001, "um bilhão, um milhão e um reais"},
        {999999999999.99, "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, "
                          "novecentos e noventa e nove mil, novecentos e noventa e nove reais e noventa e nove centavos"},
        {0.004, ""},
        {0, ""},
        {1e12, ""},
        {999999999999.999, ""},  // rounds up to one trillion
        {2.675, "dois reais e sessenta e oito centavos"},
    };
    // Amounts are rounded to centavos before the limits apply: 0.004 becomes zero and gives empty
    // text. The double nearest 2.675 lies slightly below it, yet 68 centavos are expected, so
    // rounding the exact binary value would fail.
    for (const auto& row : table)
        EXPECT_EQ(text::TExtenso::Words(row.value).toStdString(), row.words) << row.value;
}

TEST(TExtenso, SettingTheValueRecomputesTheTextAndANegativeAmountIsRefused) {
    text::TExtenso extenso;
    extenso.SetValue(21);
    EXPECT_EQ(extenso.Text(), QStringLiteral("vinte e um reais"));
    extenso.SetValue(3);
    EXPECT_EQ(extenso.Text().toUpper(), QStringLiteral("TRÊS REAIS"));
    // The refusal has to come before anything is stored: the next two checks expect the 3 set
    // earlier and its words to be still in place.
    EXPECT_THROW(extenso.SetValue(-1), text::ConvertError);
    EXPECT_EQ(extenso.Value(), 3);
    EXPECT_EQ(extenso.Text(), QStringLiteral("três reais"));
}

}  // namespace
