// Ventrel bound as the host binds it, on a fresh demo database file: its own
// connection from the DBSyncXE text, the register export opened through the
// library and run on the demo period, and `tarvo-host open` showing its form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "host/VentrelSession.h"
#include "host/abi/Abi.h"
#include "platform/print/CodePage.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/ScopedEnv.h"

namespace {

// Runs the library against a throwaway database whose settings reach the code through environment
// variables. SetUp sets the variables first and then creates the file; the tests build their
// HandOver from the same variables, so both sides agree on path, user and passwords. The last test
// starts a separate process that inherits them. TearDown closes the database, clears the
// process-wide server setup and only then drops the variables.
class VentrelSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const auto& [name, value] : kEnvironment) ambiente.push_back(std::make_unique<testsupport::ScopedEnv>(name, value));
        ambiente.push_back(std::make_unique<testsupport::ScopedEnv>("TARVO_DATABASE_PATH", path.toUtf8()));
        database = std::make_unique<host::HostDatabase>(path);
    }
    void TearDown() override {
        database.reset();
        db::Connection::SetServerSetup(nullptr);
        ambiente.clear();
    }
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> ambiente;
    // Company 9 differs from the default 1, so finding it later proves the setting was read; the
    // accented password tells CP1252 from UTF-8.
    static constexpr std::pair<const char*, const char*> kEnvironment[] = {
        {"TARVO_DATABASE_ROLEPASSWORD", "Papel2026"}, {"TARVO_SESSION_PASSWORD", "Sessão-2026"}, {"TARVO_SESSION_COMPANY", "9"}};

    // Declared before path, whose initializer uses it, and destroyed after database, so the file
    // is closed before its folder is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath("demo.db");
    std::unique_ptr<host::HostDatabase> database;
};

TEST_F(VentrelSession, TheConnectionTextCarriesTheSessionInTheWorkstationsCodePage) {
    const QByteArray text = host::VentrelConnectionText(host::HandOver::FromSettings());
    EXPECT_EQ(print::CodePage("CP1252").Decode(text),
              QStringLiteral("SERVER NAME=%1\r\nUSER NAME=DEMO\r\nPASSWORD=Sessão-2026\r\nDEFAULT COMPANY=9").arg(path));
    // In CP1252 the letter ã is the single byte E3; UTF-8 would give C3 A3.
    EXPECT_TRUE(text.contains("Sess\xe3o-2026")) << "one byte for the accented letter";
    EXPECT_EQ(text.constData()[text.size()], '\0');
}

// The register of the demo period written by the form the library opens: its
// records and bytes read back.
TEST_F(VentrelSession, TheFormOpenedThroughTheLibraryWritesTheDemoPeriodsRegister) {
    const QString target = dir.filePath("202611 12345678000195.TXT");
    // Both steps are queued before the click, because the export raises its messages while Click
    // runs; whatever is reported to the lambda fails the test.
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
    dialogs.ExpectMessage("Confirma a geração do Arquivo RTC?").Answer(ui::mrYes);
    dialogs.ExpectMessage("Arquivos gerados com sucesso!");
    const host::VentrelReport report = host::BindVentrel(TARVO_BINARY_DIR "/bin", host::HandOver::FromSettings(), [&](host::Library& library) {
        library.Function<hostabi::OpenerFunction>("Ex_F_ApuracaoRegistroTransacaoCommodities")(nullptr, 0);
        ui::Form* form = nullptr;
        // The opener hands back no form here, so it is looked up among the visible windows by
        // object name.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"F_ApuracaoRegistroTransacaoCommodities" && w->isVisible()) form = qobject_cast<ui::Form*>(w);
        ASSERT_NE(form, nullptr);
        ui::FormDriver driver(*form);
        driver.Type("cxDataInicial", "01112026");
        driver.Type("cxDataFinal", "30112026");
        driver.Type("cxbtneditSalvar", target);
        driver.Click("btnExportar");
    });
    EXPECT_EQ(report.company, "9");
    EXPECT_EQ(dialogs.PendingSteps(), 0u) << dialogs.Messages().join(" / ").toStdString();

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Text ending in LF splits into one empty last piece, which is taken off before counting; the
    // records keep their CR.
    QList<QByteArray> records = bytes.split('\n');
    EXPECT_TRUE(records.takeLast().isEmpty()) << "CR LF after the last record";
    QMap<QByteArray, int> counts;
    for (const QByteArray& r : records) ++counts[r.left(4)];
    EXPECT_EQ(counts, (QMap<QByteArray, int>{{"1000", 1}, {"2000", 3}, {"3000", 3}, {"4000", 4}}));
    // Splitting gave one record per LF, so 11 CR LF pairs for 1+3+3+4 records mean no LF stands
    // alone.
    EXPECT_EQ(bytes.count("\r\n"), records.size());
    EXPECT_TRUE(bytes.contains("|M\xfcller Fleischwaren GmbH|"));
    // The a after each accented byte is spelled \x61, since a plain a would be read as another
    // digit of the hex escape.
    EXPECT_TRUE(bytes.contains("|Carnicer\xed\x61 Pe\xf1\x61 Hermanos|"));
    EXPECT_TRUE(bytes.contains("|,5000|KG|1|05112026||12,50||USD|"));
}

TEST_F(VentrelSession, HostOpenShowsTheExportForm) {
    // The handle on the file is given up before another process opens it.
    database.reset();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVO_LIBRARIES_FOLDER", TARVO_BINARY_DIR "/bin");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    const QString png = dir.filePath("rtc.png");
    process.start(TARVO_BINARY_DIR "/bin/tarvo-host", {"open", "Ex_F_ApuracaoRegistroTransacaoCommodities", "--png", png});
    process.waitForFinished(600000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(png));
}

}  // namespace
