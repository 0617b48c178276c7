// tarvo-host sample-print end to end: the page to a text file, to PDF, to a port
// (file and network) and through a CUPS raw queue to a printer's raw port.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <future>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;
using hosttest::Program;
using hosttest::ReadFile;

Outcome SamplePrint(const QString& option, const QString& value, const QStringList& settings = {}) {
    return Program(QStringLiteral("tarvo-host"), {QStringLiteral("sample-print"), option, value}, {}, settings);
}

// A printer's raw port: keeps what each connection sends, until one of them
// matches what the test waits for or the time is up.
class RawPort {
public:
    explicit RawPort(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        socklen_t length = sizeof address;
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd_, 4) == 0;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RawPort() { ::close(fd_); }
    bool Listening() const { return listening_; }
    int Port() const { return port_; }

    // Every connection's bytes until one equals `expected` (or `seconds` pass).
    std::future<QList<QByteArray>> Receive(const QByteArray& expected, int seconds) {
        return std::async(std::launch::async, [this, expected, seconds] {
            QList<QByteArray> jobs;
            const QDeadlineTimer deadline(seconds * 1000);
            while (!deadline.hasExpired() && !jobs.contains(expected)) {
                timeval wait{1, 0};
                fd_set ready;
                FD_ZERO(&ready);
                FD_SET(fd_, &ready);
                if (::select(fd_ + 1, &ready, nullptr, nullptr, &wait) <= 0) continue;
                const int connection = ::accept(fd_, nullptr, nullptr);
                QByteArray job;
                char buffer[65536];
                for (ssize_t n; (n = ::read(connection, buffer, sizeof buffer)) > 0;) job.append(buffer, n);
                ::close(connection);
                jobs.append(job);
            }
            return jobs;
        });
    }

private:
    int fd_;
    int port_ = 0;
    bool listening_ = false;
};

class SamplePrintTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString File(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // The ESC/P bytes of the sample page as written to a file port.
    QByteArray PortBytes() {
        const QString port = File("port.bin");
        QFile::remove(port);
        const Outcome run = SamplePrint(QStringLiteral("--port"), port);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return ReadFile(port);
    }
};

TEST_F(SamplePrintTest, TextFileHasTheTextsAtTheirLinesAndColumns) {
    const Outcome run = SamplePrint(QStringLiteral("--text"), File("page.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(ReadFile(File("page.txt"))).split(u'\n');
    ASSERT_EQ(lines.size(), 87);  // 86 lines, each ended by a line break
    EXPECT_EQ(lines[3].mid(97), QStringLiteral("000123"));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("Açougue São João Ltda.")));
    EXPECT_EQ(lines[15].mid(139), QStringLiteral("02/01/2026"));
    EXPECT_EQ(lines[19].mid(139), QStringLiteral("1.234,56"));
    EXPECT_EQ(lines[21], QStringLiteral("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"));
    EXPECT_EQ(lines[29].size(), 160);
    EXPECT_EQ(lines[85], QStringLiteral("última linha"));
}

TEST_F(SamplePrintTest, PdfFileIsOnePageOfTheForm) {
    const Outcome run = SamplePrint(QStringLiteral("--pdf"), File("page.pdf"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray pdf = ReadFile(File("page.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 612.000000 810.000000]"));
}

TEST_F(SamplePrintTest, PortReceivesEscPInCp850) {
    const QByteArray bytes = PortBytes();
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b@\x1bt\x01\x1b" "0\x1b" "C\x56", 10))) << bytes.left(10).toHex(' ').toStdString();
    EXPECT_TRUE(bytes.contains("A\x87ougue S\xc6o Jo\xc6o Ltda.")) << "accents in CP850";
    EXPECT_TRUE(bytes.contains("\xa3ltima linha\r\f"));
    EXPECT_TRUE(bytes.endsWith("\r\f"));
    EXPECT_EQ(bytes.count('\f'), 1);
}

TEST_F(SamplePrintTest, NetworkPrinterRawPortReceivesTheSameBytes) {
    const QByteArray expected = PortBytes();
    RawPort printer(0);
    ASSERT_TRUE(printer.Listening());
    auto received = printer.Receive(expected, 30);
    const Outcome run = SamplePrint(QStringLiteral("--port"), QStringLiteral("socket://127.0.0.1:%1").arg(printer.Port()));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(received.get().contains(expected));
}

TEST_F(SamplePrintTest, FailuresNameThePortOrQueueAndExitWithOne) {
    const QString port = File("no/such/folder/lp0");
    const QStringList spool{QStringLiteral("TARVO_PRINT_SPOOLFOLDER=") + File("spool")};
    Outcome run = SamplePrint(QStringLiteral("--port"), port, spool);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(port)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(File("spool/"))) << "the page is kept: " << run.err.toStdString();

    run = SamplePrint(QStringLiteral("--queue"), QStringLiteral("tarvo-no-such-queue"), spool);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("\"tarvo-no-such-queue\""))) << run.err.toStdString();

    EXPECT_EQ(SamplePrint(QStringLiteral("--fax"), QStringLiteral("x")).exitCode, 2);
}

// The queue is set up by scripts/start-test-printer (scripts/test runs it): a raw
// queue whose device is socket://127.0.0.1:9100, where this test listens.
TEST_F(SamplePrintTest, CupsRawQueueDeliversTheBytesUnchanged) {
    if (!qEnvironmentVariableIsSet("TARVO_TEST_PRINTER"))
        GTEST_SKIP() << "no CUPS test queue: run scripts/test, or scripts/start-test-printer and set TARVO_TEST_PRINTER";
    const QString queue = qEnvironmentVariable("TARVO_TEST_PRINTER");
    ASSERT_FALSE(queue.isEmpty()) << "scripts/start-test-printer failed: "
                                  << qEnvironmentVariable("TARVO_TEST_PRINTER_ERROR").toStdString();
    const QByteArray expected = PortBytes();
    RawPort printer(9100);
    ASSERT_TRUE(printer.Listening()) << "127.0.0.1:9100 is taken";
    auto received = printer.Receive(expected, 90);
    const Outcome run = SamplePrint(QStringLiteral("--queue"), queue);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> jobs = received.get();
    EXPECT_TRUE(jobs.contains(expected)) << jobs.size() << " jobs arrived, none with the page's bytes";
}

TEST(TarvoFormat, MasksAndAmountsInWordsFromStandardInput) {
    const Outcome masks = Program(QStringLiteral("tarvo-format"), {},
                              "1234.5\t###,###,##0.00\n-0\t0.00\n-2.5\t#0.0;(#0.0)\nx\t0\n0.5\t,0.000\n");
    EXPECT_EQ(masks.exitCode, 1);
    EXPECT_EQ(masks.err, QStringLiteral("tarvo-format: line 4: not a number: \"x\"\n"
                                        "1234.5\t###,###,##0.00\t1.234,50\n-0\t0.00\t0,00\n-2.5\t#0.0;(#0.0)\t(2,5)\n"
                                        "0.5\t,0.000\t0,500\n"));
    const Outcome words = Program(QStringLiteral("tarvo-format"), {QStringLiteral("--extenso")}, "1000000\n0.5\n");
    EXPECT_EQ(words.exitCode, 0);
    EXPECT_EQ(words.err, QStringLiteral("1000000\tum milhão de reais\n0.5\tcinquenta centavos\n"));
}

}  // namespace
