// The host's database and its main job: a new database gets the schema and the
// demo data, the hand-over rows are written from the settings, and tarvo-host
// binds and releases Ventrel_3 on the demo database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/NativeStatement.h"
#include "tests/support/ScopedEnv.h"

namespace {

QStringList HandOverRows(db::Connection& c) {
    db::NativeStatement st(c, R"(SELECT NAME || '=' || C_VALUE FROM "TARVO.TARVO_SESSION" ORDER BY N_VALUE)");
    QStringList rows;
    while (st.Step()) rows << st.ColumnValue(0).AsString();
    return rows;
}

TEST(HostDatabase, ANewFileGetsSchemaAndDemoDataOnceAndKeepsItsRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tarvo.db");
    {
        host::HostDatabase database(path);
        EXPECT_TRUE(database.Created());
        EXPECT_EQ(database.Connection().Execute("UPDATE TARVO_FIS.EMPRESA SET RAMO_ATIVIDADE = 'ABATE' WHERE CODIGO_EMPRESA = 1"), 1);
    }
    host::HostDatabase again(path);
    EXPECT_FALSE(again.Created());
    db::NativeStatement st(again.Connection(), R"(SELECT RAMO_ATIVIDADE FROM "TARVO_FIS.EMPRESA" WHERE CODIGO_EMPRESA = 1)");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnValue(0).AsString(), "ABATE");
    EXPECT_FALSE(st.Step()) << "one company 1";
}

TEST(HostDatabase, HandOverRowsAreWrittenInOrderAndReplaceUnreadOnes) {
    host::HostDatabase database(":memory:");
    host::WriteHandOver(database.Connection(), {"2", "5", "ANA", "", ""});
    host::WriteHandOver(database.Connection(), {"3", "1", "DEMO", "/dados/tarvo.db", "Segredo1"});
    EXPECT_EQ(HandOverRows(database.Connection()),
              (QStringList{"*BDE*LANGUAGE=3", "*BDE*DEFAULT COMPANY=1", "*BDE*USER NAME=DEMO",
                           "*BDE*SERVER NAME=/dados/tarvo.db", "*BDE*PASSWORD=Segredo1"}));
}

TEST(HostDatabase, HandOverFollowsTheSessionSettings) {
    const testsupport::ScopedEnv idioma("TARVO_SESSION_LANGUAGE", "3");
    const testsupport::ScopedEnv usuario("TARVO_SESSION_USER", "MARIA");
    const testsupport::ScopedEnv senha("TARVO_SESSION_PASSWORD", "Segredo1");
    const testsupport::ScopedEnv caminho("TARVO_DATABASE_PATH", "/dados/tarvo.db");
    const host::HandOver handOver = host::HandOver::FromSettings();
    EXPECT_EQ(handOver.Lines(), (QStringList{"LANGUAGE=3", "DEFAULT COMPANY=1", "USER NAME=MARIA",
                                             "SERVER NAME=/dados/tarvo.db", "PASSWORD=Segredo1"}));
}

struct HostRun {
    int exitCode;
    QString out;
    QString err;
};

HostRun RunHost(const QStringList& args, const QString& databasePath,
               const QString& program = TARVO_BINARY_DIR "/bin/tarvo-host") {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVO_DATABASE_PATH", databasePath);
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("TARVO_LIBRARIES_FOLDER", TARVO_BINARY_DIR "/bin");
    // Ventrel logs in on a connection of its own: an installation gives the role
    // and the session's user their passwords.
    if (!env.contains("TARVO_DATABASE_ROLEPASSWORD")) env.insert("TARVO_DATABASE_ROLEPASSWORD", "Papel2026");
    if (!env.contains("TARVO_SESSION_PASSWORD")) env.insert("TARVO_SESSION_PASSWORD", "Sessão2026");
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(600000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Each library's DBSync consumes the whole hand-over, so it is written again for
// the next; the password it carries never reaches the output.
TEST(HostCommand, SessionBindsAndReleasesBothLibrariesOnTheDemoDatabase) {
    QTemporaryDir dir;
    const QString path = dir.filePath("demo.db");
    std::optional<testsupport::ScopedEnv> senha(std::in_place, "TARVO_SESSION_PASSWORD", "Segredo1");
    const HostRun run = RunHost({"session"}, path);
    senha.reset();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("created the demo database")) << run.out.toStdString();
    for (const char* library : {"libVentrel_3.so", "libVentrel_2.so"}) {
        const QString line = QStringLiteral("loaded %1, bound it to %2 with DBSync").arg(library, path);
        const qsizetype at = run.out.indexOf(line);
        ASSERT_NE(at, -1) << run.out.toStdString();
        const QString rest = run.out.mid(at, run.out.indexOf('\n', at) - at);
        EXPECT_TRUE(rest.contains("5 of 5 hand-over parameters read")) << rest.toStdString();
        EXPECT_TRUE(rest.contains("released it with LibExit")) << rest.toStdString();
    }
    EXPECT_LT(run.out.indexOf("libVentrel_3.so"), run.out.indexOf("libVentrel_2.so"));
    EXPECT_TRUE(run.out.contains(QStringLiteral("loaded libVentrel.so, bound it to %1 with DBSyncXE (user DEMO, company 1, on a "
                                                "connection of its own), made company 1 current with SetEmpresa, released it "
                                                "with LibExit").arg(path)))
        << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains("Segredo1"));
}

// A new installation has no passwords yet: the session binds the two libraries
// that use the host's connection and says why Ventrel stays out.
TEST(HostCommand, SessionWithoutThePasswordsLeavesVentrelOutAndSaysSo) {
    QTemporaryDir dir;
    std::optional<testsupport::ScopedEnv> senha(std::in_place, "TARVO_SESSION_PASSWORD", "");
    const HostRun run = RunHost({"session"}, dir.filePath("demo.db"));
    senha.reset();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("loaded libVentrel_2.so")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("libVentrel.so not bound")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("with DBSyncXE")) << run.out.toStdString();
}

// Without arguments and without a display the host prints the demo runs beside the
// database and sums them up; printed again, every invoice keeps its number.
TEST(HostCommand, DemoSessionPrintsTheDemoRunsAndASecondSessionTheSameNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("demo.db");
    const HostRun first = RunHost({}, path);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains("created the demo database")) << first.out.toStdString();
    for (const char* expected : {"ex_impressao_nota_saida_cumbrel\n  invoices 1 -> 001001, 2 -> 001002, 3 -> 001003\n  3 page(s)",
                                 "ex_impressao_nota_saida_cumbrel_continuo\n  invoices 11 -> 001004\n  3 page(s)",
                                 "ex_impressao_nota_devolucao_varnique\n  returns 2001 -> 002001, 2002 -> 002002\n  2 page(s)"})
        EXPECT_TRUE(first.out.contains(QString::fromUtf8(expected))) << first.out.toStdString();
    for (const char* file : {"notas.txt", "notas.pdf", "continuo.txt", "varnique.pdf", "caspiro.txt"})
        EXPECT_GT(QFileInfo(dir.filePath(file)).size(), 0) << file;
    QFile notas(dir.filePath("notas.txt"));
    ASSERT_TRUE(notas.open(QIODevice::ReadOnly));
    EXPECT_TRUE(notas.readAll().contains("001003"));

    const HostRun second = RunHost({}, path);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_FALSE(second.out.contains("created the demo database"));
    const auto runs = [](const QString& out) { return out.mid(out.indexOf("ex_")); };
    EXPECT_EQ(runs(second.out), runs(first.out));
}

// A copy of tarvo-host in a folder of its own, so that a test can put files
// beside "the host program" without touching the build's.
QString HostCopy(const QTemporaryDir& dir) {
    const QString copy = dir.filePath("tarvo-host");
    EXPECT_TRUE(QFile::copy(TARVO_BINARY_DIR "/bin/tarvo-host", copy));
    QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner);
    return copy;
}

TEST(HostCommand, GridTranslationsBesideTheHostAreReadAndAnUnreadableFileStopsTheBinding) {
    QTemporaryDir dir;
    const QString host = HostCopy(dir);
    QFile translations(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(translations.open(QIODevice::WriteOnly));
    translations.write("[English]\nsGroupByBox=Drag\n[Portugues]\nsGroupByBox=Arraste\n");
    translations.close();
    HostRun run = RunHost({"session"}, dir.filePath("a.db"), host);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();

    // A folder where the file should be cannot be read: the library's start-up
    // fails, and binding it reports why.
    ASSERT_TRUE(QFile::remove(translations.fileName()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("traducaodevexpress.ini"));
    run = RunHost({"session"}, dir.filePath("a.db"), host);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("traducaodevexpress.ini")) << run.err.toStdString();
}

}  // namespace

namespace {

// A library that opens a connection of its own enables the role TARVO_USER with the
// installation's role password: a new database must hold that role for its user.
TEST(HostDatabase, ANewDatabaseLetsTheDemoUserEnableTheLibrariesRole) {
    std::optional<testsupport::ScopedEnv> senhaPapel(std::in_place, "TARVO_DATABASE_ROLEPASSWORD", "Segredo1");
    host::HostDatabase database(":memory:");
    senhaPapel.reset();
    db::Connection& c = database.Connection();
    host::dbpackages::Logon::SetSessionUser(c, QStringLiteral("DEMO"));
    EXPECT_THROW(c.Execute("SET ROLE TARVO_USER IDENTIFIED BY errada"), std::exception);
    EXPECT_NO_THROW(c.Execute("SET ROLE TARVO_USER IDENTIFIED BY \"Segredo1\""));
}

}  // namespace
