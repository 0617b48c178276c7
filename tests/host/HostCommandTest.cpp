// tarvo-host as a user runs it: the exports command, a missing library, and the
// settings file and environment that choose where the libraries are.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct HostRun {
    int exitCode;
    QString out;
    QString err;
};

HostRun RunHost(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"), args);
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
    file.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_INI"), ini);
    HostRun run = RunHost({QStringLiteral("exports")}, env);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("libVentrel_3.so"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("/nonexistent-from-ini"))) << run.err.toStdString();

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
    cortada.write(bytes.left(bytes.size() / 4));
    cortada.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_LIBRARIES_FOLDER"), dir.path());
    const HostRun run = RunHost({QStringLiteral("exports")}, env);
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"libVentrel_2.so")) << run.err.toStdString();
}

TEST(HostCommand, UnknownCommandShowsUsage) {
    const HostRun run = RunHost({QStringLiteral("no-such-command")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage")));
}

}  // namespace
