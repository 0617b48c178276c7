// Delivery of the printer's bytes: to a device or file, to a network printer's
// raw port and to a CUPS queue through lp. Every failure names where it went.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/print/Port.h"
#include "platform/print/PrintError.h"
#include "platform/print/Spooler.h"
#include "tests/support/ScopedEnv.h"

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const print::PrintError& e) {
        return e.what();
    }
    return {};
}

// A printer's raw port on 127.0.0.1: keeps what one connection sends until it closes.
class RawPortListener {
public:
    RawPortListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RawPortListener() { ::close(fd_); }

    int Port() const { return port_; }
    std::future<QByteArray> AcceptOne() {
        ::listen(fd_, 1);
        return std::async(std::launch::async, [fd = fd_] {
            const int connection = ::accept(fd, nullptr, nullptr);
            QByteArray received;
            char buffer[65536];
            for (ssize_t n; (n = ::read(connection, buffer, sizeof buffer)) > 0;) received.append(buffer, n);
            ::close(connection);
            return received;
        });
    }

private:
    int fd_;
    int port_ = 0;
};

TEST(Port, AFilePortReceivesJobAfterJob) {
    QTemporaryDir folder;
    const QString port = folder.filePath(QStringLiteral("lp0"));
    print::WriteToPort(port, QByteArray("\x1b@um\f", 5));
    print::WriteToPort(port, QByteArray("dois\f"));
    EXPECT_EQ(ReadFile(port), QByteArray("\x1b@um\fdois\f", 10));
}

TEST(Port, ANetworkPrintersRawPortReceivesEveryByte) {
    RawPortListener printer;
    std::future<QByteArray> received = printer.AcceptOne();
    QByteArray job;
    for (int i = 0; i < 3 * 1024 * 1024; ++i) job.append(static_cast<char>(i % 251));
    print::WriteToPort(QStringLiteral("socket://127.0.0.1:%1").arg(printer.Port()), job);
    ASSERT_EQ(received.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(received.get() == job);
}

TEST(Port, FailuresNameThePort) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("no/such/device"));
    EXPECT_NE(ErrorOf([&] { print::WriteToPort(missing, "x"); }).find(missing.toStdString()), std::string::npos);

    int closedPort;
    {
        RawPortListener unused;  // bound, never listening: the connection is refused
        closedPort = unused.Port();
        const QString port = QStringLiteral("socket://127.0.0.1:%1").arg(closedPort);
        const std::string error = ErrorOf([&] { print::WriteToPort(port, "x"); });
        EXPECT_NE(error.find(port.toStdString()), std::string::npos) << error;
    }
    EXPECT_FALSE(ErrorOf([] { print::WriteToPort(QStringLiteral("  "), "x"); }).empty());
    EXPECT_FALSE(ErrorOf([] { print::WriteToPort(QStringLiteral("socket://"), "x"); }).empty());
}

// An address that can't name a printer is known without sending anything.
TEST(Port, AnAddressThatNamesNoPrinterIsRefused) {
    for (const char* bad : {"socket://", "socket://:9100", "socket://impressora:99999", "socket://impressora:0",
                            "socket://impressora:abc", "socket://[::1", "   "}) {
        const std::string error = ErrorOf([&] { print::CheckPort(QString::fromLatin1(bad)); });
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_NE(error.find(QString::fromLatin1(bad).trimmed().toStdString()), std::string::npos) << error;
    }
    for (const char* good : {"socket://impressora", "socket://192.168.0.20:9100", "socket://[::1]:9100", "/dev/usb/lp0",
                             "lp0.prn"})
        EXPECT_EQ(ErrorOf([&] { print::CheckPort(QString::fromLatin1(good)); }), "") << good;
}

// A device that can't take the job fails its delivery: a full one, a pipe no
// one reads (not waited for), a pipe whose reader goes away part-way (not the
// end of the program by SIGPIPE).
TEST(Port, ADeviceThatDoesNotTakeTheJobFails) {
    EXPECT_NE(ErrorOf([] { print::WriteToPort(QStringLiteral("/dev/full"), "x"); }).find("/dev/full"), std::string::npos);
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("lp-fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_NE(ErrorOf([&] { print::WriteToPort(fifo, "x"); }).find(fifo.toStdString()), std::string::npos);

    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::thread leaves([reader] {
        pollfd p{reader, POLLIN, 0};
        ::poll(&p, 1, 10000);
        char some[16];
        (void)::read(reader, some, sizeof some);
        ::close(reader);
    });
    const std::string error = ErrorOf([&] { print::WriteToPort(fifo, QByteArray(4 * 1024 * 1024, 'x')); });
    leaves.join();
    EXPECT_NE(error.find(fifo.toStdString()), std::string::npos) << error;
}

// Puts a stand-in lp first on PATH for the life of a test.
class FakeLp {
public:
    explicit FakeLp(const char* body) {
        QFile script(folder_.filePath(QStringLiteral("lp")));
        script.open(QIODevice::WriteOnly);
        script.write(QByteArray("#!/bin/sh\nhere=$(dirname \"$0\")\n") + body);
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        path_.Set(folder_.path().toLocal8Bit() + (body[0] ? ":" + qgetenv("PATH") : QByteArray()));
    }
    QByteArray File(const char* name) const { return ReadFile(folder_.filePath(QString::fromLatin1(name))); }

private:
    QTemporaryDir folder_;
    testsupport::ScopedEnv path_{"PATH", qgetenv("PATH")};
};

TEST(Spooler, TheJobGoesRawToTheNamedQueueUnchanged) {
    FakeLp lp("printf '%s\\n' \"$@\" > \"$here/args\"\ncat > \"$here/stdin\"\n");
    const QByteArray job("\x1b@\x87\xc6o\r\f", 7);
    print::SendToQueue(QStringLiteral("matricial"), job);
    EXPECT_EQ(lp.File("args"), QByteArray("-d\nmatricial\n-o\nraw\n"));
    EXPECT_EQ(lp.File("stdin"), job);
    print::SendToQueue(QString(), job);  // the system's default printer
    EXPECT_EQ(lp.File("args"), QByteArray("-o\nraw\n"));
}

TEST(Spooler, FailuresNameTheQueue) {
    {
        FakeLp lp("echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");
        const std::string error = ErrorOf([] { print::SendToQueue(QStringLiteral("sumida"), "x"); });
        EXPECT_NE(error.find("\"sumida\""), std::string::npos) << error;
        EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    }
    {
        FakeLp lp("");  // PATH holds only a folder without lp
        QFile::remove(qEnvironmentVariable("PATH") + QStringLiteral("/lp"));
        const std::string error = ErrorOf([] { print::SendToQueue(QStringLiteral("matricial"), "x"); });
        EXPECT_NE(error.find("\"matricial\""), std::string::npos) << error;
        EXPECT_NE(error.find("lp"), std::string::npos) << error;
    }
    {
        FakeLp lp("exit 0\n");  // ends without reading the job
        const std::string error = ErrorOf([] { print::SendToQueue(QStringLiteral("matricial"), QByteArray(4 * 1024 * 1024, 'x')); });
        EXPECT_NE(error.find("\"matricial\""), std::string::npos) << error;
    }
    FakeLp lp("touch \"$here/ran\"\n");
    for (const char* bad : {"-o", "a b", "x/y", "fila#1", "fila; rm -rf ~"}) {
        const std::string error = ErrorOf([&] { print::SendToQueue(QString::fromLatin1(bad), "x"); });
        EXPECT_NE(error.find(bad), std::string::npos) << error;
        EXPECT_EQ(ErrorOf([&] { print::CheckQueueName(QString::fromLatin1(bad)); }), error);
    }
    EXPECT_TRUE(lp.File("ran").isNull()) << "lp must not run for a queue name it would misread";
}

}  // namespace
