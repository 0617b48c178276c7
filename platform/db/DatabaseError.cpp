/*
 * Keeps the message as UTF-8, which Text() relies on when decoding what().
 */
#include "platform/db/DatabaseError.h"

namespace db {

DatabaseError::DatabaseError(const QString& text, int engineCode)
    : std::runtime_error(text.toStdString()), engineCode_(engineCode) {}

DatabaseError::~DatabaseError() = default;

}  // namespace db
