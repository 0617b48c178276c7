// tarvo-host print --lib Ventrel_2 on a fresh demo database: the plain Gelmonte,
// Astomar, Astomar_Para and Varnique transit guides of the demo load 6151 to a text
// grid and a PDF.
#include <gtest/gtest.h>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

inline constexpr char kVentrel_2[] = "Ventrel_2";

class GuiasSimplesHostTest : public hosttest::DemoDatabaseTest<kVentrel_2> {
protected:
    QString Em(int linha, int coluna, int tamanho) const {
        const QString texto = QString::fromUtf8(hosttest::ReadFile(Arquivo("pagina.txt"))).split(u'\f').value(0);
        return texto.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

TEST_F(GuiasSimplesHostTest, TheDemoLoadPrintsWithEachExport) {
    const struct {
        const char* exportacao;
        int linhaNotas, colunaNotas;
    } casos[] = {
        {"ex_impressao_guia_transito_gelmonte", 24, 25},
        {"ex_impressao_guia_transito_astomar", 25, 22},
        {"ex_impressao_guia_transito_astomar_para", 30, 23},
        {"ex_impressao_guia_transito_varnique", 39, 19},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const Outcome saida = Imprime(QString::fromLatin1(c.exportacao),
                                      {QStringLiteral("6151"), QStringLiteral("6152"), QStringLiteral("--set"),
                                       QStringLiteral("AdrockRadioGroup1=0"), QStringLiteral("--set"),
                                       QStringLiteral("Memo1=LACRADO"), QStringLiteral("--text"), Arquivo("pagina.txt"),
                                       QStringLiteral("--pdf"), Arquivo("pagina.pdf")});
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
        EXPECT_EQ(Em(c.linhaNotas, c.colunaNotas, 11), u"6151 a 6152");
    }
}

}  // namespace
