#pragma once
// The databases of one library by name, looked up in any letter case (the
// system's queries name "Data_Base" also as "data_base"). Each library keeps its
// own Session, so two libraries loaded into one process never share databases;
// a query is given its Session (or its Database) explicitly, never through a
// process-wide registry.
#include <QString>
#include <vector>

#include "platform/sys/Abort.h"

namespace db {

class Database;

class TARVO_PLATFORM_API Session {
public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A database belongs to at most one session; it leaves it when destroyed.
    void AddDatabase(Database& database);
    void RemoveDatabase(Database& database);
    Database* FindDatabase(const QString& name) const;
    // Throws DatabaseError "Database 'X' not found".
    Database& DatabaseByName(const QString& name) const;

private:
    std::vector<Database*> databases_;
};

}  // namespace db
