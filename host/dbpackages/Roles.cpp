#include "host/dbpackages/Roles.h"

#include "host/dbpackages/Dictionary.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

namespace host::dbpackages::Roles {
namespace {

const QString kRole = QStringLiteral("ROLE");

[[noreturn]] void Fail(const QString& text) { throw db::DatabaseError(text); }

}  // namespace

void SetRole(db::Connection& connection, const QString& role, const QString& password) {
    const QString name = Dictionary::NormalName(role);
    const auto account = Dictionary::Find(connection, name);
    if (!account || account->type != Dictionary::AccountType::Role)
        Fail(QStringLiteral("ORA-01919: role '%1' does not exist").arg(name));
    const db::Value userId = connection.SessionValue(QStringLiteral("USER_ID"));
    if (userId.IsNull() || !Dictionary::HoldsRole(connection, userId.AsLargeInt(), account->id))
        Fail(QStringLiteral("ORA-01924: role '%1' not granted or does not exist").arg(name));
    if (!account->passwordDigest.isEmpty() &&
        (password.isEmpty() || !PasswordHash::Verify(Dictionary::RolePassword(password), account->passwordDigest)))
        Fail(QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(name));
    connection.SetSessionValue(kRole, name);
}

QString EnabledRole(db::Connection& connection) { return connection.SessionValue(kRole).AsString(); }

void Register(db::Connection& connection) {
    connection.Routines().AddProcedure(QStringLiteral("SYS.SET_ROLE"), [](db::Connection& c, std::vector<db::Value>& args) {
        if (args.empty()) Fail(QStringLiteral("ORA-00909: invalid number of arguments"));
        SetRole(c, args[0].AsString(), args.size() > 1 ? args[1].AsString() : QString());
    });
}

}  // namespace host::dbpackages::Roles
