// The NF-e route of the taxpayer-registry consultation: SOAP over HTTPS to the
// state's address from nfeConfig.ini, with the company's PKCS#12 certificate, to
// a local TLS server that accepts no connection without it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SefazFixture.h"

namespace {

using namespace sefaztest;

// Both builds the client's PKCS#12 file and goes into the parameters, so the two agree unless a
// test passes another pass phrase.
const QString kSenhaP12 = QStringLiteral("p12-s3gredo");
const QString kServico = QStringLiteral("/ws/cadconsultacadastro4.asmx");

QByteArray EnvelopeResposta(const QString& retorno) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
                           "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4\">") +
            retorno + QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>"))
        .toUtf8();
}

// Adds a TLS server for the state's service beside the plain manager. The parameters still name
// the manager, so a request taking the wrong route would show up in its log.
class SefazNFe : public Sefaz {
public:
    void SetUp() override {
        Sefaz::SetUp();
        // A fatal failure here ends the setup and keeps the test body from running without a
        // folder for its configuration.
        ASSERT_TRUE(pasta.isValid());
        // The local server's certificate is given as the authority to verify against, since no
        // system store knows it.
        ambiente.Define("TARVO_NET_CAFILE", certificados.ServerCertificate());
        ambiente.Define("TARVO_NFE_CONFIGFOLDER", pasta.path());
        Parametros(manager.Address(), QStringLiteral("N"), certificados.ClientP12(), kSenhaP12);
        sefazTls.AnswerBody(kServico, EnvelopeResposta(Ativo()));
    }
    void Configuracao(const QString& texto) {
        // Opening for writing truncates, so a second call replaces the earlier text. The file is
        // closed when the function returns, before the form reads it.
        QFile f(QDir(pasta.path()).filePath(QStringLiteral("nfeConfig.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }

    // Must stay declared ahead of the server: members are built in declaration order, and the
    // server's initialiser reads these certificates.
    testsupport::TestCertificates certificados{kSenhaP12};
    SoapTestServer sefazTls{{certificados.ServerCertificate(), certificados.ServerKey(), certificados.ClientCertificate()}};
    QTemporaryDir pasta;
};

TEST_F(SefazNFe, AnswersThroughTheClientCertificate) {
    // The GO entry leads to an address that cannot answer, so picking the first entry instead of
    // the one for MT would fail the test.
    Configuracao(QStringLiteral("[ConsultaCadastro]\nGO=https://127.0.0.1:1/errado\nMT=%1%2\n")
                     .arg(sefazTls.Address(), kServico));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11222333000181"), QStringLiteral("MT")), 0);
    const U_SEFAZ::TXMLCadastro& c = sefaz->XMLCadastro;
    EXPECT_EQ(c.Nome, QStringLiteral("ACOUGUE SAO JOAO LTDA"));
    // ConsultaCNPJ leaves the postal code with its dash; the answer itself carries 78005000.
    EXPECT_EQ(c.CEP, QStringLiteral("78005-000"));
    EXPECT_EQ(c.XML, Ativo()) << "the answer is the consultation's own element";
    EXPECT_TRUE(manager.Requests().empty());
    const auto pedidos = sefazTls.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_TRUE(pedidos[0].Header("Content-Type").startsWith("application/soap+xml"));
    const QByteArray corpo = pedidos[0].body;
    EXPECT_TRUE(corpo.contains("<xServ>CONS-CAD</xServ><UF>MT</UF><CNPJ>11222333000181</CNPJ>")) << corpo.constData();
    // Answers of this route are kept in the same cache as the manager's.
    EXPECT_EQ(fx.Count(QStringLiteral("TARVO.CACHE_CADASTRO")), 1);
}

// Without the file, the state's address or the certificate the server asks for,
// the reason says what failed; the certificate's pass phrase is never in it.
TEST_F(SefazNFe, FailuresNameWhatIsMissing) {
    // Each case breaks one thing. The last has a correct address and a wrong pass phrase, so the
    // failure comes from the certificate alone.
    const struct {
        const char* caso;
        QString configuracao;  // null: no file
        QString senha;
        QString motivo;
    } casos[] = {
        {"no file", QString(), kSenhaP12, QStringLiteral("nfeConfig.ini não encontrado")},
        {"no address for the state", QStringLiteral("[ConsultaCadastro]\nGO=https://127.0.0.1:1/\n"), kSenhaP12,
         QStringLiteral("nfeConfig.ini não informa o endereço da consulta cadastro da UF MT")},
        {"certificate not opened", QStringLiteral("[ConsultaCadastro]\nMT=") + sefazTls.Address() + kServico,
         QStringLiteral("errada"), QStringLiteral("Falha na consulta cadastro da UF MT")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The file of the previous case is removed first, or the case without one would find it.
        QFile::remove(QDir(pasta.path()).filePath(QStringLiteral("nfeConfig.ini")));
        if (!c.configuracao.isNull()) Configuracao(c.configuracao);
        Parametros(manager.Address(), QStringLiteral("N"), certificados.ClientP12(), c.senha);
        EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11222333000181"), QStringLiteral("MT")), -1);
        const QString motivo = sefaz->XMLCadastro.MotivoRetorno;
        EXPECT_TRUE(motivo.contains(c.motivo)) << motivo.toStdString();
        // Looks for the pass phrase this case used, which in the last case is the wrong one.
        EXPECT_FALSE(motivo.contains(c.senha));
        // Holds for the last case too: with the certificate unopened, no request reaches the
        // server although its address is right.
        EXPECT_TRUE(sefazTls.Requests().empty());
    }
}

}  // namespace
