#pragma once
// A case's columns over a default row, for fixtures that build rows from defaults.
#include "tests/support/DbFixture.h"

namespace testsupport {

// A column given (any letter case) replaces the default's value; one the
// defaults lack is added.
ColumnValues Overridden(ColumnValues defaults, const ColumnValues& given);

}  // namespace testsupport
