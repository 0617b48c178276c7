#pragma once
// A layout's table of placements checked on the printed grid: each text must stand
// at its line and column of its page as the paper shows it (later texts' characters
// over earlier ones, blanks leaving the paper as it was).
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/print/CaptureOutput.h"

namespace positions {

struct Placement {
    int page;    // from 1
    int line;    // from 1
    int column;  // from 1
    QString text;
};

// The placements that don't stand where the table says, one description each
// ("page 1, line 14, column 90: expected \"CENTRO\", found \" CENTRO\""); empty
// when every one stands. `pages` is a document's grid (CaptureOutput::Grid).
QStringList Misplaced(const QStringList& pages, const std::vector<Placement>& table);

// The same for a delivered document of a capture (the last one unless said), on
// its grid at the columns the texts are placed at: a text after a condensed one
// is checked at its own column (print::GridColumns::Placed).
QStringList Misplaced(const print::CaptureOutput& output, const std::vector<Placement>& table, int document = -1);

}  // namespace positions
