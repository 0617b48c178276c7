#pragma once
// The rows of a query or an in-memory table, with a current record, the states
// browse/edit/insert, the dataset events and the cache of updates.
//
// Records: each row read from the engine stays in a compact store; a change puts
// the record's new values beside it, so the values as read (OldValue) stay
// available until the updates are committed. In cached-updates mode a posted or
// deleted record is only marked; ApplyUpdates writes every marked record through
// the subclass (a query's update object or update-record handler) and keeps the
// marks, so an apply that failed and was rolled back can run again; CommitUpdates
// clears the marks; CancelUpdates restores every marked record.
//
// Events run in the order of the engine the system was written for; a Before*
// handler stops the operation by raising (usually the silent Abort).
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/RowStore.h"
#include "platform/db/Value.h"
#include "platform/sys/Abort.h"

namespace db {

class DataSource;

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };
enum class UpdateAction { Fail, Abort, Skip, Retry, Applied };
// What a data source tells its listeners (grids, edits, detail queries).
// SourceGone: the data source itself is being destroyed; drop pointers to it.
enum class DataEvent { ActiveChanged, StateChanged, Scrolled, RecordChanged, DataSetChanged, SourceGone };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// A record's identity, stable while the dataset stays open.
using Bookmark = std::int64_t;

class TARVO_PLATFORM_API DataSet {
public:
    using Event = std::function<void(DataSet&)>;
    using UpdateRecordEvent = std::function<void(DataSet&, UpdateKind, UpdateAction&)>;
    using UpdateErrorEvent = std::function<void(DataSet&, const std::exception&, UpdateKind, UpdateAction&)>;

    explicit DataSet(const QString& name = QString());
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    // Fields. Fields added before opening are persistent: the dataset then has
    // exactly those (data fields bind to result columns by name); without any,
    // opening creates one data field per result column.
    Field& AddField(const QString& name, FieldType type);
    Field& AddCalcField(const QString& name, FieldType type);
    Field& AddLookupField(const QString& name, FieldType type, const QString& keyFields, DataSet& lookupDataSet,
                          const QString& lookupKeyFields, const QString& lookupResultField);
    int FieldCount() const { return int(fields_.size()); }
    Field& Fields(int i) const { return *fields_.at(std::size_t(i)); }
    Field* FindField(const QString& name) const;
    // Throws DatabaseError "<dataset>: Field '<name>' not found".
    Field& FieldByName(const QString& name) const;
    QStringList FieldNames() const;

    // Opening and closing. Closing drops the cached updates.
    void Open();
    void Close();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return state_; }

    // Navigation.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const { return int(visible_.size()); }
    bool IsEmpty() const { return visible_.empty(); }
    // 1-based position of the current record; 0 when empty.
    int RecNo() const { return cursor_ + 1; }
    void SetRecNo(int recNo);
    // Moves to the first record whose key fields (separated by ';') match; false
    // (and no move) when none does.
    bool Locate(const QString& keyFields, const std::vector<Value>& values, LocateOptions options = {});
    bool Locate(const QString& keyFields, const Value& value, LocateOptions options = {});
    // The result fields of the first matching record without moving (Null when none).
    Value Lookup(const QString& keyFields, const std::vector<Value>& values, const QString& resultField);
    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark bookmark) const;
    void GotoBookmark(Bookmark bookmark);
    // The value of a field at a row (0-based, in order) without moving: for grids.
    Value ValueAt(int row, const Field& field);

    // Editing.
    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // A field was set since Edit/Insert.
    bool Modified() const { return modified_; }
    // Posts or cancels a pending edit or insert, as moving away does.
    void CheckBrowseMode();

    // Cached updates.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool on);
    bool UpdatesPending() const { return !pending_.empty(); }
    UpdateStatus GetUpdateStatus() const;
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();

    // Events.
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    Event OnNewRecord, OnCalcFields;
    UpdateRecordEvent OnUpdateRecord;
    UpdateErrorEvent OnUpdateError;
    bool AutoCalcFields = true;

protected:
    // Fills the rows: calls BeginRows, then appends rows to Store() (or
    // AppendValues), then the dataset positions itself on the first record.
    virtual void OpenCursor() = 0;
    virtual void CloseCursor() {}
    // Whether records may be changed at all (a query needs somewhere to write to).
    virtual bool CanModify() const { return true; }
    // Writes the record being applied (its fields read that record). The default
    // runs OnUpdateRecord, or fails naming the dataset.
    virtual void ApplyRecord(UpdateKind kind);
    // Whether ApplyRecord has somewhere to write to.
    virtual bool HasUpdateWriter() const;
    // A post or delete outside cached-updates mode: write it now (before the
    // record changes); raising leaves the dataset as it was.
    virtual void WriteThrough(UpdateKind kind) { (void)kind; }
    // Runs one apply as a unit that is undone as a whole when it fails; the
    // default just runs it (no database).
    virtual void RunApplyUnit(const std::function<void()>& apply) { apply(); }

    // For OpenCursor: declare the result columns (names and types as found).
    void BeginRows(const QStringList& columns, const std::vector<FieldType>& types, const std::vector<ValueKind>& hints);
    RowStore& Store() { return store_; }
    void AppendValues(const std::vector<Value>& values) { store_.AppendRow(values); }
    [[noreturn]] void Fail(const QString& message) const;
    // Text of a record's fields for messages ("Q_EMAIL: ...").
    QString Prefixed(const QString& message) const;

private:
    friend class Field;
    friend class DataSource;

    // What a record has beyond its row of the store: a new record, a changed
    // one, or one whose calculated values were worked out. A row of the store that
    // was only read has none (a million rows read cost no overlay at all).
    struct Record {
        int base = -1;                               // row of the store, -1 for a new record
        std::unique_ptr<std::vector<Value>> orig;    // values as committed, when not the store's
        std::unique_ptr<std::vector<Value>> cur;     // values after posted changes
        std::unique_ptr<std::vector<Value>> calc;    // calculated and look-up values, lazily
        UpdateStatus status = UpdateStatus::Unmodified;
    };
    // The record's overlay, made when first needed (only rows of the store lack one).
    Record& Overlay(int id);
    const Record* FindOverlay(int id) const { return records_[std::size_t(id)].get(); }
    UpdateStatus StatusOf(int id) const {
        const Record* r = FindOverlay(id);
        return r ? r->status : UpdateStatus::Unmodified;
    }

    Value ReadValue(const Field& field, bool old);
    // The store row holding `field` of the current record unchanged, or -1 when
    // the value lives elsewhere (edited, calculated, no record): a fast path for
    // walking many rows.
    int StoreRow(const Field& field) const {
        if (field.kind_ != FieldKind::Data || field.slot_ < 0 || field.index_ < 0 || readRecord_ < 0 ||
            readRecord_ == editRecord_)
            return -1;
        const Record* r = FindOverlay(readRecord_);
        return !r ? readRecord_ : r->cur || r->orig ? -1 : r->base;
    }
    void WriteValue(const Field& field, const Value& value);
    bool FieldModified(const Field& field) const;
    Value StoredValue(int id, int slot, bool old) const;
    void EnsureCalc(int id);
    void InvalidateCalc(int id);

    void CheckActive() const;
    void SetState(DataSetState s);
    void Notify(DataEvent event, Field* field = nullptr);
    template <typename Move>
    void Scroll(Move&& move);
    void PositionAt(int cursor);
    void RebuildVisible();
    int NewRecord(int beforeVisible);
    void StartInsert(bool append);
    void StartEdit(DataSetState s, int id);
    void EndEdit();
    void AddPending(int id);
    void RemovePending(int id);
    void Kill(int id);
    void ApplyOne(int id);
    bool Matches(int id, const std::vector<Field*>& keys, const std::vector<Value>& values, LocateOptions options);
    int FindRow(const QString& keyFields, const std::vector<Value>& values, LocateOptions options);
    std::vector<Field*> FieldList(const QString& names) const;
    void BindFields(const QStringList& columns, const std::vector<FieldType>& types);
    void DropDefaultFields();

    QString name_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Field>> retired_;  // default fields of an earlier opening
    bool persistent_ = false;  // fields were declared before opening
    int calcSlots_ = 0;
    int width_ = 0;            // values per record (result columns)
    RowStore store_;
    std::vector<std::unique_ptr<Record>> records_;  // by record id; ids below the store's rows are its rows
    std::vector<int> all_;      // record ids in order, deleted ones included
    std::vector<int> visible_;  // record ids in order, without deleted ones
    std::vector<int> pending_;  // ids with cached changes, in order of first change
    int cursor_ = -1;
    bool bof_ = true, eof_ = true;
    int readRecord_ = -1;       // the record the fields read
    int editRecord_ = -1;
    std::vector<Value> editBuf_;
    std::vector<bool> editSet_;
    bool modified_ = false;
    bool cachedUpdates_ = false;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<DataSource*> sources_;
};

// The typed readers of a field take the value straight from the fetched rows
// when the record is unchanged, which is what walking a large result mostly does.
inline bool Field::IsNull() const {
    const int row = dataSet_->StoreRow(*this);
    return row >= 0 ? dataSet_->store_.IsNull(row, slot_) : Value().IsNull();
}

inline QString Field::AsString() const {
    const int row = dataSet_->StoreRow(*this);
    return row >= 0 ? dataSet_->store_.AsString(row, slot_) : Value().AsString();
}

inline double Field::AsFloat() const {
    const int row = dataSet_->StoreRow(*this);
    return row >= 0 ? dataSet_->store_.AsFloat(row, slot_) : Value().AsFloat();
}

inline std::int64_t Field::AsLargeInt() const {
    const int row = dataSet_->StoreRow(*this);
    return row >= 0 ? dataSet_->store_.AsLargeInt(row, slot_) : Value().AsLargeInt();
}

}  // namespace db
