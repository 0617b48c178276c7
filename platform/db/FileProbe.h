#pragma once
// Looking into a database file before it is opened for work: opened read-only,
// with no journal switch and no server set-up, so that nothing is written to a
// file that may turn out not to be the application's own.
#include <QString>

#include "platform/sys/Abort.h"

namespace db {

// Whether the database file holds the table `name` (as the engine names it).
// Throws DatabaseError when the file can't be read as a database.
TARVO_PLATFORM_API bool FileHasTable(const QString& path, const QString& name);

}  // namespace db
