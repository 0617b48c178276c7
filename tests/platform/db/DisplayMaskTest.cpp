/*
 * Formats numbers and dates by mask. In number masks the comma asks for grouping and the point
 * marks the decimals, yet the output uses a point for thousands and a comma for decimals.
 */
#include <gtest/gtest.h>

#include "platform/db/DisplayMask.h"

using db::DisplayMask::FormatDateTime;
using db::DisplayMask::FormatFloat;

TEST(DisplayMask, NumberMasksOfTheSystem) {
    // Semicolons separate the forms for positive, negative and zero values, so -3 becomes "(3,00)"
    // with no minus sign. The sign is also dropped when rounding leaves zero: -0.001 shows as
    // "0,00".
    struct Case {
        const char* mask;
        double value;
        const char* shown;
    } cases[] = {
        {",0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 0.5, "0,50"},
        {"###,###,##0.00", -1234.5, "-1.234,50"},
        {",0.000", 12.3456, "12,346"},
        {"000000", 42, "000042"},
        {",0", 999999.6, "1.000.000"},
        {"#.##", 0.5, ",5"},
        {"0.00;(0.00);zero", -3, "(3,00)"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"'R$ ',0.00", 10, "R$ 10,00"},
        {"0.00", -0.001, "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mask), c.value), QString::fromUtf8(c.shown)) << c.mask << " " << c.value;
}

// After an hour, mm means minutes; elsewhere it means the month. nn means minutes.
TEST(DisplayMask, DateMasksTellMinutesFromMonths) {
    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), dt), QStringLiteral("05/03/2024"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yy hh:mm:ss"), dt), QStringLiteral("05/03/24 14:07:09"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("d/m/yyyy h:nn"), dt), QStringLiteral("5/3/2024 14:07"));
}
