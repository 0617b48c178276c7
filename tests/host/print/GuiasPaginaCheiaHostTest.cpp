// tarvo-host print --lib Ventrel_2 on a fresh demo database: the full-page
// transit guides print the demo orders to a text grid and a PDF.
#include <gtest/gtest.h>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

inline constexpr char kVentrel_2[] = "Ventrel_2";

class GuiasPaginaCheiaHostTest : public hosttest::DemoDatabaseTest<kVentrel_2> {
protected:
    Outcome Imprime(const char* exportacao, const char* pedido) {
        return DemoDatabaseTest::Imprime(QString::fromLatin1(exportacao),
                                         {QString::fromLatin1(pedido), QStringLiteral("--set"), QStringLiteral("edCertificado=5911"),
                                          QStringLiteral("--set"), QStringLiteral("edtNLacre=L-5901"), QStringLiteral("--text"),
                                          Arquivo("guia.txt"), QStringLiteral("--pdf"), Arquivo("guia.pdf")});
    }
    QStringList Paginas() const { return QString::fromUtf8(hosttest::ReadFile(Arquivo("guia.txt"))).split(u'\f'); }
    QString Em(int linha, int coluna, int tamanho, int pagina = 1) const {
        return Paginas().value(pagina - 1).split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

// Order 5901's fourteen edible rows and two observation lines; order 5902's
// three inedible rows and one.
TEST_F(GuiasPaginaCheiaHostTest, TheDemoOrdersPrintWithEachMember) {
    const struct {
        const char* exportacao;
        const char* pedido;
        int paginas;
        int linhaItem, coluna;  // the first row; the observation's first line on the last page
        const char* produto;
        int linhaObservacao;
        const char* observacao;
        int linhaLacre, colunaLacre;
    } casos[] = {
        {"ex_impressao_guia_transito_cumbrel", "5901", 1, 17, 8, "CARNE BOVINA", 33, "Carne bovina de", 47, 107},
        {"ex_impressao_guia_transito_cumbrel_perudal", "5901", 2, 17, 8, "CARNE BOVINA", 27, "Carne bovina de", 41, 107},
        {"ex_ImpressaoGuiaTransitoCumbrelQuebral", "5902", 1, 16, 8, "FARINHA DE C", 33, "Produtos nao co", 45, 106},
        {"ex_impressao_guia_transito_falquim", "5901", 2, 17, 1, "CARNE BOVINA", 29, "Carne bovina de", 44, 83},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const Outcome saida = Imprime(c.exportacao, c.pedido);
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("guia.pdf")).startsWith("%PDF"));
        ASSERT_EQ(Paginas().size(), c.paginas);
        EXPECT_EQ(Em(c.linhaItem, c.coluna, 12), QString::fromLatin1(c.produto));
        EXPECT_EQ(Em(c.linhaObservacao, c.coluna, 15, c.paginas), QString::fromLatin1(c.observacao));
        EXPECT_EQ(Em(c.linhaLacre, c.colunaLacre, 6, c.paginas), u"L-5901");
    }
}

}  // namespace
