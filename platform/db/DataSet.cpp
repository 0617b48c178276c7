/*
 * Presents rows as a scrollable, editable record set: each row has an id that indexes records_,
 * all_ and visible_ order the ids, and changes sit in overlays above the untouched store. Open
 * loads the store and numbers the rows; moves set cursor_ and readRecord_, the id that field reads
 * use. An edit works on a copy of the row in editBuf_, which Post moves into the overlay. Without
 * cached updates Post and Delete write through first; with them they queue the id in pending_,
 * which ApplyUpdates sends out, and CommitUpdates accepts or CancelUpdates undoes.
 */
#include "platform/db/DataSet.h"

#include <algorithm>

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"

namespace db {
namespace {

// Restores the record the fields read when a look-up or an apply is done.
class ReadRecordScope {
public:
    ReadRecordScope(int& slot, int id) : slot_(slot), saved_(slot) { slot_ = id; }
    ~ReadRecordScope() { slot_ = saved_; }
    ReadRecordScope(const ReadRecordScope&) = delete;
    ReadRecordScope& operator=(const ReadRecordScope&) = delete;

private:
    // Refers to the dataset's own slot, so the old id also comes back when the work in between
    // throws. Scopes may nest, since each restores the id it found.
    int& slot_;
    int saved_;
};

// Null matches only Null. Otherwise the search value is first converted to the field's type, and
// the stored value's kind then decides the comparison, so searching an integer field for the text
// "12" can still find 12.
bool SameValue(const Field& field, const Value& stored, const Value& wanted, LocateOptions options) {
    if (wanted.IsNull() || stored.IsNull()) return wanted.IsNull() && stored.IsNull();
    Value target;
    try {
        target = field.Convert(wanted);
    } catch (const std::exception&) {
        return false;  // a search value that cannot be of the field's type matches nothing
    }
    if (target.IsNull()) return false;
    switch (stored.Kind()) {
    case ValueKind::Text: {
        const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString s = stored.AsString(), t = target.AsString();
        // A partial key matches from the start of the text: "Smi" finds "Smith" but not
        // "Goldsmith". The option has no effect on the other kinds, which are compared whole.
        return options.partialKey ? s.startsWith(t, cs) : s.compare(t, cs) == 0;
    }
    case ValueKind::Integer:
    case ValueKind::Float:
        if (target.Kind() == ValueKind::Text) return stored.AsString() == target.AsString();
        return stored.AsFloat() == target.AsFloat();
    case ValueKind::DateTime: return stored.AsDateTime() == target.AsDateTime();
    case ValueKind::Blob: return stored.AsBytes() == target.AsBytes();
    case ValueKind::Null: break;
    }
    return false;
}

bool IsEditing(DataSetState s) { return s == DataSetState::Edit || s == DataSetState::Insert; }

}  // namespace

DataSet::DataSet(const QString& name) : name_(name) {}

DataSet::~DataSet() {
    // Loops over a copy, so that a source taking itself off sources_ while it is detached does not
    // upset the iteration.
    for (DataSource* source : std::vector<DataSource*>(sources_)) source->SetDataSet(nullptr);
}

QString DataSet::Prefixed(const QString& message) const { return name_.isEmpty() ? message : name_ + QStringLiteral(": ") + message; }

void DataSet::Fail(const QString& message) const { throw DatabaseError(Prefixed(message)); }

// ---- fields ----------------------------------------------------------------

Field& DataSet::AddField(const QString& name, FieldType type) {
    if (Active()) Fail(QStringLiteral("Cannot add field '%1' to an open dataset").arg(name));
    // The first field added by hand turns off default fields, and BindFields then matches columns
    // by name. Default field objects are moved to retired_ rather than destroyed, so references to
    // them do not dangle.
    if (!persistent_) {
        retired_.insert(retired_.end(), std::make_move_iterator(fields_.begin()), std::make_move_iterator(fields_.end()));
        fields_.clear();
        persistent_ = true;
    }
    if (FindField(name)) Fail(QStringLiteral("Duplicate field name '%1'").arg(name));
    auto field = std::make_unique<Field>(*this, name, type, FieldKind::Data);
    field->index_ = int(fields_.size());
    fields_.push_back(std::move(field));
    return *fields_.back();
}

Field& DataSet::AddCalcField(const QString& name, FieldType type) {
    Field& field = AddField(name, type);
    field.kind_ = FieldKind::Calculated;
    // Slots of calculated fields number the places in a record's calc vector, not columns. Slot 0
    // of a data field and slot 0 of a calculated one are therefore different values, and kind_
    // must be looked at before slot_ is used.
    field.slot_ = calcSlots_++;
    return field;
}

Field& DataSet::AddLookupField(const QString& name, FieldType type, const QString& keyFields, DataSet& lookupDataSet,
                               const QString& lookupKeyFields, const QString& lookupResultField) {
    Field& field = AddCalcField(name, type);
    field.kind_ = FieldKind::Lookup;
    field.SetLookup(keyFields, &lookupDataSet, lookupKeyFields, lookupResultField);
    return field;
}

Field* DataSet::FindField(const QString& name) const {
    // A name of another length never matches, whatever the letter case: the
    // length is compared first, the letters only when it agrees.
    for (const auto& f : fields_) {
        const QString& nome = f->FieldName();
        if (nome.size() == name.size() && nome.compare(name, Qt::CaseInsensitive) == 0) return f.get();
    }
    return nullptr;
}

Field& DataSet::FieldByName(const QString& name) const {
    if (Field* f = FindField(name)) return *f;
    Fail(QStringLiteral("Field '%1' not found").arg(name));
}

QStringList DataSet::FieldNames() const {
    QStringList names;
    for (const auto& f : fields_) names << f->FieldName();
    return names;
}

std::vector<Field*> DataSet::FieldList(const QString& names) const {
    std::vector<Field*> list;
    for (const QString& n : names.split(u';', Qt::SkipEmptyParts)) list.push_back(&FieldByName(n.trimmed()));
    return list;
}

void DataSet::BindFields(const QStringList& columns, const std::vector<FieldType>& types) {
    // Counts every column, including those without a persistent field. StartEdit sizes and fills
    // the edit buffer by it, so a posted record keeps the values of columns that no field shows.
    width_ = int(columns.size());
    if (persistent_) {
        for (auto& f : fields_) {
            if (f->kind_ != FieldKind::Data) continue;
            const auto at = std::find_if(columns.begin(), columns.end(),
                                         [&](const QString& c) { return c.compare(f->name_, Qt::CaseInsensitive) == 0; });
            if (at == columns.end()) Fail(QStringLiteral("Field '%1' not found").arg(f->name_));
            // index_ is the field's place in fields_ and slot_ its column, and the two can differ:
            // fields NAME, ID over columns ID, NAME give NAME index 0 and slot 1.
            f->slot_ = int(at - columns.begin());
        }
        return;
    }
    // Default fields: one per column. A field object of the same name from an
    // earlier opening is reused, so a Field& held across a reopen (a detail
    // query following its master) stays valid.
    for (int i = 0; i < width_; ++i) {
        QString name = columns[i];
        // Repeated column names get a number until they are free: ID, ID, ID become ID, ID_1,
        // ID_2. Field names must stay unique because FindField returns the first match.
        for (int n = 1; FindField(name); ++n) name = columns[i] + u'_' + QString::number(n);
        auto old = std::find_if(retired_.begin(), retired_.end(),
                                [&](const auto& f) { return f->name_.compare(name, Qt::CaseInsensitive) == 0; });
        std::unique_ptr<Field> field;
        if (old != retired_.end()) {
            // The same object, as a new default field: properties set for the
            // last opening (formats, flags) do not carry over.
            field = std::move(*old);
            retired_.erase(old);
            *field = Field(*this, name, types[std::size_t(i)], FieldKind::Data);
        } else {
            field = std::make_unique<Field>(*this, name, types[std::size_t(i)], FieldKind::Data);
        }
        field->index_ = i;
        field->slot_ = i;
        fields_.push_back(std::move(field));
    }
}

void DataSet::DropDefaultFields() {
    if (persistent_) return;
    for (auto& f : fields_) {
        // With -1 in both places a reference held over the close stays harmless: ReadValue returns
        // Null and WriteValue raises an error, until BindFields takes the object up again under
        // the same name.
        f->index_ = -1;
        f->slot_ = -1;
        retired_.push_back(std::move(f));
    }
    fields_.clear();
}

void DataSet::BeginRows(const QStringList& columns, const std::vector<FieldType>& types,
                        const std::vector<ValueKind>& hints) {
    BindFields(columns, types);
    store_.Reset(hints);
}

// ---- opening and closing -----------------------------------------------------

void DataSet::Open() {
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(*this);
    try {
        OpenCursor();
    } catch (...) {
        // state_ has not changed yet, so a failed opening leaves the dataset closed. Rows and
        // default fields made before the failure must go, or the next Open would find their names
        // taken and number the new ones.
        store_.Release();
        DropDefaultFields();
        throw;
    }
    const int rows = store_.Rows();
    records_.clear();
    // A null entry means the record has no changes and reads straight from the store. Ids of
    // loaded rows equal their store row, 0 to rows - 1; inserted records take the numbers after
    // that.
    records_.resize(std::size_t(rows));
    all_.resize(std::size_t(rows));
    for (int r = 0; r < rows; ++r) all_[std::size_t(r)] = r;
    visible_ = all_;
    pending_.clear();
    state_ = DataSetState::Browse;
    PositionAt(visible_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = visible_.empty();
    Notify(DataEvent::ActiveChanged);
    if (AfterOpen) AfterOpen(*this);
    if (AfterScroll) AfterScroll(*this);
}

void DataSet::Close() {
    if (!Active()) return;
    if (BeforeClose) BeforeClose(*this);
    // Closing drops an edit in progress without posting it, and the cached changes still in
    // pending_ go with the records. A caller that wants them must post and apply before Close.
    EndEdit();
    CloseCursor();
    records_.clear();
    all_.clear();
    visible_.clear();
    pending_.clear();
    store_.Release();
    records_.shrink_to_fit();
    all_.shrink_to_fit();
    visible_.shrink_to_fit();
    cursor_ = readRecord_ = -1;
    bof_ = eof_ = true;
    state_ = DataSetState::Inactive;
    DropDefaultFields();
    Notify(DataEvent::ActiveChanged);
    if (AfterClose) AfterClose(*this);
}

void DataSet::CheckActive() const {
    if (!Active()) Fail(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void DataSet::SetState(DataSetState s) {
    if (state_ == s) return;
    state_ = s;
    Notify(DataEvent::StateChanged);
}

void DataSet::Notify(DataEvent event, Field* field) {
    // The copy keeps the loop valid when a source attaches or detaches while it handles the event.
    for (DataSource* source : std::vector<DataSource*>(sources_)) source->DataEvent(event, field);
}

// ---- navigation ----------------------------------------------------------------

void DataSet::PositionAt(int cursor) {
    // Clamps to the visible records and ties readRecord_ to the new position: with visible_ {4, 7,
    // 9}, cursor 5 becomes 2 and reads record 9. An empty list gives -1 for both. bof_ and eof_
    // are left to the caller, because the same position can mean different things to them.
    cursor_ = visible_.empty() ? -1 : std::clamp(cursor, 0, int(visible_.size()) - 1);
    readRecord_ = cursor_ < 0 ? -1 : visible_[std::size_t(cursor_)];
}

// Wraps a move in its events. The record ids are compared, not the positions, so sources hear of a
// scroll only when another record is read, while BeforeScroll and AfterScroll run even if nothing
// moved. An exception from BeforeScroll leaves the cursor where it was.
template <typename Move>
void DataSet::Scroll(Move&& move) {
    if (BeforeScroll) BeforeScroll(*this);
    const int before = readRecord_;
    move();
    if (readRecord_ != before) Notify(DataEvent::Scrolled);
    if (AfterScroll) AfterScroll(*this);
}

void DataSet::First() {
    CheckActive();
    // An open edit is settled before the cursor leaves its record. If posting it fails, the
    // exception ends the move here and the user stays on the record.
    CheckBrowseMode();
    Scroll([this] {
        PositionAt(0);
        bof_ = true;
        eof_ = visible_.empty();
    });
}

void DataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    Scroll([this] {
        PositionAt(int(visible_.size()) - 1);
        eof_ = true;
        bof_ = visible_.empty();
    });
}

int DataSet::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    int moved = 0;
    Scroll([&] {
        const int last = int(visible_.size()) - 1;
        // The flags come from how much of the distance was covered. With three rows, cursor 1 and
        // distance 5, target is 2, moved is 1, and 1 < 5 sets eof_. Next onto the last row moves
        // the full 1 and leaves eof_ false; the Next after that moves 0 and sets it, so a loop
        // until eof_ sees the last row too.
        const int target = std::clamp(cursor_ + distance, 0, std::max(last, 0));
        moved = visible_.empty() ? 0 : target - cursor_;
        PositionAt(target);
        if (distance > 0) {
            eof_ = moved < distance;
            if (moved) bof_ = false;
        } else if (distance < 0) {
            bof_ = moved > distance;
            if (moved) eof_ = false;
        }
    });
    return moved;
}

void DataSet::Next() { MoveBy(1); }

void DataSet::Prior() { MoveBy(-1); }

void DataSet::SetRecNo(int recNo) {
    CheckActive();
    CheckBrowseMode();
    Scroll([&] {
        // Record numbers start at 1, and PositionAt clamps them: 0 goes to the first record and a
        // number past the end to the last.
        PositionAt(recNo - 1);
        bof_ = eof_ = visible_.empty();
    });
}

bool DataSet::Matches(int id, const std::vector<Field*>& keys, const std::vector<Value>& values, LocateOptions options) {
    // Points the fields at the candidate row, so the keys are read like any field, calculated and
    // look-up ones included, without moving the cursor or firing scroll events. A key without a
    // value of its own is compared with Null.
    ReadRecordScope scope(readRecord_, id);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const Value wanted = k < values.size() ? values[k] : Value();
        if (!SameValue(*keys[k], keys[k]->Value(), wanted, options)) return false;
    }
    return true;
}

// Scans the visible records in order and returns a position in visible_, not a record id, or -1.
// Callers must turn it into an id through visible_ before they read the record.
int DataSet::FindRow(const QString& keyFields, const std::vector<Value>& values, LocateOptions options) {
    CheckActive();
    const std::vector<Field*> keys = FieldList(keyFields);
    for (std::size_t i = 0; i < visible_.size(); ++i)
        if (Matches(visible_[i], keys, values, options)) return int(i);
    return -1;
}

bool DataSet::Locate(const QString& keyFields, const std::vector<Value>& values, LocateOptions options) {
    CheckActive();
    CheckBrowseMode();
    const int row = FindRow(keyFields, values, options);
    if (row < 0) return false;
    Scroll([&] {
        PositionAt(row);
        bof_ = eof_ = false;
    });
    return true;
}

bool DataSet::Locate(const QString& keyFields, const Value& value, LocateOptions options) {
    return Locate(keyFields, std::vector<Value>{value}, options);
}

Value DataSet::Lookup(const QString& keyFields, const std::vector<Value>& values, const QString& resultField) {
    const int row = FindRow(keyFields, values, {});
    // Null stands both for no matching row and for a found row whose result field is Null, so a
    // caller that must tell them apart needs Locate.
    if (row < 0) return Value();
    Field& result = FieldByName(resultField);
    ReadRecordScope scope(readRecord_, visible_[std::size_t(row)]);
    return result.Value();
}

// The bookmark is the record's id, so it still finds the record after inserts and deletes have
// shifted positions. Open numbers the records afresh, so a bookmark must not be kept over a
// reopen.
Bookmark DataSet::GetBookmark() const { return readRecord_; }

bool DataSet::BookmarkValid(Bookmark bookmark) const {
    return std::find(visible_.begin(), visible_.end(), int(bookmark)) != visible_.end();
}

void DataSet::GotoBookmark(Bookmark bookmark) {
    CheckActive();
    CheckBrowseMode();
    const auto at = std::find(visible_.begin(), visible_.end(), int(bookmark));
    if (at == visible_.end()) Fail(QStringLiteral("Record not found"));
    Scroll([&] {
        PositionAt(int(at - visible_.begin()));
        bof_ = eof_ = false;
    });
}

Value DataSet::ValueAt(int row, const Field& field) {
    ReadRecordScope scope(readRecord_, visible_.at(std::size_t(row)));
    return ReadValue(field, false);
}

// ---- values -----------------------------------------------------------------------

DataSet::Record& DataSet::Overlay(int id) {
    // Each overlay is a separate heap object, so a Record& stays valid when records_ grows. base
    // ties the new overlay to its store row, which still supplies the values until cur or orig is
    // set.
    std::unique_ptr<Record>& r = records_[std::size_t(id)];
    if (!r) {
        r = std::make_unique<Record>();
        r->base = id;
    }
    return *r;
}

Value DataSet::StoredValue(int id, int slot, bool old) const {
    const Record* r = FindOverlay(id);
    if (!r) return store_.Get(id, slot);
    // The newest layer wins: cur, then orig, then the store row, and Null for an inserted record
    // without values. If the store has 10 and a cached edit posted 12, the current value is 12 and
    // the old one 10.
    if (!old && r->cur) return (*r->cur)[std::size_t(slot)];
    if (r->orig) return (*r->orig)[std::size_t(slot)];
    if (r->base >= 0) return store_.Get(r->base, slot);
    return Value();
}

Value DataSet::ReadValue(const Field& field, bool old) {
    if (field.index_ < 0 || field.slot_ < 0 || readRecord_ < 0) return Value();
    if (field.kind_ != FieldKind::Data) {
        EnsureCalc(readRecord_);
        const Record* r = FindOverlay(readRecord_);
        return r && r->calc ? (*r->calc)[std::size_t(field.slot_)] : Value();
    }
    // Only the record being edited reads from the buffer. A search or look-up that visits other
    // rows during the edit gets their stored values.
    if (!old && readRecord_ == editRecord_) return editBuf_[std::size_t(field.slot_)];
    return StoredValue(readRecord_, field.slot_, old);
}

void DataSet::WriteValue(const Field& field, const Value& value) {
    if (field.index_ < 0 || field.slot_ < 0 || readRecord_ < 0)
        Fail(QStringLiteral("Field '%1' has no record to write to").arg(field.name_));
    if (field.kind_ != FieldKind::Data) {
        // Calculated values may be set from OnCalcFields or during an edit. They do not mark the
        // record modified, and they last only until InvalidateCalc drops them.
        if (state_ != DataSetState::CalcFields && !IsEditing(state_))
            Fail(QStringLiteral("Dataset not in edit or insert mode"));
        auto& calc = Overlay(readRecord_).calc;
        if (!calc) calc = std::make_unique<std::vector<Value>>(std::size_t(calcSlots_));
        (*calc)[std::size_t(field.slot_)] = field.Convert(value);
        return;
    }
    if (!IsEditing(state_)) Fail(QStringLiteral("Dataset not in edit or insert mode"));
    if (field.readOnly_) Fail(QStringLiteral("Field '%1' cannot be modified").arg(field.name_));
    Value converted;
    try {
        // Converting before anything is touched means a bad value leaves the buffer, the modified
        // flag and the field's mark as they were.
        converted = field.Convert(value);
    } catch (const std::exception& e) {
        Fail(QStringLiteral("%1 for field '%2'").arg(QString::fromUtf8(e.what()), field.name_));
    }
    editBuf_[std::size_t(field.slot_)] = converted;
    editSet_[std::size_t(field.index_)] = true;
    modified_ = true;
    if (AutoCalcFields) InvalidateCalc(editRecord_);
    Notify(DataEvent::RecordChanged, const_cast<Field*>(&field));
}

bool DataSet::FieldModified(const Field& field) const {
    // editSet_ keeps its marks after the edit ends, so editRecord_ has to be checked as well.
    return field.index_ >= 0 && editRecord_ >= 0 && editSet_[std::size_t(field.index_)];
}

void DataSet::EnsureCalc(int id) {
    if (calcSlots_ == 0) return;
    Record& r = Overlay(id);
    if (r.calc) return;
    // The vector must exist before any field is read below. Reading a calculated field calls
    // EnsureCalc again, which then finds calc set and returns; otherwise it would recurse without
    // end.
    r.calc = std::make_unique<std::vector<Value>>(std::size_t(calcSlots_));
    ReadRecordScope scope(readRecord_, id);
    const DataSetState saved = state_;
    // Set directly, not through SetState, so sources are not told of a passing state. While it
    // holds, WriteValue refuses data fields and accepts calculated ones.
    state_ = DataSetState::CalcFields;
    try {
        for (const auto& f : fields_) {
            // Look-ups are filled before OnCalcFields runs, so the handler can use their results.
            // A look-up whose dataset is closed stays Null.
            if (f->kind_ != FieldKind::Lookup || !f->lookupDataSet_ || !f->lookupDataSet_->Active()) continue;
            std::vector<Value> keys;
            for (Field* k : FieldList(f->keyFields_)) keys.push_back(k->Value());
            (*r.calc)[std::size_t(f->slot_)] =
                f->lookupDataSet_->Lookup(f->lookupKeyFields_, keys, f->lookupResultField_);
        }
        if (OnCalcFields) OnCalcFields(*this);
    } catch (...) {
        state_ = saved;
        Overlay(id).calc.reset();  // worked out again on the next read
        throw;
    }
    state_ = saved;
}

void DataSet::InvalidateCalc(int id) {
    if (id < 0 || calcSlots_ == 0) return;
    if (std::unique_ptr<Record>& r = records_[std::size_t(id)]) r->calc.reset();
}

// ---- editing ---------------------------------------------------------------------

void DataSet::StartEdit(DataSetState s, int id) {
    editRecord_ = id;
    editBuf_.assign(std::size_t(width_), Value());
    if (s == DataSetState::Edit)
        for (int c = 0; c < width_; ++c) editBuf_[std::size_t(c)] = StoredValue(id, c, false);
    editSet_.assign(fields_.size(), false);
    modified_ = false;
    SetState(s);
}

void DataSet::EndEdit() {
    // The edit is taken down completely before SetState tells the sources, who may read fields at
    // once and must not reach the emptied buffer. Post moves the values out before it calls this.
    const int id = editRecord_;
    editRecord_ = -1;
    editBuf_.clear();
    modified_ = false;
    InvalidateCalc(id);
    if (IsEditing(state_)) SetState(DataSetState::Browse);
}

int DataSet::NewRecord(int beforeVisible) {
    const int id = int(records_.size());
    records_.push_back(std::make_unique<Record>());
    records_.back()->status = UpdateStatus::Inserted;
    if (beforeVisible >= 0 && beforeVisible < int(visible_.size())) {
        const int next = visible_[std::size_t(beforeVisible)];
        // all_ also holds cached deletions that visible_ lacks, so the place is found by id. With
        // all_ {0, 1, 2} and 1 deleted, inserting before visible position 1 gives all_ {0, 1, 3,
        // 2} and visible_ {0, 3, 2}.
        all_.insert(std::find(all_.begin(), all_.end(), next), id);
        visible_.insert(visible_.begin() + beforeVisible, id);
    } else {
        all_.push_back(id);
        visible_.push_back(id);
    }
    return id;
}

// Insert and Append differ only in where the new record goes: before the current
// one, or after the last one with the cursor at the end.
void DataSet::StartInsert(bool append) {
    CheckActive();
    if (!CanModify()) Fail(QStringLiteral("Cannot modify a read-only dataset"));
    CheckBrowseMode();
    if (BeforeInsert) BeforeInsert(*this);
    if (BeforeScroll) BeforeScroll(*this);
    const int at = append ? int(visible_.size()) : std::max(cursor_, 0);
    NewRecord(at);
    PositionAt(at);
    bof_ = false;
    eof_ = append;
    StartEdit(DataSetState::Insert, readRecord_);
    if (OnNewRecord) OnNewRecord(*this);
    // Defaults set by OnNewRecord do not count as changes, so leaving a new record untouched
    // cancels it instead of posting it.
    modified_ = false;
    Notify(DataEvent::DataSetChanged);
    if (AfterInsert) AfterInsert(*this);
    if (AfterScroll) AfterScroll(*this);
}

void DataSet::Insert() { StartInsert(false); }

void DataSet::Append() { StartInsert(true); }

void DataSet::Edit() {
    CheckActive();
    if (IsEditing(state_)) return;
    if (visible_.empty()) {
        Insert();
        return;
    }
    if (!CanModify()) Fail(QStringLiteral("Cannot modify a read-only dataset"));
    if (BeforeEdit) BeforeEdit(*this);
    StartEdit(DataSetState::Edit, readRecord_);
    if (AfterEdit) AfterEdit(*this);
}

void DataSet::Post() {
    CheckActive();
    if (!IsEditing(state_)) Fail(QStringLiteral("Dataset not in edit or insert mode"));
    if (BeforePost) BeforePost(*this);
    for (const auto& f : fields_)
        if (f->required_ && f->kind_ == FieldKind::Data && f->Value().IsNull())
            Fail(QStringLiteral("Field '%1' must have a value").arg(f->name_));
    const bool inserting = state_ == DataSetState::Insert;
    // Writing comes before any change to the record, so when it throws, the dataset is still in
    // edit mode with the buffer intact and the user can correct and post again. BeforePost has
    // already run by then and may fill in required fields.
    if (!cachedUpdates_) WriteThrough(inserting ? UpdateKind::Insert : UpdateKind::Modify);
    const int id = editRecord_;
    Record& r = Overlay(id);
    r.cur = std::make_unique<std::vector<Value>>(std::move(editBuf_));
    // A cached new record that is edited again stays Inserted, so it is still applied as one
    // insert.
    if (!inserting && r.status == UpdateStatus::Unmodified) r.status = UpdateStatus::Modified;
    if (cachedUpdates_) {
        AddPending(id);
    } else {
        r.orig = std::move(r.cur);
        r.status = UpdateStatus::Unmodified;
    }
    EndEdit();
    Notify(DataEvent::DataSetChanged);
    if (AfterPost) AfterPost(*this);
}

void DataSet::Cancel() {
    if (!IsEditing(state_)) return;
    if (BeforeCancel) BeforeCancel(*this);
    const int id = editRecord_;
    const bool inserting = state_ == DataSetState::Insert;
    EndEdit();
    if (inserting) {
        const int at = cursor_;
        Kill(id);
        // The cancelled record is gone, so the same position now holds the record it was inserted
        // before. After an append there is none; the clamp goes back to the last record and eof_
        // stays set.
        PositionAt(at);
        eof_ = visible_.empty() || at >= int(visible_.size());
        bof_ = visible_.empty();
    }
    Notify(DataEvent::DataSetChanged);
    if (AfterCancel) AfterCancel(*this);
}

void DataSet::CheckBrowseMode() {
    if (!IsEditing(state_)) return;
    modified_ ? Post() : Cancel();
}

void DataSet::Delete() {
    CheckActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (visible_.empty()) Fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (!CanModify()) Fail(QStringLiteral("Cannot modify a read-only dataset"));
    if (BeforeDelete) BeforeDelete(*this);
    if (BeforeScroll) BeforeScroll(*this);
    EndEdit();
    const int id = readRecord_;
    const int at = cursor_;
    if (!cachedUpdates_) WriteThrough(UpdateKind::Delete);
    Record& r = Overlay(id);
    // A cached insert that was never applied just disappears, with its pending entry. Another
    // cached deletion leaves visible_ but stays in all_, so it can still be applied, or put back
    // in its place by CancelUpdates.
    if (!cachedUpdates_ || r.status == UpdateStatus::Inserted) {
        Kill(id);
    } else {
        r.status = UpdateStatus::Deleted;
        AddPending(id);
        visible_.erase(std::find(visible_.begin(), visible_.end(), id));
    }
    // Tested after the removal: deleting the third of three rows gives 2 >= 2, so the cursor falls
    // back to the second and eof_ is set. Deleting the second lets the third move up under the
    // cursor.
    const bool wasLast = at >= int(visible_.size());
    PositionAt(at);
    eof_ = wasLast;
    bof_ = visible_.empty();
    Notify(DataEvent::DataSetChanged);
    if (AfterDelete) AfterDelete(*this);
    if (AfterScroll) AfterScroll(*this);
}

// ---- cached updates ----------------------------------------------------------------

void DataSet::SetCachedUpdates(bool on) {
    if (on == cachedUpdates_) return;
    if (!on && UpdatesPending()) Fail(QStringLiteral("Cached updates are pending"));
    cachedUpdates_ = on;
}

UpdateStatus DataSet::GetUpdateStatus() const {
    return readRecord_ < 0 ? UpdateStatus::Unmodified : StatusOf(readRecord_);
}

void DataSet::AddPending(int id) {
    // A record is queued once, at the place of its first change. ApplyOne reads its status and
    // values when it runs, so two edits go out as one update and an edit followed by a deletion as
    // a delete.
    if (std::find(pending_.begin(), pending_.end(), id) == pending_.end()) pending_.push_back(id);
}

void DataSet::RemovePending(int id) { pending_.erase(std::remove(pending_.begin(), pending_.end(), id), pending_.end()); }

void DataSet::Kill(int id) {
    // A killed record keeps an empty overlay: it is no longer its row of the store.
    Record& r = Overlay(id);
    r.cur.reset();
    r.orig.reset();
    r.calc.reset();
    all_.erase(std::remove(all_.begin(), all_.end(), id), all_.end());
    visible_.erase(std::remove(visible_.begin(), visible_.end(), id), visible_.end());
    RemovePending(id);
}

void DataSet::RebuildVisible() {
    visible_.clear();
    for (int id : all_)
        if (StatusOf(id) != UpdateStatus::Deleted) visible_.push_back(id);
}

bool DataSet::HasUpdateWriter() const { return bool(OnUpdateRecord); }

void DataSet::ApplyRecord(UpdateKind kind) {
    if (!OnUpdateRecord) Fail(QStringLiteral("No update object or update-record handler to apply the cached updates"));
    // The handler has to set the action; one that leaves it alone counts as failed, so forgotten
    // work is not taken as written.
    UpdateAction action = UpdateAction::Fail;
    OnUpdateRecord(*this, kind, action);
    if (action == UpdateAction::Abort) SilentAbort();
    if (action == UpdateAction::Fail) Fail(QStringLiteral("Update failed"));
}

void DataSet::ApplyOne(int id) {
    const UpdateStatus status = StatusOf(id);
    const UpdateKind kind = status == UpdateStatus::Inserted  ? UpdateKind::Insert
                            : status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                              : UpdateKind::Modify;
    // Lets the handler read the fields of the record being applied, even a deleted one that
    // visible_ no longer holds.
    ReadRecordScope scope(readRecord_, id);
    // Goes round again only when OnUpdateError answers Retry. The action starts as Fail on each
    // attempt, so without a handler the original exception goes on to the caller. An Abort passes
    // by the handler altogether.
    for (;;) {
        UpdateAction action = UpdateAction::Fail;
        try {
            ApplyRecord(kind);
            return;
        } catch (const Abort&) {
            throw;
        } catch (const std::exception& e) {
            if (OnUpdateError) OnUpdateError(*this, e, kind, action);
            if (action == UpdateAction::Fail) throw;
        }
        if (action == UpdateAction::Abort) SilentAbort();
        if (action != UpdateAction::Retry) return;  // Skip or Applied
    }
}

void DataSet::ApplyUpdates() {
    CheckActive();
    if (!cachedUpdates_) Fail(QStringLiteral("Cached updates are not enabled"));
    CheckBrowseMode();
    if (pending_.empty()) return;
    // Checked before anything is written: a half-applied cache must not happen.
    if (!HasUpdateWriter()) Fail(QStringLiteral("No update object or update-record handler to apply the cached updates"));
    // Taken after CheckBrowseMode, which may post one more record into the queue. ApplyOne leaves
    // pending_ and the statuses alone, so the changes count as accepted only once CommitUpdates
    // runs.
    const std::vector<int> pending = pending_;
    RunApplyUnit([&] {
        for (int id : pending) ApplyOne(id);
    });
}

void DataSet::CommitUpdates() {
    for (int id : std::vector<int>(pending_)) {
        Record& r = Overlay(id);
        if (r.status == UpdateStatus::Deleted) {
            Kill(id);
            continue;
        }
        // The posted values become the new original, so old and current values agree from here on
        // and a later CancelUpdates goes back to these, not to the store row.
        if (r.cur) r.orig = std::move(r.cur);
        r.status = UpdateStatus::Unmodified;
    }
    pending_.clear();
}

void DataSet::CancelUpdates() {
    if (!Active()) return;
    Cancel();
    const int current = readRecord_;
    const int at = cursor_;
    for (int id : std::vector<int>(pending_)) {
        Record& r = Overlay(id);
        if (r.status == UpdateStatus::Inserted) {
            Kill(id);
            continue;
        }
        // Dropping cur uncovers orig, or the store row when nothing was committed since the
        // opening. Deleted records need no more than the status change, as all_ kept their place
        // and RebuildVisible shows them again.
        r.cur.reset();
        r.status = UpdateStatus::Unmodified;
        InvalidateCalc(id);
    }
    pending_.clear();
    RebuildVisible();
    // Stays on the same record if it survived, even if restored rows shifted it; otherwise the old
    // position is used, clamped to what is left.
    const auto still = std::find(visible_.begin(), visible_.end(), current);
    PositionAt(still != visible_.end() ? int(still - visible_.begin()) : at);
    bof_ = visible_.empty();
    eof_ = visible_.empty();
    Notify(DataEvent::DataSetChanged);
}

}  // namespace db
