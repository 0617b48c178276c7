// The HTTP client against the local test server: what a request carries, and
// failures that name the address but never its credentials.
#include <gtest/gtest.h>

#include "platform/net/Http.h"
#include "tests/support/SoapTestServer.h"
#include "tests/support/ScopedEnv.h"

namespace {

using testsupport::SoapTestServer;

TEST(HttpClient, PostCarriesHeadersBodyAndBasicAuthentication) {
    SoapTestServer server;
    server.AnswerBody(QStringLiteral("Eco"), "<ok/>", 200);
    net::HttpOptions options;
    options.user = QStringLiteral("ana");
    options.password = QStringLiteral("s3cr:t");
    const net::HttpResponse r = net::HttpClient(options).Post(server.Address() + QStringLiteral("/svc?x=1"), "corpo ç",
                                                             {{"SOAPAction", "\"#Eco\""}, {"X-Extra", "1"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "<ok/>");
    EXPECT_EQ(r.Header("content-type"), "text/xml; charset=utf-8");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/svc?x=1");
    EXPECT_EQ(requests[0].body, "corpo ç");
    EXPECT_EQ(requests[0].Header("X-Extra"), "1");
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic " + QByteArray("ana:s3cr:t").toBase64());
}

TEST(HttpClient, GetReturnsAnyStatusWithItsBody) {
    SoapTestServer server;
    const net::HttpResponse r = net::HttpClient().Get(server.Address() + QStringLiteral("/nada"));
    EXPECT_EQ(r.status, 404);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_TRUE(server.Requests()[0].body.isEmpty());
}

// No answer at all: the text names the host and port, never the user or password.
TEST(HttpClient, FailureNamesTheAddressWithoutCredentials) {
    SoapTestServer silent;
    silent.AnswerNothing(QStringLiteral("Eco"));
    const struct {
        const char* caso;
        QString address;
    } cases[] = {
        {"refused", SoapTestServer::RefusingAddress()},
        {"time-out", silent.Address()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        net::HttpOptions options;
        options.connectTimeoutMs = 500;
        options.readTimeoutMs = 300;
        options.password = QStringLiteral("segredo");
        options.user = QStringLiteral("ana");
        const QString url = QString(c.address).replace(QStringLiteral("//"), QStringLiteral("//ana:segredo@"));
        try {
            net::HttpClient(options).Post(url + QStringLiteral("/ws"), "x", {{"SOAPAction", "#Eco"}});
            ADD_FAILURE() << "no error";
        } catch (const net::HttpError& e) {
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.startsWith(c.address + QStringLiteral("/ws: "))) << e.what();
            EXPECT_FALSE(text.contains(QStringLiteral("segredo"))) << e.what();
            EXPECT_FALSE(text.contains(QStringLiteral("ana"))) << e.what();
        }
    }
}

// Every request ends: a server that drips its answer a byte at a time is given
// up at the deadline though it is never silent for long, and an answer larger
// than the cap is given up as it arrives. Each error names the address.
TEST(HttpClient, DeadlineAndAnswerCapEndARequest) {
    SoapTestServer server;
    server.AnswerDrip(QStringLiteral("/gotas"), QByteArray(2000, 'x'), 20);
    server.AnswerBody(QStringLiteral("/grande"), QByteArray(1024 * 1024, 'y'));
    server.AnswerBody(QStringLiteral("/cabe"), QByteArray(64 * 1024, 'z'));
    const struct {
        const char* caso;
        const char* caminho;
        QString erro;  // "" : answered
    } casos[] = {
        {"drip past the deadline", "/gotas",
         QStringLiteral("the request did not end within its deadline of 400 ms")},
        {"answer past the cap", "/grande", QStringLiteral("the answer is larger than 65536 bytes")},
        {"answer at the cap", "/cabe", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        net::HttpOptions options;
        options.readTimeoutMs = 5000;
        options.deadlineMs = 400;
        options.maxAnswerBytes = 64 * 1024;
        const QString url = server.Address() + QString::fromLatin1(c.caminho);
        try {
            const net::HttpResponse r = net::HttpClient(options).Get(url);
            EXPECT_TRUE(c.erro.isEmpty());
            EXPECT_EQ(r.body.size(), 64 * 1024);
        } catch (const net::HttpError& e) {
            EXPECT_EQ(std::string(e.what()), (url + QStringLiteral(": ") + c.erro).toStdString());
        }
    }
}

// The installation's deadline and cap; a value that is not a positive whole
// number is refused by name.
TEST(HttpClient, DeadlineAndCapSettings) {
    testsupport::ScopedEnv prazo("TARVO_NET_DEADLINE", "7");
    testsupport::ScopedEnv limite("TARVO_NET_MAXANSWERSIZE", "1000");
    const net::HttpOptions o = net::HttpOptions::Defaults();
    EXPECT_EQ(o.deadlineMs, 7000);
    EXPECT_EQ(o.maxAnswerBytes, 1000);
    for (const char* errado : {"abc", "-5", "0"}) {
        prazo.Set(QByteArray(errado));
        try {
            net::HttpOptions::Defaults();
            ADD_FAILURE() << errado;
        } catch (const std::invalid_argument& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Setting Net/Deadline=") + errado)) << e.what();
        }
    }
    prazo.Set(std::nullopt);
    limite.Set(std::nullopt);
    EXPECT_EQ(net::HttpOptions::Defaults().deadlineMs, 30000);
    EXPECT_EQ(net::HttpOptions::Defaults().maxAnswerBytes, 10 * 1024 * 1024);
}

TEST(HttpClient, UrlEncodingRoundTrips) {
    const struct {
        QString text;
        QString encoded;
    } cases[] = {
        {QStringLiteral("a b&c=d/e"), QStringLiteral("a%20b%26c%3Dd%2Fe")},
        {QStringLiteral("São Paulo"), QStringLiteral("S%C3%A3o%20Paulo")},
        {QStringLiteral("-._~09AZaz"), QStringLiteral("-._~09AZaz")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(net::UrlEncode(c.text), c.encoded);
        EXPECT_EQ(net::UrlDecode(c.encoded), c.text);
    }
    EXPECT_EQ(net::ShownAddress(QStringLiteral("https://u:p@ws.example:8443/a?b=1")),
              QStringLiteral("https://ws.example:8443/a?b=1"));
}

}  // namespace
