#pragma once
// A grid of several detail levels in one view: each level shows one dataset, and a
// level's records sit under the parent record whose key they hold. Every dataset
// holds all its rows (there is no master/detail link between them): the grid
// indexes each level's rows by key once, when the datasets open, so expanding a
// record costs its children only.
//
// The top level may be grouped by one or more of its columns (usually hidden
// ones): a group row with the value and the number of records opens each group,
// and a group footer closes it with the column summaries of the group. Groups are
// always expanded. The grid's footer holds the summaries of the whole top level;
// a detail level with summaries closes the records under each parent with a
// footer row of their own.
//
// The rows are appended only: the new-row line at the top (when it has a caption)
// starts an append on the top level's dataset, and the new record takes its place
// among the others. An edit in a cell goes to the dataset of the cell's level.
#include <QColor>
#include <QHash>
#include <QTableView>
#include <functional>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/ui/ColumnEditor.h"
#include "platform/ui/Control.h"
#include "platform/ui/GridEditors.h"
#include "platform/ui/GridTableView.h"

namespace ui {

struct LevelColumn {
    QString field{};
    QString title{};   // "" : the field's display label
    QString format{};  // display format of numbers and dates
    int widthChars = 0;
    bool readOnly = false;
    bool visible = true;
    int band = -1;
    ColumnStyle style = ColumnStyle::Content;
    QColor color{};  // the cells' background (invalid: the style's)
    int group = -1;  // top level: the grouping order (0 first); -1: not grouped by
    SummaryKind summary = SummaryKind::None;  // in the footer and the group footers
    QString summaryFormat{};                  // number mask of the summary
    CellEditor editor{};                      // the in-place editor
};

struct GridLevel {
    db::DataSource* source = nullptr;
    QStringList keyFields{};        // this level's fields holding the parent's key
    QStringList parentKeyFields{};  // the parent's fields they match, in order
    std::vector<LevelColumn> columns{};
    QStringList bands{};  // captions; a column names its band by index
    db::DataSet* DataSet() const;
};

// A row of the view.
struct LevelRow {
    // Bands, Titles: the captions of a detail level's bands, and its column titles
    // under them, over a record's first child row; Footer: a detail level's
    // summaries under a record's last child row.
    enum class Kind : std::uint8_t { NewRow, Group, GroupFooter, Bands, Titles, Record, Footer };
    Kind kind = Kind::Record;
    int level = 0;   // Record
    int depth = 0;   // indentation: group depth, then detail level
    int index = 0;   // Record: 0-based record of its level's dataset; Group/GroupFooter: the group;
                     // Bands, Titles, Footer: the parent record
};

class LevelGrid;

class TARVO_PLATFORM_API LevelGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LevelGridModel(LevelGrid& grid);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    friend class LevelGrid;
    LevelGrid& grid_;
};

// Asked before the user moves to a record; set allow to false to stay.
using CanFocusRecordEvent = std::function<void(QObject* sender, int level, int record, bool& allow)>;
// Asked with the typed value before it is written; set error to refuse it (the
// editor stays open with the typed value and the record in edit).
using ValidateEvent =
    std::function<void(QObject* sender, const LevelColumn& column, int level, QVariant& value, QString& error)>;
// A column's editor event (button and F3, init-popup, change) on the focused
// record of a level; an init-popup handler may change the column's items.
using LevelColumnEvent = std::function<void(QObject* sender, LevelColumn& column, int level)>;
// Asked for the text colour of a record's cell (record: 0-based in its level's
// dataset); leave font as it is for the default.
using LevelCellColorEvent =
    std::function<void(QObject* sender, const LevelColumn& column, int level, int record, QColor& font)>;

class TARVO_PLATFORM_API LevelGrid : public QTableView, public Control, public BandSource, public EditorHost {
    Q_OBJECT
public:
    LevelGrid(QWidget* parent, const QString& name = {});
    ~LevelGrid() override;

    // Level 0 is the top; each further level's parent is the one before it.
    int AddLevel(GridLevel level);
    int LevelCount() const { return int(levels_.size()); }
    const GridLevel& Level(int level) const { return levels_.at(std::size_t(level)); }
    // A level's column by its field (any letter case), to be changed in place;
    // Rebuild shows the change. nullptr when the level has no such column.
    LevelColumn* ColumnByField(int level, const QString& field);
    // Re-reads the levels (after columns changed or datasets opened).
    void Rebuild();

    const std::vector<LevelRow>& Rows() const { return rows_; }
    // The view row of a record (-1: not shown, its parent being collapsed).
    int RowOf(int level, int record) const;
    // The records of the next level under a record, in their dataset's order.
    const std::vector<int>& Children(int level, int record) const;
    // The parent record of a record of a detail level (-1: none).
    int ParentOf(int level, int record) const;

    bool Expanded(int level, int record) const;
    // Shows a record's children (and theirs, when recursive).
    void Expand(int level, int record, bool recursive = false);
    void Collapse(int level, int record);
    void FullExpand();
    void FullCollapse();

    int FocusedLevel() const { return focusedLevel_; }
    int FocusedRecord() const { return focusedRecord_; }
    // Moves to a record (its parents' datasets follow to its parents); false when
    // the can-focus event refused.
    bool FocusRecord(int level, int record);

    // Groups of the top level, in view order.
    struct Group {
        QString text;  // "value -> count"
        int count = 0;
        std::vector<double> sums;  // per top-level column
    };
    const Group& GroupAt(int group) const { return groups_.at(std::size_t(group)); }
    int GroupCount() const { return int(groups_.size()); }
    // A top-level column's summary over all its records, in its mask ("" : none).
    QString FooterText(int column) const;
    QString GroupFooterText(int group, int column) const;
    // A detail level's column summary over the records under one parent record.
    QString LevelFooterText(int level, int parentRecord, int column) const;
    // How a group row shows its number of records after the value: `caption`
    // then the count in the number mask `format` ("" : as an integer). By
    // default " -> " and the plain count.
    void SetGroupCountText(const QString& caption, const QString& format = {});

    // The new-row line, shown when it has a caption.
    const QString& NewRowCaption() const { return newRowCaption_; }
    void SetNewRowCaption(const QString& caption);
    // Appends a record to the top level and moves to it.
    void StartAppend();

    // Whole rows, several at once (Ctrl and Shift).
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool on);
    // The selected records of a level, in view order.
    std::vector<int> SelectedRecords(int level = 0) const;

    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override;

    // Freezing stops the grid following its datasets (code may walk them); the
    // last unfreeze shows what changed and goes back to the focused record, its
    // datasets included. Freezes nest.
    void Freeze();
    void Unfreeze();
    bool Frozen() const { return frozen_ > 0; }

    // Tab and Enter go to the next cell, from a row's last to the next row's
    // first; Shift+Tab back.
    EnterRole GetEnterRole() const override { return EnterRole::KeepInTableView; }

    // The text of a cell as shown (without the indentation of the first column).
    QString CellText(int row, int column) const;
    // The level's column shown in a view column (nullptr: none).
    const LevelColumn* ColumnAt(int level, int column) const;
    // Its title: the one set, else its field's display label ("" : no column).
    QString ColumnTitle(int level, int column) const;

    CanFocusRecordEvent OnCanFocusRecord;
    ValidateEvent OnValidate;
    // The last refusal of OnValidate (empty once a value is accepted).
    const QString& ValidationError() const { return validation_.Error(); }
    LevelColumnEvent OnButtonClick;
    LevelColumnEvent OnInitPopup;
    LevelColumnEvent OnChange;
    LevelCellColorEvent OnGetCellColor;

    const CellEditor* EditorOf(const QModelIndex& index) const override;
    db::Field* FieldOf(const QModelIndex& index) const override;
    QString FormatOf(const QModelIndex& index) const override;
    db::Value EditValue(const QModelIndex& index) const override;
    void EditorAction(const QModelIndex& index, EditorEvent event) override;

    LevelGridModel& Model() { return *model_; }
    // The room the columns take, with the frame and scroll bar, up to the screen.
    QSize sizeHint() const override;

    // The top level's bands, over the column titles.
    int BandCount() const override;
    QString BandCaption(int band) const override;
    bool BandShown(int) const override { return true; }
    int ColumnBand(int section) const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* e) override;
    // A double click on a cell fires OnDblClick after the view has handled it.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class LevelGridModel;
    struct LevelState {
        std::vector<std::vector<int>> children;  // per record, its next level's records
        std::vector<int> parent;                 // per record, its parent record (-1: none)
        std::vector<char> expanded;              // per record
        std::vector<int> shownColumns;           // indexes into the level's columns
    };
    void IndexLevels();
    void BuildGroups(std::vector<int>& order);
    void AppendRecord(std::vector<LevelRow>& out, int level, int record, int depth) const;
    void AppendChildren(std::vector<LevelRow>& out, int level, int record, int depth) const;
    QString BandText(const LevelRow& row, int column) const;
    QModelIndex PassCaptions(QModelIndex to, int step) const;
    void SourceEvent(db::DataEvent event);
    bool WriteCell(const QModelIndex& index, const QVariant& value);
    QVariant CellData(const LevelRow& row, int column, int role) const;
    // The record's column and field under a view cell (nulls on other rows).
    std::pair<const LevelColumn*, db::Field*> RecordCell(const QModelIndex& index) const;
    void ApplyWidths();
    int ColumnWidth(int column) const;
    int ValuesWidth(int level, int column) const;
    int SummariesWidth(int column) const;
    int RecordWidth(int level, int column, int record) const;
    int PrefixWidth(int level, bool marked) const;
    QString RecordText(const LevelColumn& c, db::Field& f, int level, int record) const;
    void FitCurrentRecords();
    void WatchHeader();
    void PlaceFooter();
    int GroupDepth() const;
    bool HasSummary(int level) const;

    std::vector<GridLevel> levels_;
    std::vector<LevelState> states_;
    std::vector<int> listeners_;
    std::vector<LevelRow> rows_;
    std::vector<Group> groups_;
    std::vector<double> totals_;  // per top-level column
    LevelGridModel* model_;
    QWidget* footer_;
    bool footerShown_ = false;  // some top-level column has a summary
    QString newRowCaption_;
    QString groupCountCaption_ = QStringLiteral(" -> ");
    QString groupCountFormat_;
    bool multiSelect_ = false;
    bool readOnly_ = false;
    bool following_ = false;
    bool rebuilding_ = false;
    int frozen_ = 0;
    bool changedWhileFrozen_ = false;
    int focusedLevel_ = 0;
    int focusedRecord_ = -1;
    int columnsWidth_ = 0;
    bool applyingWidths_ = false;
    QHash<int, int> userWidths_;  // view column -> pixels the user dragged it to
    CellValidation validation_;
};

}  // namespace ui
