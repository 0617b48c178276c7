// tarvo-host print --lib Ventrel_2 on a fresh demo database: the Astomar,
// Astomar_Para and Ferlanda certificates of the demo load 5501 to a text grid and a
// PDF; Ferlanda dates its certificate with the company's billing date.
#include <gtest/gtest.h>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

inline constexpr char kVentrel_2[] = "Ventrel_2";

class CertificadosAstomarFerlandaHostTest : public hosttest::DemoDatabaseTest<kVentrel_2> {
protected:
    QString Em(int pagina, int linha, int coluna, int tamanho) const {
        const QString texto = QString::fromUtf8(hosttest::ReadFile(Arquivo("pagina.txt"))).split(u'\f').value(pagina - 1);
        return texto.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

TEST_F(CertificadosAstomarFerlandaHostTest, TheDemoLoadPrintsWithEachExport) {
    const struct {
        const char* exportacao;
        int paginas;
        int linhaLacre, colunaLacre;
    } casos[] = {
        {"ex_impressao_certificado_sanitario_astomar", 2, 31, 90},
        {"ex_impressao_certificado_sanitario_astomar_para", 1, 36, 88},
        {"ex_impressao_certificado_sanitario_ferlanda", 2, 31, 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const Outcome saida = Imprime(QString::fromLatin1(c.exportacao),
                                      {QStringLiteral("5501"), QStringLiteral("5502"), QStringLiteral("--set"),
                                       QStringLiteral("edtNLacre=L-5501"), QStringLiteral("--text"), Arquivo("pagina.txt"),
                                       QStringLiteral("--pdf"), Arquivo("pagina.pdf")});
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(saida.err.contains(QStringLiteral("%1 page(s)").arg(c.paginas))) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
        EXPECT_EQ(Em(c.paginas, c.linhaLacre, c.colunaLacre, 6), u"L-5501");
    }
    // No date typed: the company's billing date, 20/03/2024.
    EXPECT_EQ(Em(2, 34, 66, 2), u"20");
    EXPECT_EQ(Em(2, 34, 89, 2), u"24");
}

}  // namespace
