#pragma once
// The database's users and roles, kept as the dictionary keeps them: one row per
// account in SYS.USER$ (TYPE# 1 a user, 0 a role; PASSWORD the salted digest, NULL
// for a role that needs none) and one row per role grant in SYS.SYSAUTH$ (grantee
// and the role's USER# as privilege). Account names are upper case, as unquoted
// Oracle identifiers are.
#include <QString>
#include <cstdint>
#include <optional>

#include "host/dbpackages/PasswordHash.h"

namespace db {
class Connection;
}

namespace host::dbpackages::Dictionary {

enum class AccountType { Role = 0, User = 1 };

struct Account {
    std::int64_t id = 0;
    AccountType type = AccountType::User;
    QString passwordDigest;  // empty: no password
};

QString NormalName(const QString& name);
std::optional<Account> Find(db::Connection& connection, const QString& name);

// Create an account; a name already taken raises ORA-01920. A user needs a
// password; a role may have none. A role's password is digested in upper case:
// SET ROLE ... IDENTIFIED BY reaches the server with an unquoted password folded
// as an identifier, so role passwords compare without regard to letter case.
std::int64_t CreateUser(db::Connection& connection, const QString& name, const QString& password,
                        int iterations = PasswordHash::DefaultIterations);
std::int64_t CreateRole(db::Connection& connection, const QString& name, const QString& password = {},
                        int iterations = PasswordHash::DefaultIterations);
void GrantRole(db::Connection& connection, const QString& role, const QString& grantee);
bool HoldsRole(db::Connection& connection, std::int64_t granteeId, std::int64_t roleId);
// The form of a role password that its digest is made of.
QString RolePassword(const QString& password);

}  // namespace host::dbpackages::Dictionary
