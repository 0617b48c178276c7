/*
 * Draws captioned bands above a grid's column titles, and adds a focused column and a single
 * sorted column to the data grid. BandHeader and FitBandCaptions know the view through BandSource,
 * which BandedTableView implements from its band list and the band number held by each column.
 * Changing a band through Band does not reapply the columns by itself; BandsChanged calls
 * ApplyColumns for that.
 */
#include "platform/ui/GridTableView.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>

namespace ui {

BandHeader::BandHeader(QWidget* view, const BandSource& bands) : QHeaderView(Qt::Horizontal, view), bands_(bands) {}

QSize BandHeader::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    // The doubled height is what paintSection and paintEvent split in half, so the three must
    // agree.
    s.setHeight(s.height() * 2);
    return s;
}

void BandHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QRect lower = rect;
    lower.setTop(rect.top() + rect.height() / 2);
    QHeaderView::paintSection(painter, lower, logicalIndex);
}

void BandHeader::paintEvent(QPaintEvent* e) {
    // The base class paints the titles first; the bands then go over the free upper half.
    QHeaderView::paintEvent(e);
    QPainter p(viewport());
    const int h = height() / 2;
    for (int b = 0; b < bands_.BandCount(); ++b) {
        if (!bands_.BandShown(b)) continue;
        int left = -1, right = -1;
        // Sections are visited in logical order, which says nothing about position once columns
        // are moved, so the outermost edges are kept: sections at 100 (50 wide) and 150 (80 wide)
        // give a band from 100 to 230.
        for (int c = 0; c < count(); ++c) {
            if (bands_.ColumnBand(c) != b || isSectionHidden(c)) continue;
            const int x = sectionViewportPosition(c);
            if (left < 0 || x < left) left = x;
            right = std::max(right, x + sectionSize(c));
        }
        if (left < 0) continue;
        const QRect band(left, 0, right - left, h);
        p.fillRect(band, palette().button());
        p.setPen(palette().color(QPalette::Mid));
        // drawRect covers one pixel more than the rectangle's width and height, hence the
        // reduction that keeps the outline inside the band.
        p.drawRect(band.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(band, Qt::AlignCenter, bands_.BandCaption(b));
    }
}

// The caption in the header's font, with the room a section leaves around its text.
void FitBandCaptions(QTableView& view, const BandSource& bands) {
    QHeaderView* header = view.horizontalHeader();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    for (int b = 0; b < bands.BandCount(); ++b) {
        if (!bands.BandShown(b)) continue;
        int width = 0, last = -1;
        // Walking in visual order leaves the rightmost shown column of the band in last.
        for (int visual = 0; visual < header->count(); ++visual) {
            const int c = header->logicalIndex(visual);
            if (bands.ColumnBand(c) != b || header->isSectionHidden(c)) continue;
            width += header->sectionSize(c);
            last = c;
        }
        const int need = header->fontMetrics().horizontalAdvance(bands.BandCaption(b)) + margin;
        // Columns of 60 and 50 under a caption needing 140 widen the second to 50 + 140 - 110 =
        // 80. A band with no shown column has last at -1 and is left alone.
        if (last >= 0 && width < need) header->resizeSection(last, header->sectionSize(last) + need - width);
    }
}

GridTableView::GridTableView(QWidget* parent, const QString& name, const char* className)
    : DBGrid(parent, name, className) {}

GridColumn* GridTableView::FocusedColumn() const {
    const int i = SelectedIndex();
    return i >= 0 && i < ColumnCount() ? &Column(i) : nullptr;
}

void GridTableView::SetSortOrder(GridColumn& column, SortOrder order) {
    // Columns are told apart by address, so the argument must be one of this view's own columns,
    // not a copy.
    for (int i = 0; i < ColumnCount(); ++i)
        if (&Column(i) != &column) Column(i).SetSort(SortOrder::None);
    column.SetSort(order);
}

BandedTableView::BandedTableView(QWidget* parent, const QString& name)
    : GridTableView(parent, name, "TcxGridDBBandedTableView") {
    setHorizontalHeader(new BandHeader(this, *this));
    // Connections made to an earlier header do not carry over, so this follows the replacement.
    ConnectHeader();
}

int BandedTableView::AddBand(const QString& caption) {
    // Growing the vector can move its elements: a GridBand reference obtained from Band must not
    // be kept across this call.
    bands_.push_back({caption, true});
    return BandCount() - 1;
}

GridColumn& BandedTableView::AddBandColumn(int band, const QString& fieldName, const QString& title, int width) {
    GridColumn& c = AddColumn(fieldName, title, width);
    c.SetBand(band);
    return c;
}

bool BandedTableView::ColumnShown(const GridColumn& column) const {
    const int band = column.Band();
    // A band number outside the list, such as -1, or 2 with two bands, leaves the column to its
    // own visibility; the range tests also keep at() in Band from throwing.
    const bool bandShown = band < 0 || band >= BandCount() || Band(band).Visible;
    return column.Visible() && bandShown;
}

void BandedTableView::BandsChanged() { ApplyColumns(); }

}  // namespace ui
