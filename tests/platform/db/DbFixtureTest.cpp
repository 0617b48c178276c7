/*
 * Checks the test fixture itself: how Insert completes a row from the table definition, creating
 * parent rows where a foreign key requires them, and that the schema files load.
 */
#include <gtest/gtest.h>

#include "tests/support/DbFixture.h"
#include "tests/support/QtPrint.h"

using testsupport::DbFixture;

TEST(DbFixture, RequiredColumnsGetDefaultsAndRequiredParentsAreMade) {
    DbFixture fx{QStringList()};
    fx.Exec(QStringLiteral(
        "CREATE TABLE \"TARVO_FIS.EMPRESA\" (CODIGO_EMPRESA NUMBER(4) CONSTRAINT PK_EMPRESA PRIMARY KEY,"
        " RAZAO_SOCIAL VARCHAR2(60) NOT NULL, FUNDACAO DATE NOT NULL);"
        "CREATE TABLE \"TARVO_VEN.PEDIDO\" (ID_PEDIDO NUMBER(10) NOT NULL CONSTRAINT PK_PEDIDO PRIMARY KEY,"
        " CODIGO_EMPRESA NUMBER(4) NOT NULL CONSTRAINT FK_PEDIDO_EMPRESA REFERENCES \"TARVO_FIS.EMPRESA\"(CODIGO_EMPRESA),"
        " SITUACAO VARCHAR2(1) DEFAULT 'A' NOT NULL, OBS VARCHAR2(100))"));
    // No values are given and the table name is in lower case. The key becomes 1, then 2 for the
    // next row; CODIGO_EMPRESA is required, so a parent is made first. SITUACAO keeps the default
    // 'A' of its column, and the required date of the parent becomes 1 January 2000.
    fx.Insert(QStringLiteral("tarvo_ven.pedido"));
    fx.Insert(QStringLiteral("TARVO_VEN.PEDIDO"), {{QStringLiteral("OBS"), QStringLiteral("segundo")}});
    EXPECT_EQ(fx.Count(QStringLiteral("TARVO_VEN.PEDIDO")), 2);
    EXPECT_EQ(fx.Count(QStringLiteral("TARVO_FIS.EMPRESA")), 1);  // one parent made, then reused
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT MAX(ID_PEDIDO) FROM \"TARVO_VEN.PEDIDO\"")).AsInteger(), 2);
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT SITUACAO FROM \"TARVO_VEN.PEDIDO\" LIMIT 1")).AsString(), QStringLiteral("A"));
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT FUNDACAO FROM \"TARVO_FIS.EMPRESA\"")).AsDateTime(),
              QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
}

TEST(DbFixture, LoadsTheSchemaFilesOfTheTree) {
    DbFixture fx;  // every schema/*.sql; must load as SQLite takes it
    EXPECT_TRUE(fx.Connection().IsOpen());
}
