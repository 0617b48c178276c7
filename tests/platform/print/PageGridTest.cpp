#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/print/FontSet.h"
#include "platform/print/Output.h"
#include "platform/print/PageGrid.h"
#include "platform/print/PageRange.h"
#include "platform/print/PrintError.h"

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

// The dot-matrix paper keeps a character that a later text's blanks pass over;
// the grid shows what the paper, the PDF and the ESC/P bytes show.
TEST(PageGrid, ABlankLeavesWhatWasPrintedUnderIt) {
    print::Document document;
    document.Place(1, 1, QStringLiteral("5101"), 0);
    document.Place(1, 2, QStringLiteral("   15.000,00"), 0);  // an amount's leading blanks
    document.Place(2, 1, QStringLiteral("ABCDE"), 0);
    document.Place(2, 2, QStringLiteral("x\ty z"), 8);  // a control character prints as a blank
    document.Place(3, 4, QStringLiteral("   "), 0);
    print::PageSetup setup;
    setup.lines = 3;
    EXPECT_EQ(print::RenderGrid(document, setup), QStringLiteral("510115.000,00\nAxCyEz\n\n"));
}

// On the paper a condensed text takes fewer columns than it has characters: a
// later text that the paper prints clear of it moves past its tail in the grid,
// with a blank where the paper leaves room, instead of covering it or joining it;
// texts that overlap on the paper too keep their columns.
TEST(PageGrid, ATextThePaperPrintsClearOfACondensedOneKeepsItWhole) {
    print::Document document;
    document.Place(1, 1, QStringLiteral("ESTABELECIMENTO"), print::Fonte::Comp17);
    document.Place(1, 12, QStringLiteral("5.101"), 0);
    document.Place(2, 1, QStringLiteral("KG"), print::Fonte::Comp17);
    document.Place(2, 3, QStringLiteral("25,000"), 0);
    document.Place(3, 1, QStringLiteral("ABCDEFGHIJ"), print::Fonte::Comp17);
    document.Place(3, 4, QStringLiteral("xy"), 0);
    print::PageSetup setup;
    setup.lines = 3;
    EXPECT_EQ(print::RenderGrid(document, setup), QStringLiteral("ESTABELECIMENTO 5.101\nKG 25,000\nABCxyFGHIJ\n"));
}

// A run's text file grows by each document's pages; a new run starts it afresh.
TEST(GridFileOutput, EachDocumentsPagesFollowTheLastAfterAFormFeed) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notas.txt"));
    const auto read = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    print::Document one, two;
    one.Place(1, 1, QStringLiteral("um"), 0);
    two.Place(1, 2, QStringLiteral("dois"), 0);
    two.NewPage();
    print::PageSetup setup;
    setup.lines = 1;
    {
        print::GridFileOutput run(path);
        run.Deliver(one, setup);
        run.Deliver(two, setup);
    }
    EXPECT_EQ(read(), QStringLiteral("um\n\f dois\n\f\n"));
    print::GridFileOutput(path).Deliver(one, setup);
    EXPECT_EQ(read(), QStringLiteral("um\n"));
}

// A page file on a full disk has not taken the document: each delivery (and the
// PDF's end) fails, naming the file.
TEST(FileOutputs, AFullDiskFailsTheDelivery) {
    print::Document one;
    one.Place(1, 1, QStringLiteral("um"), 0);
    const print::PageSetup setup;
    const auto error = [&](print::Output& output) {
        try {
            output.Deliver(one, setup);
            output.Finish();
        } catch (const print::PrintError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    print::GridFileOutput text(QStringLiteral("/dev/full"));
    print::PdfOutput pdf(QStringLiteral("/dev/full"));
    EXPECT_NE(error(text).find("/dev/full"), std::string::npos);
    EXPECT_NE(error(pdf).find("/dev/full"), std::string::npos);
    EXPECT_THROW(pdf.Finish(), print::PrintError) << "a PDF that failed stays failed";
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
