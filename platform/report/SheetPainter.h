#pragma once
// Draws prepared pages on any paint device: a picture for the screen or a PNG,
// a PDF file, a printer. Every output draws through Paint, so they all show the
// same page.
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/report/Document.h"
#include "platform/sys/Abort.h"

class QPrinter;

namespace report::SheetPainter {

// Paints the page on a white sheet from the painter's origin at `dpi` dots per inch.
TARVO_PLATFORM_API void Paint(QPainter& painter, const Page& page, double dpi);
// The page (from 0) as a picture of the whole sheet.
TARVO_PLATFORM_API QImage Render(const Document& document, int index, double dpi);
// Writes every page to a PDF file, replacing it; throws ReportError naming the
// file when it can't be written. Each page written is produced for Device::Pdf,
// each page printed by PrintPages for Device::Printer; a picture (Render) is no
// output and produces nothing.
TARVO_PLATFORM_API void WritePdf(const Document& document, const QString& path);
// Paints pages `from`..`to` (from 1, inclusive) on a printer that was set up.
TARVO_PLATFORM_API void PrintPages(const Document& document, QPrinter& printer, int from, int to);

}  // namespace report::SheetPainter
