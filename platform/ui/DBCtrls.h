#pragma once
// The data-aware controls: each shows one field of a data source's current record
// and writes the user's change back. Edits, memos and date edits write when the
// user leaves them (their exit step, before OnExit), so a save that first clears
// the active control sees the typed text; check boxes, radio groups and combos
// write as soon as the user chooses. Typing into a control whose dataset browses
// puts it in edit state; a field that cannot change refuses the typing.
#include <QDate>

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

protected:
    void ShowField() override;
    void WriteField() override;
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

class TARVO_PLATFORM_API DBComboBox : public ComboBox, public DataAware {
    Q_OBJECT
public:
    DBComboBox(QWidget* parent, const QString& name = {}, ComboStyle style = ComboStyle::DropDown);

protected:
    void UserChanged() override;
    void ItemsChanged() override { ShowField(); }

private:
    void ShowField();
    bool showing_ = false;
};

// A look-up combo: lists ListField of the rows of ListSource's dataset and writes
// the chosen row's KeyField into the data field.
class TARVO_PLATFORM_API DBLookupComboBox : public ComboBox, public DataAware {
    Q_OBJECT
public:
    DBLookupComboBox(QWidget* parent, const QString& name = {});
    ~DBLookupComboBox() override;
    void SetListSource(db::DataSource* source);
    QString KeyField, ListField;
    // Reloads the list from the list dataset.
    void RefreshList();
    // The key of the chosen row (Null when none).
    db::Value KeyValue() const;

protected:
    void UserChanged() override;

private:
    void ShowField();
    db::DataSource* listSource_ = nullptr;
    int listListener_ = 0;
    std::vector<db::Value> keys_;
    bool showing_ = false;
};

// A label showing a field's display text.
class TARVO_PLATFORM_API DBText : public Label, public DataAware {
    Q_OBJECT
public:
    DBText(QWidget* parent, const QString& name = {});
};

}  // namespace ui
