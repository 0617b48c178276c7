#pragma once
// The data grid over a data source's dataset. The rows are not copied: a Qt item
// model reads each shown cell from the dataset's buffered rows when it is painted,
// and reveals rows to the view in batches as it scrolls, so a grid over a large
// query opens at once. The grid follows the dataset's current record and moves it
// when the user moves; a cell edited in the grid puts the record in edit state and
// sets its field (the record is posted when the user moves to another row, as the
// dataset posts on any move); a tick in a check column posts at once.
//
// Widths: a column is as wide as the widest of its title, the width set (in pixels
// or in characters) and its values (GridSizing): numbers and dates fit every row
// shown, texts the first rows up to a limit; the grid asks for the room its
// columns take, up to the screen's width. What the user changes by dragging the header (widths,
// order) is kept per user, form and grid (GridLayouts) and comes back when the
// grid is shown again; ResetColumns goes back to the designed columns.
//
// A grid may ask for a new-item row: a first row, above the records, that shows a
// caption; moving onto it appends a record and puts the focus in its first cell.
// The records then sit one view row lower than their dataset position (RowOf,
// RecordOf).
#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/ui/ColumnEditor.h"
#include "platform/ui/Control.h"
#include "platform/ui/GridEditors.h"
#include "platform/ui/GridFilter.h"
#include "platform/ui/GridLayouts.h"

namespace ui {

class DBGrid;

// A value's text as its field would show it, with a column's format when it has one,
// for a row the dataset is not on.
TARVO_PLATFORM_API QString DisplayTextOf(const db::Value& v, const db::Field& f, const QString& columnFormat);

enum class SortOrder { None, Ascending, Descending };

class GridColumn;
using ColumnEvent = std::function<void(GridColumn& column)>;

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
    // The width shown: the user's, else DefaultWidth.
    int Width() const;
    // The widest of the title, the width set in pixels or characters and the
    // values (GridSizing).
    int DefaultWidth() const;
    // A width was set in pixels or characters.
    bool Designed() const { return width_ > 0 || widthChars_ > 0; }
    // Pixels; 0: automatic.
    void SetWidth(int width);
    // Characters of the grid's font (never narrower than the title); 0: automatic.
    int WidthChars() const { return widthChars_; }
    void SetWidthChars(int chars);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // None: numbers right, the rest left.
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment a);
    // A check column shows a box, ticked when the field holds one of the checked
    // values (separated by ';'; the first is the one written).
    bool CheckBox() const { return editor_.kind == ColumnEditor::Check; }
    void SetCheckBox(bool on, const QString& valueChecked = QStringLiteral("1"),
                     const QString& valueUnchecked = QStringLiteral("0"));
    const QString& ValueChecked() const { return editor_.valueChecked; }
    const QString& ValueUnchecked() const { return editor_.valueUnchecked; }

    // The in-place editor (Check is the check box with "1"/"0").
    ColumnEditor Editor() const { return editor_.kind; }
    // The editor with all its settings.
    const CellEditor& EditorSettings() const { return editor_; }
    void SetEditor(ColumnEditor editor);
    // Combo: the items listed and the values written (each item stands for itself
    // when no values are given); the cell shows the item of the field's value.
    void SetItems(const QStringList& items, const QStringList& values = {});
    const QStringList& Items() const { return editor_.items; }
    const QStringList& Values() const { return editor_.Values(); }
    // Combo: a value that is not among the items may also be typed.
    void SetFreeText(bool on) { editor_.freeText = on; }
    // Memo and plain text: the most characters that may be typed (0: no limit).
    void SetMaxLength(int characters) { editor_.maxLength = characters; }
    // Look-up: lists ListField of the rows of a dataset and writes the chosen row's
    // KeyField; the cell shows the list text of the field's key. The dataset must
    // outlive the grid.
    void SetLookup(db::DataSet* dataSet, const QString& keyField, const QString& listField);
    db::DataSet* LookupDataSet() const { return editor_.lookup; }
    const QString& KeyField() const { return editor_.keyField; }
    const QString& ListField() const { return editor_.listField; }
    // Numbers and dates shown with this format instead of the field's.
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format);
    // Spin: the values allowed and the step of each press.
    void SetSpin(double minimum, double maximum, double increment = 1);
    double SpinMinimum() const { return editor_.spinMinimum; }
    double SpinMaximum() const { return editor_.spinMaximum; }
    double SpinIncrement() const { return editor_.spinIncrement; }
    // The button of a button edit, and F3 on the column.
    ColumnEvent OnButtonClick;
    // Combo and look-up: before the list drops down (the handler may set other
    // items), and once a chosen value reached the record.
    ColumnEvent OnInitPopup;
    ColumnEvent OnChange;

    ui::SortOrder Sort() const { return sort_; }
    void SetSort(ui::SortOrder order);
    // Banded views: the band the column sits under (-1: none).
    int Band() const { return band_; }
    void SetBand(int band);

    // The values' width is measured again the next time it is asked for.
    void Remeasure() { measured_ = 0; }
    // A value this wide was shown: the values' width grows to it (true when it grew).
    bool FitValue(int width) const;

private:
    void Changed();
    DBGrid* grid_;
    QString fieldName_;
    QString title_;
    int width_ = 0;
    int widthChars_ = 0;
    mutable int measured_ = 0;  // the values' width, once measured
    bool visible_ = true;
    bool readOnly_ = false;
    Qt::Alignment alignment_ = {};
    CellEditor editor_;
    QString displayFormat_;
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

    // Records shown to the view so far (the new-item row is not one).
    int Fetched() const { return fetched_; }
    // Shows records up to this one (inclusive).
    void EnsureFetched(int row);
    void Reset();
    // Rows were added or removed since the last reset.
    bool TotalChanged() const;
    void RowChanged(int row);
    void ColumnsChanged();

    static constexpr int Batch = 256;

private:
    int Total() const;
    QVariant NewItemData(const QModelIndex& index, int role) const;
    DBGrid& grid_;
    int fetched_ = 0;
    int total_ = 0;
};

// Asked with the typed value before it is written to a column's field; set error
// to refuse it (the editor opens again with the typed value, the record stays in
// edit). The handler may also change the value written.
using GridValidateEvent = std::function<void(QObject* sender, GridColumn& column, QVariant& value, QString& error)>;

class TARVO_PLATFORM_API DBGrid : public QTableView, public Control, public EditorHost {
    Q_OBJECT
public:
    DBGrid(QWidget* parent, const QString& name = {}, const char* className = "TDBGrid");
    ~DBGrid() override;

    db::DataSource* DataSource() const { return source_; }
    void SetDataSource(db::DataSource* source);
    db::DataSet* DataSet() const { return source_ ? source_->GetDataSet() : nullptr; }

    // Columns: those added; without any, one per visible field of the dataset.
    // A width of 0 is automatic.
    GridColumn& AddColumn(const QString& fieldName, const QString& title = {}, int width = 0);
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

    // Several whole rows at once: a click picks only the row clicked, a
    // Ctrl+click (or Ctrl+Space) adds the current row or takes it out again. The
    // rows picked are kept in the order they were picked, as the dataset's
    // bookmarks; reopening the dataset forgets them.
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool on);
    const std::vector<db::Bookmark>& SelectedRows() const { return selectedRows_; }
    // Adds the current row after those picked, or takes it out when picked.
    void ToggleCurrentRow();
    void ClearSelectedRows();
    bool RowPicked(int row) const;

    // Typing in a read-only grid moves to the first row whose selected column
    // starts with the letters typed so far (in any letter case); a pause or Esc
    // starts over.
    bool IncrementalSearch() const { return incrementalSearch_; }
    void SetIncrementalSearch(bool on);
    const QString& SearchText() const { return searchText_; }
    void ResetSearch();

    // The user's widths and order, for this grid of this form and the session user.
    LayoutKey LayoutKeyOf() const;
    const ColumnLayout& UserLayout() const { return layout_; }
    // Back to the designed widths and order, forgetting the user's.
    void ResetColumns();
    // Keeps the user's layout now (the grid also does when it is hidden or freed).
    void SaveLayout();

    ColumnEvent OnTitleClick;
    CellColorEvent OnGetCellColor;
    NotifyEvent OnCellClick;
    GridValidateEvent OnValidate;
    // The last refusal of OnValidate (empty once a value is accepted).
    const QString& ValidationError() const { return validation_.Error(); }

    // The user's filter on the columns (the header's menu sets it): the rows
    // that do not pass are hidden.
    GridFilter& Filter() { return filter_; }
    const GridFilter& Filter() const { return filter_; }

    // The new-item row's caption ("" : no such row).
    const QString& NewItemRow() const { return newItemRow_; }
    void SetNewItemRow(const QString& caption);
    // Appends a record and goes to its first shown cell (what moving onto the
    // new-item row does); nothing when the grid is read-only.
    void StartNewItem();
    // The view row of a record (0-based) and the record of a view row (-1: the
    // new-item row).
    int RowOf(int record) const { return record + RowOffset(); }
    int RecordOf(int row) const { return row - RowOffset(); }
    int RowOffset() const { return newItemRow_.isEmpty() ? 0 : 1; }

    // Cell navigation: Tab and Shift+Tab go to the next and previous shown cell,
    // and Enter to the next one, from a row's last cell on to the next row's first
    // (posting the row, as any move does); Tab on the last cell of the last row
    // leaves the grid. Off: Tab leaves the grid and Enter steps through the
    // columns of the row.
    bool CellNavigation() const { return cellNavigation_; }
    void SetCellNavigation(bool on) { cellNavigation_ = on; }

    EnterRole GetEnterRole() const override { return EnterRole::NextColumn; }
    void StepColumn() override;
    DataGridModel& Model() { return *model_; }

    // The record under a row (for the model and the colour event).
    db::Value CellValue(int row, const QString& fieldName) const;
    // A cell's text as shown (the item or list text for combos and look-ups).
    QString CellText(int row, const GridColumn& column) const;
    // Writes an editor's value into the row's field (see FieldValueOf) once
    // OnValidate accepts it; false when refused.
    bool WriteCell(int row, GridColumn& column, const QVariant& value);
    // The value last refused in a cell (invalid: none).
    QVariant RefusedValue(const QModelIndex& index) const { return validation_.Refused(index); }
    // Runs a column's button handler as a user action.
    void ButtonClick(GridColumn& column);
    // Runs a column's event (init-popup, change) as a user action.
    void ColumnAction(GridColumn& column, const ColumnEvent& event);
    // The values' width of a column (GridSizing).
    int MeasureValues(const GridColumn& column) const;
    // Fetched rows that appeared or changed since the columns were sized: a wider
    // number or date widens its column.
    void FitRows(int first, int last);
    // The room the shown columns take, with the frame and scroll bar, up to the screen.
    QSize sizeHint() const override;
    int TitleWidth(const GridColumn& column) const;
    int CharsWidth(int chars) const;

    const CellEditor* EditorOf(const QModelIndex& index) const override;
    db::Field* FieldOf(const QModelIndex& index) const override;
    QString FormatOf(const QModelIndex& index) const override;
    db::Value EditValue(const QModelIndex& index) const override;
    void EditorAction(const QModelIndex& index, EditorEvent event) override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString& search) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* e) override;
    // After the columns took their widths: a banded view widens a band whose
    // caption its columns are too narrow for.
    virtual void FitBands() {}
    // Wires the title click, the user's resizing and moving and the header's menu
    // (again after a view replaces the header).
    void ConnectHeader();

private:
    friend class DataGridModel;
    void SourceEvent(db::DataEvent event);
    void FollowCurrent();
    void BuildDefaultColumns();
    void ApplyOrder();
    void LoadLayout();
    void UserResized(int section, int size);
    void UserMoved();
    void HeaderMenu(const QPoint& at);
    void FilterMenu(QMenu& menu, int section);
    void HideFilteredRows();
    int CellPadding() const;
    // The first or last shown column in screen order (-1: none).
    int EdgeColumn(bool first) const;
    // The next or previous shown cell; false at the grid's end.
    bool StepCell(bool forward);
    void SpanNewItemRow();

    db::DataSource* source_ = nullptr;
    int listener_ = 0;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    bool defaultColumns_ = true;
    int selectedIndex_ = 0;
    bool readOnly_ = false;
    bool rowSelect_ = false;
    bool multiSelect_ = false;
    std::vector<db::Bookmark> selectedRows_;
    std::vector<int> selectedRowIndexes_;  // the rows shown picked, beside their bookmarks
    bool following_ = false;
    bool applying_ = false;  // header changes made by the grid, not the user
    DataGridModel* model_;
    bool incrementalSearch_ = false;
    QString searchText_;
    int searchFrom_ = 0;  // the first row matching searchText_: longer texts match no earlier row
    QTimer searchPause_;
    bool layoutLoaded_ = false;
    bool layoutDirty_ = false;
    LayoutKey layoutKey_;
    ColumnLayout layout_;
    CellValidation validation_;
    GridFilter filter_{*this};
    QString newItemRow_;
    bool cellNavigation_ = false;
    int columnsWidth_ = 0;  // of the shown columns, as last applied
    bool focusing_ = false;  // the view is placing its current cell as the focus comes in
};

}  // namespace ui
