#include "platform/ui/GridTableView.h"

#include <QHeaderView>
#include <QPainter>

namespace ui {

namespace {
// Column titles in the lower half, band captions across their columns in the upper.
class BandHeader : public QHeaderView {
public:
    explicit BandHeader(BandedTableView& view) : QHeaderView(Qt::Horizontal, &view), view_(view) {}

    QSize sizeHint() const override {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(s.height() * 2);
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QRect lower = rect;
        lower.setTop(rect.top() + rect.height() / 2);
        QHeaderView::paintSection(painter, lower, logicalIndex);
    }

    void paintEvent(QPaintEvent* e) override {
        QHeaderView::paintEvent(e);
        QPainter p(viewport());
        const int h = height() / 2;
        for (int b = 0; b < view_.BandCount(); ++b) {
            if (!view_.Band(b).Visible) continue;
            int left = -1, right = -1;
            for (int c = 0; c < view_.ColumnCount(); ++c) {
                if (view_.Column(c).Band() != b || isSectionHidden(c)) continue;
                const int x = sectionViewportPosition(c);
                if (left < 0 || x < left) left = x;
                right = std::max(right, x + sectionSize(c));
            }
            if (left < 0) continue;
            const QRect band(left, 0, right - left, h);
            p.fillRect(band, palette().button());
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(band.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(band, Qt::AlignCenter, view_.Band(b).Caption);
        }
    }

private:
    BandedTableView& view_;
};
}  // namespace

GridTableView::GridTableView(QWidget* parent, const QString& name, const char* className)
    : DBGrid(parent, name, className) {}

GridColumn* GridTableView::FocusedColumn() const {
    const int i = SelectedIndex();
    return i >= 0 && i < ColumnCount() ? &Column(i) : nullptr;
}

void GridTableView::SetSortOrder(GridColumn& column, SortOrder order) {
    for (int i = 0; i < ColumnCount(); ++i)
        if (&Column(i) != &column) Column(i).SetSort(SortOrder::None);
    column.SetSort(order);
}

BandedTableView::BandedTableView(QWidget* parent, const QString& name)
    : GridTableView(parent, name, "TcxGridDBBandedTableView") {
    setHorizontalHeader(new BandHeader(*this));
    ConnectHeader();
}

int BandedTableView::AddBand(const QString& caption) {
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
    const bool bandShown = band < 0 || band >= BandCount() || Band(band).Visible;
    return column.Visible() && bandShown;
}

void BandedTableView::BandsChanged() { ApplyColumns(); }

}  // namespace ui
