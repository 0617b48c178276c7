#include "host/dbpackages/Dictionary.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

namespace host::dbpackages::Dictionary {
namespace {

[[noreturn]] void Fail(const QString& text) { throw db::DatabaseError(text); }

std::int64_t NextNumber(db::Connection& connection, const QString& sql) {
    db::NativeStatement st(connection, sql);
    st.Step();
    return st.ColumnValue(0).AsLargeInt();
}

std::int64_t Create(db::Connection& connection, const QString& name, AccountType type, const QString& digest) {
    const QString normal = NormalName(name);
    if (normal.isEmpty()) Fail(QStringLiteral("ORA-01935: missing user or role name"));
    if (Find(connection, normal))
        Fail(QStringLiteral("ORA-01920: user name '%1' conflicts with another user or role name").arg(normal));
    const std::int64_t id = NextNumber(connection, QStringLiteral(R"(SELECT COALESCE(MAX("USER#"), 0) + 1 FROM "SYS.USER$")"));
    db::Params params;
    params.Add(QStringLiteral("ID"), id);
    params.Add(QStringLiteral("NAME"), normal);
    params.Add(QStringLiteral("TYPE"), std::int64_t(type));
    params.Add(QStringLiteral("PASSWORD"), digest);
    connection.ExecuteNative(
        QStringLiteral(R"(INSERT INTO "SYS.USER$" ("USER#", NAME, "TYPE#", PASSWORD) VALUES (:ID, :NAME, :TYPE, :PASSWORD))"),
        params);
    return id;
}

}  // namespace

QString NormalName(const QString& name) { return name.trimmed().toUpper(); }

std::optional<Account> Find(db::Connection& connection, const QString& name) {
    db::Params params;
    params.Add(QStringLiteral("NAME"), NormalName(name));
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT "USER#", "TYPE#", PASSWORD FROM "SYS.USER$" WHERE NAME = :NAME)"));
    st.Bind(params);
    if (!st.Step()) return std::nullopt;
    return Account{st.ColumnValue(0).AsLargeInt(), AccountType(st.ColumnValue(1).AsInteger()), st.ColumnValue(2).AsString()};
}

std::int64_t CreateUser(db::Connection& connection, const QString& name, const QString& password, int iterations) {
    if (password.isEmpty()) Fail(QStringLiteral("ORA-00988: missing or invalid password(s)"));
    return Create(connection, name, AccountType::User, PasswordHash::Make(password, iterations));
}

std::int64_t CreateRole(db::Connection& connection, const QString& name, const QString& password, int iterations) {
    return Create(connection, name, AccountType::Role,
                  password.isEmpty() ? QString() : PasswordHash::Make(RolePassword(password), iterations));
}

void GrantRole(db::Connection& connection, const QString& role, const QString& grantee) {
    const auto roleAccount = Find(connection, role);
    if (!roleAccount || roleAccount->type != AccountType::Role)
        Fail(QStringLiteral("ORA-01919: role '%1' does not exist").arg(NormalName(role)));
    const auto granteeAccount = Find(connection, grantee);
    if (!granteeAccount) Fail(QStringLiteral("ORA-01917: user or role '%1' does not exist").arg(NormalName(grantee)));
    if (HoldsRole(connection, granteeAccount->id, roleAccount->id)) return;
    db::Params params;
    params.Add(QStringLiteral("GRANTEE"), granteeAccount->id);
    params.Add(QStringLiteral("ROLE"), roleAccount->id);
    params.Add(QStringLiteral("SEQ"), NextNumber(connection, QStringLiteral(R"(SELECT COALESCE(MAX("SEQUENCE#"), 0) + 1 FROM "SYS.SYSAUTH$")")));
    connection.ExecuteNative(
        QStringLiteral(R"(INSERT INTO "SYS.SYSAUTH$" ("GRANTEE#", "PRIVILEGE#", "SEQUENCE#") VALUES (:GRANTEE, :ROLE, :SEQ))"),
        params);
}

QString RolePassword(const QString& password) { return password.toUpper(); }

bool HoldsRole(db::Connection& connection, std::int64_t granteeId, std::int64_t roleId) {
    db::Params params;
    params.Add(QStringLiteral("GRANTEE"), granteeId);
    params.Add(QStringLiteral("ROLE"), roleId);
    db::NativeStatement st(connection,
                           QStringLiteral(R"(SELECT 1 FROM "SYS.SYSAUTH$" WHERE "GRANTEE#" = :GRANTEE AND "PRIVILEGE#" = :ROLE)"));
    st.Bind(params);
    return st.Step();
}

}  // namespace host::dbpackages::Dictionary
