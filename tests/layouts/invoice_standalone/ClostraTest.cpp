// The Clostra form's two item blocks (products from line 30, services from line
// 52) with their carry-over from page to page, its notes limit and its preview;
// and the one-page Zenquil and Pelumbo forms, which hand company 3 to it.
#include "BlocosFixture.h"
#include "U_ImpressaoNotaAvulsaPelumbo.h"
#include "U_Impressao_Nota_Avulsa_Clostra.h"
#include "U_Impressao_Nota_Avulsa_Zenquil.h"
#include "framework/Rotinas.h"

#include <QRegularExpression>

namespace {

using avulsafixture::ColumnValues;
using U_Impressao_Nota_Avulsa::Procedimento;
using U_Impressao_Nota_Avulsa_Clostra::impressao_nota_avulsa_clostra;

// Both texts are compared whole, with the amount joined on, so the blanks at their ends are part
// of the check: four after the dots here, one in kDeTransporte. Changing a blank moves the amount
// and fails every carry-over test.
const QString kATransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE ..... ");

// Shared set-up for all the tests below, those of the other two forms included. Its constructor
// runs anew for each test, so rows, callbacks and the preview switch do not pass from one test to
// the next, though they do last through several runs inside one test.
class Clostra : public blocosfixture::BlocosFixture {
protected:
    Clostra() {
        db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"CLOSTRA ALIMENTOS"}});
        // The clerk prints from the preview.
        printDialogs.onPreview = [](const print::PreviewRequest& r) { r.imprimir(); };
    }
    // Each note of its own ICMS group, reached through a product of the invoice.
    void NotasIcms(double nota, const QStringList& notas) {
        // The region code 5 given to MT is the DESTINO of each group item below, which is how a
        // customer's state leads to the note. The row is inserted on each call, so a test that
        // calls this twice must empty the tables in between.
        db.Insert(QStringLiteral("TARVO_MAT.ESTADO"), {{"UF", u"MT"}, {"CODIGO_REGIAO_UF", 5}});
        for (qsizetype i = 0; i < notas.size(); ++i) {
            // Groups count from 100 and their products from 9200 (9100 + 100), so note 0 belongs
            // to product 9200. A test that also makes its own products has to keep clear of these
            // codes; the one-page test does so by starting at 9201.
            const int grupo = 100 + int(i);
            db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", grupo}});
            db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"),
                      {{"SEQUENCIAL_GRUPO_ICMS", grupo}, {"DESTINO", 5}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                       {"CODIGO_SITUACAO_TRIBUTARIA", u"000"}, {"OBSERVACAO", notas[i]}});
            db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                      {{"SEQUENCIAL_PRODUTO", 9100 + grupo}, {"CODIGO_PRODUTO", 9100 + grupo}, {"SEQUENCIAL_GRUPO_ICMS", grupo}});
            // The item is what ties the note to the invoice: each note therefore also costs one
            // product line, described CORTE 0, CORTE 1 and so on, and shifts the line where the
            // notes begin.
            Item(nota, QStringLiteral("CORTE %1").arg(i), {{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9100 + grupo}});
        }
    }
};

// Ten product lines from line 30, the carried total on line 40; a continued page
// opens with the brought-forward line on 26 and holds nine more, then carries again.
TEST_F(Clostra, ProductsCarryOverTenLinesOnTheFirstPageAndNineOnContinuedPages) {
    // Nota takes the company and then the invoice number, which prints with six digits (3801 as
    // 003801). What it returns is the key that items, runs and status checks use, not that number.
    const double nota = Nota(3, 3801);
    Produtos(nota, 21);
    // The result of Imprime tests false when a run ends normally and equals "Abort" when it was
    // aborted. It is asserted, not just expected, because the page checks below mean nothing after
    // a stopped run.
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 3);
    // Coluna takes the column first and then the range of lines, while At takes the line first and
    // then the column. A last argument picks the page, and page 1 is read when it is left out.
    EXPECT_EQ(Coluna(16, 30, 39), Nomes(QStringLiteral("PRODUTO %1"), 1, 10));
    EXPECT_EQ(At(40, 28), kATransportar + u"100,00"_qs);
    EXPECT_EQ(At(26, 8, 2), kDeTransporte + u"100,00"_qs);
    // The brought-forward line takes 26, so nine products fit on 27 to 35 and the carry line moves
    // up from 40 to 36. At 10,00 a product the total grows from 100,00 to 190,00, and products 20
    // and 21 are left for page 3.
    EXPECT_EQ(Coluna(16, 27, 35, 2), Nomes(QStringLiteral("PRODUTO %1"), 11, 19));
    EXPECT_EQ(At(36, 28, 2), kATransportar + u"190,00"_qs);
    EXPECT_EQ(At(26, 8, 3), kDeTransporte + u"190,00"_qs);
    EXPECT_EQ(Coluna(16, 27, 28, 3), Nomes(QStringLiteral("PRODUTO %1"), 20, 21));
    // A continued page repeats the header with the server's time, voids its totals
    // and carrier boxes and shows the number at its foot; the last page holds them.
    for (int pagina : {2, 3}) {
        EXPECT_EQ(At(5, 100, pagina), u"003801");
        EXPECT_EQ(Fonte(5, 100, pagina), 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(At(19, 114, pagina)).hasMatch());
    }
    // The time marks a continued page, so the first page must leave its place empty even when more
    // pages follow.
    EXPECT_TRUE(At(19, 114, 1).isEmpty());
    for (int pagina : {1, 2}) {
        // Pages 1 and 2 are the ones that are continued, hence the asterisks instead of amounts
        // and the invoice number at the foot. Page 3 is the reverse: real totals and no number
        // there.
        EXPECT_EQ(At(66, 141, pagina), u"********");
        EXPECT_EQ(At(75, 141, pagina), u"*******");
        EXPECT_EQ(At(69, 71, pagina), u"003801");
    }
    EXPECT_EQ(At(66, 141, 3), u"1.234,56");
    EXPECT_TRUE(At(69, 71, 3).isEmpty());
    // Every run opens in the preview, and the switch stays on on the component.
    EXPECT_EQ(printDialogs.previews.size(), 1u);
    // The run does not restore this switch. The last test of the Zenquil suite depends on that,
    // since it expects the next form printed on the same screen to be previewed too.
    EXPECT_TRUE(tela.RDprint().OpcoesPreview.Preview);
    EXPECT_EQ(Situacao(nota), u"I");
}

TEST_F(Clostra, LongDescriptionsTakeLinesOf45UpToThe180thCharacter) {
    // The 100 characters make three lines (45, 45, 10). The 200 make four full ones, 4 x 45 = 180,
    // and the 20 letters H beyond them are dropped. A different letter for each piece shows at
    // once which cut went wrong.
    const QString cem = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    const QString duzentos = QString(45, u'D') + QString(45, u'E') + QString(45, u'F') + QString(45, u'G') + QString(20, u'H');
    const double nota = Nota(3, 3802);
    Item(nota, cem, {{"TIPO", u"P"}});
    Item(nota, duzentos, {{"TIPO", u"P"}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    // Seven lines are used, 30 to 36. The empty string expected on 37 is what proves that the
    // letters H were not printed as a fifth line.
    EXPECT_EQ(Coluna(16, 30, 37), (QStringList{cem.mid(0, 45), cem.mid(45, 45), cem.mid(90), duzentos.mid(0, 45),
                                                duzentos.mid(45, 45), duzentos.mid(90, 45), duzentos.mid(135, 45), QString()}));
}

// An item whose first line is the page's tenth carries its value over and goes
// on below the brought-forward line.
TEST_F(Clostra, ATenthLineThatBeginsAnItemMovesItsFurtherLinesToTheNextPage) {
    const QString longa = QString(45, u'A') + QString(20, u'B');
    const double nota = Nota(3, 3803);
    Produtos(nota, 9);
    Item(nota, longa, {{"TIPO", u"P"}, {"VALOR_TOTAL", 5.0}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(39, 16), longa.left(45));
    EXPECT_EQ(At(40, 28), kATransportar + u"95,00"_qs);
    EXPECT_EQ(At(26, 8, 2), kDeTransporte + u"95,00"_qs);
    EXPECT_EQ(At(27, 16, 2), longa.mid(45));
}

TEST_F(Clostra, ServicesOnlyCarryOverOnTheServiceLineAndGoOnFromLine53) {
    const double nota = Nota(3, 3804);
    Servicos(nota, 6, 100);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Coluna(20, 52, 56), Nomes(QStringLiteral("SERVICO %1"), 1, 5));
    EXPECT_EQ(At(52, 8), u"    001");
    EXPECT_EQ(At(52, 125), u"    100,00");
    EXPECT_EQ(At(57, 28), kATransportar + u"500,00"_qs);
    EXPECT_TRUE(At(30, 28).isEmpty());  // no product total, no product carry line
    EXPECT_EQ(At(52, 2, 2), kDeTransporte + u"500,00"_qs);
    EXPECT_EQ(At(53, 20, 2), u"SERVICO 6");
    // The products' brought-forward line stays away as well. Each block carries its own total, and
    // one without items must not print a zero carry on either page.
    EXPECT_TRUE(At(26, 8, 2).isEmpty());
}

TEST_F(Clostra, ServiceDescriptionsTakeLinesOf80AndALoneLastCharacterTheNextPass) {
    const QString cem = QString(80, u'A') + QString(20, u'B');
    const QString oitentaEUm = QString(80, u'C') + u'D';
    const double nota = Nota(3, 3805);
    Servico(nota, cem);
    Servico(nota, oitentaEUm);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(Coluna(20, 52, 55), (QStringList{cem.left(80), cem.mid(80), oitentaEUm.left(80), u"D"_qs}));
    EXPECT_EQ(Paginas(), 1);
}

// While products remain the last service waits; it follows the last product,
// on its page, below the services' brought-forward line.
TEST_F(Clostra, TheLastServiceWaitsForTheLastProduct) {
    const double nota = Nota(3, 3806);
    Produtos(nota, 15);
    Servicos(nota, 3, 100);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Coluna(20, 52, 54), (QStringList{u"SERVICO 1"_qs, u"SERVICO 2"_qs, QString()}));
    // The services' carry line goes directly under the last service printed, here 54 after two
    // services. It is on 57 in the services-only test just because five services came before it.
    EXPECT_EQ(At(54, 28), kATransportar + u"200,00"_qs);
    EXPECT_EQ(At(52, 2, 2), kDeTransporte + u"200,00"_qs);
    EXPECT_EQ(At(53, 20, 2), u"SERVICO 3");
    EXPECT_EQ(At(31, 16, 2), u"PRODUTO 15");
}

// Each withheld-tax line shows the invoice's total so far, once per service,
// after its last description line.
TEST_F(Clostra, WithheldIncomeTaxLinesShowTheRunningTotal) {
    const double nota = Nota(3, 3807);
    // One percent of 1000 is 10,00 and of 500 is 5,00, so the second tax line shows 15,00 and not
    // 5,00. The block fills exactly: 52 text, 53 tax, 54 and 55 the 80 and 20 letters X, 56 tax.
    Servico(nota, QStringLiteral("CONSULTORIA"), 1000, 1);
    Servico(nota, QString(100, u'X'), 500, 1);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(At(53, 8), u"Imposto de Renda Retido na Fonte 1% : 10,00");
    EXPECT_EQ(Fonte(53, 8), 32);
    EXPECT_EQ(At(56, 8), u"Imposto de Renda Retido na Fonte 1% : 15,00");
    EXPECT_EQ(At(55, 20), QString(20, u'X'));
}

TEST_F(Clostra, EachInvoiceOfARunKeepsItsOwnTotals) {
    const double primeira = Nota(3, 3808);
    const double segunda = Nota(3, 3809);
    for (double nota : {primeira, segunda}) {
        // Eleven products force a second page for each invoice, which gives pages 1 and 2 to the
        // first and 3 and 4 to the second. FRETE is the last service, so it waits for PRODUTO 11
        // and its tax line appears on the second page of each pair.
        Produtos(nota, 11);
        Servico(nota, QStringLiteral("FRETE"), 300, 10);
    }
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {primeira, segunda}));
    ASSERT_EQ(Paginas(), 4);
    for (int pagina : {1, 3}) {
        // If the totals were not reset between invoices, page 3 would carry 210,00 (110,00 from
        // the first invoice plus 100,00) and page 4 would show 60,00 of tax. Equal amounts in both
        // pairs rule that out.
        EXPECT_EQ(At(40, 28, pagina), kATransportar + u"100,00"_qs);
        EXPECT_EQ(At(26, 8, pagina + 1), kDeTransporte + u"100,00"_qs);
        EXPECT_EQ(At(53, 8, pagina + 1), u"Imposto de Renda Retido na Fonte 10% : 30,00");
    }
}

// Twenty note lines print below the items; a twenty-first stops the run with the
// item-limit message, and the invoice is not marked.
TEST_F(Clostra, NotesOfTheItemAreaStopAtTwentyLines) {
    // Notes are cut at 133 characters, so 399 make exactly three lines. Six of them give 18, and
    // the 266 letters C of the invoice's own note add two, which reaches the limit of 20 with no
    // line to spare.
    const QString nota399 = QString(133, u'N') + QString(133, u'O') + QString(133, u'P');
    for (const bool vinteEUm : {false, true}) {
        SCOPED_TRACE(vinteEUm);
        const double nota = Nota(3, 3810, {{"OBSERVACOES_CORPO", QString(266, u'C')}});
        QStringList notas(6, nota399);
        for (qsizetype i = 0; i < notas.size(); ++i) notas[i][0] = QChar(char16_t(u'1' + i));  // distinct notes
        if (vinteEUm) notas << u"NOTA CURTA"_qs;
        // NotasIcms inserts the same state, groups and products on each pass. Without the deletes
        // the second pass would meet the rows of the first.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.ITEM_GRUPO_ICMS\"; DELETE FROM \"TARVO_VEN.GRUPO_ICMS\";"
                               "DELETE FROM \"TARVO_VEN.PRODUTO\"; DELETE FROM \"TARVO_MAT.ESTADO\";"));
        NotasIcms(nota, notas);
        if (vinteEUm) {
            // The expected message is announced before the run, since it comes up while the
            // invoice is being printed. This pass has seven product items and 21 note lines; it is
            // the notes that go over the limit.
            dialogs.ExpectMessage(U_Impressao_Nota_Avulsa::kMaisItens);
            EXPECT_EQ(Imprime(impressao_nota_avulsa_clostra, {nota}), u"Abort");
            EXPECT_EQ(Situacao(nota), u"A");
            // An abort in the middle of an invoice must still close the print document; otherwise
            // the next run would find one open.
            EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
            continue;
        }
        ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
        // Six product lines from 30, one blank line, then the notes from 37 to 56.
        EXPECT_EQ(At(37, 16), QString(133, u'C'));
        EXPECT_EQ(At(56, 16), QString(133, u'P'));
        EXPECT_EQ(Situacao(nota), u"I");
    }
}

// The last product held back for more than 12 waiting services, with its block
// not full, would leave nothing to place: it is placed at once and every row prints.
TEST_F(Clostra, TheLastProductHeldBackForManyServicesNeverHangsTheRun) {
    const double nota = Nota(3, 3811);
    Produtos(nota, 1);
    // Two waits meet here: the last service waits for the last product, while the last product is
    // held back because 13 services are more than 12. If neither gave way, no page could make
    // progress.
    Servicos(nota, 13, 10);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(30, 16), u"PRODUTO 1");
    // The services split 5, 5 and 3. Page 1 starts on 52, while later pages start on 53 under the
    // brought-forward line. Ten services of 10,00 come before page 3, hence the 100,00 checked on
    // it.
    QStringList servicos = Coluna(20, 52, 56, 1) + Coluna(20, 53, 57, 2) + Coluna(20, 53, 55, 3);
    EXPECT_EQ(servicos, Nomes(QStringLiteral("SERVICO %1"), 1, 13));
    EXPECT_EQ(At(52, 2, 3), kDeTransporte + u"100,00"_qs);
    EXPECT_EQ(Situacao(nota), u"I");
}

TEST_F(Clostra, CancelledPrintDialogOpensPrintsAndMarksNothing) {
    const double nota = Nota(3, 3812);
    Produtos(nota, 1);
    // Returning false from the set-up callback stands for the clerk pressing cancel. Cancelling is
    // an ordinary end and not an abort, so the result is false as after a good run; the document
    // count and the status A tell the two apart.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_TRUE(printDialogs.previews.empty());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    EXPECT_EQ(Situacao(nota), u"A");
}

// The header, the first four receivables, the service-tax boxes, the totals and
// carrier, the lines by nature and the first eight classifications.
TEST_F(Clostra, FirstPageBlocks) {
    const double nota = Nota(3, 3813, {{"TIPO_FRETE", u"C"}, {"FRETE", 77.0}, {"OBSERVACOES_ADICIONAIS", QString(75, u'Z')}},
                             {{"TIPO_PESSOA", u"E"}});
    // One more receivable and one more classification are made than the form has places for. The
    // fifth and the ninth must be left out without disturbing the ones before them.
    for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
    for (int i = 1; i <= 9; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QString::number(i)}, {"CODIGO_NCM", u"0201"}});
        db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                  {{"SEQUENCIAL_PRODUTO", 9200 + i}, {"CODIGO_PRODUTO", 9200 + i}, {"ID_CLASSIFICACAO_FISCAL", i}});
        Item(nota, QStringLiteral("CORTE %1").arg(i), {{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9200 + i}});
    }
    Item(nota, u"MANUTENCAO"_qs, {{"TIPO", u"S"}, {"CODIGO_PRODUTO", 9201}, {"VALOR_TOTAL", 200.0}, {"ISS", 5.0}});
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 11}, {"IMPOSTO_DEBITADO", 10.0}});
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 1}, {"CODIGO_TIPO_TRIBUTACAO", 1},
               {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 120.0}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(At(7, 102), u"XX");
    EXPECT_EQ(At(12, 58), u"5.101");
    EXPECT_EQ(At(15, 110), u"00.000.000/0000-00");
    EXPECT_EQ(At(19, 104), u"ISENTO");
    // The fourth receivable has the last place, column 139. Its number, and its amount of 10 x 4,
    // are padded on the left to 20 characters, and the blanks belong to the comparison.
    EXPECT_EQ(At(26, 139), Rotinas::PreencheEsquerda(u"9-4"_qs, 20));
    EXPECT_EQ(At(29, 139), Rotinas::PreencheEsquerda(u"40,00"_qs, 20));
    EXPECT_EQ(At(56, 144), u"       5,0");
    EXPECT_EQ(At(59, 144), u"     10,00");
    EXPECT_EQ(At(62, 144), u"    200,00");
    EXPECT_EQ(At(68, 23), u"0,00");  // freight the sender pays
    EXPECT_EQ(At(78, 12), QString(70, u'Z'));
    EXPECT_EQ(At(79, 12), QString(5, u'Z'));
    EXPECT_EQ(At(79, 93), u"   5101");
    // Clostra puts this heading on 80, under the first line by nature on 79. Zenquil and Pelumbo
    // put theirs one line above it.
    EXPECT_EQ(At(80, 92), u"Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    EXPECT_EQ(At(85, 91), u"1-0201");
    // Classifications run across in fours at columns 91, 107, 123 and 139, first on 85 and then on
    // 86. The eighth is therefore the last place of the second row.
    EXPECT_EQ(At(86, 139), u"8-0201");
}

// A one-page invoice with every printed column: eight classified products and one
// with an ICMS note, a service with withheld income tax, four receivables, the
// service tax, the lines by nature.
TEST_F(Clostra, PrintsAOnePageInvoiceAtItsPlaces) {
    const double nota = NotaCheia(3, 3801, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
    for (int i = 1; i <= 8; ++i) {
        Produto(9200 + i, QStringLiteral("000%1").arg(i));
        Item(nota, QStringLiteral("CORTE %1").arg(i),
             i == 1 ? ColumnValues{{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9201}, {"QUANTIDADE", 2.5}, {"IPI", 5.0}}
                    : ColumnValues{{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9200 + i}});
    }
    NotasIcms(nota, {u"DIFERIMENTO PARCIAL"_qs});
    Item(nota, u"MANUTENCAO"_qs, {{"TIPO", u"S"}, {"VALOR_TOTAL", 200.0}, {"ISS", 5.0}, {"IRRF", 1.0}});
    for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 11}, {"IMPOSTO_DEBITADO", 10.0}});
    LinhaPorNatureza(nota);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 1);
    // Each entry is page, line, column and text. Blanks inside a text are checked as well, so an
    // entry made only of blanks states that nothing may be printed in that place.
    const std::vector<positions::Placement> lugares{
        {1, 5, 100, u"003801"_qs},
        {1, 7, 102, u"XX"_qs},
        {1, 12, 12, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {1, 12, 58, u"5.101"_qs},
        {1, 15, 12, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 15, 110, u"11.222.333/0001-81"_qs},
        {1, 15, 144, u"01/12/2026"_qs},
        {1, 17, 12, u"RUA DAS FLORES 10"_qs},
        {1, 17, 86, u"CENTRO"_qs},
        {1, 17, 120, u"78000000"_qs},
        {1, 17, 144, u"02/12/2026"_qs},
        {1, 19, 12, u"CUIABA"_qs},
        {1, 19, 80, u"6533330000"_qs},
        {1, 19, 97, u"MT"_qs},
        {1, 19, 104, u"131234567"_qs},
        {1, 19, 114, u"        "_qs},  // the server's time on continued pages only
        {1, 26, 59, Rotinas::PreencheEsquerda(u"9-1"_qs, 20)},
        {1, 28, 59, Rotinas::PreencheEsquerda(u"01/01/2027"_qs, 20)},
        {1, 29, 59, Rotinas::PreencheEsquerda(u"10,00"_qs, 20)},
        {1, 26, 85, Rotinas::PreencheEsquerda(u"9-2"_qs, 20)},
        {1, 28, 85, Rotinas::PreencheEsquerda(u"02/01/2027"_qs, 20)},
        {1, 29, 85, Rotinas::PreencheEsquerda(u"20,00"_qs, 20)},
        {1, 26, 113, Rotinas::PreencheEsquerda(u"9-3"_qs, 20)},
        {1, 28, 113, Rotinas::PreencheEsquerda(u"03/01/2027"_qs, 20)},
        {1, 29, 113, Rotinas::PreencheEsquerda(u"30,00"_qs, 20)},
        {1, 26, 139, Rotinas::PreencheEsquerda(u"9-4"_qs, 20)},
        {1, 28, 139, Rotinas::PreencheEsquerda(u"04/01/2027"_qs, 20)},
        {1, 29, 139, Rotinas::PreencheEsquerda(u"40,00"_qs, 20)},
        {1, 30, 7, u"   9201"_qs},
        {1, 30, 16, u"CORTE 1"_qs},
        {1, 30, 64, u"  002,5"_qs},
        {1, 30, 73, u"0001"_qs},
        {1, 30, 78, u"000"_qs},
        {1, 30, 84, u"KG"_qs},
        {1, 30, 91, u" 10,50"_qs},
        {1, 30, 104, u"     5,00"_qs},
        {1, 30, 125, u"     52,50"_qs},
        {1, 30, 139, u"12"_qs},
        {1, 30, 144, u"5,0"_qs},
        {1, 37, 16, u"CORTE 8"_qs},
        {1, 38, 16, u"CORTE 0"_qs},
        {1, 40, 16, u"ENTREGAR PELA MANHA"_qs},
        {1, 41, 16, u"DIFERIMENTO PARCIAL"_qs},
        {1, 52, 8, u"    002"_qs},
        {1, 52, 20, u"MANUTENCAO"_qs},
        {1, 52, 108, u"     5,00"_qs},
        {1, 52, 125, u"    200,00"_qs},
        {1, 53, 8, u"Imposto de Renda Retido na Fonte 1% : 2,00"_qs},
        {1, 56, 144, u"       5,0"_qs},
        {1, 59, 144, u"     10,00"_qs},
        {1, 62, 144, u"    200,00"_qs},
        {1, 66, 23, u"1.000,00"_qs},
        {1, 66, 52, u"120,00"_qs},
        {1, 66, 83, u"0,00"_qs},
        {1, 66, 111, u"0,00"_qs},
        {1, 66, 141, u"1.234,56"_qs},
        {1, 68, 23, u"80,00"_qs},
        {1, 68, 52, u"0,00"_qs},
        {1, 68, 83, u"15,25"_qs},
        {1, 68, 111, u"7,50"_qs},
        {1, 68, 141, u"1.234,56"_qs},
        {1, 71, 12, u"TRANSPORTES PANTANAL"_qs},
        {1, 71, 93, u"2"_qs},
        {1, 71, 98, u"QRT4B21"_qs},
        {1, 71, 130, u"33444555000102"_qs},
        {1, 73, 12, u"BR-364 KM 10"_qs},
        {1, 73, 87, u"VARZEA GRANDE"_qs},
        {1, 73, 114, u"MT"_qs},
        {1, 73, 133, u"132223334"_qs},
        {1, 75, 15, u"42"_qs},
        {1, 75, 30, u"CAIXAS"_qs},
        {1, 75, 116, u"1830,500"_qs},
        {1, 75, 141, u"1790,250"_qs},
        {1, 78, 12, u"MANTER RESFRIADO"_qs},
        {1, 79, 93, u"   5101"_qs},
        {1, 79, 101, u"1.000,00"_qs},  // the base's blanks under the code's last digits
        {1, 79, 111, u"BASE REDUZIDA"_qs},
        {1, 79, 129, u"      120,00"_qs},
        {1, 79, 146, u"12,00"_qs},
        {1, 80, 92, u"Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"_qs},
        {1, 85, 91, u"0001-0201"_qs}, {1, 85, 107, u"0002-0201"_qs}, {1, 85, 123, u"0003-0201"_qs}, {1, 85, 139, u"0004-0201"_qs},
        {1, 86, 91, u"0005-0201"_qs}, {1, 86, 107, u"0006-0201"_qs}, {1, 86, 123, u"0007-0201"_qs}, {1, 86, 139, u"0008-0201"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
    EXPECT_EQ(Fonte(5, 100), 8);
    EXPECT_EQ(Fonte(53, 8), 32);
}

// An exempt customer's invoice under CIF without a carrier whose products carry to
// a second page: the places that change, the carry lines and the server's time.
TEST_F(Clostra, PrintsAContinuedExemptInvoiceAtItsPlaces) {
    // The first 45 characters end in the three blanks after QUARTOS, so the cut falls just before
    // DIANTEIROS. A form that trimmed or collapsed the blanks would break the text elsewhere.
    const QString descricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS   DIANTEIROS E TRASEIROS"_qs;
    const double nota = Nota(3, 3802, {{"TIPO_FRETE", u"C"}, {"FRETE", 77.0}}, {{"TIPO_PESSOA", u"E"}, {"CGC", db::Value()}});
    Item(nota, descricao, {{"TIPO", u"P"}});
    Produtos(nota, 10, 10, 2);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 2);
    std::vector<positions::Placement> lugares{
        {1, 30, 16, descricao.left(45)},
        {1, 31, 16, descricao.mid(45)},
        {1, 39, 16, u"PRODUTO 9"_qs},
        {1, 40, 28, kATransportar + u"132,50"_qs},
        {2, 5, 100, u"003802"_qs},
        {2, 7, 102, u"XX"_qs},
        {2, 19, 114, u"14:05:09"_qs},
        {2, 26, 8, kDeTransporte + u"132,50"_qs},
        {2, 27, 16, u"PRODUTO 10"_qs},
        {2, 28, 16, u"PRODUTO 11"_qs},
        {2, 68, 23, u"0,00"_qs},
        {2, 71, 12, u"O PROPRIO"_qs},
        {2, 71, 93, u"1"_qs},
    };
    // The customer's boxes belong to the header, which is repeated, so the zero tax number for the
    // null CGC and the ISENTO mark are expected on both pages. The freight and carrier entries
    // above are for page 2 alone, as the last page holds them.
    for (int pagina : {1, 2}) {
        lugares.push_back({pagina, 15, 110, u"00.000.000/0000-00"_qs});
        lugares.push_back({pagina, 19, 104, u"ISENTO"_qs});
    }
    EXPECT_TRUE(NosLugares(lugares));
}

// --- Zenquil and Pelumbo ---------------------------------------------------------

struct Forma {
    const char* nome;
    Procedimento layout;
    int primeiraItem;  // the first item line
    int linhaNumero, colunaNumero, fonteNumero;
    int linhaTitulos;
    int linhaPlaca, colunaPlaca;
};
const Forma kZenquil{"Zenquil", U_Impressao_Nota_Avulsa_Zenquil::impressao_nota_avulsa_zenquil, 35, 4, 106, 32, 26, 68, 104};
const Forma kPelumbo{"Pelumbo", U_ImpressaoNotaAvulsaPelumbo::ImpressaoNotaAvulsaPelumbo, 32, 1, 127, 8, 23, 65, 107};
// The array holds copies and must stay below the two objects it is made from, because objects at
// this level of one source file are initialised in the order they are written.
const Forma kFormas[] = {kZenquil, kPelumbo};

using Zenquil = Clostra;

// Products and services in one list, 20 counted lines at most: a 21st line of
// any kind (item, description line, note line) stops the run with the message.
TEST_F(Zenquil, TwentyLinesOfItemsPrintAndATwentyFirstOfAnyKindStopsTheRun) {
    const struct {
        const char* caso;
        int itens;
        // Each refused case reaches 21 in its own way: 21 items; 19 items plus one of 46
        // characters, which needs two lines; 20 items plus one note line. The last item is created
        // apart from the loop so that its text can vary.
        QString descricaoUltimo;
        QString observacao;
        bool cabe;
    } casos[] = {
        {"20 items", 20, u"ULTIMO"_qs, {}, true},
        {"21 items", 21, u"ULTIMO"_qs, {}, false},
        {"a description line", 20, QString(46, u'L'), {}, false},
        {"a note line", 20, u"ULTIMO"_qs, u"OBSERVACAO"_qs, false},
    };
    for (const Forma& f : kFormas) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(f.nome) + ": " + caso.caso);
            const double nota = Nota(1, 3814, {{"OBSERVACOES_CORPO", caso.observacao}});
            for (int i = 1; i < caso.itens; ++i)
                Item(nota, QStringLiteral("ITEM %1").arg(i), {{"TIPO", i % 2 ? u"P" : u"S"}});
            Item(nota, caso.descricaoUltimo, {{"TIPO", u"S"}});
            if (!caso.cabe) {
                dialogs.ExpectMessage(U_Impressao_Nota_Avulsa::kMaisItens);
                EXPECT_EQ(Imprime(f.layout, {nota}), u"Abort");
                EXPECT_EQ(Situacao(nota), u"A");
                continue;
            }
            ASSERT_FALSE(Imprime(f.layout, {nota}));
            EXPECT_EQ(At(f.primeiraItem, 20), u"ITEM 1");
            EXPECT_EQ(At(f.primeiraItem + 1, 20), u"ITEM 2");  // a service among the products
            EXPECT_EQ(At(f.primeiraItem + 19, 20), u"ULTIMO");
            EXPECT_EQ(Situacao(nota), u"I");
        }
    }
}

TEST_F(Zenquil, EachFormPrintsItsBlocksAtItsOwnLines) {
    const QString cem = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        const double nota = Nota(1, 3815, {{"OBSERVACOES_CORPO", u"ENTREGA"_qs}, {"PLACA_VEICULO", u"ABC1234"_qs}});
        for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("3815-%1").arg(i), 10.0 * i, i);
        Item(nota, cem);
        ASSERT_FALSE(Imprime(f.layout, {nota}));
        EXPECT_EQ(At(f.linhaNumero, f.colunaNumero), u"003815");
        EXPECT_EQ(Fonte(f.linhaNumero, f.colunaNumero), f.fonteNumero);
        // The font of the number serves here to tell the forms apart: 32 is Zenquil's value in the
        // table and 8 is Pelumbo's. Giving both the same font would break this check.
        EXPECT_EQ(At(6, 108), f.fonteNumero == 32 ? QStringLiteral("XX") : QString());  // Zenquil's mark only
        // The note follows on the line right after the third description line. These forms leave
        // no blank line between items and notes, as Clostra does.
        EXPECT_EQ(Coluna(20, f.primeiraItem, f.primeiraItem + 3), (QStringList{cem.left(45), cem.mid(45, 45), cem.mid(90), u"ENTREGA"_qs}));
        EXPECT_EQ(At(f.linhaTitulos, 139), Rotinas::PreencheEsquerda(u"3815-4"_qs, 20));
        // The receivables stand at columns 59, 85, 113 and 139, and a fifth would come 26 further
        // on. The empty place at 165 shows that it was left out.
        EXPECT_TRUE(At(f.linhaTitulos, 165).isEmpty());
        EXPECT_EQ(At(f.linhaPlaca, f.colunaPlaca), u"ABC1234");
        EXPECT_EQ(Fonte(f.linhaPlaca, f.colunaPlaca), 32);
        EXPECT_EQ(Situacao(nota), u"I");
    }
}

// Every place of each form, for a full invoice (eight classified items, the first
// of two description lines, four receivables, a line by nature) and for an exempt
// customer's invoice under CIF without a carrier, with an ICMS note.
struct LugaresDaForma {
    const Forma& forma;
    std::vector<positions::Placement> cheia, isenta;
};

// This has to be defined above the two tables, since they call left and mid on it while they are
// being initialised.
const QString kDescricaoZenquil = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS   DIANTEIROS E TRASEIROS"_qs;

const LugaresDaForma kLugaresZenquil{kZenquil, {
    {1, 6, 108, u"XX"_qs},
    {1, 4, 106, u"003816"_qs},
    {1, 14, 12, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
    {1, 14, 58, u"5.101"_qs},
    {1, 18, 12, u"1001 - CLIENTE DE TESTE LTDA"_qs},
    {1, 18, 110, u"11.222.333/0001-81"_qs},
    {1, 18, 149, u"01/12/2026"_qs},
    {1, 21, 12, u"RUA DAS FLORES 10"_qs},
    {1, 21, 86, u"CENTRO"_qs},
    {1, 21, 120, u"78000000"_qs},
    {1, 20, 149, u"02/12/2026"_qs},
    {1, 23, 12, u"CUIABA"_qs},
    {1, 23, 66, u"6533330000"_qs},
    {1, 23, 97, u"MT"_qs},
    {1, 23, 104, u"131234567"_qs},
    {1, 26, 59, u"9-1"_qs.rightJustified(20)}, {1, 28, 59, u"01/01/2027"_qs.rightJustified(20)}, {1, 29, 59, u"10,00"_qs.rightJustified(20)},
    {1, 26, 85, u"9-2"_qs.rightJustified(20)}, {1, 28, 85, u"02/01/2027"_qs.rightJustified(20)}, {1, 29, 85, u"20,00"_qs.rightJustified(20)},
    {1, 26, 113, u"9-3"_qs.rightJustified(20)}, {1, 28, 113, u"03/01/2027"_qs.rightJustified(20)}, {1, 29, 113, u"30,00"_qs.rightJustified(20)},
    {1, 26, 139, u"9-4"_qs.rightJustified(20)}, {1, 28, 139, u"04/01/2027"_qs.rightJustified(20)}, {1, 29, 139, u"40,00"_qs.rightJustified(20)},
    {1, 35, 11, u"   9201"_qs},
    {1, 35, 20, kDescricaoZenquil.left(45)},
    {1, 35, 79, u"  002,5"_qs},
    {1, 35, 91, u"000"_qs},
    {1, 35, 99, u"KG"_qs},
    {1, 35, 109, u" 10,50"_qs},
    {1, 35, 124, u"    5,0000"_qs},
    {1, 35, 145, u"     52,50"_qs},
    {1, 35, 157, u"12,0"_qs},
    {1, 36, 20, kDescricaoZenquil.mid(45)},
    {1, 43, 20, u"CORTE 8"_qs},
    {1, 44, 20, u"ENTREGAR PELA MANHA"_qs},
    {1, 61, 23, u"1.000,00"_qs},
    {1, 61, 52, u"120,00"_qs},
    {1, 61, 83, u"0,00"_qs},
    {1, 61, 111, u"0,00"_qs},
    {1, 61, 141, u"1.234,56"_qs},
    {1, 64, 23, u"80,00"_qs},
    {1, 64, 52, u"0,00"_qs},
    {1, 64, 83, u"15,25"_qs},
    {1, 64, 111, u"7,50"_qs},
    {1, 64, 141, u"1.234,56"_qs},
    {1, 68, 12, u"TRANSPORTES PANTANAL"_qs},
    {1, 68, 99, u"2"_qs},
    {1, 68, 104, u"QRT4B21"_qs},
    {1, 68, 133, u"33444555000102"_qs},
    {1, 71, 12, u"BR-364 KM 10"_qs},
    {1, 71, 87, u"VARZEA GRANDE"_qs},
    {1, 71, 127, u"MT"_qs},
    {1, 71, 133, u"132223334"_qs},
    {1, 73, 15, u"42"_qs},
    {1, 73, 28, u"CAIXAS"_qs},
    {1, 73, 120, u"1830,500"_qs},
    {1, 73, 141, u"1790,250"_qs},
    {1, 79, 12, u"MANTER RESFRIADO"_qs},
    {1, 78, 97, u"Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"_qs},
    {1, 79, 98, u"   5101"_qs},
    {1, 79, 105, u"   1.000,00"_qs},  // its first column under the code's last digit
    {1, 79, 117, u"BASE REDUZIDA"_qs},
    {1, 79, 135, u"      120,00"_qs},
    {1, 79, 152, u"12,00"_qs},
    {1, 85, 91, u"0001-0201"_qs}, {1, 85, 107, u"0002-0201"_qs}, {1, 85, 123, u"0003-0201"_qs}, {1, 85, 139, u"0004-0201"_qs},
    {1, 86, 91, u"0005-0201"_qs}, {1, 86, 107, u"0006-0201"_qs}, {1, 86, 123, u"0007-0201"_qs}, {1, 86, 139, u"0008-0201"_qs},
}, {
    {1, 18, 110, u"00.000.000/0000-00"_qs},
    {1, 23, 104, u"ISENTO"_qs},
    {1, 35, 20, u"ITEM"_qs},
    {1, 36, 20, u"DIFERIMENTO PARCIAL"_qs},
    {1, 64, 23, u"0,00"_qs},
    {1, 68, 12, u"O PROPRIO"_qs},
    {1, 68, 99, u"1"_qs},
    {1, 79, 12, QString(70, u'A')},
    {1, 80, 12, u"FIM"_qs},
}};

// Most rows lie three lines above Zenquil's (35 becomes 32, 61 becomes 58), but this is no plain
// shift: the second date moves up two, from 20 to 18, the carrier's address four, from 71 to 67,
// and the plate goes from column 104 to 107. A change to one table cannot simply be copied to the
// other.
const LugaresDaForma kLugaresPelumbo{kPelumbo, {
    {1, 6, 108, u"  "_qs},  // no mark
    {1, 1, 127, u"003816"_qs},
    {1, 11, 12, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
    {1, 11, 58, u"5.101"_qs},
    {1, 15, 12, u"1001 - CLIENTE DE TESTE LTDA"_qs},
    {1, 15, 110, u"11.222.333/0001-81"_qs},
    {1, 15, 149, u"01/12/2026"_qs},
    {1, 18, 12, u"RUA DAS FLORES 10"_qs},
    {1, 18, 86, u"CENTRO"_qs},
    {1, 18, 120, u"78000000"_qs},
    {1, 18, 149, u"02/12/2026"_qs},
    {1, 20, 12, u"CUIABA"_qs},
    {1, 20, 66, u"6533330000"_qs},
    {1, 20, 97, u"MT"_qs},
    {1, 20, 104, u"131234567"_qs},
    {1, 23, 59, u"9-1"_qs.rightJustified(20)}, {1, 25, 59, u"01/01/2027"_qs.rightJustified(20)}, {1, 26, 59, u"10,00"_qs.rightJustified(20)},
    {1, 23, 85, u"9-2"_qs.rightJustified(20)}, {1, 25, 85, u"02/01/2027"_qs.rightJustified(20)}, {1, 26, 85, u"20,00"_qs.rightJustified(20)},
    {1, 23, 113, u"9-3"_qs.rightJustified(20)}, {1, 25, 113, u"03/01/2027"_qs.rightJustified(20)}, {1, 26, 113, u"30,00"_qs.rightJustified(20)},
    {1, 23, 139, u"9-4"_qs.rightJustified(20)}, {1, 25, 139, u"04/01/2027"_qs.rightJustified(20)}, {1, 26, 139, u"40,00"_qs.rightJustified(20)},
    {1, 32, 11, u"   9201"_qs},
    {1, 32, 20, kDescricaoZenquil.left(45)},
    {1, 32, 79, u"  002,5"_qs},
    {1, 32, 91, u"000"_qs},
    {1, 32, 99, u"KG"_qs},
    {1, 32, 109, u" 10,50"_qs},
    {1, 32, 124, u"    5,0000"_qs},
    {1, 32, 145, u"     52,50"_qs},
    {1, 32, 157, u"12,0"_qs},
    {1, 33, 20, kDescricaoZenquil.mid(45)},
    {1, 40, 20, u"CORTE 8"_qs},
    {1, 41, 20, u"ENTREGAR PELA MANHA"_qs},
    {1, 58, 23, u"1.000,00"_qs},
    {1, 58, 52, u"120,00"_qs},
    {1, 58, 83, u"0,00"_qs},
    {1, 58, 111, u"0,00"_qs},
    {1, 58, 141, u"1.234,56"_qs},
    {1, 61, 23, u"80,00"_qs},
    {1, 61, 52, u"0,00"_qs},
    {1, 61, 83, u"15,25"_qs},
    {1, 61, 111, u"7,50"_qs},
    {1, 61, 141, u"1.234,56"_qs},
    {1, 65, 12, u"TRANSPORTES PANTANAL"_qs},
    {1, 65, 102, u"2"_qs},
    {1, 65, 107, u"QRT4B21"_qs},
    {1, 65, 133, u"33444555000102"_qs},
    {1, 67, 12, u"BR-364 KM 10"_qs},
    {1, 67, 87, u"VARZEA GRANDE"_qs},
    {1, 67, 127, u"MT"_qs},
    {1, 67, 133, u"132223334"_qs},
    {1, 70, 15, u"42"_qs},
    {1, 70, 28, u"CAIXAS"_qs},
    {1, 70, 120, u"1830,500"_qs},
    {1, 70, 141, u"1790,250"_qs},
    {1, 76, 12, u"MANTER RESFRIADO"_qs},
    {1, 75, 97, u"Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"_qs},
    {1, 76, 98, u"   5101"_qs},
    {1, 76, 105, u"   1.000,00"_qs},  // its first column under the code's last digit
    {1, 76, 117, u"BASE REDUZIDA"_qs},
    {1, 76, 135, u"      120,00"_qs},
    {1, 76, 152, u"12,00"_qs},
    {1, 82, 91, u"0001-0201"_qs}, {1, 82, 107, u"0002-0201"_qs}, {1, 82, 123, u"0003-0201"_qs}, {1, 82, 139, u"0004-0201"_qs},
    {1, 83, 91, u"0005-0201"_qs}, {1, 83, 107, u"0006-0201"_qs}, {1, 83, 123, u"0007-0201"_qs}, {1, 83, 139, u"0008-0201"_qs},
}, {
    {1, 15, 110, u"00.000.000/0000-00"_qs},
    {1, 20, 104, u"ISENTO"_qs},
    {1, 32, 20, u"ITEM"_qs},
    {1, 33, 20, u"DIFERIMENTO PARCIAL"_qs},
    {1, 61, 23, u"0,00"_qs},
    {1, 65, 12, u"O PROPRIO"_qs},
    {1, 65, 102, u"1"_qs},
    {1, 76, 12, QString(70, u'A')},
    {1, 77, 12, u"FIM"_qs},
}};

class ZenquilLugares : public Zenquil {
protected:
    // The helpers return void because GoogleTest's ASSERT macros need that. A failed ASSERT leaves
    // just the helper, which is enough here as the comparison of places is the last step.
    void ImprimeCheia(const LugaresDaForma& l) {
        // Company 1 keeps the run on the form under test; with company 3 it would be handed to
        // Clostra and these places would not apply.
        const double nota = NotaCheia(1, 3816, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
        for (int i = 1; i <= 8; ++i) {
            Produto(9200 + i, QStringLiteral("000%1").arg(i));
            // The first item alone has the two-line description and the quantity 2.5, printed as
            // 002,5. The other seven are plain, so the line of CORTE 8 also confirms how many
            // lines came before it.
            Item(nota, i == 1 ? kDescricaoZenquil : QStringLiteral("CORTE %1").arg(i),
                 i == 1 ? ColumnValues{{"CODIGO_PRODUTO", 9201}, {"QUANTIDADE", 2.5}} : ColumnValues{{"CODIGO_PRODUTO", 9200 + i}});
        }
        for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
        LinhaPorNatureza(nota);
        ASSERT_FALSE(Imprime(l.forma.layout, {nota}));
        EXPECT_TRUE(NosLugares(l.cheia));
    }
    void ImprimeIsenta(const LugaresDaForma& l) {
        ObservacaoIcms(u"DIFERIMENTO PARCIAL"_qs);
        // The freight of 150,00 must print as 0,00 because the type is C. The extra text is 73
        // characters, cut at 70, so FIM has to appear alone on the next line.
        const double nota = Nota(1, 3817, {{"TIPO_FRETE", u"C"}, {"FRETE", 150.0}, {"OBSERVACOES_ADICIONAIS", QString(70, u'A') + u"FIM"_qs}},
                                 {{"TIPO_PESSOA", u"E"}, {"CGC", db::Value()}});
        Item(nota);
        ASSERT_FALSE(Imprime(l.forma.layout, {nota}));
        EXPECT_TRUE(NosLugares(l.isenta));
    }
};

TEST_F(ZenquilLugares, ZenquilFullInvoice) { ImprimeCheia(kLugaresZenquil); }
TEST_F(ZenquilLugares, ZenquilExemptCifInvoice) { ImprimeIsenta(kLugaresZenquil); }
TEST_F(ZenquilLugares, PelumboFullInvoice) { ImprimeCheia(kLugaresPelumbo); }
TEST_F(ZenquilLugares, PelumboExemptCifInvoice) { ImprimeIsenta(kLugaresPelumbo); }

// The highest company of the list decides: 3 hands the whole run to Clostra,
// followed by a silent abort; 3 and 4 stay with the form.
TEST_F(Zenquil, CompanyThreeGoesToClostra) {
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        const double um = Nota(1, 3817);
        const double tres = Nota(3, 3818);
        const double quatro = Nota(4, 3819);
        // The company 1 invoice is printed by Clostra too, since the choice is made once for the
        // whole list and not for each invoice. No message is announced beforehand, because this
        // abort shows none.
        EXPECT_EQ(Imprime(f.layout, {um, tres}), u"Abort");
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(At(5, 100), u"003817");  // Clostra's number place
        EXPECT_EQ(Situacao(tres), u"I");
        EXPECT_FALSE(Imprime(f.layout, {tres, quatro}));
        EXPECT_EQ(At(f.linhaNumero, f.colunaNumero, 2), u"003819");
        EXPECT_TRUE(At(5, 100, 2).isEmpty());
    }
}

// The preview switch Clostra leaves on the screen's component also previews the
// next Zenquil run.
TEST_F(Zenquil, PreviewsAfterAClostraRunOnTheSameScreen) {
    const double nota = Nota(1, 3820);
    // This first run shows that the form does not preview by itself; without it the later count
    // would prove nothing. The order of the three runs is the point of the test: none, then one
    // preview from Clostra, then one more from the same form that had none.
    ASSERT_FALSE(Imprime(kZenquil.layout, {nota}));
    EXPECT_TRUE(printDialogs.previews.empty());
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {Nota(3, 3821)}));
    ASSERT_FALSE(Imprime(kZenquil.layout, {nota}));
    EXPECT_EQ(printDialogs.previews.size(), 2u);
}

}  // namespace
