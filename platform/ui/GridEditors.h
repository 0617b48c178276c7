#pragma once
// The in-place editors of a data grid, one per column editor kind: a list of
// items with values, a look-up list of another dataset's rows, a date with a
// calendar, a number with the column's decimals, a text with a search button (and
// F3), a long text in a pop-up memo, a number in a spin box, and the plain text
// editor. A check column has none: its box is ticked in
// the cell and posts at once. Editors read the record's typed value, not the text
// shown, and hand the grid a value of the field's kind.
//
// Any grid offers them: it answers EditorHost for its cells, and installs a
// GridDelegate over itself.
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

#include "platform/db/Value.h"
#include "platform/sys/Abort.h"
#include "platform/ui/ColumnEditor.h"

namespace db {
class DataSet;
class Field;
}  // namespace db

namespace ui {

// A column's in-place editor and its settings.
struct TARVO_PLATFORM_API CellEditor {
    ColumnEditor kind = ColumnEditor::Default;
    // Combo: the items listed and the values written (each item stands for itself
    // when no values are given).
    QStringList items{};
    QStringList values{};
    // Combo: a value that is not among the items may also be typed; it is written
    // as typed.
    bool freeText = false;
    // Memo and the plain text editor: the most characters that may be typed (0: no
    // limit).
    int maxLength = 0;
    // Look-up: lists listField of the rows of a dataset and writes the chosen row's
    // keyField. The dataset must outlive the grid.
    db::DataSet* lookup = nullptr;
    QString keyField{};
    QString listField{};
    // Spin: the values allowed and the step of each press.
    double spinMinimum = -999999999;
    double spinMaximum = 999999999;
    double spinIncrement = 1;
    // Check: ticked when the field holds one of the checked values (separated by
    // ';'; the first is the one written).
    QString valueChecked = QStringLiteral("1");
    QString valueUnchecked = QStringLiteral("0");

    const QStringList& Values() const { return values.isEmpty() ? items : values; }
    bool Checked(const db::Value& v) const;
    // The value a tick (or its removal) writes.
    QString CheckValue(bool on) const;
    // The text a combo or look-up cell shows for a value (the value's own text when
    // no item or row has it); empty optional for the other kinds.
    std::optional<QString> ShownText(const db::Value& v) const;
};

// A value handed by an editor, in the field's terms: Null for an invalid variant,
// a date or a number as such, anything else as text.
TARVO_PLATFORM_API db::Value FieldValueOf(const QVariant& value);

enum class EditorEvent : std::uint8_t { ButtonClick, InitPopup, Change };

// What the editors need from the grid they edit.
class TARVO_PLATFORM_API EditorHost {
public:
    // The editor of a cell's column (nullptr: the plain text editor).
    virtual const CellEditor* EditorOf(const QModelIndex& index) const = 0;
    // The field under a cell (its type picks whole or decimal numbers).
    virtual db::Field* FieldOf(const QModelIndex& index) const = 0;
    // The column's display format of numbers ("" : the field's).
    virtual QString FormatOf(const QModelIndex& index) const = 0;
    // The value an editor opens with: the record's, or the one last refused there.
    virtual db::Value EditValue(const QModelIndex& index) const = 0;
    // Runs a column's event as a user action.
    virtual void EditorAction(const QModelIndex& index, EditorEvent event) = 0;

protected:
    ~EditorHost() = default;
};

// The check of a typed value before it is written. A refused value is kept for
// its cell, whose editor opens again with it; the grid leaves the record in edit.
class TARVO_PLATFORM_API CellValidation {
public:
    using Check = std::function<void(QVariant& value, QString& error)>;
    // Runs the check (the value may be changed by it); false when it refused.
    bool Accept(QAbstractItemView& view, const QModelIndex& index, QVariant& value, const Check& check);
    // The value last refused in this cell (invalid: none).
    QVariant Refused(const QModelIndex& index) const;
    // The last refusal (empty once a value is accepted).
    const QString& Error() const { return error_; }
    // A refusal with no value to type again (a tick).
    void Refuse(const QString& error) { error_ = error; }

private:
    QString error_;
    QPersistentModelIndex index_;
    QVariant value_;
};

class TARVO_PLATFORM_API GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(QObject* parent, EditorHost& host);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QWidget* ListEditorFor(QWidget* parent, const CellEditor& settings, const QModelIndex& index) const;
    EditorHost& host_;
};

}  // namespace ui
