/*
 * Plays the server's side of SMTP for one client at a time and reads the stored messages back as
 * MIME. The constructor starts a thread that listens on the loopback interface, and each accepted
 * socket gets a Sessao that answers commands until the client quits, falls silent or the server
 * stops. Sessao writes dialogue lines and finished messages into the server under mutex_, and the
 * accessors copy them out under the same lock. MIME parsing happens only when a test asks a
 * Message for a header, body or attachment, so it works on the caller's copy and needs no lock.
 */
#include "tests/support/SmtpTestServer.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <future>
#include <memory>

namespace testsupport {
namespace {

// Keeps the raw descriptor of each new connection instead of letting QTcpServer build a
// QTcpSocket, so that a session's QSslSocket can adopt it and start TLS when needed. The thread
// takes them in order of arrival.
class Servidor : public QTcpServer {
public:
    std::vector<qintptr> pendentes;

protected:
    void incomingConnection(qintptr descritor) override { pendentes.push_back(descritor); }
};

struct Parte {
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    QByteArray corpo;
    // Gives the first header of that name, or an empty array when there is none.
    QByteArray Cabecalho(const QByteArray& nome) const {
        for (const auto& [n, v] : cabecalhos)
            if (n.compare(nome, Qt::CaseInsensitive) == 0) return v;
        return {};
    }
    QByteArray Decodificado() const {
        const QByteArray cte = Cabecalho("Content-Transfer-Encoding").trimmed().toLower();
        if (cte == "base64") return QByteArray::fromBase64(corpo);
        if (cte == "quoted-printable") {
            QByteArray s = corpo;
            // Soft line breaks go first, because their '=' is no escape. The rest is percent
            // decoding with '=' as the escape sign: "a=3Db" becomes "a=b".
            s.replace("=\r\n", "");
            return QByteArray::fromPercentEncoding(s, '=');
        }
        return corpo;
    }
};

Parte LeParte(const QByteArray& texto) {
    Parte p;
    // Without a blank line the whole text counts as headers and the body stays empty.
    const qsizetype fim = texto.indexOf("\r\n\r\n");
    const QByteArray cab = fim < 0 ? texto : texto.left(fim);
    p.corpo = fim < 0 ? QByteArray() : texto.mid(fim + 4);
    QByteArray unido = cab;
    // Folded headers are joined before the split into lines: "Subject: a\r\n b" reads as "Subject:
    // a b".
    unido.replace("\r\n ", " ").replace("\r\n\t", " ");
    for (const QByteArray& linha : unido.split('\n')) {
        const QByteArray l = linha.trimmed();
        const qsizetype dois = l.indexOf(':');
        if (dois > 0) p.cabecalhos.append({l.left(dois).trimmed(), l.mid(dois + 1).trimmed()});
    }
    return p;
}

// Splits a message at the boundary named in its top Content-Type; without a boundary the message
// itself is the one part. It goes one level deep: a multipart inside a part comes back whole. Text
// before the first delimiter and after the closing one is dropped.
std::vector<Parte> Partes(const QByteArray& dados) {
    const Parte topo = LeParte(dados);
    const QRegularExpression bnd(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto m = bnd.match(QString::fromLatin1(topo.Cabecalho("Content-Type")));
    if (!m.hasMatch()) return {topo};
    const QByteArray sep = "--" + m.captured(1).toLatin1();
    std::vector<Parte> partes;
    const QList<QByteArray> pedacos = topo.corpo.split('\n');
    QByteArray atual;
    bool dentro = false;
    for (const QByteArray& linha : pedacos) {
        const QByteArray l = linha.endsWith('\r') ? linha.chopped(1) : linha;
        if (l == sep || l == sep + "--") {
            // The line end before a delimiter belongs to the delimiter, so the last two bytes come
            // off: "abc\r\n" yields "abc". The minimum covers two delimiters in a row, where
            // nothing was gathered.
            if (dentro) partes.push_back(LeParte(atual.chopped(std::min<qsizetype>(2, atual.size()))));
            atual.clear();
            dentro = l == sep;
            continue;
        }
        if (dentro) atual += l + "\r\n";
    }
    return partes;
}

// Gathers the bytes of all encoded words before reading them as UTF-8, since a character may be
// split between two words. Only UTF-8 words in base64 are decoded; a value without one is read as
// plain UTF-8.
QString DecodificaPalavras(const QByteArray& valor) {
    static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString s = QString::fromLatin1(valor);
    QByteArray saida;
    qsizetype pos = 0;
    auto it = palavra.globalMatch(s);
    if (!it.hasNext()) return QString::fromUtf8(valor);
    while (it.hasNext()) {
        const auto m = it.next();
        saida += s.mid(pos, m.capturedStart() - pos).toUtf8();
        saida += QByteArray::fromBase64(m.captured(1).toLatin1());
        pos = m.capturedEnd();
    }
    saida += s.mid(pos).toUtf8();
    return QString::fromUtf8(saida);
}

}  // namespace

QString SmtpTestServer::Message::Header(const QByteArray& name) const {
    return DecodificaPalavras(LeParte(data).Cabecalho(name));
}

QString SmtpTestServer::Message::Body() const {
    for (const Parte& p : Partes(data))
        if (p.Cabecalho("Content-Type").toLower().startsWith("text/")) return QString::fromUtf8(p.Decodificado());
    return {};
}

QByteArray SmtpTestServer::Message::BodyType() const {
    for (const Parte& p : Partes(data))
        if (p.Cabecalho("Content-Type").toLower().startsWith("text/")) return p.Cabecalho("Content-Type");
    return {};
}

// Looks only for a filename in Content-Disposition, so an inline part that has one counts here,
// while Attachment() wants the disposition to start with "attachment".
QString SmtpTestServer::Message::AttachmentName() const {
    static const QRegularExpression nome(QStringLiteral("filename=\"?([^\";]+)\"?"));
    for (const Parte& p : Partes(data)) {
        const auto m = nome.match(QString::fromUtf8(p.Cabecalho("Content-Disposition")));
        if (m.hasMatch()) return m.captured(1);
    }
    return {};
}

QByteArray SmtpTestServer::Message::Attachment() const {
    for (const Parte& p : Partes(data))
        if (p.Cabecalho("Content-Disposition").toLower().startsWith("attachment")) return p.Decodificado();
    return {};
}

// One client's dialogue, blocking on the server's thread.
struct SmtpTestServer::Sessao {
    explicit Sessao(SmtpTestServer& servidor) : s(servidor) {}
    SmtpTestServer& s;
    QSslSocket socket;
    // Bytes received but not yet taken as lines; what follows a line stays here for the next
    // LeLinha.
    QByteArray entrada;
    bool autenticado = false;

    bool Tls() const { return socket.isEncrypted(); }
    // The thread runs no Qt event loop, so the write has to be waited for here.
    void Responde(const QByteArray& linha) {
        socket.write(linha + "\r\n");
        socket.waitForBytesWritten(2000);
    }
    // Takes the next line without its CRLF, waiting in steps of 50 ms so that stop_ is noticed
    // soon. A client that sends nothing is given up after about 200 steps, some ten seconds. A
    // line already in entrada is returned even if the client has since disconnected. With registra
    // false the line stays out of the dialogue.
    bool LeLinha(QByteArray& linha, bool registra = true) {
        for (int espera = 0; !s.stop_; ++espera) {
            const qsizetype fim = entrada.indexOf("\r\n");
            if (fim >= 0) {
                linha = entrada.left(fim);
                entrada.remove(0, fim + 2);
                if (registra) {
                    std::lock_guard<std::mutex> l(s.mutex_);
                    s.dialogue_.push_back({linha, Tls()});
                }
                return true;
            }
            if (socket.state() != QAbstractSocket::ConnectedState || espera > 200) return false;
            if (socket.bytesAvailable() || socket.waitForReadyRead(50)) entrada += socket.readAll();
        }
        return false;
    }
    bool Criptografa() {
        QSslConfiguration c = socket.sslConfiguration();
        c.setLocalCertificate(QSslCertificate::fromPath(s.options_.certificate).value(0));
        QFile k(s.options_.key);
        if (!k.open(QIODevice::ReadOnly)) return false;
        const QByteArray pem = k.readAll();
        // QSslKey must be told the algorithm, so the key is tried as EC and then as RSA.
        QSslKey chave(pem, QSsl::Ec);
        if (chave.isNull()) chave = QSslKey(pem, QSsl::Rsa);
        c.setPrivateKey(chave);
        c.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.setSslConfiguration(c);
        socket.startServerEncryption();
        return socket.waitForEncrypted(5000);
    }
    // STARTTLS is offered only until the connection is encrypted. Each line but the last carries
    // "250-": with startTls alone, a plain client reads "250-test.local", "250-STARTTLS", "250
    // 8BITMIME".
    void Ehlo() {
        QList<QByteArray> linhas{"test.local"};
        if (s.options_.startTls && !Tls()) linhas << "STARTTLS";
        if (s.options_.auth) linhas << "AUTH PLAIN";
        linhas << "8BITMIME";
        for (int i = 0; i < linhas.size(); ++i) Responde((i + 1 < linhas.size() ? "250-" : "250 ") + linhas[i]);
    }
    void Auth(const QByteArray& linha) {
        QList<QByteArray> p = linha.split(' ');
        if (!s.options_.auth || p.value(1).toUpper() != "PLAIN") return Responde("504 5.5.4 Unrecognized authentication type");
        QByteArray credencial = p.value(2);
        // The credential may come on the AUTH line itself or, after an empty 334 challenge, on a
        // line of its own.
        if (credencial.isEmpty()) {
            Responde("334 ");
            if (!LeLinha(credencial)) return;
        }
        // The decoded text is identity, user and password separated by zero bytes: "AHUAcA=="
        // gives "", "u" and "p". The identity is not compared.
        const QList<QByteArray> campos = QByteArray::fromBase64(credencial).split('\0');
        autenticado = campos.size() == 3 && campos[1] == s.options_.user.toUtf8() && campos[2] == s.options_.password.toUtf8();
        Responde(autenticado ? "235 2.7.0 Authentication successful" : "535 5.7.8 Authentication credentials invalid");
    }
    void Data(Message& m) {
        Responde("354 End data with <CR><LF>.<CR><LF>");
        QByteArray linha;
        while (LeLinha(linha, false)) {
            if (linha == ".") {
                {
                    // The message is stored before the 250 goes out, so a client that has its
                    // reply can count on finding it in Messages(). A dialogue cut off before the
                    // "." stores nothing.
                    std::lock_guard<std::mutex> l(s.mutex_);
                    s.dialogue_.push_back({".", Tls()});
                    s.messages_.push_back(m);
                }
                m = Message{};
                return Responde("250 2.0.0 Ok: queued");
            }
            // A client doubles a leading dot so that the line can't pass for the end mark; "..x"
            // is kept as ".x".
            m.data += (linha.startsWith("..") ? linha.mid(1) : linha) + "\r\n";
        }
    }
    // Takes what stands between the brackets: "MAIL FROM:<x> SIZE=10" gives "x", and the null
    // sender "<>" gives an empty array.
    static QByteArray Endereco(const QByteArray& linha) {
        const qsizetype a = linha.indexOf('<'), b = linha.indexOf('>');
        return a >= 0 && b > a ? linha.mid(a + 1, b - a - 1) : QByteArray();
    }
    void Atende() {
        // With implicit TLS the client speaks first with its handshake, so the greeting has to
        // wait for it.
        if (s.options_.implicitTls && !Criptografa()) return;
        Responde("220 test.local ESMTP");
        Message m;
        QByteArray linha;
        while (LeLinha(linha)) {
            const QByteArray cmd = linha.split(' ').value(0).toUpper();
            if (cmd == "EHLO") Ehlo();
            else if (cmd == "HELO") Responde("250 test.local");
            else if (cmd == "STARTTLS" && s.options_.startTls && !Tls()) {
                // This reply must leave unencrypted, before the handshake starts. A STARTTLS that
                // isn't offered, or comes when TLS is already on, falls through to the 502.
                Responde("220 2.0.0 Ready to start TLS");
                if (!Criptografa()) return;
            } else if (cmd == "AUTH") Auth(linha);
            else if (cmd == "MAIL") {
                if (s.options_.auth && !autenticado) Responde("530 5.7.0 Authentication required");
                else {
                    m = Message{};
                    m.from = Endereco(linha);
                    Responde("250 2.1.0 Ok");
                }
            } else if (cmd == "RCPT") {
                m.rcpt.push_back(Endereco(linha));
                Responde("250 2.1.5 Ok");
            } else if (cmd == "DATA") Data(m);
            else if (cmd == "RSET" || cmd == "NOOP") Responde("250 2.0.0 Ok");
            else if (cmd == "QUIT") {
                Responde("221 2.0.0 Bye");
                return;
            } else Responde("502 5.5.2 Command not recognized");
        }
    }
};

SmtpTestServer::SmtpTestServer() : SmtpTestServer(Options()) {}

// Returns once the thread has reported its port, so Port() is valid from then on; it is 0 if
// listening failed.
SmtpTestServer::SmtpTestServer(const Options& options) : options_(options) {
    std::promise<int> porta;
    auto pronta = porta.get_future();
    thread_ = std::thread([this, &porta] {
        Servidor servidor;
        if (!servidor.listen(QHostAddress::LocalHost, 0)) {
            porta.set_value(0);
            return;
        }
        porta.set_value(servidor.serverPort());
        while (!stop_) {
            // The short wait lets the loop look at stop_ again. A second client waits here until
            // the first one's session is over.
            if (servidor.pendentes.empty()) servidor.waitForNewConnection(50);
            if (servidor.pendentes.empty()) continue;
            const qintptr d = servidor.pendentes.front();
            servidor.pendentes.erase(servidor.pendentes.begin());
            Sessao sessao(*this);
            if (!sessao.socket.setSocketDescriptor(d)) continue;
            sessao.Atende();
            sessao.socket.disconnectFromHost();
            if (sessao.socket.state() != QAbstractSocket::UnconnectedState) sessao.socket.waitForDisconnected(500);
        }
    });
    port_ = pronta.get();
}

SmtpTestServer::~SmtpTestServer() {
    stop_ = true;
    thread_.join();
}

std::vector<SmtpTestServer::Line> SmtpTestServer::Dialogue() const {
    std::lock_guard<std::mutex> l(mutex_);
    return dialogue_;
}

// Message text isn't in the dialogue, but its closing "." is, and so is a credential sent on its
// own line, in upper case like the rest.
QStringList SmtpTestServer::Commands() const {
    QStringList c;
    for (const Line& l : Dialogue()) c << QString::fromLatin1(l.text.split(' ').value(0).toUpper());
    return c;
}

std::vector<SmtpTestServer::Message> SmtpTestServer::Messages() const {
    std::lock_guard<std::mutex> l(mutex_);
    return messages_;
}

bool SmtpTestServer::Received(const QByteArray& text) const {
    for (const Line& l : Dialogue())
        if (l.text.contains(text)) return true;
    return false;
}

}  // namespace testsupport
