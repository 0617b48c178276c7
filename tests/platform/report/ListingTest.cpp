// Listing columns laid from a list, as the listing reports take them from a grid.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "platform/report/Listing.h"
#include "tests/support/QtPrint.h"

using namespace report;
using namespace reporttest;

namespace {

struct Case {
    const char* name;
    std::vector<double> widths;  // mm, one column per width over CODIGO, NOME, VALOR, GRUPO
    bool mayTurn;
    bool landscape;
    QStringList dropped;
};

TEST(ReportListing, ColumnsFitTurnTheSheetOrAreLeftOut) {
    const Case cases[] = {
        {"fits in portrait", {20, 100, 30, 30}, true, false, {}},
        {"too wide turns to landscape once", {20, 150, 30, 30}, true, true, {}},
        {"too wide even lying: that column only is left out", {20, 270, 30, 30}, true, true, {"NOME"}},
        {"a wide column is left out, a later narrow one still fits", {100, 80, 150, 20}, true, true, {"VALOR"}},
        {"portrait kept when turning is not allowed", {20, 150, 30, 30}, false, false, {"VALOR", "GRUPO"}},
    };
    const QStringList fields{"CODIGO", "NOME", "VALOR", "GRUPO"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = MakeNumbered(3);
        Report report;
        BuildListing(report, *data);
        Band& header = report.ColumnHeader();
        Band& detail = report.Detail();
        std::vector<Listing::Column> columns;
        for (std::size_t i = 0; i < c.widths.size(); ++i)
            columns.push_back({fields[qsizetype(i)] + QStringLiteral(" título"), fields[qsizetype(i)], c.widths[i],
                               Align::Left, i == 2 ? Align::Right : Align::Left});
        const std::size_t headerBefore = header.Elements().size();
        const Listing::Result result = Listing::AddColumns(report, header, detail, columns, c.mayTurn);

        EXPECT_EQ(result.turnedLandscape, c.landscape);
        EXPECT_EQ(report.Landscape(), c.landscape);
        EXPECT_EQ(result.dropped, c.dropped);
        EXPECT_EQ(header.Elements().size() - headerBefore, c.widths.size() - std::size_t(c.dropped.size()));
        // Placed columns sit side by side inside the band.
        double left = 0;
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            const Element* value = detail.Find(QStringLiteral("Valor_") + fields[qsizetype(i)]);
            if (c.dropped.contains(fields[qsizetype(i)])) {
                EXPECT_EQ(value, nullptr);
                continue;
            }
            ASSERT_NE(value, nullptr);
            EXPECT_DOUBLE_EQ(value->GetBox().left, left);
            EXPECT_LE(value->GetBox().left + value->GetBox().width, report.BandWidth());
            left += c.widths[i];
        }
        report.Prepare();  // the columns print over the dataset
    }
}

TEST(ReportListing, ValuesPrintUnderTheirCaptionsWithTheirAlignment) {
    auto data = MakeRows({{7, "Parafuso", 1234.5, "A", ""}});
    Report report;
    BuildListing(report, *data);
    data->FieldByName("VALOR").SetDisplayFormat(QStringLiteral("#,0.00"));
    Band& header = report.ColumnHeader();
    for (const auto& e : std::vector<Element*>{header.Elements()[0].get(), header.Elements()[1].get()}) header.Remove(*e);
    report.Detail().Remove(*report.Detail().Elements()[1]);
    report.Detail().Remove(*report.Detail().Elements()[0]);
    Listing::AddColumns(report, header, report.Detail(),
                        {{"Nome", "NOME", 60, Align::Left, Align::Left}, {"Valor", "VALOR", 30, Align::Right, Align::Right}});
    const Document doc = report.Prepare();
    const Item* caption = FindItem(doc.Pages(0), QStringLiteral("Valor"));
    const Item* value = FindItem(doc.Pages(0), QStringLiteral("1.234,50"));
    ASSERT_TRUE(caption && value);
    EXPECT_DOUBLE_EQ(caption->rect.left(), value->rect.left());
    EXPECT_DOUBLE_EQ(caption->rect.width(), value->rect.width());
    EXPECT_TRUE(caption->font.bold());
    EXPECT_EQ(value->alignment, Align::Right);
}

}  // namespace
