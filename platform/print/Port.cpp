#include "platform/print/Port.h"

#include <QFile>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/print/PrintError.h"

namespace print {

namespace {

constexpr int kDefaultRawPort = 9100;
// A printer that doesn't answer or take the job in this time is reported, not
// waited for: the clerk's screen must come back.
constexpr int kSocketTimeoutMs = 15000;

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

// Waits until the socket can take bytes; false on time-out.
bool WaitWritable(int fd) {
    pollfd p{fd, POLLOUT, 0};
    int ready;
    do ready = ::poll(&p, 1, kSocketTimeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

QString SocketError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Connects to the first address of the host that answers within the time-out.
Descriptor Connect(const QString& port, const QString& host, int service) {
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
        if (!WaitWritable(socket.fd)) {
            reason = QStringLiteral("a impressora não respondeu");
            continue;
        }
        ::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error == 0) return socket;
        reason = QString::fromLocal8Bit(std::strerror(error));
    }
    Fail(port, reason.isEmpty() ? QStringLiteral("endereço inválido") : reason);
}

void WriteToSocket(const QString& port, const QByteArray& bytes) {
    const QUrl url(port);
    if (!url.isValid() || url.host().isEmpty()) Fail(port, QStringLiteral("endereço inválido"));
    const Descriptor socket = Connect(port, url.host(), url.port(kDefaultRawPort));
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::send(socket.fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written),
                                 MSG_NOSIGNAL);
        if (n >= 0) {
            written += n;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitWritable(socket.fd)) Fail(port, QStringLiteral("a impressora não recebeu os dados a tempo"));
        } else if (errno != EINTR) {
            Fail(port, SocketError());
        }
    }
    ::shutdown(socket.fd, SHUT_WR);
}

void WriteToFile(const QString& port, const QByteArray& bytes) {
    QFile file(port);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) Fail(port, file.errorString());
    if (file.write(bytes) != bytes.size()) Fail(port, file.errorString());
}

}  // namespace

void WriteToPort(const QString& port, const QByteArray& bytes) {
    if (port.trimmed().isEmpty()) throw PrintError(QStringLiteral("Nenhuma porta de impressão foi definida"));
    if (port.startsWith(QLatin1String("socket://"), Qt::CaseInsensitive))
        WriteToSocket(port, bytes);
    else
        WriteToFile(port, bytes);
}

}  // namespace print
