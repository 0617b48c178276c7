#pragma once
// The data-aware controls: each shows one field of a data source's current record
// and writes the user's change back. Edits, memos and date edits write when the
// user leaves them (their exit step, before OnExit), so a save that first clears
// the active control sees the typed text; check boxes, radio groups and combos
// write as soon as the user chooses. Typing into a control whose dataset browses
// puts it in edit state; a field that cannot change refuses the typing.
#include <QDate>

#include "platform/ui/Buttons.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/DataLink.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"

namespace ui {

// What every data-aware control offers: its data source and field.
class TARVO_PLATFORM_API DataAware {
public:
    virtual ~DataAware();
    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    FieldDataLink& Link() { return link_; }

protected:
    FieldDataLink link_;
};

class TARVO_PLATFORM_API DBEdit : public Edit, public DataAware {
    Q_OBJECT
public:
    DBEdit(QWidget* parent, const QString& name = {}, const char* className = "TDBEdit");
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool r) override;
    void DoEnter() override;
    void DoExit() override;

protected:
    void UserChanged() override;
    void keyPressEvent(QKeyEvent* e) override;
    virtual void ShowField();
    virtual void WriteField();

private:
    bool readOnly_ = false;
};

class TARVO_PLATFORM_API DBMemo : public Memo, public DataAware {
    Q_OBJECT
public:
    DBMemo(QWidget* parent, const QString& name = {});
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool r) override;
    void DoExit() override;

protected:
    void UserChanged() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool readOnly_ = false;
};

// A date edit on a date field: blank is Null; an invalid date is refused on exit.
class TARVO_PLATFORM_API DBDateEdit : public DBEdit {
    Q_OBJECT
public:
    DBDateEdit(QWidget* parent, const QString& name = {});
    QDate Date() const;
    // Opens the calendar pop-up; a day picked there is written into the field.
    QCalendarWidget* ShowCalendar() { return calendar_.Open(); }

protected:
    void ShowField() override;
    void WriteField() override;

private:
    void Pick(const QDate& date);
    CalendarButton calendar_;
};

// A check box whose field holds ValueChecked or ValueUnchecked ("1"/"0" on the
// system's screens; several accepted values may be given separated by ';', the
// first is the one written).
class TARVO_PLATFORM_API DBCheckBox : public CheckBox, public DataAware {
    Q_OBJECT
public:
    DBCheckBox(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const QString& v);
    QString ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const QString& v);
    // Asked before the user's change of the box: a handler that clears canEdit
    // keeps the box and its field as they are.
    std::function<void(QObject* sender, bool& canEdit)> OnEditing;

protected:
    void StateChanged() override;
    void nextCheckState() override;

private:
    void ShowField();
    bool showing_ = false;
    QString valueChecked_ = QStringLiteral("True");
    QString valueUnchecked_ = QStringLiteral("False");
};

// A radio group whose items stand for Values (or for their own captions when no
// values are given).
class TARVO_PLATFORM_API DBRadioGroup : public RadioGroup, public DataAware {
    Q_OBJECT
public:
    DBRadioGroup(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QStringList Values() const { return values_; }
    void SetValues(const QStringList& values);
    // The value of the checked item ("" when none).
    QString Value() const;

protected:
    void IndexChanged() override;
    void ItemsChanged() override { ShowField(); }

private:
    void ShowField();
    QStringList values_;
    bool showing_ = false;
};

// A combo box on a field. With Values, item i is shown by its caption and stands
// for Values[i] in the field, so the captions may be translated; without, an item
// is its own value.
class TARVO_PLATFORM_API DBComboBox : public ComboBox, public DataAware {
    Q_OBJECT
public:
    DBComboBox(QWidget* parent, const QString& name = {}, ComboStyle style = ComboStyle::DropDown);
    QStringList Values() const { return values_; }
    void SetValues(const QStringList& values);
    // The value the field gets for the shown item or text.
    QString Value() const;

protected:
    void UserChanged() override;
    void ItemsChanged() override { ShowField(); }

private:
    void ShowField();
    QStringList values_;
    bool showing_ = false;
};

// A look-up combo: lists the rows of ListSource's dataset and writes the chosen
// row's KeyField into the data field. The drop-down shows ListField, or every
// field of ListFields in columns, the first of them in the closed combo. Typing
// chooses the first row whose shown text starts with what was typed since the
// combo took the focus (Backspace takes the last letter back; a letter that
// matches nothing starts the search again).
class TARVO_PLATFORM_API DBLookupComboBox : public ComboBox, public DataAware {
    Q_OBJECT
public:
    DBLookupComboBox(QWidget* parent, const QString& name = {});
    ~DBLookupComboBox() override;
    void SetListSource(db::DataSource* source);
    QString KeyField, ListField;
    void SetListFields(const QStringList& fields);
    QStringList ListFields() const;
    // The typed text the search holds.
    QString SearchText() const { return search_; }
    // Reloads the list from the list dataset.
    void RefreshList();
    // The key of the chosen row (Null when none).
    db::Value KeyValue() const;

protected:
    void UserChanged() override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void ShowField();
    void Choose(int row);
    QStringList listFields_;
    QString search_;
    DataSourceLink list_{[this](db::DataEvent e) {
        if (e == db::DataEvent::ActiveChanged || e == db::DataEvent::DataSetChanged || e == db::DataEvent::SourceGone)
            RefreshList();
    }};
    std::vector<db::Value> keys_;
    bool showing_ = false;
};

// A currency edit on a number field: blank is Null; the number typed reaches the
// field when the user leaves the edit, and a text that is none is refused there.
class TARVO_PLATFORM_API DBCurrencyEdit : public CurrencyEdit, public DataAware {
    Q_OBJECT
public:
    DBCurrencyEdit(QWidget* parent, const QString& name = {});
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool r) override;
    void DoExit() override;

protected:
    void UserChanged() override;
    void keyPressEvent(QKeyEvent* e) override;
    // The calculator's value goes into the field (the row put into edit first).
    void CalculatorChosen(double value) override;

private:
    void ShowField();
    bool readOnly_ = false;
};

// An edit on a field with a search button inside it; the button and F3 run
// OnButtonClick (a look-up that usually fills the field).
class TARVO_PLATFORM_API DBButtonEdit : public DBEdit {
    Q_OBJECT
public:
    DBButtonEdit(QWidget* parent, const QString& name = {});
    NotifyEvent OnButtonClick;
    // Clicks the search button as the user would.
    void ClickButton();
    QAction* SearchButton() const { return button_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QAction* button_;
};

// The picture held in a blob field (nothing shown for Null or for bytes that are
// no picture).
class TARVO_PLATFORM_API DBImage : public Image, public DataAware {
    Q_OBJECT
public:
    DBImage(QWidget* parent, const QString& name = {});
    // Puts a picture into the field (the dataset goes into edit state); false when
    // the bytes are no picture or the dataset can't be edited.
    bool LoadPicture(const QByteArray& bytes);
};

// The buttons of a navigator, in the order shown.
enum class NavigateButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel };

// A row of buttons that move and edit a data source's dataset. Each button is a
// speed button named "<navigator>_nb<Button>" (…_nbInsert), so a test or a form
// can reach it; a button is enabled when its step makes sense in the dataset's state.
class TARVO_PLATFORM_API DBNavigator : public QFrame, public Control {
    Q_OBJECT
public:
    DBNavigator(QWidget* parent, const QString& name = {});
    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    // The buttons shown (all by default).
    void SetVisibleButtons(const std::vector<NavigateButton>& buttons);
    // Delete asks first (the toolkit's "DeleteRecord" text) unless this is off.
    bool ConfirmDelete = true;
    SpeedButton* Button(NavigateButton which) const { return buttons_[std::size_t(which)]; }
    // Runs a button's step as a click on it does.
    void BtnClick(NavigateButton which);
    bool IsContainer() const override { return true; }

private:
    void UpdateButtons();
    std::vector<SpeedButton*> buttons_;
    DataSourceLink link_{[this](db::DataEvent) { UpdateButtons(); }};
};

// A label showing a field's display text.
class TARVO_PLATFORM_API DBText : public Label, public DataAware {
    Q_OBJECT
public:
    DBText(QWidget* parent, const QString& name = {});
};

}  // namespace ui
