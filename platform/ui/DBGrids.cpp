/*
 * The grid paints a dataset's records through a table model that keeps no cell values: each paint
 * reads them from the dataset by row number. Dataset events come in through SourceEvent, which
 * rebuilds or repaints the rows and puts the view on the current record; a move or typed value of
 * the user goes the other way, through currentChanged and WriteCell. View rows and record rows
 * differ by the new-item row, so RowOf and RecordOf convert between them, while RecNo counts from
 * 1. The flags applying_, following_ and focusing_ mark changes the grid makes itself, so that
 * they aren't taken for the user's. Column settings end in ApplyColumns, and the user's own widths
 * and order lie over the designed ones in layout_.
 */
#include "platform/ui/DBGrids.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <limits>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridEditors.h"
#include "platform/ui/GridSizing.h"

namespace ui {

namespace {
bool IsNumeric(const db::Field* f) {
    return f && (f->DataType() == db::FieldType::Integer || f->DataType() == db::FieldType::Float);
}

// What a field's type says of its width in characters before any row is seen.
int FieldChars(const db::Field* f) {
    // Zero means the type gives no hint, and the width then comes from the title and the values.
    if (!f) return 0;
    if (f->DataType() == db::FieldType::DateTime) return 10;  // dd/mm/yyyy
    if (f->DataType() == db::FieldType::Text) return f->Size();
    return 0;
}

}  // namespace

// A cell's text as the field would show it (with the column's format when it has
// one), for a row the dataset is not on.
QString DisplayTextOf(const db::Value& v, const db::Field& f, const QString& columnFormat) {
    // The column's format wins over the field's; a Null, or a value with no format at all, goes
    // out as plain text.
    const QString& format = columnFormat.isEmpty() ? f.DisplayFormat() : columnFormat;
    if (v.IsNull() || format.isEmpty()) return v.AsString();
    // The value's own kind counts beside the field's type, so a date held by a field of another
    // type is still formatted as a date. Dates are tested before numbers.
    if (f.DataType() == db::FieldType::DateTime || v.Kind() == db::ValueKind::DateTime)
        return text::FormatDateTime(format, v.AsDateTime());
    if (IsNumeric(&f) || v.Kind() == db::ValueKind::Integer || v.Kind() == db::ValueKind::Float)
        return text::FormatFloat(format, v.AsFloat());
    return v.AsString();
}

GridColumn::GridColumn(DBGrid& grid, const QString& fieldName) : grid_(&grid), fieldName_(fieldName) {}

// Index is -1 while the column isn't in the grid's list, and then there is nothing to lay out.
void GridColumn::Changed() {
    if (Index() >= 0) grid_->ApplyColumns();
}

void GridColumn::SetTitle(const QString& title) {
    title_ = title;
    Changed();
}

// Pixels and characters replace each other: setting one clears the other, so DefaultWidth meets at
// most one designed width. Zero or less leaves the column without one.
void GridColumn::SetWidth(int width) {
    width_ = std::max(0, width);
    widthChars_ = 0;
    Changed();
}

void GridColumn::SetWidthChars(int chars) {
    widthChars_ = std::max(0, chars);
    width_ = 0;
    Changed();
}

// A width the user dragged wins over the rest. The key is the field name in upper case, as
// UserResized stores it; a missing entry reads as 0 and falls through to the default.
int GridColumn::Width() const {
    const int user = grid_->UserLayout().widths.value(fieldName_.toUpper());
    return user > 0 ? user : DefaultWidth();
}

// The widest of three, so a designed width is a minimum and not a fixed size: with a title of 60,
// a designed 40 and values of 85 pixels the column gets 85. A measured_ of 0 means not measured
// yet; the rows are read on the first call that needs them and the result is kept.
int GridColumn::DefaultWidth() const {
    const int designed = width_ > 0 ? width_ : widthChars_ > 0 ? grid_->CharsWidth(widthChars_) : 0;
    if (measured_ == 0) measured_ = grid_->MeasureValues(*this);
    return std::max({grid_->TitleWidth(*this), designed, measured_});
}

// True when the column had to grow: from a measured 80, a value of 95 gives 95 and true, one of 70
// changes nothing. A column not measured yet is left alone, as DefaultWidth will read its rows
// anyway.
bool GridColumn::FitValue(int width) const {
    if (measured_ == 0 || width <= measured_) return false;
    measured_ = width;
    return true;
}

// CellText asks the editor settings for the shown text first, so a change of editor, items or
// look-up can change the widths and calls for a new measurement.
void GridColumn::SetEditor(ColumnEditor editor) {
    editor_.kind = editor;
    Remeasure();
    Changed();
}

void GridColumn::SetItems(const QStringList& items, const QStringList& values) {
    editor_.items = items;
    editor_.values = values;
    Remeasure();
    Changed();
}

void GridColumn::SetLookup(db::DataSet* dataSet, const QString& keyField, const QString& listField) {
    editor_.lookup = dataSet;
    editor_.keyField = keyField;
    editor_.listField = listField;
    Remeasure();
    Changed();
}

// A maximum below the minimum is raised to it: SetSpin(10, 5, 1) gives the range 10 to 10. The
// limits don't alter what a cell shows, so no layout follows.
void GridColumn::SetSpin(double minimum, double maximum, double increment) {
    editor_.spinMinimum = minimum;
    editor_.spinMaximum = std::max(minimum, maximum);
    editor_.spinIncrement = increment;
}

void GridColumn::SetDisplayFormat(const QString& format) {
    displayFormat_ = format;
    Remeasure();
    Changed();
}

void GridColumn::SetVisible(bool visible) {
    visible_ = visible;
    Changed();
}

void GridColumn::SetAlignment(Qt::Alignment a) {
    alignment_ = a;
    Changed();
}

// The two values go in before SetEditor, which measures and lays out anew with them. Switching off
// leads to the default editor, whatever the column had before the check box.
void GridColumn::SetCheckBox(bool on, const QString& valueChecked, const QString& valueUnchecked) {
    editor_.valueChecked = valueChecked;
    editor_.valueUnchecked = valueUnchecked;
    SetEditor(on ? ColumnEditor::Check : ColumnEditor::Default);
}

// Marks the title and leaves the order of the rows alone. The other columns keep their marks; when
// several have one, ApplyColumns shows the indicator on the last of them.
void GridColumn::SetSort(ui::SortOrder order) {
    sort_ = order;
    Changed();
}

void GridColumn::SetBand(int band) {
    band_ = band;
    Changed();
}

// Found by address in the grid's list, so the answer is the logical index and doesn't change when
// the user drags columns; -1 when the column isn't listed.
int GridColumn::Index() const {
    for (int i = 0; i < grid_->ColumnCount(); ++i)
        if (&grid_->Column(i) == this) return i;
    return -1;
}

// Looked up by name at each call rather than kept, so no pointer outlives a dataset that was
// closed or exchanged. Callers must expect null.
db::Field* GridColumn::Field() const {
    db::DataSet* ds = grid_->DataSet();
    return ds && ds->Active() ? ds->FindField(fieldName_) : nullptr;
}

// Falls back from the column's own title to the field's label, and to the bare field name while
// there is no field to ask.
QString GridColumn::Title() const {
    if (!title_.isEmpty()) return title_;
    db::Field* f = Field();
    return f ? f->DisplayLabel() : fieldName_;
}

db::Value GridCell::Value(const QString& fieldName) const { return grid.CellValue(row, fieldName); }

DataGridModel::DataGridModel(DBGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

// A missing or closed dataset counts as no records, which lets the callers do without a test of
// their own.
int DataGridModel::Total() const {
    db::DataSet* ds = grid_.DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

// The view knows of the fetched records plus the new-item row, not of the whole dataset;
// canFetchMore tells it that more can come.
int DataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fetched_ + grid_.RowOffset();
}

int DataGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.ColumnCount(); }

bool DataGridModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && fetched_ < Total(); }

// Adds one batch, cut at the end of the data. If Batch were 100, with 50 rows fetched of 120, the
// last row asked for would be 119 and fetched_ would become 120.
void DataGridModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid()) return;
    EnsureFetched(std::min(Total(), fetched_ + Batch) - 1);
}

// Takes a record row counted from 0 and makes sure the view has it; fetched_ grows here and
// doesn't shrink. With 100 rows fetched of 1000, row 249 inserts the records 100 to 249.
void DataGridModel::EnsureFetched(int row) {
    const int target = std::min(Total(), row + 1);
    if (target <= fetched_) return;
    const int first = fetched_;
    beginInsertRows({}, grid_.RowOf(fetched_), grid_.RowOf(target - 1));
    fetched_ = target;
    endInsertRows();
    // After the insertion, because FitRows stops at the fetched count and may lay out the columns
    // again.
    grid_.FitRows(first, target - 1);
}

// Goes back to the first batch; whoever resets the model calls FollowCurrent later to fetch as far
// as the current record. total_ keeps the count of this moment for TotalChanged to compare with.
void DataGridModel::Reset() {
    beginResetModel();
    total_ = Total();
    fetched_ = std::min(total_, Batch);
    endResetModel();
}

bool DataGridModel::TotalChanged() const { return Total() != total_; }

// A row not fetched yet has no place in the view and is read fresh when it arrives.
void DataGridModel::RowChanged(int row) {
    if (row >= 0 && row < fetched_)
        emit dataChanged(index(grid_.RowOf(row), 0), index(grid_.RowOf(row), columnCount() - 1));
}

// A reset makes the view ask for the column count again; fetched_ stays, so the rows already
// fetched remain.
void DataGridModel::ColumnsChanged() {
    beginResetModel();
    endResetModel();
}

// The new-item row: its caption in the first cell (spanning the row), in italics
// and the colour of a placeholder.
QVariant DataGridModel::NewItemData(const QModelIndex& index, int role) const {
    switch (role) {
        case Qt::DisplayRole: return index.column() == 0 ? QVariant(grid_.NewItemRow()) : QVariant();
        case Qt::FontRole: {
            QFont f = grid_.font();
            f.setItalic(true);
            return f;
        }
        case Qt::ForegroundRole: return grid_.palette().color(QPalette::PlaceholderText);
        case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
    }
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int record = grid_.RecordOf(index.row());
    if (record < 0) return NewItemData(index, role);
    // The dataset may have lost records since the last Reset, and the view can still ask for rows
    // that are gone.
    if (record >= Total()) return {};
    GridColumn& column = grid_.Column(index.column());
    db::Field* field = column.Field();
    db::DataSet* ds = grid_.DataSet();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            // A check box column has no text in either role; its state goes out under
            // CheckStateRole below.
            if (!field || column.CheckBox()) return {};
            if (role == Qt::DisplayRole) return grid_.CellText(record, column);
            // The editor gets the text that was refused before, so the user can correct it instead
            // of typing it again. Otherwise it gets the plain value, without the display format.
            if (const QVariant refused = grid_.RefusedValue(index); refused.isValid()) return refused;
            return ds->ValueAt(record, *field).AsString();
        }
        case Qt::CheckStateRole:
            if (!field || !column.CheckBox()) return {};
            return column.EditorSettings().Checked(ds->ValueAt(record, *field)) ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: {
            // An alignment of zero means none was set: numbers then go right, the rest left.
            const Qt::Alignment a = column.Alignment() ? column.Alignment()
                                    : IsNumeric(field) ? Qt::AlignRight : Qt::AlignLeft;
            return int(a | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            // Picked rows are painted like a selection, but a colour handler, once set, decides
            // alone.
            if (grid_.RowPicked(record) && !grid_.OnGetCellColor)
                return grid_.palette().color(role == Qt::BackgroundRole ? QPalette::Highlight : QPalette::HighlightedText);
            if (!grid_.OnGetCellColor) return {};
            QColor background, font;
            const bool selected = grid_.selectionModel() && grid_.selectionModel()->isSelected(index);
            GridCell cell{grid_, record, column, selected};
            // The handler fills both colours at each call, and the role asked for picks one; it
            // therefore runs separately for background and text. A colour it leaves invalid gives
            // the view's usual one.
            Guard(&grid_, [&] { grid_.OnGetCellColor(&grid_, cell, background, font); });
            const QColor& c = role == Qt::BackgroundRole ? background : font;
            return c.isValid() ? QVariant(c) : QVariant();
        }
        default: return {};
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= grid_.ColumnCount()) return {};
    if (role == Qt::DisplayRole) return grid_.Column(section).Title();
    return {};
}

// A check box column gets the checkable flag in place of the editable one, so no text editor opens
// on it. The new-item row can be selected but not written to.
Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (grid_.RecordOf(index.row()) < 0) return f;
    GridColumn& column = grid_.Column(index.column());
    db::Field* field = column.Field();
    const bool writable = !grid_.ReadOnly() && !column.ReadOnly() && field && !field->ReadOnly();
    if (writable) f |= column.CheckBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

// The flags are tested again because a caller can reach this without the view. written is set once
// WriteCell has returned, so a write broken off by an exception counts as not done.
bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    if (role != Qt::EditRole && role != Qt::CheckStateRole) return false;
    bool written = false;
    Guard(&grid_, [&] { written = grid_.WriteCell(grid_.RecordOf(index.row()), grid_.Column(index.column()), value); });
    return written;
}

DBGrid::DBGrid(QWidget* parent, const QString& name, const char* className)
    : QTableView(parent), Control(this, className), model_(new DataGridModel(*this)) {
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new GridDelegate(this, *this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // With the view's own Tab handling off, Tab reaches focusNextPrevChild, which decides between
    // the next cell and the next control.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setVisible(false);
    // One fixed height for the rows, taken from the font, spares the view from measuring each of
    // them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ConnectHeader();
    filter_.OnChanged = [this] { HideFilteredRows(); };
    // Hiding belongs to the view's rows and not to the model, so it has to be set again after a
    // reset and for newly fetched rows.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { HideFilteredRows(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { HideFilteredRows(); });
    searchPause_.setSingleShot(true);
    // The system's typing interval: after a longer pause the next letter starts a new search.
    searchPause_.setInterval(QApplication::keyboardInputInterval());
    connect(&searchPause_, &QTimer::timeout, this, [this] { ResetSearch(); });
}

void DBGrid::ConnectHeader() {
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSectionsMovable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // The header reports logical sections, which are the grid's column indexes even after the user
    // has moved columns.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < 0 || section >= ColumnCount() || !OnTitleClick) return;
        UserAction([this, section] { OnTitleClick(Column(section)); });
    });
    connect(header, &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { UserResized(section, size); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { UserMoved(); });
    connect(header, &QHeaderView::customContextMenuRequested, this, [this](const QPoint& at) { HeaderMenu(at); });
}

DBGrid::~DBGrid() {
    // The listener goes first, so that no event of the source reaches a grid being destroyed.
    // SaveLayout uses the key kept by LoadLayout and needs no form here.
    if (source_ && listener_) source_->RemoveListener(listener_);
    SaveLayout();
}

// The grid doesn't own the source; it hears of its end through SourceGone. The closing
// ActiveChanged treats the new source, or none, like a dataset just opened or closed.
void DBGrid::SetDataSource(db::DataSource* source) {
    if (source == source_) return;
    if (source_ && listener_) source_->RemoveListener(listener_);
    source_ = source;
    listener_ = source_ ? source_->AddListener([this](db::DataEvent e, db::Field*) { SourceEvent(e); }) : 0;
    SourceEvent(db::DataEvent::ActiveChanged);
}

// The first column added by hand drops the ones made from the fields, and references to those end
// with them. The reference returned stays good while more columns are added, since the list holds
// pointers.
GridColumn& DBGrid::AddColumn(const QString& fieldName, const QString& title, int width) {
    if (defaultColumns_) {
        columns_.clear();
        defaultColumns_ = false;
    }
    auto& c = *columns_.emplace_back(std::make_unique<GridColumn>(*this, fieldName));
    c.SetTitle(title);
    c.SetWidth(width);
    ColumnsChanged();
    return c;
}

// Upper and lower case are the same here; of two columns on one field the first is found.
GridColumn* DBGrid::ColumnByField(const QString& fieldName) const {
    for (const auto& c : columns_)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

// Destroys the old columns, so no pointer to one may be kept across this call. The view isn't told
// here; SourceEvent runs ColumnsChanged afterwards.
void DBGrid::BuildDefaultColumns() {
    columns_.clear();
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const db::Field& f = ds->Fields(i);
        if (!f.Visible()) continue;
        columns_.emplace_back(std::make_unique<GridColumn>(*this, f.FieldName()));
    }
}

void DBGrid::ColumnsChanged() {
    {
        // The reset makes the header set up its sections again, and its signals would otherwise be
        // stored as the user's widths and order.
        const QScopedValueRollback guard(applying_, true);
        model_->ColumnsChanged();
    }
    SpanNewItemRow();
    ApplyColumns();
    // The reset has lost the current cell, so it is put back on the dataset's record.
    FollowCurrent();
}

// Visibility, order, widths, titles and the sort indicator, without touching the rows.
void DBGrid::ApplyColumns() {
    if (model_->columnCount() != ColumnCount()) return;  // a column being added
    const QScopedValueRollback guard(applying_, true);
    const GridColumn* sorted = nullptr;
    for (const auto& c : columns_)
        if (c->Sort() != SortOrder::None) sorted = c.get();
    // The indicator first: it takes room in the title the widths make for it.
    horizontalHeader()->setSortIndicatorShown(sorted != nullptr);
    // Under the guard above, so the moves made here aren't recorded by UserMoved.
    ApplyOrder();
    int shown = 0;
    for (int i = 0; i < ColumnCount(); ++i) {
        setColumnHidden(i, !ColumnShown(Column(i)));
        if (!ColumnShown(Column(i))) continue;
        setColumnWidth(i, Column(i).Width());
        shown += Column(i).Width();
    }
    FitBands();
    shown = std::max(shown, horizontalHeader()->length());
    // sizeHint is built on this width; the layout around the grid is bothered only when it really
    // changed.
    if (shown != columnsWidth_) {
        columnsWidth_ = shown;
        updateGeometry();
    }
    if (sorted)
        horizontalHeader()->setSortIndicator(sorted->Index(), sorted->Sort() == SortOrder::Ascending
                                                                   ? Qt::AscendingOrder
                                                                   : Qt::DescendingOrder);
    if (ColumnCount() > 0) emit model_->headerDataChanged(Qt::Horizontal, 0, ColumnCount() - 1);
    horizontalHeader()->viewport()->update();
}

// The dataset changed under the grid: whole changes rebuild the view's rows (cheap:
// no cell is read until painted); a move only moves the current cell.
void DBGrid::SourceEvent(db::DataEvent event) {
    switch (event) {
        case db::DataEvent::SourceGone:
            // Forgotten before the rebuild, so that neither it nor the destructor touches a source
            // that no longer exists.
            source_ = nullptr;
            listener_ = 0;
            [[fallthrough]];
        case db::DataEvent::ActiveChanged:
            // Picked rows are kept as bookmarks and row numbers of the earlier data, and neither
            // means anything after an opening or closing.
            selectedRows_.clear();
            selectedRowIndexes_.clear();
            if (defaultColumns_) BuildDefaultColumns();
            for (const auto& c : columns_) c->Remeasure();
            {
                const QScopedValueRollback guard(applying_, true);
                model_->Reset();
            }
            ColumnsChanged();
            SpanNewItemRow();
            return;
        case db::DataEvent::DataSetChanged:
        case db::DataEvent::StateChanged:
            // Another record count means the view's rows no longer fit and are built anew; with
            // the same count a repaint is enough, as painting reads the values afresh.
            if (model_->TotalChanged()) {
                const QScopedValueRollback guard(applying_, true);
                model_->Reset();
                SpanNewItemRow();
            } else
                viewport()->update();
            FollowCurrent();
            return;
        case db::DataEvent::RecordChanged:
            if (DataSet()) {
                // RecNo counts from 1 and the model's record rows from 0. The changed value may
                // also be wider than its column, hence FitRows.
                model_->RowChanged(DataSet()->RecNo() - 1);
                FitRows(DataSet()->RecNo() - 1, DataSet()->RecNo() - 1);
            }
            return;
        case db::DataEvent::Scrolled: FollowCurrent(); return;
    }
}

void DBGrid::FollowCurrent() {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || ColumnCount() == 0) return;
    const int row = ds->RecNo() - 1;
    // The row must be fetched first: for one the view doesn't have, the model gives an invalid
    // index. RecNo 5 is record row 4, which RowOf shifts when there is a new-item row.
    model_->EnsureFetched(row);
    // Tells currentChanged that the grid moves itself; without it the dataset would be asked to
    // move in answer to its own move.
    following_ = true;
    setCurrentIndex(model_->index(RowOf(row), std::clamp(selectedIndex_, 0, ColumnCount() - 1)));
    following_ = false;
}

// The user moved: the dataset moves to the row (posting a pending edit, as any move
// does); when it refuses, the grid goes back to the dataset's record.
void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid()) return;
    const int record = RecordOf(current.row());
    if (record < 0) {
        // Focus coming into the grid lands here too; that starts no record.
        if (!focusing_) UserAction([this] { StartNewItem(); });
        return;
    }
    selectedIndex_ = current.column();
    db::DataSet* ds = DataSet();
    // A step within the record changes the remembered column and leaves the dataset alone, so a
    // pending edit isn't posted by it.
    if (!ds || !ds->Active() || record == ds->RecNo() - 1) return;
    bool moved = false;
    UserAction([&] {
        ds->SetRecNo(record + 1);
        // Reached when SetRecNo came back without an exception; otherwise moved stays false and
        // the view returns to the dataset's record.
        moved = true;
    });
    if (!moved) FollowCurrent();
}

// An index out of range is ignored, so the -1 of EdgeColumn can be passed in as it is.
void DBGrid::SetSelectedIndex(int index) {
    if (index < 0 || index >= ColumnCount()) return;
    selectedIndex_ = index;
    FollowCurrent();
}

db::Field* DBGrid::SelectedField() const {
    return selectedIndex_ >= 0 && selectedIndex_ < ColumnCount() ? Column(selectedIndex_).Field() : nullptr;
}

// Enter in the grid: the next visible column on screen (the user may have moved
// them), from the last back to the first; with cell navigation the next cell.
void DBGrid::StepColumn() {
    if (cellNavigation_) {
        StepCell(true);
        return;
    }
    const int n = ColumnCount();
    const QHeaderView* header = horizontalHeader();
    // Counts in visual places, not column indexes. In a grid of four, from the last place, 3, the
    // next is (3 + 1) % 4 = 0; hidden columns are passed over. Without columns the loop doesn't
    // run, so there is no division by zero.
    const int from = header->visualIndex(std::clamp(selectedIndex_, 0, std::max(0, n - 1)));
    for (int step = 1; step <= n; ++step) {
        const int i = header->logicalIndex((from + step) % n);
        if (i >= 0 && ColumnShown(Column(i))) {
            SetSelectedIndex(i);
            return;
        }
    }
}

// The triggers keep the editors shut; check boxes have no editor and are held back by flags(),
// which asks ReadOnly too.
void DBGrid::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

void DBGrid::SetRowSelect(bool on) {
    rowSelect_ = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// Reads a record by its row from 0 without moving the dataset. An unknown field, a closed dataset
// or a row out of range gives an empty value.
db::Value DBGrid::CellValue(int row, const QString& fieldName) const {
    db::DataSet* ds = DataSet();
    db::Field* f = ds && ds->Active() ? ds->FindField(fieldName) : nullptr;
    return f && row >= 0 && row < ds->RecordCount() ? ds->ValueAt(row, *f) : db::Value();
}

// A tick is a complete change of its own: it is posted at once, with whatever the
// row already had pending, so the user needs no further step to keep it; the
// column's OnChange then sees the posted row. A typed value is checked first; a
// refused one leaves the record in edit, unchanged.
bool DBGrid::WriteCell(int row, GridColumn& column, const QVariant& value) {
    db::DataSet* ds = DataSet();
    db::Field* f = column.Field();
    if (!ds || !f) return false;
    // Edit and the field's setters work on the current record, so the dataset must stand on the
    // written row first.
    if (ds->RecNo() - 1 != row) ds->SetRecNo(row + 1);
    QVariant ticked = value;
    if (column.CheckBox()) {
        // A refused tick is shown as the grid's validation error and leaves the
        // box as it was: the record is not even put in edit.
        QString error;
        // The handler may change the value as well as refuse it, which is why it gets a copy that
        // is written further down.
        if (OnValidate) OnValidate(this, column, ticked, error);
        if (!error.isEmpty()) {
            validation_.Refuse(error);
            MessageDlg(error, MsgDlgType::Error, mbOK, 0);
            return false;
        }
    }
    // A record already being edited or inserted stays as it is, with its other pending changes.
    if (ds->State() == db::DataSetState::Browse) ds->Edit();
    if (column.CheckBox()) {
        // The tick comes as a Qt::CheckState, where Checked is 2. A handler that replaces it must
        // keep to that: a 1 would be written as unticked.
        f->SetAsString(column.EditorSettings().CheckValue(ticked.toInt() == Qt::Checked));
        ds->Post();
        if (column.OnChange) column.OnChange(column);
        return true;
    }
    QVariant typed = value;
    const auto check = [&](QVariant& v, QString& error) {
        if (OnValidate) OnValidate(this, column, v, error);
    };
    if (!validation_.Accept(*this, model_->index(RowOf(row), column.Index()), typed, check)) return false;
    // Unlike a tick, a typed value stays pending in the record until something posts it, such as a
    // move to another row. typed may differ from what the user entered, as the check can change
    // it.
    f->SetValue(FieldValueOf(typed));
    return true;
}

const CellEditor* DBGrid::EditorOf(const QModelIndex& index) const { return &Column(index.column()).EditorSettings(); }

db::Field* DBGrid::FieldOf(const QModelIndex& index) const { return Column(index.column()).Field(); }

QString DBGrid::FormatOf(const QModelIndex& index) const { return Column(index.column()).DisplayFormat(); }

// A refused value comes before the stored one, so an editor opened again shows what the user still
// has to correct.
db::Value DBGrid::EditValue(const QModelIndex& index) const {
    if (const QVariant refused = validation_.Refused(index); refused.isValid()) return FieldValueOf(refused);
    return CellValue(RecordOf(index.row()), Column(index.column()).FieldName());
}

void DBGrid::EditorAction(const QModelIndex& index, EditorEvent event) {
    GridColumn& column = Column(index.column());
    switch (event) {
        case EditorEvent::ButtonClick: return ButtonClick(column);
        case EditorEvent::InitPopup: return ColumnAction(column, column.OnInitPopup);
        case EditorEvent::Change: return ColumnAction(column, column.OnChange);
    }
}

void DBGrid::ButtonClick(GridColumn& column) { ColumnAction(column, column.OnButtonClick); }

void DBGrid::ColumnAction(GridColumn& column, const ColumnEvent& event) {
    if (!event) return;
    UserAction([&column, &event] { event(column); });
}

QString DBGrid::CellText(int row, const GridColumn& column) const {
    db::DataSet* ds = DataSet();
    db::Field* f = column.Field();
    // A field is found only in an open dataset, so past the test of f the pointer ds isn't null;
    // the order of the conditions matters.
    if (!f || row < 0 || row >= ds->RecordCount()) return {};
    const db::Value v = ds->ValueAt(row, *f);
    // Editor settings that have a text of their own for the value win over the display format.
    if (std::optional<QString> shown = column.EditorSettings().ShownText(v)) return *shown;
    return DisplayTextOf(v, *f, column.DisplayFormat());
}

int DBGrid::CellPadding() const { return GridSizing::CellPadding(this); }

int DBGrid::CharsWidth(int chars) const { return GridSizing::CharsWidth(this, chars); }

int DBGrid::TitleWidth(const GridColumn& column) const {
    return GridSizing::TitleWidth(*horizontalHeader(), column.Title(), column.Index());
}

// Numbers and dates on every fetched row, texts on the first rows up to the limit;
// a designed width stands for the field's size.
int DBGrid::MeasureValues(const GridColumn& column) const {
    const QFontMetrics fm = fontMetrics();
    const int padding = CellPadding();
    if (column.CheckBox()) return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + padding;
    // Columns that must not be cut have no limit and read each fetched row; the others stop at a
    // fixed number of characters and a sample of rows.
    const bool whole = GridSizing::NeverCut(column.Field());
    const int limit = whole ? std::numeric_limits<int>::max() : CharsWidth(GridSizing::MaxTextChars);
    // Starts from the field's size, or from nothing when a designed width already speaks for it.
    // If the limit is 300 pixels and the size asks for 420, widest starts at 300 and the loop
    // reads no row.
    int widest = std::min(limit, CharsWidth(column.Designed() && !whole ? 0 : FieldChars(column.Field())));
    if (column.Field()) {
        const int rows = whole ? model_->Fetched() : std::min(model_->Fetched(), GridSizing::SampleRows);
        for (int row = 0; row < rows && widest < limit; ++row)
            widest = std::max(widest, fm.horizontalAdvance(CellText(row, column)) + padding);
    }
    return std::min(widest, limit);
}

// Rows shown since the columns were sized: a wider number or date widens its column.
void DBGrid::FitRows(int first, int last) {
    bool wider = false;
    const QFontMetrics fm = fontMetrics();
    for (const auto& c : columns_) {
        if (!GridSizing::NeverCut(c->Field()) || c->CheckBox()) continue;
        // The |= calls FitValue for each row even once wider is true, so the widest value is found
        // and not just the first one that is too wide.
        for (int row = std::max(0, first); row <= last && row < model_->Fetched(); ++row)
            wider |= c->FitValue(fm.horizontalAdvance(CellText(row, *c)) + CellPadding());
    }
    if (wider) ApplyColumns();
}

QSize DBGrid::sizeHint() const {
    return GridSizing::GridHint(*this, columnsWidth_, QTableView::sizeHint());
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    UserAction([this] { Fire(OnDblClick, this); });
}

void DBGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    // The position is looked up after the base class has handled the release; a click beside the
    // cells is no cell click.
    const QModelIndex at = indexAt(e->position().toPoint());
    if (!at.isValid()) return;
    // A click on the new-item row while it already had the focus (a click that
    // moved onto it has started the record already).
    if (RecordOf(at.row()) < 0) {
        if (RecordOf(currentIndex().row()) < 0) UserAction([this] { StartNewItem(); });
        return;
    }
    if (multiSelect_) {
        // Cleared before the toggle, so a plain click leaves its row picked even if it was before.
        // After picking A, Ctrl with B gives A and B, and a plain click on C leaves C alone. The
        // toggle works on the dataset's current record, not on the cell under the mouse.
        if (!(e->modifiers() & Qt::ControlModifier)) ClearSelectedRows();
        ToggleCurrentRow();
    }
    UserAction([this] { Fire(OnCellClick, this); });
}

void DBGrid::SetMultiSelect(bool on) {
    multiSelect_ = on;
    if (!on) ClearSelectedRows();
}

void DBGrid::ClearSelectedRows() {
    selectedRows_.clear();
    selectedRowIndexes_.clear();
    viewport()->update();
}

void DBGrid::ToggleCurrentRow() {
    db::DataSet* ds = DataSet();
    if (!multiSelect_ || !ds || !ds->Active() || ds->IsEmpty()) return;
    // The bookmark identifies the record, while the row number beside it serves the painting. The
    // two lists run in step, entry by entry.
    const db::Bookmark current = ds->GetBookmark();
    const auto at = std::find(selectedRows_.begin(), selectedRows_.end(), current);
    if (at != selectedRows_.end()) {
        // This list first: the position is worked out from the iterator, which the erase on the
        // next line makes invalid.
        selectedRowIndexes_.erase(selectedRowIndexes_.begin() + (at - selectedRows_.begin()));
        selectedRows_.erase(at);
    } else {
        selectedRows_.push_back(current);
        selectedRowIndexes_.push_back(ds->RecNo() - 1);
    }
    viewport()->update();
}

bool DBGrid::RowPicked(int row) const {
    return std::find(selectedRowIndexes_.begin(), selectedRowIndexes_.end(), row) != selectedRowIndexes_.end();
}

// The user's order first (the fields of it the grid has), then the other columns
// in their designed order; without a user order, the designed order.
void DBGrid::ApplyOrder() {
    std::vector<int> sequence;
    std::vector<bool> placed(std::size_t(ColumnCount()), false);
    for (const QString& name : layout_.order) {
        const GridColumn* c = ColumnByField(name);
        // Skips fields the grid doesn't have and a name met twice, so each column gets one place.
        if (!c || placed[std::size_t(c->Index())]) continue;
        placed[std::size_t(c->Index())] = true;
        sequence.push_back(c->Index());
    }
    for (int i = 0; i < ColumnCount(); ++i)
        if (!placed[std::size_t(i)]) sequence.push_back(i);
    QHeaderView* header = horizontalHeader();
    // Places are filled from the left, and each section is fetched from further right, so the
    // finished ones stay put. For the sequence 2, 0, 1 the first step moves section 2 to the front
    // and the other two already stand right.
    for (int visual = 0; visual < int(sequence.size()); ++visual) {
        const int from = header->visualIndex(sequence[std::size_t(visual)]);
        if (from != visual && from >= 0) header->moveSection(from, visual);
    }
}

// User, form and grid name together keep one user's layout apart from another's, and equal grid
// names on two forms too. A form without a name goes by its class; a grid on no form gets an empty
// key.
LayoutKey DBGrid::LayoutKeyOf() const {
    const Form* form = ParentForm();
    if (!form) return {};
    const QString formName = form->Name().isEmpty() ? form->ClassName() : form->Name();
    return {GridLayouts::SessionUserOf(DataSet()), formName, Name()};
}

// Once per grid, when it is first shown: the form is complete by then (its name is
// set) and its query has usually been opened on the session's connection.
void DBGrid::LoadLayout() {
    if (layoutLoaded_) return;
    layoutLoaded_ = true;
    // The key is kept for saving and removing, which may come when the form can no longer be
    // asked.
    layoutKey_ = LayoutKeyOf();
    layout_ = GridLayouts::Load(layoutKey_);
    layoutDirty_ = false;
    ApplyColumns();
}

// Called on hiding and again on destruction; the flag makes the second call do nothing unless the
// user changed something in between.
void DBGrid::SaveLayout() {
    if (!layoutDirty_) return;
    layoutDirty_ = false;
    GridLayouts::Save(layoutKey_, layout_);
}

void DBGrid::ResetColumns() {
    layout_ = {};
    // Cleared so that the next hiding doesn't store the layout just removed.
    layoutDirty_ = false;
    GridLayouts::Remove(layoutKey_);
    ApplyColumns();
}

// Sections the header sizes itself (stretched, fitted to contents) are not the user's.
void DBGrid::UserResized(int section, int size) {
    // Hiding a section is reported as a size of 0, which must not be stored as a width.
    if (applying_ || section < 0 || section >= ColumnCount() || size <= 0) return;
    if (horizontalHeader()->sectionResizeMode(section) != QHeaderView::Interactive) return;
    layout_.widths.insert(Column(section).FieldName().toUpper(), size);
    layoutDirty_ = true;
}

void DBGrid::UserMoved() {
    if (applying_) return;
    const QHeaderView* header = horizontalHeader();
    // The order is written down whole, hidden columns included, rather than as single moves, so
    // ApplyOrder can restore it by names alone.
    layout_.order.clear();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && logical < ColumnCount()) layout_.order << Column(logical).FieldName().toUpper();
    }
    layoutDirty_ = true;
}

void DBGrid::HeaderMenu(const QPoint& at) {
    QMenu menu(this);
    connect(menu.addAction(DialogText("ResetColumns")), &QAction::triggered, this, [this] { ResetColumns(); });
    // Beside the last column the index is -1, and FilterMenu then leaves out the list of values.
    FilterMenu(menu, horizontalHeader()->logicalIndexAt(at));
    menu.exec(horizontalHeader()->viewport()->mapToGlobal(at));
}

// The texts the column shows, each ticked while it passes the filter; ticking
// one adds it to the column's condition, unticking takes it out.
void DBGrid::FilterMenu(QMenu& menu, int section) {
    menu.addSeparator();
    if (section >= 0 && section < ColumnCount() && !Column(section).CheckBox()) {
        const QString field = Column(section).FieldName();
        QMenu* values = menu.addMenu(DialogText("FilterColumn"));
        const QStringList chosen = filter_.Values(field);
        for (const QString& text : filter_.TextsOf(field)) {
            QAction* a = values->addAction(text);
            a->setCheckable(true);
            a->setChecked(chosen.contains(text));
            // Connected after setChecked, so that the first ticks don't count as the user's
            // choice.
            connect(a, &QAction::toggled, this, [this, field, text](bool on) {
                // Read again when the tick changes, so the condition is built from the filter's
                // state at that time and not from when the menu opened.
                QStringList now = filter_.Values(field);
                if (on) now << text;
                else now.removeAll(text);
                filter_.SetValues(field, now);
            });
        }
    }
    if (filter_.Active())
        connect(menu.addAction(DialogText("ClearFilter")), &QAction::triggered, this, [this] { filter_.Clear(); });
}

void DBGrid::HideFilteredRows() {
    // Sets each fetched row both ways, so rows that pass again come back. Record rows go to the
    // filter, view rows to setRowHidden.
    for (int row = 0, n = model_->Fetched(); row < n; ++row) setRowHidden(RowOf(row), !filter_.Passes(row));
}

void DBGrid::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    LoadLayout();
}

void DBGrid::hideEvent(QHideEvent* e) {
    QTableView::hideEvent(e);
    SaveLayout();
}

void DBGrid::SetIncrementalSearch(bool on) {
    incrementalSearch_ = on;
    ResetSearch();
}

// An empty text with the start at row 0 makes the next letter search from the top.
void DBGrid::ResetSearch() {
    searchText_.clear();
    searchFrom_ = 0;
    searchPause_.stop();
}

// Only a read-only grid searches: in an editable one typing starts the editor.
void DBGrid::keyboardSearch(const QString& search) {
    if (!incrementalSearch_) return QTableView::keyboardSearch(search);
    db::DataSet* ds = DataSet();
    const GridColumn* column = selectedIndex_ >= 0 && selectedIndex_ < ColumnCount() ? &Column(selectedIndex_) : nullptr;
    if (!ds || !ds->Active() || !column || search.isEmpty() || !search.at(0).isPrint()) return;
    // Each usable letter restarts the pause, even one that then matches nothing.
    searchPause_.start();
    const QString wanted = searchText_ + search;
    // The search goes on from the last match, because a row that didn't fit the shorter text can't
    // fit the longer one. With Adam, Bella, Bert and Bob, "B" finds row 1, "Be" stays there and
    // "Ber" goes on to row 2; an "x" after that finds nothing and the text stays "Ber".
    for (int row = searchFrom_; row < ds->RecordCount(); ++row) {
        if (!CellText(row, *column).startsWith(wanted, Qt::CaseInsensitive)) continue;
        searchText_ = wanted;
        searchFrom_ = row;
        UserAction([ds, row] { ds->SetRecNo(row + 1); });
        return;
    }
    // Nothing starts so: the text stays what the current row matches.
}

void DBGrid::keyPressEvent(QKeyEvent* e) {
    // While a search runs, Escape ends it and goes no further; the next one has its usual meaning.
    if (e->key() == Qt::Key_Escape && !searchText_.isEmpty()) {
        ResetSearch();
        e->accept();
        return;
    }
    if (multiSelect_ && e->key() == Qt::Key_Space && e->modifiers() == Qt::ControlModifier) {
        ToggleCurrentRow();
        e->accept();
        return;
    }
    const QModelIndex current = currentIndex();
    // Typing on the new-item row starts the record; the key goes on to its first cell.
    if (current.isValid() && RecordOf(current.row()) < 0 && !readOnly_ &&
        (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_F2 ||
         (!e->text().isEmpty() && e->text().at(0).isPrint() &&
          !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))))) {
        bool started = false;
        UserAction([&] {
            StartNewItem();
            started = true;
        });
        // Enter has done its work by starting the record, and after a failed start no key may go
        // on. Otherwise a letter or F2 falls through to the view, which opens the editor on the
        // new record's cell.
        if (!started || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            return;
        }
    }
    // The editable flag is missing on the new-item row and on read-only cells, so F3 clicks no
    // button there and goes on to the view.
    if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier && current.isValid() &&
        Column(current.column()).Editor() == ColumnEditor::ButtonEdit &&
        (model_->flags(current) & Qt::ItemIsEditable)) {
        ButtonClick(Column(current.column()));
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void DBGrid::SetNewItemRow(const QString& caption) {
    if (caption == newItemRow_) return;
    newItemRow_ = caption;
    // A span left behind would join the cells of a real record if the row went away. The rows
    // shift too, so they are rebuilt like those of a newly opened dataset, which also drops the
    // picked rows.
    clearSpans();
    SourceEvent(db::DataEvent::ActiveChanged);
}

void DBGrid::SpanNewItemRow() {
    if (RowOffset() == 0) return;
    clearSpans();
    // One column fills the row by itself and needs no span.
    if (ColumnCount() > 1) setSpan(0, 0, 1, ColumnCount());
}

void DBGrid::StartNewItem() {
    db::DataSet* ds = DataSet();
    if (readOnly_ || !ds || !ds->Active()) return;
    const int first = EdgeColumn(true);
    // Set before Append, whose events may already call FollowCurrent, which goes to this column.
    if (first >= 0) selectedIndex_ = first;
    try {
        ds->Append();
    } catch (...) {
        // The view stands on the new-item row while the dataset kept its record. The view goes
        // back first, then the error travels on to the caller.
        FollowCurrent();
        throw;
    }
    FollowCurrent();
}

// Looks in the order on screen from either end and passes over hidden columns; -1 when none is
// shown.
int DBGrid::EdgeColumn(bool first) const {
    const QHeaderView* header = horizontalHeader();
    const int n = ColumnCount();
    for (int k = 0; k < n; ++k) {
        const int i = header->logicalIndex(first ? k : n - 1 - k);
        if (i >= 0 && i < n && ColumnShown(Column(i))) return i;
    }
    return -1;
}

// Within the row first, then on to the edge cell of the next or previous record;
// a move the dataset refuses (a row that cannot be posted) keeps the cell.
bool DBGrid::StepCell(bool forward) {
    db::DataSet* ds = DataSet();
    const int n = ColumnCount();
    if (!ds || !ds->Active() || ds->IsEmpty() || n == 0) return false;
    const QHeaderView* header = horizontalHeader();
    const int step = forward ? 1 : -1;
    for (int v = header->visualIndex(std::clamp(selectedIndex_, 0, n - 1)) + step; v >= 0 && v < n; v += step) {
        const int i = header->logicalIndex(v);
        if (i >= 0 && ColumnShown(Column(i))) {
            SetSelectedIndex(i);
            return true;
        }
    }
    // On the last of three records, forward gives 3 - 1 + 1 = 3, which isn't below the count of 3,
    // so there is no further cell.
    const int target = ds->RecNo() - 1 + step;
    if (target < 0 || target >= ds->RecordCount()) return false;
    bool moved = false;
    UserAction([&] {
        ds->SetRecNo(target + 1);
        moved = true;
    });
    // Going forward lands on the first shown column of the new record, going back on the last.
    if (moved) SetSelectedIndex(EdgeColumn(forward));
    else FollowCurrent();
    return true;
}

bool DBGrid::focusNextPrevChild(bool next) {
    // The grid itself must have the focus; inside an open cell editor this step is left to the
    // base class.
    if (cellNavigation_ && hasFocus() && StepCell(next)) return true;
    return QTableView::focusNextPrevChild(next);
}

void DBGrid::focusInEvent(QFocusEvent* e) {
    // The base class may choose a first current cell here. The flag keeps currentChanged from
    // starting a record when that cell lies in the new-item row.
    const QScopedValueRollback guard(focusing_, true);
    QTableView::focusInEvent(e);
}

}  // namespace ui
