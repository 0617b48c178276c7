/*
 * Lays a case's columns over a by-value copy of the defaults: replaced columns keep their place,
 * new ones go last in given order.
 */
#include "tests/support/RowDefaults.h"

namespace testsupport {

ColumnValues Overridden(ColumnValues defaults, const ColumnValues& given) {
    for (const auto& [column, value] : given) {
        bool replaced = false;
        for (auto& [c, v] : defaults)
            if (c.compare(column, Qt::CaseInsensitive) == 0) v = value, replaced = true;
        if (!replaced) defaults.emplace_back(column, value);
    }
    return defaults;
}

}  // namespace testsupport
