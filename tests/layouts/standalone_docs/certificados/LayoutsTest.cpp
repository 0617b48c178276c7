// The small certificate and guide layouts: page breaks, observation, filler and
// footers.
#include "TelaAvulsaFalsa.h"
#include "layouts/certificates/U_CertificadoBanco.h"
#include "layouts/standalone_docs/U_ImpressaoCertificadoAvulsoPristano.h"
#include "layouts/standalone_docs/U_ImpressaoCertificadoAvulsoQuelvar.h"
#include "layouts/standalone_docs/U_ImpressaoGuiaTransitoAvulsoQuelvar.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Selvono.h"

namespace certificadoavulso {
namespace {

const auto kCertificadoQuelvar = U_ImpressaoCertificadoAvulsoQuelvar::impressao_certificado_sanitario_quelvar;
const auto kGuiaQuelvar = U_ImpressaoGuiaTransitoAvulsoQuelvar::ImpressaoGuiaTransitoQuelvar;
const auto kPristano = U_ImpressaoCertificadoAvulsoPristano::impressao_certificado_sanitario_pristano;
const auto kSelvono = U_Impressao_Certificado_Avulso_Selvono::impressao_certificado_sanitario_selvono;

QString Estrelas(int n) { return QString(n, u'*'); }

using LayoutsTest = CertificadoAvulsoFixture;

TEST_F(LayoutsTest, AnEmptyReportGetsOneFooter) {
    ASSERT_FALSE(Imprime(kPristano));
    EXPECT_EQ(Paginas(), 1);
    for (int linha = 15; linha <= 36; ++linha) EXPECT_EQ(At(linha, 7), Estrelas(150)) << linha;
    EXPECT_EQ(At(38, 83), u"1");

    ASSERT_FALSE(Imprime(kSelvono));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(12, 15), QString());  // no closing line
    EXPECT_EQ(At(23, 60), u"1");
}

// A full item area followed by an observation.
TEST_F(LayoutsTest, AFullAreaBreaksBeforeTheObservation) {
    Produto(1);
    tela->memo1.texto = QStringLiteral("X");
    Linhas(10);
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(At(25, 124), u"CONTINUA...");
    EXPECT_EQ(At(15, 4, 2), QStringLiteral("OBS: X") + Estrelas(126));

    ASSERT_FALSE(Imprime(kGuiaQuelvar));
    EXPECT_EQ(At(24, 139), u"CONTINUA...");
    EXPECT_EQ(At(15, 4, 2), QStringLiteral("OBS: X") + Estrelas(127));

    db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
    Linhas(22);
    ASSERT_FALSE(Imprime(kPristano));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(36, 120), QString());
    EXPECT_EQ(At(15, 7, 2), QStringLiteral("OBS: X") + Estrelas(144));
}

TEST_F(LayoutsTest, OneLineMoreThanTheAreaGoesToTheNextPage) {
    Produto(1);
    Linhas(11);
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(24, 124), u"CONTINUA...");
    EXPECT_EQ(At(15, 4, 2), u"PRODUTO 11");

    // The guide's footer totals run from the first product; Selvono's are its page's.
    ASSERT_FALSE(Imprime(kGuiaQuelvar));
    EXPECT_EQ(At(26, 76, 1).trimmed(), u"100,000");
    EXPECT_EQ(At(26, 76, 2).trimmed(), u"110,000");

    ASSERT_FALSE(Imprime(kSelvono));
    EXPECT_EQ(At(21, 125), u"CONTINUA...");
    EXPECT_EQ(At(23, 76, 1).trimmed(), u"100,000");
    EXPECT_EQ(At(23, 76, 2).trimmed(), u"10,000");
}

TEST_F(LayoutsTest, AOneCharacterObservationIsOnePiece) {
    Produto(1);
    Linha(1);
    tela->memo1.texto = QStringLiteral("X");
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(At(16, 4), QStringLiteral("OBS: X") + Estrelas(126));
    EXPECT_EQ(At(17, 4), Estrelas(132));

    ASSERT_FALSE(Imprime(kSelvono));
    EXPECT_EQ(At(13, 15), Estrelas(70));
    EXPECT_EQ(At(14, 15), u"X");
    EXPECT_EQ(At(15, 15), QString());
}

TEST_F(LayoutsTest, SelvonoPrintsAtMostThreePiecesOfItsObservation) {
    Linha(1);
    const QString a(126, u'A'), b(126, u'B');
    const struct {
        QString texto, terceira;
    } casos[] = {{a + b + u'C', QStringLiteral("C")}, {a + b + QString(148, u'C'), QString(126, u'C')}};
    for (const auto& c : casos) {
        tela->memo1.texto = c.texto;
        ASSERT_FALSE(Imprime(kSelvono));
        EXPECT_EQ(At(14, 15), a);
        EXPECT_EQ(At(15, 15), b);
        EXPECT_EQ(At(16, 15), c.terceira);
        EXPECT_EQ(At(17, 15), QString());
    }
}

TEST_F(LayoutsTest, TheNonEdibleQuelvarFooterStandsAtLine25) {
    Produto(0);
    Linha(1);
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(At(12, 4), u"PRODUTO 1");
    EXPECT_EQ(At(23, 4), Estrelas(132));
    EXPECT_EQ(At(25, 22), u"501");
    EXPECT_EQ(At(35, 75), u"05");
}

TEST_F(LayoutsTest, TheQuelvarFooterPrintsTheTypedTransportAndSeal) {
    Produto(1);
    Linha(1);
    tela->placa = QStringLiteral("ABC1D23");
    tela->lacre = QStringLiteral("L-9");
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(At(30, 33), u"RODOVIARIO - ABC1D23");
    EXPECT_EQ(At(31, 89), u"L-9");
}

TEST_F(LayoutsTest, AnInvoiceWithoutProductsEndsSilentlyBeforePrinting) {
    Linha(1);
    for (const auto layout : {kCertificadoQuelvar, kGuiaQuelvar}) {
        dialogs.ExpectMessage(U_CertificadoBanco::kSemProdutos);
        EXPECT_EQ(Imprime(layout), u"Abort");
        EXPECT_EQ(At(15, 4), QString());
    }
}

}  // namespace
}  // namespace certificadoavulso
