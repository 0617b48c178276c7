/*
 * Lets a dialect without engine setup or error rewording skip those overrides.
 */
#include "platform/db/Dialect.h"

namespace db {

Dialect::~Dialect() = default;

void Dialect::Attach(Connection&) {}

QString Dialect::ErrorText(Connection&, int, const QString& engineMessage) { return engineMessage; }

}  // namespace db
