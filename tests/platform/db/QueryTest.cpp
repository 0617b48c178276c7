#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ParamParser.h"
#include "platform/db/Query.h"
#include "tests/support/DbFixture.h"
#include "tests/support/QtPrint.h"

using namespace db;
using testsupport::DbFixture;

namespace {

QString What(const std::exception& e) { return QString::fromUtf8(e.what()); }

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.Exec(QStringLiteral(
            "CREATE TABLE \"TARVO_VEN.ENTIDADE\" (ID_ENTIDADE NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40),"
            " LIMITE NUMBER(15,2), DATA_CADASTRO DATE)"));
        const char* names[] = {"Ana", "bruno", "Carla", "Davi"};
        for (int i = 0; i < 4; ++i)
            fx.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"),
                      {{QStringLiteral("ID_ENTIDADE"), i + 1},
                       {QStringLiteral("NOME"), QString::fromLatin1(names[i])},
                       {QStringLiteral("LIMITE"), 100.5 * (i + 1)},
                       {QStringLiteral("DATA_CADASTRO"), QDateTime(QDate(2024, 1, i + 1), QTime(8, 30))}});
        database.Attach(fx.Connection());
        q.SQL().Add(QStringLiteral("SELECT * FROM \"TARVO_VEN.ENTIDADE\""));
        q.SQL().Add(QStringLiteral(" WHERE ID_ENTIDADE >= :ID_MIN /*PRG#1*/"));
        q.SQL().Add(QStringLiteral(" ORDER BY ID_ENTIDADE"));
        q.ParamByName(QStringLiteral("id_min")).SetAsInteger(1);
    }
    DbFixture fx{QStringList()};
    Database database;
    Query q{database, QStringLiteral("Q_Entidade")};
};

}  // namespace

TEST(ParamParser, FindsBindsOutsideQuotesCommentsAndAssignments) {
    struct Case {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"SELECT * FROM T WHERE A = :a AND B = :B AND C = :A", {QStringLiteral("a"), QStringLiteral("B")}},
        {"select tarvo.pkg_erro.mensagem_erro(:1) mensagem from dual", {QStringLiteral("1")}},
        {"SELECT ':x', \":y\" /* :z */ -- :w\n FROM T WHERE D = :d", {QStringLiteral("d")}},
        {"BEGIN v := :in_val; x::int; END;", {QStringLiteral("in_val")}},
        {"SELECT 'it''s :no' FROM DUAL", {}},
        {"UPDATE T SET A = :\"Área Plantio\", B = :\"Safra / Safrinha\", C = :Descrição WHERE K = :OLD_K",
         {QString::fromUtf8("Área Plantio"), QStringLiteral("Safra / Safrinha"), QString::fromUtf8("Descrição"),
          QStringLiteral("OLD_K")}},
        {"SELECT :\"a \"\"b\"\"\", :\"\" FROM DUAL", {QStringLiteral("a \"b\"")}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParamParser::ParamNames(QString::fromUtf8(c.sql)), c.names) << c.sql;
}

TEST_F(QueryTest, OpensBuffersAndNavigates) {
    q.Open();
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(q.Fields(0).DataType(), FieldType::Integer);
    EXPECT_EQ(q.FieldByName(QStringLiteral("LIMITE")).DataType(), FieldType::Float);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_CADASTRO")).AsDateTime(), QDateTime(QDate(2024, 1, 1), QTime(8, 30)));

    QStringList walked;
    for (q.First(); !q.Eof(); q.Next()) walked << q.FieldByName(QStringLiteral("NOME")).AsString();
    EXPECT_EQ(walked.join(u','), QStringLiteral("Ana,bruno,Carla,Davi"));
    EXPECT_EQ(q.RecNo(), 4);  // Eof leaves the cursor on the last record
    q.Prior();
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_FALSE(q.Eof());
    q.Last();
    EXPECT_TRUE(q.Eof());
    q.First();
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);

    q.ParamByName(QStringLiteral("ID_MIN")).SetAsInteger(99);
    q.Close();
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof() && q.Bof());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NOME")).IsNull());
}

TEST_F(QueryTest, EditingTheTextClosesAndKeepsParameterValues) {
    q.ParamByName(QStringLiteral("ID_MIN")).SetAsInteger(3);
    q.Open();
    const int orderLine = q.SQL().Count() - 1;
    q.SQL().SetStrings(orderLine, QStringLiteral(" ORDER BY ID_ENTIDADE DESC"));
    EXPECT_FALSE(q.Active());
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), 4);
    q.SQL().SetText(QStringLiteral("SELECT NOME FROM \"TARVO_VEN.ENTIDADE\" WHERE NOME = :NOME"));
    EXPECT_EQ(q.ParamCount(), 1);
    EXPECT_EQ(q.Params()[0].Name(), QStringLiteral("NOME"));
}

TEST_F(QueryTest, BadInputIsRefusedByNameAndWritesNothing) {
    auto expectError = [](const std::function<void()>& f, const QStringList& mentions) {
        try {
            f();
            ADD_FAILURE() << "no error, expected " << mentions.join(u' ').toStdString();
        } catch (const DatabaseError& e) {
            for (const QString& m : mentions) EXPECT_TRUE(What(e).contains(m)) << e.what();
        }
    };
    expectError([&] { q.ParamByName(QStringLiteral("CODIGO")); }, {QStringLiteral("Q_Entidade"), QStringLiteral("'CODIGO'")});
    q.Open();
    expectError([&] { q.FieldByName(QStringLiteral("APELIDO")); },
                {QStringLiteral("Q_Entidade"), QStringLiteral("'APELIDO'")});
    // Without cached updates or an update object the query is read-only.
    expectError([&] { q.Edit(); }, {QStringLiteral("Q_Entidade"), QStringLiteral("read-only")});

    q.SetCachedUpdates(true);
    expectError([&] { q.Post(); }, {QStringLiteral("Q_Entidade"), QStringLiteral("not in edit or insert mode")});
    expectError([&] { q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x")); },
                {QStringLiteral("Q_Entidade"), QStringLiteral("not in edit or insert mode")});
    q.Edit();
    q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Alterada"));
    q.Post();
    expectError([&] { q.ApplyUpdates(); }, {QStringLiteral("Q_Entidade"), QStringLiteral("update object")});
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT NOME FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 1")).AsString(),
              QStringLiteral("Ana"));
    // A text that is no number is refused by the float field, naming the text.
    q.Edit();
    expectError([&] { q.FieldByName(QStringLiteral("LIMITE")).SetAsString(QStringLiteral("abc")); }, {QStringLiteral("'abc'")});
}

TEST_F(QueryTest, LocateAndBookmarks) {
    q.Open();
    EXPECT_TRUE(q.Locate(QStringLiteral("NOME"), QStringLiteral("BRU"), {.caseInsensitive = true, .partialKey = true}));
    EXPECT_EQ(q.RecNo(), 2);
    const Bookmark mark = q.GetBookmark();
    EXPECT_FALSE(q.Locate(QStringLiteral("NOME"), QStringLiteral("BRU")));  // case and whole value matter by default
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_TRUE(q.Locate(QStringLiteral("ID_ENTIDADE;NOME"), {Value(QStringLiteral("3")), Value(QStringLiteral("Carla"))}));
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_FALSE(q.Locate(QStringLiteral("ID_ENTIDADE"), QStringLiteral("not a number")));
    q.GotoBookmark(mark);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("bruno"));
    EXPECT_EQ(q.Lookup(QStringLiteral("ID_ENTIDADE"), {Value(4)}, QStringLiteral("NOME")).AsString(), QStringLiteral("Davi"));
    EXPECT_EQ(q.RecNo(), 2);  // Lookup does not move
}

TEST_F(QueryTest, EventsRunInTheEnginesOrder) {
    QStringList log;
    auto note = [&log](const char* name) { return [&log, name](DataSet&) { log << QString::fromLatin1(name); }; };
    q.BeforeOpen = note("BeforeOpen");
    q.AfterOpen = note("AfterOpen");
    q.BeforeScroll = note("BeforeScroll");
    q.AfterScroll = note("AfterScroll");
    q.BeforeInsert = note("BeforeInsert");
    q.OnNewRecord = [&log](DataSet& ds) {
        log << QStringLiteral("OnNewRecord");
        ds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("padrão"));
    };
    q.AfterInsert = note("AfterInsert");
    q.BeforePost = note("BeforePost");
    q.AfterPost = note("AfterPost");
    q.BeforeDelete = note("BeforeDelete");
    q.AfterDelete = note("AfterDelete");
    q.SetCachedUpdates(true);
    q.Open();
    q.Append();
    EXPECT_FALSE(q.Modified());  // defaults of OnNewRecord do not count as the user's change
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("padrão"));
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(9);
    q.Next();  // moving away posts the change
    q.Delete();
    EXPECT_EQ(log.join(u' '),
              QStringLiteral("BeforeOpen AfterOpen AfterScroll BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll"
                             " BeforePost AfterPost BeforeScroll AfterScroll BeforeDelete BeforeScroll AfterDelete AfterScroll"));
    EXPECT_EQ(q.RecordCount(), 4);
}

TEST_F(QueryTest, BeforeHandlerAbortStopsTheOperation) {
    q.SetCachedUpdates(true);
    q.Open();
    q.BeforeDelete = [](DataSet&) { SilentAbort(); };
    EXPECT_THROW(q.Delete(), Abort);
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(QueryTest, InsertCancelAndEmptyEditBehaveAsTheEngine) {
    q.SetCachedUpdates(true);
    q.Open();
    q.Next();
    q.Insert();  // before the current record
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.RecordCount(), 5);
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("bruno"));
    q.Edit();
    q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("bruno"));  // the same value typed back
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NOME")).Modified());
    EXPECT_FALSE(q.FieldByName(QStringLiteral("LIMITE")).Modified());
    q.Cancel();
    EXPECT_FALSE(q.FieldByName(QStringLiteral("NOME")).Modified());

    q.ParamByName(QStringLiteral("ID_MIN")).SetAsInteger(99);
    q.Close();
    q.Open();
    q.Edit();  // on an empty dataset Edit inserts
    EXPECT_EQ(q.State(), DataSetState::Insert);
}

TEST_F(QueryTest, ExecSqlReportsRowsAndEmptyTextBindsAsNull) {
    Query upd(database);
    upd.SQL().Add(QStringLiteral("UPDATE \"TARVO_VEN.ENTIDADE\" SET NOME = :NOME WHERE ID_ENTIDADE <= :ATE"));
    upd.ParamByName(QStringLiteral("NOME")).SetAsString(QString());
    upd.ParamByName(QStringLiteral("ATE")).SetAsFloat(2);
    upd.ExecSQL();
    EXPECT_EQ(upd.RowsAffected(), 2);
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.ENTIDADE\" WHERE NOME IS NULL")).AsInteger(), 2);
}

TEST_F(QueryTest, PrepareShowsAnErrorOfTheTextBeforeRunning) {
    Query bad(database, QStringLiteral("Q_Bad"));
    bad.SQL().SetText(QStringLiteral("SELEC * FROM \"TARVO_VEN.ENTIDADE\""));
    EXPECT_THROW(bad.Prepare(), DatabaseError);
    EXPECT_FALSE(bad.Prepared());
    q.Prepare();
    EXPECT_TRUE(q.Prepared());
    q.SQL().Add(QStringLiteral(""));
    EXPECT_FALSE(q.Prepared());  // a changed text needs preparing again
}

TEST_F(QueryTest, DisplayFormatAppliesToNumbersAndDates) {
    q.Open();
    Field& limite = q.FieldByName(QStringLiteral("LIMITE"));
    limite.SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    q.Last();
    EXPECT_EQ(limite.DisplayText(), QStringLiteral("402,00"));
    Field& data = q.FieldByName(QStringLiteral("DATA_CADASTRO"));
    data.SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    EXPECT_EQ(data.DisplayText(), QStringLiteral("04/01/2024 08:30"));
}
