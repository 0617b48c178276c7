#pragma once
// What a grid column offers: its in-place editor, its style and its summary.
namespace ui {
// Memo: a long text edited in a pop-up under the cell; Spin: a number stepped up
// and down.
enum class ColumnEditor { Default, Combo, Lookup, Date, Currency, Check, ButtonEdit, Memo, Spin };

// How a column's cells look and whether the user may edit them: content follows
// the grid's and the field's read-only state; read-only cells are grey and never
// edited; editable cells are edited even when the column would not be by default.
enum class ColumnStyle { Content, ReadOnly, Editable };

// A column's summary in a grid's footer and group footers.
enum class SummaryKind { None, Sum, Count };
}  // namespace ui
