#include "platform/ui/DBCtrls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QKeySequence>
#include <QPixmap>
#include <QStyle>
#include <QSignalBlocker>
#include <stdexcept>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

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

// Typing into a control whose dataset browses puts the dataset in edit state
// first; false when it can't be edited: the key is swallowed. userAction runs a
// step at the handler boundary (the control's UserAction).
template <class UserAction>
bool EditForKey(QKeyEvent* e, bool readOnly, FieldDataLink& link, UserAction userAction) {
    if (!ChangesText(e) || readOnly) return true;
    bool editing = false;
    userAction([&] { editing = link.Edit(); });
    if (!editing) e->accept();
    return editing;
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
    // A text longer than the edit shows its start until the user goes into it.
    if (!hasFocus()) setCursorPosition(0);
}

void DBEdit::WriteField() { Field()->SetAsString(Text()); }

void DBEdit::keyPressEvent(QKeyEvent* e) {
    if (EditForKey(e, readOnly_, link_, [this](const auto& step) { UserAction(step); })) Edit::keyPressEvent(e);
}

void DBEdit::UserChanged() {
    link_.Modified();
    FireChange();
}

// Entering takes the field's mask again, so a mask given to the field after its
// dataset opened holds from the first entry on. A field without a mask leaves the
// edit's own (a date edit keeps its date mask).
void DBEdit::DoEnter() {
    if (db::Field* f = Field(); f && !f->EditMask().isEmpty()) SetEditMask(f->EditMask());
    Edit::DoEnter();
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

DBDateEdit::DBDateEdit(QWidget* parent, const QString& name)
    : DBEdit(parent, name, "TDBDateEdit"),
      calendar_(this, [this] { return Date(); }, [this](const QDate& d) { UserAction([&] { Pick(d); }); }) {
    SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    ShowField();
}

void DBDateEdit::Pick(const QDate& date) {
    if (ReadOnly() || !link_.Edit()) return;
    {
        QSignalBlocker block(this);
        setText(DateToText(date));
    }
    link_.Modified();
    link_.UpdateRecord();
    FireChange();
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
    if (ReadOnly() || !link_.CanModify()) return;
    bool canEdit = true;
    if (OnEditing) OnEditing(this, canEdit);
    if (canEdit) CheckBox::nextCheckState();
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
    link_.OnUpdateData = [this] { Field()->SetAsString(Value()); };
}

void DBComboBox::SetValues(const QStringList& values) {
    values_ = values;
    ShowField();
}

QString DBComboBox::Value() const {
    if (values_.isEmpty()) return Text();
    const int i = ItemIndex();
    return i >= 0 && i < values_.size() ? values_[i] : QString();
}

void DBComboBox::ShowField() {
    db::Field* f = Field();
    const QString value = f ? f->AsString() : QString();
    showing_ = true;
    if (values_.isEmpty())
        SetText(value);
    else
        SetItemIndex(int(values_.indexOf(value)));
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

void DBLookupComboBox::SetListSource(db::DataSource* source) { list_.SetDataSource(source); }

void DBLookupComboBox::SetListFields(const QStringList& fields) {
    listFields_ = fields;
    RefreshList();
}

QStringList DBLookupComboBox::ListFields() const {
    if (!listFields_.isEmpty()) return listFields_;
    return {ListField.isEmpty() ? KeyField : ListField};
}

// The rows go into a model of one column per list field; the drop-down is a table
// of them, the closed combo shows the first.
void DBLookupComboBox::RefreshList() {
    keys_.clear();
    db::DataSet* ds = list_.ActiveDataSet();
    db::Field* key = ds ? ds->FindField(KeyField) : nullptr;
    std::vector<db::Field*> shown;
    for (const QString& name : ListFields())
        if (db::Field* f = ds ? ds->FindField(name) : nullptr) shown.push_back(f);
    auto* model = new QStandardItemModel(0, int(std::max<std::size_t>(1, shown.size())), this);
    for (std::size_t c = 0; c < shown.size(); ++c)
        model->setHeaderData(int(c), Qt::Horizontal, shown[c]->DisplayLabel());
    if (key && !shown.empty())
        for (int row = 0; row < ds->RecordCount(); ++row) {
            keys_.push_back(ds->ValueAt(row, *key));
            QList<QStandardItem*> cells;
            for (db::Field* f : shown) cells << new QStandardItem(ds->ValueAt(row, *f).AsString());
            model->appendRow(cells);
        }
    {
        QSignalBlocker block(this);
        setModel(model);  // frees the previous list, which the combo owns
    }
    if (shown.size() > 1) {
        auto* table = new QTableView;
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setShowGrid(false);
        setView(table);
        table->resizeColumnsToContents();
        int width = 0;
        for (int c = 0; c < model->columnCount(); ++c) width += table->columnWidth(c);
        table->setMinimumWidth(width + table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth());
    }
    ShowField();
}

void DBLookupComboBox::focusInEvent(QFocusEvent* e) {
    search_.clear();
    ComboBox::focusInEvent(e);
}

void DBLookupComboBox::Choose(int row) {
    if (row == ItemIndex()) return;
    SetItemIndex(row);
    UserAction([this] { FireClick(); });
    UserAction([this] { UserChanged(); });
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* e) {
    const bool typed = !e->text().isEmpty() && e->text()[0].isPrint() &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (ReadOnly() || (!typed && e->key() != Qt::Key_Backspace)) {
        ComboBox::keyPressEvent(e);
        return;
    }
    auto first = [this](const QString& prefix) {
        for (int row = 0; row < count(); ++row)
            if (itemText(row).startsWith(prefix, Qt::CaseInsensitive)) return row;
        return -1;
    };
    e->accept();
    if (!typed) {
        search_.chop(1);
        if (const int row = search_.isEmpty() ? -1 : first(search_); row >= 0) Choose(row);
        return;
    }
    int row = first(search_ + e->text());
    if (row >= 0) {
        search_ += e->text();
    } else {
        row = first(e->text());
        search_ = row >= 0 ? e->text() : QString();
    }
    if (row >= 0) Choose(row);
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

DBCurrencyEdit::DBCurrencyEdit(QWidget* parent, const QString& name)
    : CurrencyEdit(parent, name, "TcxDBCurrencyEdit") {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        if (Text().trimmed().isEmpty())
            Field()->Clear();
        else
            Field()->SetAsFloat(Value());
    };
    ShowField();
}

void DBCurrencyEdit::SetReadOnly(bool r) {
    readOnly_ = r;
    ShowField();
}

void DBCurrencyEdit::ShowField() {
    db::Field* f = Field();
    setReadOnly(readOnly_ || !f || f->ReadOnly());
    ShowValue(f ? f->AsFloat() : 0.0, !f || f->IsNull());
}

void DBCurrencyEdit::keyPressEvent(QKeyEvent* e) {
    if (EditForKey(e, readOnly_, link_, [this](const auto& step) { UserAction(step); }))
        CurrencyEdit::keyPressEvent(e);
}

void DBCurrencyEdit::CalculatorChosen(double value) {
    if (readOnly_ || !Field() || Field()->ReadOnly() || !link_.Edit()) return;
    ShowValue(value);
    link_.Modified();
    link_.UpdateRecord();
    FireChange();
}

void DBCurrencyEdit::UserChanged() {
    link_.Modified();
    FireChange();
}

// A text that is no number keeps the focus here; a number reaches the field
// before OnExit runs.
void DBCurrencyEdit::DoExit() {
    bool ok = false;
    ParseNumber(Text(), &ok);
    if (!ok) throw std::runtime_error(QStringLiteral("'%1' is not a valid number").arg(Text()).toStdString());
    link_.UpdateRecord();
    CurrencyEdit::DoExit();
    if (Field() && Field()->IsNull()) ShowField();
}

DBButtonEdit::DBButtonEdit(QWidget* parent, const QString& name) : DBEdit(parent, name, "TcxDBButtonEdit") {
    button_ = addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    button_->setToolTip(QStringLiteral("F3"));
    connect(button_, &QAction::triggered, this, [this] { ClickButton(); });
}

void DBButtonEdit::ClickButton() { UserAction([this] { Fire(OnButtonClick, this); }); }

void DBButtonEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier) {
        e->accept();
        ClickButton();
        return;
    }
    DBEdit::keyPressEvent(e);
}

DBImage::DBImage(QWidget* parent, const QString& name) : Image(parent, name) {
    SetClassName(QStringLiteral("TDBImage"));
    setScaledContents(false);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    link_.OnDataChange = [this] {
        db::Field* f = Field();
        if (!f || f->IsNull() || !LoadFromBytes(f->AsBytes())) Clear();
    };
}

bool DBImage::LoadPicture(const QByteArray& bytes) {
    QPixmap p;
    if (!p.loadFromData(bytes) || !link_.Edit()) return false;
    link_.Modified();
    Field()->SetAsBytes(bytes);
    return true;
}

namespace {
struct NavigatorButton {
    const char* name;
    const char* caption;
    const char* hint;
};
// Indexed by NavigateButton.
constexpr NavigatorButton kNavigatorButtons[] = {
    {"nbFirst", "|<", "Primeiro"}, {"nbPrior", "<", "Anterior"},  {"nbNext", ">", "Próximo"},
    {"nbLast", ">|", "Último"},    {"nbInsert", "+", "Inserir"},  {"nbDelete", "-", "Excluir"},
    {"nbEdit", "^", "Editar"},     {"nbPost", "✓", "Gravar"}, {"nbCancel", "x", "Cancelar"},
};
}  // namespace

DBNavigator::DBNavigator(QWidget* parent, const QString& name) : QFrame(parent), Control(this, "TDBNavigator") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (std::size_t i = 0; i < std::size(kNavigatorButtons); ++i) {
        const NavigatorButton& b = kNavigatorButtons[i];
        auto* button = new SpeedButton(this, name + u'_' + QString::fromLatin1(b.name), QString::fromUtf8(b.caption));
        button->SetHint(QString::fromUtf8(b.hint));
        button->setMinimumWidth(button->sizeHint().height() * 3 / 2);
        button->OnClick = [this, i](QObject*) { BtnClick(NavigateButton(i)); };
        row->addWidget(button);
        buttons_.push_back(button);
    }
    UpdateButtons();
}

void DBNavigator::SetVisibleButtons(const std::vector<NavigateButton>& shown) {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setVisible(std::find(shown.begin(), shown.end(), NavigateButton(i)) != shown.end());
}

void DBNavigator::UpdateButtons() {
    db::DataSet* ds = link_.ActiveDataSet();
    const bool active = ds;
    const bool editing = active && ds->State() != db::DataSetState::Browse;
    const bool rows = active && !ds->IsEmpty();
    const bool enabled[] = {rows && !ds->Bof(), rows && !ds->Bof(), rows && !ds->Eof(), rows && !ds->Eof(),
                            active, rows, rows && !editing, editing, editing};
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setEnabled(enabled[i]);
}

void DBNavigator::BtnClick(NavigateButton which) {
    db::DataSet* ds = link_.ActiveDataSet();
    if (!ds) return;
    switch (which) {
        case NavigateButton::First: ds->First(); break;
        case NavigateButton::Prior: ds->Prior(); break;
        case NavigateButton::Next: ds->Next(); break;
        case NavigateButton::Last: ds->Last(); break;
        case NavigateButton::Insert: ds->Insert(); break;
        case NavigateButton::Delete:
            if (ds->IsEmpty()) break;
            if (ConfirmDelete && MessageDlg(DialogText("DeleteRecord"), MsgDlgType::Confirmation,
                                            mbOKCancel) != mrOk)
                break;
            ds->Delete();
            break;
        case NavigateButton::Edit: ds->Edit(); break;
        case NavigateButton::Post: ds->Post(); break;
        case NavigateButton::Cancel: ds->Cancel(); break;
    }
}

DBText::DBText(QWidget* parent, const QString& name) : Label(parent, name) {
    SetClassName(QStringLiteral("TDBText"));
    link_.OnDataChange = [this] {
        db::Field* f = Field();
        SetCaption(f ? f->DisplayText() : QString());
    };
}

}  // namespace ui
