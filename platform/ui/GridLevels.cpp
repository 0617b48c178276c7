#include "platform/ui/GridLevels.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <numeric>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridSizing.h"

namespace ui {

namespace {

constexpr QChar KeySeparator(0x1f);
const QString kIndent = QStringLiteral("    ");
const QString kExpanded = QStringLiteral("− ");
const QString kCollapsed = QStringLiteral("+ ");
const QColor kReadOnlyBackground(0xe8, 0xe8, 0xe8);

bool IsNumber(const db::Field* f) {
    return f && (f->DataType() == db::FieldType::Integer || f->DataType() == db::FieldType::Float);
}

// The key of a record as one text: values joined by a separator no value holds.
// A key with a null part matches nothing (empty result).
QString KeyOf(db::DataSet& ds, const std::vector<db::Field*>& fields, int record) {
    QString key;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const db::Value v = ds.ValueAt(record, *fields[i]);
        if (v.IsNull()) return {};
        if (i > 0) key += KeySeparator;
        key += v.AsString();
    }
    return key;
}

// Rows a record's expansion adds (group rows and the new-row line are not).
bool IsUnderRecord(LevelRow::Kind kind) {
    return kind == LevelRow::Kind::Record || kind == LevelRow::Kind::Bands || kind == LevelRow::Kind::Titles ||
           kind == LevelRow::Kind::Footer;
}

std::vector<db::Field*> FieldsOf(db::DataSet& ds, const QStringList& names) {
    std::vector<db::Field*> out;
    for (const QString& n : names) out.push_back(&ds.FieldByName(n));
    return out;
}

QString SummaryText(SummaryKind kind, const QString& mask, double value) {
    if (kind == SummaryKind::None) return {};
    if (mask.isEmpty()) return kind == SummaryKind::Count ? QString::number(qint64(value)) : text::FloatToStr(value);
    return text::FormatFloat(mask, value);
}

// The footer under the rows: each top-level summary under its column.
class FooterBar : public QWidget {
public:
    explicit FooterBar(LevelGrid& grid) : QWidget(&grid), grid_(grid) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        const QHeaderView* header = grid_.horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            const QString text = grid_.FooterText(c);
            if (text.isEmpty()) continue;
            const QRect cell(header->sectionViewportPosition(c), 0, header->sectionSize(c), height());
            p.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

private:
    LevelGrid& grid_;
};
}  // namespace

db::DataSet* GridLevel::DataSet() const {
    db::DataSet* ds = source ? source->GetDataSet() : nullptr;
    return ds && ds->Active() ? ds : nullptr;
}

LevelGridModel::LevelGridModel(LevelGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

int LevelGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(grid_.rows_.size());
}

int LevelGridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    std::size_t n = 0;
    for (const auto& s : grid_.states_) n = std::max(n, s.shownColumns.size());
    return int(n);
}

QVariant LevelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    return grid_.CellData(grid_.rows_[std::size_t(index.row())], index.column(), role);
}

QVariant LevelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !grid_.ColumnAt(0, section)) return {};
    return grid_.ColumnTitle(0, section);
}

Qt::ItemFlags LevelGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const LevelRow& row = grid_.rows_[std::size_t(index.row())];
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (row.kind != LevelRow::Kind::Record || grid_.ReadOnly()) return f;
    const auto [c, field] = grid_.RecordCell(index);
    if (!field || c->style == ColumnStyle::ReadOnly) return f;
    const bool writable = c->style == ColumnStyle::Editable || (!c->readOnly && !field->ReadOnly());
    if (!writable) return f;
    return f | (c->editor.kind == ColumnEditor::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool LevelGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    if (role != Qt::EditRole && role != Qt::CheckStateRole) return false;
    bool written = false;
    Guard(&grid_, [&] { written = grid_.WriteCell(index, value); });
    return written;
}

LevelGrid::LevelGrid(QWidget* parent, const QString& name)
    : QTableView(parent), Control(this, "TcxGrid"), model_(new LevelGridModel(*this)), footer_(new FooterBar(*this)) {
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new GridDelegate(this, *this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);  // Tab moves between cells (see moveCursor)
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    footer_->hide();
    WatchHeader();
}

LevelGrid::~LevelGrid() {
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].source && listeners_[i]) levels_[i].source->RemoveListener(listeners_[i]);
}

int LevelGrid::AddLevel(GridLevel level) {
    const int index = LevelCount();
    levels_.push_back(std::move(level));
    if (index == 0 && !levels_.front().bands.isEmpty()) {
        setHorizontalHeader(new BandHeader(this, *this));
        WatchHeader();
    }
    db::DataSource* source = levels_.back().source;
    listeners_.push_back(source ? source->AddListener([this, index](db::DataEvent e, db::Field*) {
        if (e == db::DataEvent::SourceGone) {
            levels_[std::size_t(index)].source = nullptr;
            listeners_[std::size_t(index)] = 0;
        }
        SourceEvent(e);
    })
                                : 0);
    Rebuild();
    return index;
}

const LevelColumn* LevelGrid::ColumnAt(int level, int column) const {
    if (level < 0 || level >= LevelCount() || column < 0) return nullptr;
    const auto& shown = states_.size() > std::size_t(level) ? states_[std::size_t(level)].shownColumns
                                                             : std::vector<int>{};
    if (std::size_t(column) >= shown.size()) return nullptr;
    return &levels_[std::size_t(level)].columns[std::size_t(shown[std::size_t(column)])];
}

QString LevelGrid::ColumnTitle(int level, int column) const {
    const LevelColumn* c = ColumnAt(level, column);
    if (!c) return {};
    if (!c->title.isEmpty()) return c->title;
    db::DataSet* ds = levels_[std::size_t(level)].DataSet();
    db::Field* f = ds ? ds->FindField(c->field) : nullptr;
    return f ? f->DisplayLabel() : c->field;
}

int LevelGrid::GroupDepth() const {
    if (levels_.empty()) return 0;
    int n = 0;
    for (const LevelColumn& c : levels_.front().columns) n += c.group >= 0 ? 1 : 0;
    return n;
}

// Each detail level's rows under their parent's records, by key, in one pass over
// each dataset; the expanded marks survive when the record counts did not change.
void LevelGrid::IndexLevels() {
    states_.resize(levels_.size());
    for (LevelState& s : states_) s.parent.clear();
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        LevelState& s = states_[l];
        s.shownColumns.clear();
        const auto& cols = levels_[l].columns;
        for (int c = 0; c < int(cols.size()); ++c)
            if (cols[std::size_t(c)].visible && cols[std::size_t(c)].group < 0) s.shownColumns.push_back(c);
        db::DataSet* ds = levels_[l].DataSet();
        const int count = ds ? ds->RecordCount() : 0;
        if (int(s.expanded.size()) != count) s.expanded.assign(std::size_t(count), 0);
        s.children.clear();
        if (l + 1 >= levels_.size()) continue;
        s.children.resize(std::size_t(count));
        db::DataSet* child = levels_[l + 1].DataSet();
        if (!ds || !child) continue;
        const auto parentKeys = FieldsOf(*ds, levels_[l + 1].parentKeyFields);
        const auto childKeys = FieldsOf(*child, levels_[l + 1].keyFields);
        if (parentKeys.empty() || parentKeys.size() != childKeys.size()) continue;
        QHash<QString, int> parentOf;
        parentOf.reserve(count);
        for (int r = 0; r < count; ++r)
            if (QString key = KeyOf(*ds, parentKeys, r); !key.isEmpty()) parentOf.insert(key, r);
        auto& parents = states_[l + 1].parent;
        parents.assign(std::size_t(child->RecordCount()), -1);
        for (int r = 0; r < child->RecordCount(); ++r) {
            const QString key = KeyOf(*child, childKeys, r);
            const auto it = key.isEmpty() ? parentOf.cend() : parentOf.constFind(key);
            if (it == parentOf.cend()) continue;
            s.children[std::size_t(*it)].push_back(r);
            parents[std::size_t(r)] = *it;
        }
    }
}

// Sorts the top level's records by the grouping columns (stably: the dataset's
// order within a group) and lays out the group rows, footers and counts.
void LevelGrid::SetGroupCountText(const QString& caption, const QString& format) {
    groupCountCaption_ = caption;
    groupCountFormat_ = format;
    Rebuild();
}

void LevelGrid::BuildGroups(std::vector<int>& order) {
    groups_.clear();
    db::DataSet* ds = levels_.front().DataSet();
    const auto& cols = levels_.front().columns;
    std::vector<int> groupCols;
    for (int c = 0; c < int(cols.size()); ++c)
        if (cols[std::size_t(c)].group >= 0) groupCols.push_back(c);
    std::stable_sort(groupCols.begin(), groupCols.end(),
                     [&](int a, int b) { return cols[std::size_t(a)].group < cols[std::size_t(b)].group; });
    std::vector<db::Field*> fields;
    for (int c : groupCols) fields.push_back(&ds->FieldByName(cols[std::size_t(c)].field));
    std::vector<std::vector<QString>> keys(order.size());
    for (int r : order)
        for (db::Field* f : fields) keys[std::size_t(r)].push_back(DisplayTextOf(ds->ValueAt(r, *f), *f, {}));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });

    std::vector<db::Field*> summed(cols.size(), nullptr);
    for (std::size_t c = 0; c < cols.size(); ++c)
        if (cols[c].summary == SummaryKind::Sum) summed[c] = ds->FindField(cols[c].field);
    std::vector<double> add(cols.size(), 0.0);  // what a record adds to each column's summary
    std::vector<int> open;  // the group index open at each depth
    const int depth = int(fields.size());
    auto close = [&](int from) {
        while (int(open.size()) > from) {
            Group& g = groups_[std::size_t(open.back())];
            g.text += groupCountCaption_ + (groupCountFormat_.isEmpty() ? QString::number(g.count)
                                                                        : text::FormatFloat(groupCountFormat_, g.count));
            rows_.push_back({LevelRow::Kind::GroupFooter, 0, int(open.size()) - 1, open.back()});
            open.pop_back();
        }
    };
    const std::vector<QString>* previous = nullptr;
    for (int r : order) {
        const auto& key = keys[std::size_t(r)];
        int same = 0;
        while (previous && same < depth && (*previous)[std::size_t(same)] == key[std::size_t(same)]) ++same;
        close(same);
        for (int d = int(open.size()); d < depth; ++d) {
            open.push_back(int(groups_.size()));
            groups_.push_back({key[std::size_t(d)], 0, std::vector<double>(cols.size(), 0.0)});
            rows_.push_back({LevelRow::Kind::Group, 0, d, open.back()});
        }
        for (std::size_t c = 0; c < cols.size(); ++c)
            add[c] = cols[c].summary == SummaryKind::Count ? 1.0
                     : summed[c]                           ? ds->ValueAt(r, *summed[c]).AsFloat()
                                                           : 0.0;
        for (int g : open) {
            Group& group = groups_[std::size_t(g)];
            ++group.count;
            for (std::size_t c = 0; c < cols.size(); ++c) group.sums[c] += add[c];
        }
        AppendRecord(rows_, 0, r, depth);
        previous = &key;
    }
    close(0);
}

void LevelGrid::AppendRecord(std::vector<LevelRow>& out, int level, int record, int depth) const {
    out.push_back({LevelRow::Kind::Record, level, depth, record});
    if (Expanded(level, record)) AppendChildren(out, level, record, depth + 1);
}

void LevelGrid::AppendChildren(std::vector<LevelRow>& out, int level, int record, int depth) const {
    const auto& children = Children(level, record);
    if (children.empty()) return;
    if (!levels_[std::size_t(level + 1)].bands.isEmpty()) out.push_back({LevelRow::Kind::Bands, level + 1, depth, record});
    // The top level's titles are the header's; a detail level's columns differ from
    // them, so the level shows its own.
    out.push_back({LevelRow::Kind::Titles, level + 1, depth, record});
    for (int child : children) AppendRecord(out, level + 1, child, depth);
    if (HasSummary(level + 1)) out.push_back({LevelRow::Kind::Footer, level + 1, depth, record});
}

bool LevelGrid::HasSummary(int level) const {
    const auto& cols = levels_[std::size_t(level)].columns;
    return std::any_of(cols.begin(), cols.end(), [](const LevelColumn& c) { return c.summary != SummaryKind::None; });
}

LevelColumn* LevelGrid::ColumnByField(int level, const QString& field) {
    if (level < 0 || level >= LevelCount()) return nullptr;
    for (LevelColumn& c : levels_[std::size_t(level)].columns)
        if (c.field.compare(field, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

void LevelGrid::Rebuild() {
    const QScopedValueRollback guard(rebuilding_, true);
    model_->beginResetModel();
    IndexLevels();
    rows_.clear();
    groups_.clear();
    totals_.clear();
    db::DataSet* top = levels_.empty() ? nullptr : levels_.front().DataSet();
    if (!newRowCaption_.isEmpty() && top) rows_.push_back({LevelRow::Kind::NewRow, 0, 0, 0});
    if (top) {
        const auto& cols = levels_.front().columns;
        std::vector<int> order(std::size_t(top->RecordCount()));
        std::iota(order.begin(), order.end(), 0);
        if (GroupDepth() > 0)
            BuildGroups(order);
        else
            for (int r : order) AppendRecord(rows_, 0, r, 0);
        totals_.assign(cols.size(), 0.0);
        for (std::size_t c = 0; c < cols.size(); ++c) {
            if (cols[c].summary == SummaryKind::Count) totals_[c] = top->RecordCount();
            db::Field* f = cols[c].summary == SummaryKind::Sum ? top->FindField(cols[c].field) : nullptr;
            if (f)
                for (int r = 0; r < top->RecordCount(); ++r) totals_[c] += top->ValueAt(r, *f).AsFloat();
        }
    }
    model_->endResetModel();
    // A group row's value and count, and the new-row line's caption, run across the row.
    clearSpans();
    for (int r = 0; r < int(rows_.size()); ++r) {
        const LevelRow::Kind kind = rows_[std::size_t(r)].kind;
        if ((kind == LevelRow::Kind::Group || kind == LevelRow::Kind::NewRow) && model_->columnCount() > 1)
            setSpan(r, 0, 1, model_->columnCount());
    }
    const bool footer = !levels_.empty() && HasSummary(0);
    footerShown_ = footer;
    footer_->setVisible(footer);
    updateGeometries();
    ApplyWidths();
    if (focusedRecord_ >= 0) {
        const int row = RowOf(focusedLevel_, focusedRecord_);
        const QScopedValueRollback follow(following_, true);
        if (row >= 0) setCurrentIndex(model_->index(row, std::max(0, currentIndex().column())));
    }
}

// Each view column as wide as the widest of what its levels show in it (GridSizing);
// a width the user dragged stays while the grid lives.
void LevelGrid::ApplyWidths() {
    const QScopedValueRollback guard(applyingWidths_, true);
    for (int c = 0; c < model_->columnCount(); ++c) setColumnWidth(c, userWidths_.value(c, ColumnWidth(c)));
    FitBandCaptions(*this, *this);
    if (horizontalHeader()->length() != columnsWidth_) {
        columnsWidth_ = horizontalHeader()->length();
        updateGeometry();
    }
}

// The indentation (and the open/close mark) a level's rows show before the first
// column's text.
int LevelGrid::PrefixWidth(int level, bool marked) const {
    const QString prefix = kIndent.repeated(GroupDepth() + level) + (marked ? kExpanded : QString());
    return fontMetrics().horizontalAdvance(prefix);
}

// A record's cell text as shown, its field known.
QString LevelGrid::RecordText(const LevelColumn& c, db::Field& f, int level, int record) const {
    const db::Value v = levels_[std::size_t(level)].DataSet()->ValueAt(record, f);
    if (std::optional<QString> shown = c.editor.ShownText(v)) return *shown;
    return DisplayTextOf(v, f, c.format);
}

// What a record's cell needs, its prefix included (0: a check box or no field).
int LevelGrid::RecordWidth(int level, int column, int record) const {
    const LevelColumn* c = ColumnAt(level, column);
    db::DataSet* ds = c ? levels_[std::size_t(level)].DataSet() : nullptr;
    db::Field* f = ds && record >= 0 && record < ds->RecordCount() ? ds->FindField(c->field) : nullptr;
    if (!f || c->editor.kind == ColumnEditor::Check) return 0;
    const int prefix = column == 0 ? PrefixWidth(level, level + 1 < LevelCount()) : 0;
    return GridSizing::TextWidth(this, RecordText(*c, *f, level, record)) + prefix;
}

// Numbers and dates on every record of the level, texts on the first ones up to the
// limit.
int LevelGrid::ValuesWidth(int level, int column) const {
    const LevelColumn* c = ColumnAt(level, column);
    db::DataSet* ds = c ? levels_[std::size_t(level)].DataSet() : nullptr;
    if (!ds) return 0;
    if (c->editor.kind == ColumnEditor::Check)
        return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + GridSizing::CellPadding(this);
    const bool whole = GridSizing::NeverCut(ds->FindField(c->field));
    const int rows = whole ? ds->RecordCount() : std::min(ds->RecordCount(), GridSizing::SampleRows);
    int widest = 0;
    for (int r = 0; r < rows; ++r) widest = std::max(widest, RecordWidth(level, column, r));
    if (whole) return widest;
    const int prefix = column == 0 ? PrefixWidth(level, level + 1 < LevelCount()) : 0;
    return std::min(widest, GridSizing::CharsWidth(this, GridSizing::MaxTextChars) + prefix);
}

// The summaries under a column: the grid's footer, the group footers and, of a
// detail level, each parent's footer.
int LevelGrid::SummariesWidth(int column) const {
    QStringList texts{FooterText(column)};
    for (int g = 0; g < GroupCount(); ++g) texts << GroupFooterText(g, column);
    for (int l = 1; l < LevelCount(); ++l) {
        const LevelColumn* c = ColumnAt(l, column);
        if (!c || c->summary == SummaryKind::None) continue;
        for (int parent = 0; parent < int(states_[std::size_t(l - 1)].children.size()); ++parent)
            if (!Children(l - 1, parent).empty()) texts << LevelFooterText(l, parent, column);
    }
    int widest = 0;
    for (const QString& t : texts)
        if (!t.isEmpty()) widest = std::max(widest, GridSizing::TextWidth(this, t, true));
    return widest;
}

int LevelGrid::ColumnWidth(int column) const {
    int widest = SummariesWidth(column);
    for (int l = 0; l < LevelCount(); ++l) {
        const LevelColumn* c = ColumnAt(l, column);
        if (!c) continue;
        const QString title = ColumnTitle(l, column);
        // A detail level's titles are a row of its own, indented as its records.
        const int titleWidth = l == 0 ? GridSizing::TitleWidth(*horizontalHeader(), title, column)
                                      : GridSizing::TextWidth(this, title, true) + (column == 0 ? PrefixWidth(l, false) : 0);
        widest = std::max({widest, titleWidth, ValuesWidth(l, column)});
        if (c->widthChars > 0) widest = std::max(widest, GridSizing::CharsWidth(this, c->widthChars));
    }
    return widest;
}

// A record that changed may show a wider value than its column was given.
void LevelGrid::FitCurrentRecords() {
    const QScopedValueRollback guard(applyingWidths_, true);
    for (int l = 0; l < LevelCount(); ++l) {
        db::DataSet* ds = levels_[std::size_t(l)].DataSet();
        if (!ds) continue;
        for (int c = 0; c < model_->columnCount(); ++c) {
            const int need = RecordWidth(l, c, ds->RecNo() - 1);
            if (!userWidths_.contains(c) && need > columnWidth(c)) setColumnWidth(c, need);
        }
    }
}

QSize LevelGrid::sizeHint() const {
    return GridSizing::GridHint(*this, columnsWidth_, QTableView::sizeHint());
}

void LevelGrid::WatchHeader() {
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (!applyingWidths_ && !rebuilding_ && size > 0) userWidths_.insert(section, size);
    });
}

void LevelGrid::updateGeometries() {
    QTableView::updateGeometries();
    PlaceFooter();
}

void LevelGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    PlaceFooter();
}

// In a margin under the viewport, above the horizontal scroll bar (the table view
// sets the margins of its headers, so the footer's is added after it).
void LevelGrid::PlaceFooter() {
    const int height = footerShown_ ? fontMetrics().height() + 8 : 0;
    const QMargins m = viewportMargins();
    if (m.bottom() != height) setViewportMargins(m.left(), m.top(), m.right(), height);
    if (!footerShown_) return;
    const QRect vp = viewport()->geometry();
    footer_->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), height);
    footer_->update();
}

void LevelGrid::SourceEvent(db::DataEvent event) {
    if (rebuilding_) return;
    if (frozen_ > 0) {
        changedWhileFrozen_ = changedWhileFrozen_ || event != db::DataEvent::Scrolled;
        return;
    }
    switch (event) {
        case db::DataEvent::SourceGone:
        case db::DataEvent::ActiveChanged: Rebuild(); return;
        case db::DataEvent::DataSetChanged:
        case db::DataEvent::StateChanged: {
            std::size_t total = 0;
            for (const GridLevel& l : levels_) total += std::size_t(l.DataSet() ? l.DataSet()->RecordCount() : 0);
            std::size_t known = 0;
            for (const LevelState& s : states_) known += s.expanded.size();
            if (total != known)
                Rebuild();
            else
                viewport()->update();
            return;
        }
        case db::DataEvent::RecordChanged:
            FitCurrentRecords();
            viewport()->update();
            return;
        case db::DataEvent::Scrolled: return;
    }
}

int LevelGrid::RowOf(int level, int record) const {
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].kind == LevelRow::Kind::Record && rows_[r].level == level && rows_[r].index == record)
            return int(r);
    return -1;
}

const std::vector<int>& LevelGrid::Children(int level, int record) const {
    static const std::vector<int> none;
    if (level < 0 || std::size_t(level) >= states_.size()) return none;
    const auto& children = states_[std::size_t(level)].children;
    return record >= 0 && std::size_t(record) < children.size() ? children[std::size_t(record)] : none;
}

int LevelGrid::ParentOf(int level, int record) const {
    if (level <= 0 || std::size_t(level) >= states_.size()) return -1;
    const auto& parents = states_[std::size_t(level)].parent;
    return record >= 0 && std::size_t(record) < parents.size() ? parents[std::size_t(record)] : -1;
}

bool LevelGrid::Expanded(int level, int record) const {
    if (level < 0 || std::size_t(level) >= states_.size()) return false;
    const auto& e = states_[std::size_t(level)].expanded;
    return record >= 0 && std::size_t(record) < e.size() && e[std::size_t(record)];
}

// Only the record's own rows change: the children are inserted under it, the
// rest of the view stays as it is.
void LevelGrid::Expand(int level, int record, bool recursive) {
    if (Children(level, record).empty()) return;
    if (recursive)
        for (int child : Children(level, record)) Expand(level + 1, child, true);
    if (Expanded(level, record)) return;
    states_[std::size_t(level)].expanded[std::size_t(record)] = 1;
    const int row = RowOf(level, record);
    if (row < 0) return;
    std::vector<LevelRow> added;
    AppendChildren(added, level, record, rows_[std::size_t(row)].depth + 1);
    model_->beginInsertRows({}, row + 1, row + int(added.size()));
    rows_.insert(rows_.begin() + row + 1, added.begin(), added.end());
    model_->endInsertRows();
    model_->dataChanged(model_->index(row, 0), model_->index(row, 0));
}

void LevelGrid::Collapse(int level, int record) {
    if (!Expanded(level, record)) return;
    states_[std::size_t(level)].expanded[std::size_t(record)] = 0;
    const int row = RowOf(level, record);
    if (row < 0) return;
    const int depth = rows_[std::size_t(row)].depth;
    int end = row + 1;
    while (end < int(rows_.size()) &&
           IsUnderRecord(rows_[std::size_t(end)].kind) &&
           rows_[std::size_t(end)].depth > depth)
        ++end;
    if (end == row + 1) return;
    const bool focusInside = currentIndex().row() > row && currentIndex().row() < end;
    model_->beginRemoveRows({}, row + 1, end - 1);
    rows_.erase(rows_.begin() + row + 1, rows_.begin() + end);
    model_->endRemoveRows();
    model_->dataChanged(model_->index(row, 0), model_->index(row, 0));
    // The focus inside the collapsed rows goes to the collapsed record.
    if (focusInside) FocusRecord(level, record);
}

void LevelGrid::FullExpand() {
    for (std::size_t l = 0; l + 1 < states_.size(); ++l)
        std::fill(states_[l].expanded.begin(), states_[l].expanded.end(), char(1));
    Rebuild();
}

void LevelGrid::FullCollapse() {
    for (LevelState& s : states_) std::fill(s.expanded.begin(), s.expanded.end(), char(0));
    // The focus climbs to the top-level record it was under.
    for (; focusedLevel_ > 0; --focusedLevel_) focusedRecord_ = ParentOf(focusedLevel_, focusedRecord_);
    Rebuild();
}

// The parents' datasets follow, so that code reading the current container sees
// its invoice too.
bool LevelGrid::FocusRecord(int level, int record) {
    if (level < 0 || level >= LevelCount()) return false;
    db::DataSet* ds = levels_[std::size_t(level)].DataSet();
    if (!ds || record < 0 || record >= ds->RecordCount()) return false;
    bool allow = true;
    if (OnCanFocusRecord) OnCanFocusRecord(this, level, record, allow);
    if (!allow) return false;
    int l = level, r = record;
    while (l >= 0 && r >= 0) {
        db::DataSet* d = levels_[std::size_t(l)].DataSet();
        if (d && d->RecNo() != r + 1) d->SetRecNo(r + 1);
        r = ParentOf(l, r);
        --l;
    }
    focusedLevel_ = level;
    focusedRecord_ = record;
    const int row = RowOf(level, record);
    if (row >= 0) {
        const QScopedValueRollback follow(following_, true);
        setCurrentIndex(model_->index(row, std::max(0, currentIndex().column())));
    }
    return true;
}

void LevelGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || rebuilding_ || !current.isValid()) return;
    const LevelRow row = rows_[std::size_t(current.row())];
    if (row.kind == LevelRow::Kind::NewRow) {
        UserAction([this] { StartAppend(); });
        return;
    }
    if (row.kind != LevelRow::Kind::Record) return;
    bool moved = false;
    UserAction([&] { moved = FocusRecord(row.level, row.index); });
    if (!moved && previous.isValid()) {
        const QScopedValueRollback follow(following_, true);
        setCurrentIndex(previous);
    }
}

void LevelGrid::StartAppend() {
    db::DataSet* ds = levels_.empty() ? nullptr : levels_.front().DataSet();
    if (!ds || readOnly_) return;
    ds->Append();
    if (rows_.empty() || int(states_.front().expanded.size()) != ds->RecordCount()) Rebuild();
    // A new row starts at its first cell.
    const QScopedValueRollback follow(following_, true);
    setCurrentIndex(model_->index(0, 0));
    FocusRecord(0, ds->RecNo() - 1);
}

void LevelGrid::Freeze() {
    if (frozen_++ == 0) {
        changedWhileFrozen_ = false;
        viewport()->setUpdatesEnabled(false);
    }
}

void LevelGrid::Unfreeze() {
    if (frozen_ == 0 || --frozen_ > 0) return;
    viewport()->setUpdatesEnabled(true);
    const int level = focusedLevel_, record = focusedRecord_;
    if (changedWhileFrozen_) Rebuild();
    changedWhileFrozen_ = false;
    db::DataSet* ds = level < LevelCount() ? levels_[std::size_t(level)].DataSet() : nullptr;
    if (ds && record >= 0 && record < ds->RecordCount()) {
        // The focused record was allowed when it was focused: no second asking.
        const CanFocusRecordEvent ask = std::exchange(OnCanFocusRecord, nullptr);
        FocusRecord(level, record);
        OnCanFocusRecord = ask;
    }
    viewport()->update();
}

// The next (or previous) cell of a record, across rows; group, band and new-row
// lines are passed over.
QModelIndex LevelGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveUp || action == MoveDown) return PassCaptions(QTableView::moveCursor(action, modifiers), action == MoveDown ? 1 : -1);
    if (action != MoveNext && action != MovePrevious) return QTableView::moveCursor(action, modifiers);
    const int step = action == MoveNext ? 1 : -1;
    const int columns = model_->columnCount();
    QModelIndex at = currentIndex();
    // An empty grid (its datasets closed or without rows) has no cell to go to.
    if (rows_.empty()) return at;
    int row = at.isValid() ? at.row() : 0, column = at.isValid() ? at.column() : -1;
    for (int tries = 0; tries < columns * 4 + 4; ++tries) {
        column += step;
        if (column >= columns || column < 0) {
            int next = row + step;
            while (next >= 0 && next < int(rows_.size()) && rows_[std::size_t(next)].kind != LevelRow::Kind::Record)
                next += step;
            if (next < 0 || next >= int(rows_.size())) return at;
            row = next;
            column = step > 0 ? 0 : columns - 1;
        }
        const LevelRow& r = rows_[std::size_t(row)];
        if (ColumnAt(r.level, column) && !isColumnHidden(column)) return model_->index(row, column);
    }
    return at;
}

// Band and title lines hold no record: Up and Down go on past them (or stay when
// only they lie ahead).
QModelIndex LevelGrid::PassCaptions(QModelIndex to, int step) const {
    int row = to.row();
    auto caption = [this](int r) {
        const LevelRow::Kind k = rows_[std::size_t(r)].kind;
        return k == LevelRow::Kind::Bands || k == LevelRow::Kind::Titles || k == LevelRow::Kind::Footer;
    };
    while (to.isValid() && row >= 0 && row < int(rows_.size()) && caption(row)) row += step;
    if (!to.isValid() || row == to.row()) return to;
    return row >= 0 && row < int(rows_.size()) ? model_->index(row, to.column()) : currentIndex();
}

void LevelGrid::SetNewRowCaption(const QString& caption) {
    newRowCaption_ = caption;
    Rebuild();
}

void LevelGrid::SetMultiSelect(bool on) {
    multiSelect_ = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

std::vector<int> LevelGrid::SelectedRecords(int level) const {
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows()) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    std::vector<int> out;
    for (int r : rows) {
        const LevelRow& row = rows_[std::size_t(r)];
        if (row.kind == LevelRow::Kind::Record && row.level == level) out.push_back(row.index);
    }
    return out;
}

void LevelGrid::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

QString LevelGrid::FooterText(int column) const {
    const LevelColumn* c = ColumnAt(0, column);
    if (!c) return {};
    const auto i = std::size_t(c - levels_.front().columns.data());
    return i < totals_.size() ? SummaryText(c->summary, c->summaryFormat, totals_[i]) : QString();
}

QString LevelGrid::GroupFooterText(int group, int column) const {
    const LevelColumn* c = ColumnAt(0, column);
    if (!c || group < 0 || group >= GroupCount()) return {};
    const auto i = std::size_t(c - levels_.front().columns.data());
    return SummaryText(c->summary, c->summaryFormat, GroupAt(group).sums[i]);
}

// Read at each painting, so an edit under the parent shows at once.
QString LevelGrid::LevelFooterText(int level, int parentRecord, int column) const {
    const LevelColumn* c = ColumnAt(level, column);
    db::DataSet* ds = c ? levels_[std::size_t(level)].DataSet() : nullptr;
    if (!ds || c->summary == SummaryKind::None) return {};
    const auto& children = Children(level - 1, parentRecord);
    double total = 0;
    if (c->summary == SummaryKind::Count) {
        total = double(children.size());
    } else if (db::Field* f = ds->FindField(c->field)) {
        for (int r : children)
            if (r < ds->RecordCount()) total += ds->ValueAt(r, *f).AsFloat();
    }
    return SummaryText(c->summary, c->summaryFormat, total);
}

QString LevelGrid::CellText(int row, int column) const {
    if (row < 0 || row >= int(rows_.size())) return {};
    const LevelRow& r = rows_[std::size_t(row)];
    switch (r.kind) {
        case LevelRow::Kind::NewRow: return column == 0 ? newRowCaption_ : QString();
        case LevelRow::Kind::Group: return column == 0 ? GroupAt(r.index).text : QString();
        case LevelRow::Kind::GroupFooter: return GroupFooterText(r.index, column);
        case LevelRow::Kind::Footer: return LevelFooterText(r.level, r.index, column);
        case LevelRow::Kind::Bands: return BandText(r, column);
        case LevelRow::Kind::Titles: return ColumnTitle(r.level, column);
        case LevelRow::Kind::Record: break;
    }
    const LevelColumn* c = ColumnAt(r.level, column);
    db::DataSet* ds = levels_[std::size_t(r.level)].DataSet();
    db::Field* f = c && ds ? ds->FindField(c->field) : nullptr;
    if (!f || r.index >= ds->RecordCount() || c->editor.kind == ColumnEditor::Check) return {};
    return RecordText(*c, *f, r.level, r.index);
}

QVariant LevelGrid::CellData(const LevelRow& row, int column, int role) const {
    const int viewRow = int(&row - rows_.data());
    switch (role) {
        case Qt::DisplayRole: {
            QString text = CellText(viewRow, column);
            if (column != 0 || row.kind == LevelRow::Kind::NewRow) return text;
            QString prefix = kIndent.repeated(row.depth);
            if (row.kind == LevelRow::Kind::Record && !Children(row.level, row.index).empty())
                prefix += Expanded(row.level, row.index) ? kExpanded : kCollapsed;
            return prefix + text;
        }
        case Qt::EditRole: {
            const QModelIndex here = model_->index(viewRow, column);
            if (const QVariant refused = validation_.Refused(here); refused.isValid()) return refused;
            const auto [c, f] = RecordCell(here);
            return f ? levels_[std::size_t(row.level)].DataSet()->ValueAt(row.index, *f).AsString() : QString();
        }
        case Qt::CheckStateRole: {
            const auto [c, f] = RecordCell(model_->index(viewRow, column));
            if (!f || c->editor.kind != ColumnEditor::Check) return {};
            const db::Value v = levels_[std::size_t(row.level)].DataSet()->ValueAt(row.index, *f);
            return c->editor.Checked(v) ? Qt::Checked : Qt::Unchecked;
        }
        case Qt::TextAlignmentRole: {
            if (row.kind == LevelRow::Kind::GroupFooter || row.kind == LevelRow::Kind::Footer)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            const LevelColumn* c = row.kind == LevelRow::Kind::Record ? ColumnAt(row.level, column) : nullptr;
            db::DataSet* ds = c ? levels_[std::size_t(row.level)].DataSet() : nullptr;
            const bool number = ds && IsNumber(ds->FindField(c->field));
            return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole: {
            if (row.kind == LevelRow::Kind::Group || row.kind == LevelRow::Kind::GroupFooter ||
                row.kind == LevelRow::Kind::Footer)
                return palette().color(QPalette::AlternateBase);
            if (row.kind == LevelRow::Kind::Bands || row.kind == LevelRow::Kind::Titles)
                return palette().color(QPalette::Button);
            const LevelColumn* c = row.kind == LevelRow::Kind::Record ? ColumnAt(row.level, column) : nullptr;
            if (c && c->color.isValid()) return c->color;
            if (c && (c->style == ColumnStyle::ReadOnly || (c->style == ColumnStyle::Content && c->readOnly)))
                return kReadOnlyBackground;
            return {};
        }
        case Qt::ForegroundRole: {
            const LevelColumn* c = row.kind == LevelRow::Kind::Record ? ColumnAt(row.level, column) : nullptr;
            if (!c || !OnGetCellColor) return {};
            QColor font;
            OnGetCellColor(const_cast<LevelGrid*>(this), *c, row.level, row.index, font);
            return font.isValid() ? QVariant(font) : QVariant();
        }
        case Qt::FontRole: {
            if (row.kind == LevelRow::Kind::Record) return {};
            QFont f = font();
            f.setBold(row.kind != LevelRow::Kind::NewRow);
            f.setItalic(row.kind == LevelRow::Kind::NewRow);
            return f;
        }
        default: return {};
    }
}

// A band's caption in the first of its columns; the band's other cells share its
// colour, so that it reads as wide as its visible columns.
QString LevelGrid::BandText(const LevelRow& row, int column) const {
    const LevelColumn* c = ColumnAt(row.level, column);
    const QStringList& bands = levels_[std::size_t(row.level)].bands;
    if (!c || c->band < 0 || c->band >= bands.size()) return {};
    const LevelColumn* before = ColumnAt(row.level, column - 1);
    return before && before->band == c->band ? QString() : bands.at(c->band);
}

int LevelGrid::BandCount() const { return levels_.empty() ? 0 : int(levels_.front().bands.size()); }

QString LevelGrid::BandCaption(int band) const { return levels_.front().bands.value(band); }

int LevelGrid::ColumnBand(int section) const {
    const LevelColumn* c = ColumnAt(0, section);
    return c ? c->band : -1;
}

std::pair<const LevelColumn*, db::Field*> LevelGrid::RecordCell(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const LevelRow& row = rows_[std::size_t(index.row())];
    if (row.kind != LevelRow::Kind::Record) return {};
    const LevelColumn* c = ColumnAt(row.level, index.column());
    db::DataSet* ds = levels_[std::size_t(row.level)].DataSet();
    db::Field* f = c && ds && row.index < ds->RecordCount() ? ds->FindField(c->field) : nullptr;
    return f ? std::pair{c, f} : std::pair<const LevelColumn*, db::Field*>{};
}

// The typed value goes through the validate event first; a refused value stays
// in the reopened editor, the record in edit, and nothing is written. A tick is a
// whole change: it is posted at once.
bool LevelGrid::WriteCell(const QModelIndex& index, const QVariant& value) {
    const LevelRow row = rows_[std::size_t(index.row())];
    const auto [c, f] = RecordCell(index);
    if (!f) return false;
    db::DataSet* ds = levels_[std::size_t(row.level)].DataSet();
    if (ds->RecNo() - 1 != row.index) FocusRecord(row.level, row.index);
    if (ds->RecNo() - 1 != row.index) return false;
    if (ds->State() == db::DataSetState::Browse) ds->Edit();
    if (c->editor.kind == ColumnEditor::Check) {
        f->SetAsString(c->editor.CheckValue(value.toInt() == Qt::Checked));
        ds->Post();
        return true;
    }
    QVariant typed = value;
    const auto check = [&](QVariant& v, QString& error) {
        if (OnValidate) OnValidate(this, *c, row.level, v, error);
    };
    if (!validation_.Accept(*this, index, typed, check)) return false;
    if (!typed.isValid() || typed.toString().isEmpty())
        f->Clear();
    else
        f->SetValue(FieldValueOf(typed));
    return true;
}

const CellEditor* LevelGrid::EditorOf(const QModelIndex& index) const {
    const LevelColumn* c = RecordCell(index).first;
    return c ? &c->editor : nullptr;
}

db::Field* LevelGrid::FieldOf(const QModelIndex& index) const { return RecordCell(index).second; }

QString LevelGrid::FormatOf(const QModelIndex& index) const {
    const LevelColumn* c = RecordCell(index).first;
    return c ? c->format : QString();
}

db::Value LevelGrid::EditValue(const QModelIndex& index) const {
    if (const QVariant refused = validation_.Refused(index); refused.isValid()) return FieldValueOf(refused);
    db::Field* f = RecordCell(index).second;
    if (!f) return {};
    const LevelRow& row = rows_[std::size_t(index.row())];
    return levels_[std::size_t(row.level)].DataSet()->ValueAt(row.index, *f);
}

void LevelGrid::EditorAction(const QModelIndex& index, EditorEvent event) {
    if (!RecordCell(index).first) return;
    const LevelRow row = rows_[std::size_t(index.row())];
    const LevelColumnEvent& handler = event == EditorEvent::ButtonClick ? OnButtonClick
                                      : event == EditorEvent::InitPopup ? OnInitPopup
                                                                        : OnChange;
    if (!handler) return;
    // The handler gets the column as the grid holds it, so that it may change it.
    LevelColumn& column = levels_[std::size_t(row.level)].columns[std::size_t(
        states_[std::size_t(row.level)].shownColumns[std::size_t(index.column())])];
    UserAction([&] { handler(this, column, row.level); });
}

// Right opens a record, Left closes it (or climbs to its parent when closed).
void LevelGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    UserAction([this] { Fire(OnDblClick, this); });
}

void LevelGrid::keyPressEvent(QKeyEvent* e) {
    const QModelIndex current = currentIndex();
    const bool plain = e->modifiers() == Qt::NoModifier;
    if (plain && current.isValid() && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        const LevelRow row = rows_[std::size_t(current.row())];
        if (row.kind == LevelRow::Kind::Record) {
            if (e->key() == Qt::Key_Right && !Children(row.level, row.index).empty() &&
                !Expanded(row.level, row.index)) {
                UserAction([&] { Expand(row.level, row.index); });
                e->accept();
                return;
            }
            if (e->key() == Qt::Key_Left && Expanded(row.level, row.index)) {
                UserAction([&] { Collapse(row.level, row.index); });
                e->accept();
                return;
            }
            if (e->key() == Qt::Key_Left && ParentOf(row.level, row.index) >= 0) {
                UserAction([&] { FocusRecord(row.level - 1, ParentOf(row.level, row.index)); });
                e->accept();
                return;
            }
        }
    }
    if (e->key() == Qt::Key_F3 && plain && current.isValid() && (model_->flags(current) & Qt::ItemIsEditable)) {
        if (const CellEditor* editor = EditorOf(current); editor && editor->kind == ColumnEditor::ButtonEdit) {
            EditorAction(current, EditorEvent::ButtonClick);
            e->accept();
            return;
        }
    }
    const bool editing = state() == QAbstractItemView::EditingState;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!editing && current.isValid() && (enter || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)) {
        const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        const QModelIndex next = moveCursor(back ? MovePrevious : MoveNext, e->modifiers());
        if (next.isValid() && next != current) setCurrentIndex(next);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

}  // namespace ui
