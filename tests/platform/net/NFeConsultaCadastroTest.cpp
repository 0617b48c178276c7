// The states' taxpayer-registry consultation against a local TLS server that
// asks for the company's certificate: the namespaces of the message it gets, and
// certificate files in the older PKCS#12 encryption.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/net/NFeConsultaCadastro.h"
#include "tests/support/SoapTestServer.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/ScopedEnv.h"

namespace {

using testsupport::SoapTestServer;

const QString kSenha = QStringLiteral("p12-s3gredo");
const QString kServico = QStringLiteral("/ws/cadconsultacadastro4.asmx");
const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kWsdl = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4");
const QString kNfe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kRetorno = QStringLiteral("<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                                        "<infCons><cStat>111</cStat></infCons></retConsCad>");

class NFeConsulta : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        caFile.emplace("TARVO_NET_CAFILE", certificados.ServerCertificate().toLocal8Bit());
        pastaConfig.emplace("TARVO_NFE_CONFIGFOLDER", pasta.path().toLocal8Bit());
        QFile f(QDir(pasta.path()).filePath(QStringLiteral("nfeConfig.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[ConsultaCadastro]\nMT=%1%2\n").arg(servidor.Address(), kServico).toUtf8());
        servidor.AnswerBody(kServico, (QStringLiteral("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"") + kSoap12 +
                                       QStringLiteral("\"><soap:Body><nfeResultMsg xmlns=\"") + kWsdl +
                                       QStringLiteral("\">") + kRetorno +
                                       QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>"))
                                          .toUtf8());
    }
    std::optional<testsupport::ScopedEnv> caFile, pastaConfig;

    testsupport::TestCertificates certificados{kSenha};
    SoapTestServer servidor{{certificados.ServerCertificate(), certificados.ServerKey(), certificados.ClientCertificate()}};
    QTemporaryDir pasta;
};

// Each element of the request by its namespace, read by a namespace-aware
// parser: the operation's message is in the service's namespace, the
// consultation inside it in NF-e's.
TEST_F(NFeConsulta, EachElementOfTheRequestIsInItsNamespace) {
    net::NFeConsultaCadastro consulta(certificados.ClientP12(), kSenha);
    EXPECT_EQ(consulta.Consulta(QStringLiteral("11222333000181"), QStringLiteral("CNPJ"), QStringLiteral("MT")), kRetorno);
    const auto pedidos = servidor.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(testsupport::XmlElements(pedidos[0].body),
              (QStringList{kSoap12 + "|Envelope|", kSoap12 + "|Body|", kWsdl + "|nfeDadosMsg|", kNfe + "|ConsCad|",
                           kNfe + "|infCons|", kNfe + "|xServ|CONS-CAD", kNfe + "|UF|MT", kNfe + "|CNPJ|11222333000181"}));
}

// A company certificate exported in the older encryption is read; a wrong pass
// phrase is called so, and a file that is no PKCS#12 file is said to be of a
// format not supported. The pass phrase is in no error, and nothing is sent
// with a certificate that could not be opened.
TEST_F(NFeConsulta, OlderCertificateFilesAreReadAndFailuresSayWhatIsWrong) {
    const QString lixo = QDir(pasta.path()).filePath(QStringLiteral("lixo.p12"));
    {
        QFile f(lixo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a certificate");
    }
    const struct {
        const char* caso;
        QString arquivo, senha;
        QString erro;  // "" : answered
    } casos[] = {
        {"legacy encryption", certificados.ClientP12Legacy(), kSenha, QString()},
        {"legacy, wrong pass phrase", certificados.ClientP12Legacy(), QStringLiteral("errada"),
         QStringLiteral("the pass phrase of the certificate file %1 is wrong").arg(certificados.ClientP12Legacy())},
        {"no PKCS#12 file", lixo, kSenha,
         QStringLiteral("the certificate file %1 is not a PKCS#12 file, or its format is not supported").arg(lixo)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const size_t antes = servidor.Requests().size();
        try {
            net::NFeConsultaCadastro(c.arquivo, c.senha)
                .Consulta(QStringLiteral("11222333000181"), QStringLiteral("CNPJ"), QStringLiteral("MT"));
            EXPECT_TRUE(c.erro.isEmpty());
            EXPECT_EQ(servidor.Requests().size(), antes + 1);
        } catch (const net::NFeError& e) {
            const QString texto = QString::fromUtf8(e.what());
            EXPECT_FALSE(c.erro.isEmpty()) << e.what();
            EXPECT_TRUE(texto.endsWith(c.erro)) << e.what();
            EXPECT_FALSE(texto.contains(c.senha)) << e.what();
            EXPECT_EQ(servidor.Requests().size(), antes);
        }
    }
}

}  // namespace
