/*
 * Ties queries to one connection, borrowed or owned. Both ways of connecting close the previous
 * state first, and connection_ is what the rest reads, whoever owns the object. Closing leaves
 * queries registered; destruction also tells them the database is gone.
 */
#include "platform/db/Database.h"

#include <algorithm>

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"

namespace db {

Database::Database(const QString& databaseName) : name_(databaseName) {}

Database::~Database() {
    Close();
    // Iterates over a copy, so a query may unregister itself during the call.
    for (Query* q : std::vector<Query*>(dataSets_)) q->DatabaseGone(this);
    if (session_) session_->RemoveDatabase(*this);
}

void Database::Attach(Connection& connection) {
    Close();
    connection_ = &connection;
}

void Database::Open(std::unique_ptr<Connection> connection) {
    // Runs before the check below, so a rejected connection still leaves the database closed.
    Close();
    if (!connection || !connection->IsOpen()) throw DatabaseError(QStringLiteral("%1: connection is not open").arg(name_));
    owned_ = std::move(connection);
    connection_ = owned_.get();
    try {
        if (AfterConnect) AfterConnect(*this);
    } catch (...) {
        Close();
        throw;
    }
}

void Database::Close() {
    // Datasets close while the connection still exists; only then is it released. For a borrowed
    // one owned_ is empty, so the reset does nothing.
    CloseDataSets();
    connection_ = nullptr;
    owned_.reset();
}

Connection& Database::GetConnection() const {
    if (!connection_) throw DatabaseError(QStringLiteral("Database '%1' is not connected").arg(name_));
    return *connection_;
}

void Database::SetParams(const QStringList& lines) {
    if (Connected())
        throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on an open database").arg(name_));
    params_.Assign(lines);
}

void Database::SetParamsText(const QString& text) {
    Lines parsed;
    parsed.SetText(text);
    // Going through SetParams applies the same refusal while connected.
    SetParams(parsed.ToStringList());
}

void Database::CloseDataSets() {
    for (Query* q : std::vector<Query*>(dataSets_)) q->Close();
}

void Database::RegisterDataSet(Query* dataSet) {
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end()) dataSets_.push_back(dataSet);
}

void Database::UnregisterDataSet(Query* dataSet) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataSet), dataSets_.end());
}

}  // namespace db
