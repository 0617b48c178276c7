// tarvo-host print --lib Ventrel_3 on a fresh demo database: the large sanitary
// certificates and the Lorvento transit guide of the demo invoices of 13 and 16
// products, to a text grid and a PDF, the memo typed with a line break.
#include <gtest/gtest.h>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

inline constexpr char kVentrel_3[] = "Ventrel_3";

class CertificadoAvulsoGrandeHostTest : public hosttest::DemoDatabaseTest<kVentrel_3> {
protected:
    QString Em(int pagina, int linha, int coluna, int tamanho) const {
        const QString texto = QString::fromUtf8(hosttest::ReadFile(Arquivo("pagina.txt"))).split(u'\f').value(pagina - 1);
        return texto.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

TEST_F(CertificadoAvulsoGrandeHostTest, TheDemoInvoicesPrintWithEachExport) {
    const struct {
        const char* exportacao;
        const char* nota;
        int pagina, linha, coluna;
        QString texto;
    } casos[] = {
        // Item 13 on page 2, the closing line, then the memo on one line (its CR LF two blanks).
        {"ex_impressao_certificado_sanitario_lorvento", "4201", 2, 13, 9, QStringLiteral("PRODUTO INSPECIONADO  MANTER REFRIGERADO")},
        {"ex_impressao_certificado_sanitario_lorventonorte", "4201", 1, 26, 86, QStringLiteral("JALVIRA DISTRIBUIDORA LTDA")},
        // The preview reaches the files: the block closes page 1's item area.
        {"ex_impressao_certificado_sanitario_mirandel", "4201", 1, 22, 9, QStringLiteral("Obs:PRODUTO INSPECIONADO  MANTER REFRIGERADOXXX")},
        {"ex_impressao_certificado_sanitario_astomar", "4202", 1, 23, 124, QStringLiteral("CONTINUA...")},
        {"ex_impressao_certificado_sanitario_ferlanda", "4202", 1, 28, 23, QStringLiteral("FERLANDA")},
        // The group's plant ships under the group's name; no origin, the inspection number.
        {"ex_impressao_guia_transito_lorvento", "4202", 2, 32, 35, QStringLiteral("S.I.F 4213")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const Outcome saida = Imprime(QString::fromLatin1(c.exportacao),
                                      {QString::fromLatin1(c.nota), QStringLiteral("--set"),
                                       QStringLiteral("Memo1=PRODUTO INSPECIONADO\nMANTER REFRIGERADO"),
                                       QStringLiteral("--text"), Arquivo("pagina.txt"), QStringLiteral("--pdf"), Arquivo("pagina.pdf")});
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(saida.err.contains(u"2 page(s)")) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
        EXPECT_EQ(Em(c.pagina, c.linha, c.coluna, int(c.texto.size())), c.texto);
    }
}

TEST_F(CertificadoAvulsoGrandeHostTest, TheGroupsPlantShipsUnderTheGroupsName) {
    const Outcome saida = Imprime(QStringLiteral("ex_impressao_guia_transito_lorvento"),
                                  {QStringLiteral("4202"), QStringLiteral("--text"), Arquivo("pagina.txt")});
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    for (int pagina : {1, 2}) EXPECT_EQ(Em(pagina, 32, 86, 25), u"FRIGORIFICO LORVENTO LTDA");
}

}  // namespace
