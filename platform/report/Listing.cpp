#include "platform/report/Listing.h"

namespace report::Listing {

namespace {

constexpr double kTolerance = 1e-6;

}  // namespace

Result AddColumns(Report& report, Band& header, Band& detail, const std::vector<Column>& columns, bool mayTurnLandscape) {
    Result result;
    double left = 0;
    for (const Column& column : columns) {
        const double right = left + column.width;
        if (right > report.BandWidth() + kTolerance && mayTurnLandscape && !report.Landscape()) {
            report.SetLandscape(true);
            result.turnedLandscape = true;
        }
        if (right > report.BandWidth() + kTolerance) {
            result.dropped += column.field;
            continue;
        }
        header.AddLabel(column.caption, {left, 0, column.width, header.Height()})
            .SetBold(true)
            .SetAlignment(column.titleAlignment)
            .SetName(QStringLiteral("Titulo_") + column.field);
        detail.AddField(column.field, {left, 0, column.width, detail.Height()})
            .SetAlignment(column.valueAlignment)
            .SetName(QStringLiteral("Valor_") + column.field);
        left = right;
    }
    return result;
}

}  // namespace report::Listing
