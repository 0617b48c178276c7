// The newer family's library form: its own connection and the steps after it
// opens, the two connections on one database file, the log and the second
// connection's parameters.
#include <QDir>
#include <QFile>

#include "XeFixture.h"
#include "framework_xe/U_TARVO7.h"
#include "host/dbpackages/Roles.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "tests/support/ScopedEnv.h"

namespace {

using U_Global_Library::Global_Library;
using U_Global_Library::TGlobal_Library;

class GlobalLibrary : public XeDatabase {};

db::Connection& Own(TGlobal_Library& library) { return library.DBXConnection.GetConnection(); }

TEST_F(GlobalLibrary, OpensAsTheHandOversUserWithTheRoleAndMakesItsCompanyCurrent) {
    db::Query search;
    db::Query other(dataBase);
    TGlobal_Library& library = Prepare(&search);
    ASSERT_TRUE(library.DBXConnection.Connected());
    db::Connection& own = Own(library);
    EXPECT_NE(&own, &host->Connection()) << "a connection of its own";
    EXPECT_EQ(U_TARVO7::UsuarioAtual(), "DEMO");
    EXPECT_EQ(host::dbpackages::Roles::EnabledRole(own), "TARVO_USER");
    EXPECT_EQ(own.SessionValue("NLS_DATE_FORMAT").AsString(), "DD/MM/RRRR");
    EXPECT_EQ(U_TARVO7::EmpresaAtual().AsInteger(), 27);
    EXPECT_EQ(library.DBXConnection.ParamValue("Password"), "demo");
    EXPECT_EQ(&search.GetDatabase(), &library.DBXConnection) << "the search dialog's query had none";

    // A second screen finds it connected as the same user: nothing is reopened,
    // and a query that has its database keeps it.
    EXPECT_EQ(U_Global_Library::PreparaGlobal_Library(nullptr, dataBase, &other), nullptr);
    EXPECT_EQ(&Own(library), &own);
    EXPECT_EQ(&other.GetDatabase(), &dataBase);

    owner.reset();
    EXPECT_EQ(Global_Library, nullptr) << "freed with the screen that made it";
}

TEST_F(GlobalLibrary, TheDefaultCompanyIsMadeCurrentOrCompanyZero) {
    struct Case {
        const char* company;
        bool offline;
        db::Value expected;
    };
    const Case cases[] = {{"7", false, 7}, {"", false, 0}, {"sete", false, 0}, {"7", true, db::Value()}};
    TGlobal_Library library;
    for (const Case& c : cases) {
        library.DBXConnection.Close();
        library.DBXConnection.SetParams({QStringLiteral("Database=") + folder.filePath("tarvo.db"),
                                         QStringLiteral("User_Name=DEMO"), QStringLiteral("Password=demo"),
                                         QStringLiteral("DEFAULT COMPANY=") + QLatin1String(c.company)});
        library.FePDVOFFLine = c.offline;
        library.Conecta();
        EXPECT_EQ(Own(library).SessionValue("EMPRESA"), c.expected) << c.company << (c.offline ? " offline" : "");
        EXPECT_EQ(host::dbpackages::Roles::EnabledRole(Own(library)), c.offline ? "" : "TARVO_USER");
    }
    library.SetEmpresa(12);
    EXPECT_EQ(Own(library).SessionValue("EMPRESA").AsInteger(), 12);
}

TEST_F(GlobalLibrary, AWrongRolePasswordOrUserPasswordFailsTheOpeningAndLeavesItClosed) {
    senhaPapel.Set(QByteArray("Errada9"));
    try {
        Prepare();
        FAIL() << "opened with a wrong role password";
    } catch (const db::DatabaseError& e) {
        const QString text = e.Text();
        EXPECT_TRUE(text.contains("TARVO_USER") && text.contains("Database/RolePassword")) << e.what();
        EXPECT_FALSE(text.contains("Errada9", Qt::CaseInsensitive)) << e.what();
        EXPECT_FALSE(text.contains("IDENTIFIED")) << e.what();
    }
    ASSERT_NE(Global_Library, nullptr);
    EXPECT_FALSE(Global_Library->DBXConnection.Connected());

    senhaPapel.Set(QByteArray(kRolePassword));
    dataBase.Close();
    dataBase.SetParams({QStringLiteral("SERVER NAME=") + folder.filePath("tarvo.db"), QStringLiteral("USER NAME=DEMO"),
                        QStringLiteral("PASSWORD=errada")});
    try {
        Prepare();
        FAIL() << "opened with a wrong password";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.Text().contains("ORA-01017")) << e.what();
        EXPECT_FALSE(e.Text().contains("errada")) << e.what();
    }
    EXPECT_FALSE(Global_Library->DBXConnection.Connected());

    dataBase.SetParams({QStringLiteral("SERVER NAME=") + folder.filePath("nenhum.db"), QStringLiteral("USER NAME=DEMO"),
                        QStringLiteral("PASSWORD=demo")});
    EXPECT_THROW(Prepare(), db::DatabaseError);
    EXPECT_FALSE(QFile::exists(folder.filePath("nenhum.db"))) << "a wrong path makes no database";
}

TEST_F(GlobalLibrary, TwoConnectionsOnOneFileShareCommittedRowsButNotKeyListsOrALock) {
    TGlobal_Library& library = Prepare();
    db::Connection& shared = host->Connection();

    shared.Execute(QStringLiteral("UPDATE TARVO_FIS.EMPRESA SET RAZAO_SOCIAL = 'NOVA RAZAO' WHERE CODIGO_EMPRESA = 27"));
    EXPECT_EQ(U_TARVO7::BuscaCampo("TARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 27).AsString(), "NOVA RAZAO");

    U_TARVO7::ApagaClausulaIn(21);
    U_TARVO7::InsereClausulaIn(21, 5);
    const QString count = QStringLiteral("SELECT COUNT(*) N FROM TARVO.CLAUSULA_IN WHERE CHAVE = 21");
    db::Query mine(library.DBXConnection);
    mine.SQL().Add(count);
    mine.Open();
    EXPECT_EQ(mine.Fields(0).AsInteger(), 1);
    db::Query theirs(dataBase);
    theirs.SQL().Add(count);
    theirs.Open();
    EXPECT_EQ(theirs.Fields(0).AsInteger(), 0) << "a key list is the connection's own";

    Own(library).SetBusyTimeout(50);
    shared.StartTransaction();
    shared.Execute(QStringLiteral("UPDATE TARVO_FIS.EMPRESA SET RAZAO_SOCIAL = 'EM USO' WHERE CODIGO_EMPRESA = 27"));
    db::Query write(library.DBXConnection);
    write.SQL().Add(QStringLiteral("UPDATE TARVO_FIS.EMPRESA SET RAZAO_SOCIAL = 'OUTRA' WHERE CODIGO_EMPRESA = 1"));
    try {
        write.ExecSQL();
        FAIL() << "wrote while the other session held the lock";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.Text().contains("another connection holds the lock; waited 50 ms")) << e.what();
    }
    shared.Rollback();
    write.ExecSQL();
    db::Query check(dataBase);
    check.SQL().Add(QStringLiteral("SELECT RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    check.Open();
    EXPECT_EQ(check.Fields(0).AsString(), "OUTRA") << "once the lock is gone the write goes through and is seen";
}

class SaveLog : public ::testing::Test {
protected:
    void SetUp() override {
        library.PastaLog = dir.filePath("LogPDV");
        library.Relogio = [this] { return now; };
    }
    QString Read(const QString& name) {
        QFile f(QDir(library.PastaLog).filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
    }
    QTemporaryDir dir;
    TGlobal_Library library;
    QDateTime now{QDate(2026, 12, 18), QTime(9, 5, 3)};
};

TEST_F(SaveLog, OneFilePerNameAndDayWithTheStartAndEndRules) {
    library.SaveLog("INICIO do envio", "Envio");
    library.SaveLog("pedido 12 enviado", "Envio");
    library.SaveLog("INICIO e FIM", "Envio");
    library.SaveLog("fim minusculo", "Envio");
    library.SaveLog("FIM do envio", "Envio");
    EXPECT_EQ(Read("Envio261218.txt"),
              "INICIO do envio\n18/12/2026 09:05:03 - pedido 12 enviado\nINICIO e FIM\n"
              "18/12/2026 09:05:03 - fim minusculo\nFIM do envio\n\n");

    now = now.addDays(1);
    library.SaveLog("aviso", "");
    EXPECT_EQ(Read("Notificacoes_261219.txt"), "19/12/2026 09:05:03 - aviso\n");
    library.SaveLog("fora", "../Fuga");
    EXPECT_FALSE(QFile::exists(dir.filePath("Fuga261219.txt"))) << "the file stays in the log folder";
    EXPECT_EQ(Read("Fuga261219.txt"), "19/12/2026 09:05:03 - fora\n");
}

TEST_F(SaveLog, GivesUpSilentlyWhenTheFolderCannotBeMade) {
    QFile blocker(dir.filePath("arquivo"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    library.PastaLog = dir.filePath("arquivo/LogPDV");
    EXPECT_NO_THROW(library.SaveLog("mensagem", "Envio"));
    EXPECT_FALSE(QFile::exists(library.PastaLog));
}

TEST(SQLconectionThreads, TakesACopyOrThePointOfSaleUserAndStaysClosed) {
    TGlobal_Library library;
    library.DBXConnection.SetParams({"Database=/dados/tarvo.db", "User_Name=DEMO", "Password=demo", "DEFAULT COMPANY=3"});
    library.SQLconectionThreadsBeforeConnect();
    EXPECT_EQ(library.SQLconectionThreads.Params().ToStringList(),
              (QStringList{"Database=/dados/tarvo.db", "User_Name=DEMO", "Password=demo", "DEFAULT COMPANY=3", "EnableBCD=False"}));

    library.FePDVOFFLine = true;
    testsupport::ScopedEnv semArquivo("TARVO_INI", TARVO_BINARY_DIR "/no-such-tarvo.ini");
    std::optional<testsupport::ScopedEnv> senhaPdv;
    try {
        library.SQLconectionThreadsBeforeConnect();
        ADD_FAILURE() << "the point-of-sale password has no built-in value";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.Text().contains("Database/PdvPassword")) << e.what();
    }
    senhaPdv.emplace("TARVO_DATABASE_PDVPASSWORD", "Pdv#2026");
    library.SQLconectionThreadsBeforeConnect();
    senhaPdv.reset();
    semArquivo.Set(std::nullopt);
    const db::Database& threads = library.SQLconectionThreads;
    EXPECT_EQ(threads.ParamValue("DATABASE"), "/dados/tarvo.db");
    EXPECT_EQ(threads.ParamValue("User_Name"), "TARVO$PDV");
    EXPECT_EQ(threads.ParamValue("Password"), "Pdv#2026");
    EXPECT_EQ(threads.ParamValue("DEFAULT COMPANY"), "3");
    EXPECT_EQ(threads.ParamValue("EnableBCD"), "False");
    EXPECT_FALSE(threads.Connected());
}

}  // namespace
