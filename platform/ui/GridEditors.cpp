/*
 * Builds the editor widget for a grid cell, fills it from the record and writes the result back to
 * the model. GridDelegate asks its EditorHost for the column's settings, creates one of the
 * private editor classes below, and later recognises that class again to load or store its value.
 * Lists, memos and button edits also call back into the delegate while open, to commit, refill or
 * reload themselves. CellValidation stands beside this: it keeps the last refused value and has
 * the view reopen the cell. Since host actions may change the grid's rows, the callbacks hold
 * persistent indexes and test them before use.
 */
#include "platform/ui/GridEditors.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QRegularExpressionValidator>
#include <QStyle>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/CurrEdit.h"

namespace ui {

namespace {

// Items shown and, in the same order, the values they write. Before the list
// drops down, OnInitPopup may change the items (Refill reads them again).
class ListEditor : public QComboBox {
public:
    ListEditor(QWidget* parent, const QStringList& items, QStringList values, bool freeText) : QComboBox(parent) {
        if (freeText) {
            setEditable(true);
            // By default the combo box would add typed text as a new item, with no entry in
            // values_ to match, and the two lists would fall out of step.
            setInsertPolicy(QComboBox::NoInsert);
        }
        Fill(items, std::move(values));
    }
    void Fill(const QStringList& items, QStringList values) {
        // Read before clear(), while the old items still match the old values_. The choice is
        // restored by value and not by position, so it survives a refill that reorders the rows.
        const QVariant current = Value();
        clear();
        addItems(items);
        values_ = std::move(values);
        if (current.isValid()) Show(current.toString());
    }
    void Show(const QString& value) {
        // A value not in the list gives -1, which leaves nothing selected. With duplicate values
        // the first one is shown.
        setCurrentIndex(int(values_.indexOf(value)));
        if (isEditable() && currentIndex() < 0) setEditText(value);
    }
    // The value of the chosen item; in a list that takes typed values, what was
    // typed when it is not one of the items (nothing typed: no value).
    QVariant Value() const {
        // Goes by the text, because the index may still be that of an item picked before the
        // typing. With items Red, Blue and values R, B, the text "Blue" gives "B", "Green" gives
        // "Green", and an empty text that is no item gives an invalid variant.
        if (isEditable()) {
            const QString typed = currentText();
            const int shown = findText(typed, Qt::MatchExactly);
            if (shown < 0) return typed.isEmpty() ? QVariant() : QVariant(typed);
            return shown < values_.size() ? QVariant(values_.at(shown)) : QVariant();
        }
        const int i = currentIndex();
        return i >= 0 && i < values_.size() ? QVariant(values_.at(i)) : QVariant();
    }
    // Whether there is a value to write.
    bool Chosen() const { return isEditable() || currentIndex() >= 0; }
    std::function<void()> OnInitPopup;
    void showPopup() override {
        if (OnInitPopup) OnInitPopup();
        QComboBox::showPopup();
    }

private:
    QStringList values_;
};

// A long text: the cell shows its first line; the whole text is edited in a
// pop-up under the cell, and only OK hands it to the record.
class MemoEditor : public QLineEdit {
public:
    // The pop-up is a child of the line edit, so it is destroyed with the cell's editor. The line
    // itself is read-only: changes are made in the memo.
    MemoEditor(QWidget* parent, int maxLength) : QLineEdit(parent), popup_(new QFrame(this, Qt::Popup)) {
        setReadOnly(true);
        QAction* button = addAction(style()->standardIcon(QStyle::SP_ArrowDown), TrailingPosition);
        connect(button, &QAction::triggered, this, [this] { OpenPopup(); });
        popup_->setObjectName(QStringLiteral("memoPopup"));
        popup_->setFrameShape(QFrame::Box);
        auto* layout = new QVBoxLayout(popup_);
        memo_ = new QPlainTextEdit(popup_);
        memo_->setObjectName(QStringLiteral("memo"));
        layout->addWidget(memo_);
        if (maxLength > 0) connect(memo_, &QPlainTextEdit::textChanged, this, [this, maxLength] { Limit(maxLength); });
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, popup_);
        layout->addWidget(buttons);
        // The text and the flag are set before OnAccepted runs, because the delegate's callback
        // commits at once and setModelData reads both. The pop-up is hidden first, since that
        // callback also closes this editor.
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            text_ = memo_->toPlainText();
            accepted_ = true;
            setText(text_.section(QLatin1Char('\n'), 0, 0));
            popup_->hide();
            if (OnAccepted) OnAccepted();
        });
        // Only the pop-up goes away: text_ and accepted_ keep their state, and the cell's editor
        // stays open.
        connect(buttons, &QDialogButtonBox::rejected, popup_, &QWidget::hide);
    }
    void Show(const QString& text) {
        text_ = text;
        setText(text.section(QLatin1Char('\n'), 0, 0));
    }
    const QString& Value() const { return text_; }
    // Closing the cell without OK leaves the record as it was.
    bool Accepted() const { return accepted_; }
    void OpenPopup() {
        // Loaded afresh at each opening, so text left behind by a cancelled edit does not come
        // back.
        memo_->setPlainText(text_);
        // At least some 50 characters wide, so that a narrow column still gives room to write; a
        // wider cell sets its own width.
        const int width = std::max(this->width(), fontMetrics().averageCharWidth() * 50);
        popup_->resize(width, fontMetrics().lineSpacing() * 8 + 60);
        // A pop-up is a window of its own and is placed in screen coordinates, hence the mapping
        // of the cell's lower left corner.
        popup_->move(mapToGlobal(QPoint(0, height())));
        popup_->show();
        memo_->setFocus();
    }
    std::function<void()> OnAccepted;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Down && e->modifiers() == Qt::AltModifier) || e->key() == Qt::Key_F2) {
            OpenPopup();
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    // What goes past the limit, typed or pasted, is cut off.
    void Limit(int maxLength) {
        // QPlainTextEdit has no length limit of its own, so the text is cut after each change. The
        // cut is made at the end, not where the typing was: with a limit of 5, an "x" typed after
        // the "a" of "abcde" gives "axbcd".
        const QString text = memo_->toPlainText();
        if (text.size() <= maxLength) return;
        // Without the blocker, setPlainText would emit textChanged and enter Limit again. It also
        // puts the cursor at the start, so the cursor is then moved to the end.
        const QSignalBlocker quiet(memo_);
        memo_->setPlainText(text.left(maxLength));
        memo_->moveCursor(QTextCursor::End);
    }

    QFrame* popup_;
    QPlainTextEdit* memo_ = nullptr;
    QString text_;
    bool accepted_ = false;
};

// A number stepped within the column's range; whole numbers for integer fields.
class SpinEditor : public QDoubleSpinBox {
public:
    SpinEditor(QWidget* parent, const CellEditor& settings, bool whole) : QDoubleSpinBox(parent) {
        setDecimals(whole ? 0 : 2);
        // A maximum below the minimum is raised to it: 10 and 5 give a range of 10 to 10.
        setRange(settings.spinMinimum, std::max(settings.spinMinimum, settings.spinMaximum));
        setSingleStep(settings.spinIncrement);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // A spin box has no blank state, so Null opens at zero, or at the minimum when that is higher:
    // a minimum of 5 gives 5, one of -10 gives 0.
    void Show(const db::Value& v) { setValue(v.IsNull() ? std::max(0.0, minimum()) : v.AsFloat()); }
};

// A date with its calendar; the earliest date the edit allows shows blank and
// stands for no date.
class DateEditor : public QDateEdit {
public:
    explicit DateEditor(QWidget* parent) : QDateEdit(parent) {
        setCalendarPopup(true);
        setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Qt shows this text in place of the minimum date, but only if it is not empty, hence the
        // single space.
        setSpecialValueText(QStringLiteral(" "));
    }
    // Show and Value must agree on the minimum date as the mark for no date, so that a Null field
    // opened and committed unchanged stays Null.
    void Show(const QDate& date) { setDate(date.isValid() ? date : minimumDate()); }
    QVariant Value() const { return date() == minimumDate() ? QVariant() : QVariant(date()); }
};

// A number typed with the workstation's separators and the format's decimals;
// blank is no value.
class NumberEditor : public QLineEdit {
public:
    NumberEditor(QWidget* parent, const QString& displayFormat) : QLineEdit(parent), format_(displayFormat) {
        // A format of ",0.00" becomes "0.00" here.
        format_.remove(QLatin1Char(','));  // typed without grouping
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Digits with grouping, one decimal separator: every text it accepts but a
        // lone sign is a number.
        const auto& fs = text::FormatSettings::Current();
        // Escaped because a separator such as "." has a meaning of its own in a regular
        // expression.
        const QString group = QRegularExpression::escape(QString(fs.ThousandSeparator));
        const QString decimal = QRegularExpression::escape(QString(fs.DecimalSeparator));
        // With "," and "." as separators, "-1,234.5" can be typed and "1.2.3" cannot. The
        // validator is given this editor as its parent, because setValidator does not take
        // ownership.
        setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("-?[0-9%1]*(%2[0-9]*)?").arg(group, decimal)), this));
    }
    void Show(const db::Value& v) { setText(v.IsNull() ? QString() : FormatNumber(v.AsFloat(), format_)); }
    // Blank clears the field; a text that is no number leaves it as it was.
    void Write(QAbstractItemModel* model, const QModelIndex& index) const {
        if (text().trimmed().isEmpty()) {
            model->setData(index, QVariant(), Qt::EditRole);
            return;
        }
        bool ok = false;
        const double v = ParseNumber(text(), &ok);
        if (ok) model->setData(index, v, Qt::EditRole);
    }

private:
    QString format_;
};

// A text with a search button inside; F3 presses it.
class ButtonEditor : public QLineEdit {
public:
    explicit ButtonEditor(QWidget* parent) : QLineEdit(parent) {
        QAction* button = addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), TrailingPosition);
        button->setObjectName(QStringLiteral("button"));
        connect(button, &QAction::triggered, this, [this] { Press(); });
    }
    std::function<void()> OnButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Only the bare key counts; F3 with a modifier goes on to the line edit.
        if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier) {
            Press();
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    void Press() {
        if (OnButton) OnButton();
    }
};

// The column's format wins, then the field's, then two decimals with grouping.
QString CurrencyFormat(const QString& columnFormat, const db::Field* f) {
    if (!columnFormat.isEmpty()) return columnFormat;
    return f && !f->DisplayFormat().isEmpty() ? f->DisplayFormat() : QStringLiteral(",0.00");
}

// The look-up dataset's rows as list texts and keys, read without moving it.
std::pair<QStringList, QStringList> LookupRows(const CellEditor& settings) {
    QStringList texts, keys;
    db::DataSet* list = settings.lookup;
    const db::Field* key = list && list->Active() ? list->FindField(settings.keyField) : nullptr;
    const db::Field* shown = list && list->Active() ? list->FindField(settings.listField) : nullptr;
    // A missing or closed dataset, or a wrong field name, gives two empty lists, so the editor
    // opens with nothing to choose instead of raising.
    if (!key || !shown) return {};
    // Rows are read by number, so the dataset's current record stays put. Both lists grow
    // together, which keeps entry i of each on the same row.
    for (int row = 0; row < list->RecordCount(); ++row) {
        keys << list->ValueAt(row, *key).AsString();
        texts << list->ValueAt(row, *shown).AsString();
    }
    return {texts, keys};
}

}  // namespace

bool CellEditor::Checked(const db::Value& v) const {
    // Null is never ticked. With "1;Y" the values "1", "Y" and "y" are; the parts are not trimmed,
    // so a space after the ";" would count as part of the value.
    return !v.IsNull() && valueChecked.split(QLatin1Char(';')).contains(v.AsString(), Qt::CaseInsensitive);
}

// split returns at least one part even when there is no ";", so first() always has an element:
// "1;Y" writes "1".
QString CellEditor::CheckValue(bool on) const { return (on ? valueChecked : valueUnchecked).split(QLatin1Char(';')).first(); }

std::optional<QString> CellEditor::ShownText(const db::Value& v) const {
    switch (kind) {
        case ColumnEditor::Combo: {
            // With items Open, Closed and values O, C, the value "C" is found at 1 and shows
            // "Closed", while "X" is not found and shows as "X". The size test covers a values
            // list longer than the items.
            const int i = int(Values().indexOf(v.AsString()));
            return i >= 0 && i < items.size() ? items.at(i) : v.AsString();
        }
        case ColumnEditor::Lookup:
            // Painting must not raise: a list without the named fields shows the key.
            if (v.IsNull() || !lookup || !lookup->Active() || !lookup->FindField(keyField) ||
                !lookup->FindField(listField))
                return v.AsString();
            return lookup->Lookup(keyField, {v}, listField).AsString();
        default: return std::nullopt;
    }
}

db::Value FieldValueOf(const QVariant& value) {
    switch (value.typeId()) {
        // An invalid variant has this type; it is how the date, number and list editors report a
        // blank.
        case QMetaType::UnknownType: return db::Value();
        case QMetaType::QDate: return value.toDate().isValid() ? db::Value(value.toDate()) : db::Value();
        case QMetaType::Double: return db::Value(value.toDouble());
        default: return db::Value(value.toString());
    }
}

// The editor reopens on the next turn of the event loop: the view closes it only
// after setModelData returns.
bool CellValidation::Accept(QAbstractItemView& view, const QModelIndex& index, QVariant& value, const Check& check) {
    // Copied first, because the check may rewrite the value even as it refuses it. What is offered
    // again is what the user typed.
    const QVariant typed = value;
    QString error;
    if (check) check(value, error);
    // Only one refusal is kept at a time, so accepting a value in any cell forgets the one refused
    // elsewhere.
    if (error.isEmpty()) {
        error_.clear();
        index_ = QPersistentModelIndex();
        value_ = {};
        return true;
    }
    error_ = error;
    index_ = index;
    value_ = typed;
    // The view is the timer's context, so nothing runs if it is destroyed first. The persistent
    // index follows its row if rows move, and turns invalid if the row goes.
    QTimer::singleShot(0, &view, [&view, at = QPersistentModelIndex(index)] {
        if (at.isValid()) view.edit(at);
    });
    return false;
}

QVariant CellValidation::Refused(const QModelIndex& index) const {
    // The validity test is needed because two invalid indexes compare equal.
    return index_.isValid() && index_ == index ? value_ : QVariant();
}

GridDelegate::GridDelegate(QObject* parent, EditorHost& host) : QStyledItemDelegate(parent), host_(host) {}

QWidget* GridDelegate::ListEditorFor(QWidget* parent, const CellEditor& settings, const QModelIndex& index) const {
    // A look-up reads its rows now; a combo takes its fixed lists. Free text is passed on for
    // combos only, so a look-up accepts nothing but its rows.
    const auto [texts, keys] =
        settings.kind == ColumnEditor::Lookup ? LookupRows(settings) : std::pair{settings.items, settings.Values()};
    auto* editor = new ListEditor(parent, texts, keys, settings.kind == ColumnEditor::Combo && settings.freeText);
    // Qt declares createEditor const, while the signals and host actions used in the callbacks
    // need a non-const delegate.
    auto* self = const_cast<GridDelegate*>(this);
    const QPersistentModelIndex cell(index);
    // A choice is a whole change: it reaches the record without leaving the cell.
    connect(editor, &QComboBox::activated, self, [self, editor, cell] {
        emit self->commitData(editor);
        if (cell.isValid()) self->host_.EditorAction(cell, EditorEvent::Change);
    });
    editor->OnInitPopup = [self, editor, cell] {
        if (!cell.isValid()) return;
        self->host_.EditorAction(cell, EditorEvent::InitPopup);
        // The settings are asked for again, since the handler may have changed or replaced them;
        // the reference passed at creation is not kept for this reason.
        const CellEditor* c = self->host_.EditorOf(cell);
        if (!c) return;
        if (c->kind == ColumnEditor::Lookup) {
            const auto [t, k] = LookupRows(*c);
            editor->Fill(t, k);
        } else {
            editor->Fill(c->items, c->Values());
        }
    };
    return editor;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // No settings means the Default kind, so the cases for the other kinds may use the pointer
    // without a test.
    const CellEditor* settings = host_.EditorOf(index);
    const ColumnEditor kind = settings ? settings->kind : ColumnEditor::Default;
    auto* self = const_cast<GridDelegate*>(this);
    switch (kind) {
        case ColumnEditor::Check: return nullptr;
        case ColumnEditor::Combo:
        case ColumnEditor::Lookup: return ListEditorFor(parent, *settings, index);
        case ColumnEditor::Date: return new DateEditor(parent);
        case ColumnEditor::Currency: return new NumberEditor(parent, CurrencyFormat(host_.FormatOf(index), host_.FieldOf(index)));
        case ColumnEditor::ButtonEdit: {
            auto* editor = new ButtonEditor(parent);
            const QPersistentModelIndex cell(index);
            // The handler usually writes the field itself: the editor then shows it.
            editor->OnButton = [self, editor, cell] {
                if (!cell.isValid()) return;
                self->host_.EditorAction(cell, EditorEvent::ButtonClick);
                // The handler may have removed or reloaded the row, hence the second test of the
                // index.
                if (cell.isValid()) self->setEditorData(editor, cell);
            };
            return editor;
        }
        case ColumnEditor::Memo: {
            auto* editor = new MemoEditor(parent, settings->maxLength);
            // The commit must come first: closing disposes of the editor whose text is to be read.
            editor->OnAccepted = [self, editor] {
                emit self->commitData(editor);
                emit self->closeEditor(editor);
            };
            // Put off until the view has placed the editor and loaded its text, as OpenPopup needs
            // both. With the editor as context, the call is dropped if the cell closes before
            // that.
            QTimer::singleShot(0, editor, [editor] { editor->OpenPopup(); });
            return editor;
        }
        case ColumnEditor::Spin: {
            const db::Field* f = host_.FieldOf(index);
            return new SpinEditor(parent, *settings, f && f->DataType() == db::FieldType::Integer);
        }
        case ColumnEditor::Default: break;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Qt's factory picks the widget by the type of the cell's data, so it may not be a line edit;
    // the length limit is then not applied.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && settings && settings->maxLength > 0)
        line->setMaxLength(settings->maxLength);
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const db::Value v = host_.EditValue(index);
    // The private editors have no Q_OBJECT, so only dynamic_cast can tell them apart. An editor
    // class added here needs its branch in setModelData too, unless the base class handles its
    // value.
    if (auto* list = dynamic_cast<ListEditor*>(editor)) return list->Show(v.AsString());
    if (auto* date = dynamic_cast<DateEditor*>(editor)) return date->Show(v.IsNull() ? QDate() : v.AsDateTime().date());
    if (auto* number = dynamic_cast<NumberEditor*>(editor)) return number->Show(v);
    if (auto* button = dynamic_cast<ButtonEditor*>(editor)) return button->setText(v.AsString());
    if (auto* memo = dynamic_cast<MemoEditor*>(editor)) return memo->Show(v.AsString());
    if (auto* spin = dynamic_cast<SpinEditor*>(editor)) return spin->Show(v);
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* list = dynamic_cast<ListEditor*>(editor)) {
        // A list with nothing selected writes nothing, so a record value that is not among the
        // items survives opening and closing the cell. A free-text list always writes, and a blank
        // one clears the field.
        if (list->Chosen()) model->setData(index, list->Value(), Qt::EditRole);
        return;
    }
    if (auto* date = dynamic_cast<DateEditor*>(editor)) {
        model->setData(index, date->Value(), Qt::EditRole);
        return;
    }
    if (auto* number = dynamic_cast<NumberEditor*>(editor)) return number->Write(model, index);
    if (auto* memo = dynamic_cast<MemoEditor*>(editor)) {
        if (memo->Accepted()) model->setData(index, memo->Value(), Qt::EditRole);
        return;
    }
    if (auto* spin = dynamic_cast<SpinEditor*>(editor)) {
        model->setData(index, spin->value(), Qt::EditRole);
        return;
    }
    // Plain text and button editors end here: the base class writes the widget's user property,
    // which for a line edit is its text.
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace ui
