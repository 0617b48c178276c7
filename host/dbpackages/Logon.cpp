#include "host/dbpackages/Logon.h"

#include "host/dbpackages/Dictionary.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace host::dbpackages::Logon {
namespace {

const QString kUser = QStringLiteral("USER");
const QString kUserId = QStringLiteral("USER_ID");
const QString kRole = QStringLiteral("ROLE");

void SetUser(db::Connection& connection, const QString& name, const db::Value& id) {
    connection.SetSessionValue(kUser, name);
    connection.SetSessionValue(kUserId, id);
    connection.SetSessionValue(kRole, db::Value());
    if (auto* settings = oracle::SessionSettings::Of(connection.Handle())) settings->user = name;
}

}  // namespace

void Login(db::Connection& connection, const QString& user, const QString& password) {
    const auto account = Dictionary::Find(connection, user);
    const bool accepted = account && account->type == Dictionary::AccountType::User && !password.isEmpty() &&
                          PasswordHash::Verify(password, account->passwordDigest);
    if (!accepted) throw db::DatabaseError(QStringLiteral("ORA-01017: invalid username/password; logon denied"));
    SetUser(connection, Dictionary::NormalName(user), account->id);
}

void SetSessionUser(db::Connection& connection, const QString& user) {
    const QString name = Dictionary::NormalName(user);
    const auto account = Dictionary::Find(connection, name);
    SetUser(connection, name, account ? db::Value(account->id) : db::Value());
}

QString SessionUser(db::Connection& connection) { return connection.SessionValue(kUser).AsString(); }

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(kUser, [](db::Connection& c, const std::vector<db::Value>&) {
        return c.SessionValue(kUser);
    });
    connection.Routines().AddProcedure(QStringLiteral("SYS.LOGON"), [](db::Connection& c, std::vector<db::Value>& args) {
        if (args.size() != 2) throw db::DatabaseError(QStringLiteral("ORA-01017: invalid username/password; logon denied"));
        Login(c, args[0].AsString(), args[1].AsString());
    });
}

}  // namespace host::dbpackages::Logon
