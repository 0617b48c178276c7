// tarvo-host print --lib Ventrel_2 on a fresh demo database: the demo load's
// Quelvar, Dumarel and Kavori certificates with the number read back from the
// stamped batches, the Quelvar transit guide with its fixed texts where the
// pre-printed form has their places, and runs that end badly, which leave nothing
// recorded.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;
using hosttest::Program;

using hosttest::Consulta;

// Runs the host's print command on orders of the demo load, then checks the exit code, the text
// grid, the PDF and the stamps left on the batches. The fixture's helpers split the grid into
// pages, cut a piece out by line and column, and read the stamps straight from the database file.
// Runs of one test share its database, so most tests raise the document number with each run to
// tell a new stamp from the last one. A stamp is the document's letter, C or G, followed by its
// number.
inline constexpr char kVentrel_2[] = "Ventrel_2";

class CertificadoHostTest : public hosttest::DemoDatabaseTest<kVentrel_2> {
protected:
    // The document and number on the demo batches 2601 and 2602 (the plant's) and
    // 2603 (another plant's).
    QString Carimbos() {
        // Joining with a null gives null, so a batch without a stamp shows as '-'. The inner
        // select sets the order by id: after certificate 4501 the text is "C4501 C4501 -".
        return Consulta(Banco(), "SELECT GROUP_CONCAT(IFNULL(TIPO_DOCUMENTO || NUMERO_DOCUMENTO, '-'), ' ') FROM "
                                 "(SELECT * FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA IN (2601, 2602, 2603) "
                                 "ORDER BY ID_LOTE_ENTRADA)");
    }
    // The same on the batches 5201 and 5202 (company 22's plant) and 5203.
    QString CarimbosCumbrel() {
        // The third batch again stays '-', which shows that stamping keeps to the plant.
        return Consulta(Banco(), "SELECT GROUP_CONCAT(IFNULL(TIPO_DOCUMENTO || NUMERO_DOCUMENTO, '-'), ' ') FROM "
                                 "(SELECT * FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA IN (5201, 5202, 5203) "
                                 "ORDER BY ID_LOTE_ENTRADA)");
    }
    // Form feeds stand between pages and none follows the last, so the size of the list is the
    // number of pages.
    QStringList Paginas(const char* nome) const {
        return QString::fromUtf8(hosttest::ReadFile(Arquivo(nome))).split(u'\f');
    }
    // Line and column count from 1. A line that ends early gives a shorter text and a missing line
    // an empty one, which some checks below use to prove that nothing more is printed.
    static QString Em(const QString& pagina, int linha, int coluna, int tamanho) {
        return pagina.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

TEST_F(CertificadoHostTest, DemoCertificatesPrintAndStampThePlantsBatches) {
    // The "CONTINUA..." mark is looked for on the first page at this line and column, which differ
    // between the layouts.
    const struct {
        const char* exportacao;
        int linhaBloco, colunaContinua;
    } casos[] = {
        {"ex_impressao_certificado_sanitario_quelvar", 25, 124},
        {"ex_impressao_certificado_sanitario_dumarel", 24, 125},
        {"ex_impressao_certificado_sanitario_kavori", 24, 125},
    };
    // The three runs stamp the same two batches with 4501, 4502 and 4503. With one number for all,
    // a run that stamped nothing would pass on the stamp of the run before.
    int numero = 4501;
    for (const auto& c : casos) {
        const Outcome e = Imprime(QString::fromLatin1(c.exportacao),
                                  {QStringLiteral("2601"), QStringLiteral("2602"), QStringLiteral("--set"),
                                   QStringLiteral("edCertificado=%1").arg(numero), QStringLiteral("--text"),
                                   Arquivo("certificado.txt"), QStringLiteral("--pdf"), Arquivo("certificado.pdf")});
        ASSERT_EQ(e.exitCode, 0) << c.exportacao << e.err.toStdString();
        EXPECT_TRUE(e.err.contains(u"2 page(s)")) << e.err.toStdString();
        EXPECT_EQ(Carimbos(), QStringLiteral("C%1 C%1 -").arg(numero));
        const QStringList paginas = Paginas("certificado.txt");
        // Asserted before the pages are indexed, since paginas[1] must exist below.
        ASSERT_EQ(paginas.size(), 2) << c.exportacao;
        EXPECT_EQ(Em(paginas[0], c.linhaBloco, c.colunaContinua, 11), QStringLiteral("CONTINUA...")) << c.exportacao;
        EXPECT_TRUE(paginas[1].contains(u"DIVERSOS")) << c.exportacao;
        // A size check only: it tells a PDF with content from an empty or missing file.
        EXPECT_GT(hosttest::ReadFile(Arquivo("certificado.pdf")).size(), 1000);
        ++numero;
    }
    // The prints must leave no rows behind in this table.
    EXPECT_EQ(Consulta(Banco(), "SELECT COUNT(*) FROM \"TARVO.CLAUSULA_IN\""), QStringLiteral("0"));
}

// The full-page certificates on the demo orders of company 22: the edible order
// on two pages (the observation on both), the inedible one on one page; the
// rows stamp their own products' batches of the plant.
TEST_F(CertificadoHostTest, DemoFullPageCertificatesPrintToTheFootOfTheForm) {
    // Each export runs once on the two-page order and once on the one-page order. The line numbers
    // are places on the form and apply to each page of a print, except primeiraLinha, which is the
    // first product row of page one.
    const struct {
        const char* exportacao;
        const char* pedido;
        int paginas;
        int primeiraLinha, linhaFatia, linhaRodape, colunaPeso, linhaData;
        const char* produto;
        const char* ano;  // "": the workstation's year
    } casos[] = {
        {"ex_impressao_certificado_sanitario_cumbrel", "5201", 2, 16, 31, 35, 80, 50, "CARNE BOVINA", "2024"},
        {"ex_impressao_certificado_sanitario_cumbrel_perudal", "5201", 2, 17, 26, 29, 85, 47, "CARNE BOVINA", ""},
        {"ex_impressao_certificado_sanitario_cumbrel", "5202", 1, 19, 32, 34, 78, 49, "FARINHA DE C", "2024"},
        {"ex_impressao_certificado_sanitario_cumbrel_perudal", "5202", 1, 17, 28, 29, 85, 47, "FARINHA DE C", ""},
    };
    // The four runs take the numbers 5301 to 5304.
    int numero = 5301;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.exportacao) + ' ' + c.pedido);
        const Outcome e = Imprime(QString::fromLatin1(c.exportacao),
                                  {QString::fromLatin1(c.pedido), QStringLiteral("--set"), QStringLiteral("edCertificado=%1").arg(numero),
                                   QStringLiteral("--text"), Arquivo("certificado.txt"), QStringLiteral("--pdf"),
                                   Arquivo("certificado.pdf")});
        ASSERT_EQ(e.exitCode, 0) << e.err.toStdString();
        const QStringList paginas = Paginas("certificado.txt");
        ASSERT_EQ(paginas.size(), c.paginas);
        EXPECT_EQ(Em(paginas[0], c.primeiraLinha, 8, 12), QString::fromLatin1(c.produto));
        // The observation, the weight total and the year are looked for on both pages of order
        // 5201, not just on the last.
        for (const QString& pagina : paginas) {
            const QString fatia = Em(pagina, c.linhaFatia, 8, 10);
            // An empty slice means that the observation is missing, and one that starts with "xxx"
            // holds filler in its place.
            EXPECT_FALSE(fatia.trimmed().isEmpty() || fatia.startsWith(u"xxx")) << "the observation: " << fatia.toStdString();
            EXPECT_FALSE(Em(pagina, c.linhaRodape, c.colunaPeso, 15).trimmed().isEmpty()) << "the page's weight total";
            const QString ano = Em(pagina, c.linhaData, 150, 4);
            // Four characters prove that the line reaches column 153. Where the year comes from
            // the workstation's clock this is the whole check, as a fixed year would fail later.
            EXPECT_EQ(ano.size(), 4);
            if (*c.ano) {
                EXPECT_EQ(ano, QString::fromLatin1(c.ano));
            }
        }
        EXPECT_GT(hosttest::ReadFile(Arquivo("certificado.pdf")).size(), 1000);
        // The fourth character tells order 5201 from 5202. The stamps are compared after the runs
        // of 5201 alone, as these batches belong to its products.
        if (c.pedido[3] == '1') {
            EXPECT_EQ(CarimbosCumbrel(), QStringLiteral("C%1 C%1 -").arg(numero));
        }
        ++numero;
    }
}

// The Quelvar guide of the load's orders: ten rows a page from line 15, the
// observation and the '*' fill at column 5 over 132 columns, the footer from line
// 26 with "CONTINUA..." on every page but the last, "RODOVIARIO - " before the
// plate, "DIVERSOS" for the two clients' consignee and destination, the copies as
// two digits; the plant's batches are stamped with the guide's number, read back
// after the host let the database go.
TEST_F(CertificadoHostTest, QuelvarGuidePrintsItsFixedTextsInTheirPlacesAndStampsThePlantsBatches) {
    // The fill covers 132 columns from column 5, so it ends at column 136.
    const QString asteriscos(132, u'*');
    const struct {
        QStringList pedidos;
        int paginas;
        int linhaObservacao;  // on the last page
    } casos[] = {{{QStringLiteral("2601")}, 1, 22}, {{QStringLiteral("2601"), QStringLiteral("2602")}, 2, 17}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedidos.join(u' ').toStdString());
        // The settings are the same for both cases, so the difference in pages comes from the
        // orders alone.
        const Outcome e = Imprime(QStringLiteral("ex_ImpressaoGuiaTransitoQuelvar"),
                                  c.pedidos + QStringList{QStringLiteral("--set"), QStringLiteral("AdrockRadioGroup1=0"),
                                                          QStringLiteral("--set"), QStringLiteral("edCertificado=4601"),
                                                          QStringLiteral("--set"), QStringLiteral("edVias=2"),
                                                          QStringLiteral("--set"), QStringLiteral("edObsGeral=LACRE CONFERIDO"),
                                                          QStringLiteral("--text"), Arquivo("guia.txt")});
        ASSERT_EQ(e.exitCode, 0) << e.err.toStdString();
        const QStringList paginas = Paginas("guia.txt");
        ASSERT_EQ(paginas.size(), c.paginas);
        for (int p = 0; p < c.paginas; ++p) {
            SCOPED_TRACE(p + 1);
            const QString& pagina = paginas[p];
            // The last page has the observation and the fill, the pages before it the continuation
            // mark.
            const bool ultima = p == c.paginas - 1;
            if (p == 0) {
                EXPECT_EQ(Em(pagina, 15, 5, 12), u"CARNE BOVINA") << "the first row";
            }
            // Trimmed because the last page may hold blanks or nothing at this place, and both
            // count as no mark.
            EXPECT_EQ(Em(pagina, 26, 125, 11).trimmed(), ultima ? QString() : QStringLiteral("CONTINUA..."));
            EXPECT_EQ(Em(pagina, 31, 34, 13), u"RODOVIARIO - ");
            // The 2 typed in edVias is printed with a leading zero.
            EXPECT_EQ(Em(pagina, 34, 70, 2), u"02");
            // With a single order there is one client, so "DIVERSOS" is not expected and these
            // places are not checked.
            if (c.pedidos.size() == 2) {
                EXPECT_EQ(Em(pagina, 29, 90, 8), u"DIVERSOS") << "consignee";
                EXPECT_EQ(Em(pagina, 31, 90, 8), u"DIVERSOS") << "destination";
            }
            if (!ultima) continue;
            EXPECT_EQ(Em(pagina, c.linhaObservacao, 5, 20), u"OBS: LACRE CONFERIDO");
            // Two columns are asked for and one star must come back: column 136 is the last of the
            // fill and nothing stands at 137.
            EXPECT_EQ(Em(pagina, c.linhaObservacao, 136, 2), u"*") << "the observation filled up to 132 columns";
            for (int linha = c.linhaObservacao + 1; linha <= 24; ++linha)
                EXPECT_EQ(Em(pagina, linha, 1, 140), QStringLiteral("    ") + asteriscos) << linha;
        }
    }
    // Both runs carry number 4601, so one reading after the loop serves for the two.
    EXPECT_EQ(Carimbos(), QStringLiteral("G4601 G4601 -"));
}

TEST_F(CertificadoHostTest, RunsThatEndBadlyLeaveNoStamp) {
    // An order of the load without invoiced products, whose item has a batch.
    Consulta(Banco(), "INSERT INTO \"TARVO_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO) "
                      "VALUES (2603, 26, 2601, 2601)");
    // Number 77 is given to the runs below that have something to print, and the last check shows
    // that it reached no batch.
    const QStringList quelvar{QStringLiteral("2601"), QStringLiteral("--set"), QStringLiteral("edCertificado=77")};
    const QString exportacao = QStringLiteral("ex_impressao_certificado_sanitario_quelvar");

    // An order without products is not an error: the host says so, exits with 0 and creates no
    // file.
    Outcome e = Imprime(exportacao, {QStringLiteral("2603"), QStringLiteral("--text"), Arquivo("nada.txt")});
    EXPECT_EQ(e.exitCode, 0) << e.err.toStdString();
    EXPECT_TRUE(e.err.contains(u"Não há produtos para imprimir!")) << e.err.toStdString();
    EXPECT_FALSE(QFile::exists(Arquivo("nada.txt")));

    // The folder of the port does not exist, so the print is made and cannot be delivered; the
    // message names the certificate.
    e = Imprime(exportacao, quelvar + QStringList{QStringLiteral("--port"), Arquivo("sem/pasta/lp0")});
    EXPECT_EQ(e.exitCode, 1);
    EXPECT_TRUE(e.err.contains(u"certificate 77")) << e.err.toStdString();
    // The print that was not delivered stays in the spool folder. Exactly one file also shows that
    // the empty run before it left none.
    EXPECT_EQ(QDir(pasta.filePath(QStringLiteral("spool"))).entryList(QDir::Files).size(), 1);

    // A preview succeeds and still must not stamp, since nothing went to paper or to a file.
    e = Imprime(exportacao, quelvar + QStringList{QStringLiteral("--preview")});
    EXPECT_EQ(e.exitCode, 0) << e.err.toStdString();

    // The trigger refuses the update of batch 2602 and lets 2601 through, so a stamp already set
    // on 2601 has to be undone with the failure. It comes after the other runs because it stays in
    // the database from here on.
    Consulta(Banco(), "CREATE TRIGGER LOTE_TRAVADO BEFORE UPDATE ON \"TARVO_PCP.LOTE_ENTRADA\" WHEN OLD.ID_LOTE_ENTRADA = 2602 "
                      "BEGIN SELECT RAISE(ABORT, 'lote travado'); END");
    e = Imprime(exportacao, {QStringLiteral("2601"), QStringLiteral("2602"), QStringLiteral("--text"), Arquivo("erro.txt")});
    EXPECT_EQ(e.exitCode, 1);
    EXPECT_TRUE(e.err.contains(u"lote travado")) << e.err.toStdString();

    // One reading covers the four runs above: a stamp left by any of them would show here.
    EXPECT_EQ(Carimbos(), QStringLiteral("- - -"));
    EXPECT_EQ(Consulta(Banco(), "SELECT COUNT(*) FROM \"TARVO.CLAUSULA_IN\""), QStringLiteral("0"));
}

TEST_F(CertificadoHostTest, WhatTheScreenOrTheLibraryLacksIsRefusedBeforeAnythingIsWritten) {
    // The first argument is the export and the others follow it on the command line. The cases are
    // an export of another kind, a control the screen does not have, and a radio group value
    // outside its choices.
    const struct {
        QStringList argumentos;
        int codigo;
        const char* mensagem;
    } casos[] = {
        {{QStringLiteral("ex_impressao_nota_saida_cumbrel"), QStringLiteral("2601")}, 2, "not an export that prints certificates"},
        {{QStringLiteral("ex_impressao_certificado_sanitario_quelvar"), QStringLiteral("2601"), QStringLiteral("--set"),
          QStringLiteral("edNada=1")},
         2, "no control edNada"},
        {{QStringLiteral("ex_impressao_certificado_sanitario_quelvar"), QStringLiteral("2601"), QStringLiteral("--set"),
          QStringLiteral("AdrockRadioGroup1=7")},
         2, "AdrockRadioGroup1 does not take"},
    };
    for (const auto& c : casos) {
        const Outcome e = Imprime(c.argumentos.first(), c.argumentos.mid(1));
        EXPECT_EQ(e.exitCode, c.codigo) << e.err.toStdString();
        EXPECT_TRUE(e.err.contains(QString::fromLatin1(c.mensagem))) << e.err.toStdString();
    }

    // A library folder whose Ventrel_2 is older than the host's table (Ventrel_3's
    // file stands in for it): the guide it lacks is refused as well.
    const QString bin = QStringLiteral(TARVO_BINARY_DIR "/bin/");
    // Asserted because without the copy the host would fail for want of a library, not for want of
    // the export.
    ASSERT_TRUE(QFile::copy(bin + QStringLiteral("libVentrel_3.so"), Arquivo("libVentrel_2.so")));
    // Started directly instead of through the fixture's helper, because this run needs the
    // libraries folder pointed at the test's own folder.
    const Outcome e = hosttest::Program(
        QStringLiteral("tarvo-host"),
        {QStringLiteral("print"), QStringLiteral("--lib"), QStringLiteral("Ventrel_2"),
         QStringLiteral("ex_impressao_guia_transito_mirandelbeef"), QStringLiteral("2601")},
        {}, {QStringLiteral("TARVO_DATABASE_PATH=") + Banco(), QStringLiteral("TARVO_LIBRARIES_FOLDER=") + pasta.path()});
    // A library that lacks the export ends with 4, apart from the 2 of a wrong argument.
    EXPECT_EQ(e.exitCode, 4) << e.err.toStdString();
    EXPECT_TRUE(e.err.contains(u"has no export ex_impressao_guia_transito_mirandelbeef")) << e.err.toStdString();
    // None of the refused runs may have touched the batches.
    EXPECT_EQ(Carimbos(), QStringLiteral("- - -"));
}

}  // namespace

// The demo load's transit guides: Quelvar over two pages, Dumarel in its first
// geometry over two and with the alternative layout on one, Kavori on one; each
// stamps the plant's batches as a guide.
TEST_F(CertificadoHostTest, DemoTransitGuidesPrintAndStampThePlantsBatchesAsAGuide) {
    // A linhaContinua of 0 marks a guide that fits on one page and has no continuation mark to
    // look for. Dumarel comes twice, and its alternative layout brings the same orders from two
    // pages down to one.
    const struct {
        const char* exportacao;
        const char* alternativo;
        int paginas, linhaContinua;
        int linhaUltimoItem, colunaItem;  // of the last page
    } casos[] = {
        {"ex_ImpressaoGuiaTransitoQuelvar", "0", 2, 26, 16, 5},
        {"ex_impressao_guia_transito_dumarel", "0", 2, 26, 17, 8},
        {"ex_impressao_guia_transito_dumarel", "1", 1, 0, 27, 8},
        {"ex_impressao_guia_transito_kavori", "0", 1, 0, 23, 13},
    };
    int numero = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const Outcome e = Imprime(QString::fromLatin1(c.exportacao),
                                  {QStringLiteral("2601"), QStringLiteral("2602"), QStringLiteral("--set"),
                                   QStringLiteral("edCertificado=%1").arg(numero), QStringLiteral("--set"),
                                   QStringLiteral("AdrockRadioGroup1=0"), QStringLiteral("--set"),
                                   QStringLiteral("cbLayoutAlternativo=%1").arg(QLatin1String(c.alternativo)),
                                   QStringLiteral("--text"), Arquivo("guia.txt"), QStringLiteral("--pdf"), Arquivo("guia.pdf")});
        ASSERT_EQ(e.exitCode, 0) << e.err.toStdString();
        // The letter G sets a guide's stamp apart from a certificate's C; batch 2603 stays without
        // one.
        EXPECT_EQ(Carimbos(), QStringLiteral("G%1 G%1 -").arg(numero));
        const QStringList paginas = Paginas("guia.txt");
        ASSERT_EQ(paginas.size(), c.paginas);
        if (c.linhaContinua > 0) {
            EXPECT_EQ(Em(paginas[0], c.linhaContinua, 125, 11), QStringLiteral("CONTINUA..."));
        }
        // The last product is looked for at its exact row, so a row lost or printed twice on the
        // way would move it and fail the check.
        EXPECT_EQ(Em(paginas.last(), c.linhaUltimoItem, c.colunaItem, 6), QStringLiteral("SEBO B"));
        EXPECT_TRUE(paginas.last().contains(u"DIVERSOS"));
        EXPECT_GT(hosttest::ReadFile(Arquivo("guia.pdf")).size(), 1000);
        ++numero;
    }
}

// The demo load of company 11 on the small certificates: Selvono's ten rows a
// page under both values of calculo_faturamento, with the three plants'
// inspection numbers; Pristano's rows with their validity lines. Each stamps
// only the plant's batches.
TEST_F(CertificadoHostTest, DemoSmallCertificatesPrintUnderBothBillingMethods) {
    // The joined letter and number are compared before the sum, so each match counts 1. "10/10"
    // means that ten of the twelve batches are stamped and that each of the ten carries C5351.
    const auto carimbos = [&] {
        return Consulta(Banco(), "SELECT COUNT(*) || '/' || SUM(TIPO_DOCUMENTO || NUMERO_DOCUMENTO = 'C5351') FROM "
                                 "\"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA BETWEEN 5301 AND 5312 AND TIPO_DOCUMENTO IS NOT NULL");
    };
    // The billing method shifts the item and continuation columns by ten and the inspection
    // numbers down one line.
    const struct {
        const char* metodo;
        int colunaItem, colunaContinua, linhaSif;
        const char* sifs;
    } casos[] = {
        {"METODO_C", 10, 130, 27, "S.I.F. 1150 3317 4410"},
        {"METODO_A", 20, 140, 28, ".115003317 4410"},  // the blanks leave what the paper holds under them
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.metodo);
        // The setting stays in the database after the loop, so the Pristano run further down
        // prints under METODO_A, the last case.
        Consulta(Banco(), QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CALCULO_FATURAMENTO = '%1'")
                              .arg(QLatin1String(c.metodo))
                              .toUtf8()
                              .constData());
        const Outcome e = Imprime(QStringLiteral("ex_impressao_certificado_sanitario_selvono"),
                                  {QStringLiteral("5301"), QStringLiteral("5302"), QStringLiteral("--set"),
                                   QStringLiteral("edCertificado=5351"), QStringLiteral("--set"),
                                   QStringLiteral("Memo1=Carga lacrada na expedicao"), QStringLiteral("--text"),
                                   Arquivo("selvono.txt"), QStringLiteral("--pdf"), Arquivo("selvono.pdf")});
        ASSERT_EQ(e.exitCode, 0) << e.err.toStdString();
        EXPECT_EQ(carimbos(), QStringLiteral("10/10"));
        const QStringList paginas = Paginas("selvono.txt");
        ASSERT_EQ(paginas.size(), 2);
        EXPECT_EQ(Em(paginas[0], 12, c.colunaItem, 12), QStringLiteral("CARNE BOVINA"));
        EXPECT_EQ(Em(paginas[0], 21, c.colunaContinua, 11), QStringLiteral("CONTINUA..."));
        EXPECT_EQ(Em(paginas[1], 13, c.colunaContinua, 10), QStringLiteral("FINALIZADO"));
        // The memo starts five columns left of the items, at column 5 or 15, and its first eleven
        // characters are compared.
        EXPECT_EQ(Em(paginas[1], 15, c.colunaItem - 5, 11), QStringLiteral("Carga lacra"));
        // The length follows the expected text, 21 columns for the first case and 15 for the
        // second.
        EXPECT_EQ(Em(paginas[0], c.linhaSif, 52, int(strlen(c.sifs))), QString::fromLatin1(c.sifs));
        EXPECT_TRUE(paginas[1].contains(u"DIVERSOS"));
        EXPECT_GT(hosttest::ReadFile(Arquivo("selvono.pdf")).size(), 1000);
    }

    const Outcome e = Imprime(QStringLiteral("ex_impressao_certificado_sanitario_pristano"),
                              {QStringLiteral("5301"), QStringLiteral("5302"), QStringLiteral("--set"), QStringLiteral("CheckBox1=1"),
                               QStringLiteral("--text"), Arquivo("pristano.txt"), QStringLiteral("--pdf"), Arquivo("pristano.pdf")});
    ASSERT_EQ(e.exitCode, 0) << e.err.toStdString();
    const QStringList paginas = Paginas("pristano.txt");
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(Em(paginas[0], 15, 7, 12), QStringLiteral("CARNE BOVINA"));
    EXPECT_EQ(Em(paginas[0], 16, 7, 9), QStringLiteral("PRODUCAO "));
    EXPECT_EQ(Em(paginas[0], 16, 156, 1), QStringLiteral("*"));
    EXPECT_EQ(Em(paginas[0], 36, 135, 11), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Em(paginas[1], 16, 7, 9), QStringLiteral("PRODUCAO "));
    EXPECT_EQ(Em(paginas[1], 51, 152, 2), QStringLiteral("20"));
    EXPECT_GT(hosttest::ReadFile(Arquivo("pristano.pdf")).size(), 1000);
}

// The demo load 6001 of company 11 on the small transit guides, stamped as a
// guide on the plant's batches only: the short block its print parameters ask
// for, then Hexando's full one once they no longer do.
TEST_F(CertificadoHostTest, DemoSmallTransitGuidesPrint) {
    // The first two places find the first item row; the next three find a piece of the last page's
    // block. An empty text asks for a positive number there in place of fixed words.
    const struct {
        const char* exportacao;
        int paginas;
        int linhaItem, colunaItem;  // the first row of the first page
        int linha, coluna;          // a text of the last page's block, and its size
        int tamanho;
        const char* texto;          // "": any digits
    } casos[] = {
        {"ex_ImpressaoGuiaTransitoHexando", 2, 11, 10, 26, 31, 7, "SELVONO"},
        {"ex_impressao_guia_transito_selvono", 2, 13, 10, 26, 31, 7, "SELVONO"},
        {"ex_impressao_guia_transito_hexando_bormeira", 2, 11, 2, 34, 115, 2, ""},
        {"ex_impressao_guia_transito_quebral", 1, 15, 7, 40, 143, 2, ""},
        {"ex_impressao_guia_transito_pristano", 2, 15, 7, 51, 152, 2, ""},
        // The demo bills by METODO_C: the first number's blank falls on the
        // label's last column.
        {"ex_ImpressaoGuiaTransitoHexando", 2, 11, 10, 26, 45, 20, "S.I.F.1150 3317 4410"},
    };
    // The six runs take 6051 to 6056, and the last of these numbers also picks the case that
    // changes the parameters.
    int numero = 6051;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        // 6056 belongs to the sixth case, 6051 plus five, so Hexando prints its second time with
        // the parameter off. A case added or moved above it would shift the change to another run.
        if (numero == 6056) Consulta(Banco(), "UPDATE \"TARVO_VEN.PARAMETROS\" SET IMPRIME_DADOS_CERTIFICADO = 0 WHERE CODIGO_EMPRESA = 11");
        const Outcome e = Imprime(QString::fromLatin1(c.exportacao),
                                  {QStringLiteral("6001"), QStringLiteral("6002"), QStringLiteral("--set"),
                                   QStringLiteral("edCertificado=%1").arg(numero), QStringLiteral("--set"),
                                   QStringLiteral("AdrockRadioGroup1=0"), QStringLiteral("--set"), QStringLiteral("CheckBox1=1"),
                                   QStringLiteral("--text"), Arquivo("guia.txt"), QStringLiteral("--pdf"), Arquivo("guia.pdf")});
        ASSERT_EQ(e.exitCode, 0) << e.err.toStdString();
        // Eleven of the thirteen batches must carry this run's number. As the number is new each
        // time, stamps of earlier runs are not counted.
        EXPECT_EQ(Consulta(Banco(), QStringLiteral("SELECT COUNT(*) FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA "
                                                   "BETWEEN 6001 AND 6013 AND TIPO_DOCUMENTO || NUMERO_DOCUMENTO = 'G%1'")
                                        .arg(numero)
                                        .toUtf8()
                                        .constData()),
                  QStringLiteral("11"));
        const QStringList paginas = Paginas("guia.txt");
        ASSERT_EQ(paginas.size(), c.paginas);
        EXPECT_EQ(Em(paginas[0], c.linhaItem, c.colunaItem, 12), QStringLiteral("CARNE BOVINA"));
        const QString texto = Em(paginas.last(), c.linha, c.coluna, c.tamanho);
        if (*c.texto) {
            EXPECT_EQ(texto, QString::fromLatin1(c.texto));
        } else {
            // toInt gives 0 for blanks and letters, so these fail, while "07" passes as 7. The
            // size check catches a line that ends before the field does.
            EXPECT_TRUE(texto.size() == c.tamanho && texto.toInt() > 0) << texto.toStdString();
        }
        EXPECT_GT(hosttest::ReadFile(Arquivo("guia.pdf")).size(), 1000);
        ++numero;
    }
}
