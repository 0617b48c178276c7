#include "platform/ui/DBGrids.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Application.h"

namespace ui {

namespace {
bool IsNumeric(const db::Field* f) {
    return f && (f->DataType() == db::FieldType::Integer || f->DataType() == db::FieldType::Float);
}

// A cell's text as the field would show it, for a row the dataset is not on.
QString DisplayTextOf(const db::Value& v, const db::Field& f) {
    if (v.IsNull() || f.DisplayFormat().isEmpty()) return v.AsString();
    if (f.DataType() == db::FieldType::DateTime || v.Kind() == db::ValueKind::DateTime)
        return text::FormatDateTime(f.DisplayFormat(), v.AsDateTime());
    if (IsNumeric(&f) || v.Kind() == db::ValueKind::Integer || v.Kind() == db::ValueKind::Float)
        return text::FormatFloat(f.DisplayFormat(), v.AsFloat());
    return v.AsString();
}

bool IsChecked(const db::Value& v, const GridColumn& c) {
    return !v.IsNull() && c.ValueChecked().split(QLatin1Char(';')).contains(v.AsString(), Qt::CaseInsensitive);
}
}  // namespace

GridColumn::GridColumn(DBGrid& grid, const QString& fieldName) : grid_(&grid), fieldName_(fieldName) {}

void GridColumn::Changed() {
    if (Index() >= 0) grid_->ApplyColumns();
}

void GridColumn::SetTitle(const QString& title) {
    title_ = title;
    Changed();
}

void GridColumn::SetWidth(int width) {
    width_ = width;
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

void GridColumn::SetCheckBox(bool on, const QString& valueChecked, const QString& valueUnchecked) {
    checkBox_ = on;
    valueChecked_ = valueChecked;
    valueUnchecked_ = valueUnchecked;
    Changed();
}

void GridColumn::SetSort(ui::SortOrder order) {
    sort_ = order;
    Changed();
}

void GridColumn::SetBand(int band) {
    band_ = band;
    Changed();
}

int GridColumn::Index() const {
    for (int i = 0; i < grid_->ColumnCount(); ++i)
        if (&grid_->Column(i) == this) return i;
    return -1;
}

db::Field* GridColumn::Field() const {
    db::DataSet* ds = grid_->DataSet();
    return ds && ds->Active() ? ds->FindField(fieldName_) : nullptr;
}

QString GridColumn::Title() const {
    if (!title_.isEmpty()) return title_;
    db::Field* f = Field();
    return f ? f->DisplayLabel() : fieldName_;
}

db::Value GridCell::Value(const QString& fieldName) const { return grid.CellValue(row, fieldName); }

DataGridModel::DataGridModel(DBGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

int DataGridModel::Total() const {
    db::DataSet* ds = grid_.DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

int DataGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : fetched_; }

int DataGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.ColumnCount(); }

bool DataGridModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && fetched_ < Total(); }

void DataGridModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid()) return;
    EnsureFetched(std::min(Total(), fetched_ + Batch) - 1);
}

void DataGridModel::EnsureFetched(int row) {
    const int target = std::min(Total(), row + 1);
    if (target <= fetched_) return;
    beginInsertRows({}, fetched_, target - 1);
    fetched_ = target;
    endInsertRows();
}

void DataGridModel::Reset() {
    beginResetModel();
    total_ = Total();
    fetched_ = std::min(total_, Batch);
    endResetModel();
}

bool DataGridModel::TotalChanged() const { return Total() != total_; }

void DataGridModel::RowChanged(int row) {
    if (row >= 0 && row < fetched_) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DataGridModel::ColumnsChanged() {
    beginResetModel();
    endResetModel();
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Total()) return {};
    GridColumn& column = grid_.Column(index.column());
    db::Field* field = column.Field();
    db::DataSet* ds = grid_.DataSet();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            if (!field || column.CheckBox()) return {};
            const db::Value v = ds->ValueAt(index.row(), *field);
            return role == Qt::EditRole ? v.AsString() : DisplayTextOf(v, *field);
        }
        case Qt::CheckStateRole:
            if (!field || !column.CheckBox()) return {};
            return IsChecked(ds->ValueAt(index.row(), *field), column) ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: {
            const Qt::Alignment a = column.Alignment() ? column.Alignment()
                                    : IsNumeric(field) ? Qt::AlignRight : Qt::AlignLeft;
            return int(a | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            if (!grid_.OnGetCellColor) return {};
            QColor background, font;
            const bool selected = grid_.selectionModel() && grid_.selectionModel()->isSelected(index);
            GridCell cell{grid_, index.row(), column, selected};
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

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    GridColumn& column = grid_.Column(index.column());
    db::Field* field = column.Field();
    const bool writable = !grid_.ReadOnly() && !column.ReadOnly() && field && !field->ReadOnly();
    if (writable) f |= column.CheckBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    if (role != Qt::EditRole && role != Qt::CheckStateRole) return false;
    bool written = false;
    Guard(&grid_, [&] {
        grid_.WriteCell(index.row(), grid_.Column(index.column()), value);
        written = true;
    });
    return written;
}

DBGrid::DBGrid(QWidget* parent, const QString& name, const char* className)
    : QTableView(parent), Control(this, className), model_(new DataGridModel(*this)) {
    setObjectName(name);
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < 0 || section >= ColumnCount() || !OnTitleClick) return;
        UserAction([this, section] { OnTitleClick(Column(section)); });
    });
}

DBGrid::~DBGrid() {
    if (source_ && listener_) source_->RemoveListener(listener_);
}

void DBGrid::SetDataSource(db::DataSource* source) {
    if (source == source_) return;
    if (source_ && listener_) source_->RemoveListener(listener_);
    source_ = source;
    listener_ = source_ ? source_->AddListener([this](db::DataEvent e, db::Field*) { SourceEvent(e); }) : 0;
    SourceEvent(db::DataEvent::ActiveChanged);
}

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

GridColumn* DBGrid::ColumnByField(const QString& fieldName) const {
    for (const auto& c : columns_)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

void DBGrid::BuildDefaultColumns() {
    columns_.clear();
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const db::Field& f = ds->Fields(i);
        if (!f.Visible()) continue;
        auto& c = *columns_.emplace_back(std::make_unique<GridColumn>(*this, f.FieldName()));
        c.SetWidth(std::clamp(f.Size() > 0 ? f.Size() * 7 : 80, 40, 240));
    }
}

void DBGrid::ColumnsChanged() {
    model_->ColumnsChanged();
    ApplyColumns();
    FollowCurrent();
}

// Visibility, widths, titles and the sort indicator, without touching the rows.
void DBGrid::ApplyColumns() {
    if (model_->columnCount() != ColumnCount()) return;  // a column being added
    const GridColumn* sorted = nullptr;
    for (int i = 0; i < ColumnCount(); ++i) {
        setColumnHidden(i, !ColumnShown(Column(i)));
        setColumnWidth(i, Column(i).Width());
        if (Column(i).Sort() != SortOrder::None) sorted = &Column(i);
    }
    horizontalHeader()->setSortIndicatorShown(sorted != nullptr);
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
            source_ = nullptr;
            listener_ = 0;
            [[fallthrough]];
        case db::DataEvent::ActiveChanged:
            if (defaultColumns_) BuildDefaultColumns();
            model_->Reset();
            ColumnsChanged();
            return;
        case db::DataEvent::DataSetChanged:
        case db::DataEvent::StateChanged:
            if (model_->TotalChanged())
                model_->Reset();
            else
                viewport()->update();
            FollowCurrent();
            return;
        case db::DataEvent::RecordChanged:
            if (DataSet()) model_->RowChanged(DataSet()->RecNo() - 1);
            return;
        case db::DataEvent::Scrolled: FollowCurrent(); return;
    }
}

void DBGrid::FollowCurrent() {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || ColumnCount() == 0) return;
    const int row = ds->RecNo() - 1;
    model_->EnsureFetched(row);
    following_ = true;
    setCurrentIndex(model_->index(row, std::clamp(selectedIndex_, 0, ColumnCount() - 1)));
    following_ = false;
}

// The user moved: the dataset moves to the row (posting a pending edit, as any move
// does); when it refuses, the grid goes back to the dataset's record.
void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid()) return;
    selectedIndex_ = current.column();
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || current.row() == ds->RecNo() - 1) return;
    bool moved = false;
    UserAction([&] {
        ds->SetRecNo(current.row() + 1);
        moved = true;
    });
    if (!moved) FollowCurrent();
}

void DBGrid::SetSelectedIndex(int index) {
    if (index < 0 || index >= ColumnCount()) return;
    selectedIndex_ = index;
    FollowCurrent();
}

db::Field* DBGrid::SelectedField() const {
    return selectedIndex_ >= 0 && selectedIndex_ < ColumnCount() ? Column(selectedIndex_).Field() : nullptr;
}

// Enter in the grid: the next visible column, from the last back to the first.
void DBGrid::StepColumn() {
    const int n = ColumnCount();
    for (int step = 1; step <= n; ++step) {
        const int i = (selectedIndex_ + step) % n;
        if (ColumnShown(Column(i))) {
            SetSelectedIndex(i);
            return;
        }
    }
}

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

db::Value DBGrid::CellValue(int row, const QString& fieldName) const {
    db::DataSet* ds = DataSet();
    db::Field* f = ds && ds->Active() ? ds->FindField(fieldName) : nullptr;
    return f && row >= 0 && row < ds->RecordCount() ? ds->ValueAt(row, *f) : db::Value();
}

void DBGrid::WriteCell(int row, GridColumn& column, const QVariant& value) {
    db::DataSet* ds = DataSet();
    db::Field* f = column.Field();
    if (!ds || !f) return;
    if (ds->RecNo() - 1 != row) ds->SetRecNo(row + 1);
    if (ds->State() == db::DataSetState::Browse) ds->Edit();
    if (column.CheckBox()) {
        const bool on = value.toInt() == Qt::Checked;
        f->SetAsString((on ? column.ValueChecked() : column.ValueUnchecked()).split(QLatin1Char(';')).first());
    } else {
        f->SetAsString(value.toString());
    }
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    UserAction([this] { Fire(OnDblClick, this); });
}

void DBGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    if (indexAt(e->position().toPoint()).isValid()) UserAction([this] { Fire(OnCellClick, this); });
}

}  // namespace ui
