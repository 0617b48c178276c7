#pragma once
// The document as ESC/P bytes for an Epson-compatible 9/24-pin printer on a
// pre-printed form: printer reset, character table, line spacing and form length,
// then per page each line reached by line feeds, each text moved to the absolute
// position of its column (columns are cells of the default pitch), its pitch and
// styles switched when they change, its characters in the code page, and a form
// feed at the end of every page.
#include <QByteArray>

#include "platform/print/CodePage.h"
#include "platform/print/Document.h"
#include "platform/sys/Abort.h"

namespace print {

TARVO_PLATFORM_API QByteArray RenderEscP(const Document& document, const PageSetup& setup, const CodePage& codePage);

}  // namespace print
