#include "platform/db/Dialect.h"

namespace db {

Dialect::~Dialect() = default;

}  // namespace db
