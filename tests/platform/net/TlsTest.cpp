// TLS against a local openssl server that asks for a client certificate: the
// peer is verified against the CA file given (a self-signed peer is refused by
// the system's store), and the client certificate is presented when set.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/net/Http.h"
#include "tests/support/SoapTestServer.h"

namespace {

bool Escuta(int porta) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

class Tls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                    {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                                     "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", Arquivo("k.pem"), "-out",
                                     Arquivo("c.pem")}),
                  0);
        const QString endereco = testsupport::SoapTestServer::RefusingAddress();
        porta = endereco.section(u':', -1).toInt();
        url = QStringLiteral("https://127.0.0.1:%1/").arg(porta);
        servidor.setStandardOutputFile(QProcess::nullDevice());
        servidor.setStandardErrorFile(QProcess::nullDevice());
        servidor.start(QStringLiteral("openssl"),
                       {"s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(porta), "-cert", Arquivo("c.pem"), "-key",
                        Arquivo("k.pem"), "-www", "-quiet", "-Verify", "1", "-CAfile", Arquivo("c.pem")});
        ASSERT_TRUE(servidor.waitForStarted());
        for (int i = 0; i < 100 && !Escuta(porta); ++i) QThread::msleep(50);
        ASSERT_TRUE(Escuta(porta));
    }
    void TearDown() override {
        servidor.kill();
        servidor.waitForFinished();
    }
    QString Arquivo(const char* nome) const { return pasta.filePath(QString::fromLatin1(nome)); }

    QTemporaryDir pasta;
    QProcess servidor;
    int porta = 0;
    QString url;
};

TEST_F(Tls, PeerIsVerifiedAndTheClientCertificatePresented) {
    const struct {
        const char* caso;
        bool ca, certificado;
        bool responde;
    } casos[] = {
        {"a self-signed peer against the system's store", false, true, false},
        {"the peer's CA but no client certificate", true, false, false},
        {"the peer's CA and the client certificate", true, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        net::HttpOptions o;
        o.readTimeoutMs = 5000;
        if (c.ca) o.caFile = Arquivo("c.pem");
        if (c.certificado) {
            o.clientCertificate = Arquivo("c.pem");
            o.clientKey = Arquivo("k.pem");
        }
        try {
            const net::HttpResponse r = net::HttpClient(o).Get(url);
            EXPECT_TRUE(c.responde);
            EXPECT_EQ(r.status, 200);
        } catch (const net::HttpError& e) {
            EXPECT_FALSE(c.responde) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(url)) << e.what();
        }
    }
}

}  // namespace
