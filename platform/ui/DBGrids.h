#pragma once
// The data grid over a data source's dataset. The rows are not copied: a Qt item
// model reads each shown cell from the dataset's buffered rows when it is painted,
// and reveals rows to the view in batches as it scrolls, so a grid over a large
// query opens at once. The grid follows the dataset's current record and moves it
// when the user moves; a cell edited in the grid puts the record in edit state and
// sets its field (the record is posted when the user moves to another row, as the
// dataset posts on any move).
#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QTableView>
#include <memory>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/ui/Control.h"

namespace ui {

class DBGrid;

enum class SortOrder { None, Ascending, Descending };

// A column of a grid (TColumn): the field it shows and how. Setting a property
// shows at once.
class TARVO_PLATFORM_API GridColumn {
public:
    GridColumn(DBGrid& grid, const QString& fieldName);

    DBGrid& Grid() const { return *grid_; }
    int Index() const;
    // The column's field in the open dataset (nullptr when none).
    db::Field* Field() const;

    const QString& FieldName() const { return fieldName_; }
    // The title shown: the one set, else the field's display label.
    QString Title() const;
    void SetTitle(const QString& title);
    int Width() const { return width_; }
    void SetWidth(int width);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // None: numbers right, the rest left.
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment a);
    // A check column shows a box, ticked when the field holds one of the checked
    // values (separated by ';'; the first is the one written).
    bool CheckBox() const { return checkBox_; }
    void SetCheckBox(bool on, const QString& valueChecked = QStringLiteral("1"),
                     const QString& valueUnchecked = QStringLiteral("0"));
    const QString& ValueChecked() const { return valueChecked_; }
    const QString& ValueUnchecked() const { return valueUnchecked_; }
    ui::SortOrder Sort() const { return sort_; }
    void SetSort(ui::SortOrder order);
    // Banded views: the band the column sits under (-1: none).
    int Band() const { return band_; }
    void SetBand(int band);

private:
    void Changed();
    DBGrid* grid_;
    QString fieldName_;
    QString title_;
    int width_ = 80;
    bool visible_ = true;
    bool readOnly_ = false;
    Qt::Alignment alignment_ = {};
    bool checkBox_ = false;
    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
    ui::SortOrder sort_ = ui::SortOrder::None;
    int band_ = -1;
};

// One cell as the colour event sees it.
struct TARVO_PLATFORM_API GridCell {
    DBGrid& grid;
    int row;  // 0-based record position
    GridColumn& column;
    bool selected;
    // The value of any field of the cell's record (the dataset does not move).
    db::Value Value(const QString& fieldName) const;
};

using ColumnEvent = std::function<void(GridColumn& column)>;
using CellColorEvent = std::function<void(QObject* sender, const GridCell& cell, QColor& background, QColor& font)>;

class TARVO_PLATFORM_API DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataGridModel(DBGrid& grid);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Rows shown to the view so far.
    int Fetched() const { return fetched_; }
    // Shows rows up to row (inclusive).
    void EnsureFetched(int row);
    void Reset();
    // Rows were added or removed since the last reset.
    bool TotalChanged() const;
    void RowChanged(int row);
    void ColumnsChanged();

    static constexpr int Batch = 256;

private:
    int Total() const;
    DBGrid& grid_;
    int fetched_ = 0;
    int total_ = 0;
};

class TARVO_PLATFORM_API DBGrid : public QTableView, public Control {
    Q_OBJECT
public:
    DBGrid(QWidget* parent, const QString& name = {}, const char* className = "TDBGrid");
    ~DBGrid() override;

    db::DataSource* DataSource() const { return source_; }
    void SetDataSource(db::DataSource* source);
    db::DataSet* DataSet() const { return source_ ? source_->GetDataSet() : nullptr; }

    // Columns: those added; without any, one per visible field of the dataset.
    GridColumn& AddColumn(const QString& fieldName, const QString& title = {}, int width = 80);
    int ColumnCount() const { return int(columns_.size()); }
    GridColumn& Column(int index) const { return *columns_.at(std::size_t(index)); }
    GridColumn* ColumnByField(const QString& fieldName) const;
    // Rebuilds the grid's columns after columns were added or removed.
    void ColumnsChanged();
    // Shows changed column properties (GridColumn's setters call it).
    void ApplyColumns();
    // Whether a column is on screen (banded views also hide a hidden band's columns).
    virtual bool ColumnShown(const GridColumn& column) const { return column.Visible(); }

    // The selected column (index into the columns).
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    db::Field* SelectedField() const;
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override;
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool on);

    ColumnEvent OnTitleClick;
    CellColorEvent OnGetCellColor;
    NotifyEvent OnCellClick;

    EnterRole GetEnterRole() const override { return EnterRole::NextColumn; }
    void StepColumn() override;
    DataGridModel& Model() { return *model_; }

    // The record under a row (for the model and the colour event).
    db::Value CellValue(int row, const QString& fieldName) const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class DataGridModel;
    void SourceEvent(db::DataEvent event);
    void FollowCurrent();
    void BuildDefaultColumns();
    void WriteCell(int row, GridColumn& column, const QVariant& value);

    db::DataSource* source_ = nullptr;
    int listener_ = 0;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    bool defaultColumns_ = true;
    int selectedIndex_ = 0;
    bool readOnly_ = false;
    bool rowSelect_ = false;
    bool following_ = false;
    DataGridModel* model_;
};

}  // namespace ui
