#include "platform/print/Port.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <linux/sockios.h>
#include <netdb.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/print/PrintError.h"
#include "platform/sys/Settings.h"

namespace print {

namespace {

constexpr int kDefaultRawPort = 9100;
constexpr double kDefaultTimeoutSeconds = 5;

// A printer that goes this long without answering, taking bytes or, once it has
// them all, closing the connection is reported, not waited for: the clerk's
// screen must come back.
int TimeoutMs() {
    bool ok = false;
    const double seconds = sys::Settings::Value(QStringLiteral("Print/Timeout"), kDefaultTimeoutSeconds).toDouble(&ok);
    return ok && seconds > 0 ? static_cast<int>(std::min(seconds, 3600.0) * 1000) : int(kDefaultTimeoutSeconds * 1000);
}

[[noreturn]] void Fail(const QString& port, const QString& reason) {
    throw PrintError(QStringLiteral("Não foi possível imprimir na porta \"%1\": %2").arg(port, reason));
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Waits for one of `events` on the socket; false on time-out.
bool Wait(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int ready;
    do ready = ::poll(&p, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool WaitWritable(int fd, int timeoutMs) { return Wait(fd, POLLOUT, timeoutMs); }

QString SocketError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Connects to the first address of the host that answers within the time-out.
Descriptor Connect(const QString& port, const QString& host, int service, int timeoutMs) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.toUtf8().constData(), QByteArray::number(service).constData(), &hints, &found);
    if (status != 0) Fail(port, QString::fromLocal8Bit(::gai_strerror(status)));
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
    QString reason;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        Descriptor socket{::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol)};
        if (socket.fd < 0) continue;
        if (::connect(socket.fd, a->ai_addr, a->ai_addrlen) == 0) return socket;
        if (errno != EINPROGRESS) {
            reason = SocketError();
            continue;
        }
        int error = 0;
        socklen_t length = sizeof error;
        if (!WaitWritable(socket.fd, timeoutMs)) {
            reason = QStringLiteral("a impressora não respondeu");
            continue;
        }
        ::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error == 0) return socket;
        reason = QString::fromLocal8Bit(std::strerror(error));
    }
    Fail(port, reason.isEmpty() ? QStringLiteral("endereço inválido") : reason);
}

// Bytes sent that the printer has not acknowledged yet.
int Unacknowledged(int fd) {
    int queued = 0;
    return ::ioctl(fd, SIOCOUTQ, &queued) == 0 ? queued : 0;
}

// A job is delivered when the printer has read it all and closed its end: bytes
// that only sit in the buffers of a printer that never reads are not on paper.
// Whatever the printer says back meanwhile (status bytes) is read and dropped.
// The time-out counts from the last sign of progress, so a slow printer that
// keeps taking bytes is waited for.
void AwaitClose(const QString& port, int fd, int timeoutMs) {
    ::shutdown(fd, SHUT_WR);
    int queued = Unacknowledged(fd);
    for (;;) {
        if (!Wait(fd, POLLIN, timeoutMs)) {
            const int now = Unacknowledged(fd);
            if (now < queued) {
                queued = now;
                continue;
            }
            Fail(port, QStringLiteral("a impressora não confirmou o recebimento a tempo"));
        }
        char answer[4096];
        const ssize_t n = ::recv(fd, answer, sizeof answer, 0);
        if (n == 0) return;
        if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) Fail(port, SocketError());
    }
}

bool IsSocket(const QString& port) { return port.startsWith(QLatin1String("socket://"), Qt::CaseInsensitive); }

// A network printer's address: a host and, when given, a port from 1 to 65535.
QUrl SocketAddress(const QString& port) {
    const QUrl url(port);
    if (!url.isValid() || url.host().isEmpty() || url.port(kDefaultRawPort) < 1)
        Fail(port, QStringLiteral("endereço inválido (socket://HOST:PORTA, porta de 1 a 65535)"));
    return url;
}

void WriteToSocket(const QString& port, const QByteArray& bytes) {
    const QUrl url = SocketAddress(port);
    const int timeoutMs = TimeoutMs();
    const Descriptor socket = Connect(port, url.host(), url.port(kDefaultRawPort), timeoutMs);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::send(socket.fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written),
                                 MSG_NOSIGNAL);
        if (n >= 0) {
            written += n;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitWritable(socket.fd, timeoutMs)) Fail(port, QStringLiteral("a impressora não recebeu os dados a tempo"));
        } else if (errno != EINTR) {
            Fail(port, SocketError());
        }
    }
    AwaitClose(port, socket.fd, timeoutMs);
}

// A pipe whose reader has gone would end the program with SIGPIPE: the signal is
// held while writing, so the write fails with EPIPE instead, and one it raised is
// taken back before the signal is let through again.
class HeldSigpipe {
public:
    HeldSigpipe() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~HeldSigpipe() {
        if (raised_ && !wasPending_) {
            const timespec now{0, 0};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    HeldSigpipe(const HeldSigpipe&) = delete;
    HeldSigpipe& operator=(const HeldSigpipe&) = delete;
    void Raised() { raised_ = true; }

private:
    sigset_t pipe_{};
    sigset_t previous_{};
    bool wasPending_ = false;
    bool raised_ = false;
};

// A device is never created: a missing /dev/lp0 on a machine without a parallel
// port must fail, not leave a regular file where the device should be. Opening
// does not wait for a pipe no one reads (it fails); writing then waits for the
// device as it always did, and the bytes count as delivered once every one was
// written and the port closed without an error.
void WriteToFile(const QString& port, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(port);
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (QDir::cleanPath(port).startsWith(QLatin1String("/dev/"))) {
        if (!QFile::exists(port)) Fail(port, QStringLiteral("o dispositivo não existe"));
    } else {
        flags |= O_APPEND | O_CREAT;
    }
    Descriptor file{::open(path.constData(), flags, 0666)};
    if (file.fd < 0) Fail(port, errno == ENXIO ? QStringLiteral("nenhum dispositivo ou leitor atende a porta") : SocketError());
    if (::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK) != 0) Fail(port, SocketError());
    HeldSigpipe held;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n >= 0) {
            written += n;
        } else if (errno != EINTR) {
            if (errno == EPIPE) held.Raised();
            Fail(port, SocketError());
        }
    }
    if (::close(std::exchange(file.fd, -1)) != 0 && errno != EINTR) Fail(port, SocketError());
}

}  // namespace

void CheckPort(const QString& port) {
    if (port.trimmed().isEmpty()) throw PrintError(QStringLiteral("Nenhuma porta de impressão foi definida"));
    if (IsSocket(port)) SocketAddress(port);
}

void WriteToPort(const QString& port, const QByteArray& bytes) {
    CheckPort(port);
    if (IsSocket(port))
        WriteToSocket(port, bytes);
    else
        WriteToFile(port, bytes);
}

}  // namespace print
