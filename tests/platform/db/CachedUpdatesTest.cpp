/*
 * Runs datasets whose edits wait in a cache until ApplyUpdates writes them, against a real table
 * rather than a mock. The tests change rows through a query, apply them through an update object,
 * a handler or statements built from field flags, and mostly read the table back with a separate
 * query, so that the cache cannot hide what the database holds. The order of a save matters:
 * ApplyUpdates writes, the transaction commits, and only then does CommitUpdates end the pending
 * state. A failure before that last step leaves the changes pending for another try.
 */
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "tests/support/DbFixture.h"
#include "tests/support/QtPrint.h"

using namespace db;
using testsupport::DbFixture;

namespace {

// The e-mail rows of an entity, edited in cache and written through an update
// object keyed by the old key, as the entity screens do.
class CachedUpdates : public ::testing::Test {
protected:
    // The query opens last, since it needs the table, the attached database and its own text. Each
    // test therefore starts with rows 1 (FA, a@x) and 2 (CO, b@x) loaded and nothing pending.
    void SetUp() override {
        fx.Exec(QStringLiteral(
            "CREATE TABLE EMAIL (ID NUMBER(9) CONSTRAINT PK_EMAIL PRIMARY KEY, TIPO VARCHAR2(2) NOT NULL,"
            " EMAIL VARCHAR2(60) CONSTRAINT UK_EMAIL UNIQUE)"));
        fx.Insert(QStringLiteral("EMAIL"), {{QStringLiteral("ID"), 1}, {QStringLiteral("TIPO"), QStringLiteral("FA")},
                                            {QStringLiteral("EMAIL"), QStringLiteral("a@x")}});
        fx.Insert(QStringLiteral("EMAIL"), {{QStringLiteral("ID"), 2}, {QStringLiteral("TIPO"), QStringLiteral("CO")},
                                            {QStringLiteral("EMAIL"), QStringLiteral("b@x")}});
        database.Attach(fx.Connection());
        q.SQL().SetText(QStringLiteral("SELECT ID, TIPO, EMAIL FROM EMAIL ORDER BY ID"));
        q.SetCachedUpdates(true);
        // ID stands both in the SET list and, as OLD_ID, in the WHERE. When a user changes key 1
        // to 12, :ID carries 12 and :OLD_ID carries 1, so the row is still found under the key it
        // has in the table.
        upd.ModifySQL().SetText(QStringLiteral(
            "UPDATE EMAIL SET ID = :ID, TIPO = :TIPO, EMAIL = :EMAIL WHERE ID = :OLD_ID"));
        upd.InsertSQL().SetText(QStringLiteral("INSERT INTO EMAIL (ID, TIPO, EMAIL) VALUES (:ID, :TIPO, :EMAIL)"));
        upd.DeleteSQL().SetText(QStringLiteral("DELETE FROM EMAIL WHERE ID = :OLD_ID"));
        q.SetUpdateObject(&upd);
        q.Open();
    }

    // Reads through a new query, so pending edits in q do not show. It uses the same connection,
    // though, and would see writes of a transaction that is still open. A null e-mail leaves
    // nothing after the second colon, as in "9:CO:".
    QString Rows() {
        Query check(database);
        check.SQL().SetText(QStringLiteral("SELECT ID, TIPO, EMAIL FROM EMAIL ORDER BY ID"));
        check.Open();
        QStringList rows;
        for (; !check.Eof(); check.Next())
            rows << check.Fields(0).AsString() + u':' + check.Fields(1).AsString() + u':' + check.Fields(2).AsString();
        return rows.join(u' ');
    }

    // Sets a field of the current record of q; callers first put the record into editing with Edit
    // or Append, and Post afterwards.
    void Set(const char* field, const Value& v) { q.FieldByName(QString::fromLatin1(field)).SetValue(v); }

    // Changes of every kind: row 1 modified, row 2 deleted, row 3 inserted.
    void MakeChanges(const QString& newEmail) {
        // The changes are made in the order in which they are later written: modify, delete,
        // insert. Tests that make the insert fail rely on two writes having gone before it.
        q.First();
        q.Edit();
        Set("EMAIL", QStringLiteral("a@novo"));
        q.Post();
        // Moves off row 1, so that Delete takes row 2.
        q.Next();
        q.Delete();
        q.Append();
        Set("ID", 3);
        Set("TIPO", QStringLiteral("FA"));
        // The argument decides how the apply ends: "c@x" is free, while "a@novo" is the address
        // just given to row 1 and breaks UK_EMAIL on insert.
        Set("EMAIL", newEmail);
        q.Post();
    }

    // The record-form save: one transaction around post and apply.
    void Save() {
        Connection& c = fx.Connection();
        // A transaction that the caller has already started is joined, not nested, and the commit
        // or rollback below ends it as well.
        if (!c.InTransaction()) c.StartTransaction();
        try {
            q.ApplyUpdates();
            c.Commit();
        } catch (...) {
            // The exception passes CommitUpdates by, so the rolled back changes stay pending.
            // Rethrowing lets the caller see the database error.
            c.Rollback();
            throw;
        }
        // Comes after the commit: were the changes marked as saved earlier, a commit that failed
        // would leave nothing to apply again.
        q.CommitUpdates();
    }

    // Members are destroyed from the last to the first, so the query goes before its database, and
    // the database before the fixture whose connection it borrows.
    DbFixture fx{QStringList()};
    Database database;
    Query q{database, QStringLiteral("Q_Email")};
    // This name is the prefix of the error text when a statement finds no row.
    UpdateSQL upd{QStringLiteral("Upd_Email")};
};

}  // namespace

// The view and the table differ until Save. The view counts 2 because one of the two loaded rows
// was deleted and one was appended, while the table still shows both original rows.
TEST_F(CachedUpdates, PostAndDeleteStayInTheCacheUntilApplied) {
    MakeChanges(QStringLiteral("c@x"));
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 2);  // the deleted row is gone from view, not from the database
    EXPECT_EQ(Rows(), QStringLiteral("1:FA:a@x 2:CO:b@x"));
    Save();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Rows(), QStringLiteral("1:FA:a@novo 3:FA:c@x"));
}

TEST_F(CachedUpdates, FailedApplyRollsBackKeepsTheCacheAndTheNextApplySucceeds) {
    // The inserted row's address collides with row 1's new one: the third write
    // fails after the first two succeeded.
    MakeChanges(QStringLiteral("a@novo"));
    // Stands on the inserted record before the save. The failed apply must leave the cursor there,
    // because the status check and the second Edit below both act on the current record.
    q.Last();
    try {
        Save();
        FAIL() << "apply did not fail";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("UNIQUE"))) << e.what();
    }
    EXPECT_FALSE(fx.Connection().InTransaction());
    EXPECT_EQ(Rows(), QStringLiteral("1:FA:a@x 2:CO:b@x"));  // nothing of the apply remains
    EXPECT_TRUE(q.UpdatesPending());
    // The record still counts as inserted, so the next apply sends an INSERT for it and not an
    // UPDATE of a row that was never kept.
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Inserted);

    q.Edit();  // the user mends the input and saves again
    Set("EMAIL", QStringLiteral("c@x"));
    q.Post();
    // Writes all three changes again, not just the mended one, because the rollback also undid the
    // update and the delete that had succeeded.
    Save();
    EXPECT_EQ(Rows(), QStringLiteral("1:FA:a@novo 3:FA:c@x"));
    EXPECT_FALSE(q.UpdatesPending());
}

// The caller starts no transaction here, so ApplyUpdates has to group its writes itself. If each
// write were committed on its own, the failed insert would leave "1:FA:a@novo" behind, with row 2
// gone.
TEST_F(CachedUpdates, ApplyInAutoCommitModeIsAllOrNothing) {
    MakeChanges(QStringLiteral("a@novo"));
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    EXPECT_FALSE(fx.Connection().InTransaction());
    EXPECT_EQ(Rows(), QStringLiteral("1:FA:a@x 2:CO:b@x"));
}

// The key goes from 1 to 10, 11 and 12 in three posts before anything is written. The old value
// must stay 1 throughout: an :OLD_ID of 11 would match no row in the table.
TEST_F(CachedUpdates, OldParametersSeeTheOriginalValuesAfterSeveralEdits) {
    q.First();
    for (int id : {10, 11, 12}) {
        q.Edit();
        Set("ID", id);
        q.Post();
    }
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).OldValue().AsInteger(), 1);
    Save();
    // The changed row now sorts behind row 2, as Rows orders by ID.
    EXPECT_EQ(Rows(), QStringLiteral("2:CO:b@x 12:FA:a@x"));
    // Once committed, the saved values are the originals of the next change.
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).OldValue().AsInteger(), 12);
    q.Edit();
    Set("TIPO", QStringLiteral("CO"));
    q.Post();
    // This update finds its row with :OLD_ID = 12; the original 1 no longer exists in the table.
    Save();
    EXPECT_EQ(Rows(), QStringLiteral("2:CO:b@x 12:CO:a@x"));
}

// Cancelling undoes posted changes too: the old address returns, the deleted row comes back and
// the appended one disappears. The check walks q itself, because the table was never touched and
// would prove nothing.
TEST_F(CachedUpdates, CancelUpdatesRestoresEveryRecord) {
    MakeChanges(QStringLiteral("c@x"));
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    QStringList seen;
    for (q.First(); !q.Eof(); q.Next()) seen << q.FieldByName(QStringLiteral("EMAIL")).AsString();
    EXPECT_EQ(seen.join(u' '), QStringLiteral("a@x b@x"));
}

// The row exists only in the cache, so insert and delete cancel out. A DELETE sent for ID 7 would
// find no row and fail the apply.
TEST_F(CachedUpdates, DeletingAnUnappliedInsertLeavesNothingToWrite) {
    q.Append();
    Set("ID", 7);
    Set("TIPO", QStringLiteral("FA"));
    q.Post();
    q.Delete();
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(CachedUpdates, StatementThatFindsNoRowFailsTheUpdate) {
    q.First();
    q.Edit();
    Set("EMAIL", QStringLiteral("z@x"));
    q.Post();
    // Goes straight to the table, behind the back of the cache, which still holds row 1 as
    // modified.
    fx.Exec(QStringLiteral("DELETE FROM EMAIL WHERE ID = 1"));  // another user removed it meanwhile
    try {
        // An UPDATE that matches no row is no error to SQLite. The apply has to look at the number
        // of rows written and raise the error itself, or the user's edit would be lost without
        // notice.
        q.ApplyUpdates();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Upd_Email: Update failed"))) << e.what();
    }
}

TEST_F(CachedUpdates, UpdateRecordHandlerWritesInsteadOfTheUpdateObject) {
    std::vector<UpdateKind> kinds;
    q.OnUpdateRecord = [&](DataSet& ds, UpdateKind kind, UpdateAction& action) {
        kinds.push_back(kind);
        if (kind == UpdateKind::Modify) {
            // Handlers commonly run the update object themselves, adjusting a value.
            upd.SetParams(kind);
            upd.Params(kind).ParamByName(QStringLiteral("EMAIL")).SetAsString(
                ds.FieldByName(QStringLiteral("EMAIL")).AsString().toUpper());
            upd.ExecSQL(kind);
        }
        // Applied is reported for deletes and inserts as well, although nothing was written for
        // them. The apply takes the handler's word and does not run the update object, so row 2
        // remains and row 3 is missing.
        action = UpdateAction::Applied;
    };
    MakeChanges(QStringLiteral("c@x"));
    Save();
    EXPECT_EQ(kinds, (std::vector<UpdateKind>{UpdateKind::Modify, UpdateKind::Delete, UpdateKind::Insert}));
    EXPECT_EQ(Rows(), QStringLiteral("1:FA:A@NOVO 2:CO:b@x"));  // the handler skipped delete and insert
}

// The handler turns a failed write into a decision instead of an exception. Skip passes over the
// colliding insert, the update and delete stand, and Save goes on to commit them.
TEST_F(CachedUpdates, UpdateErrorHandlerDecidesPerRecord) {
    MakeChanges(QStringLiteral("a@novo"));
    int errors = 0;
    q.OnUpdateError = [&](DataSet&, const std::exception&, UpdateKind kind, UpdateAction& action) {
        ++errors;
        EXPECT_EQ(kind, UpdateKind::Insert);
        action = UpdateAction::Skip;
    };
    Save();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Rows(), QStringLiteral("1:FA:a@novo"));
}

// A parameter with the OLD_ prefix takes the old value of the field named after it, here CODIGO,
// which the query does not have. The error quotes the full parameter name, so the faulty statement
// can be found, and no row is changed.
TEST_F(CachedUpdates, UpdateParameterWithoutAFieldIsNamed) {
    upd.ModifySQL().SetText(QStringLiteral("UPDATE EMAIL SET EMAIL = :EMAIL WHERE ID = :OLD_CODIGO"));
    q.Edit();
    Set("EMAIL", QStringLiteral("q@x"));
    q.Post();
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("'OLD_CODIGO'"))) << e.what();
    }
    EXPECT_EQ(Rows(), QStringLiteral("1:FA:a@x 2:CO:b@x"));
}

TEST_F(CachedUpdates, UpdateTableWritesFlaggedFieldsFoundByTheOldKey) {
    // This query has no update object; its statements are built from the table name and the
    // provider flags of the fields.
    Query list(database, QStringLiteral("MainTable"));
    list.SQL().SetText(QStringLiteral("SELECT 0 SELECIONADO, E.*, E.TIPO || '-' || E.EMAIL ROTULO FROM EMAIL E ORDER BY ID"));
    list.SetCachedUpdates(true);
    list.SetUpdateTableName(QStringLiteral("EMAIL"));
    // The flags are set on each opening because the fields are made then. InWhere is first taken
    // from every field and then given back to ID alone, so rows are looked up by the old key only.
    // The two computed columns get no flags and stay out of the statements.
    list.AfterOpen = [](DataSet& ds) {
        for (int i = 0; i < ds.FieldCount(); ++i) ds.Fields(i).SetProviderFlags(ds.Fields(i).ProviderFlags() & ~InWhere);
        ds.FieldByName(QStringLiteral("ID")).SetProviderFlags(InUpdate | InWhere | InKey);
        for (const char* shown : {"SELECIONADO", "ROTULO"}) ds.FieldByName(QString::fromLatin1(shown)).SetProviderFlags(0);
    };
    list.Open();
    list.Edit();
    list.FieldByName(QStringLiteral("ID")).SetAsInteger(5);
    // Ticking the computed column changes the record but must not reach the UPDATE, which would
    // fail on a column the table lacks.
    list.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
    list.Post();
    list.Next();
    list.Delete();
    list.Append();
    list.FieldByName(QStringLiteral("ID")).SetAsInteger(9);
    list.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("CO"));
    list.Post();
    list.ApplyUpdates();
    list.CommitUpdates();
    // Row 1 was found by its old key and became 5, row 2 was deleted, and row 9 was inserted
    // without an e-mail.
    EXPECT_EQ(Rows(), QStringLiteral("5:FA:a@x 9:CO:"));

    list.Close();
    list.AfterOpen = nullptr;  // reopened fields start with default flags: every column finds the row
    list.Open();
    list.Edit();
    list.FieldByName(QStringLiteral("EMAIL")).SetAsString(QStringLiteral("z@x"));
    list.Post();
    EXPECT_THROW(list.ApplyUpdates(), DatabaseError);  // SELECIONADO and ROTULO are no columns of EMAIL
}
