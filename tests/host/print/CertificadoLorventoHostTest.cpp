// tarvo-host print --lib Ventrel_2 on a fresh demo database: the Lorvento
// certificate of the demo load on the second printer, the per-invoice
// LorventoNorte and Mirandel certificates of the group plant's demo load, and the
// Mirandel stand-alone certificate of the stand-alone screen's demo product list
// with the values typed on the command line, each to a text grid and a PDF.
#include <gtest/gtest.h>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

inline constexpr char kVentrel_2[] = "Ventrel_2";

class CertificadoLorventoHostTest : public hosttest::DemoDatabaseTest<kVentrel_2> {
protected:
    QString Em(int pagina, int linha, int coluna, int tamanho) const {
        const QString texto = QString::fromUtf8(hosttest::ReadFile(Arquivo("pagina.txt"))).split(u'\f').value(pagina - 1);
        return texto.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
    QStringList Saidas() const {
        return {QStringLiteral("--text"), Arquivo("pagina.txt"), QStringLiteral("--pdf"), Arquivo("pagina.pdf")};
    }
};

TEST_F(CertificadoLorventoHostTest, TheDemoLoadPrintsTheLorventoCertificate) {
    const Outcome saida = Imprime(QStringLiteral("ex_impressao_certificado_sanitario_lorvento"),
                                  QStringList{QStringLiteral("2601"), QStringLiteral("2602"), QStringLiteral("--set"),
                                              QStringLiteral("edtNLacre=L-4471")} + Saidas());
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
    EXPECT_EQ(Em(1, 30, 86, 6), u"L-4471");
    EXPECT_EQ(Em(1, 24, 116, 7), u"0 GRAUS");
}

TEST_F(CertificadoLorventoHostTest, TheStandAloneScreenPrintsItsProductList) {
    const Outcome saida = Imprime(QStringLiteral("ex_impressao_certificado_sanitario_avulso_mirandel"),
                                  QStringList{QStringLiteral("--set"), QStringLiteral("Edit8=5401"), QStringLiteral("--set"),
                                              QStringLiteral("Edit13=FRIGORIFICO MIRANDEL LTDA"), QStringLiteral("--set"),
                                              QStringLiteral("Memo1=MANTER CONGELADO")} + Saidas());
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_TRUE(saida.err.contains(u"2 page(s)")) << saida.err.toStdString();
    EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
    EXPECT_EQ(Em(1, 22, 124, 11), u"CONTINUA...");
    EXPECT_EQ(Em(1, 24, 22, 4), u"5401");
    EXPECT_EQ(Em(2, 26, 86, 25), u"FRIGORIFICO MIRANDEL LTDA");
    EXPECT_EQ(Em(2, 13, 9, 20), u"MANTER CONGELADOXXXX");
}

// One certificate per invoice; the cancelled invoice of order 5803 prints none.
TEST_F(CertificadoLorventoHostTest, TheGroupPlantsLoadPrintsACertificatePerInvoice) {
    for (const char* exportacao : {"ex_impressao_certificado_sanitario_lorventonorte", "ex_impressao_certificado_sanitario_mirandel"}) {
        SCOPED_TRACE(exportacao);
        const Outcome saida = Imprime(QString::fromLatin1(exportacao),
                                      QStringList{QStringLiteral("5801"), QStringLiteral("5802"), QStringLiteral("5803")} + Saidas());
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(saida.err.contains(u"2 page(s)")) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
        EXPECT_EQ(Em(1, 24, 22, 4), u"5801");
        EXPECT_EQ(Em(2, 24, 22, 4), u"5802");
        EXPECT_EQ(Em(1, 11, 9, 25), u"CARNE BOVINA RESFRIADA - ");  // the product's composition
        EXPECT_EQ(Em(1, 29, 29, 48), u"CAMINHAO FRIGORIFICO VOLVO FH 460 PLACA: GOV5E81");
    }
    EXPECT_EQ(Em(1, 15, 9, 45), u"Obs:Producao 10/12/2026 - Validade 10/06/2027");
    EXPECT_EQ(Em(1, 28, 86, 25), u"FRIGORIFICO LORVENTO LTDA");
}

}  // namespace
