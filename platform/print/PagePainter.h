#pragma once
// Draws a page as the form will look: each text in a monospace font at the
// horizontal place of its column and the height of its line, its characters as
// wide as its pitch makes them. PDF and the preview draw with it.
#include <QPainter>
#include <QSizeF>

#include "platform/print/Document.h"
#include "platform/sys/Abort.h"

namespace print {

class TARVO_PLATFORM_API PagePainter {
public:
    // Paper of the page setup with a small margin, tall enough for every page's
    // last line.
    static QSizeF PageSizeInches(const Document& document, const PageSetup& setup);
    // Paints the page on a white sheet from the painter's origin, at `dpi` dots per inch.
    static void Paint(QPainter& painter, const Page& page, const PageSetup& setup, double dpi);
};

}  // namespace print
