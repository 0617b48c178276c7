#pragma once
// The table and banded grid views some list screens use: data grids whose Enter
// stays in the grid, with a focused column and a sort order per column shown in
// the header. The banded view groups its columns under captioned bands drawn above
// the column titles.
#include "platform/ui/DBGrids.h"

namespace ui {

// What a banded header asks of its view: the bands and the band of each of its
// columns (header sections).
class TARVO_PLATFORM_API BandSource {
public:
    virtual ~BandSource() = default;
    virtual int BandCount() const = 0;
    virtual QString BandCaption(int band) const = 0;
    virtual bool BandShown(int band) const = 0;
    virtual int ColumnBand(int section) const = 0;
};

// Column titles in the lower half, band captions across their shown columns in
// the upper: a band is as wide as its visible columns, wherever the user moved them.
class TARVO_PLATFORM_API BandHeader : public QHeaderView {
public:
    BandHeader(QWidget* view, const BandSource& bands);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* e) override;

private:
    const BandSource& bands_;
};

// Widens the last shown column of each band whose caption does not fit over its
// columns (the columns' own widths stay as they are otherwise).
TARVO_PLATFORM_API void FitBandCaptions(QTableView& view, const BandSource& bands);

class TARVO_PLATFORM_API GridTableView : public DBGrid {
    Q_OBJECT
public:
    GridTableView(QWidget* parent, const QString& name = {}, const char* className = "TcxGridDBTableView");

    EnterRole GetEnterRole() const override { return EnterRole::KeepInTableView; }
    int FocusedColumnIndex() const { return SelectedIndex(); }
    GridColumn* FocusedColumn() const;
    void SetFocusedColumn(int index) { SetSelectedIndex(index); }
    // One column carries the sort order shown in the header; setting it clears the others.
    void SetSortOrder(GridColumn& column, SortOrder order);
};

struct TARVO_PLATFORM_API GridBand {
    QString Caption;
    bool Visible = true;
};

class TARVO_PLATFORM_API BandedTableView : public GridTableView, public BandSource {
    Q_OBJECT
public:
    BandedTableView(QWidget* parent, const QString& name = {});

    int AddBand(const QString& caption);
    int BandCount() const override { return int(bands_.size()); }
    QString BandCaption(int band) const override { return Band(band).Caption; }
    bool BandShown(int band) const override { return Band(band).Visible; }
    int ColumnBand(int section) const override { return section < ColumnCount() ? Column(section).Band() : -1; }
    GridBand& Band(int index) { return bands_.at(std::size_t(index)); }
    const GridBand& Band(int index) const { return bands_.at(std::size_t(index)); }
    GridColumn& AddBandColumn(int band, const QString& fieldName, const QString& title = {}, int width = 0);
    // A column shows when it and its band are visible.
    bool ColumnShown(const GridColumn& column) const override;
    void BandsChanged();

protected:
    void FitBands() override { FitBandCaptions(*this, *this); }

private:
    std::vector<GridBand> bands_;
};

}  // namespace ui
