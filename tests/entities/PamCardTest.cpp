// The freight payment-card exchange against a local TLS service: the request a
// business call becomes, the answers read back, the failures raised, and the
// settings an installer writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "entities/U_ComunicacaoPamCard.h"
#include "platform/net/SoapClient.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoapTestServer.h"
#include "tests/support/TestCertificates.h"

namespace {

using namespace U_ComunicacaoPamCard;
using namespace WS_PamCard;
using testsupport::SoapTestServer;

// Calls the payment-card client over TLS against a server run by the test and compares the XML
// sent, the results and the error texts. The fixture passes the settings through environment
// variables, and a setting changed in mid-test applies to the next call. A test queues an answer
// for a path, calls through Chama or Falha, and then looks at the requests the server recorded.
// Two tests depart from this: one starts a second server that demands a client certificate, and
// one moves the settings into tarvo.ini.
const QString kNs = QStringLiteral("http://webservice.pamcard.example/");
const QString kEndpoint = QStringLiteral("/sistemapamcard/services/WSTransacional");
const QString kSenhaChave = QStringLiteral("chave-s3gredo");
// Limpa unsets the variables listed here. A setting left out of the list would keep the value of
// the machine that runs the tests.
const char* const kVariaveis[] = {"TARVO_PAMCARD_ADDRESS",     "TARVO_PAMCARD_NAMESPACE",  "TARVO_PAMCARD_CAFILE",
                                  "TARVO_PAMCARD_CERTIFICATE", "TARVO_PAMCARD_KEY",        "TARVO_PAMCARD_KEYPASSWORD",
                                  "TARVO_PAMCARD_TIMEOUT",     "TARVO_PAMCARD_CONNECTTIMEOUT", "TARVO_INI"};

// The settings of one test in the environment, all undone at its end.
class PamCard : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears first and then sets what a call needs, so that values from outside cannot mix in.
        Limpa();
        Define("TARVO_PAMCARD_ADDRESS", servidor.Address());
        Define("TARVO_PAMCARD_NAMESPACE", kNs);
        // The server's own certificate serves as the CA file, which is what makes the client
        // accept it.
        Define("TARVO_PAMCARD_CAFILE", certificados.ServerCertificate());
        // No client certificate is set yet; the password is there so that the failure tests can
        // check that it does not show up in an error.
        Define("TARVO_PAMCARD_KEYPASSWORD", kSenhaChave);
        RegistraInterfaces();
    }
    // Each setting's value from before the test comes back, last set first undone.
    void TearDown() override {
        while (!ajustes_.empty()) ajustes_.pop_back();
    }
    // nullopt unsets the variable, while a text is stored as UTF-8. The guard goes into the
    // fixture's list because the setting has to outlast this function.
    void Define(const char* nome, const std::optional<QString>& valor) {
        ajustes_.push_back(std::make_unique<testsupport::ScopedEnv>(
            nome, valor ? std::optional<QByteArray>(valor->toUtf8()) : std::nullopt));
    }
    void Limpa() {
        for (const char* n : kVariaveis) Define(n, std::nullopt);
    }
    // One variable may be here several times, for instance cleared, set and then changed. The
    // later guard holds the value the earlier one set, so undoing from the back is what ends at
    // the value from before the test.
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> ajustes_;
    // Makes a new communication object for the call and hands its result to the caller, who owns
    // it.
    std::unique_ptr<TReturnPamCard> Chama(TContext contexto, const ARFields& campos = {}) {
        return TTComunicacaoPamCard().getPamCard(contexto, campos);
    }
    // The error text of a call that must fail with E, and that no result came.
    template <class E>
    QString Falha(TContext contexto = cFinCard) {
        std::unique_ptr<TReturnPamCard> r;
        // E is caught ahead of std::exception, so the expected type is not reported as another
        // error. The two wrong outcomes return an empty text, which would pass a check that the
        // password is absent; the recorded failure is what makes the test fail then.
        try {
            r = Chama(contexto);
        } catch (const E& e) {
            return QString::fromUtf8(e.what());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "another error: " << e.what();
            return {};
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    // Must stay declared before servidor: members are built in this order, and the server is built
    // from these certificate files.
    testsupport::TestCertificates certificados;
    SoapTestServer servidor{{certificados.ServerCertificate(), certificados.ServerKey()}};
};

// Empty values are no pair and no freight item; each item type starts the next
// item number, an item value before any type is item 0; the context and the
// fields in order; the empty SOAP action and the content type.
TEST_F(PamCard, TheServiceReceivesTheContextAndThePairsInOrder) {
    servidor.AnswerPairs(kEndpoint, "execute", kNs, {{"viagem.retorno.codigo", "0"}});
    // Eight fields go in and the two empty ones are dropped, which leaves six pairs. The empty
    // type does not advance the item number, so the next type opens item 1 and not item 2, and
    // 10,00 becomes its value.
    Chama(cInsertCardFreight, {{fFreteItemValor, "5,00"},
                               {fCartaoNum, "4321"},
                               {fFreteItemTipo, ""},
                               {fContratanteDocNum, ""},
                               {fFreteItemTipo, "1"},
                               {fFreteItemValor, "10,00"},
                               {fFreteItemTipo, "2"},
                               {fFreteItemValor, "20,00"}});
    const auto pedidos = servidor.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].path, kEndpoint.toUtf8());
    EXPECT_EQ(pedidos[0].Header("SOAPAction"), "\"\"");
    EXPECT_EQ(pedidos[0].Header("Content-Type"), "text/xml; charset=utf-8");
    const QString env = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    // An entry reads namespace, name and text, divided by bars. The envelope, the body and execute
    // have a namespace; arg0 and what is inside it have none, hence the leading bar.
    QStringList esperado{env + "|Envelope|", env + "|Body|", kNs + "|execute|", "|arg0|", "|context|InsertCardFreight"};
    // A pair adds three entries to the expected list: the fields element, its key and its value.
    for (const auto& [chave, valor] : std::vector<std::pair<QString, QString>>{{"viagem.frete.item0.valor", "5,00"},
                                                                              {"viagem.cartao.numero", "4321"},
                                                                              {"viagem.frete.item1.tipo", "1"},
                                                                              {"viagem.frete.item1.valor", "10,00"},
                                                                              {"viagem.frete.item2.tipo", "2"},
                                                                              {"viagem.frete.item2.valor", "20,00"}})
        esperado << QStringLiteral("|fields|") << "|key|" + chave << "|value|" + valor;
    EXPECT_EQ(testsupport::XmlElements(pedidos[0].body), esperado);
    // The same keys as the fixed values of items 1 and 2.
    EXPECT_EQ(FieldKey(fFreteItem1Tipo), QStringLiteral("viagem.frete.item1.tipo"));
    EXPECT_EQ(FieldKey(fFreteItem2Valor), QStringLiteral("viagem.frete.item2.valor"));
}

TEST_F(PamCard, AnswersBecomeTheResult) {
    // The third value says whether the answer has a return element at all; a missing one must read
    // like an empty one, with code 0 and no text. The text puts a carriage return before each
    // pair: a with 12 gives "\ra - 12".
    const struct {
        const char* caso;
        SoapTestServer::Pairs pares;
        bool comRetorno;
        int codigo;
        QString texto;
    } casos[] = {
        {"no pairs", {}, true, 0, QString()},
        {"no return at all", {}, false, 0, QString()},
        {"success", {{"a", "0"}, {"b", "Cartão ativo"}}, true, 0, QStringLiteral("\ra - 0\rb - Cartão ativo")},
        {"an error code", {{"a", "12"}}, true, 12, QStringLiteral("\ra - 12")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        servidor.AnswerPairs(kEndpoint, "execute", kNs, c.pares, c.comRetorno);
        const auto r = Chama(cFinCard);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->codigoResultado(), c.codigo);
        EXPECT_EQ(r->codigoStatus(), 0);
        EXPECT_EQ(r->return_().size(), c.pares.size());
        for (size_t i = 0; i < c.pares.size(); ++i) {
            EXPECT_EQ(r->return_()[i].codigo, c.pares[i].first);
            EXPECT_EQ(r->return_()[i].valor, c.pares[i].second);
        }
        EXPECT_EQ(r->toString(), c.texto);
    }
    // The whole value must be a number: 1a raises an error and is not read as 1.
    servidor.AnswerPairs(kEndpoint, "execute", kNs, {{"a", "1a"}});
    EXPECT_EQ(Falha<std::invalid_argument>(), QStringLiteral("'1a' is not a valid integer value"));
}

TEST_F(PamCard, NamesStatusAndDecimalSeparators) {
    const TTComunicacaoPamCard c;
    // The enum value is the index, so this list must keep the order of TContext from cFinCard to
    // cCloseFreightContract. A context added to that range needs a name here.
    const QString contextos[] = {"FindCard",          "FindFavored",           "FindRNTRC",  "FindFleet",
                                 "InsertCardFreight", "InsertFreightContract", "CancelTrip", "CloseFreightContract"};
    TReturnPamCard r;
    for (int i = cFinCard; i <= cCloseFreightContract; ++i) {
        EXPECT_EQ(c.contextTitle(TContext(i)), contextos[i]);
        // Only the card search has a status key; the other contexts give an empty text.
        EXPECT_EQ(r.status(TContext(i)), i == cFinCard ? QStringLiteral("viagem.cartao.status.descricao") : QString());
    }
    EXPECT_EQ(c.fieldsTitle(fContratanteDocNum), QStringLiteral("viagem.contratante.documento.numero"));
    // Two field names share one key, so either can be used for the card number.
    EXPECT_EQ(c.fieldsTitle(fCartaoNum), c.fieldsTitle(fCartaoNumero));
    EXPECT_EQ(c.fieldsTitle(fCartaoPortadorEndCep), QStringLiteral("viagem.cartao.portador.endereco.cep"));
    EXPECT_EQ(c.fieldsTitle(fCartaoEmpresaRntrc), QStringLiteral("viagem.cartao.empresa.rntrc"));
    // The %s is the place of the item number, which is filled in when the request is built.
    EXPECT_EQ(c.fieldsTitle(fFreteItemTipo), QStringLiteral("viagem.frete.item%s.tipo"));
    EXPECT_EQ(c.fieldsTitle(fFreteItemValor), QStringLiteral("viagem.frete.item%s.valor"));
    // Both separators are exchanged, not just the comma, so the thousands mark becomes a comma.
    EXPECT_EQ(TReturnPamCard::TrocaVirgPPto(QStringLiteral("1.234,56")), QStringLiteral("1,234.56"));
    EXPECT_TRUE(r.toString().isEmpty());
}

// Every failure is a clear error and no result; the key password is in none.
TEST_F(PamCard, FailuresRaiseWithoutAResult) {
    // For a SOAP fault, the service's own text is the whole message.
    servidor.AnswerFault(kEndpoint, QStringLiteral("Contexto inválido"));
    EXPECT_EQ(Falha<net::SoapFault>(), QStringLiteral("Contexto inválido"));

    // The body is HTML and holds no fault to read, so the error falls back on the HTTP status.
    servidor.AnswerBody(kEndpoint, "<html>erro</html>", 500);
    EXPECT_TRUE(Falha<net::SoapError>().endsWith(QStringLiteral("HTTP status 500")));

    // The server takes the request and does not answer, so the client's own limit must end the
    // call. The setting is in seconds: 1 becomes the 1000 ms of the message, and it stays in force
    // for the calls below.
    servidor.AnswerNothing(kEndpoint);
    Define("TARVO_PAMCARD_TIMEOUT", QStringLiteral("1"));
    EXPECT_TRUE(Falha<net::HttpError>().endsWith(QStringLiteral("no answer within 1000 ms")));

    // Trust is moved to an unrelated certificate, so the running server is no longer accepted. The
    // error must name the address that was called.
    testsupport::TestCertificates outros;
    Define("TARVO_PAMCARD_CAFILE", outros.ServerCertificate());
    const QString naoConfiavel = Falha<net::HttpError>();
    EXPECT_TRUE(naoConfiavel.startsWith(servidor.Address() + kEndpoint)) << naoConfiavel.toStdString();
    EXPECT_FALSE(naoConfiavel.contains(kSenhaChave));

    // Nothing accepts connections at this address. The scheme is changed to https because a plain
    // http address is refused as a setting, before a connection is tried.
    Define("TARVO_PAMCARD_ADDRESS", SoapTestServer::RefusingAddress().replace(QStringLiteral("http:"), QStringLiteral("https:")));
    const QString fechada = Falha<net::HttpError>();
    EXPECT_FALSE(fechada.isEmpty());
    EXPECT_FALSE(fechada.contains(kSenhaChave));
}

// A service that asks for the client's certificate gets the one the settings
// name, PEM beside its key or PKCS#12 opened with the key password.
TEST_F(PamCard, ClientCertificateFromTheSettings) {
    // The client's key is protected with the same password the fixture puts in the settings, so
    // the good calls below can open it.
    testsupport::TestCertificates meus{kSenhaChave};
    // The third file makes this server demand a client certificate; the fixture's own server does
    // not.
    SoapTestServer exigente{{certificados.ServerCertificate(), certificados.ServerKey(), meus.ClientCertificate()}};
    exigente.AnswerPairs(kEndpoint, "execute", kNs, {{"codigo", "0"}});
    Define("TARVO_PAMCARD_ADDRESS", exigente.Address());
    EXPECT_FALSE(Falha<net::HttpError>().contains(kSenhaChave)) << "no certificate";

    Define("TARVO_PAMCARD_CERTIFICATE", meus.ClientCertificate());
    Define("TARVO_PAMCARD_KEY", meus.ClientKey());
    EXPECT_EQ(Chama(cFinCard)->codigoResultado(), 0);

    // The separate key is unset, so the PKCS#12 file has to supply both the certificate and its
    // key.
    Define("TARVO_PAMCARD_KEY", std::nullopt);
    Define("TARVO_PAMCARD_CERTIFICATE", meus.ClientP12());
    EXPECT_EQ(Chama(cFinCard)->codigoResultado(), 0);
    // Of the three calls so far, the one without a certificate failed before it became a request,
    // which leaves two.
    EXPECT_EQ(exigente.Requests().size(), 2u);

    // The certificate file stays the same and only the password is wrong. The error may not repeat
    // the password that was tried.
    Define("TARVO_PAMCARD_KEYPASSWORD", QStringLiteral("outra-s3nha"));
    EXPECT_FALSE(Falha<net::HttpError>().contains(QStringLiteral("outra-s3nha")));
}

// With the description, the endpoint is the one its service and port name.
TEST_F(PamCard, TheDescriptionGivesTheEndpoint) {
    // The first service has a port of the same name with a different address. A lookup by port
    // name alone would stop there and call /errado, so both names have to match.
    servidor.AnswerBody(QStringLiteral("/sistemapamcard/services/WSTransacional-wsdl.xml"),
                        (QStringLiteral(R"(<?xml version="1.0"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/">
 <service name="Outro"><port name="WSTransacional"><soap:address location="https://127.0.0.1:1/errado"/></port></service>
 <service name="WSTransacional"><port name="WSTransacional"><soap:address location="%1/outro/lugar"/></port></service>
</definitions>)"))
                            .arg(servidor.Address())
                            .toUtf8());
    servidor.AnswerPairs(QStringLiteral("/outro/lugar"), "execute", kNs, {{"codigo", "0"}, {"msg", "ok"}});
    requestTO pedido;
    pedido.context(QStringLiteral("FindCard"));
    // The argument true asks for the endpoint from the description. No answer is set at the usual
    // path, so a call that ignored the description would not get these pairs.
    const responseTO resposta = GetWSTransacional(true)->execute(pedido);
    ASSERT_EQ(resposta.size(), 2u);
    EXPECT_EQ(resposta[1].value(), QStringLiteral("ok"));
    // The description is fetched first, with ?WSDL added to its path, and the call then goes to
    // the address found in it.
    const auto pedidos = servidor.Requests();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].method, "GET");
    EXPECT_EQ(pedidos[0].path, "/sistemapamcard/services/WSTransacional-wsdl.xml?WSDL");
    EXPECT_EQ(pedidos[1].path, "/outro/lugar");
}

// As an installer sets it up: the settings only in tarvo.ini. Without the
// address the call names the missing setting and sends nothing; an address
// that is not https is refused the same way.
TEST_F(PamCard, TheSettingsFileIsAllAnInstallerWrites) {
    // Also removes what SetUp defined; otherwise the environment would supply the settings and the
    // file would prove nothing.
    Limpa();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString ini = QDir(pasta.path()).filePath(QStringLiteral("tarvo.ini"));
    // The address comes as a complete line with its line end, or as an empty text, which leaves
    // the file with no Address line at all. The file is rewritten from the start, so nothing of
    // the previous case remains.
    auto Escreve = [&](const QString& endereco) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[PamCard]\n%1Namespace=%2\nCaFile=%3\nKeyPassword=%4\n")
                    .arg(endereco, kNs, certificados.ServerCertificate(), kSenhaChave)
                    .toUtf8());
    };
    Define("TARVO_INI", ini);
    Escreve(QStringLiteral("Address=%1\n").arg(servidor.Address()));
    servidor.AnswerPairs(kEndpoint, "execute", kNs,
                         {{"viagem.retorno.codigo", "0"}, {"viagem.retorno.mensagem", "Sucesso"}, {"c", "3"}, {"d", "4"},
                          {"e", "5"}, {"f", "6"}, {"viagem.cartao.status.descricao", "ATIVO"}});
    const auto r = Chama(cFinCard, {{fCartaoNum, "4321"}});
    ASSERT_EQ(r->return_().size(), 7u);
    // The status is found by its key, here in the seventh pair, after fillers that have nothing to
    // do with it.
    EXPECT_EQ(r->return_()[6].codigo, r->status(cFinCard));
    EXPECT_EQ(r->return_()[6].valor, QStringLiteral("ATIVO"));
    ASSERT_EQ(servidor.Requests().size(), 1u);
    EXPECT_TRUE(servidor.Requests()[0].body.contains("<context>FindCard</context>"));

    const struct {
        const char* caso;
        QString linha, erro;
    } casos[] = {
        {"no address", QString(), QStringLiteral("The freight payment-card service has no address (setting PamCard/Address)")},
        {"plain http", QStringLiteral("Address=http://127.0.0.1:1\n"),
         QStringLiteral("Setting PamCard/Address=http://127.0.0.1:1: an https://HOST[:PORT] address is expected")},
    };
    // The file changes between calls and the next call must follow it, so the settings are read
    // again. Both cases fail on the address itself, which is why the request count stays at the
    // one made above.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Escreve(c.linha);
        const QString erro = Falha<std::runtime_error>();
        EXPECT_EQ(erro, c.erro);
        EXPECT_FALSE(erro.contains(kSenhaChave));
    }
    EXPECT_EQ(servidor.Requests().size(), 1u) << "nothing more was sent";
}

}  // namespace
