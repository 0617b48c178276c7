/*
 * Ties databases to a session from both ends, its own list and each database's session_ pointer,
 * and changes the two together; the databases are not owned or deleted here.
 */
#include "platform/db/Session.h"

#include <algorithm>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

namespace db {

Session::~Session() {
    for (Database* d : databases_) d->session_ = nullptr;
}

void Session::AddDatabase(Database& database) {
    if (database.session_ == this) return;
    // Leaving the old session first keeps a database out of two lists.
    if (database.session_) database.session_->RemoveDatabase(database);
    databases_.push_back(&database);
    database.session_ = this;
}

void Session::RemoveDatabase(Database& database) {
    databases_.erase(std::remove(databases_.begin(), databases_.end(), &database), databases_.end());
    // A database that belongs to another session keeps its link.
    if (database.session_ == this) database.session_ = nullptr;
}

Database* Session::FindDatabase(const QString& name) const {
    for (Database* d : databases_)
        if (d->DatabaseName().compare(name, Qt::CaseInsensitive) == 0) return d;
    return nullptr;
}

Database& Session::DatabaseByName(const QString& name) const {
    if (Database* d = FindDatabase(name)) return *d;
    throw DatabaseError(QStringLiteral("Database '%1' not found").arg(name));
}

}  // namespace db
