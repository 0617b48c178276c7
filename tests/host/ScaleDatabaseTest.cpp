/*
 * Checks three things that matter once a database is large: growing the demo data by copying it,
 * giving an older file the indexes of the schema, and finding statements that scan big tables. The
 * databases are in memory except where a file has to be closed and opened again. The statement
 * tests hand Check a list of entries and a map of row counts, and raise some counts by hand so
 * that the small demo database is judged like a large one. Statements logged by a run go through
 * ReadLog, Missing, Check and MissingReport, in that order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "host/HostDatabase.h"
#include "host/ScaleDatabase.h"
#include "host/StatementCheck.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/oracle/Catalogue.h"

namespace {

// Reads the first column of the first row, so the query must give a row. A count(*) without
// grouping does, even over an empty table.
qint64 Number(db::Connection& c, const QString& sql) {
    db::NativeStatement st(c, sql);
    st.Step();
    return st.ColumnValue(0).AsLargeInt();
}

// The copies keep their details with them: every copied item, text, receivable
// link and return item points at a row of its own copy, and no key meets another.
TEST(ScaleDatabase, CopiesCarryTheirDetailsUnderKeysOfTheirOwn) {
    host::HostDatabase database(QStringLiteral(":memory:"));
    db::Connection& c = database.Connection();
    // The demo's own counts, taken before the growth because the checks below measure against
    // them.
    const qint64 notas = Number(c, QStringLiteral("SELECT count(*) FROM \"TARVO_MAT.NOTA_SAIDA\""));
    const qint64 itens = Number(c, QStringLiteral("SELECT count(*) FROM \"TARVO_VEN.ITEM_SAIDA_PRODUTO\" WHERE SEQUENCIAL_NOTA_SAIDA IN (1, 2, 3)"));
    // The first figure asks for 30 invoice copies; the demo's invoices 1, 2 and 3 are copied in
    // turn, which makes ten copies of each.
    host::GrowToScale(c, host::ScaleSizes{30, 4, 5, 7, 3, 6, 5});

    // A copy's key is the demo's key plus a multiple of 1000000, so 4000002 is a copy of invoice
    // 2: the remainder is 2 and the key is above 1000000. The quoted name with a dot in it is one
    // SQLite table name, not a schema and a table.
    EXPECT_EQ(Number(c, QStringLiteral("SELECT count(*) FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA % 1000000 IN (1, 2, 3) "
                                       "AND SEQUENCIAL_NOTA_SAIDA > 1000000")), 30);
    // Ten copies of each invoice bring ten times their items: 7 items in the demo would give 70.
    EXPECT_EQ(Number(c, QStringLiteral("SELECT count(*) FROM \"TARVO_VEN.ITEM_SAIDA_PRODUTO\" WHERE SEQUENCIAL_NOTA_SAIDA > 1000000")), itens * 10);
    EXPECT_GT(Number(c, QStringLiteral("SELECT count(*) FROM \"TARVO_MAT.NOTA_SAIDA\"")), notas + 30 + 4);
    // Each query counts rows whose partner is missing or belongs to the wrong copy, so 0 is the
    // right answer for all. Some look at the whole table, the demo's rows included; those with a
    // bound of 1000000 look at the copies alone. A receivable link with a null order is not
    // counted, because a comparison with null is not true.
    for (const char* orphans : {
             "SELECT count(*) FROM \"TARVO_VEN.ITEM_SAIDA_PRODUTO\" i WHERE NOT EXISTS (SELECT 1 FROM \"TARVO_MAT.NOTA_SAIDA\" n "
             "WHERE n.SEQUENCIAL_NOTA_SAIDA = i.SEQUENCIAL_NOTA_SAIDA)",
             "SELECT count(*) FROM \"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" r WHERE NOT EXISTS (SELECT 1 FROM \"TARVO_FIN.TITULO_RECEBER\" t "
             "WHERE t.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER)",
             "SELECT count(*) FROM \"TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM\" i WHERE NOT EXISTS (SELECT 1 FROM \"TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA\" n "
             "WHERE n.ID_DEVOLUCAO_CLIENTE_NOTA = i.ID_DEVOLUCAO_CLIENTE_NOTA)",
             // Each copied invoice has its sales order, no other copy's.
             "SELECT count(*) FROM \"TARVO_MAT.NOTA_SAIDA\" n WHERE n.SEQUENCIAL_NOTA_SAIDA > 1000000 AND n.SEQUENCIAL_NOTA_SAIDA % 1000000 IN (1, 2, 3) "
             "AND NOT EXISTS (SELECT 1 FROM \"TARVO_VEN.PEDIDO\" p WHERE p.SEQUENCIAL_PEDIDO = n.SEQUENCIAL_PEDIDO AND p.SEQUENCIAL_PEDIDO > 1000000)",
             "SELECT count(*) FROM \"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" r WHERE r.SEQUENCIAL_NOTA_SAIDA > 1000000 AND r.SEQUENCIAL_PEDIDO < 1000000",
             "SELECT count(*) FROM \"TARVO_VEN.PEDIDO\" p WHERE p.SEQUENCIAL_PEDIDO > 1000000 AND p.SEQUENCIAL_ROMANEIO IS NOT NULL AND NOT EXISTS "
             "(SELECT 1 FROM \"TARVO_VEN.ROMANEIO\" r WHERE r.SEQUENCIAL_ROMANEIO = p.SEQUENCIAL_ROMANEIO AND r.SEQUENCIAL_ROMANEIO > 1000000)",
             "SELECT count(*) FROM \"TARVO_VEN.CONTAINER\" k WHERE NOT EXISTS (SELECT 1 FROM \"TARVO_VEN.INVOICE\" i WHERE i.ID_INVOICE = k.ID_INVOICE)",
             "SELECT count(*) FROM \"TARVO_MAT.ITEM_COMPRA\" i WHERE NOT EXISTS (SELECT 1 FROM \"TARVO_MAT.ORDEM_COMPRA\" o "
             "WHERE o.ANO_ORDEM_COMPRA = i.ANO_ORDEM_COMPRA AND o.NUMERO_ORDEM_COMPRA = i.NUMERO_ORDEM_COMPRA)",
         })
        EXPECT_EQ(Number(c, QString::fromLatin1(orphans)), 0) << orphans;
    // The copies lie before the demo's dates, the demo's invoice 1 latest.
    EXPECT_EQ(Number(c, QStringLiteral("SELECT count(*) FROM \"TARVO_MAT.NOTA_SAIDA\" c, \"TARVO_MAT.NOTA_SAIDA\" d WHERE d.SEQUENCIAL_NOTA_SAIDA = 1 "
                                       "AND c.SEQUENCIAL_NOTA_SAIDA % 1000000 = 1 AND c.SEQUENCIAL_NOTA_SAIDA > 1000000 "
                                       "AND c.DATA_EMISSAO > d.DATA_EMISSAO - 366")),
              0);
    // The user name must stay unique: growing the data may not bring a second DEMO.
    EXPECT_EQ(Number(c, QStringLiteral("SELECT count(*) FROM \"TARVO_RH.FUNCIONARIO\" WHERE USERNAME = 'DEMO'")), 1);
}

// A database made before the schema had an index gets it at the host's next
// open, and only once: the second open finds the set already there.
TEST(ScaleDatabase, AnOlderDatabaseGetsTheSchemasIndexesOnce) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tarvo.db"));
    const QString folder = host::HostDatabase::SchemaFolder();
    { host::HostDatabase database(file); }
    {
        // A plain connection, because opening the file through HostDatabase would put the index
        // back.
        db::Connection c;
        c.Open(file);
        // SQLite gives a new file user_version 0, so with the index dropped as well the file looks
        // like one that never had the set.
        c.ExecuteScript(QStringLiteral("DROP INDEX ITEM_SAIDA_PRODUTO_NOTA; PRAGMA user_version = 0;"));
    }
    { host::HostDatabase database(file); }
    db::Connection c;
    c.Open(file);
    EXPECT_EQ(Number(c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'ITEM_SAIDA_PRODUTO_NOTA'")), 1);
    // Called directly on the same file, it has nothing left to add and answers 0.
    EXPECT_EQ(oracle::EnsureSchemaIndexes(c.Handle(), folder), 0);
}

TEST(StatementCheck, FingerprintsForgetTheValuesWrittenIntoAStatement) {
    using host::StatementCheck::Fingerprint;
    // The two differ in letter case, line breaks, the length of the IN list and the string, whose
    // doubled quote must not end it early. None of that may change the fingerprint.
    EXPECT_EQ(Fingerprint(QStringLiteral("SELECT a FROM \"T.X\" WHERE k IN (1, 2,3) AND s = 'it''s'")),
              Fingerprint(QStringLiteral("select  a from \"T.X\"\n where k in (7) and s = 'x'")));
    // The quoted table name is no value, so it has to tell two statements apart.
    EXPECT_NE(Fingerprint(QStringLiteral("SELECT a FROM \"T.X\" WHERE k = 1")), Fingerprint(QStringLiteral("SELECT a FROM \"T.Y\" WHERE k = 1")));
    EXPECT_EQ(Fingerprint(QStringLiteral("SELECT COL1 FROM T WHERE ?1 = :P2")), QStringLiteral("SELECT COL1 FROM T WHERE ?? = :P2"));
}

// A scan of a large table fails the check, through its alias too, unless the
// statement gives its reason or filters nothing; a search by index passes.
TEST(StatementCheck, FullScansOfLargeTablesFailUnlessTheyGiveTheirReason) {
    host::HostDatabase database(QStringLiteral(":memory:"));
    using namespace host::StatementCheck;
    // The order counts, because the checks below name entries by position: 0 and 6 must fail, 1
    // has its reason, 2 filters nothing, 3 searches by key, 4 scans a table whose count is left
    // small, and 5 cannot be planned.
    const std::vector<Entry> list = {
        {QStringLiteral("SELECT * FROM \"TARVO_VEN.ENTIDADE\" AS \"E\" WHERE E.NOME = ?1"), {}, {}},
        {QStringLiteral("SELECT * FROM \"TARVO_VEN.ENTIDADE\" E WHERE E.FANTASIA = ?1"), {}, QStringLiteral("a report of every entity")},
        {QStringLiteral("SELECT count(*) FROM \"TARVO_VEN.ENTIDADE\""), {}, {}},
        {QStringLiteral("SELECT * FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = ?1"), {}, {}},
        {QStringLiteral("SELECT * FROM \"TARVO_FIS.EMPRESA\" WHERE RAZAO_SOCIAL = ?1"), {}, {}},
        {QStringLiteral("SELECT * FROM NO_SUCH_TABLE_OF_A_TEST"), {}, {}},
        // The view's own alias of the table it scans.
        {QStringLiteral("SELECT * FROM \"TARVO_MAT.V_ORDEM_COMPRA_DIRETA\" AS \"V\" WHERE \"V\".\"VALOR_TOTAL\" = ?1"), {}, {}},
    };
    TableRows rows = CountRows(database.Connection());
    // No rows are added; only the counts that Check is told are raised.
    rows[QStringLiteral("TARVO_VEN.ENTIDADE")] = 200000;
    rows[QStringLiteral("TARVO_MAT.ORDEM_COMPRA")] = 100000;
    const Result result = Check(database.Connection(), list, rows);
    // Of the seven entries, six could be planned and one was skipped for its unknown table.
    EXPECT_EQ(result.checked, 6);
    EXPECT_EQ(result.skipped.size(), 1);
    ASSERT_EQ(result.scans.size(), 2u);
    // The result points into the list, so the list has to outlive it and must not be changed in
    // between.
    EXPECT_EQ(result.scans[0].entry, &list[0]);
    EXPECT_EQ(result.scans[1].entry, &list[6]);
    // The table named is the one under the view, since that is what gets scanned.
    EXPECT_EQ(result.scans[1].table, QStringLiteral("TARVO_MAT.ORDEM_COMPRA"));
    ASSERT_EQ(result.byDesign.size(), 2u);
    EXPECT_EQ(result.byDesign[0].reason, QStringLiteral("a report of every entity"));
    EXPECT_EQ(result.byDesign[1].entry, &list[2]);
}

// A run's statement the list lacks is named with its plan and what the check
// will say of it; one the list has under other values is not.
TEST(StatementCheck, TheRunsStatementsTheListLacksComeWithTheirPlans) {
    host::HostDatabase database(QStringLiteral(":memory:"));
    using namespace host::StatementCheck;
    QTemporaryDir log;
    // Writes one log file. The file is flushed and closed when the lambda ends, so it is complete
    // before ReadLog opens it.
    const auto record = [&](const char* name, const char* json) {
        QFile f(log.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    };
    // Matches the list's entry though the key is 7 here and 1 there, because values do not count.
    // The string is raw, so its backslashes reach the file as JSON escapes.
    record("a.json", R"({"oracle":"SELECT * FROM TARVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 7","sqlite":["SELECT * FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 7"]})");
    record("b.json", R"({"sqlite":["SELECT * FROM \"TARVO_VEN.ENTIDADE\" AS \"E\" WHERE E.NOME = ?1"]})");
    const std::vector<Entry> list = {{QStringLiteral("SELECT * FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 1"), {}, {}}};
    const std::vector<Entry> missing = Missing(list, ReadLog(log.path()));
    ASSERT_EQ(missing.size(), 1u);
    TableRows rows = CountRows(database.Connection());
    rows[QStringLiteral("TARVO_VEN.ENTIDADE")] = 200000;
    // The result refers to entries of missing, so missing must stay alive until the report is
    // made.
    const Result result = Check(database.Connection(), missing, rows);
    const QString report = MissingReport(missing, result, rows);
    EXPECT_TRUE(report.contains(QStringLiteral("not in the list: SELECT * FROM \"TARVO_VEN.ENTIDADE\" AS \"E\" WHERE E.NOME = ?1"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("plan: SCAN E"))) << report.toStdString();
    // The plan names only the alias E, while this line names the table behind it. The 200000 comes
    // from the map set above, not from the demo's rows.
    EXPECT_TRUE(report.contains(QStringLiteral("scans TARVO_VEN.ENTIDADE (200000 rows in a plant)"))) << report.toStdString();
}

}  // namespace
