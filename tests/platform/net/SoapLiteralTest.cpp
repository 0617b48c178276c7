// The document/literal SOAP client against the local test server over TLS: the
// envelope it sends (unqualified parts, fields left out, arrays as repeated
// elements, the empty SOAP action) and the answers it reads back.
#include <gtest/gtest.h>


#include "platform/net/SoapClient.h"
#include "tests/support/SoapTestServer.h"
#include "tests/support/TestCertificates.h"

namespace {

using testsupport::SoapTestServer;

const QString kNs = QStringLiteral("urn:teste-literal");

// Registers a small interface with its types and calls it over TLS. Each test sets the server's
// answer before it calls.
class SoapLiteral : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is static and SetUp runs for each test, so the same names are registered
        // again within one process.
        net::SoapRegistry::RegisterInterface({.name = "ILiteral",
                                              .xmlNamespace = kNs,
                                              .operations = {"run"},
                                              .style = net::SoapStyle::DocumentLiteral,
                                              .emptySoapAction = true});
        net::SoapRegistry::RegisterRecord("par", kNs, "par", {{"key"}, {"value"}});
        // Entries are of the record "par", and each is sent as its own "fields" element with no
        // element around the list.
        net::SoapRegistry::RegisterArray("pares", kNs, "pares", "par", "fields");
        net::SoapRegistry::RegisterRecord("pedido", kNs, "pedido", {{"context"}, {"n", "int"}, {"fields", "pares"}});
    }
    // Makes a new client for each call, sends the map as the single part arg0 and reads the answer
    // as a "pares" array.
    QVariant Call(const QVariantMap& pedido) {
        net::SoapClient client(QStringLiteral("ILiteral"), server.Address() + QStringLiteral("/svc"));
        client.Options().caFile = certificados.ServerCertificate();
        client.Options().readTimeoutMs = 5000;
        return client.Call(QStringLiteral("run"), {{"arg0", pedido, "pedido"}}, QStringLiteral("pares"));
    }

    testsupport::TestCertificates certificados;
    // Must stay below certificados, since members are built in order and this one takes its files
    // from there.
    SoapTestServer server{{certificados.ServerCertificate(), certificados.ServerKey()}};
};

TEST_F(SoapLiteral, RequestHasUnqualifiedPartsArraysInlineAndNoUnsetField) {
    server.AnswerPairs("/svc", "run", kNs, {});
    // The list has a null entry in the middle, the second pair has no value, and "n" is not set.
    // None of these may leave an element in the request, not even an empty one.
    Call({{"context", "Ctx"},
          {"fields", QVariantList{QVariantMap{{"key", "a"}, {"value", "1"}}, QVariant(), QVariantMap{{"key", "b"}}}}});
    const auto pedidos = server.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    // The header is sent with a pair of quotes as its value, not left out.
    EXPECT_EQ(pedidos[0].Header("SOAPAction"), "\"\"");
    EXPECT_EQ(pedidos[0].Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_FALSE(pedidos[0].body.contains("encodingStyle"));
    EXPECT_FALSE(pedidos[0].body.contains("type="));
    const QString env = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    // Nothing before the first bar means no namespace: only run is in the service's, while arg0
    // and all below it are unqualified.
    EXPECT_EQ(testsupport::XmlElements(pedidos[0].body),
              (QStringList{env + "|Envelope|", env + "|Body|", kNs + "|run|", "|arg0|", "|context|Ctx", "|fields|",
                           "|key|a", "|value|1", "|fields|", "|key|b"}));
}

TEST_F(SoapLiteral, AnswersReadAsListsAndAnAbsentResultAsEmpty) {
    server.AnswerPairs("/svc", "run", kNs, {{"x", "1"}, {"y", ""}});
    const QVariantList pares = Call({}).toList();
    ASSERT_EQ(pares.size(), 2);
    EXPECT_EQ(pares[0].toMap(), (QVariantMap{{"key", "x"}, {"value", "1"}}));
    // An empty value comes back as an empty string under its key, not as a missing key.
    EXPECT_EQ(pares[1].toMap(), (QVariantMap{{"key", "y"}, {"value", ""}}));

    server.AnswerPairs("/svc", "run", kNs, {}, false);
    const QVariant vazio = Call({});
    // The type is checked as well as the content: an answer without a result must still be a list,
    // not an invalid QVariant.
    EXPECT_EQ(vazio.typeId(), QMetaType::QVariantList);
    EXPECT_TRUE(vazio.toList().isEmpty());

    // The answer is well formed and has a pair in it; only the operation's name differs from the
    // "run" that was called.
    server.AnswerPairs("/svc", "other", kNs, {{"x", "1"}});
    EXPECT_THROW(Call({}), net::SoapError) << "the response of another operation";
}

}  // namespace
