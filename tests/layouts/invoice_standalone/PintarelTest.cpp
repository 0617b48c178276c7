// The Pintarel text file: its bytes from small fixtures, its pages of 36 lines,
// its numbering and its marks, which wait for the printer to take the file.
#include "AvulsaFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include "U_Impressao_Nota_Avulsa_Pintarel.h"
#include "platform/print/PrintError.h"
#include "platform/print/RawFile.h"
#include "tests/support/ScopedEnv.h"

namespace {

using U_Impressao_Nota_Avulsa_Pintarel::impressao_nota_avulsa_pintarel;

QByteArray B(int n) { return QByteArray(n, ' '); }
const QByteArray kEsc("\x1b");
const QByteArray kEscDc2("\x1b\x12");

// The printer: keeps what it was handed, or refuses it.
class Impressora : public print::RawDestination {
public:
    Impressora() : anterior_(print::InstallRawDestination(this)) {}
    ~Impressora() override { print::InstallRawDestination(anterior_); }
    void Deliver(const print::RawJob& job) override {
        ++entregas;
        if (!recusa.isEmpty()) throw print::PrintError(recusa);
        recebido = job.bytes;
        paginas = int(job.pages.Pages().size());
    }
    int entregas = 0;
    QByteArray recebido;
    int paginas = 0;
    QString recusa;

private:
    print::RawDestination* anterior_;
};

class Pintarel : public avulsafixture::AvulsaFixture {
protected:
    // An invoice of company 1 with the customer's address, `itens` items
    // "ITEM 1", ... of 2 x 5.00 = 52.50, and the columns given.
    double NotaCom(int itens, const testsupport::ColumnValues& nota = {}) {
        const double chave = Nota(1, 4567, nota,
                                  {{"RAZAO_SOCIAL", u"AÇOUGUE BOA CARNE LTDA"}, {"ENDERECO", u"RUA DAS FLORES"}, {"NUMERO", u"10"},
                                   {"BAIRRO", u"CENTRO"}, {"CIDADE", u"CUIABA"}, {"CEP", u"78000000"},
                                   {"INSCRICAO_ESTADUAL", u"131234567"}});
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i), {{"VALOR_TOTAL", 52.5}});
        return chave;
    }
    // A receivable issued with the invoice, due on that day of January 2027 (0: none).
    void Vencimento(double nota, int dia, double valor) {
        db.Insert(QStringLiteral("TARVO_FIN.TITULO_RECEBER"),
                  {{"SEQUENCIAL_TITULO_RECEBER", ++titulo_}, {"NUMERO_TITULO", u"X"},
                   {"DATA_VENCIMENTO", dia ? db::Value(QDate(2027, 1, dia)) : db::Value()}, {"VALOR", valor},
                   {"SEQUENCIAL_NOTA_SAIDA", nota}});
    }
    void Controla(int controla) {
        db.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = %1;").arg(controla));
    }
    std::optional<QString> Roda(const QList<double>& notas) { return Imprime(impressao_nota_avulsa_pintarel, notas); }

    QByteArray Arquivo() const {
        QFile f(pasta.filePath(QStringLiteral("Nota.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    // The file's lines, without their CR LF; every line must end in one.
    QList<QByteArray> Linhas() const {
        QByteArray bytes = Arquivo();
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        bytes.chop(2);
        return bytes.isEmpty() ? QList<QByteArray>{} : bytes.split('\n');
    }
    QByteArray Linha(int n) const {
        QByteArray linha = Linhas().value(n - 1);
        if (linha.endsWith('\r')) linha.chop(1);
        return linha;
    }
    QString Serie(double nota) {
        return Coluna(QStringLiteral("SELECT SERIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsString();
    }
    double Numero(double nota) {
        return Coluna(QStringLiteral("SELECT NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsFloat();
    }

    QTemporaryDir pasta;
    const testsupport::ScopedEnv pastaDasNotas{"TARVO_PRINT_INVOICEFILEFOLDER", pasta.path().toUtf8()};
    const testsupport::ScopedEnv spool{"TARVO_PRINT_SPOOLFOLDER", pasta.filePath(QStringLiteral("spool")).toUtf8()};
    Impressora impressora;

private:
    double titulo_ = 5000;
};

QByteArray LinhaItem(int n) {
    return B(1) + "       2" + B(1) + QByteArray("ITEM ") + QByteArray::number(n) + B(n < 10 ? 32 : 31) + B(1) + "   5,0000" +
           B(2) + "     52,50";
}

TEST_F(Pintarel, EmptyKeyListStillHandsOverAnEmptyFileAndMarksNothing) {
    const double nota = NotaCom(1);
    EXPECT_FALSE(Roda({}));
    EXPECT_EQ(impressora.entregas, 1);
    EXPECT_TRUE(impressora.recebido.isEmpty());
    EXPECT_EQ(Arquivo(), QByteArray());
    EXPECT_EQ(Situacao(nota), u"A");
    EXPECT_EQ(Sequencia(1), 100);
}

// Five items and two receivables fill one page of 36 lines, byte for byte; with
// controla_formulario 0 the stored number prints and only SITUACAO changes.
TEST_F(Pintarel, FiveItemsAndTwoReceivablesMakeOnePageOf36Lines) {
    Controla(0);
    const double nota = NotaCom(5);
    Vencimento(nota, 5, 617.28);
    Vencimento(nota, 20, 617.28);
    ASSERT_FALSE(Roda({nota}));

    QList<QByteArray> esperado{kEsc + "0", kEsc + "2", kEsc + "G", kEscDc2 + B(69) + "    4567", kEsc + "H", "",
                               B(60) + "5101   ", B(60) + "01/12/2026", "", "",
                               B(8) + "A\xc7OUGUE BOA CARNE LTDA" + B(22) + B(4) + "78000000",
                               B(8) + "RUA DAS FLORES 10" + B(18) + B(13) + "CENTRO" + B(11),
                               B(8) + "CUIABA" + B(21) + B(21) + "MT",
                               B(8) + "11.222.333/0001-81" + B(5) + B(24) + "131234567" + B(7), "", ""};
    for (int i = 1; i <= 5; ++i) esperado << LinhaItem(i);
    esperado << B(12) + "VENCIMENTO(s):" << B(13) + "05/01/2027  -        617,28" << B(13) + "20/01/2027  -        617,28";
    for (int i = 0; i < 6; ++i) esperado << "";
    esperado << "" << "" << B(58) + "    1.234,56" << "" << "" << "";
    QByteArray bytes;
    for (const QByteArray& linha : esperado) bytes += linha + "\r\n";
    EXPECT_EQ(Arquivo(), bytes);
    EXPECT_EQ(impressora.recebido, bytes);
    EXPECT_EQ(impressora.paginas, 1);
    EXPECT_EQ(Situacao(nota), u"I");
    EXPECT_EQ(Numero(nota), 4567);
    EXPECT_EQ(Serie(nota), QString());
    EXPECT_EQ(Sequencia(1), 100);
}

// A page carries forward after 12 item lines; the next opens with the same
// amount, and the amount restarts after each brought-forward line. Every page,
// the last one with its closing block included, is 36 lines.
TEST_F(Pintarel, PagesCarryForwardAfterTwelveLines) {
    const QByteArray carregado = kEscDc2 + B(5) + "A TRANSPORTAR" + B(40);
    const QByteArray trazido = B(7) + "DE TRANSPORTE" + B(40);
    const struct {
        int itens;
        int linhas;
        std::vector<std::pair<int, QByteArray>> em;  // line of the file, its bytes
    } casos[] = {
        {12, 72, {{28, LinhaItem(12)}, {29, carregado + "      630,00"}, {36, ""}, {40, kEscDc2 + B(69) + "     101"},
                  {47, B(8) + "CLIENTE DE TESTE LTDA" + B(23) + B(13)}, {53, ""}, {69, B(58) + "    1.234,56"}}},
        {13, 72, {{29, carregado + "      630,00"}, {53, trazido + "      630,00"}, {54, LinhaItem(13)}, {55, ""}}},
        // Page 2 holds the brought-forward line and 11 rows: page 3's amount is theirs alone.
        {24, 108, {{64, LinhaItem(23)}, {65, carregado + "      577,50"}, {89, trazido + "      577,50"}, {90, LinhaItem(24)}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.itens);
        Controla(0);
        const double nota = Nota(1, 101);
        for (int i = 1; i <= caso.itens; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i));
        ASSERT_FALSE(Roda({nota}));
        EXPECT_EQ(Linhas().size(), caso.linhas);
        for (const auto& [linha, bytes] : caso.em) EXPECT_EQ(Linha(linha), bytes) << "line " << linha;
    }
}

// The due-date heading and its receivable never run past the item area: a
// heading that would land on a page's twelfth line goes to the next page.
TEST_F(Pintarel, DueDateHeadingOnTheTwelfthLineBreaksThePage) {
    const double nota = NotaCom(11);
    Vencimento(nota, 5, 577.5);
    ASSERT_FALSE(Roda({nota}));
    EXPECT_EQ(Linhas().size(), 72);
    EXPECT_EQ(Linha(27), LinhaItem(11));
    EXPECT_EQ(Linha(28), "");
    EXPECT_EQ(Linha(29), kEscDc2 + B(5) + "A TRANSPORTAR" + B(40) + "      577,50");
    EXPECT_EQ(Linha(53), B(7) + "DE TRANSPORTE" + B(40) + "      577,50");
    EXPECT_EQ(Linha(54), B(12) + "VENCIMENTO(s):");
    EXPECT_EQ(Linha(55), B(13) + "05/01/2027  -        577,50");
}

// A firm's tax id as 99.999.999/9999-99, anyone else's (abroad included) as
// 999.999.999-99; missing digits leave the separators.
TEST_F(Pintarel, TaxIdByKindOfCustomer) {
    const struct {
        const char* tipo;
        const char* cgc;
        QByteArray impresso;
    } casos[] = {{"F", "12345678901", "123.456.789-01"}, {"E", "", "..-"}, {"J", "", "../-"}};
    for (const auto& c : casos) {
        const double nota = Nota(1, 4567, {}, {{"TIPO_PESSOA", QString::fromLatin1(c.tipo)}, {"CGC", QString::fromLatin1(c.cgc)}});
        Item(nota);
        ASSERT_FALSE(Roda({nota}));
        EXPECT_EQ(Linha(14), B(8) + c.impresso + B(23 - int(c.impresso.size())) + B(24) + B(16)) << c.tipo;
    }
}

// A discount row with its kind and percentage; receivables of one due date and
// amount as one row; one without a due date payable on presentation.
TEST_F(Pintarel, DiscountAndReceivableRows) {
    const double nota = NotaCom(1);
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_DESCONTO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"TIPO", u"ES"}, {"PERCENTUAL", 12.5}, {"VALOR", 6.56}});
    Vencimento(nota, 5, 20);
    Vencimento(nota, 5, 20);
    Vencimento(nota, 0, 25.94);
    ASSERT_FALSE(Roda({nota}));
    const QList<QByteArray> linhas = Linhas();
    EXPECT_EQ(Linha(18), B(2) + "(#) DESCONTO ESPECIAL ( 12,50% )" + B(8) + B(16) + "        6,56");
    EXPECT_EQ(Linha(19), B(12) + "VENCIMENTO(s):");
    const QByteArray apresentacao = B(13) + "C/APRES  -         25,94";
    const QByteArray dia5 = B(13) + "05/01/2027  -         20,00";
    EXPECT_EQ(QList<QByteArray>({Linha(20), Linha(21)}).count(apresentacao), 1);
    EXPECT_EQ(QList<QByteArray>({Linha(20), Linha(21)}).count(dia5), 1);
    EXPECT_EQ(Linha(22), "");
    EXPECT_EQ(linhas.size(), 36);
}

// The observation's first 165 characters over the closing lines, 55 each, the
// total after the third.
TEST_F(Pintarel, ObservationFillsTheClosingBlock) {
    const QString quarenta = QStringLiteral("ENTREGAR NA DOCA 3 ANTES DAS DEZ HORAS.!");
    ASSERT_EQ(quarenta.size(), 40);
    const QString longa = QString(55, u'A') + QString(55, u'B') + QString(55, u'C') + QStringLiteral("DDDD");
    const struct {
        QString observacao;
        QByteArray l1, l2, l3;
    } casos[] = {
        {quarenta, B(1) + quarenta.toLatin1(), B(56), B(56) + B(1) + "    1.234,56"},
        {longa, B(1) + QByteArray(55, 'A'), B(1) + QByteArray(55, 'B'), B(1) + QByteArray(55, 'C') + B(1) + "    1.234,56"},
    };
    for (const auto& caso : casos) {
        const double nota = NotaCom(1, {{"OBSERVACOES_CORPO", caso.observacao}});
        ASSERT_FALSE(Roda({nota}));
        EXPECT_EQ(Linha(31), caso.l1);
        EXPECT_EQ(Linha(32), caso.l2);
        EXPECT_EQ(Linha(33), caso.l3);
        EXPECT_EQ(Linhas().size(), 36);
    }
}

// With controla_formulario other than 0 the numbers continue the company's number
// table from run to run, are stored with series 'U' and written back there.
TEST_F(Pintarel, NumbersContinueAcrossRuns) {
    const double primeira = NotaCom(1);
    const double segunda = NotaCom(1);
    const double outra = Nota(2, 0);
    Item(outra);
    ASSERT_FALSE(Roda({primeira, segunda, outra}));
    EXPECT_EQ(Linha(4), kEscDc2 + B(69) + "     101");
    EXPECT_EQ(Linha(40), kEscDc2 + B(69) + "     102");
    EXPECT_EQ(Numero(primeira), 101);
    EXPECT_EQ(Numero(segunda), 102);
    EXPECT_EQ(Numero(outra), 101);
    EXPECT_EQ(Serie(primeira), u"U");
    EXPECT_EQ(Sequencia(1), 102);
    EXPECT_EQ(Sequencia(2), 101);

    const double terceira = NotaCom(1);
    ASSERT_FALSE(Roda({terceira}));
    EXPECT_EQ(Linha(4), kEscDc2 + B(69) + "     103");
    EXPECT_EQ(Numero(terceira), 103);
    EXPECT_EQ(Sequencia(1), 103);
}

// A number another printed invoice already carries stops the run before the
// printer gets anything.
TEST_F(Pintarel, NumberAlreadyUsedStopsTheRunBeforeTheHandOver) {
    Nota(1, 101, {{"SITUACAO", u"I"}});
    const double nota = NotaCom(1);
    const std::optional<QString> erro = Roda({nota});
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(impressora.entregas, 0);
    EXPECT_EQ(Situacao(nota), u"A");
    EXPECT_EQ(Sequencia(1), 100);
}

// A refused hand-over names the queue and the kept copy; nothing is marked or
// numbered, and the file stays whole.
TEST_F(Pintarel, RefusedHandOverMarksNothingAndNamesTheQueue) {
    print::InstallRawDestination(nullptr);  // the print settings
    const testsupport::ScopedEnv gerenciador("TARVO_PRINT_SPOOLER", "true");
    const testsupport::ScopedEnv fila("TARVO_PRINT_QUEUE", "fila recusada");
    const double nota = NotaCom(2);
    db.Insert(QStringLiteral("TARVO.CLAUSULA_IN"), {{"CHAVE", 0}, {"NUMERO", nota}});
    try {
        impressao_nota_avulsa_pintarel(tela, tela.RDprint());
        ADD_FAILURE() << "handed over";
    } catch (const print::DeliveryError& e) {
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.contains(u"\"fila recusada\"")) << e.what();
        EXPECT_TRUE(texto.contains(e.Kept())) << e.what();
        QFile guardado(e.Kept());
        ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
        EXPECT_EQ(guardado.readAll(), Arquivo());
    }
    print::InstallRawDestination(&impressora);
    EXPECT_EQ(Linhas().size(), 36);
    EXPECT_EQ(Situacao(nota), u"A");
    EXPECT_EQ(Numero(nota), 4567);
    EXPECT_EQ(Sequencia(1), 100);
}

TEST_F(Pintarel, UnknownCodePageIsRefusedBeforeAnything) {
    const testsupport::ScopedEnv codigo("TARVO_PRINT_INVOICEFILECODEPAGE", "CP999");
    const double nota = NotaCom(1);
    const std::optional<QString> erro = Roda({nota});
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"CP999"));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("Nota.txt"))));
    EXPECT_EQ(impressora.entregas, 0);
    EXPECT_EQ(Situacao(nota), u"A");
}

}  // namespace
