#pragma once
// A library's named database ("Data_Base", the Database1 of the data module). It
// either borrows the host's connection (Attach: the library then works inside
// the host's session and transaction, and letting go leaves that connection open)
// or owns one it opened itself (Open: then its after-connect handler runs). It
// keeps the NAME=VALUE parameter list the host hands over, and closes the
// datasets that run on it when it closes.
//
// Each library has its own Database objects; nothing here is process-wide, so two
// libraries in one process each keep their own "Data_Base" (see db::Session).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Lines.h"
#include "platform/sys/Abort.h"

namespace db {

class Query;
class Session;

class TARVO_PLATFORM_API Database {
public:
    explicit Database(const QString& databaseName = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& DatabaseName() const { return name_; }
    void SetDatabaseName(const QString& name) { name_ = name; }

    // Borrows `connection` (after closing whatever this database had). The
    // after-connect handler does not run.
    void Attach(Connection& connection);
    // Opens with a connection of its own and runs the after-connect handler; when
    // the handler fails the connection is closed again and the error propagates.
    void Open(std::unique_ptr<Connection> connection);
    // Closes every dataset on this database and lets go of the connection (an
    // owned one is closed, a borrowed one stays open).
    void Close();
    void Detach() { Close(); }
    bool Connected() const { return connection_ != nullptr; }
    // Throws DatabaseError naming the database when not connected.
    Connection& GetConnection() const;
    Connection* Handle() const { return connection_; }

    // The NAME=VALUE parameters. Replacing them needs the database closed.
    const Lines& Params() const { return params_; }
    void SetParams(const QStringList& lines);
    void SetParamsText(const QString& text);
    // The value of the first line named `name` (any letter case), "" when none.
    QString ParamValue(const QString& name) const { return params_.Values(name); }

    std::function<void(Database&)> AfterConnect;

    void CloseDataSets();
    int DataSetCount() const { return int(dataSets_.size()); }
    Query* DataSets(int i) const { return dataSets_.at(std::size_t(i)); }

    void StartTransaction() { GetConnection().StartTransaction(); }
    void Commit() { GetConnection().Commit(); }
    void Rollback() { GetConnection().Rollback(); }
    bool InTransaction() const { return connection_ && connection_->InTransaction(); }

    // Bookkeeping of the datasets that run on this database (done by db::Query).
    void RegisterDataSet(Query* dataSet);
    void UnregisterDataSet(Query* dataSet);

private:
    friend class Session;
    QString name_;
    Connection* connection_ = nullptr;
    std::unique_ptr<Connection> owned_;
    Lines params_;
    std::vector<Query*> dataSets_;
    Session* session_ = nullptr;
};

}  // namespace db
