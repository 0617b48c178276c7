#pragma once
// How texts of a report take up room. Layout and painting both work with fonts
// sized in device-independent units of 1/720 inch (a tenth of a point), so the
// line breaks and heights found while laying out are the ones every output
// prints, whatever its resolution.
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/sys/Abort.h"

namespace report::TextFit {

inline constexpr double kUnitsPerInch = 720.0;
inline constexpr double kMmPerInch = 25.4;

inline double UnitsToMm(double units) { return units * kMmPerInch / kUnitsPerInch; }
inline double MmToUnits(double mm) { return mm * kUnitsPerInch / kMmPerInch; }

// The font in pixel units of 1/720 inch (its point size as set, unhinted).
TARVO_PLATFORM_API QFont UnitFont(const QFont& font);
// Height of one printed line, in mm.
TARVO_PLATFORM_API double LineHeight(const QFont& font);
// The lines a text prints on within `widthMm`: its own line breaks, then breaks
// at word boundaries (inside a word only when the word alone is too wide). An
// empty text is one empty line.
TARVO_PLATFORM_API QStringList Wrap(const QString& text, const QFont& font, double widthMm);
// The text on one line: line breaks read as blanks.
TARVO_PLATFORM_API QString OneLine(const QString& text);

}  // namespace report::TextFit
