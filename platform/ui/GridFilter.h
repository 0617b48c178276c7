#pragma once
// The user's filter of a data grid (the filter row of a table view): per column,
// the texts shown that pass. A row passes when each filtered column shows one of
// its texts there, as the cell shows it (the item of a combo, the formatted
// number). The grid hides the rows that do not pass, also those it fetches later;
// code walks the rows that pass in the dataset's order, fetched or not, without
// moving the dataset. Reopening the dataset keeps the filter, as the user set it.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/sys/Abort.h"

namespace ui {

class DBGrid;

class TARVO_PLATFORM_API GridFilter {
public:
    explicit GridFilter(DBGrid& grid) : grid_(grid) {}

    // Rows pass only when the column's field shows one of `texts`; no texts: the
    // column stops filtering.
    void SetValues(const QString& fieldName, const QStringList& texts);
    QStringList Values(const QString& fieldName) const;
    void Clear();
    bool Active() const { return !conditions_.isEmpty(); }
    // Whether the record at the 0-based position passes (every row passes when
    // the filter is off).
    bool Passes(int row) const;
    // The positions of the records that pass, in the dataset's order.
    std::vector<int> FilteredRows() const;
    // The distinct texts a column shows over every record, sorted: what the user
    // chooses from.
    QStringList TextsOf(const QString& fieldName) const;
    // After every change of the conditions (the grid re-hides its rows).
    std::function<void()> OnChanged;

private:
    void Changed();
    DBGrid& grid_;
    QMap<QString, QSet<QString>> conditions_;  // upper-case field name -> texts
};

}  // namespace ui
