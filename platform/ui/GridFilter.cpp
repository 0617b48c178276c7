#include "platform/ui/GridFilter.h"

#include <algorithm>

#include "platform/ui/DBGrids.h"

namespace ui {

void GridFilter::SetValues(const QString& fieldName, const QStringList& texts) {
    const QString key = fieldName.toUpper();
    if (texts.isEmpty()) conditions_.remove(key);
    else conditions_.insert(key, QSet<QString>(texts.begin(), texts.end()));
    Changed();
}

QStringList GridFilter::Values(const QString& fieldName) const {
    QStringList texts = conditions_.value(fieldName.toUpper()).values();
    texts.sort();
    return texts;
}

void GridFilter::Clear() {
    if (conditions_.isEmpty()) return;
    conditions_.clear();
    Changed();
}

void GridFilter::Changed() {
    if (OnChanged) OnChanged();
}

// A condition on a field the grid has no column for filters nothing out: what
// the user cannot see does not hide rows.
bool GridFilter::Passes(int row) const {
    for (auto it = conditions_.cbegin(); it != conditions_.cend(); ++it) {
        const GridColumn* column = grid_.ColumnByField(it.key());
        if (column && !it.value().contains(grid_.CellText(row, *column))) return false;
    }
    return true;
}

std::vector<int> GridFilter::FilteredRows() const {
    std::vector<int> rows;
    db::DataSet* ds = grid_.DataSet();
    if (!ds || !ds->Active()) return rows;
    for (int row = 0, n = ds->RecordCount(); row < n; ++row)
        if (Passes(row)) rows.push_back(row);
    return rows;
}

QStringList GridFilter::TextsOf(const QString& fieldName) const {
    QSet<QString> texts;
    db::DataSet* ds = grid_.DataSet();
    const GridColumn* column = grid_.ColumnByField(fieldName);
    if (!ds || !ds->Active() || !column) return {};
    for (int row = 0, n = ds->RecordCount(); row < n; ++row) texts.insert(grid_.CellText(row, *column));
    QStringList sorted(texts.begin(), texts.end());
    sorted.sort();
    return sorted;
}

}  // namespace ui
