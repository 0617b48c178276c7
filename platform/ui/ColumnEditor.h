#pragma once
// The in-place editor a grid column offers.
namespace ui {
enum class ColumnEditor { Default, Combo, Lookup, Date, Currency, Check, ButtonEdit };
}  // namespace ui
