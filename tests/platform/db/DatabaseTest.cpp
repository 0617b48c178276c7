/*
 * Follows a database object through its life: it borrows a connection with Attach or owns one
 * given to Open, holds parameters, and closes the queries that depend on it. Queries reach it
 * directly or by name through a session, where the name is looked up on opening. Many checks
 * concern what remains usable after one of these objects is detached, fails or is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/DbFixture.h"
#include "tests/support/QtPrint.h"

using namespace db;
using testsupport::DbFixture;

TEST(Database, AttachBorrowsWithoutAfterConnectAndLeavesTheHostConnectionOpen) {
    DbFixture host{QStringList()};
    int connects = 0;
    {
        // The inner scope destroys the database while the host lives on. A borrowed connection
        // must survive that, whereas AfterConnect is not called for it at all.
        Database database;
        database.AfterConnect = [&](Database&) { ++connects; };
        database.Attach(host.Connection());
        EXPECT_TRUE(database.Connected());
        EXPECT_EQ(&database.GetConnection(), &host.Connection());
    }
    EXPECT_EQ(connects, 0);
    EXPECT_TRUE(host.Connection().IsOpen());
}

TEST(Database, OwnConnectionRunsAfterConnectAndAFailingHandlerLeavesItClosed) {
    Database database;
    // Parameters are set before Open because the AfterConnect handler reads them while the
    // database is opening. The lookup ignores case.
    database.SetParams({QStringLiteral("DEFAULT COMPANY=7")});
    QString seen;
    database.AfterConnect = [&](Database& d) {
        seen = d.ParamValue(QStringLiteral("default company"));
        d.GetConnection().Execute(QStringLiteral("SELECT 1"));
    };
    auto own = std::make_unique<Connection>();
    own->Open(QStringLiteral(":memory:"));
    database.Open(std::move(own));
    EXPECT_EQ(seen, QStringLiteral("7"));

    // SQLite knows no SET ROLE, so the handler throws. The error leaves Open, and the database
    // ends up closed instead of connected but half prepared.
    database.AfterConnect = [](Database& d) { d.GetConnection().Execute(QStringLiteral("SET ROLE X")); };
    auto again = std::make_unique<Connection>();
    again->Open(QStringLiteral(":memory:"));
    EXPECT_THROW(database.Open(std::move(again)), DatabaseError);
    EXPECT_FALSE(database.Connected());
}

TEST(Database, ParametersAreReplacedOnlyWhileDetachedAndKeepDuplicates) {
    DbFixture host{QStringList()};
    Database database;
    database.Attach(host.Connection());
    // The list is refused while a connection is attached; after Detach the same kind of change is
    // accepted.
    EXPECT_THROW(database.SetParams({QStringLiteral("LANGUAGE=3")}), DatabaseError);
    database.Detach();
    // Both LANGUAGE lines are kept, giving three entries, and the lookup returns the first, 3. A
    // name that is absent gives an empty string and no error.
    database.SetParamsText(QStringLiteral("LANGUAGE=3\nUSER NAME=ana\nLANGUAGE=2\n"));
    EXPECT_EQ(database.Params().Count(), 3);
    EXPECT_EQ(database.ParamValue(QStringLiteral("Language")), QStringLiteral("3"));
    EXPECT_EQ(database.ParamValue(QStringLiteral("MISSING")), QString());
}

TEST(Database, ClosingClosesItsQueries) {
    DbFixture host{QStringList()};
    Database database;
    database.Attach(host.Connection());
    Query q(database);
    q.SQL().SetText(QStringLiteral("SELECT 1 AS X"));
    q.Open();
    EXPECT_EQ(database.DataSetCount(), 1);
    // Detaching closes the open query too, since its rows depend on the connection. Opening it
    // again fails with a message that carries the database's default name.
    database.Detach();
    EXPECT_FALSE(q.Active());
    try {
        q.Open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Database 'Data_Base' is not connected"));
    }
}

// Both databases bear the same default name, each in its own session. A query finds only the one
// in the session it was given, so the two libraries never read each other's tables.
TEST(Session, EachLibraryResolvesItsOwnDataBaseInAnyCase) {
    DbFixture hostA{QStringList()}, hostB{QStringList()};
    hostA.Exec(QStringLiteral("CREATE TABLE T (LIB TEXT); INSERT INTO T VALUES ('Ventrel_3')"));
    hostB.Exec(QStringLiteral("CREATE TABLE T (LIB TEXT); INSERT INTO T VALUES ('Ventrel_2')"));
    Session library3, library2;
    Database db3, db2;
    library3.AddDatabase(db3);
    library2.AddDatabase(db2);
    db3.Attach(hostA.Connection());
    db2.Attach(hostB.Connection());

    Query q3(library3, QStringLiteral("data_base")), q2(library2, QStringLiteral("DATA_BASE"));
    q3.SQL().SetText(QStringLiteral("SELECT LIB FROM T"));
    q2.SQL().SetText(QStringLiteral("SELECT LIB FROM T"));
    q3.Open();
    q2.Open();
    EXPECT_EQ(q3.Fields(0).AsString(), QStringLiteral("Ventrel_3"));
    EXPECT_EQ(q2.Fields(0).AsString(), QStringLiteral("Ventrel_2"));

    Session empty;
    // Naming an unknown database is no error yet; the lookup happens in Open, which reports the
    // name.
    Query lost(empty, QStringLiteral("Data_Base"));
    lost.SQL().SetText(QStringLiteral("SELECT 1"));
    try {
        lost.Open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Database 'Data_Base' not found"));
    }
}

// The session and the query outlive the database. Its destructor has to remove it from both, or
// the session would return a dangling pointer and the query would follow one; instead the search
// finds nothing and Open throws.
TEST(Session, DestroyedDatabaseLeavesItsSessionAndQueries) {
    Session session;
    Query q(session, QStringLiteral("Data_Base"));
    {
        Database database;
        session.AddDatabase(database);
        q.SetDatabase(&database);
    }
    EXPECT_EQ(session.FindDatabase(QStringLiteral("Data_Base")), nullptr);
    EXPECT_THROW(q.Open(), DatabaseError);
}
