// tarvo-host print --lib Ventrel_3 on a fresh demo database: the small and newer
// transit guides and certificates of stand-alone invoices, each on its customer's
// demo invoice, to a text grid and a PDF.
#include <gtest/gtest.h>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

// A named array, because a string literal cannot be the fixture's const char* template argument,
// which becomes the --lib value.
inline constexpr char kVentrel_3[] = "Ventrel_3";

class GuiasAvulsasNovasHostTest : public hosttest::DemoDatabaseTest<kVentrel_3> {
protected:
    // Line and column count from 1, on the first page only: (31, 89, 6) takes index 30 of the
    // split lines and columns 89 to 94. A position past the end gives an empty or shorter string,
    // so the comparison fails without reading out of range.
    QString Em(int linha, int coluna, int tamanho) const {
        // Decoded before it is cut, so that an accented letter's UTF-8 bytes do not shift the
        // columns.
        const QString pagina = QString::fromUtf8(hosttest::ReadFile(Arquivo("pagina.txt"))).split(u'\f').value(0);
        return pagina.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

TEST_F(GuiasAvulsasNovasHostTest, EachCustomersDemoInvoicePrints) {
    const struct {
        const char* exportacao;
        const char* nota;
        const char* opcaoGuia;
        int linhaLacre, colunaLacre;
    } casos[] = {
        {"ex_impressao_guia_transito_gelmonte", "4001", "0", 31, 89},
        {"ex_impressaoGuiaTransitoHexando", "4002", "0", 28, 96},  // the demo bills by METODO_C
        {"ex_impressao_guia_transito_hexando_bormeira", "4003", "0", 30, 82},
        {"ex_impressao_guia_transito_pristano", "4004", "0", 46, 30},
        {"ex_impressao_certificado_sanitario_tenquara", "4005", "0", 39, 90},
        {"ex_impressao_guia_transito_tenquara", "4005", "0", 39, 90},
        {"ex_impressao_certificado_sanitario_avulso_dumarel", "4006", "0", 30, 93},
        {"ex_impressao_guia_transito_avulso_dumarel", "4006", "0", 32, 92},
        {"ex_impressao_guia_transito_avulso_dumarel", "4006", "1", 39, 100},
        {"ex_impressao_certificado_sanitario_kavori", "4007", "0", 30, 87},
        {"ex_impressao_guia_transito_kavori", "4007", "1", 29, 101},
    };
    for (const auto& c : casos) {
        // The option is part of the trace because one export runs twice on invoice 4006, with 0
        // and with 1.
        SCOPED_TRACE(std::string(c.exportacao) + " OpcaoGuia=" + c.opcaoGuia);
        const Outcome saida =
            Imprime(QString::fromLatin1(c.exportacao),
                    {QString::fromLatin1(c.nota), QStringLiteral("--set"), QStringLiteral("edNumeroLacre=L-4471"),
                     QStringLiteral("--set"), QStringLiteral("OpcaoGuia=") + QLatin1String(c.opcaoGuia),
                     QStringLiteral("--text"), Arquivo("pagina.txt"), QStringLiteral("--pdf"), Arquivo("pagina.pdf")});
        // Fatal, since the cases share the output names: after a failed print, a page left by the
        // previous case could pass, as both 4005 cases expect the seal at 39, 90.
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
        EXPECT_EQ(Em(c.linhaLacre, c.colunaLacre, 6), u"L-4471");
    }
}

}  // namespace
