#pragma once
// The destinations a print command line names, checked before the database is
// opened, so that a run never numbers an invoice for pages that could not go
// anywhere: a port that names no printer, a queue name CUPS refuses, a page
// file in a folder that does not exist. Whether the printer takes the pages is
// known only when they are sent.
#include <QString>
#include <QTextStream>

namespace host {

struct PrintDestinations {
    QString text, pdf, port, queue;  // empty: not named
};

// True when every destination named can be used; otherwise says on `err` what
// is wrong with each one that can't.
bool CheckDestinations(const PrintDestinations& destinations, QTextStream& err);

}  // namespace host
