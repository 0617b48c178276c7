// tarvo-host as a user runs it: the exports command, a missing library, and the
// settings file and environment that choose where the libraries are.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// One finished run of tarvo-host, its two output streams kept apart so that a test can tell an
// answer on standard output from a complaint on standard error.
struct HostRun {
    int exitCode;
    QString out;
    QString err;
};

// Starts the built tarvo-host, waits for it and reads what it wrote. The arguments go as a list
// with no shell between, so each string reaches the host as one argument without quoting. Given no
// environment, the host inherits the one the tests run in.
HostRun RunHost(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"), args);
    // start returns at once, so the exit code means something only after this wait, which lasts at
    // most 600000 ms, ten minutes.
    process.waitForFinished(600000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(HostCommand, ExportsListsEveryLibrary) {
    const HostRun run = RunHost({QStringLiteral("exports")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* lib : {"libVentrel_3.so", "libVentrel_2.so", "libVentrel.so"})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(lib))) << lib;
}

TEST(HostCommand, LibraryFolderComesFromSettingsFileAndEnvironmentWins) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tarvo.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Libraries]\nFolder=/nonexistent-from-ini\n");
    // Closed before the host starts, because QFile buffers what is written and another process
    // would not see the bytes still held back.
    file.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_INI"), ini);
    // Exit 3 alone would not show where the folder came from; the ini's made-up path in the
    // message does. This run counts on the inherited environment not setting
    // TARVO_LIBRARIES_FOLDER, which would win over the file.
    HostRun run = RunHost({QStringLiteral("exports")}, env);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("libVentrel_3.so"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("/nonexistent-from-ini"))) << run.err.toStdString();

    // TARVO_INI stays in the environment, so this run is given both folders and can only succeed
    // if the variable's is used.
    env.insert(QStringLiteral("TARVO_LIBRARIES_FOLDER"), QStringLiteral(TARVO_BINARY_DIR "/bin"));
    run = RunHost({QStringLiteral("exports")}, env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

// A library file cut short (an interrupted copy) is a library that can't be
// loaded, not a crash.
TEST(HostCommand, ExportsRefusesALibraryCutShortWithExitThree) {
    QTemporaryDir dir;
    const QString bin = QStringLiteral(TARVO_BINARY_DIR "/bin/");
    for (const char* lib : {"libVentrel_3.so", "libVentrel.so"})
        ASSERT_TRUE(QFile::link(bin + QString::fromLatin1(lib), dir.filePath(QString::fromLatin1(lib))));
    QFile inteira(bin + u"libVentrel_2.so"_qs);
    ASSERT_TRUE(inteira.open(QIODevice::ReadOnly));
    const QByteArray bytes = inteira.readAll();
    QFile cortada(dir.filePath(u"libVentrel_2.so"_qs));
    ASSERT_TRUE(cortada.open(QIODevice::WriteOnly));
    // Integer division keeps the first quarter: of 1000003 bytes, 250000 are written. The file
    // exists and starts like a library but lacks the rest.
    cortada.write(bytes.left(bytes.size() / 4));
    cortada.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_LIBRARIES_FOLDER"), dir.path());
    const HostRun run = RunHost({QStringLiteral("exports")}, env);
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"libVentrel_2.so")) << run.err.toStdString();
}

// Exit 2 is shared with the wrong-argument cases below; what sets an unknown command apart is that
// it is answered with the usage.
TEST(HostCommand, UnknownCommandShowsUsage) {
    const HostRun run = RunHost({QStringLiteral("no-such-command")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage")));
}

TEST(HostCommand, HelpGoesToStandardOutputWithTheExitCodes) {
    for (const char* pedido : {"help", "--help", "-h"}) {
        const HostRun run = RunHost({QString::fromLatin1(pedido)});
        EXPECT_EQ(run.exitCode, 0) << pedido;
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("usage: tarvo-host"))) << pedido;
        EXPECT_TRUE(run.out.contains(QStringLiteral("exit codes: 0"))) << pedido;
        // Help that was asked for is an answer, so nothing may reach standard error, where the
        // usage goes after an unknown command.
        EXPECT_TRUE(run.err.isEmpty()) << pedido << run.err.toStdString();
    }
}

// A wrong word of a command line is named, with exit 2 and nothing else done.
TEST(HostCommand, AWrongArgumentIsNamedNotAnsweredWithTheUsage) {
    const QString cumbrel = QStringLiteral("ex_impressao_nota_saida_cumbrel");
    // Each message is looked for as a part of standard error, so a case may stop short: the KEY
    // one ends before the upper limit. The numbers chosen lie just outside what is taken, 0 below
    // 1 and 3 above 2, while 2.5 is in range but not whole.
    const struct {
        QStringList args;
        const char* mensagem;
    } casos[] = {
        {{QStringLiteral("exports"), QStringLiteral("extra")}, "exports: takes no arguments, got extra"},
        {{QStringLiteral("session"), QStringLiteral("a"), QStringLiteral("b")}, "session: takes no arguments, got a b"},
        {{QStringLiteral("print"), cumbrel, QStringLiteral("1"), QStringLiteral("--given-number"), QStringLiteral("0")},
         "--given-number 0: a whole number from 1 to 999999"},
        {{QStringLiteral("print"), cumbrel, QStringLiteral("1"), QStringLiteral("--given-number"), QStringLiteral("2.5")},
         "--given-number 2.5: a whole number from 1 to 999999"},
        {{QStringLiteral("print"), cumbrel, QStringLiteral("x1")}, "KEY x1: a whole number from 1 to"},
        {{QStringLiteral("print"), cumbrel, QStringLiteral("1"), QStringLiteral("--key"), QStringLiteral("3")},
         "--key 3: a whole number from 0 to 2"},
        {{QStringLiteral("print"), cumbrel, QStringLiteral("1"), QStringLiteral("--text")}, "--text: needs a value"},
        {{QStringLiteral("print"), cumbrel, QStringLiteral("1"), QStringLiteral("--colour"), QStringLiteral("red")},
         "--colour: not an option of print"},
        {{QStringLiteral("print"), cumbrel, QStringLiteral("1"), QStringLiteral("--preview"), QStringLiteral("--port"),
          QStringLiteral("/dev/null")},
         "one destination at most"},
    };
    QTemporaryDir pasta;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A path in a new empty folder, so a file found there after the runs can only come from a host
    // that opened its database.
    env.insert(QStringLiteral("TARVO_DATABASE_PATH"), pasta.filePath(QStringLiteral("tarvo.db")));
    for (const auto& c : casos) {
        const HostRun run = RunHost(c.args, env);
        const std::string linha = c.args.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << linha;
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.mensagem))) << linha << ": " << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("usage"))) << linha;
    }
    // The cases share the one path, so this single check after the loop covers every run.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("tarvo.db")))) << "a wrong command line opened no database";
}

// A library that lacks an export the host calls is named, exit 4 (here the
// second library's file replaced by a copy of the third, which has no DBSync).
TEST(HostCommand, ExportsNamesAMissingExportWithExitFour) {
    QTemporaryDir dir;
    const QString bin = QStringLiteral(TARVO_BINARY_DIR "/bin/");
    for (const char* lib : {"libVentrel_3.so", "libVentrel.so"})
        ASSERT_TRUE(QFile::link(bin + QString::fromLatin1(lib), dir.filePath(QString::fromLatin1(lib))));
    // A copy of a whole library still loads, so the host gets past the failure of exit 3 and stops
    // at the lookup of DBSync, with exit 4.
    ASSERT_TRUE(QFile::copy(bin + u"libVentrel.so"_qs, dir.filePath(u"libVentrel_2.so"_qs)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_LIBRARIES_FOLDER"), dir.path());
    const HostRun run = RunHost({QStringLiteral("exports")}, env);
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"libVentrel_2.so lacks the export DBSync")) << run.err.toStdString();
}

TEST(HostCommand, OpenRefusesAPictureIntoAFolderThatDoesNotExist) {
    QTemporaryDir dir;
    // The parent folder is named inside a new temporary folder, so it is sure to be missing.
    const QString png = dir.filePath(QStringLiteral("no-such-folder/tela.png"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_DATABASE_PATH"), dir.filePath(QStringLiteral("tarvo.db")));
    const HostRun run = RunHost({QStringLiteral("open"), QStringLiteral("ex_entidade2"), QStringLiteral("--png"), png}, env);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("does not exist"))) << run.err.toStdString();
    // The refusal must not leave the folder created on the way.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no-such-folder"))));
}

}  // namespace
