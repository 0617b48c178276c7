#pragma once
// The in-place editors of a data grid, one per column editor kind: a list of
// items with values, a look-up list of another dataset's rows, a date with a
// calendar, a number with the column's decimals, a text with a search button (and
// F3), a long text in a pop-up memo, a number in a spin box, and the plain text
// editor. A check column has none: its box is ticked in
// the cell and posts at once. Editors read the record's typed value, not the text
// shown, and hand the grid a value of the field's kind.
#include <QStyledItemDelegate>

#include "platform/sys/Abort.h"

namespace ui {

class DBGrid;
class GridColumn;

class TARVO_PLATFORM_API GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(DBGrid& grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    GridColumn& ColumnOf(const QModelIndex& index) const;
    DBGrid& grid_;
};

}  // namespace ui
