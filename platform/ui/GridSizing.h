#pragma once
// How the grids size their columns and themselves. A column is as wide as the
// widest of its title, its designed width and its values: numbers and dates are
// measured on every row the grid holds and are never cut; texts are measured on
// the first rows and up to a limit, leaving long descriptions to the user's
// dragging. A grid of a list asks its layout for the room its columns take (with
// its frame and vertical scroll bar), up to the width of the screen it is on; the
// grids of other forms take the room their container gives them.
#include <QSize>
#include <QString>

#include "platform/sys/Abort.h"

class QAbstractScrollArea;
class QHeaderView;
class QWidget;

namespace db {
class Field;
}

namespace ui::GridSizing {

// Texts wider than this many characters are cut unless the user widens them.
constexpr int MaxTextChars = 50;
// Rows read to size a text column: enough to see typical values, few enough that a
// large dataset opens at once.
constexpr int SampleRows = 50;

// Numbers and dates: their column fits every value.
TARVO_PLATFORM_API bool NeverCut(const db::Field* field);
// The room around a cell's text: the style's text margins, the grid line and a little air.
TARVO_PLATFORM_API int CellPadding(const QWidget* view);
// A cell that shows the text whole, in the view's font (bold: as title rows show it).
TARVO_PLATFORM_API int TextWidth(const QWidget* view, const QString& text, bool bold = false);
TARVO_PLATFORM_API int CharsWidth(const QWidget* view, int chars);
// What a header section needs to show the whole title (and the sort indicator
// when the header shows one), measured in bold as the header measures sections.
TARVO_PLATFORM_API int TitleWidth(const QHeaderView& header, const QString& title, int section);
// The width a view asks for to show `columns` pixels of columns whole: never
// less than the view's own hint, never more than its screen's width.
TARVO_PLATFORM_API int ViewWidthFor(const QAbstractScrollArea& view, int columns, int ownHint);
// The size a grid asks for: its columns' width (ViewWidthFor) once it adjusts to
// its contents (a list's grids), else Qt's own hint.
TARVO_PLATFORM_API QSize GridHint(const QAbstractScrollArea& view, int columns, QSize ownHint);
// Every grid of a list window adjusts to its contents: the window opens wide enough
// for their columns, up to the screen's width.
TARVO_PLATFORM_API void OpenToColumns(QWidget& window);
// A window about to show at the size it was made with (a fixed border keeps it)
// grows by the width its grids that adjust to their contents lack once they hold
// their rows, up to the screen's width.
TARVO_PLATFORM_API void GrowToColumns(QWidget& window);

}  // namespace ui::GridSizing
