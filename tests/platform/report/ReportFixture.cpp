/*
 * Builds the in-memory rows and the listing skeleton that report tests lay out, and reads back
 * what landed on a prepared page. MakeNumbered goes through MakeRows, so both give the same five
 * columns, of which BuildListing prints CODIGO and NOME. BuildListing hands the report just the
 * dataset's address, so the caller still owns the rows and must keep them alive while the report
 * is prepared or exported.
 */
#include "ReportFixture.h"

namespace reporttest {

using namespace report;

std::unique_ptr<db::ClientDataSet> MakeRows(const std::vector<Row>& rows) {
    auto data = std::make_unique<db::ClientDataSet>(QStringLiteral("Q_Itens"));
    data->AddField(QStringLiteral("CODIGO"), db::FieldType::Integer);
    data->AddField(QStringLiteral("NOME"), db::FieldType::Text);
    data->AddField(QStringLiteral("VALOR"), db::FieldType::Float);
    data->AddField(QStringLiteral("GRUPO"), db::FieldType::Text);
    data->AddField(QStringLiteral("OBS"), db::FieldType::Memo);
    data->CreateDataSet();
    for (const Row& r : rows) {
        data->Append();
        data->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(r.codigo);
        data->FieldByName(QStringLiteral("NOME")).SetAsString(r.nome);
        data->FieldByName(QStringLiteral("VALOR")).SetAsFloat(r.valor);
        data->FieldByName(QStringLiteral("GRUPO")).SetAsString(r.grupo);
        data->FieldByName(QStringLiteral("OBS")).SetAsString(r.obs);
        data->Post();
    }
    // Appending leaves the dataset on the row added last, so it is moved back here; a test that
    // reads a field straight away then sees the first row.
    data->First();
    return data;
}

std::unique_ptr<db::ClientDataSet> MakeNumbered(int count) {
    std::vector<Row> rows;
    // Counting from 1 keeps CODIGO, the number in the name and VALOR equal in each row; a count of
    // 0 gives a dataset without rows.
    for (int i = 1; i <= count; ++i) rows.push_back({i, QStringLiteral("Item %1").arg(i), double(i), "A", ""});
    return MakeRows(rows);
}

void BuildListing(Report& report, db::DataSet& data) {
    report.SetDataSet(&data);
    report.SetMargins(10, 10, 10, 10);
    // A fixed moment keeps the footer's "Emissão" text the same on each run.
    report.SetPrintDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)));
    Band& header = report.PageHeader().SetHeight(12);
    header.AddLabel(QStringLiteral("Relação de Itens"), {0, 0, 190, 8}).SetFontSize(12).SetBold(true).SetAlignment(Align::Right);
    header.AddLine({0, 10, 190, 0});
    Band& columns = report.ColumnHeader().SetHeight(6).SetColor(Qt::lightGray);
    columns.AddLabel(QStringLiteral("Código"), {0, 0, 20, 5}).SetBold(true).SetAlignment(Align::Right);
    columns.AddLabel(QStringLiteral("Nome"), {25, 0, 100, 5}).SetBold(true);
    // The fields repeat the x positions and widths of the column labels above (0 and 25), so a
    // change to one band has to be made in the other.
    Band& detail = report.Detail().SetHeight(5);
    detail.AddField(QStringLiteral("CODIGO"), {0, 0, 20, 5}).SetAlignment(Align::Right);
    detail.AddField(QStringLiteral("NOME"), {25, 0, 100, 5});
    Band& footer = report.PageFooter().SetHeight(8);
    footer.AddLine({0, 1, 190, 0});
    footer.AddSystem(SysValue::DateTime, {0, 2, 80, 5}, QStringLiteral("Emissão: "));
    footer.AddSystem(SysValue::PageOfPages, {110, 2, 80, 5}, QStringLiteral("Página ")).SetAlignment(Align::Right);
}

QStringList Names(const Page& page) {
    QStringList names;
    // Detail rows are told from titles by the prefix "Item " alone, so rows given other names,
    // such as "Alpha", are left out. The emptiness test has to come before first(), which needs at
    // least one line.
    for (const Item& item : page.items)
        if (item.kind == Item::Kind::Text && !item.lines.isEmpty() && item.lines.first().startsWith(QStringLiteral("Item ")))
            names += item.lines.first();
    return names;
}

// Returns the first match in item order, compared with case. The pointer leads into page.items, so
// it must not outlive the page.
const Item* FindItem(const Page& page, const QString& text) {
    for (const Item& item : page.items)
        if (item.kind == Item::Kind::Text && !item.lines.isEmpty() && item.lines.first().contains(text)) return &item;
    return nullptr;
}

}  // namespace reporttest
