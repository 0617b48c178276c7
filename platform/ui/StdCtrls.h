#pragma once
// The standard controls: label, edit, memo, button, check box, radio button, combo
// box and group box. Setting a value from code runs the same events the system's
// controls run for it (a check box's OnClick when Checked changes, an edit's
// OnChange when its text changes), directly, so an exception in them reaches the
// code that set the value.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/Control.h"
#include "platform/ui/Mask.h"

namespace ui {

enum class CharCase { Normal, UpperCase, LowerCase };

// Applies a character case to a text.
TARVO_PLATFORM_API QString ApplyCharCase(const QString& text, CharCase charCase);
// A caption as shown: "&&" is an ampersand, a single "&" marks the accelerator.
TARVO_PLATFORM_API QString CaptionWithoutAccelerator(const QString& caption);
// Texts joined as Delphi's CommaText writes them: an item with a blank or comma in
// double quotes (a quote inside doubled), items separated by commas; and back.
TARVO_PLATFORM_API QString CommaText(const QStringList& items);
TARVO_PLATFORM_API QStringList CommaTextItems(const QString& text);

class TARVO_PLATFORM_API Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& text) override;
    void SetAlignment(Qt::Alignment a) { setAlignment(a); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString caption_;
};

class TARVO_PLATFORM_API Edit : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent, const QString& name = {}, const char* className = "TEdit");

    QString Text() const;
    void SetText(const QString& text);
    ui::CharCase GetCharCase() const { return charCase_; }
    void SetCharCase(ui::CharCase c);
    QString GetEditMask() const { return maskText_; }
    void SetEditMask(const QString& mask);
    void SetPasswordChar(QChar c);
    void SetMaxLength(int n) { setMaxLength(n > 0 ? n : 32767); }
    bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool r) override { setReadOnly(r); }
    void SelectAll() { selectAll(); }
    bool Modified() const { return isModified(); }
    // A masked edit is entered at its first position, so typing fills the mask.
    void DoEnter() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A change the user made (typing, paste): data-aware edits put their field in
    // edit state here.
    virtual void UserChanged() { FireChange(); }

private:
    ui::CharCase charCase_ = ui::CharCase::Normal;
    QString maskText_;
    EditMask mask_;
};

class TARVO_PLATFORM_API Memo : public QPlainTextEdit, public Control {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent, const QString& name = {}, const char* className = "TMemo");

    // The lines as typed (hard breaks only).
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    // The lines as the control shows them: each typed line wrapped at word
    // boundaries (a word longer than the width anywhere) to the memo's width.
    QStringList WrappedLines() const;
    // Removes one shown line; the rest of its typed line wraps anew. An index
    // outside the shown lines does nothing.
    void DeleteWrappedLine(int index);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text);
    void SetMaxLength(int n) { maxLength_ = n; }
    int MaxLength() const { return maxLength_; }
    bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool r) override { setReadOnly(r); }
    EnterRole GetEnterRole() const override { return EnterRole::KeepInMemo; }

protected:
    virtual void UserChanged() { FireChange(); }

private:
    void Truncate();
    int maxLength_ = 0;
    bool settingText_ = false;
};

class TARVO_PLATFORM_API Button : public QPushButton, public Control {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return text(); }
    void SetCaption(const QString& t) override { setText(t); }
    // The modal result the button gives its form when clicked.
    int GetModalResult() const { return modalResult_; }
    void SetModalResult(int r) { modalResult_ = r; }
    void Click() override;

private:
    int modalResult_ = 0;
};

class TARVO_PLATFORM_API CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name = {}, const QString& caption = {}, const char* className = "TCheckBox");
    QString Caption() const override { return text(); }
    void SetCaption(const QString& t) override { setText(t); }
    bool Checked() const { return isChecked(); }
    // Runs OnClick when the state changes, as the system's check box does.
    void SetChecked(bool checked);
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool r) override { readOnly_ = r; }
    void Click() override;

protected:
    void nextCheckState() override;
    virtual void StateChanged() { FireClick(); }

private:
    bool readOnly_ = false;
};

class TARVO_PLATFORM_API RadioButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    RadioButton(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return text(); }
    void SetCaption(const QString& t) override { setText(t); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    void Click() override;
};

enum class ComboStyle { DropDown, DropDownList };

class TARVO_PLATFORM_API ComboBox : public QComboBox, public Control {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name = {}, ComboStyle style = ComboStyle::DropDown,
             const char* className = "TComboBox");

    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    ui::ComboStyle Style() const { return style_; }
    void SetStyle(ui::ComboStyle style);
    void SetSorted(bool sorted);
    ui::CharCase GetCharCase() const { return charCase_; }
    void SetCharCase(ui::CharCase c) { charCase_ = c; }
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool r) override;

protected:
    // The item list was replaced (data-aware combos show their field again).
    virtual void ItemsChanged() {}
    void showPopup() override;
    void keyPressEvent(QKeyEvent* e) override;
    // The user chose an item or typed: data-aware combos edit their field here.
    virtual void UserChanged() { FireChange(); }

private:
    ui::ComboStyle style_;
    ui::CharCase charCase_ = ui::CharCase::Normal;
    bool sorted_ = false;
    bool readOnly_ = false;
};

class TARVO_PLATFORM_API GroupBox : public QGroupBox, public Control {
    Q_OBJECT
public:
    GroupBox(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return title(); }
    void SetCaption(const QString& t) override { setTitle(t); }
    bool IsContainer() const override { return true; }

protected:
    void resizeEvent(QResizeEvent* e) override;
};

// A list of texts to pick from; double-clicking runs OnDblClick.
class TARVO_PLATFORM_API ListBox : public QListWidget, public Control {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name = {});
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    void Add(const QString& item);
    void Remove(const QString& item);
    // The selected text; empty when none.
    QString Selected() const;
    void Select(const QString& item);
    // The items as Delphi's CommaText writes them (see CommaText below).
    QString CommaText() const { return ui::CommaText(Items()); }
    void SetCommaText(const QString& text) { SetItems(CommaTextItems(text)); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool sorted_ = false;
};

}  // namespace ui
