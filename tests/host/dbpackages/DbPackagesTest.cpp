// The host database's own objects: log-in against salted digests, roles enabled
// only with their grant and password, the session company and the user's screen
// restrictions of PKG_TARVO, and the NLS settings that reach the SQL functions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/dbpackages/DbPackages.h"
#include "host/dbpackages/Dictionary.h"
#include "host/dbpackages/Logon.h"
#include "host/dbpackages/PasswordHash.h"
#include "host/dbpackages/Roles.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/oracle/functions/Functions.h"

namespace {

using namespace host::dbpackages;

// Digests in tests use few iterations: the scheme is the same, the run is fast.
constexpr int kFast = 1000;

// Runs the schema scripts in file name order, so a script may rely on objects from one that sorts
// before it. The ASSERT macros need a void function and leave only this one; the caller goes on
// after a failure.
void LoadSchema(db::Connection& connection) {
    const QDir folder(QStringLiteral(TARVO_SOURCE_DIR "/schema"));
    for (const QString& file : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(folder.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        char* error = nullptr;
        const int rc = sqlite3_exec(connection.Handle(), f.readAll().constData(), nullptr, nullptr, &error);
        ASSERT_EQ(rc, SQLITE_OK) << file.toStdString() << ": " << (error ? error : "");
    }
}

// A connection as the host sets one up: schema, SQL functions, host objects.
struct Session {
    db::Connection connection;
    // The SQL functions get the address of this member, so a later change to it shows in the next
    // query, and a Session must stay where it was built.
    oracle::SessionSettings settings;

    // createSchema is false for a second session on a file that already has its tables. The steps
    // keep the host's order: tables first, then the SQL functions, then the host objects.
    explicit Session(const QString& path, bool createSchema) {
        connection.Open(path);
        if (createSchema) LoadSchema(connection);
        oracle::RegisterFunctions(connection.Handle(), &settings);
        RegisterAll(connection);
    }

    // Gives the first column of the first row. No row and a NULL column both come back as a null
    // value, so a test cannot tell them apart here.
    db::Value Scalar(const QString& sql, const db::Params& params = {}) {
        db::NativeStatement st(connection, sql);
        st.Bind(params);
        return st.Step() ? st.ColumnValue(0) : db::Value();
    }
    // A function that returns a value cannot use ASSERT, so a missing routine is recorded as a
    // failure and a null value returned instead of calling through a null pointer.
    db::Value Call(const char* function) {
        const auto* f = connection.Routines().FindFunction(QString::fromLatin1(function));
        EXPECT_NE(f, nullptr) << function;
        return f ? (*f)(connection, {}) : db::Value();
    }
    void Run(const char* procedure, std::vector<db::Value> args) {
        const auto* p = connection.Routines().FindProcedure(QString::fromLatin1(procedure));
        // Stops before the call below would dereference a null pointer when the name is not
        // registered.
        ASSERT_NE(p, nullptr) << procedure;
        (*p)(connection, args);
    }
};

class HostObjects : public ::testing::Test {
protected:
    // Each test gets its own database in memory, so users, roles and session state never carry
    // over. conn refers into s and therefore has to be declared after it.
    Session s{QStringLiteral(":memory:"), true};
    db::Connection& conn = s.connection;
};

// Returns the message of the exception, or a fixed text when nothing was thrown, so success and
// failure can be compared in the same way.
template <typename F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(PasswordHash, DigestIsSaltedAndVerifiesOnlyItsPassword) {
    const QString a = PasswordHash::Make(QStringLiteral("segredo"), kFast);
    const QString b = PasswordHash::Make(QStringLiteral("segredo"), kFast);
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_FALSE(a.contains(QStringLiteral("segredo")));
    // The digest names its scheme and its iteration count, here the 1000 of kFast, and so carries
    // what a later check needs besides the password.
    EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_TRUE(PasswordHash::Verify(QStringLiteral("segredo"), a));
    EXPECT_TRUE(PasswordHash::Verify(QStringLiteral("segredo"), b));
    EXPECT_FALSE(PasswordHash::Verify(QStringLiteral("Segredo"), a));
    EXPECT_FALSE(PasswordHash::Verify(QString(), a));
    // Stored text that is not a usable digest must answer false and not throw: plain text, zero
    // iterations, another scheme, or blank salt and digest fields.
    for (const char* bad : {"", "segredo", "pbkdf2-sha256$0$AAAA$AAAA", "md5$1$x$y", "pbkdf2-sha256$1000$$"})
        EXPECT_FALSE(PasswordHash::Verify(QStringLiteral("segredo"), QString::fromLatin1(bad))) << bad;
}

TEST_F(HostObjects, UsersAreStoredWithDigestsNeverPasswords) {
    Dictionary::CreateUser(conn, QStringLiteral("joao"), QStringLiteral("segredo"), kFast);
    db::Params p;
    // The user was created as joao and is found as JOAO: names are stored in upper case, which is
    // also why the second CreateUser below collides.
    p.Add(QStringLiteral("N"), QStringLiteral("JOAO"));
    const QString stored = s.Scalar(QStringLiteral(R"(SELECT PASSWORD FROM "SYS.USER$" WHERE NAME = :N)"), p).AsString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(stored.contains(QStringLiteral("segredo")));
    EXPECT_EQ(ErrorOf([&] { Dictionary::CreateUser(conn, QStringLiteral("JOAO"), QStringLiteral("x"), kFast); }),
              "ORA-01920: user name 'JOAO' conflicts with another user or role name");
    EXPECT_EQ(ErrorOf([&] { Dictionary::CreateUser(conn, QStringLiteral("MARIA"), QString(), kFast); }),
              "ORA-00988: missing or invalid password(s)");
}

TEST_F(HostObjects, LoginProvesThePasswordAndSetsTheSessionUser) {
    Dictionary::CreateUser(conn, QStringLiteral("JOAO"), QStringLiteral("segredo"), kFast);
    Dictionary::CreateRole(conn, QStringLiteral("TARVO_USER"), QStringLiteral("rolepw"), kFast);
    // One message serves every refusal, so the caller cannot learn whether the name or the
    // password was wrong.
    const std::string denied = "ORA-01017: invalid username/password; logon denied";
    EXPECT_EQ(ErrorOf([&] { Logon::Login(conn, QStringLiteral("JOAO"), QStringLiteral("errada")); }), denied);
    EXPECT_EQ(ErrorOf([&] { Logon::Login(conn, QStringLiteral("JOAO"), QString()); }), denied);
    EXPECT_EQ(ErrorOf([&] { Logon::Login(conn, QStringLiteral("NINGUEM"), QStringLiteral("segredo")); }), denied);
    // Roles live in the same table as users and may have a password, but even the right one must
    // not log a role in.
    EXPECT_EQ(ErrorOf([&] { Logon::Login(conn, QStringLiteral("TARVO_USER"), QStringLiteral("rolepw")); }), denied);
    EXPECT_TRUE(Logon::SessionUser(conn).isEmpty());  // failures leave the session alone

    // The name is trimmed and put in upper case before the lookup; the password is taken as typed.
    Logon::Login(conn, QStringLiteral(" joao "), QStringLiteral("segredo"));
    EXPECT_EQ(Logon::SessionUser(conn), QStringLiteral("JOAO"));
    // The login has to reach the settings shared with the SQL functions too, or ORA_USER() and
    // USER would disagree with Logon.
    EXPECT_EQ(s.settings.user, QStringLiteral("JOAO"));
    EXPECT_EQ(s.Scalar(QStringLiteral("SELECT ORA_USER()")).AsString(), QStringLiteral("JOAO"));
    EXPECT_EQ(s.Call("USER").AsString(), QStringLiteral("JOAO"));

    // The same proof through the routine a library's code calls.
    Dictionary::CreateUser(conn, QStringLiteral("MARIA"), QStringLiteral("outra"), kFast);
    EXPECT_EQ(ErrorOf([&] { s.Run("SYS.LOGON", {QStringLiteral("MARIA"), QStringLiteral("errada")}); }), denied);
    // A failed login during a session keeps the present user and does not log him out.
    EXPECT_EQ(Logon::SessionUser(conn), QStringLiteral("JOAO"));
    s.Run("SYS.LOGON", {QStringLiteral("maria"), QStringLiteral("outra")});
    EXPECT_EQ(Logon::SessionUser(conn), QStringLiteral("MARIA"));
}

TEST(HostLogin, WorksOnANewConnectionToTheSameDatabase) {
    // A database in memory belongs to one connection, so sharing one takes a file. The directory
    // is declared before both sessions and so outlives them; its removal comes after they have
    // closed the file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tarvo.db"));
    Session first(path, true);
    Dictionary::CreateUser(first.connection, QStringLiteral("JOAO"), QStringLiteral("segredo"), kFast);

    Session second(path, false);
    EXPECT_THROW(Logon::Login(second.connection, QStringLiteral("JOAO"), QStringLiteral("outra")), db::DatabaseError);
    Logon::Login(second.connection, QStringLiteral("JOAO"), QStringLiteral("segredo"));
    EXPECT_EQ(Logon::SessionUser(second.connection), QStringLiteral("JOAO"));
    // The user is state of the connection and not of the database: the login on the second leaves
    // the first without one.
    EXPECT_TRUE(Logon::SessionUser(first.connection).isEmpty());
}

TEST_F(HostObjects, SetRoleNeedsTheGrantAndThePassword) {
    Dictionary::CreateUser(conn, QStringLiteral("JOAO"), QStringLiteral("segredo"), kFast);
    Dictionary::CreateUser(conn, QStringLiteral("MARIA"), QStringLiteral("outra"), kFast);
    Dictionary::CreateRole(conn, QStringLiteral("TARVO_USER"), QStringLiteral("rolepw"), kFast);
    Dictionary::CreateRole(conn, QStringLiteral("TARVO_ADMIN"));
    Dictionary::GrantRole(conn, QStringLiteral("TARVO_USER"), QStringLiteral("JOAO"));
    Dictionary::GrantRole(conn, QStringLiteral("TARVO_ADMIN"), QStringLiteral("JOAO"));
    // The name exists, but as a user; only a role can be granted.
    EXPECT_EQ(ErrorOf([&] { Dictionary::GrantRole(conn, QStringLiteral("JOAO"), QStringLiteral("MARIA")); }),
              "ORA-01919: role 'JOAO' does not exist");

    // Goes through the registered routine and not the Roles class, so the argument handling is
    // tested as well.
    auto setRole = [&](const char* role, const char* password) {
        return ErrorOf([&] { s.Run("SYS.SET_ROLE", {QString::fromLatin1(role), QString::fromLatin1(password)}); });
    };
    // The password is right, yet the answer is about the grant: without a session user nobody
    // holds the role.
    EXPECT_EQ(setRole("TARVO_USER", "rolepw"), "ORA-01924: role 'TARVO_USER' not granted or does not exist");  // no user yet

    Logon::Login(conn, QStringLiteral("JOAO"), QStringLiteral("segredo"));
    EXPECT_EQ(setRole("TARVO_USER", "errada"), "ORA-01979: missing or invalid password for role 'TARVO_USER'");
    EXPECT_EQ(setRole("TARVO_USER", ""), "ORA-01979: missing or invalid password for role 'TARVO_USER'");
    // An unknown role has its own error, different from that of a role which exists but is not
    // granted.
    EXPECT_EQ(setRole("NADA", "x"), "ORA-01919: role 'NADA' does not exist");
    EXPECT_TRUE(Roles::EnabledRole(conn).isEmpty());
    // Both the role name and its password arrive in another case than they were created with, and
    // both must match.
    EXPECT_EQ(setRole("tarvo_user", "ROLEPW"), "no error");  // as SET ROLE passes an unquoted password
    EXPECT_EQ(Roles::EnabledRole(conn), QStringLiteral("TARVO_USER"));
    EXPECT_EQ(setRole("TARVO_ADMIN", ""), "no error");  // a role without password

    // A new login drops the role the previous user had enabled. MARIA has no grant, so even the
    // right password does not help her.
    Logon::Login(conn, QStringLiteral("MARIA"), QStringLiteral("outra"));
    EXPECT_TRUE(Roles::EnabledRole(conn).isEmpty());
    EXPECT_EQ(setRole("TARVO_USER", "rolepw"), "ORA-01924: role 'TARVO_USER' not granted or does not exist");
}

TEST_F(HostObjects, DictionaryAnswersWhoHoldsARole) {
    Dictionary::CreateUser(conn, QStringLiteral("JOAO"), QStringLiteral("a"), kFast);
    Dictionary::CreateUser(conn, QStringLiteral("MARIA"), QStringLiteral("b"), kFast);
    Dictionary::CreateRole(conn, QStringLiteral("TARVO_ADMIN"));
    Dictionary::GrantRole(conn, QStringLiteral("TARVO_ADMIN"), QStringLiteral("MARIA"));
    // The session user's own row when a grant of the named role exists.
    const QString holds = QStringLiteral(
        R"(SELECT U.NAME FROM "SYS.USER$" U WHERE U.NAME = ORA_USER() AND EXISTS (SELECT 1 FROM "SYS.SYSAUTH$" A )"
        R"(WHERE A."GRANTEE#" = U."USER#" AND A."PRIVILEGE#" = (SELECT "USER#" FROM "SYS.USER$" WHERE NAME = :ROLE)))");
    db::Params p;
    p.Add(QStringLiteral("ROLE"), QStringLiteral("TARVO_ADMIN"));
    Logon::Login(conn, QStringLiteral("JOAO"), QStringLiteral("a"));
    // JOAO exists but has no grant, so the query finds no row, which Scalar returns as null.
    EXPECT_TRUE(s.Scalar(holds, p).IsNull());
    Logon::Login(conn, QStringLiteral("MARIA"), QStringLiteral("b"));
    EXPECT_EQ(s.Scalar(holds, p).AsString(), QStringLiteral("MARIA"));
}

TEST_F(HostObjects, CurrentCompanyIsSessionState) {
    EXPECT_TRUE(s.Call("TARVO.PKG_TARVO.GET_EMPRESA").IsNull());
    // The number arrives as a floating value and must come back as the integer 5. The routine
    // names are written in differing case on purpose: the lookup ignores it.
    s.Run("tarvo.pkg_tarvo.set_empresa", {db::Value(5.0)});
    const db::Value company = s.Call("TARVO.PKG_TARVO.Get_Empresa");
    EXPECT_EQ(company.Kind(), db::ValueKind::Integer);
    EXPECT_EQ(company.AsInteger(), 5);
    // NULL clears the company, whereas a call without the argument is an error.
    s.Run("TARVO.PKG_TARVO.SET_EMPRESA", {db::Value()});
    EXPECT_TRUE(s.Call("TARVO.PKG_TARVO.GET_EMPRESA").IsNull());
    EXPECT_THROW(s.Run("TARVO.PKG_TARVO.SET_EMPRESA", {}), db::DatabaseError);

    // Another session keeps its own company.
    Session other{QStringLiteral(":memory:"), true};
    s.Run("TARVO.PKG_TARVO.SET_EMPRESA", {db::Value(2)});
    EXPECT_TRUE(other.Call("TARVO.PKG_TARVO.GET_EMPRESA").IsNull());
}

TEST_F(HostObjects, RestrictionsFollowTheSessionUser) {
    Dictionary::CreateUser(conn, QStringLiteral("JOAO"), QStringLiteral("a"), kFast);
    Dictionary::CreateUser(conn, QStringLiteral("MARIA"), QStringLiteral("b"), kFast);
    conn.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO.USUARIO_RESTRICAO" (USERNAME, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('JOAO', 1, 0, 1))"));
    // Reads the three flags again on each call, so the same lambda follows the session user from
    // one login to the next.
    auto rights = [&] {
        return std::vector<db::Value>{s.Call("tarvo.pkg_tarvo.get_NO_INSERT"), s.Call("tarvo.pkg_tarvo.get_NO_UPDATE"),
                                      s.Call("tarvo.pkg_tarvo.get_NO_DELETE")};
    };
    // Without a user the flags are null and not 0, the same answer as for a user who has no row.
    EXPECT_EQ(rights(), (std::vector<db::Value>{{}, {}, {}}));  // no session user
    Logon::Login(conn, QStringLiteral("JOAO"), QStringLiteral("a"));
    // The values come back in the order insert, update, delete, as stored for JOAO.
    EXPECT_EQ(rights(), (std::vector<db::Value>{1, 0, 1}));
    Logon::Login(conn, QStringLiteral("MARIA"), QStringLiteral("b"));
    EXPECT_EQ(rights(), (std::vector<db::Value>{{}, {}, {}}));  // no row: no restriction
}

TEST_F(HostObjects, SetNlsParametersReachesTheSqlFunctions) {
    // Starts from settings that differ from the expected ones, so the checks below pass only if
    // the procedure really changes them.
    s.settings.numericCharacters = QStringLiteral(".,");
    s.settings.dateFormat = QStringLiteral("YYYY-MM-DD");
    s.settings.language = QStringLiteral("AMERICAN");
    s.Run("TARVO.SET_NLS_PARAMETERS", {});
    // The number turns into text with the session's decimal sign, so 1.5 reads 1,5.
    EXPECT_EQ(s.Scalar(QStringLiteral("SELECT ORA_CONCAT(1.5, '')")).AsString(), QStringLiteral("1,5"));
    // Dates are day numbers counted from 30 December 1899, as in Delphi; 45366 is 15 March 2024,
    // printed here in the session's default format.
    EXPECT_EQ(s.Scalar(QStringLiteral("SELECT ORA_TO_CHAR_DATE(45366)")).AsString(), QStringLiteral("15/03/2024"));
    // FM removes the blanks that pad a month name, and the name itself follows the session
    // language.
    EXPECT_EQ(s.Scalar(QStringLiteral("SELECT ORA_TO_CHAR_DATE(45366, 'FMMonth')")).AsString(), QStringLiteral("Março"));
    // The same setting must also be readable as a session value, decimal sign first and group
    // separator second.
    EXPECT_EQ(conn.SessionValue(QStringLiteral("NLS_NUMERIC_CHARACTERS")).AsString(), QStringLiteral(",."));
}

}  // namespace
