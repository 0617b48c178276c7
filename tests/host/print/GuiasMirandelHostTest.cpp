// tarvo-host print --lib Ventrel_2 on a fresh demo database: the Mirandel guide
// of the Mirandel plant's demo load, one page per invoice, and the Mirandel
// stand-alone guide of the stand-alone screen's demo product list with the values
// typed on the command line, each to a text grid and a PDF.
#include <gtest/gtest.h>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

inline constexpr char kVentrel_2[] = "Ventrel_2";

class GuiasMirandelHostTest : public hosttest::DemoDatabaseTest<kVentrel_2> {
protected:
    QString Em(int pagina, int linha, int coluna, int tamanho) const {
        const QString texto = QString::fromUtf8(hosttest::ReadFile(Arquivo("guia.txt"))).split(u'\f').value(pagina - 1);
        return texto.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
    QStringList Saidas() const {
        return {QStringLiteral("--text"), Arquivo("guia.txt"), QStringLiteral("--pdf"), Arquivo("guia.pdf")};
    }
};

// Invoice 6201 (its product split by the certificate composition) closes page 1
// with the short block; invoice 6202 takes page 2 with the observation and the
// full close, the memo's last line page 3; the cancelled invoice 6203 prints
// nowhere.
TEST_F(GuiasMirandelHostTest, TheDemoLoadPrintsAGuidePerInvoice) {
    const Outcome saida =
        Imprime(QStringLiteral("ex_impressao_guia_transito_mirandelbeef"),
                QStringList{QStringLiteral("6201"), QStringLiteral("6202"), QStringLiteral("--set"), QStringLiteral("Memo1=LACRADO")} +
                    Saidas());
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_TRUE(saida.err.contains(u"3 page(s)")) << saida.err.toStdString();
    EXPECT_TRUE(hosttest::ReadFile(Arquivo("guia.pdf")).startsWith("%PDF"));
    EXPECT_EQ(Em(1, 12, 5, 34), u"CARNE BOVINA COM OSSO RESFRIADA - ");
    EXPECT_EQ(Em(1, 16, 5, 1).trimmed(), QString());  // four rows, no separator under an invoice that another follows
    EXPECT_EQ(Em(1, 24, 22, 4), u"6201");
    EXPECT_EQ(Em(1, 24, 76, 15), u"      1.910,000");
    EXPECT_EQ(Em(1, 26, 86, 25), u"FRIGORIFICO MIRANDEL LTDA");
    EXPECT_EQ(Em(1, 29, 29, 48), u"CAMINHAO BAU FRIGORIFICO VOLVO FH PLACA: QBK2E62");
    EXPECT_EQ(Em(2, 13, 5, 25), u"MIUDOS BOVINOS CONGELADOS");
    EXPECT_EQ(Em(2, 14, 5, 74), QString(74, u'*'));
    EXPECT_EQ(Em(2, 15, 5, 16), u"OBS: LACRADO X X");  // the observation clear of its condensed caption, as on the paper
    EXPECT_EQ(Em(2, 27, 18, 4), u"6202");
    EXPECT_EQ(Em(2, 27, 76, 15), u"        662,500");
    EXPECT_EQ(Em(2, 31, 28, 15), u"CARIMBO OFICIAL");
    EXPECT_EQ(Em(2, 32, 35, 10), u"S.I.F 2877");
    EXPECT_EQ(Em(2, 35, 84, 20), u"LC-6201 / S.I.F 2877");
}

// Thirteen products: the separator on line 25 and no observation.
TEST_F(GuiasMirandelHostTest, TheStandAloneScreenPrintsItsProductList) {
    const Outcome saida = Imprime(QStringLiteral("ex_impressao_guia_transito_avulso_mirandel"),
                                  QStringList{QStringLiteral("--set"), QStringLiteral("Edit8=6201"), QStringLiteral("--set"),
                                              QStringLiteral("Edit13=FRIGORIFICO MIRANDEL LTDA"), QStringLiteral("--set"),
                                              QStringLiteral("Memo1=MANTER CONGELADO")} +
                                      Saidas());
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_TRUE(saida.err.contains(u"1 page(s)")) << saida.err.toStdString();
    EXPECT_TRUE(hosttest::ReadFile(Arquivo("guia.pdf")).startsWith("%PDF"));
    EXPECT_EQ(Em(1, 24, 5, 36), u"CARNE BOVINA CONGELADA - FILE MIGNON");
    EXPECT_EQ(Em(1, 25, 5, 74), QString(74, u'*'));
    EXPECT_EQ(Em(1, 26, 5, 3).trimmed(), QString());
    EXPECT_EQ(Em(1, 27, 18, 4), u"6201");
    EXPECT_EQ(Em(1, 29, 84, 25), u"FRIGORIFICO MIRANDEL LTDA");
    EXPECT_EQ(Em(1, 31, 28, 15), u"CARIMBO OFICIAL");
}

}  // namespace
