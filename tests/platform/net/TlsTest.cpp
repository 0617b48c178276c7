// TLS against a local server that asks for a client certificate: the
// peer is verified against the CA file given (a self-signed peer is refused by
// the system's store), and the client certificate is presented when set.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "platform/net/Http.h"
#include "tests/support/SoapTestServer.h"

namespace {

class Tls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                    {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                                     "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", Arquivo("k.pem"), "-out",
                                     Arquivo("c.pem")}),
                  0);
        // The server binds a port of its own choosing and asks for a client
        // certificate signed by its own (self-signed) one.
        servidor = std::make_unique<testsupport::SoapTestServer>(
            testsupport::SoapTestServer::Tls{Arquivo("c.pem"), Arquivo("k.pem"), Arquivo("c.pem")});
        servidor->AnswerBody(QStringLiteral("/"), "ok");
        url = servidor->Address() + u'/';
    }
    QString Arquivo(const char* nome) const { return pasta.filePath(QString::fromLatin1(nome)); }

    QTemporaryDir pasta;
    std::unique_ptr<testsupport::SoapTestServer> servidor;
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
            EXPECT_EQ(r.body, "ok");
        } catch (const net::HttpError& e) {
            EXPECT_FALSE(c.responde) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(url)) << e.what();
        }
    }
}

}  // namespace
