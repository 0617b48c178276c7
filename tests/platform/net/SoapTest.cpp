// The rpc/encoded SOAP client against the local test server: the envelope it
// sends, the records and arrays it reads back, and the failures it raises.
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "platform/net/SoapClient.h"
#include "tests/support/SoapTestServer.h"

namespace {

using testsupport::SoapTestServer;

const QString kNs = QStringLiteral("urn:Teste-IEco");

class Soap : public ::testing::Test {
protected:
    void SetUp() override {
        net::SoapRegistry::RegisterInterface({.name = "IEco", .xmlNamespace = kNs, .operations = {"Eco"}});
        net::SoapRegistry::RegisterDefaultSoapAction("IEco", "urn:Teste-IEco/acao/%operationName%#%operationName%");
        net::SoapRegistry::RegisterRecord("Item", "urn:Tipos", "ItemXml", {{"nome"}, {"qtd", "int"}});
        net::SoapRegistry::RegisterArray("ItemArray", "urn:Tipos", "ItemArrayXml", "Item");
    }
    QVariant Call(const QString& returnType = QStringLiteral("ItemArray")) {
        net::SoapClient client(QStringLiteral("IEco"), server.Address() + QStringLiteral("/soap"));
        client.Options().readTimeoutMs = 2000;
        return client.Call(QStringLiteral("Eco"),
                           {{"texto", QStringLiteral("a<b")}, {"n", 7}, {"x", 1.5}, {"sim", true},
                            {"item", QVariantMap{{"nome", "z"}, {"qtd", 2}}, "Item"}},
                           returnType);
    }
    SoapTestServer server;
};

// The operation element in the interface's namespace holds the arguments in
// order, each typed; the action is the interface's pattern for the operation.
TEST_F(Soap, RequestCarriesActionNamespaceAndTypedArgumentsInOrder) {
    server.AnswerRows("Eco", kNs, {"urn:Tipos", "ItemXml"}, {});
    Call();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("SOAPAction"), "\"urn:Teste-IEco/acao/Eco#Eco\"");
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml; charset=utf-8");
    // Each element as "namespace|name|xsi:type|text".
    QXmlStreamReader xml(requests[0].body);
    QStringList seen;
    std::vector<qsizetype> open;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                open.push_back(seen.size());
                seen << xml.namespaceUri().toString() + u'|' + xml.name().toString() + u'|' +
                            xml.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                                   QStringLiteral("type")).toString() + u'|';
                break;
            case QXmlStreamReader::Characters: seen[open.back()] += xml.text(); break;
            case QXmlStreamReader::EndElement: open.pop_back(); break;
            default: break;
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(seen.size(), 10) << seen.join(u'\n').toStdString();
    EXPECT_EQ(seen[2], kNs + QStringLiteral("|Eco||"));
    EXPECT_EQ(seen[3], QStringLiteral("|texto|xsd:string|a<b"));
    EXPECT_EQ(seen[4], QStringLiteral("|n|xsd:int|7"));
    EXPECT_EQ(seen[5], QStringLiteral("|x|xsd:double|1.5"));
    EXPECT_EQ(seen[6], QStringLiteral("|sim|xsd:boolean|true"));
    EXPECT_TRUE(seen[7].startsWith(QStringLiteral("|item|")) && seen[7].endsWith(QStringLiteral(":ItemXml|")));
    EXPECT_EQ(seen[8], QStringLiteral("|nome|xsd:string|z"));
    EXPECT_EQ(seen[9], QStringLiteral("|qtd|xsd:int|2"));
}

TEST_F(Soap, AnswersBecomeRecordsAndArrays) {
    server.AnswerRows("Eco", kNs, {"urn:Tipos", "ItemXml"}, {{{"nome", "um"}, {"qtd", "1"}}, {{"qtd", "2"}, {"nome", "dois"}}});
    const QVariantList items = Call().toList();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toMap().value("nome").toString(), "um");
    EXPECT_EQ(items[1].toMap().value("nome").toString(), "dois");
    EXPECT_EQ(items[1].toMap().value("qtd").toLongLong(), 2);

    server.AnswerRows("Eco", kNs, {"urn:Tipos", "ItemXml"}, {});
    EXPECT_TRUE(Call().toList().isEmpty());
}

// Multi-reference values: the array and its items are elsewhere in the body.
TEST_F(Soap, MultiReferencesAndNilAreFollowed) {
    server.AnswerBody("Eco", R"(<?xml version="1.0"?>
<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
 <e:Body><n:EcoResponse xmlns:n="urn:Teste-IEco"><return href="#a"/></n:EcoResponse>
  <lista id="a"><item href="#b"/></lista>
  <x id="b"><qtd>3</qtd><nome i:nil="true"/></x>
 </e:Body></e:Envelope>)");
    const QVariantList items = Call().toList();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].toMap().value("qtd").toLongLong(), 3);
    EXPECT_TRUE(items[0].toMap().value("nome").isNull());
}

TEST_F(Soap, FaultsAndOtherAnswersRaise) {
    server.AnswerFault("Eco", QStringLiteral("Token inválido"));
    try {
        Call();
        ADD_FAILURE() << "no fault";
    } catch (const net::SoapFault& f) {
        EXPECT_EQ(f.Text(), QStringLiteral("Token inválido"));
        EXPECT_EQ(f.Code(), QStringLiteral("SOAP-ENV:Server"));
    }
    server.AnswerBody("Eco", "not found", 404);
    EXPECT_THROW(Call(), net::SoapError);
    server.AnswerRows("Eco", kNs, {"urn:Tipos", "ItemXml"}, {{{"qtd", "muitos"}}});
    EXPECT_THROW(Call(), net::SoapError) << "a value that does not fit its type";
    EXPECT_THROW(net::SoapClient("INaoRegistrada", server.Address()).Call("Eco", {}, {}), net::SoapError);
}

// An answer nested 200,000 elements deep is refused before it is read into
// memory, with the default depth and with one a test sets; a dripping server
// ends at the deadline.
TEST_F(Soap, DeepAnswersAndDrippingServersEnd) {
    QByteArray fundo = "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                       "<n:EcoResponse xmlns:n=\"urn:Teste-IEco\"><return>";
    for (int i = 0; i < 200000; ++i) fundo += "<a>";
    server.AnswerBody("Eco", fundo);
    try {
        Call();
        ADD_FAILURE() << "no error";
    } catch (const net::SoapError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  server.Address() + QStringLiteral("/soap: the answer nests its elements deeper than 256"));
    }

    server.AnswerRows("Eco", kNs, {"urn:Tipos", "ItemXml"}, {{{"nome", "um"}, {"qtd", "1"}}});
    net::SoapClient client(QStringLiteral("IEco"), server.Address() + QStringLiteral("/soap"));
    client.Options().maxXmlDepth = 6;  // Envelope, Body, EcoResponse, return, item, nome
    EXPECT_EQ(client.Call("Eco", {}, "ItemArray").toList().size(), 1);
    client.Options().maxXmlDepth = 5;
    EXPECT_THROW(client.Call("Eco", {}, "ItemArray"), net::SoapError);

    server.AnswerDrip("Eco", QByteArray(2000, ' '), 20);
    client.Options().deadlineMs = 300;
    EXPECT_THROW(client.Call("Eco", {}, "ItemArray"), net::HttpError);
}

}  // namespace
