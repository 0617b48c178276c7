// tarvo-host print with the Nevalto and Murivel stand-alone exports on their demo
// invoices, to the text grid and a PDF; Murivel's run with an invoice of company
// 3 prints on the Clostra form and ends as a normal run.
#include <QFile>
#include <QSet>

#include "tests/support/HostPrintFixture.h"

namespace {

using HostPrintNevaltoMurivel = testsupport::HostPrintFixture;

TEST_F(HostPrintNevaltoMurivel, EachFormPrintsItsDemoInvoices) {
    const struct {
        const char* exportacao;
        QStringList chaves;
        const char* arquivo;
    } runs[] = {
        {"ex_ImpressaoNotaAvulsaNevalto", {u"4501"_qs}, "nevalto"},
        {"ex_impressao_nota_avulsa_murivel", {u"4511"_qs}, "murivel"},
        {"ex_impressao_nota_avulsa_murivel", {u"4512"_qs, u"4513"_qs}, "clostra"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.arquivo);
        const QString texto = QString::fromLatin1(run.arquivo) + u".txt"_qs;
        const QString pdf = QString::fromLatin1(run.arquivo) + u".pdf"_qs;
        const testsupport::HostRun e = Roda(QStringList{QString::fromLatin1(run.exportacao)} + run.chaves +
                                            QStringList{u"--text"_qs, Arquivo(texto), u"--pdf"_qs, Arquivo(pdf)});
        ASSERT_EQ(e.code, 0) << e.err.toStdString();
        EXPECT_GT(QFile(Arquivo(pdf)).size(), 0);
        EXPECT_EQ(Paginas(texto).size(), run.chaves.size());
        for (const QString& chave : run.chaves) EXPECT_EQ(Situacao(chave.toDouble()), u"I") << chave.toStdString();
    }
    const QString nevalto = Paginas(u"nevalto.txt"_qs).value(0);
    EXPECT_EQ(Em(nevalto, 4, 128, 6), u"004501");
    EXPECT_EQ(Em(nevalto, 18, 1, 6), u"4501-1");
    EXPECT_EQ(Em(nevalto, 25, 11, 23), u"VENDA SOB. CLAUSULA CIF");
    EXPECT_EQ(Titulo(4504), u"4501-4");

    const QString murivel = Paginas(u"murivel.txt"_qs).value(0);
    EXPECT_EQ(Em(murivel, 7, 106, 6), u"004511");
    EXPECT_EQ(Em(murivel, 27, 139, 20).trimmed(), u"4511-4");
    EXPECT_EQ(Em(murivel, 63, 23, 5), u"35,00");
    // The Clostra form's number place on both invoices of the run, in the order
    // the database gives them.
    const QStringList clostra = Paginas(u"clostra.txt"_qs);
    EXPECT_EQ((QSet<QString>{Em(clostra.value(0), 5, 100, 6), Em(clostra.value(1), 5, 100, 6)}),
              (QSet<QString>{u"004512"_qs, u"004513"_qs}));
}

}  // namespace
