// The trade bills written as a text file: the blocks byte for byte, the closing
// line, the hand-over to the port and the marks that follow it.
#include "../certificates/Posicoes.h"
#include "DuplicataFixture.h"
#include "platform/db/Query.h"
#include "U_Impressao_Duplicata_Jalvira.h"
#include "U_Impressao_Duplicata_Mirandel.h"
#include "U_Impressao_Duplicata_Selvono.h"
#include "framework/U_TARVO.h"
#include "platform/text/TExtenso.h"

namespace {

using duplicatafixture::ValorComPalavras;
using U_Impressao_Duplicata_Jalvira::impressao_duplicata_jalvira;
using U_Impressao_Duplicata_Mirandel::impressao_duplicata_mirandel;
using U_Impressao_Duplicata_Selvono::impressao_duplicata_selvono;

// Used to spell out the expected bytes, so a wrong count of blanks in a printed line fails the
// comparison instead of being trimmed away.
QByteArray B(int brancos) { return QByteArray(brancos, ' '); }

// A line of a bill's block as its form gives it: runs of blanks and field texts,
// each text at the column the runs before it bring it to.
struct Trecho {
    // Blanks counted from the end of the text before it, or from the left edge for the first run;
    // not an absolute column.
    int brancos;
    QString texto;
};
// Turns relative runs into absolute entries of page, line, column and text, with columns counted
// from 1. For {38, "001234"} and {17, "1.234,50"} the first text lands at 1 + 38 = 39 and the
// second at 39 + 6 + 17 = 62. Each entry goes on page 1, as the file is compared as a single page.
posicoes::Tabela NaLinha(int linha, std::initializer_list<Trecho> trechos) {
    posicoes::Tabela t;
    int coluna = 1;
    for (const Trecho& trecho : trechos) {
        coluna += trecho.brancos;
        t.push_back({1, linha, coluna, trecho.texto});
        // The text's own length moves the column too, so a field that is padded in print must be
        // given here with its padding, or the texts after it come out too far left.
        coluna += int(trecho.texto.size());
    }
    return t;
}
// The file as one page of lines, its line ends taken off.
QStringList Folha(const QByteArray& arquivo) { return {QString::fromLatin1(arquivo).remove(u'\r')}; }
// The amount in words in lines of 90, upper-cased in a to z.
QStringList Extenso(double valor) {
    QString texto = text::TExtenso::Words(valor);
    // Only the unaccented letters are raised; an accented letter stays in lower case, which
    // QString::toUpper would have changed as well.
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z') c = c.toUpper();
    // Taking a piece beyond the end gives an empty string, so callers can index all three entries
    // even when the words fit on one line.
    return {texto.mid(0, 90), texto.mid(90, 90), texto.mid(180, 90)};
}

class DuplicataArquivo : public duplicatafixture::DuplicataFixture {};

// With an invoice that has no receivable there is no block to write, yet the run succeeds: Imprime
// returns an error text on failure and nothing on success.
TEST_F(DuplicataArquivo, EmptySelectionWritesTheClosingLineAndStillHandsItOver) {
    for (auto layout : {impressao_duplicata_mirandel, impressao_duplicata_selvono, impressao_duplicata_jalvira}) {
        const double a = Nota(1);
        Seleciona({a});
        ASSERT_FALSE(Imprime(layout, a));
        EXPECT_EQ(Arquivo(), QByteArray("\x1b\x12\r\n"));
        EXPECT_EQ(Porta().right(4), QByteArray("\x1b\x12\r\n"));
    }
    // The file is written anew by each run, while the port keeps what every run sent: three
    // layouts of 4 bytes each make 12.
    EXPECT_EQ(Porta().size(), 12);
}

// A Mirandel block is 36 lines long, so two bills and the closing line make 2 * 36 + 1 = 73. The
// second block opens at index 36 and the closing line stands at index 72.
TEST_F(DuplicataArquivo, TwoMirandelBillsAreTwoBlocksHandedOverThenMarked) {
    const double a = Nota(1, {{"NOTA_SAIDA", 1234}});
    const double t1 = Receber(a, u"1234-1"_qs, 1234.5, QDate(2027, 1, 10));
    const double t2 = Receber(a, u"1234-2"_qs, 10, QDate(2026, 12, 1));
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_duplicata_mirandel, a));
    const QList<QByteArray> linhas = Linhas();
    // Must stop the test on a mismatch, because the fixed indexes below would otherwise reach past
    // the end of the list.
    ASSERT_EQ(linhas.size(), 73);
    EXPECT_EQ(linhas[0], QByteArray("\x1b\x0f"));
    EXPECT_EQ(linhas[36], QByteArray("\x1b\x0f"));
    EXPECT_EQ(linhas[72], QByteArray("\x1b\x12"));
    EXPECT_EQ(linhas[5], B(90) + "01/12/2026");
    // Both bills are looked up anywhere in the file, so the order in which the two come out is
    // left open; the indexed checks around this one read only texts the two bills share.
    EXPECT_TRUE(linhas.contains(B(38) + "001234" + B(17) + "1.234,50" + B(17) + "1234-1" + B(9) + "10/01/2027"));
    EXPECT_TRUE(linhas.contains(B(38) + "001234" + B(17) + "10,00" + B(17) + "1234-2" + B(9) + "01/12/2026"));
    EXPECT_EQ(linhas[16], B(47) + "CLIENTE DE TESTE LTDA");
    EXPECT_EQ(linhas[18], B(47) + "CUIABA" + B(54) + "MT");
    EXPECT_EQ(linhas[19], B(47) + "CUIABA - MT" + B(43) + "78000000");
    EXPECT_EQ(linhas[21], B(47) + "11222333000181" + B(43) + "131234567");
    EXPECT_TRUE(Arquivo().endsWith("\x1b\x12\r\n"));
    // No form feed separates the bills: the next one starts purely by line count, so a line more
    // or less in a block shifts every bill after it.
    EXPECT_EQ(Arquivo().count('\f'), 0);
    EXPECT_EQ(Porta(), Arquivo());
    // The run moves a printed receivable from G to I, and it does so for each bill of the invoice,
    // not just the first.
    EXPECT_EQ(Situacao(t1), u"I");
    EXPECT_EQ(Situacao(t2), u"I");
}

// The whole block of one Mirandel bill and of one Selvono bill, and the closing
// line after it.
TEST_F(DuplicataArquivo, EveryTextOfTheMirandelAndSelvonoBlocksStandsAtItsPlace) {
    const QStringList extenso = Extenso(1234.5);
    // The same four runs serve both forms, which differ only in the line they print them on: 10
    // for Mirandel and 11 for Selvono.
    const Trecho valores[] = {{38, QStringLiteral("001234")}, {17, QStringLiteral("1.234,50")}, {17, QStringLiteral("1234-1")},
                              {9, QStringLiteral("10/01/2027")}};
    const QString razao = QStringLiteral("CLIENTE DE TESTE LTDA"), endereco = QStringLiteral("RUA DAS FLORES 10");
    const QString esc = QStringLiteral("\x1b\x0f"), fim = QStringLiteral("\x1b\x12");
    posicoes::Tabela mirandel{{1, 1, 1, esc}, {1, 37, 1, fim}};
    for (const auto& linha : {NaLinha(6, {{90, QStringLiteral("01/12/2026")}}),
                              NaLinha(10, {valores[0], valores[1], valores[2], valores[3]}), NaLinha(17, {{47, razao}}),
                              NaLinha(18, {{47, endereco}}), NaLinha(19, {{47, QStringLiteral("CUIABA")}, {54, QStringLiteral("MT")}}),
                              NaLinha(20, {{47, QStringLiteral("CUIABA - MT")}, {43, QStringLiteral("78000000")}}),
                              NaLinha(21, {{47, endereco}}),
                              NaLinha(22, {{47, QStringLiteral("11222333000181")}, {43, QStringLiteral("131234567")}}),
                              NaLinha(25, {{47, extenso[0]}}), NaLinha(26, {{47, extenso[1]}}), NaLinha(27, {{47, extenso[2]}})})
        posicoes::Junta(mirandel, linha);
    posicoes::Tabela selvono{{1, 1, 1, esc}, {1, 38, 1, fim}};
    for (const auto& linha : {NaLinha(8, {{90, QStringLiteral("01/12/2026")}}),
                              NaLinha(11, {valores[0], valores[1], valores[2], valores[3]}), NaLinha(16, {{47, razao}}),
                              NaLinha(17, {{47, endereco}}),
                              NaLinha(18, {{47, QStringLiteral("CUIABA")}, {11, QStringLiteral("MT")}, {8, QStringLiteral("78000000")}}),
                              NaLinha(19, {{47, QStringLiteral("CUIABA - MT")}}),
                              NaLinha(20, {{47, QStringLiteral("11222333000181")}, {43, QStringLiteral("131234567")}}),
                              NaLinha(22, {{47, extenso[0]}}), NaLinha(23, {{47, extenso[1]}}), NaLinha(24, {{47, extenso[2]}})})
        posicoes::Junta(selvono, linha);
    const struct {
        const char* nome;
        notafixture::Layout layout;
        int linhas;
        // Refers to the tables built above, which must therefore outlive this array.
        const posicoes::Tabela& tabela;
    } casos[] = {{"Mirandel", impressao_duplicata_mirandel, 37, mirandel}, {"Selvono", impressao_duplicata_selvono, 38, selvono}};
    for (const auto& c : casos) {
        const double a = Nota(1, {{"NOTA_SAIDA", 1234}});
        Receber(a, u"1234-1"_qs, 1234.5, QDate(2027, 1, 10));
        Seleciona({a});
        ASSERT_FALSE(Imprime(c.layout, a)) << c.nome;
        // The table check speaks only of listed places, so the line count is tested on its own to
        // catch blank lines added or lost.
        EXPECT_EQ(Linhas().size(), c.linhas) << c.nome;
        const QStringList fora = positions::Misplaced(Folha(Arquivo()), c.tabela);
        EXPECT_TRUE(fora.isEmpty()) << c.nome << ":\n" << fora.join(u'\n').toStdString();
    }
}

// The receivable is cut off from its invoice and can be reached only through the order. A
// representative with commission type 3 makes the run fetch the bills by the order, and with type
// 1 the base statement stays and finds nothing.
TEST_F(DuplicataArquivo, BillsOfTheOrderReplaceTheBaseStatementOnlyWhenTheLoadBillsByCommission) {
    db.Insert(u"TARVO_FIN.REPRESENTANTE"_qs, {{"CODIGO_REPRESENTANTE", 3}, {"TIPO_COMISSAO", 3}});
    db.Insert(u"TARVO_FIN.REPRESENTANTE"_qs, {{"CODIGO_REPRESENTANTE", 1}, {"TIPO_COMISSAO", 1}});
    for (int comissao : {1, 3}) {
        const double a = Nota(1);
        const double t = Receber(a, u"1-1"_qs, 10, QDate(2027, 1, 10));
        // Without this the base statement would find the bill through the invoice, and both cases
        // would print.
        db.Exec(QStringLiteral("UPDATE \"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" SET SEQUENCIAL_NOTA_SAIDA = NULL "
                               "WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(t));
        // The first arg fills both places marked %1, as the load number and the order's key take
        // the invoice's key; the second fills the representative.
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = %1, CODIGO_REPRESENTANTE = %2 "
                               "WHERE SEQUENCIAL_PEDIDO = %1").arg(a).arg(comissao));
        Seleciona({a});
        // Kept before the run, because the type 3 run overwrites the screen's statement with the
        // text of Q_Duplicata_Rorovade.
        const QString base = sessao->tela.BaseDuplicata;
        ASSERT_FALSE(Imprime(impressao_duplicata_mirandel, a));
        const bool pedido = comissao == 3;
        // One Mirandel block and the closing line make 37; the closing line alone makes 1.
        EXPECT_EQ(Linhas().size(), pedido ? 37 : 1) << comissao;
        EXPECT_EQ(Situacao(t), pedido ? u"I" : u"G");
        EXPECT_EQ(sessao->tela.BaseDuplicata, pedido ? sessao->tela.Q_Duplicata_Rorovade().SQL().Text() : base);
    }
}

// Shows the order of the steps: the whole file is written first, then handed over, and the
// receivables are marked only after the port has taken it. A refusal comes back as the error text
// and leaves the bill at G, so it can be printed again.
TEST_F(DuplicataArquivo, RefusedHandOverMarksNothing) {
    for (auto layout : {impressao_duplicata_mirandel, impressao_duplicata_selvono}) {
        const double a = Nota(1);
        const double t = Receber(a, u"1-1"_qs, 10, QDate(2027, 1, 10));
        Seleciona({a});
        PortaRecusada();
        const std::optional<QString> erro = Imprime(layout, a);
        // Stops the test when there is no error, since the next line reads the text inside the
        // optional.
        ASSERT_TRUE(erro);
        EXPECT_TRUE(erro->contains(u"sem-pasta")) << erro->toStdString();
        EXPECT_EQ(Situacao(t), u"G");
        // The file is complete in spite of the refusal, closing line included.
        EXPECT_EQ(Linhas().size(), layout == impressao_duplicata_mirandel ? 37 : 38);
    }
}

// The words are cut at 90 characters without regard to word ends: 100 characters give 90 on the
// first line and the remaining 10 on the second.
TEST_F(DuplicataArquivo, SelvonoAmountInWordsOfHundredCharactersTakesTwoLines) {
    const double valor = ValorComPalavras(100);
    const double a = Nota(1);
    Receber(a, u"1-1"_qs, valor, QDate(2027, 1, 10));
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_duplicata_selvono, a));
    const QList<QByteArray> linhas = Linhas();
    ASSERT_EQ(linhas.size(), 38);
    const QByteArray palavras = text::TExtenso::Words(valor).toUpper().toLatin1();
    EXPECT_EQ(linhas[21], B(47) + palavras.left(90));
    EXPECT_EQ(linhas[22], B(47) + palavras.mid(90));
    // The unused third line still carries its 47 leading blanks, so it is not an empty line.
    EXPECT_EQ(linhas[23], B(47));
    EXPECT_EQ(linhas[17], B(47) + "CUIABA" + B(11) + "MT" + B(8) + "78000000");
}

// Adds the rows that Jalvira's bills look up: a town, reached by its code from the customer, and a
// kind of charge of type BO.
class Jalvira : public DuplicataArquivo {
protected:
    void SetUp() override {
        db.Insert(u"TARVO_FIN.CIDADE"_qs, {{"ID_CIDADE", 1}, {"CODIGO", 1}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
        db.Insert(u"TARVO_FIN.ESPECIE_COBRANCA"_qs, {{"ID_ESPECIE_COBRANCA", 2}, {"TIPO", u"BO"}});
    }
    // Returns the key of the invoice, not of the customer. The invoice columns are left at their
    // defaults, so a test that needs another invoice number updates it afterwards.
    double Cliente(const QString& endereco) {
        return Nota(1, {}, {{"ENDERECO", endereco}, {"CODIGO_CIDADE", 1}, {"BAIRRO", u"CENTRO"}});
    }
};

// The address has a fixed width: 70 characters lose their last 4, and 20 are filled with 46
// blanks. That keeps the district at column 39 + 66 + 10 + 1 = 116 whatever the address.
TEST_F(Jalvira, AddressIsFittedToSixtySixCharacters) {
    const struct {
        int tamanho;
        QByteArray impresso;
    } casos[] = {
        {70, QByteArray(66, 'R')},
        {20, QByteArray(20, 'R') + B(46)},
    };
    for (const auto& c : casos) {
        const double a = Cliente(QString(c.tamanho, u'R'));
        Receber(a, u"1-1"_qs, 10, QDate(2027, 1, 10));
        Seleciona({a});
        ASSERT_FALSE(Imprime(impressao_duplicata_jalvira, a));
        const QList<QByteArray> linhas = Linhas();
        ASSERT_EQ(linhas.size(), 38);
        EXPECT_EQ(linhas[16], B(39) + c.impresso + B(10) + "CENTRO") << c.tamanho;
        EXPECT_EQ(linhas[17], B(39) + "CUIABA" + B(56) + B(3) + "MT" + B(8) + "78000000");
    }
}

// Invoice 7 prints its two plain receivables, and the one with the BO kind is left out. Invoice 8
// has no receivable, so its bills are worked out from the payment condition of its order, one for
// each instalment.
TEST_F(Jalvira, CashReceivablesAndInstalmentsThatShareTheInvoiceTotal) {
    const double a = Cliente(u"RUA A"_qs);
    const double pago = Receber(a, u"7-1"_qs, 40, QDate(2027, 1, 10));
    Receber(a, u"7-2"_qs, 60, QDate(2027, 2, 10));
    Receber(a, u"7-3"_qs, 99, QDate(2027, 3, 10), {{"ID_ESPECIE_COBRANCA", 2}});
    const double b = Nota(1, {{"NOTA_SAIDA", 8}, {"VALOR_TOTAL", 100.0}}, {{"CODIGO_CIDADE", 1}});
    db.Insert(u"TARVO_VEN.CONDICAO_PAGAMENTO"_qs, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", 3}});
    // Counted from 01/12/2026, these days give 31/12/2026, 30/01/2027 and 01/03/2027. The total of
    // 100,00 is split into 33,33 twice, and the last instalment takes the remaining 33,34 so that
    // the sum is exact.
    for (int dias : {30, 60, 90})
        db.Insert(u"TARVO_VEN.PARCELA_CONDICAO"_qs, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", 3}, {"QUANTIDADE_DIAS", dias}});
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_CONDICAO_PAGAMENTO = 3 WHERE SEQUENCIAL_PEDIDO = %1").arg(b));
    db.Exec(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET NOTA_SAIDA = 7 WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(a));
    Seleciona({a, b});
    // Only one key is passed, yet both invoices print: the selection made above decides what comes
    // out.
    ASSERT_FALSE(Imprime(impressao_duplicata_jalvira, a));
    const QList<QByteArray> linhas = Linhas();
    // Five bills of 37 lines and the closing line, 186 in all.
    ASSERT_EQ(linhas.size(), 5 * 37 + 1);
    const QByteArray esperadas[] = {
        B(35) + "000007" + B(17) + "40,00" + B(17) + "7-1" + B(13) + "10/01/2027",
        B(35) + "000007" + B(17) + "60,00" + B(17) + "7-2" + B(13) + "10/02/2027",
        B(35) + "000008" + B(17) + "33,33" + B(17) + "8" + B(13) + "31/12/2026",
        B(35) + "000008" + B(17) + "33,33" + B(17) + "8" + B(13) + "30/01/2027",
        B(35) + "000008" + B(17) + "33,34" + B(17) + "8" + B(13) + "01/03/2027",
    };
    // The values stand on the eleventh line of each block, hence index 10 from the start of bill
    // i.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(linhas[i * 37 + 10], esperadas[i]) << i;
    // Unlike Mirandel and Selvono, Jalvira leaves the receivable unmarked after a successful run.
    EXPECT_EQ(Situacao(pago), u"G");
    EXPECT_EQ(Porta(), Arquivo());
}

// The whole block of one Jalvira bill, and the closing line after it.
TEST_F(Jalvira, EveryTextOfTheBlockStandsAtItsPlace) {
    const double a = Cliente(u"RUA DAS FLORES 10"_qs);
    db.Exec(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET NOTA_SAIDA = 1234 WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(a));
    Receber(a, u"1234-1"_qs, 1234.5, QDate(2027, 1, 10));
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_duplicata_jalvira, a));
    const QStringList extenso = Extenso(1234.5);
    // Address and town are given below with their padding, to 66 and 62 characters, because
    // NaLinha places the text that follows by the length of the one before it.
    posicoes::Tabela tabela{{1, 1, 1, QStringLiteral("\x1b\x0f")}, {1, 38, 1, QStringLiteral("\x1b\x12")}};
    for (const auto& linha :
         {NaLinha(7, {{98, QStringLiteral("01/12/2026")}}),
          NaLinha(11, {{35, QStringLiteral("001234")}, {17, QStringLiteral("1.234,50")}, {17, QStringLiteral("1234-1")},
                     {13, QStringLiteral("10/01/2027")}}),
          NaLinha(16, {{39, QStringLiteral("CLIENTE DE TESTE LTDA")}}),
          NaLinha(17, {{39, QStringLiteral("RUA DAS FLORES 10").leftJustified(66)}, {10, QStringLiteral("CENTRO")}}),
          NaLinha(18, {{39, QStringLiteral("CUIABA").leftJustified(62)}, {3, QStringLiteral("MT")}, {8, QStringLiteral("78000000")}}),
          NaLinha(19, {{39, QStringLiteral("CUIABA - MT")}}),
          NaLinha(20, {{39, QStringLiteral("11222333000181")}, {44, QStringLiteral("131234567")}}),
          NaLinha(22, {{39, extenso[0]}}), NaLinha(23, {{39, extenso[1]}}), NaLinha(24, {{39, extenso[2]}})})
        posicoes::Junta(tabela, linha);
    EXPECT_EQ(Linhas().size(), 38);
    const QStringList fora = positions::Misplaced(Folha(Arquivo()), tabela);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
}

}  // namespace
