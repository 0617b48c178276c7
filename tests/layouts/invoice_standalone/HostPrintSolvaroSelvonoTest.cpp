// tarvo-host print with the Solvaro and Selvono stand-alone exports on their demo
// invoices, to the text grid and a PDF: Selvono's preview document reaches both,
// the invoices are marked, and Selvono's numbers are the ones stored.
#include <QFile>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "tests/support/HostPrintFixture.h"

namespace {

using HostPrintSolvaroSelvono = testsupport::HostPrintFixture;

TEST_F(HostPrintSolvaroSelvono, EachFormPrintsItsDemoInvoicesToTextAndPdf) {
    const testsupport::HostRun solvaro = Roda({u"ex_impressao_nota_avulsa_solvaro"_qs, u"4401"_qs, u"4402"_qs, u"--text"_qs,
                                               Arquivo(u"solvaro.txt"_qs), u"--pdf"_qs, Arquivo(u"solvaro.pdf"_qs)});
    ASSERT_EQ(solvaro.code, 0) << solvaro.err.toStdString();
    EXPECT_GT(QFile(Arquivo(u"solvaro.pdf"_qs)).size(), 0);
    const QStringList paginas = Paginas(u"solvaro.txt"_qs);
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_EQ(Em(paginas[0], 36, 28, 13), u"A TRANSPORTAR");
    EXPECT_EQ(Em(paginas[1], 19, 10, 13), u"DE TRANSPORTE");
    EXPECT_EQ(Em(paginas[1], 21, 1, 31), u"PEDIDO 8812 - ENTREGA NA DOCA 2");
    EXPECT_EQ(Em(paginas[1], 22, 1, 26), u"CONFERIR LACRES NA CHEGADA");
    EXPECT_EQ(Em(paginas[2], 3, 144, 6), u"004390");
    EXPECT_EQ(Situacao(4401), u"I");

    // Numbered from company 16's row: the demo holds it at 4400, and the mark of
    // 4401 above raised it to that number.
    {
        db::Connection conexao;
        conexao.Open(Arquivo(u"tarvo.db"_qs));
        db::NativeStatement(conexao, u"UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = 0"_qs).Step();
    }
    const testsupport::HostRun selvono = Roda({u"ex_impressao_nota_avulsa_selvono"_qs, u"4411"_qs, u"4412"_qs, u"--text"_qs,
                                               Arquivo(u"selvono.txt"_qs), u"--pdf"_qs, Arquivo(u"selvono.pdf"_qs)});
    ASSERT_EQ(selvono.code, 0) << selvono.err.toStdString();
    EXPECT_GT(QFile(Arquivo(u"selvono.pdf"_qs)).size(), 0);
    const QStringList selvonoPaginas = Paginas(u"selvono.txt"_qs);
    ASSERT_EQ(selvonoPaginas.size(), 3);
    QStringList numeros;
    for (const QString& pagina : selvonoPaginas) numeros << Em(pagina, 68, 107, 6);
    const QString numero16 = Valor(R"(SELECT NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", 4411);
    EXPECT_EQ(numero16, u"4402");
    EXPECT_EQ(Titulo(4411), u"4402-1");
    EXPECT_EQ(Situacao(4412), u"I");
    EXPECT_EQ(Em(selvonoPaginas[1], 61, 10, 23), u"RESPONSAVEL PELO ICMS -");
    // 4411 on its two forms; 4412 the next number of company 6.
    EXPECT_EQ(numeros, (QStringList{u"004402"_qs, u"004402"_qs, u"006001"_qs}));
}

}  // namespace
