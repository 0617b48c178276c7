#pragma once
// The document as text: one character cell per column whatever the pitch, each
// page as many lines as the page has (more when a text lies beyond them), trailing
// blanks cut, a form feed between pages. A later text's characters cover an
// earlier one's on the same cells, in print order; its blanks cover nothing, as a
// dot-matrix printer's blank leaves the paper as it was. A text that the paper
// prints clear of a narrower-pitch text before it, but whose cells that text's
// characters reach in the grid, moves right past them.
#include <QString>
#include <QStringList>

#include "platform/print/Document.h"
#include "platform/sys/Abort.h"

namespace print {

// Where a text that follows a narrower-pitch one on its line stands in the grid.
enum class GridColumns {
    Readable,  // moved right past that text's tail: no character the paper shows is lost (the text file)
    Placed,    // at the column it is placed at, over the tail: the form's columns, as a layout's table gives them
};

// One string per page, each line ended by "\n".
TARVO_PLATFORM_API QStringList RenderGridPages(const Document& document, const PageSetup& setup,
                                               GridColumns columns = GridColumns::Readable);
// The pages joined with "\f".
TARVO_PLATFORM_API QString RenderGrid(const Document& document, const PageSetup& setup);

}  // namespace print
