#pragma once
// Columns of a listing laid side by side, as the listing reports build them from
// the columns of a grid: a bold caption in the column header band over the field
// in the detail band, both as wide as the column, each column to the right of
// the last one placed.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/Report.h"
#include "platform/sys/Abort.h"

namespace report::Listing {

struct TARVO_PLATFORM_API Column {
    QString caption;
    QString field;
    double width = 0;  // mm
    Align titleAlignment = Align::Left;
    Align valueAlignment = Align::Left;
};

struct TARVO_PLATFORM_API Result {
    bool turnedLandscape = false;
    QStringList dropped;  // fields of the columns left out, in order
};

// A column whose right edge passes the band width turns a portrait report to
// landscape (once, when `mayTurnLandscape`); a column that still does not fit
// is left out, and the columns after it are still tried.
TARVO_PLATFORM_API Result AddColumns(Report& report, Band& header, Band& detail, const std::vector<Column>& columns,
                                     bool mayTurnLandscape = true);

}  // namespace report::Listing
