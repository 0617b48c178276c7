/*
 * Checks a list of text lines that also serves as a name=value table and reports changes to its
 * owner.
 */
#include <gtest/gtest.h>

#include "platform/db/Lines.h"
#include "tests/support/QtPrint.h"

using db::Lines;

TEST(Lines, TextRoundTripsAndNameValueLookupTakesTheFirstMatch) {
    Lines lines;
    // Accepts both kinds of line ending, while Text writes a plain newline after each line.
    lines.SetText(QStringLiteral("LANGUAGE=3\r\nUSER NAME=ana\nLANGUAGE=2\n"));
    EXPECT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Text(), QStringLiteral("LANGUAGE=3\nUSER NAME=ana\nLANGUAGE=2\n"));
    EXPECT_EQ(lines.Values(QStringLiteral("language")), QStringLiteral("3"));
    EXPECT_EQ(lines.Names(1), QStringLiteral("USER NAME"));
    // Replaces the matching line in place, taking the name as spelled here; a name not yet present
    // adds a line instead.
    lines.SetValues(QStringLiteral("User Name"), QStringLiteral("bia"));
    EXPECT_EQ(lines[1], QStringLiteral("User Name=bia"));
    lines.SetValues(QStringLiteral("NOVO"), QString());
    EXPECT_EQ(lines.Count(), 4);
}

TEST(Lines, OwnerIsToldOfEachChangeOrOnceForABatch) {
    Lines lines;
    int changes = 0;
    lines.OnChange = [&] { ++changes; };
    lines.Add(QStringLiteral("SELECT *"));
    lines.Insert(1, QStringLiteral("FROM T"));
    EXPECT_EQ(changes, 2);
    // Three changes follow without a report, and EndUpdate then sends a single one, so the count
    // goes from 2 to 3.
    lines.BeginUpdate();
    lines.Clear();
    lines.Add(QStringLiteral("SELECT 1"));
    lines.Add(QStringLiteral("/* Clausula ORDER BY */"));
    EXPECT_EQ(changes, 2);
    lines.EndUpdate();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(lines.IndexOf(QStringLiteral("/* clausula order by */")), 1);
    Lines copy(lines);  // a copy tells nobody
    copy.Add(QStringLiteral("x"));
    EXPECT_EQ(changes, 3);
}
