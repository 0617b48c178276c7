#include "platform/ui/DBCtrls.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalBlocker>
#include <stdexcept>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"

namespace ui {

namespace {
// Keys that change an edit's text (and so need the dataset in edit state first).
bool ChangesText(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
        e->matches(QKeySequence::Redo))
        return true;
    switch (e->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete: return e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::ShiftModifier;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return false;
        default: break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return !e->text().isEmpty() && e->text()[0].isPrint();
}

QStringList Accepted(const QString& values) { return values.split(QLatin1Char(';')); }

// A choice control writes its field as soon as the user picks. False when the
// dataset cannot be edited: the control must show the field again.
bool WritesAtOnce(FieldDataLink& link) {
    if (!link.Edit()) return false;
    link.Modified();
    link.UpdateRecord();
    return true;
}
}  // namespace

DataAware::~DataAware() = default;

DBEdit::DBEdit(QWidget* parent, const QString& name, const char* className) : Edit(parent, name, className) {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { WriteField(); };
    ShowField();
}

void DBEdit::SetReadOnly(bool r) {
    readOnly_ = r;
    ShowField();
}

// Text fields show their value as stored; numbers and dates their display text.
void DBEdit::ShowField() {
    db::Field* f = Field();
    QSignalBlocker block(this);
    setReadOnly(readOnly_ || !f || f->ReadOnly());
    if (!f) {
        setText(QString());
        return;
    }
    SetEditMask(f->EditMask());
    setMaxLength(f->DataType() == db::FieldType::Text && f->Size() > 0 ? f->Size() : 32767);
    const bool editing = hasFocus() || link_.Editing();
    setText(ApplyCharCase(editing ? f->AsString() : f->DisplayText(), GetCharCase()));
}

void DBEdit::WriteField() { Field()->SetAsString(Text()); }

void DBEdit::keyPressEvent(QKeyEvent* e) {
    if (ChangesText(e) && !readOnly_) {
        bool editing = false;
        UserAction([&] { editing = link_.Edit(); });
        if (!editing) {
            e->accept();
            return;
        }
    }
    Edit::keyPressEvent(e);
}

void DBEdit::UserChanged() {
    link_.Modified();
    FireChange();
}

// The typed text reaches the field before OnExit runs; a value the field refuses
// keeps the focus here.
void DBEdit::DoExit() {
    link_.UpdateRecord();
    Edit::DoExit();
}

DBMemo::DBMemo(QWidget* parent, const QString& name) : Memo(parent, name, "TDBMemo") {
    link_.OnDataChange = [this] {
        db::Field* f = Field();
        const bool was = signalsBlocked();
        blockSignals(true);
        setPlainText(f ? QString(f->AsString()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QString());
        blockSignals(was);
        setReadOnly(readOnly_ || !f || f->ReadOnly());
        if (f && f->Size() > 0) SetMaxLength(f->Size());
    };
    link_.OnUpdateData = [this] { Field()->SetAsString(toPlainText()); };
    link_.OnDataChange();
}

void DBMemo::SetReadOnly(bool r) {
    readOnly_ = r;
    link_.OnDataChange();
}

void DBMemo::keyPressEvent(QKeyEvent* e) {
    if (ChangesText(e) || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        bool editing = false;
        UserAction([&] { editing = !readOnly_ && link_.Edit(); });
        if (!editing) {
            e->accept();
            return;
        }
    }
    Memo::keyPressEvent(e);
}

void DBMemo::UserChanged() {
    link_.Modified();
    FireChange();
}

void DBMemo::DoExit() {
    link_.UpdateRecord();
    Memo::DoExit();
}

DBDateEdit::DBDateEdit(QWidget* parent, const QString& name) : DBEdit(parent, name, "TDBDateEdit") {
    SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    ShowField();
}

QDate DBDateEdit::Date() const { return IsBlankDate(Text()) ? QDate() : TextToDate(Text()); }

void DBDateEdit::ShowField() {
    db::Field* f = Field();
    QSignalBlocker block(this);
    setReadOnly(ReadOnly() || !f || f->ReadOnly());
    setText(f && !f->IsNull() ? DateToText(f->AsDateTime().date()) : QString());
}

void DBDateEdit::WriteField() {
    const QString t = Text();
    if (IsBlankDate(t)) {
        Field()->Clear();
        return;
    }
    const QDate d = TextToDate(t);
    if (!d.isValid()) throw std::runtime_error(QStringLiteral("'%1' is not a valid date").arg(t).toStdString());
    Field()->SetAsDateTime(d.startOfDay());
}

DBCheckBox::DBCheckBox(QWidget* parent, const QString& name, const QString& caption)
    : CheckBox(parent, name, caption, "TDBCheckBox") {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        Field()->SetAsString(Accepted(isChecked() ? valueChecked_ : valueUnchecked_).first());
    };
    ShowField();
}

void DBCheckBox::SetValueChecked(const QString& v) {
    valueChecked_ = v;
    ShowField();
}

void DBCheckBox::SetValueUnchecked(const QString& v) {
    valueUnchecked_ = v;
    ShowField();
}

void DBCheckBox::ShowField() {
    db::Field* f = Field();
    showing_ = true;
    CheckBox::SetChecked(f && !f->IsNull() && Accepted(valueChecked_).contains(f->AsString(), Qt::CaseInsensitive));
    showing_ = false;
}

void DBCheckBox::nextCheckState() {
    if (!ReadOnly() && link_.CanModify()) CheckBox::nextCheckState();
}

// A change of state writes the field at once; a dataset that cannot be edited puts
// the box back.
void DBCheckBox::StateChanged() {
    if (showing_) return;
    if (WritesAtOnce(link_))
        FireClick();
    else
        ShowField();
}

DBRadioGroup::DBRadioGroup(QWidget* parent, const QString& name, const QString& caption)
    : RadioGroup(parent, name, caption, "TDBRadioGroup") {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { Field()->SetAsString(Value()); };
}

void DBRadioGroup::SetValues(const QStringList& values) {
    values_ = values;
    ShowField();
}

QString DBRadioGroup::Value() const {
    const int i = ItemIndex();
    if (i < 0) return {};
    return i < values_.size() ? values_[i] : Items().value(i);
}

void DBRadioGroup::ShowField() {
    db::Field* f = Field();
    const QStringList& choices = values_.isEmpty() ? Items() : values_;
    showing_ = true;
    SetItemIndex(f ? int(choices.indexOf(f->AsString())) : -1);
    showing_ = false;
}

void DBRadioGroup::IndexChanged() {
    if (showing_) return;
    if (WritesAtOnce(link_))
        FireClick();
    else
        ShowField();
}

DBComboBox::DBComboBox(QWidget* parent, const QString& name, ComboStyle style)
    : ComboBox(parent, name, style, "TDBComboBox") {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { Field()->SetAsString(Text()); };
}

void DBComboBox::ShowField() {
    db::Field* f = Field();
    showing_ = true;
    SetText(f ? f->AsString() : QString());
    showing_ = false;
}

void DBComboBox::UserChanged() {
    if (showing_) return;
    if (WritesAtOnce(link_))
        FireChange();
    else
        ShowField();
}

DBLookupComboBox::DBLookupComboBox(QWidget* parent, const QString& name)
    : ComboBox(parent, name, ComboStyle::DropDownList, "TDBLookupComboBox") {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        const int i = ItemIndex();
        Field()->SetValue(i >= 0 && i < int(keys_.size()) ? keys_[std::size_t(i)] : db::Value());
    };
}

DBLookupComboBox::~DBLookupComboBox() { SetListSource(nullptr); }

void DBLookupComboBox::SetListSource(db::DataSource* source) {
    if (listSource_ && listListener_) listSource_->RemoveListener(listListener_);
    listSource_ = source;
    listListener_ = 0;
    if (listSource_)
        listListener_ = listSource_->AddListener([this](db::DataEvent e, db::Field*) {
            if (e == db::DataEvent::SourceGone) {
                listSource_ = nullptr;
                listListener_ = 0;
            } else if (e == db::DataEvent::ActiveChanged || e == db::DataEvent::DataSetChanged) {
                RefreshList();
            }
        });
    RefreshList();
}

void DBLookupComboBox::RefreshList() {
    keys_.clear();
    QStringList items;
    db::DataSet* ds = listSource_ ? listSource_->GetDataSet() : nullptr;
    db::Field* key = ds && ds->Active() ? ds->FindField(KeyField) : nullptr;
    db::Field* shown = ds && ds->Active() ? ds->FindField(ListField.isEmpty() ? KeyField : ListField) : nullptr;
    if (key && shown)
        for (int row = 0; row < ds->RecordCount(); ++row) {
            keys_.push_back(ds->ValueAt(row, *key));
            items << ds->ValueAt(row, *shown).AsString();
        }
    SetItems(items);
    ShowField();
}

db::Value DBLookupComboBox::KeyValue() const {
    const int i = ItemIndex();
    return i >= 0 && i < int(keys_.size()) ? keys_[std::size_t(i)] : db::Value();
}

void DBLookupComboBox::ShowField() {
    db::Field* f = Field();
    int index = -1;
    if (f && !f->IsNull())
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i].AsString() == f->AsString()) index = int(i);
    showing_ = true;
    SetItemIndex(index);
    showing_ = false;
}

void DBLookupComboBox::UserChanged() {
    if (showing_) return;
    if (WritesAtOnce(link_))
        FireChange();
    else
        ShowField();
}

DBText::DBText(QWidget* parent, const QString& name) : Label(parent, name) {
    SetClassName(QStringLiteral("TDBText"));
    link_.OnDataChange = [this] {
        db::Field* f = Field();
        SetCaption(f ? f->DisplayText() : QString());
    };
}

}  // namespace ui
