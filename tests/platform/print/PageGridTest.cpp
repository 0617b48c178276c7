#include <gtest/gtest.h>

#include "platform/print/PageGrid.h"
#include "platform/print/PageRange.h"

namespace {

TEST(PageGrid, CharactersAtTheirColumnsAndAFormFeedBetweenPages) {
    print::Document document;
    document.Place(2, 4, QStringLiteral("ABCDEF"), 0);
    document.Place(2, 6, QStringLiteral("xy"), 8);   // covers C and D, whatever its pitch
    document.Place(1, 1, QStringLiteral("ação"), 0);
    document.NewPage();
    document.Place(5, 3, QStringLiteral("fim\t!"), 0);  // beyond the page's 3 lines
    print::PageSetup setup;
    setup.lines = 3;
    EXPECT_EQ(print::RenderGrid(document, setup), QStringLiteral("ação\n   ABxyEF\n\n\f\n\n\n\n  fim !\n"));
}

TEST(PageRange, ListsOfPages) {
    using Pages = std::vector<int>;
    EXPECT_EQ(print::ParsePageList(QString(), 3), (Pages{1, 2, 3}));
    EXPECT_EQ(print::ParsePageList(QStringLiteral("1-2, 4"), 5), (Pages{1, 2, 4}));
    EXPECT_EQ(print::ParsePageList(QStringLiteral("2-9"), 3), (Pages{2, 3}));
    EXPECT_EQ(print::ParsePageList(QStringLiteral("3,1"), 3), (Pages{3, 1}));
    for (const char* bad : {"0", "2-1", "a", "1,,2", "-3", "1-"})
        EXPECT_FALSE(print::ParsePageList(QString::fromLatin1(bad), 3).has_value()) << bad;
}

}  // namespace
