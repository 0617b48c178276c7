/*
 * Measures cells, titles and whole views in pixels from the widget's own font and style, so that
 * columns and windows can be made wide enough. ViewWidthFor turns a sum of column widths into a
 * view width, and GridHint wraps it into a size hint. OpenToColumns marks a window's grids with
 * the AdjustToContents policy; GrowToColumns considers just the grids so marked, so the policy has
 * to be set first.
 */
#include "platform/ui/GridSizing.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

#include "platform/db/Field.h"
#include "platform/ui/Control.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridLevels.h"

namespace ui::GridSizing {

// A null field counts as text and gives false.
bool NeverCut(const db::Field* f) {
    return f && (f->DataType() == db::FieldType::Integer || f->DataType() == db::FieldType::Float ||
                 f->DataType() == db::FieldType::DateTime);
}

int CellPadding(const QWidget* view) {
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 4;
}

int TextWidth(const QWidget* view, const QString& text, bool bold) {
    QFont font = view->font();
    font.setBold(bold);
    return QFontMetrics(font).horizontalAdvance(text) + CellPadding(view);
}

int CharsWidth(const QWidget* view, int chars) {
    return chars * view->fontMetrics().averageCharWidth() + CellPadding(view);
}

int TitleWidth(const QHeaderView& header, const QString& title, int section) {
    QStyleOptionHeader opt;
    opt.initFrom(&header);
    QFont bold = header.font();
    bold.setBold(true);
    opt.fontMetrics = QFontMetrics(bold);
    opt.text = title;
    // A negative section is measured as section 0.
    opt.section = std::max(0, section);
    opt.orientation = Qt::Horizontal;
    opt.sortIndicator = header.isSortIndicatorShown() ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), &header).width() + 4;
}

int ViewWidthFor(const QAbstractScrollArea& view, int columns, int ownHint) {
    // The scroll bar's width is added whether or not it is showing. With a frame of 1, a bar of 17
    // and columns of 300, the view asks for 2 + 17 + 300 = 319.
    const int chrome = 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
    int width = std::max(ownHint, columns + chrome);
    // The screen limit comes last, so it also overrides a larger own hint.
    if (const QScreen* screen = view.screen()) width = std::min(width, screen->availableGeometry().width());
    return width;
}

QSize GridHint(const QAbstractScrollArea& view, int columns, QSize ownHint) {
    if (view.sizeAdjustPolicy() == QAbstractScrollArea::AdjustIgnored) return ownHint;
    // Qt's hint for the rows: they scroll, as in any grid.
    return {ViewWidthFor(view, columns, 256), 192};
}

void OpenToColumns(QWidget& window) {
    for (QAbstractScrollArea* view : window.findChildren<QAbstractScrollArea*>())
        if (dynamic_cast<DBGrid*>(view) || dynamic_cast<LevelGrid*>(view))
            view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

void GrowToColumns(QWidget& window) {
    // The grids as the window lays them out now, and the room the widest-asking
    // one lacks, added to the window as it is.
    AlignChildren(&window);
    // Pending layouts are settled first; otherwise width() below could still be the size from
    // before the last change.
    for (QLayout* layout : window.findChildren<QLayout*>()) layout->activate();
    // Starting at 0 means that grids with room to spare never shrink the window. The largest lack
    // counts, not the sum: grids lacking 40 and 120 make it grow by 120.
    int lacking = 0;
    for (QAbstractScrollArea* view : window.findChildren<QAbstractScrollArea*>())
        if ((dynamic_cast<DBGrid*>(view) || dynamic_cast<LevelGrid*>(view)) && !view->isHidden() &&
            view->sizeAdjustPolicy() == QAbstractScrollArea::AdjustToContents)
            lacking = std::max(lacking, view->sizeHint().width() - view->width());
    if (lacking <= 0) return;
    int width = window.width() + lacking;
    if (const QScreen* screen = window.screen()) width = std::min(width, screen->availableGeometry().width());
    window.resize(width, window.height());
}

}  // namespace ui::GridSizing
