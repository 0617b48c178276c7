// The host objects as the system's own statements reach them through the Oracle
// dialect: the company made current by a block and read back by a query, the
// rights query of the record forms, SET ROLE, SET_NLS_PARAMETERS and the
// dictionary queries over sys.user$ and sys.sysauth$.
#include <gtest/gtest.h>

#include "host/dbpackages/DbPackages.h"
#include "host/dbpackages/Dictionary.h"
#include "host/dbpackages/Logon.h"
#include "host/dbpackages/Roles.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "tests/support/DbFixture.h"

namespace {

using namespace host::dbpackages;

constexpr int kFast = 1000;

class SystemStatements : public ::testing::Test {
protected:
    SystemStatements() {
        RegisterAll(conn);
        fx.SetDialect(std::make_shared<oracle::OracleDialect>());
        settings = oracle::SessionSettings::Of(conn.Handle());
        Dictionary::CreateUser(conn, QStringLiteral("JOAO"), QStringLiteral("segredo"), kFast);
        Dictionary::CreateUser(conn, QStringLiteral("MARIA"), QStringLiteral("outra"), kFast);
        Dictionary::CreateRole(conn, QStringLiteral("TARVO_USER"), QStringLiteral("Pw29letters"), kFast);
        Dictionary::GrantRole(conn, QStringLiteral("TARVO_USER"), QStringLiteral("JOAO"));
        Logon::Login(conn, QStringLiteral("JOAO"), QStringLiteral("segredo"));
    }

    // The first row of a query of the system, as values.
    std::vector<db::Value> Row(const QString& sql, const db::Params& params = {}) {
        db::NativeStatement st = conn.Prepare(sql);
        st.Bind(params);
        std::vector<db::Value> row;
        if (st.Step())
            for (int i = 0; i < st.ColumnCount(); ++i) row.push_back(st.ColumnValue(i));
        return row;
    }

    testsupport::DbFixture fx;
    db::Connection& conn = fx.Connection();
    // The settings the dialect registered its functions with.
    oracle::SessionSettings* settings = nullptr;
};

TEST_F(SystemStatements, CompanySetByTheBlockIsReadBackByQueries) {
    db::Params p;
    p.Add(QStringLiteral("empresa"), 3.0);
    conn.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(:empresa); END;"), p);
    const auto row = Row(QStringLiteral("select TARVO.PKG_TARVO.Get_Empresa EMPRESA from dual"));
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].AsInteger(), 3);

    db::Params q;
    q.Add(QStringLiteral("CODIGO_EMPRESA"), db::Value());
    EXPECT_EQ(Row(QStringLiteral("SELECT DECODE( NVL(:CODIGO_EMPRESA , 0 ), 0 , TARVO.PKG_TARVO.Get_Empresa, :CODIGO_EMPRESA  ) E FROM DUAL"), q)[0].AsInteger(), 3);
}

TEST_F(SystemStatements, RightsQueryOfTheRecordForms) {
    const QString rights = QStringLiteral(
        "SELECT NVL(tarvo.pkg_tarvo.get_NO_INSERT,0) NO_INSERT, NVL(tarvo.pkg_tarvo.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(tarvo.pkg_tarvo.get_NO_DELETE,0) NO_DELETE from DUAL");
    EXPECT_EQ(Row(rights), (std::vector<db::Value>{0, 0, 0}));
    fx.Insert(QStringLiteral("TARVO.USUARIO_RESTRICAO"),
              {{QStringLiteral("USERNAME"), QStringLiteral("JOAO")}, {QStringLiteral("NO_INSERT"), 1}, {QStringLiteral("NO_DELETE"), 1}});
    EXPECT_EQ(Row(rights), (std::vector<db::Value>{1, 0, 1}));
}

TEST_F(SystemStatements, SetRoleChecksGrantAndPassword) {
    EXPECT_THROW(conn.Execute(QStringLiteral("SET ROLE TARVO_USER IDENTIFIED BY wrong")), std::exception);
    EXPECT_TRUE(Roles::EnabledRole(conn).isEmpty());
    conn.Execute(QStringLiteral("SET ROLE TARVO_USER IDENTIFIED BY Pw29letters"));
    EXPECT_EQ(Roles::EnabledRole(conn), QStringLiteral("TARVO_USER"));

    Logon::Login(conn, QStringLiteral("MARIA"), QStringLiteral("outra"));
    try {
        conn.Execute(QStringLiteral("SET ROLE TARVO_USER IDENTIFIED BY Pw29letters"));
        ADD_FAILURE() << "a role not granted was enabled";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01924"), std::string::npos) << e.what();
    }
}

TEST_F(SystemStatements, NlsParametersBlockSetsTheSessionFormats) {
    settings->numericCharacters = QStringLiteral(".,");
    conn.Execute(QStringLiteral("BEGIN TARVO.SET_NLS_PARAMETERS; END;"));
    EXPECT_EQ(Row(QStringLiteral("SELECT TO_CHAR(1234.5, 'FM9G999D00') V FROM DUAL"))[0].AsString(), QStringLiteral("1.234,50"));
}

TEST_F(SystemStatements, DictionaryQueriesFindTheRoleHolders) {
    // The session user's own row when it holds the named role.
    const QString holds = QStringLiteral(
        "SELECT U.NAME USERNAME, U.USER# USER_ID FROM SYS.USER$ U "
        " WHERE EXISTS (SELECT 1 FROM SYS.SYSAUTH$ A WHERE A.GRANTEE# = U.USER# "
        "                  AND A.PRIVILEGE# = (SELECT R.USER# FROM SYS.USER$ R WHERE R.NAME = :ROLE)) "
        "   AND U.NAME = USER");
    db::Params p;
    p.Add(QStringLiteral("ROLE"), QStringLiteral("TARVO_USER"));
    const auto row = Row(holds, p);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].AsString(), QStringLiteral("JOAO"));
    Logon::Login(conn, QStringLiteral("MARIA"), QStringLiteral("outra"));
    EXPECT_TRUE(Row(holds, p).empty());

    // The user search of the employee form: holders of TARVO_USER but TARVO itself.
    const QString search = QStringLiteral(
        " SELECT /*PRG #4375*/ name USERNAME, user# USER_ID "
        "   FROM sys.user$ u "
        "  WHERE exists (select 1 from sys.sysauth$ a where a.grantee# = u.user# "
        "                   and a.privilege# = (select r.user# from sys.user$ r where r.name = 'TARVO_USER')) "
        "    and name <> 'TARVO' "
        " and name = :name ");
    db::Params n;
    n.Add(QStringLiteral("name"), QStringLiteral("JOAO"));
    EXPECT_EQ(Row(search, n).size(), 2u);
    n.ParamByName(QStringLiteral("name")).SetValue(QStringLiteral("MARIA"));
    EXPECT_TRUE(Row(search, n).empty());
}

TEST_F(SystemStatements, SessionContextOfTheConnection) {
    settings->databaseName = QStringLiteral("tarvo");
    EXPECT_EQ(Row(QStringLiteral("SELECT UPPER(SUBSTR(SYS_CONTEXT('USERENV', 'DB_NAME'),1,100)) DB_NAME FROM DUAL"))[0].AsString(),
              QStringLiteral("TARVO"));
    const QString info = Row(QStringLiteral(
        "SELECT 'SR:'||SYS_CONTEXT('USERENV', 'SERVER_HOST')||' CL:'||SYS_CONTEXT('USERENV', 'HOST')||' DB:'||"
        "SYS_CONTEXT('USERENV', 'DB_NAME')||' U:'||SYS_CONTEXT('USERENV', 'OS_USER')||' UC:'||"
        "SYS_CONTEXT('USERENV', 'SESSION_USER') INFO FROM DUAL"))[0].AsString();
    EXPECT_TRUE(info.contains(QStringLiteral(" DB:tarvo U:"))) << info.toStdString();
    EXPECT_TRUE(info.endsWith(QStringLiteral(" UC:JOAO"))) << info.toStdString();
}

}  // namespace
