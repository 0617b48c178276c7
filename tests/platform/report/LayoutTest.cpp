// Page flow of the banded report: pagination, growing memos, groups, totals,
// empty data, oversized bands.
#include <gtest/gtest.h>

#include <QBuffer>
#include <tuple>

#include "ReportFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/report/ReportError.h"
#include "tests/support/QtPrint.h"

using namespace report;
using namespace reporttest;

namespace {

TEST(ReportPagination, RowsSpillToNextPagesUnderRepeatedHeadersAndNumberedFooters) {
    auto data = MakeNumbered(120);
    Report report;
    BuildListing(report, *data);
    const Document doc = report.Prepare();

    ASSERT_GT(doc.PageCount(), 2);
    QStringList all;
    for (int p = 0; p < doc.PageCount(); ++p) {
        const Page& page = doc.Pages(p);
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(page.Contains(QStringLiteral("Relação de Itens")));
        EXPECT_TRUE(page.Contains(QStringLiteral("Código")));
        EXPECT_TRUE(page.Contains(QStringLiteral("Emissão: 05/03/2024 14:30:00")));
        EXPECT_TRUE(page.Contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc.PageCount())));
        // No detail reaches into the page footer.
        const double footerTop = 297 - 10 - 8;
        for (const Item& item : page.items) {
            if (item.kind == Item::Kind::Text && item.lines.value(0).startsWith(QStringLiteral("Item "))) {
                EXPECT_LE(item.rect.bottom(), footerTop + 1e-6) << item.lines.first().toStdString();
            }
        }
        all += Names(page);
    }
    ASSERT_EQ(all.size(), 120);  // each row once, in order
    for (int i = 0; i < 120; ++i) EXPECT_EQ(all[i], QStringLiteral("Item %1").arg(i + 1));
    // A full page holds as many 5 mm rows as fit between header and footer.
    const double body = 297 - 10 - 8 - (10 + 12 + 6);
    EXPECT_EQ(Names(doc.Pages(0)).size(), int(body / 5));
}

TEST(ReportPagination, PreparingTwiceGivesTheSamePagesAndTotals) {
    auto data = MakeNumbered(60);
    Report report;
    BuildListing(report, *data);
    Element& total = report.Summary().SetHeight(6).AddCount({0, 0, 60, 5}, QStringLiteral("Total: "));
    const Document first = report.Prepare();
    const Document second = report.Prepare();
    EXPECT_EQ(first.PageCount(), second.PageCount());
    EXPECT_EQ(first.Pages(first.PageCount() - 1).Texts(), second.Pages(second.PageCount() - 1).Texts());
    EXPECT_EQ(total.TotalValue(), 60);
}

TEST(ReportMemo, DetailGrowsWithItsMemoAndShiftsWhatLiesBelow) {
    const QString longText = QStringLiteral("Erro de contabilização ").repeated(30);
    auto data = MakeRows({{1, "Item 1", 1, "A", "curto"}, {2, "Item 2", 2, "A", longText}, {3, "Item 3", 3, "A", ""}});
    Report report;
    BuildListing(report, *data);
    Band& detail = report.Detail().SetHeight(9);
    Element& memo = detail.AddMemo(QStringLiteral("OBS"), {130, 0, 60, 5});
    Element& below = detail.AddText([] { return QStringLiteral("abaixo"); }, {130, 5, 60, 4}).ShiftRelativeTo(&memo);
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const Page& page = doc.Pages(0);

    const Item* row1 = FindItem(page, QStringLiteral("Item 1"));
    const Item* row2 = FindItem(page, QStringLiteral("Item 2"));
    const Item* row3 = FindItem(page, QStringLiteral("Item 3"));
    ASSERT_TRUE(row1 && row2 && row3);
    const Item* grown = FindItem(page, QStringLiteral("Erro de contabilização"));
    ASSERT_TRUE(grown);
    EXPECT_GT(grown->lines.size(), 5);
    EXPECT_EQ(grown->lines.join(QLatin1Char(' ')).simplified(), longText.simplified());
    // Row 1 took its 9 mm; row 2 as much more as its memo grew.
    const double rowHeight = row2->rect.top() - row1->rect.top();
    const double grownHeight = row3->rect.top() - row2->rect.top();
    EXPECT_NEAR(rowHeight, 9.0, 0.5);
    EXPECT_NEAR(grownHeight, rowHeight + (grown->rect.height() - 5), 0.01);
    // The text shifted with the memo sits under the grown memo, not under its box.
    std::vector<double> shiftedTops;
    for (const Item& item : page.items)
        if (item.lines.value(0) == QStringLiteral("abaixo")) shiftedTops.push_back(item.rect.top());
    ASSERT_EQ(shiftedTops.size(), 3u);
    EXPECT_NEAR(shiftedTops[1], grown->rect.bottom(), 0.01);
    (void)below;
}

TEST(ReportMemo, MemoLongerThanAPageContinuesOnTheNextPagesWithoutLosingLines) {
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines += QStringLiteral("linha %1").arg(i);
    auto data = MakeRows({{1, "Item 1", 1, "A", ""}, {2, "Item 2", 2, "A", lines.join('\n')}, {3, "Item 3", 3, "A", ""}});
    Report report;
    BuildListing(report, *data);
    report.Detail().AddMemo(QStringLiteral("OBS"), {130, 0, 60, 5}).SetFrame(true);
    const Document doc = report.Prepare();

    ASSERT_GE(doc.PageCount(), 3);
    EXPECT_EQ(Names(doc.Pages(0)), QStringList{"Item 1"});
    EXPECT_EQ(Names(doc.Pages(1)), QStringList{"Item 2"});  // the row starts a page of its own
    EXPECT_EQ(Names(doc.Pages(doc.PageCount() - 1)).last(), QStringLiteral("Item 3"));
    QStringList printed;
    for (const Page& page : doc.AllPages()) {
        for (const QString& text : page.Texts())
            if (text.startsWith(QStringLiteral("linha "))) printed += text;
        const double footerTop = 297 - 10 - 8;
        for (const Item& item : page.items) {  // every piece, frames too, stays above the footer
            if (item.rect.top() < footerTop) {
                EXPECT_LE(item.rect.bottom(), footerTop + 1e-6);
            }
        }
        EXPECT_TRUE(page.Contains(QStringLiteral("Relação de Itens")));
    }
    EXPECT_EQ(printed, lines);
}

TEST(ReportTotals, CountAndSumPerGroupPerPageAndForTheWholeReport) {
    auto data = MakeRows({{1, "Item 1", 10.5, "A", ""}, {2, "Item 2", 20, "A", ""},
                          {3, "Item 3", 1000, "B", ""}, {4, "Item 4", 0.25, "B", ""}, {5, "Item 5", 200, "B", ""}});
    Report report;
    BuildListing(report, *data);
    Group& group = report.AddGroup(QStringLiteral("GRUPO"));
    group.Header().SetHeight(6).AddField(QStringLiteral("GRUPO"), {0, 0, 50, 5}).SetText(QString());
    group.Header().AddText([&] { return QStringLiteral("Grupo ") + data->FieldByName("GRUPO").AsString(); }, {0, 0, 50, 5});
    Band& groupFooter = group.Footer().SetHeight(6);
    groupFooter.AddSum(QStringLiteral("VALOR"), {0, 0, 60, 5}, QStringLiteral("Soma grupo: "));
    groupFooter.AddField(QStringLiteral("NOME"), {70, 0, 60, 5});  // reads the group's last row
    Band& summary = report.Summary().SetHeight(12);
    summary.AddCount({0, 0, 60, 5}, QStringLiteral("Total: "));
    summary.AddSum(QStringLiteral("VALOR"), {0, 6, 60, 5}, QStringLiteral("Total Geral: ")).SetDisplayFormat("#,0.00;-#,0.00");
    report.PageFooter().AddSum([&] { return data->FieldByName("VALOR").AsFloat() * 2; }, {0, 7, 60, 5}, QStringLiteral("Dobro: "));
    const Document doc = report.Prepare();

    ASSERT_EQ(doc.PageCount(), 1);
    const QStringList texts = doc.Pages(0).Texts();
    auto after = [&](const QString& a, const QString& b) { return texts.indexOf(a) >= 0 && texts.indexOf(a) < texts.indexOf(b); };
    EXPECT_TRUE(after("Grupo A", "Item 1"));
    EXPECT_TRUE(after("Item 2", "Soma grupo: 30,50"));
    EXPECT_TRUE(after("Soma grupo: 30,50", "Grupo B"));
    EXPECT_TRUE(after("Grupo B", "Item 3"));
    EXPECT_TRUE(after("Item 5", "Soma grupo: 1.200,25"));
    EXPECT_TRUE(texts.contains("Total: 5"));
    EXPECT_TRUE(texts.contains("Total Geral: 1.230,75"));
    EXPECT_TRUE(texts.contains("Dobro: 2.461,50"));
    EXPECT_EQ(texts.count("Item 2"), 2);  // detail and the footer of group A
    EXPECT_EQ(texts.count("Item 5"), 2);
}

TEST(ReportTotals, PageFooterTotalsStartAgainOnEachPage) {
    auto data = MakeNumbered(80);
    Report report;
    BuildListing(report, *data);
    report.PageFooter().AddCount({60, 2, 40, 5}, QStringLiteral("Linhas: "));
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_TRUE(doc.Pages(0).Contains(QStringLiteral("Linhas: %1").arg(Names(doc.Pages(0)).size())));
    EXPECT_TRUE(doc.Pages(1).Contains(QStringLiteral("Linhas: %1").arg(Names(doc.Pages(1)).size())));
}

TEST(ReportGroups, NewPagePerGroupAndSkippedDetailsAreNotCounted) {
    auto data = MakeRows({{1, "Item 1", 1, "A", ""}, {2, "Item 2", 2, "B", ""}, {3, "Item 3", 3, "B", ""}, {4, "Item 4", 4, "C", ""}});
    Report report;
    BuildListing(report, *data);
    report.AddGroup([&] { return data->FieldByName("GRUPO").AsString(); }).SetNewPage(true);
    report.Detail().BeforePrint = [&](bool& print) { print = data->FieldByName("CODIGO").AsInteger() != 3; };
    Element& count = report.Summary().SetHeight(6).AddCount({0, 0, 60, 5}, QStringLiteral("Total: "));
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(Names(doc.Pages(0)), QStringList{"Item 1"});
    EXPECT_EQ(Names(doc.Pages(1)), QStringList{"Item 2"});
    EXPECT_EQ(Names(doc.Pages(2)), QStringList{"Item 4"});
    EXPECT_EQ(count.TotalValue(), 3);
    EXPECT_TRUE(doc.Pages(2).Contains(QStringLiteral("Total: 3")));
}

TEST(ReportEmpty, PrintIfEmptyDecidesBetweenNoPageAndHeadersOnly) {
    auto data = MakeRows({});
    Report report;
    BuildListing(report, *data);
    report.SetPrintIfEmpty(false);
    EXPECT_EQ(report.Prepare().PageCount(), 0);
    report.SetPrintIfEmpty(true);
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(doc.Pages(0).Contains(QStringLiteral("Relação de Itens")));
    EXPECT_TRUE(doc.Pages(0).Contains(QStringLiteral("Página 1 de 1")));
    EXPECT_TRUE(Names(doc.Pages(0)).isEmpty());
}

TEST(ReportPaper, LandscapeTurnsTheSheetAndWidensTheBands) {
    auto data = MakeNumbered(3);
    Report report;
    BuildListing(report, *data);
    EXPECT_DOUBLE_EQ(report.BandWidth(), 190);
    report.SetLandscape(true);
    EXPECT_NEAR(report.BandWidth(), 277, 0.1);
    report.PageFooter().AddLabel(QStringLiteral("direita"), {report.BandWidth() - 30, 2, 30, 5}).SetAlignment(Align::Right);
    const Document doc = report.Prepare();
    EXPECT_EQ(doc.Orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(doc.SheetSize().width(), 297, 0.1);
    EXPECT_NEAR(doc.SheetSize().height(), 210, 0.1);
    const Item* right = FindItem(doc.Pages(0), QStringLiteral("direita"));
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->rect.right(), 287, 0.1);
    EXPECT_NEAR(right->rect.top(), 210 - 10 - 8 + 2, 0.1);
}

TEST(ReportRows, ARowProviderFeedsComputedTexts) {
    const QStringList cities{"Curitiba", "Maringá", "Londrina"};
    int current = -1;
    Report report;
    report.SetRowProvider([&](int row) {
        if (row >= cities.size()) return false;
        current = row;
        return true;
    });
    report.Detail().SetHeight(5).AddText([&] { return cities[current]; }, {0, 0, 50, 5});
    report.Summary().SetHeight(5).AddCount({0, 0, 50, 5}, QStringLiteral("Total: "));
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.Pages(0).Texts(), (QStringList{"Curitiba", "Maringá", "Londrina", "Total: 3"}));
}

TEST(ReportErrors, AFieldMissingFromTheDataSetIsNamed) {
    auto data = MakeNumbered(1);
    Report report;
    BuildListing(report, *data);
    report.Detail().AddField(QStringLiteral("NAO_EXISTE"), {150, 0, 20, 5});
    try {
        report.Prepare();
        FAIL() << "no error";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("NAO_EXISTE")));
    }
}

TEST(ReportImages, LogoFromBytesPrintsAndUnreadableBytesLeaveItEmpty) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
    }
    auto data = MakeNumbered(1);
    Report report;
    BuildListing(report, *data);
    Element& image = report.PageHeader().AddImage({0, 0, 30, 10});
    auto images = [&] {
        int n = 0;
        const Document doc = report.Prepare();
        for (const Item& item : doc.Pages(0).items) n += item.kind == Item::Kind::Image;
        return n;
    };
    ASSERT_TRUE(image.LoadImage(png));
    EXPECT_EQ(images(), 1);
    EXPECT_FALSE(image.LoadImage(QByteArray("não é imagem")));
    EXPECT_EQ(images(), 0);
}

}  // namespace

namespace {

TEST(ReportTotals, RunningCountInTheDetailNumbersRowsAndRestartsPerGroup) {
    auto data = MakeRows({{1, "Item 1", 1, "A", ""}, {2, "Item 2", 2, "A", ""}, {3, "Item 3", 3, "B", ""}});
    Report report;
    BuildListing(report, *data);
    Group& group = report.AddGroup(QStringLiteral("GRUPO"));
    report.Detail().AddCount({140, 0, 20, 5}, QStringLiteral("seq ")).SetResetGroup(&group);
    report.Detail().AddSum(QStringLiteral("VALOR"), {160, 0, 30, 5}, QStringLiteral("acum ")).SetDisplayFormat("0");
    const QStringList texts = report.Prepare().Pages(0).Texts();
    const QStringList expected{"1", "Item 1", "seq 1", "acum 1", "2", "Item 2", "seq 2", "acum 3", "3", "Item 3", "seq 1", "acum 6"};
    EXPECT_EQ(texts.mid(texts.indexOf("1"), expected.size()), expected);
}

}  // namespace

namespace {

// Rows 1..n in groups of the given sizes ("G1", "G2", ...).
std::unique_ptr<db::ClientDataSet> Grouped(const std::vector<int>& sizes) {
    std::vector<Row> rows;
    int n = 0;
    for (std::size_t g = 0; g < sizes.size(); ++g)
        for (int i = 0; i < sizes[g]; ++i, ++n)
            rows.push_back({n + 1, QStringLiteral("Item %1").arg(n + 1), 1, QStringLiteral("G%1").arg(g + 1), ""});
    return MakeRows(rows);
}

TEST(ReportGroups, GroupKeptTogetherMovesWholeToTheNextPage) {
    // A page holds 49 rows; G1 takes 40, so G2 (15 rows with header and footer) can't follow it.
    auto data = Grouped({40, 15, 3});
    Report report;
    BuildListing(report, *data);
    Group& group = report.AddGroup(QStringLiteral("GRUPO")).SetKeepTogether(true);
    int headers = 0;
    group.Header().SetHeight(5).AddField(QStringLiteral("GRUPO"), {0, 0, 40, 5});
    group.Header().AfterPrint = [&] { ++headers; };
    group.Footer().SetHeight(5).AddCount({0, 0, 40, 5}, QStringLiteral("Linhas: "));
    report.PageFooter().AddCount({60, 2, 40, 5}, QStringLiteral("Na página: "));
    Element& all = report.Summary().SetHeight(5).AddCount({0, 0, 40, 5}, QStringLiteral("Total: "));
    const Document doc = report.Prepare();

    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Names(doc.Pages(0)).size(), 40);
    EXPECT_TRUE(doc.Pages(0).Contains(QStringLiteral("Linhas: 40")));
    EXPECT_TRUE(doc.Pages(0).Contains(QStringLiteral("Na página: 40")));
    EXPECT_FALSE(doc.Pages(0).Contains(QStringLiteral("G2")));
    EXPECT_EQ(Names(doc.Pages(1)).first(), QStringLiteral("Item 41"));
    EXPECT_EQ(Names(doc.Pages(1)).size(), 18);
    EXPECT_TRUE(doc.Pages(1).Contains(QStringLiteral("Linhas: 15")));
    EXPECT_TRUE(doc.Pages(1).Contains(QStringLiteral("Linhas: 3")));
    EXPECT_TRUE(doc.Pages(1).Contains(QStringLiteral("Na página: 18")));
    EXPECT_TRUE(doc.Pages(1).Contains(QStringLiteral("Página 2 de 2")));
    EXPECT_EQ(all.TotalValue(), 58);
    EXPECT_EQ(headers, 4);  // G2's header ran twice: it was laid out again
}

TEST(ReportGroups, GroupTooTallForAnyPageRunsOverInsteadOfLooping) {
    auto data = Grouped({10, 120});
    Report report;
    BuildListing(report, *data);
    report.AddGroup(QStringLiteral("GRUPO")).SetKeepTogether(true).Footer().SetHeight(5).AddCount({0, 0, 40, 5}, QStringLiteral("Linhas: "));
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 4);  // G1 alone, then G2 over three pages
    EXPECT_EQ(Names(doc.Pages(0)).size(), 10);
    EXPECT_EQ(Names(doc.Pages(1)).first(), QStringLiteral("Item 11"));
    QStringList all;
    for (const Page& page : doc.AllPages()) all += Names(page);
    EXPECT_EQ(all.size(), 130);
    EXPECT_TRUE(doc.Pages(3).Contains(QStringLiteral("Linhas: 120")));
}

}  // namespace

namespace {

TEST(ReportSubReport, RowsOfAnotherDataSetPrintInsideTheBandWhichGrows) {
    auto orders = MakeRows({{1, "Item 1", 0, "A", ""}, {2, "Item 2", 0, "A", ""}});
    auto installments = MakeRows({{30, "30 DIAS", 100, "A", ""}, {60, "60 DIAS", 250.5, "A", ""}});
    Report sub;
    sub.SetDataSet(installments.get());
    sub.SetPrintIfEmpty(false);
    sub.ColumnHeader().SetHeight(4).AddLabel(QStringLiteral("Vencimento"), {0, 0, 30, 4}).SetBold(true);
    sub.Detail().SetHeight(4).AddField(QStringLiteral("NOME"), {0, 0, 30, 4});
    sub.Detail().AddField(QStringLiteral("VALOR"), {30, 0, 20, 4}).SetDisplayFormat("#,0.00;-#,0.00").SetAlignment(Align::Right);
    sub.Summary().SetHeight(4).AddSum(QStringLiteral("VALOR"), {30, 0, 20, 4}, QStringLiteral("Soma "));

    Report report;
    BuildListing(report, *orders);
    Band& detail = report.Detail();
    Element& parcelas = detail.AddSubReport(sub, {100, 0, 60, 5}).SetFrame(true);
    detail.AddLabel(QStringLiteral("depois"), {100, 5, 60, 4}).ShiftRelativeTo(&parcelas);
    detail.SetHeight(9);
    // The second order has no installments.
    auto none = MakeRows({});
    detail.BeforePrint = [&](bool&) {
        sub.SetDataSet(orders->FieldByName("CODIGO").AsInteger() == 1 ? installments.get() : none.get());
    };
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const Page& page = doc.Pages(0);
    const QStringList texts = page.Texts();
    const QStringList expected{"1", "Item 1", "Vencimento", "30 DIAS", "100,00", "60 DIAS", "250,50", "Soma 350,50",
                               "depois", "2", "Item 2", "depois"};
    EXPECT_EQ(texts.mid(texts.indexOf("1"), expected.size()), expected);

    const Item* row1 = FindItem(page, QStringLiteral("Item 1"));
    const Item* row2 = FindItem(page, QStringLiteral("Item 2"));
    const Item* heading = FindItem(page, QStringLiteral("Vencimento"));
    const Item* sum = FindItem(page, QStringLiteral("Soma"));
    ASSERT_TRUE(row1 && row2 && heading && sum);
    EXPECT_DOUBLE_EQ(heading->rect.left(), 10 + 100);          // inside the element's box
    EXPECT_DOUBLE_EQ(heading->rect.top(), row1->rect.top());
    EXPECT_NEAR(sum->rect.bottom(), row1->rect.top() + 16, 1e-6);  // four 4 mm strips
    // The band grew by what the sub-report took beyond its 5 mm: 9 + 11.
    EXPECT_NEAR(row2->rect.top() - row1->rect.top(), 20, 1e-6);
    // Its frame spans the grown height.
    int frames = 0;
    for (const Item& item : page.items)
        if (item.kind == Item::Kind::Rectangle && std::abs(item.rect.top() - row1->rect.top()) < 1e-6) {
            ++frames;
            EXPECT_NEAR(item.rect.height(), 16, 1e-6);
        }
    EXPECT_EQ(frames, 1);
}

}  // namespace

namespace {

TEST(ReportSubReport, AReportInsideItselfIsRefusedInsteadOfRecursing) {
    auto data = MakeNumbered(2);
    Report report;
    BuildListing(report, *data);
    report.Detail().AddSubReport(report, {150, 0, 40, 5});
    EXPECT_THROW(report.Prepare(), ReportError);
    EXPECT_NO_THROW(Report().Prepare());  // the guard was left behind cleanly
}

}  // namespace

namespace {

TEST(ReportGroups, PageNumbersRestartWithEachGroupThatAsksForIt) {
    auto data = Grouped({60, 10, 120});  // 2, 1 and 3 pages of 50 rows
    Report report;
    BuildListing(report, *data);
    report.AddGroup(QStringLiteral("GRUPO")).SetNewPage(true).SetResetPageNumber(true);
    report.PageHeader().AddSystem(SysValue::PageNumber, {0, 0, 30, 5}, QStringLiteral("Pág. "));
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 6);
    const char* footers[] = {"Página 1 de 2", "Página 2 de 2", "Página 1 de 1", "Página 1 de 3", "Página 2 de 3", "Página 3 de 3"};
    const char* headers[] = {"Pág. 1", "Pág. 2", "Pág. 1", "Pág. 1", "Pág. 2", "Pág. 3"};
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(doc.Pages(p).Contains(QString::fromUtf8(footers[p])));
        EXPECT_TRUE(doc.Pages(p).Texts().contains(QString::fromUtf8(headers[p])));
    }
}

}  // namespace

namespace {

TEST(ReportSubReport, GroupsAskingForNewPagesStayInsideTheBand) {
    auto outer = MakeNumbered(1);
    auto inner = Grouped({2, 2});
    Report sub;
    sub.SetDataSet(inner.get());
    sub.AddGroup(QStringLiteral("GRUPO")).SetNewPage(true).Header().SetHeight(4).AddField(QStringLiteral("GRUPO"), {0, 0, 20, 4});
    sub.Detail().SetHeight(4).AddField(QStringLiteral("NOME"), {0, 0, 30, 4});
    Report report;
    BuildListing(report, *outer);
    report.Detail().AddSubReport(sub, {100, 0, 60, 5});
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const QStringList texts = doc.Pages(0).Texts();
    const QStringList expected{"G1", "Item 1", "Item 2", "G2", "Item 3", "Item 4"};
    EXPECT_EQ(texts.mid(texts.indexOf("G1"), expected.size()), expected);
}

}  // namespace

namespace {

TEST(ReportSubReport, SubReportLongerThanAPageContinuesOnTheNextPages) {
    auto outer = MakeNumbered(1);
    auto inner = MakeNumbered(120);
    Report sub;
    sub.SetDataSet(inner.get());
    sub.Detail().SetHeight(4).AddField(QStringLiteral("NOME"), {0, 0, 30, 4});
    Report report;
    BuildListing(report, *outer);
    report.Detail().AddSubReport(sub, {100, 0, 60, 5});
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 2);  // 120 strips of 4 mm over pages of 251 mm
    QStringList all;
    const double footerTop = 297 - 10 - 8;
    for (const Page& page : doc.AllPages()) {
        for (const Item& item : page.items) {
            if (item.kind == Item::Kind::Text && item.rect.left() > 100 && item.rect.top() < footerTop) {
                all += item.lines.first();
                EXPECT_LE(item.rect.bottom(), footerTop + 1e-6);
                EXPECT_GE(item.rect.top(), 10 + 12 + 6 - 1e-6);  // below the page and column headers
            }
        }
    }
    ASSERT_EQ(all.size(), 120);
    for (int i = 0; i < 120; ++i) EXPECT_EQ(all[i], QStringLiteral("Item %1").arg(i + 1));
}

// A body of blocks one below the other that splits where it stands: it starts
// under the title on the first page (a band that moves whole would leave that page
// empty), and its blocks go on over the next page in order, no strip cut in two,
// none over another, none under the footer.
TEST(ReportSubReport, ABandThatSplitsAcrossPagesStartsWhereItStands) {
    auto outer = MakeNumbered(1);
    auto first = MakeNumbered(40);
    auto second = MakeNumbered(30);
    Report a, b;
    for (auto [sub, rows, prefix] : {std::tuple{&a, first.get(), "A"}, std::tuple{&b, second.get(), "B"}}) {
        sub->SetDataSet(rows);
        sub->Detail().SetHeight(4).AddText([rows, prefix] { return prefix + rows->FieldByName("NOME").AsString(); },
                                           {0, 0, 40, 4});
    }
    Report report;
    BuildListing(report, *outer);
    report.Title().SetHeight(101).AddLabel(QStringLiteral("Título"), {0, 0, 60, 5});
    Band& body = report.Detail().SetHeight(2).SetSplitsAcrossPages(true);
    Element& blockA = body.AddSubReport(a, {100, 0, 60, 0});
    body.AddSubReport(b, {100, 1, 60, 0}).ShiftRelativeTo(&blockA);
    const Document doc = report.Prepare();

    ASSERT_EQ(doc.PageCount(), 2);
    QStringList all;
    const double footerTop = 297 - 10 - 8;
    for (const Page& page : doc.AllPages()) {
        std::vector<QRectF> strips;
        for (const Item& item : page.items) {
            if (item.kind != Item::Kind::Text || item.rect.left() < 100 || item.rect.top() >= footerTop) continue;
            all += item.lines.first();
            EXPECT_LE(item.rect.bottom(), footerTop + 1e-6) << item.lines.first().toStdString();
            for (const QRectF& other : strips)
                EXPECT_FALSE(other.intersected(item.rect).height() > 1e-6) << item.lines.first().toStdString();
            strips.push_back(item.rect);
        }
    }
    const Item* title = FindItem(doc.Pages(0), QStringLiteral("Título"));
    const Item* start = FindItem(doc.Pages(0), QStringLiteral("AItem 1"));
    ASSERT_TRUE(title && start) << "the body begins on the first page";
    EXPECT_NEAR(start->rect.top(), title->rect.top() + 101 + 6, 1e-6);  // under the title and the column header
    QStringList expected;
    for (int i = 1; i <= 40; ++i) expected += QStringLiteral("AItem %1").arg(i);
    for (int i = 1; i <= 30; ++i) expected += QStringLiteral("BItem %1").arg(i);
    EXPECT_EQ(all, expected);
}

}  // namespace

namespace {

// Deferred field texts: every page reads as the report laid out at once (group
// headers and footers, kept-together groups laid out again, page numbers), the
// first page is complete when the preparation ends, and a later page read after
// the rows were closed fails instead of printing empty fields.
TEST(ReportDeferredTexts, PagesReadAsTheReportLaidOutAtOnce) {
    auto data = Grouped({40, 15, 3, 60});
    auto build = [&](Report& report) {
        BuildListing(report, *data);
        report.Detail().AddField(QStringLiteral("VALOR"), {120, 0, 30, 5}).SetDisplayFormat("#,0.00");
        Group& group = report.AddGroup(QStringLiteral("GRUPO")).SetKeepTogether(true);
        group.Header().SetHeight(5).AddField(QStringLiteral("GRUPO"), {0, 0, 40, 5});
        group.Footer().SetHeight(5).AddSum(QStringLiteral("VALOR"), {0, 0, 40, 5}, QStringLiteral("Soma: "));
    };
    Report imediato, adiado;
    build(imediato);
    build(adiado);
    adiado.SetDeferFieldTexts(true);
    const Document esperado = imediato.Prepare();
    const Document doc = adiado.Prepare();
    const int fim = data->RecNo();
    ASSERT_EQ(doc.PageCount(), esperado.PageCount());
    ASSERT_GT(doc.PageCount(), 2);
    for (int i = doc.PageCount() - 1; i >= 0; --i) {
        EXPECT_EQ(doc.Pages(i).Texts(), esperado.Pages(i).Texts()) << "page " << i + 1;
        ASSERT_EQ(doc.Pages(i).items.size(), esperado.Pages(i).items.size());
        for (std::size_t k = 0; k < doc.Pages(i).items.size(); ++k)
            EXPECT_EQ(doc.Pages(i).items[k].rect, esperado.Pages(i).items[k].rect) << "page " << i + 1;
    }
    EXPECT_EQ(data->RecNo(), fim) << "reading a page leaves the rows where the preparation did";

    const Document outro = adiado.Prepare();
    data->Close();
    EXPECT_TRUE(outro.Pages(0).Contains(QStringLiteral("Item 1")));
    EXPECT_THROW((void)outro.Pages(1), ReportError);
}

// A viewer shows pages told final while the rest is laid out: each is told once it
// no longer changes (a group kept together that moves to the next page takes its
// rows off the page it began on first), its deferred texts read from the rows as
// they stand mid-way, and the first before the layout ends.
TEST(ReportProgress, PagesToldFinalAreThePagesOfTheWholeReport) {
    auto data = Grouped({40, 15, 3, 60, 45, 7});
    for (const bool adiar : {false, true}) {
        Report report;
        BuildListing(report, *data);
        report.Detail().AddField(QStringLiteral("VALOR"), {120, 0, 30, 5}).SetDisplayFormat("#,0.00");
        Group& group = report.AddGroup(QStringLiteral("GRUPO")).SetKeepTogether(true);
        group.Header().SetHeight(5).AddField(QStringLiteral("GRUPO"), {0, 0, 40, 5});
        group.Footer().SetHeight(5).AddSum(QStringLiteral("VALOR"), {0, 0, 40, 5}, QStringLiteral("Soma: "));
        report.SetDeferFieldTexts(adiar);
        const Document esperado = report.Prepare();
        std::vector<QStringList> vistas;  // each page's texts when told final, "page x of n" left out
        const auto semContagem = [](const Page& page) {
            QStringList texts = page.Texts();
            texts.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Página")); });
            return texts;
        };
        int primeiraVez = 0;  // the pages final when the first were told
        const Document doc = report.Prepare([&](const Document& compondo, int finais) {
            EXPECT_GT(finais, int(vistas.size()));
            if (vistas.empty()) primeiraVez = finais;
            for (int i = int(vistas.size()); i < finais; ++i) vistas.push_back(semContagem(compondo.Pages(i)));
        });
        ASSERT_EQ(doc.PageCount(), esperado.PageCount());
        ASSERT_GT(doc.PageCount(), 4);
        EXPECT_GE(int(vistas.size()), doc.PageCount() - 1) << "only the last page waits for the end";
        EXPECT_EQ(primeiraVez, 1) << "the first page is told as soon as it is final, long before the end";
        for (std::size_t i = 0; i < vistas.size(); ++i) {
            EXPECT_EQ(vistas[i], semContagem(doc.Pages(int(i)))) << "page " << i + 1 << (adiar ? " deferred" : "");
            EXPECT_EQ(vistas[i], semContagem(esperado.Pages(int(i)))) << "page " << i + 1;
        }
    }
}

}  // namespace
