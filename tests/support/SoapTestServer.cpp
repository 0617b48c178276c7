/*
 * Answers SOAP calls over HTTP, plain or with TLS, from replies a test has registered by
 * operation. The Answer methods build an envelope or take a ready body and store it in answers_,
 * which the server's thread reads under mutex_. That thread accepts one connection at a time:
 * Serve reads the request, records it, looks up its operation and sends the reply whole, late,
 * byte by byte or not at all. The wake_ pipe lets the destructor interrupt the thread's polls.
 * XmlElements stands apart and flattens an XML text into a list that tests can compare.
 */
#include "tests/support/SoapTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

#include "platform/net/SoapEnvelope.h"

namespace testsupport {
namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Returns a socket bound to a loopback port but not yet listening; the caller owns it. The port in
// the zeroed address is 0, so the system picks a free one, and getsockname tells which.
int Loopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
        ::close(fd);
        throw std::runtime_error("bind 127.0.0.1");
    }
    port = ntohs(a.sin_port);
    return fd;
}

}  // namespace

// One accepted connection, plain or over TLS.
struct SoapTestServer::Connection {
    int fd;
    SSL* ssl = nullptr;
    // The TLS closing notice needs the descriptor, so the session ends before the close.
    ~Connection() {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        ::close(fd);
    }
    // The caller takes zero or less as the end of the data; over TLS both a close and an error
    // give -1.
    ssize_t Read(char* into, size_t size) {
        if (!ssl) return ::recv(fd, into, size, 0);
        const int n = SSL_read(ssl, into, int(size));
        return n > 0 ? n : -1;
    }
    // One write may take only part of the data, so it goes on from where the last one stopped. On
    // a plain socket MSG_NOSIGNAL turns a vanished client into a false result instead of a signal
    // that ends the process.
    bool Send(const QByteArray& dados) {
        qsizetype feito = 0;
        while (feito < dados.size()) {
            const ssize_t n = ssl ? SSL_write(ssl, dados.constData() + feito, int(dados.size() - feito))
                                  : ::send(fd, dados.constData() + feito, size_t(dados.size() - feito), MSG_NOSIGNAL);
            if (n <= 0) return false;
            feito += n;
        }
        return true;
    }
};

namespace {

// Reads one request: the head up to the blank line, then Content-Length bytes.
template <class C>
bool LePedido(C& conexao, SoapTestServer::Request& pedido) {
    QByteArray dados;
    qsizetype fimCabeca = -1;
    qsizetype tamanho = 0;
    char bloco[4096];
    for (;;) {
        // The head is parsed once, when its blank line first shows up; from then on fimCabeca is
        // where the body starts. With the blank line found at 60, the body starts at 64, and a
        // Content-Length of 10 completes the request at 74 bytes.
        if (fimCabeca < 0 && (fimCabeca = dados.indexOf("\r\n\r\n")) >= 0) {
            const QList<QByteArray> linhas = dados.left(fimCabeca).split('\n');
            const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
            pedido.method = primeira.value(0);
            pedido.path = primeira.value(1);
            for (qsizetype i = 1; i < linhas.size(); ++i) {
                const qsizetype dois = linhas[i].indexOf(':');
                if (dois > 0) pedido.headers.emplace_back(linhas[i].left(dois).trimmed(), linhas[i].mid(dois + 1).trimmed());
            }
            // A missing Content-Length reads as 0, so a request without a body is complete at the
            // blank line.
            tamanho = pedido.Header("Content-Length").toLongLong();
            fimCabeca += 4;
        }
        if (fimCabeca >= 0 && dados.size() - fimCabeca >= tamanho) {
            pedido.body = dados.mid(fimCabeca, tamanho);
            return true;
        }
        const ssize_t n = conexao.Read(bloco, sizeof bloco);
        // A client that closes or fails before the request is complete makes the whole read fail.
        if (n <= 0) return false;
        dados.append(bloco, n);
    }
}

}  // namespace

// Lists the elements in document order as "namespace|name|text", each with only its own text:
// "<a>x<b>y</b>z</a>" gives "|a|xz" and "|b|y". Whitespace between elements is left out. A
// malformed text keeps the elements read so far and ends with an entry that starts with '!'.
QStringList XmlElements(const QByteArray& texto) {
    QXmlStreamReader xml(texto);
    QStringList vistos;
    // Positions in vistos of the elements still open, innermost last; text goes to the last one.
    std::vector<qsizetype> abertos;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                abertos.push_back(vistos.size());
                vistos << xml.namespaceUri().toString() + u'|' + xml.name().toString() + u'|';
                break;
            case QXmlStreamReader::Characters:
                if (!xml.isWhitespace() && !abertos.empty()) vistos[abertos.back()] += xml.text();
                break;
            case QXmlStreamReader::EndElement: abertos.pop_back(); break;
            default: break;
        }
    }
    if (xml.hasError()) vistos << u'!' + xml.errorString();
    return vistos;
}

QByteArray SoapTestServer::Request::Header(const QByteArray& name) const {
    for (const auto& [nome, valor] : headers)
        if (nome.compare(name, Qt::CaseInsensitive) == 0) return valor;
    return {};
}

SoapTestServer::SoapTestServer() { Start(); }

SoapTestServer::SoapTestServer(const Tls& tls) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate_chain_file(ctx, tls.certificate.toLocal8Bit().constData()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, tls.key.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1) {
        // A constructor that throws gets no destructor call, so the context is freed here;
        // SSL_CTX_free accepts null.
        SSL_CTX_free(ctx);
        throw std::runtime_error("TLS test server: certificate or key not usable");
    }
    if (!tls.clientCa.isEmpty()) {
        if (SSL_CTX_load_verify_locations(ctx, tls.clientCa.toLocal8Bit().constData(), nullptr) != 1) {
            SSL_CTX_free(ctx);
            throw std::runtime_error("TLS test server: client CA not usable");
        }
        // With a client CA, the handshake fails for a client that shows no certificate or one this
        // CA doesn't vouch for.
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    // Set before Start(), because the thread and Address() both tell TLS from plain by this
    // pointer.
    tls_ = ctx;
    Start();
}

// The thread starts last, since Run() uses the listener and the pipe from its first step.
void SoapTestServer::Start() {
    listener_ = Loopback(port_);
    if (::listen(listener_, 8) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        ::close(listener_);
        throw std::runtime_error("listen on 127.0.0.1");
    }
    thread_ = std::thread([this] { Run(); });
}

SoapTestServer::~SoapTestServer() {
    // The flag is set before the byte is written, so a thread woken by the pipe finds it. The byte
    // is never read: the pipe stays readable, and every later poll on it returns at once.
    stop_ = true;
    const char c = 0;
    (void)!::write(wake_[1], &c, 1);
    // Only after the join may silent_ be emptied and the descriptors closed, since the thread uses
    // them until it ends.
    thread_.join();
    for (Connection* c : silent_) delete c;
    SSL_CTX_free(static_cast<SSL_CTX*>(tls_));
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

QString SoapTestServer::Address() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? "https" : "http").arg(port_);
}

// Binds a port only to learn a free number and closes it again, so nothing listens there and a
// connection is refused.
QString SoapTestServer::RefusingAddress() {
    int port = 0;
    ::close(Loopback(port));
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void SoapTestServer::AnswerRows(const QString& operation, const QString& interfaceNamespace, const RecordType& type,
                                const std::vector<Row>& rows) {
    AnswerBody(operation, net::SoapEnvelope::Envelope([&](QXmlStreamWriter& xml) {
                   xml.writeNamespace(interfaceNamespace, QStringLiteral("NS1"));
                   xml.writeStartElement(interfaceNamespace, operation + QStringLiteral("Response"));
                   xml.writeStartElement(QStringLiteral("return"));
                   // The type names below carry "NS2:" as plain text, so the prefix has to be
                   // declared by hand on this element.
                   xml.writeNamespace(type.xmlNamespace, QStringLiteral("NS2"));
                   xml.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
                   // The array type carries the row count: three rows of type T give "NS2:T[3]",
                   // and no rows give "NS2:T[0]" with no item inside.
                   xml.writeAttribute(kEnc, QStringLiteral("arrayType"),
                                      QStringLiteral("NS2:%1[%2]").arg(type.xmlName).arg(rows.size()));
                   for (const Row& row : rows) {
                       xml.writeStartElement(QStringLiteral("item"));
                       xml.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("NS2:") + type.xmlName);
                       for (const auto& [nome, texto] : row) {
                           xml.writeStartElement(nome);
                           xml.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:string"));
                           xml.writeCharacters(texto);
                           xml.writeEndElement();
                       }
                       xml.writeEndElement();
                   }
                   xml.writeEndElement();
                   xml.writeEndElement();
               }));
}

// The answer is registered under operation, while operationName only names the response element,
// so the two may differ. Without withReturn the response element stays empty and pairs is ignored.
void SoapTestServer::AnswerPairs(const QString& operation, const QString& operationName,
                                 const QString& interfaceNamespace, const Pairs& pairs, bool withReturn) {
    AnswerBody(operation, net::SoapEnvelope::Envelope([&](QXmlStreamWriter& xml) {
                   xml.writeNamespace(interfaceNamespace, QStringLiteral("ns2"));
                   xml.writeStartElement(interfaceNamespace, operationName + QStringLiteral("Response"));
                   if (withReturn) {
                       xml.writeStartElement(QStringLiteral("return"));
                       for (const auto& [chave, valor] : pairs) {
                           xml.writeStartElement(QStringLiteral("fields"));
                           xml.writeTextElement(QStringLiteral("key"), chave);
                           xml.writeTextElement(QStringLiteral("value"), valor);
                           xml.writeEndElement();
                       }
                       xml.writeEndElement();
                   }
                   xml.writeEndElement();
               }));
}

void SoapTestServer::AnswerFault(const QString& operation, const QString& faultText) {
    AnswerBody(operation, net::SoapEnvelope::Envelope([&](QXmlStreamWriter& xml) {
                   xml.writeStartElement(kEnv, QStringLiteral("Fault"));
                   xml.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Server"));
                   xml.writeTextElement(QStringLiteral("faultstring"), faultText);
                   xml.writeEndElement();
               }),
               500);
}

// An answer isn't used up by a request: it serves each call of the operation until another is
// registered for it.
void SoapTestServer::AnswerBody(const QString& operation, const QByteArray& body, int status) {
    std::lock_guard lock(mutex_);
    answers_.insert(operation, Answer{body, status, false});
}

// The request is still recorded, but its connection is held open without a reply until the server
// is destroyed, so the client meets its own timeout.
void SoapTestServer::AnswerNothing(const QString& operation) {
    std::lock_guard lock(mutex_);
    answers_.insert(operation, Answer{{}, 0, true});
}

void SoapTestServer::AnswerLate(const QString& operation, const QByteArray& body, int delayMs) {
    std::lock_guard lock(mutex_);
    answers_.insert(operation, Answer{body, 200, false, delayMs});
}

// The head goes out at once and the body one byte per interval: 200 bytes at 50 ms take about ten
// seconds. An interval of 0 sends the body whole.
void SoapTestServer::AnswerDrip(const QString& operation, const QByteArray& body, int intervalMs) {
    std::lock_guard lock(mutex_);
    answers_.insert(operation, Answer{body, 200, false, 0, intervalMs});
}

std::vector<SoapTestServer::Request> SoapTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void SoapTestServer::Run() {
    while (!stop_) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // Waits without a limit for a client or for the pipe; a failed or interrupted poll just
        // goes round again and checks stop_.
        if (::poll(fds, 2, -1) <= 0 || stop_) continue;
        if (!(fds[0].revents & POLLIN)) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) Serve(client);
    }
}

// Owns the connection and deletes it on every way out but one: a silent answer hands it to
// silent_. A failed handshake or an incomplete request leaves no entry in Requests().
void SoapTestServer::Serve(int client) {
    auto* conexao = new Connection{client};
    if (tls_) {
        conexao->ssl = SSL_new(static_cast<SSL_CTX*>(tls_));
        SSL_set_fd(conexao->ssl, client);
        if (SSL_accept(conexao->ssl) != 1) {
            // OpenSSL's error queue belongs to the thread, so entries left by this client would
            // still be there for the next one.
            ERR_clear_error();
            delete conexao;
            return;
        }
    }
    Request pedido;
    if (!LePedido(*conexao, pedido)) {
        delete conexao;
        return;
    }
    const QByteArray acao = pedido.Header("SOAPAction").replace('"', "");
    const qsizetype consulta = pedido.path.indexOf('?');
    // A SOAPAction of "urn:x#Op" gives "Op", and one without '#' is taken whole. Without an action
    // the path serves as the operation, minus its query: "/a?wsdl" gives "/a".
    const QString operacao = acao.isEmpty() ? QString::fromUtf8(consulta < 0 ? pedido.path : pedido.path.left(consulta))
                                            : QString::fromUtf8(acao.mid(acao.lastIndexOf('#') + 1));
    Answer resposta;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the reply is sent, so a client that has its answer finds the request in
        // Requests().
        requests_.push_back(pedido);
        // A request without a SOAP action that no path answers takes the answer
        // of the unnamed operation.
        resposta = answers_.value(operacao, answers_.value(acao.isEmpty() ? QString() : operacao, Answer{{}, 404, false}));
        if (resposta.silent) {
            silent_.push_back(conexao);
            return;
        }
    }
    // Polling the pipe instead of sleeping lets the destructor cut the delay short; the reply then
    // goes out at once.
    if (resposta.delayMs > 0) {
        pollfd acorda{wake_[0], POLLIN, 0};
        ::poll(&acorda, 1, resposta.delayMs);
    }
    const QByteArray motivo = resposta.status == 200 ? "OK" : resposta.status == 500 ? "Internal Server Error" : "Not Found";
    const QByteArray cabeca = "HTTP/1.1 " + QByteArray::number(resposta.status) + ' ' + motivo +
                              "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                              QByteArray::number(resposta.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (resposta.dripMs <= 0) {
        conexao->Send(cabeca + resposta.body);
    } else if (conexao->Send(cabeca)) {
        for (qsizetype i = 0; i < resposta.body.size() && !stop_; ++i) {
            if (!conexao->Send(resposta.body.mid(i, 1))) break;
            pollfd acorda{wake_[0], POLLIN, 0};
            // Zero means the interval passed undisturbed. Anything else is the wake-up or an
            // error, and the body is left shorter than its Content-Length.
            if (::poll(&acorda, 1, resposta.dripMs) != 0) break;
        }
    }
    delete conexao;
}

}  // namespace testsupport
