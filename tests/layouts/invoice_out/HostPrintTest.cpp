// tarvo-host print as a clerk runs it on a fresh demo database: the README's
// main command, the screen on a plant's invoice, a given number, and bad input.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace {

struct Execucao {
    int codigo;
    QString saida, erro;
};

class HostPrint : public ::testing::Test {
protected:
    // Starts tarvo-host with `argumentos` on the database file `banco` (tarvo.db of
    // the test's folder unless given).
    void Inicia(QProcess& processo, const QStringList& argumentos, const QList<QPair<QString, QString>>& ajustes = {},
                const QString& banco = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const auto& [variavel, valor] : ajustes) ambiente.insert(variavel, valor);
        ambiente.insert(QStringLiteral("TARVO_DATABASE_PATH"), banco.isEmpty() ? Caminho(u"tarvo.db"_qs) : banco);
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"), argumentos);
    }
    static Execucao Fim(QProcess& processo) {
        processo.waitForFinished(600000);
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }
    Execucao Roda(const QStringList& argumentos, const QList<QPair<QString, QString>>& ajustes = {}) {
        QProcess processo;
        Inicia(processo, QStringList{u"print"_qs} + argumentos, ajustes);
        return Fim(processo);
    }
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    QString Le(const QString& nome) const {
        QFile f(Caminho(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The text at a line and column of a page of the text file.
    QString Em(const QString& texto, int pagina, int linha, int coluna, int tamanho) const {
        const QStringList linhas = texto.split(u'\f').value(pagina - 1).split(u'\n');
        return linhas.value(linha - 1).mid(coluna - 1, tamanho);
    }

    QTemporaryDir pasta;
};

TEST_F(HostPrint, ReadmeMainCommandPrintsTheDemoRunToTextAndPdf) {
    const Execucao e = Roda({u"ex_impressao_nota_saida_cumbrel"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"--text"_qs,
                             Caminho(u"notas.txt"_qs), u"--pdf"_qs, Caminho(u"notas.pdf"_qs)});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    const QString texto = Le(u"notas.txt"_qs);
    EXPECT_EQ(texto.count(u'\f'), 2);
    EXPECT_EQ(Em(texto, 1, 4, 98, 6), u"001001");
    EXPECT_EQ(Em(texto, 2, 4, 98, 6), u"001002");
    EXPECT_EQ(Em(texto, 3, 4, 98, 6), u"001003");
    EXPECT_EQ(Em(texto, 1, 25, 101, 6), u"1001-1");
    EXPECT_EQ(Em(texto, 2, 73, 2, 20), u"CADASTRO SUFRAMA Nº ");
    EXPECT_EQ(Em(texto, 3, 16, 96, 14), u"123.456.789-09");
    EXPECT_TRUE(Le(u"notas.pdf"_qs).startsWith(u"%PDF"));

    // Printed again: the same numbers, nothing drawn anew.
    const Execucao outra = Roda({u"ex_impressao_nota_saida_cumbrel"_qs, u"3"_qs, u"--text"_qs, Caminho(u"de-novo.txt"_qs)});
    ASSERT_EQ(outra.codigo, 0) << outra.erro.toStdString();
    EXPECT_EQ(Em(Le(u"de-novo.txt"_qs), 1, 4, 98, 6), u"001003");
}

// The long demo invoice takes three pages on each continuous form: the first two
// close with the carry-over line and masked boxes, the last holds the totals.
TEST_F(HostPrint, LongDemoInvoiceRunsOverThreePagesOfEachContinuousForm) {
    struct Forma {
        const char* exportacao;
        int linhaTransporte, linhaTotais;
    };
    for (const Forma& f : {Forma{"ex_impressao_nota_saida_cumbrel_continuo", 53, 59},
                           Forma{"ex_impressao_nota_saida_perudal", 52, 56},
                           Forma{"ex_impressao_nota_saida_cumbrel_rosteiro", 52, 54}}) {
        SCOPED_TRACE(f.exportacao);
        const QString arquivo = QString::fromLatin1(f.exportacao) + u".txt"_qs;
        const Execucao e = Roda({QString::fromLatin1(f.exportacao), u"11"_qs, u"--text"_qs, Caminho(arquivo)});
        ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
        const QString texto = Le(arquivo);
        EXPECT_EQ(texto.count(u'\f'), 2);
        for (int pagina : {1, 2}) {
            // (Rosteiro's form masks a box on the carry-over line itself, from column 19.)
            EXPECT_EQ(Em(texto, pagina, f.linhaTransporte, 10, 9), u"A TRANSPO");
            EXPECT_EQ(Em(texto, pagina, f.linhaTotais, 145, 8), u"********");
        }
        EXPECT_EQ(Em(texto, 3, f.linhaTotais, 145, 9), u"33.810,00");
    }
}

TEST_F(HostPrint, ScreenOnAPlantInvoiceAndAGivenNumber) {
    const Execucao e = Roda({u"ex_impressao_nota_saida_cumbrel"_qs, u"1"_qs, u"4"_qs, u"--current"_qs, u"4"_qs,
                             u"--given-number"_qs, u"500"_qs, u"--text"_qs, Caminho(u"notas.txt"_qs)});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();  // the dispatch ends the run silently
    const QString texto = Le(u"notas.txt"_qs);
    EXPECT_EQ(Em(texto, 1, 3, 87, 2), u"XX");
    EXPECT_EQ(Em(texto, 1, 3, 120, 6), u"000500");
    EXPECT_EQ(Em(texto, 2, 3, 120, 6), u"000501");
}

TEST_F(HostPrint, LorventoPrintsTheDemoRunOnOneDocumentWithThePlantLines) {
    const Execucao e = Roda({u"ex_impressao_nota_saida_lorvento"_qs, u"1"_qs, u"2"_qs, u"--text"_qs, Caminho(u"notas.txt"_qs)},
                            {{u"TARVO_LORVENTO_REGISTROPLANTA1"_qs, u"CUIABA - MT - IE 13.123.456-7"_qs}});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    const QString texto = Le(u"notas.txt"_qs);
    EXPECT_EQ(texto.count(u'\f'), 1);
    EXPECT_EQ(Em(texto, 1, 3, 86, 6), u"001001");
    EXPECT_EQ(Em(texto, 2, 3, 86, 6), u"001002");
    EXPECT_EQ(Em(texto, 1, 62, 86, 6), u"001001");
    EXPECT_EQ(Em(texto, 1, 57, 1, 40), u"GADO ABATIDO NO FRIGOIFICO LORVENTO LTDA");
    EXPECT_EQ(Em(texto, 1, 58, 1, 29), u"CUIABA - MT - IE 13.123.456-7");
    EXPECT_TRUE(e.saida.contains(u"last number 1002")) << e.saida.toStdString();
}

TEST_F(HostPrint, TesmundoPrintsTheDemoServiceInvoicesFromTheStandAloneScreen) {
    const Execucao e = Roda({u"ex_impressao_nota_saida_avulsa_servico_Tesmundo"_qs, u"31"_qs, u"32"_qs, u"--text"_qs,
                             Caminho(u"servicos.txt"_qs)});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    const QString texto = Le(u"servicos.txt"_qs);
    EXPECT_EQ(texto.count(u'\f'), 1);
    EXPECT_EQ(Em(texto, 1, 13, 140, 3), u"701");
    EXPECT_EQ(Em(texto, 1, 22, 1, 7), u"   9001");
    EXPECT_EQ(Em(texto, 1, 54, 150, 10), u"  1.850,00");
    EXPECT_EQ(Em(texto, 2, 13, 140, 3), u"702");
    EXPECT_EQ(Em(texto, 2, 22, 20, 7), u"       ");  // no quantity
    EXPECT_EQ(Em(texto, 2, 54, 150, 10), u"    420,00");
}

TEST_F(HostPrint, BadInputIsRefusedClearly) {
    Execucao e = Roda({u"ex_impressao_nota_saida_nenhuma"_qs, u"1"_qs, u"--text"_qs, Caminho(u"x.txt"_qs)});
    EXPECT_EQ(e.codigo, 2);
    EXPECT_TRUE(e.erro.contains(u"ex_impressao_nota_saida_nenhuma")) << e.erro.toStdString();

    e = Roda({u"ex_impressao_nota_saida_cumbrel"_qs, u"--text"_qs, Caminho(u"x.txt"_qs)});
    EXPECT_EQ(e.codigo, 0);
    EXPECT_TRUE(e.saida.contains(u"nothing printed")) << e.saida.toStdString();
    EXPECT_FALSE(QFile::exists(Caminho(u"x.txt"_qs)));
    EXPECT_FALSE(QFile::exists(Caminho(u"tarvo.db"_qs)));

    e = Roda({u"ex_impressao_nota_saida_cumbrel"_qs, u"um"_qs});
    EXPECT_EQ(e.codigo, 2);
    EXPECT_TRUE(e.erro.contains(u"KEY um: a whole number")) << e.erro.toStdString();
}

// Two clerks print different invoices of one company at once, each time on a
// fresh copy of the demo database: each run prints only its own selection, every
// invoice once, no number on two pages, and every printed number is the one its
// invoice recorded.
TEST_F(HostPrint, TwoClerksPrintingAtOnceKeepTheirSelectionsAndNumbers) {
    QProcess criacao;
    // The session also binds Ventrel, which logs in on a connection of its own.
    Inicia(criacao, {u"session"_qs},
           {{u"TARVO_DATABASE_ROLEPASSWORD"_qs, u"Papel2026"_qs}, {u"TARVO_SESSION_PASSWORD"_qs, u"Sessão2026"_qs}});
    ASSERT_EQ(Fim(criacao).codigo, 0);
    const QString demo = Caminho(u"tarvo.db"_qs);
    const QString banco = Caminho(u"rodada.db"_qs);
    for (int rodada = 1; rodada <= 20; ++rodada) {
        SCOPED_TRACE(rodada);
        QFile::remove(banco);
        ASSERT_TRUE(QFile::copy(demo, banco));
        const QString notas[] = {u"1"_qs, u"2"_qs};
        QProcess processos[2];
        for (int i = 0; i < 2; ++i)
            Inicia(processos[i], {u"print"_qs, u"ex_impressao_nota_saida_cumbrel"_qs, notas[i], u"--text"_qs,
                                  Caminho(notas[i] + u".txt"_qs)}, {}, banco);
        QSet<QString> impressos;
        QString gravados[2];
        for (int i = 0; i < 2; ++i) {
            const Execucao e = Fim(processos[i]);
            ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
            const QString texto = Le(notas[i] + u".txt"_qs);
            ASSERT_EQ(texto.count(u'\f'), 0) << notas[i].toStdString();  // one page: its own invoice alone
            gravados[i] = Em(texto, 1, 4, 98, 6);
            impressos.insert(gravados[i]);
        }
        EXPECT_EQ(impressos.size(), 2);
        db::Connection conexao;
        conexao.Open(banco);
        db::NativeStatement marca(conexao, QStringLiteral(R"(SELECT SITUACAO, NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA" )"
                                                          R"(WHERE SEQUENCIAL_NOTA_SAIDA = :chave)"));
        for (int i = 0; i < 2; ++i) {
            db::Params chave;
            chave.Add(QStringLiteral("chave"), notas[i].toInt());
            marca.Reset();
            marca.Bind(chave);
            ASSERT_TRUE(marca.Step());
            EXPECT_EQ(marca.ColumnValue(0).AsString(), u"I");
            EXPECT_EQ(QStringLiteral("%1").arg(marca.ColumnValue(1).AsInteger(), 6, 10, QLatin1Char('0')), gravados[i]);
        }
    }
}

// The summary names each invoice of the run with the number the database
// recorded for it, and the last number only when one was recorded: a given
// number, a preview that records nothing, a delivery that failed after the first
// invoice was marked. Each case on a fresh demo database.
TEST_F(HostPrint, SummaryTellsTheNumbersRecordedAndThePagesDelivered) {
    const QString cumbrel = u"ex_impressao_nota_saida_cumbrel"_qs;
    const struct {
        QStringList argumentos;
        int codigo;
        const char* resumo;  // the summary line, after "EXPORT: "
    } casos[] = {
        {{u"--given-number"_qs, u"5"_qs, u"--text"_qs, Caminho(u"dado.txt"_qs)}, 0,
         "3 page(s) %1/dado.txt, invoices 1 -> 5, 2 -> 6, 3 -> 7, last number 7\n"},
        {{u"--preview"_qs}, 0, "0 page(s), invoices 1 -> none, 2 -> none, 3 -> none\n"},
        {{u"--port"_qs, Caminho(u"nenhuma/lp0"_qs)}, 1, "0 page(s), invoices 1 -> 1001, 2 -> none, 3 -> none, last number 1001\n"},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(u' ').toStdString());
        QProcess processo;
        Inicia(processo, QStringList{u"print"_qs, cumbrel, u"1"_qs, u"2"_qs, u"3"_qs} + caso.argumentos, {},
               Caminho(QStringLiteral("resumo%1.db").arg(++n)));
        const Execucao e = Fim(processo);
        EXPECT_EQ(e.codigo, caso.codigo) << e.erro.toStdString();
        EXPECT_EQ(e.saida, cumbrel + u": "_qs + QString::fromLatin1(caso.resumo).arg(pasta.path())) << e.erro.toStdString();
    }
}

// --given-number takes a whole number the forms can print, and keys are whole
// numbers: anything else is named before the database is even opened. A
// key without an invoice is named, and the others print; an empty database file
// is said to be empty.
TEST_F(HostPrint, GivenNumbersKeysAndTheDatabaseFileAreCheckedBeforeAnythingIsNumbered) {
    const QString cumbrel = u"ex_impressao_nota_saida_cumbrel"_qs;
    const struct {
        QStringList argumentos;
        int codigo;
        const char* erro;    // in standard error
        const char* numero;  // printed on page 1, line 4 at column 98 ("" nothing printed)
    } casos[] = {
        {{cumbrel, u"1"_qs, u"--given-number"_qs, u"1e20"_qs}, 2, "--given-number 1e20: a whole number from 1 to 999999", ""},
        {{cumbrel, u"1"_qs, u"--given-number"_qs, u"2.5"_qs}, 2, "--given-number 2.5: a whole", ""},
        {{cumbrel, u"1"_qs, u"--given-number"_qs, u"0"_qs}, 2, "--given-number 0: a whole", ""},
        {{cumbrel, u"1"_qs, u"--given-number"_qs, u"1000000"_qs}, 2, "--given-number 1000000: a whole", ""},
        {{cumbrel, u"1"_qs, u"--given-number"_qs, u"-3"_qs}, 2, "--given-number -3: a whole", ""},
        {{cumbrel, u"2.5"_qs}, 2, "KEY 2.5: a whole number from 1 to", ""},
        {{cumbrel, u"1e3"_qs}, 2, "KEY 1e3: a whole number from 1 to", ""},
        {{cumbrel, u"2"_qs, u"98"_qs}, 0, "there is no invoice 98", "001001"},
        {{cumbrel, u"99"_qs, u"1"_qs, u"--given-number"_qs, u"999999"_qs}, 0, "there is no invoice 99", "999999"},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(u' ').toStdString());
        const QString arquivo = QStringLiteral("caso%1.txt").arg(++n);
        const Execucao e = Roda(caso.argumentos + QStringList{u"--text"_qs, Caminho(arquivo)});
        EXPECT_EQ(e.codigo, caso.codigo) << e.erro.toStdString();
        EXPECT_TRUE(e.erro.contains(QString::fromLatin1(caso.erro))) << e.erro.toStdString();
        EXPECT_EQ(Em(Le(arquivo), 1, 4, 98, 6), QString::fromLatin1(caso.numero));
        // A refused command line never reaches the database: nothing was numbered.
        if (caso.codigo == 2) {
            EXPECT_FALSE(QFile::exists(Caminho(u"tarvo.db"_qs)));
        }
    }

    QFile vazio(Caminho(u"vazio.db"_qs));
    ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
    vazio.close();
    QProcess processo;
    Inicia(processo, {u"print"_qs, cumbrel, u"1"_qs, u"--text"_qs, Caminho(u"vazio.txt"_qs)}, {}, vazio.fileName());
    const Execucao e = Fim(processo);
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.erro.contains(u"is empty")) << e.erro.toStdString();
    EXPECT_FALSE(e.erro.contains(u"ORA-")) << e.erro.toStdString();
}

// The Varnique run numbers and prints its demo invoices on one document, the
// second one over two pages; Solvaro prints its own with page numbers and the
// export contract.
TEST_F(HostPrint, VarniqueAndSolvaroDemoRuns) {
    Execucao e = Roda({u"ex_impressao_nota_saida_varnique"_qs, u"14"_qs, u"13"_qs, u"--text"_qs, Caminho(u"v.txt"_qs)});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_TRUE(e.saida.contains(u"3 page(s)")) << e.saida.toStdString();
    const QString varnique = Le(u"v.txt"_qs);
    EXPECT_EQ(Em(varnique, 1, 3, 130, 4), u"1001");
    EXPECT_EQ(Em(varnique, 1, 16, 45, 16), u"Titulo : 1001-1 ");
    EXPECT_EQ(Em(varnique, 2, 3, 130, 4), u"1002");
    EXPECT_EQ(Em(varnique, 2, 39, 32, 29), u"A TRANSPORTAR....    7.800,00");
    EXPECT_EQ(Em(varnique, 3, 3, 130, 4), u"1002");
    EXPECT_EQ(Em(varnique, 3, 19, 32, 29), u"DE TRANSPORTE .....  7.800,00");

    e = Roda({u"ex_impressao_nota_saida_solvaro"_qs, u"16"_qs, u"17"_qs, u"--text"_qs, Caminho(u"s.txt"_qs)});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    const QString solvaro = Le(u"s.txt"_qs);
    EXPECT_EQ(Em(solvaro, 1, 3, 144, 6), u"001516");
    EXPECT_EQ(Em(solvaro, 1, 59, 2, 27), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(Em(solvaro, 2, 19, 10, 13), u"DE TRANSPORTE");
    EXPECT_EQ(Em(solvaro, 3, 3, 144, 6), u"001517");
    EXPECT_EQ(Em(solvaro, 3, 52, 60, 12), u"EXP-2026/015");
}

// The Astomar demo invoice takes two pages; the screen on the plant-6 invoice hands
// the whole run to the plant's form. Both print their own numbers and are marked.
TEST_F(HostPrint, AstomarDemoRunPrintsItsPagesAndThePlantInvoice) {
    Execucao e = Roda({u"ex_impressao_nota_saida_astomar"_qs, u"1401"_qs, u"--text"_qs, Caminho(u"astomar.txt"_qs)});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    QString texto = Le(u"astomar.txt"_qs);
    EXPECT_EQ(texto.count(u'\f'), 1);
    EXPECT_EQ(Em(texto, 1, 4, 144, 6), u"007001");
    EXPECT_EQ(Em(texto, 1, 34, 28, 21), u"A TRANSPORTAR....    ");
    EXPECT_EQ(Em(texto, 1, 56, 2, 27), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(Em(texto, 2, 20, 10, 21), u"DE TRANSPORTE .....  ");
    EXPECT_EQ(Em(texto, 2, 56, 2, 13), u"Folha 02 / 02");
    EXPECT_TRUE(e.saida.contains(u"last number 7001")) << e.saida.toStdString();

    e = Roda({u"ex_impressao_nota_saida_astomar"_qs, u"1402"_qs, u"1401"_qs, u"--text"_qs, Caminho(u"planta.txt"_qs)});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    texto = Le(u"planta.txt"_qs);
    EXPECT_EQ(Em(texto, 1, 4, 108, 2), u"XX");
    EXPECT_EQ(Em(texto, 1, 4, 144, 6), u"006001");
    EXPECT_EQ(Em(texto, 1, 56, 5, 17), u"Data Vencimento: ");
    EXPECT_EQ(Em(texto, 2, 4, 108, 2), u"XX");  // company 1's invoice on the plant's form
}

// The one-document forms print their demo invoices through tarvo-host: numbered
// ones take the next numbers of company 1 in turn, the forms on a component of
// their own reach the same text file, and the long ones run over two pages.
TEST_F(HostPrint, OneDocumentFormsPrintTheirDemoInvoices) {
    struct Forma {
        const char* exportacao;
        const char* chave;
        int paginas, linha, coluna;
        const char* texto;
    };
    for (const Forma& f : {Forma{"ex_impressao_nota_saida_selvono", "1601", 1, 7, 148, "001001"},
                           Forma{"ex_impressao_nota_saida_jalvira", "1602", 1, 2, 88, "001002"},
                           Forma{"ex_impressao_nota_saida_obrelin", "1603", 2, 3, 124, "16030"},
                           Forma{"ex_impressao_nota_saida_caspiro", "1604", 2, 17, 2, "1003-1"}}) {
        SCOPED_TRACE(f.exportacao);
        const QString arquivo = QString::fromLatin1(f.exportacao) + u".txt"_qs;
        const Execucao e = Roda({QString::fromLatin1(f.exportacao), QString::fromLatin1(f.chave), u"--text"_qs, Caminho(arquivo)});
        ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
        const QString texto = Le(arquivo);
        EXPECT_EQ(texto.count(u'\f'), f.paginas - 1);
        const QString esperado = QString::fromLatin1(f.texto);
        EXPECT_EQ(Em(texto, 1, f.linha, f.coluna, int(esperado.size())), esperado);
    }
    EXPECT_EQ(Em(Le(u"ex_impressao_nota_saida_obrelin.txt"_qs), 1, 39, 28, 29), u"A TRANSPORTAR....    3.870,00");
    EXPECT_EQ(Em(Le(u"ex_impressao_nota_saida_caspiro.txt"_qs), 2, 22, 1, 21), u"DE TRANSPORTE .....  ");
}

}  // namespace
