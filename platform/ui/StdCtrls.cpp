#include "platform/ui/StdCtrls.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace ui {

QString ApplyCharCase(const QString& text, CharCase charCase) {
    switch (charCase) {
        case CharCase::UpperCase: return text.toUpper();
        case CharCase::LowerCase: return text.toLower();
        case CharCase::Normal: break;
    }
    return text;
}

QString CaptionWithoutAccelerator(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') out += u'&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(parent), Control(this, "TLabel") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    SetCaption(caption);
}

void Label::SetCaption(const QString& text) {
    caption_ = text;
    setText(CaptionWithoutAccelerator(text));
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    UserAction([this] { FireClick(); });
}

Edit::Edit(QWidget* parent, const QString& name, const char* className) : QLineEdit(parent), Control(this, className) {
    setObjectName(name);
    connect(this, &QLineEdit::textEdited, this, [this] { UserAction([this] { UserChanged(); }); });
}

QString Edit::Text() const { return mask_.IsEmpty() ? text() : mask_.TextOf(displayText()); }

void Edit::SetText(const QString& value) {
    const QString t = ApplyCharCase(value, charCase_);
    if (t == Text()) return;
    {
        QSignalBlocker block(this);
        setText(t);
        // A text longer than the edit shows its start until the user goes into it.
        if (!hasFocus()) setCursorPosition(0);
    }
    FireChange();
}

void Edit::SetCharCase(ui::CharCase c) {
    charCase_ = c;
    QSignalBlocker block(this);
    setText(ApplyCharCase(text(), c));
}

void Edit::SetEditMask(const QString& mask) {
    if (mask == maskText_) return;
    maskText_ = mask;
    mask_ = EditMask::Parse(mask);
    QSignalBlocker block(this);
    const QString keep = Text();
    setInputMask(mask_.QtMask());
    setText(keep);
}

void Edit::SetPasswordChar(QChar c) { setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password); }

void Edit::DoEnter() {
    if (!mask_.IsEmpty()) setCursorPosition(0);
    Control::DoEnter();
}

// The character case applies to what is typed, before the line edit sees it.
void Edit::keyPressEvent(QKeyEvent* e) {
    const QString typed = e->text();
    const QString cased = ApplyCharCase(typed, charCase_);
    if (typed.isEmpty() || cased == typed) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QKeyEvent changed(e->type(), e->key(), e->modifiers(), cased, e->isAutoRepeat(), e->count());
    QLineEdit::keyPressEvent(&changed);
    e->setAccepted(changed.isAccepted());
}

void Edit::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    Guard(this, [this] { Fire(OnDblClick, this); });
}

void Edit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    UserAction([this] { FireClick(); });
}

Memo::Memo(QWidget* parent, const QString& name, const char* className)
    : QPlainTextEdit(parent), Control(this, className) {
    setObjectName(name);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (settingText_) return;
        Truncate();
        UserAction([this] { UserChanged(); });
    });
}

QStringList Memo::Lines() const {
    const QString t = toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void Memo::SetLines(const QStringList& lines) { SetText(lines.join(QLatin1Char('\n'))); }

namespace {

// Where each shown line of a typed line starts and how long it is, for a width
// in pixels; an empty typed line is one empty shown line.
std::vector<std::pair<int, int>> WrapLine(const QString& line, const QFont& font, qreal width) {
    std::vector<std::pair<int, int>> pieces;
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine shown = layout.createLine(); shown.isValid(); shown = layout.createLine()) {
        shown.setLineWidth(width);
        pieces.emplace_back(shown.textStart(), shown.textLength());
    }
    layout.endLayout();
    if (pieces.empty()) pieces.emplace_back(0, 0);
    return pieces;
}

}  // namespace

// The width is the viewport's less the document's margins, as the control lays
// its text out; a memo never shown yet wraps at the width it was given.
QStringList Memo::WrappedLines() const {
    const qreal width = std::max<qreal>(1, viewport()->width() - 2 * document()->documentMargin());
    QStringList shown;
    for (const QString& line : Lines())
        for (const auto& [start, length] : WrapLine(line, font(), width)) shown << line.mid(start, length);
    return shown;
}

void Memo::DeleteWrappedLine(int index) {
    if (index < 0) return;
    const qreal width = std::max<qreal>(1, viewport()->width() - 2 * document()->documentMargin());
    QStringList lines = Lines();
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const auto pieces = WrapLine(lines[l], font(), width);
        if (index >= int(pieces.size())) {
            index -= int(pieces.size());
            continue;
        }
        if (pieces.size() == 1) lines.removeAt(l);
        else lines[l].remove(pieces[size_t(index)].first, pieces[size_t(index)].second);
        SetLines(lines);
        return;
    }
}

void Memo::SetText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t == toPlainText()) return;
    settingText_ = true;
    setPlainText(t);
    settingText_ = false;
    FireChange();
}

// A memo with a maximum length refuses what goes beyond it (typed or pasted).
void Memo::Truncate() {
    if (maxLength_ <= 0 || toPlainText().size() <= maxLength_) return;
    settingText_ = true;
    setPlainText(toPlainText().left(maxLength_));
    moveCursor(QTextCursor::End);
    settingText_ = false;
}

Button::Button(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent), Control(this, "TButton") {
    setObjectName(name);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { UserAction([this] { Click(); }); });
}

void Button::Click() {
    if (modalResult_ != 0)
        if (Form* f = ParentForm()) f->SetModalResult(modalResult_);
    Guard(this, [this] { FireClick(); });
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption, const char* className)
    : QCheckBox(caption, parent), Control(this, className) {
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, [this] { UserAction([this] { StateChanged(); }); });
}

void CheckBox::SetChecked(bool checked) {
    if (checked == isChecked()) return;
    {
        QSignalBlocker block(this);
        setChecked(checked);
    }
    StateChanged();
}

void CheckBox::Click() {
    if (!readOnly_) Guard(this, [this] { SetChecked(!isChecked()); });
}

void CheckBox::nextCheckState() {
    if (!readOnly_) QCheckBox::nextCheckState();
}

RadioButton::RadioButton(QWidget* parent, const QString& name, const QString& caption)
    : QRadioButton(caption, parent), Control(this, "TRadioButton") {
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) UserAction([this] { FireClick(); });
    });
}

void RadioButton::Click() {
    Guard(this, [this] { SetChecked(true); });
}

void RadioButton::SetChecked(bool checked) {
    if (checked == isChecked()) return;
    {
        QSignalBlocker block(this);
        setChecked(checked);
    }
    if (checked) FireClick();
}

ComboBox::ComboBox(QWidget* parent, const QString& name, ComboStyle style, const char* className)
    : QComboBox(parent), Control(this, className), style_(style) {
    setObjectName(name);
    setInsertPolicy(QComboBox::NoInsert);
    SetStyle(style);
    connect(this, &QComboBox::activated, this, [this] {
        UserAction([this] { FireClick(); });
        UserAction([this] { UserChanged(); });
    });
}

void ComboBox::SetStyle(ui::ComboStyle style) {
    style_ = style;
    setEditable(style == ComboStyle::DropDown);
    if (lineEdit())
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { UserAction([this] { UserChanged(); }); });
}

QStringList ComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items << itemText(i);
    return items;
}

void ComboBox::SetItems(const QStringList& items) {
    QSignalBlocker block(this);
    const QString keep = currentText();
    clear();
    QStringList list = items;
    if (sorted_) list.sort(Qt::CaseInsensitive);
    addItems(list);
    setCurrentIndex(findText(keep));
    if (style_ == ComboStyle::DropDown) setEditText(keep);
    ItemsChanged();
}

void ComboBox::SetItemIndex(int index) {
    QSignalBlocker block(this);
    setCurrentIndex(index);
}

void ComboBox::SetText(const QString& text) {
    QSignalBlocker block(this);
    if (style_ == ComboStyle::DropDownList) {
        setCurrentIndex(findText(text));
    } else {
        setCurrentIndex(findText(text));
        setEditText(text);
    }
}

void ComboBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted) SetItems(Items());
}

void ComboBox::SetReadOnly(bool r) {
    readOnly_ = r;
    if (lineEdit()) lineEdit()->setReadOnly(r);
}

void ComboBox::showPopup() {
    if (!readOnly_) QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    if (readOnly_ && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        e->ignore();
        return;
    }
    const QString cased = ApplyCharCase(e->text(), charCase_);
    if (e->text().isEmpty() || cased == e->text()) {
        QComboBox::keyPressEvent(e);
        return;
    }
    QKeyEvent changed(e->type(), e->key(), e->modifiers(), cased, e->isAutoRepeat(), e->count());
    QComboBox::keyPressEvent(&changed);
    e->setAccepted(changed.isAccepted());
}

GroupBox::GroupBox(QWidget* parent, const QString& name, const QString& caption)
    : QGroupBox(caption, parent), Control(this, "TGroupBox") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void GroupBox::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    AlignChildren(this);
}

QString CommaText(const QStringList& items) {
    QStringList parts;
    for (const QString& s : items)
        parts << (s.contains(u' ') || s.contains(u',') ? u'"' + QString(s).replace(u'"', QLatin1String("\"\"")) + u'"' : s);
    return parts.join(u',');
}

QStringList CommaTextItems(const QString& text) {
    QStringList items;
    QString current;
    bool quoted = false;
    for (int i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text[i] : QChar(u',');
        if (c == u'"') {
            if (quoted && i + 1 < text.size() && text[i + 1] == u'"') {
                current += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u',' && !quoted) {
            if (!current.trimmed().isEmpty()) items << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    return items;
}

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent), Control(this, "TListBox") {
    setObjectName(name);
}

void ListBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_) sortItems();
}

QStringList ListBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items << item(i)->text();
    return items;
}

void ListBox::SetItems(const QStringList& items) {
    clear();
    QStringList list = items;
    if (sorted_) list.sort(Qt::CaseInsensitive);
    addItems(list);
}

void ListBox::Add(const QString& text) {
    addItem(text);
    if (sorted_) sortItems();
}

void ListBox::Remove(const QString& text) {
    for (int i = count() - 1; i >= 0; --i)
        if (item(i)->text() == text) delete takeItem(i);
}

QString ListBox::Selected() const { return currentRow() >= 0 ? currentItem()->text() : QString(); }

void ListBox::Select(const QString& text) {
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == text) setCurrentRow(i);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QListWidget::mouseDoubleClickEvent(e);
    UserAction([this] { Fire(OnDblClick, this); });
}

}  // namespace ui
