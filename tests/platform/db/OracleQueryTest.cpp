// The dataset layer over the Oracle dialect and the project's schema: the path
// every screen takes (qualified names, :OLD_ binds, engine errors as ORA- texts).
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/oracle/OracleDialect.h"
#include "tests/support/DbFixture.h"
#include "tests/support/QtPrint.h"

using namespace db;

TEST(OracleQuery, CachedUpdatesThroughTheDialectNameTheViolatedConstraint) {
    testsupport::DbFixture fx{std::make_shared<oracle::OracleDialect>()};
    fx.Insert(QStringLiteral("TARVO.USUARIO_RESTRICAO"), {{QStringLiteral("USERNAME"), QStringLiteral("ANA")}});
    Database database;
    database.Attach(fx.Connection());
    Query q(database, QStringLiteral("Q_Restricao"));
    q.SQL().Add(QStringLiteral("select r.* /*PRG#1*/"));
    q.SQL().Add(QStringLiteral("  from tarvo.usuario_restricao r"));
    q.SQL().Add(QStringLiteral(" where r.username like :prefixo"));
    q.ParamByName(QStringLiteral("prefixo")).SetAsString(QStringLiteral("A%"));
    UpdateSQL upd(QStringLiteral("Upd_Restricao"));
    upd.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO.USUARIO_RESTRICAO SET USERNAME = :USERNAME, NO_UPDATE = :NO_UPDATE WHERE USERNAME = :OLD_USERNAME"));
    upd.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO.USUARIO_RESTRICAO (USERNAME, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES (:USERNAME, 0, 0, 0)"));
    q.SetUpdateObject(&upd);
    q.SetCachedUpdates(true);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    q.Edit();
    q.FieldByName(QStringLiteral("USERNAME")).SetAsString(QStringLiteral("ANA2"));
    q.FieldByName(QStringLiteral("NO_UPDATE")).SetAsInteger(1);
    q.Post();
    q.Append();
    q.FieldByName(QStringLiteral("USERNAME")).SetAsString(QStringLiteral("ANA2"));  // same key as the edited row
    q.Post();

    fx.Connection().StartTransaction();
    try {
        q.ApplyUpdates();
        FAIL() << "duplicate key applied";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("ORA-00001"))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("USUARIO_RESTRICAO_PK"))) << e.what();
        fx.Connection().Rollback();
    }
    q.Delete();  // the user drops the duplicate and saves again
    fx.Connection().StartTransaction();
    q.ApplyUpdates();
    fx.Connection().Commit();
    q.CommitUpdates();
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT USERNAME || NO_UPDATE FROM \"TARVO.USUARIO_RESTRICAO\"")).AsString(),
              QStringLiteral("ANA21"));
}

// Screens read columns under display names with spaces and accents, sort by them
// and write them back through binds of the same names.
TEST(OracleQuery, QuotedAliasesAreSortedAndWrittenBackByTheirNames) {
    testsupport::DbFixture fx{std::make_shared<oracle::OracleDialect>()};
    for (int id : {1, 2})
        fx.Insert(QStringLiteral("TARVO_AGR.PROPRIEDADE_RURAL_CULTURA"),
                  {{QStringLiteral("ID_PROPRIEDADE_RURAL_CULTURA"), id}, {QStringLiteral("ID_PROPRIEDADE_RURAL"), 7},
                   {QStringLiteral("SAFRA_SAFRINHA"), id == 1 ? 0 : 1}, {QStringLiteral("AREA_PLANTIO"), 10 * id}});
    Database database;
    database.Attach(fx.Connection());
    Query q(database, QStringLiteral("Q_Cultura"));
    q.SQL().Add(QString::fromUtf8("SELECT * FROM (SELECT p.id_propriedade_rural_cultura, p.area_plantio \"Área Plantio\","));
    q.SQL().Add(QStringLiteral("  decode(p.safra_safrinha, 1, 'Safra', 'Safrinha') \"Safra / Safrinha\""));
    q.SQL().Add(QStringLiteral("  FROM tarvo_agr.propriedade_rural_cultura p WHERE p.id_propriedade_rural = :\"Propriedade Rural\")"));
    q.SQL().Add(QString::fromUtf8(" ORDER BY \"Área Plantio\" DESC"));
    UpdateSQL upd(QStringLiteral("Upd_Cultura"));
    upd.ModifySQL().SetText(QString::fromUtf8(
        "UPDATE tarvo_agr.propriedade_rural_cultura SET area_plantio = :\"Área Plantio\", "
        "safra_safrinha = DECODE(:\"Safra / Safrinha\", 'Safra', 1, 0) "
        "WHERE id_propriedade_rural_cultura = :OLD_ID_PROPRIEDADE_RURAL_CULTURA"));
    q.SetUpdateObject(&upd);
    q.SetCachedUpdates(true);
    q.ParamByName(QStringLiteral("Propriedade Rural")).SetAsInteger(7);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QString::fromUtf8("Área Plantio")).AsInteger(), 20);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Safra / Safrinha")).AsString(), QStringLiteral("Safra"));
    q.Edit();
    q.FieldByName(QString::fromUtf8("Área Plantio")).SetAsInteger(25);
    q.FieldByName(QStringLiteral("Safra / Safrinha")).SetAsString(QStringLiteral("Safrinha"));
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT AREA_PLANTIO || '/' || SAFRA_SAFRINHA FROM "
                                       "\"TARVO_AGR.PROPRIEDADE_RURAL_CULTURA\" WHERE ID_PROPRIEDADE_RURAL_CULTURA = 2"))
                  .AsString(),
              QStringLiteral("25/0"));
}
