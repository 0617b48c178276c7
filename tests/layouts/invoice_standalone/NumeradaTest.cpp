// The stand-alone forms that number their invoices from the company's number
// table and continue long invoices over further forms (Lorvento, LorventoNorte,
// Mirandel).
#include "AvulsaFixture.h"
#include "Lugares.h"

#include "U_Impressao_Nota_Avulsa_Lorvento.h"
#include "U_Impressao_Nota_Avulsa_LorventoNorte.h"
#include "U_Impressao_Nota_Avulsa_Mirandel.h"
#include "U_Transporte.h"
#include "platform/db/Connection.h"

namespace {

using U_Impressao_Nota_Avulsa_Lorvento::impressao_nota_avulsa_lorvento;
using U_Impressao_Nota_Avulsa_LorventoNorte::impressao_nota_avulsa_lorventonorte;
using U_Impressao_Nota_Avulsa_Mirandel::impressao_nota_avulsa_mirandel;

// Builds the small invoices most of these tests print. Googletest makes a new fixture object for
// each test, so numbering restarts at 501 in each test but keeps rising across the cases of a
// table loop, whose invoices thus don't clash by their own numbers.
class Numerada : public avulsafixture::AvulsaFixture {
protected:
    // An unprinted invoice of company 1, a number of its own unless given, with
    // `itens` items "ITEM 1", "ITEM 2", ... of 52.50 each.
    double NotaComItens(int itens, const testsupport::ColumnValues& nota = {}) {
        // The columns in `nota` win over the number passed here: the numbering test gives
        // NOTA_SAIDA 50 and gets 000050 back on a reprint. The counter moves on even then.
        const double chave = Nota(1, ++numero_, nota);
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i));
        return chave;
    }
    // Reads the number back from the invoice's row rather than from the page, because the two can
    // differ: a form with six places prints 000001 for a stored 2000001.
    double NumeroGravado(double nota) {
        return Coluna(QStringLiteral("SELECT NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsFloat();
    }

private:
    // Incremented before use, so the first invoice of a test is number 501. The tests that draw
    // from the sequence set it so that the drawn numbers (101, 102, 1235 and so on) stay apart
    // from these.
    double numero_ = 500;
};

// Where the items, the carry-over lines and the next form fall, by form.
TEST_F(Numerada, ItemsFillTheAreaAndAFullAreaContinuesOnTheNextForm) {
    const struct {
        const char* nome;
        avulsafixture::Procedimento layout;
        int itens;
        int paginas;
        int ultimaLinhaPrimeira;  // the line of the last item of the first form
        int linhaDeTransporte;    // the brought-forward line on the second form (0: none)
    } casos[] = {
        {"Lorvento 14", impressao_nota_avulsa_lorvento, 14, 1, 32, 0},
        {"Lorvento 15", impressao_nota_avulsa_lorvento, 15, 2, 32, 19},
        {"LorventoNorte 11", impressao_nota_avulsa_lorventonorte, 11, 1, 32, 0},
        {"LorventoNorte 12", impressao_nota_avulsa_lorventonorte, 12, 2, 32, 22},
        {"Mirandel 14", impressao_nota_avulsa_mirandel, 14, 1, 33, 0},
        {"Mirandel 15", impressao_nota_avulsa_mirandel, 15, 2, 33, 20},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double nota = NotaComItens(caso.itens);
        // Imprime gives back an optional error message, so false means that the run ended without
        // one.
        ASSERT_FALSE(Imprime(caso.layout, {nota}));
        ASSERT_EQ(Paginas(), caso.paginas);
        // Items on the first form. A two-form case is one item over capacity, so all but the last
        // fit: 15 items leave 14 on the first form, and the total carried is 14 x 52.50 = 735.00.
        const int cheias = caso.paginas == 1 ? caso.itens : caso.itens - 1;
        EXPECT_EQ(At(caso.ultimaLinhaPrimeira, 7), QStringLiteral("ITEM %1").arg(cheias));
        // The carry line is printed directly below the last line of the item area, not on one of
        // its lines, so it costs the first form no item.
        const int aTransportar = caso.ultimaLinhaPrimeira + 1;
        if (caso.linhaDeTransporte == 0) {
            // An area filled to its last line with nothing left over must not announce a
            // continuation. This is the boundary an off-by-one in the line count would break.
            EXPECT_NE(At(aTransportar, 28), U_Transporte::ATransportar(52.5 * cheias));
            continue;
        }
        EXPECT_EQ(At(aTransportar, 28), U_Transporte::ATransportar(52.5 * cheias));
        EXPECT_EQ(At(caso.linhaDeTransporte, 10, 2), U_Transporte::DeTransporte(52.5 * cheias));
        // The brought-forward line takes the first line of the area, so the items of a continued
        // form begin one line lower and it holds one item fewer: 13 instead of 14 on Lorvento.
        EXPECT_EQ(At(caso.linhaDeTransporte + 1, 7, 2), QStringLiteral("ITEM %1").arg(caso.itens));
    }
}

// A form the invoice goes on from has its boxes starred and the number at its
// foot; the next repeats the header; the totals print on the last form only.
TEST_F(Numerada, ContinuedFormIsStarredAndTheNextRepeatsTheHeader) {
    // 15 one-line items are the fewest that push Lorvento onto a second form.
    const double nota = NotaComItens(15);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_lorvento, {nota}));
    ASSERT_EQ(Paginas(), 2);
    // One box from each of the five box rows at the foot. The full list, with the exact run of
    // stars for each box, is in LugaresLorvento.
    const std::pair<int, int> caixas[] = {{41, 8}, {43, 82}, {46, 2}, {48, 75}, {50, 84}};
    for (const auto& [linha, coluna] : caixas)
        EXPECT_TRUE(At(linha, coluna).startsWith(u'*')) << linha << "," << coluna;
    EXPECT_EQ(At(61, 86), At(61, 86, 2));
    // From here on the second form is checked: the header is there again, and the box at 43, 82,
    // starred on the first form, now holds its amount.
    EXPECT_EQ(At(3, 60, 2), u"XX");
    EXPECT_EQ(At(11, 2, 2), u"CLIENTE DE TESTE LTDA");
    EXPECT_EQ(At(43, 82, 2), u"1.234,56");
    EXPECT_EQ(Fonte(3, 60), 16);
    EXPECT_EQ(Fonte(19, 7), 32);
}

// A description prints 40 characters a line, each line counted; on a form whose
// lines run out, the pieces go on on the next form, however many forms the item
// rows alone would have needed.
TEST_F(Numerada, LongDescriptionsTakeLinesOfTheirOwnAndStillBreakForms) {
    const QString longa = QString(40, u'A') + QString(40, u'B') + QString(15, u'C');
    // With 0 items only the invoice is created, so that the test can add items with descriptions
    // of its own.
    const double nota = NotaComItens(0);
    Item(nota, longa);
    Item(nota, QStringLiteral("SEGUINTE"));
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_lorvento, {nota}));
    EXPECT_EQ(At(19, 7), QString(40, u'A'));
    EXPECT_EQ(At(20, 7), QString(40, u'B'));
    EXPECT_EQ(At(21, 7), QString(15, u'C'));
    EXPECT_EQ(At(22, 7), u"SEGUINTE");

    // 14 rows of two lines each: 28 lines on forms of 14, 13 and 1.
    const double dupla = NotaComItens(0);
    // Counted as items, these 14 would fit on one Mirandel form. Counted as lines they are 28: 14
    // on the first form, 13 on the second below its brought-forward line, and 1 left for the
    // third.
    for (int i = 0; i < 14; ++i) Item(dupla, QString(40, u'X') + QStringLiteral("Y%1").arg(i));
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_mirandel, {dupla}));
    ASSERT_EQ(Paginas(), 3);
    for (int pagina : {1, 2}) EXPECT_TRUE(At(34, 28, pagina).startsWith(u"A TRANSPORTAR")) << pagina;
    EXPECT_TRUE(At(20, 10, 3).startsWith(u"DE TRANSPORTE"));
    EXPECT_EQ(At(21, 7, 3), u"Y13");
}

// A carried total of 0 brings nothing forward: the next form holds a full area.
TEST_F(Numerada, ZeroCarriedTotalBringsNothingForward) {
    const double nota = NotaComItens(0);
    // The zero total replaces the usual 52.50, so 15 items still overflow the area by their lines
    // while the sum to carry stays 0.
    for (int i = 1; i <= 15; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i), {{"VALOR_TOTAL", 0.0}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_lorvento, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(33, 28), U_Transporte::ATransportar(0));
    EXPECT_EQ(At(19, 7, 2), u"ITEM 15");
}

// Each invoice of a run starts its lines, forms and carried total afresh.
TEST_F(Numerada, EachInvoiceOfARunStartsAfresh) {
    // The long invoice goes first and leaves a line position, a form count and a carried total of
    // 735.00 behind, any of which would show on the short invoice's form if it were not reset.
    const double longa = NotaComItens(15);
    const double curta = NotaComItens(1);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_lorvento, {longa, curta}));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(19, 7, 3), u"ITEM 1");
    EXPECT_TRUE(At(19, 10, 3).isEmpty());
    EXPECT_TRUE(At(33, 28, 3).isEmpty());
}

// The number drawn, printed at the top and the foot and stored with the mark.
TEST_F(Numerada, NumberingDrawsPrintsAndStoresTheNumber) {
    // With `controla` 0 an unprinted invoice (A) gets the company's last number plus one. With 1
    // it keeps its own number, and the company's last number is set to it, here from 10 to 60. A
    // reprint (I) keeps its number and leaves the sequence alone. Where six digits are printed, a
    // number ending in 000000 is passed over: after 1999999 comes 2000001, printed 000001, while
    // LorventoNorte prints all digits and takes 2000000.
    const struct {
        const char* nome;
        avulsafixture::Procedimento layout;
        int controla;
        const char* situacao;
        double proprio;  // the invoice's own number
        double sequencia;
        int topo[2];
        int rodape;  // the foot's line, at column 86
        const char* impresso;
        double gravado;
        double depois;  // the company's last number afterwards
    } casos[] = {
        {"drawn", impressao_nota_avulsa_lorvento, 0, "A", 50, 1234, {3, 86}, 61, "001235", 1235, 1235},
        {"six digits skip", impressao_nota_avulsa_lorvento, 0, "A", 50, 1999999, {3, 86}, 61, "000001", 2000001, 2000001},
        {"all digits", impressao_nota_avulsa_lorventonorte, 0, "A", 50, 1999999, {2, 88}, 61, "2000000", 2000000, 2000000},
        {"Mirandel", impressao_nota_avulsa_mirandel, 0, "A", 50, 4320, {4, 86}, 63, "004321", 4321, 4321},
        {"reprint", impressao_nota_avulsa_lorvento, 0, "I", 50, 1234, {3, 86}, 61, "000050", 50, 1234},
        {"form's own", impressao_nota_avulsa_lorvento, 1, "A", 60, 10, {3, 86}, 61, "000060", 60, 60},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Sets flag and last number anew for each case, since the case before has moved the
        // sequence on. The stored numbers in the table are kept different from one another,
        // because a number that a printed invoice of the company already carries stops a run.
        Controla(caso.controla, caso.sequencia);
        const double nota =
            NotaComItens(1, {{"SITUACAO", QString::fromLatin1(caso.situacao)}, {"NOTA_SAIDA", caso.proprio}});
        // A receivable under the provisional number 1-1, to see whether the run renames it.
        const double titulo = Titulo(nota, QStringLiteral("1-1"), 100, 10);
        ASSERT_FALSE(Imprime(caso.layout, {nota}));
        EXPECT_EQ(At(caso.topo[0], caso.topo[1]), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(At(caso.rodape, 86), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(NumeroGravado(nota), caso.gravado);
        EXPECT_EQ(Sequencia(1), caso.depois);
        const bool reimpressa = caso.situacao[0] == 'I';
        // A first print puts the stored number before the dash, as in 1235-1, and a reprint leaves
        // the title as it was. The 'f' format with no decimals matters: the default format keeps
        // six significant digits and would turn 2000001 into 2e+06.
        EXPECT_EQ(NumeroTitulo(titulo), reimpressa ? u"1-1"_qs : QStringLiteral("%1-1").arg(caso.gravado, 0, 'f', 0));
        EXPECT_EQ(Situacao(nota), u"I");
        // The run must end its transaction on success too, or the lock on the number table would
        // outlast it.
        EXPECT_FALSE(db.Connection().InTransaction());
    }
}

// A company without a number row draws 1, and its mark leaves the row for 2.
TEST_F(Numerada, CompanyWithoutANumberRowStartsAtOne) {
    // Sets the flag so that numbers are drawn. The row holding 100 is then deleted, so a result of
    // 101 would mean that the old row was still being read.
    Controla(0, 100);
    db.Exec(QStringLiteral("DELETE FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = 1;"));
    const double primeira = NotaComItens(1);
    const double segunda = NotaComItens(1);
    // Both invoices go in one run, so the second draw depends on what marking the first one wrote:
    // it gets 2 only if the row was created in between.
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_mirandel, {primeira, segunda}));
    EXPECT_EQ(NumeroGravado(primeira), 1);
    EXPECT_EQ(NumeroGravado(segunda), 2);
    EXPECT_EQ(Sequencia(1), 2);
    EXPECT_EQ(At(4, 86), u"000001");
}

// A number another printed invoice of the company carries is never stored twice:
// the run stops before the invoice is marked, its pages are dropped, the
// invoices before it stay printed, and the lock goes with the failure.
TEST_F(Numerada, NumberTakenStopsTheRunWithoutMarkingOrPrinting) {
    // The last number is 100, so `antes` draws 101 and `tomada` draws 102, the number the invoice
    // below already carries.
    Controla(0, 100);
    const double antes = NotaComItens(1);
    Nota(1, 102, {{"SITUACAO", u"I"}});  // marked elsewhere with the number the next draw gives
    const double tomada = NotaComItens(1);
    const auto erro = Imprime(impressao_nota_avulsa_lorvento, {antes, tomada});
    ASSERT_TRUE(erro);
    // The message has to name the number in conflict, so that the user can find the other invoice.
    EXPECT_TRUE(erro->contains(u"102")) << erro->toStdString();
    EXPECT_EQ(Situacao(antes), u"I");
    EXPECT_EQ(Situacao(tomada), u"A");
    // The sequence stays at the last number really used. The refused 102 must not be counted, just
    // as the second invoice keeps its state A and adds no page.
    EXPECT_EQ(Sequencia(1), 101);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_FALSE(db.Connection().InTransaction());
}

// A setup dialog that returns false ends the run early and is not an error, so Imprime reports
// none. It has to happen before a number is drawn or an invoice marked, otherwise a cancelled
// print would use up number 101.
TEST_F(Numerada, CancelledPrintDialogOpensNothing) {
    Controla(0, 100);
    const double nota = NotaComItens(1);
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(impressao_nota_avulsa_lorventonorte, {nota}));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(nota), u"A");
    EXPECT_EQ(Sequencia(1), 100);
}

// Every place of each form for a full invoice one item too long for its first form:
// the header on both forms, the first form's items, carry line and starred boxes,
// the second form's brought-forward line and the last form's blocks.
using lugares::Estrelas;
using lugares::Lugares;
using lugares::NasPaginas;
using lugares::Placement;

// 67 characters, so it prints as two lines. The cut at 40 falls inside a word (QUART / OS), and
// the run of three spaces lies in the second piece, where it must come out unchanged.
const QString kDescricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS   DIANTEIROS E TRASEIROS"_qs;



// The item block the three forms share, at a line and from a column offset.
void Item(Lugares& l, int linha, int cst, int unidade, int quantidade, int peso, const QString& textoPeso) {
    // These are places on the first form only, for the first item. The code, description and three
    // rightmost columns are the same on the three forms; the four in between and the weight's text
    // come from the caller. The quantity text 002,5 matches the 2.5 that ImprimeCheia stores.
    l.insert(l.end(), {
        {1, linha, 1, u" 9001"_qs},
        {1, linha, 7, kDescricao.left(40)},
        {1, linha + 1, 7, kDescricao.mid(40)},
        {1, linha, cst, u"000"_qs},
        {1, linha, unidade, u"KG"_qs},
        {1, linha, quantidade, u"  002,5"_qs},
        {1, linha, peso, textoPeso},
        {1, linha, 72, u"    5,00"_qs},
        {1, linha, 83, u"     52,50"_qs},
        {1, linha, 94, u"12"_qs},
    });
}

// A place is form, line, column and text, and form 0 stands for both forms, as for the header and
// the foot number. On Lorvento the operation text is cut to 25 characters and filled with three
// blanks to 28, while the other two forms print 28 characters of the description without the code.
Lugares LugaresLorvento() {
    Lugares l;
    NasPaginas(l, {
        {0, 3, 60, u"XX"_qs},
        {0, 3, 86, u"000501"_qs},
        {0, 8, 2, u"5101-VENDA DE PRODUCAO DO   "_qs},  // the joined text's first 25
        {0, 8, 30, u"5101"_qs},
        {0, 11, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {0, 11, 62, u"11.222.333/0001-81"_qs},
        {0, 11, 85, u"01/12/2026"_qs},
        {0, 13, 2, u"RUA DAS FLORES 10"_qs},
        {0, 13, 53, u"CENTRO"_qs},
        {0, 13, 73, u"78000000"_qs},
        {0, 13, 85, u"02/12/2026"_qs},
        {0, 14, 86, u"14:05"_qs},
        {0, 15, 2, u"CUIABA"_qs},
        {0, 15, 38, u"6533330000"_qs},
        {0, 15, 57, u"MT"_qs},
        {0, 15, 62, u"131234567"_qs},
        {0, 61, 86, u"000501"_qs},
    });
    Item(l, 19, 51, 55, 57, 65, u" 10,50"_qs);
    l.insert(l.end(), {
        {1, 32, 7, u"ITEM 13"_qs},
        {1, 33, 28, u"A TRANSPORTAR....    682,50"_qs},
        {2, 19, 10, u"DE TRANSPORTE .....  682,50"_qs},
        {2, 20, 7, u"ITEM 14"_qs},
        {2, 21, 7, u"ITEM 15"_qs},
        {2, 34, 7, u"ENTREGAR PELA MANHA"_qs},
        {2, 41, 8, u"1.000,00"_qs},
        {2, 41, 24, u"120,00"_qs},
        {2, 41, 50, u"0,00"_qs},
        {2, 41, 70, u"0,00"_qs},
        {2, 41, 82, u"1.234,56"_qs},
        {2, 43, 8, u"80,00"_qs},
        {2, 43, 24, u"0,00"_qs},
        {2, 43, 50, u"15,25"_qs},
        {2, 43, 70, u"7,50"_qs},
        {2, 43, 82, u"1.234,56"_qs},
        {2, 46, 2, u"TRANSPORTES PANTANAL"_qs},
        {2, 46, 56, u"2"_qs},
        {2, 46, 59, u"QRT4B21"_qs},
        {2, 46, 75, u"33444555000102"_qs},
        {2, 48, 2, u"BR-364 KM 10"_qs},
        {2, 48, 48, u"VARZEA GRANDE"_qs},
        {2, 48, 71, u"MT"_qs},
        {2, 48, 75, u"132223334"_qs},
        {2, 50, 10, u"42"_qs},
        {2, 50, 20, u"CAIXAS"_qs},
        {2, 50, 67, u"1830,500"_qs},
        {2, 50, 84, u"1790,250"_qs},
        {2, 53, 1, u"MANTER RESFRIADO"_qs},
    });
    Estrelas(l, u"******"_qs, {{41, 8}, {41, 24}, {41, 50}, {41, 70}, {41, 82}, {43, 8}, {43, 24}, {43, 50}, {43, 70}, {43, 82}});
    Estrelas(l, QString(16, u'*'), {{46, 2}, {48, 2}, {48, 48}});
    Estrelas(l, u"**"_qs, {{46, 56}});
    Estrelas(l, u"********"_qs, {{46, 59}, {46, 75}});
    Estrelas(l, u"***"_qs, {{48, 71}, {50, 10}});
    Estrelas(l, u"*********"_qs, {{48, 75}});
    Estrelas(l, u"*****"_qs, {{50, 20}});
    Estrelas(l, u"*******"_qs, {{50, 67}, {50, 84}});
    return l;
}

Lugares LugaresLorventoNorte() {
    Lugares l;
    NasPaginas(l, {
        {0, 2, 61, u"XX"_qs},
        {0, 2, 88, u"000501"_qs},
        {0, 7, 2, u"VENDA DE PRODUCAO DO ESTABEL"_qs},
        {0, 7, 31, u"5101"_qs},
        {0, 10, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {0, 10, 62, u"11.222.333/0001-81"_qs},
        {0, 10, 86, u"01/12/2026"_qs},
        {0, 12, 2, u"RUA DAS FLORES 10"_qs},
        {0, 12, 53, u"CENTRO"_qs},
        {0, 12, 73, u"78000000"_qs},
        {0, 12, 86, u"02/12/2026"_qs},
        {0, 14, 86, u"14:05"_qs},
        {0, 14, 2, u"CUIABA"_qs},
        {0, 14, 37, u"6533330000"_qs},
        {0, 14, 57, u"MT"_qs},
        {0, 14, 62, u"131234567"_qs},
        {0, 61, 86, u"000501"_qs},
    });
    Item(l, 22, 51, 55, 57, 65, u" 10,50"_qs);
    l.insert(l.end(), {
        {1, 32, 7, u"ITEM 10"_qs},
        {1, 33, 28, u"A TRANSPORTAR....    525,00"_qs},
        {2, 22, 10, u"DE TRANSPORTE .....  525,00"_qs},
        {2, 23, 7, u"ITEM 11"_qs},
        {2, 24, 7, u"ITEM 12"_qs},
        {2, 34, 7, u"ENTREGAR PELA MANHA"_qs},
        {2, 40, 14, u"1.000,00"_qs},
        {2, 40, 30, u"120,00"_qs},
        {2, 40, 55, u"0,00"_qs},
        {2, 40, 70, u"0,00"_qs},
        {2, 40, 82, u"1.234,56"_qs},
        {2, 42, 14, u"80,00"_qs},
        {2, 42, 30, u"0,00"_qs},
        {2, 42, 55, u"15,25"_qs},
        {2, 42, 70, u"7,50"_qs},
        {2, 42, 82, u"1.234,56"_qs},
        {2, 45, 4, u"TRANSPORTES PANTANAL"_qs},
        {2, 45, 57, u"2"_qs},
        {2, 45, 59, u"QRT4B21"_qs},
        {2, 45, 75, u"33444555000102"_qs},
        {2, 47, 4, u"BR-364 KM 10"_qs},
        {2, 47, 48, u"VARZEA GRANDE"_qs},
        {2, 47, 70, u"MT"_qs},
        {2, 47, 75, u"132223334"_qs},
        {2, 49, 10, u"42"_qs},
        {2, 49, 20, u"CAIXAS"_qs},
        {2, 49, 67, u"1830,500"_qs},
        {2, 49, 84, u"1790,250"_qs},
        {2, 53, 2, u"MANTER RESFRIADO"_qs},
    });
    // The box rows lie one line higher than on Lorvento (40, 42, 45, 47, 49), and several columns
    // differ as well, so the lists can't be derived from each other by shifting lines.
    Estrelas(l, u"******"_qs, {{40, 14}, {40, 30}, {40, 55}, {40, 70}, {40, 82}, {42, 14}, {42, 30}, {42, 55}, {42, 70}, {42, 82}});
    Estrelas(l, QString(16, u'*'), {{45, 4}, {47, 4}, {47, 48}});
    Estrelas(l, u"**"_qs, {{45, 57}});
    Estrelas(l, u"********"_qs, {{45, 59}, {45, 75}});
    Estrelas(l, u"***"_qs, {{47, 70}, {49, 10}});
    Estrelas(l, u"*********"_qs, {{47, 75}});
    Estrelas(l, u"*****"_qs, {{49, 20}});
    Estrelas(l, u"*******"_qs, {{49, 67}, {49, 84}});
    return l;
}

Lugares LugaresMirandel() {
    Lugares l;
    NasPaginas(l, {
        {0, 4, 60, u"XX"_qs},
        {0, 4, 86, u"000501"_qs},
        {0, 9, 2, u"VENDA DE PRODUCAO DO ESTABEL"_qs},
        {0, 9, 30, u"5101"_qs},
        {0, 12, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {0, 12, 62, u"11.222.333/0001-81"_qs},
        {0, 12, 86, u"01/12/2026"_qs},
        {0, 14, 2, u"RUA DAS FLORES 10"_qs},
        {0, 14, 52, u"CENTRO"_qs},
        {0, 14, 73, u"78000000"_qs},
        {0, 14, 86, u"02/12/2026"_qs},
        {0, 16, 2, u"CUIABA"_qs},
        {0, 16, 37, u"6533330000"_qs},
        {0, 16, 56, u"MT"_qs},
        {0, 16, 62, u"131234567"_qs},
        {0, 63, 86, u"000501"_qs},
    });
    Item(l, 20, 50, 54, 56, 64, u"  10,5"_qs);
    l.insert(l.end(), {
        {1, 33, 7, u"ITEM 13"_qs},
        {1, 34, 28, u"A TRANSPORTAR....    682,50"_qs},
        {2, 20, 10, u"DE TRANSPORTE .....  682,50"_qs},
        {2, 21, 7, u"ITEM 14"_qs},
        {2, 22, 7, u"ITEM 15"_qs},
        {2, 33, 7, u"ENTREGAR PELA MANHA"_qs},
        {2, 42, 8, u"1.000,00"_qs},
        {2, 42, 24, u"120,00"_qs},
        {2, 42, 50, u"0,00"_qs},
        {2, 42, 70, u"0,00"_qs},
        {2, 42, 82, u"1.234,56"_qs},
        {2, 44, 8, u"80,00"_qs},
        {2, 44, 24, u"0,00"_qs},
        {2, 44, 50, u"15,25"_qs},
        {2, 44, 70, u"7,50"_qs},
        {2, 44, 82, u"1.234,56"_qs},
        {2, 47, 4, u"TRANSPORTES PANTANAL"_qs},
        {2, 47, 55, u"2"_qs},
        {2, 47, 59, u"QRT4B21"_qs},
        {2, 47, 75, u"33444555000102"_qs},
        {2, 49, 4, u"BR-364 KM 10"_qs},
        {2, 49, 48, u"VARZEA GRANDE"_qs},
        {2, 49, 70, u"MT"_qs},
        {2, 49, 75, u"132223334"_qs},
        {2, 51, 10, u"42"_qs},
        {2, 51, 20, u"CAIXAS"_qs},
        {2, 51, 67, u"1830,500"_qs},
        {2, 51, 84, u"1790,250"_qs},
        {2, 54, 1, u"MANTER RESFRIADO"_qs},
    });
    Estrelas(l, u"******"_qs, {{42, 8}, {42, 24}, {42, 50}, {42, 70}, {42, 82}, {44, 8}, {44, 24}, {44, 50}, {44, 70}, {44, 82}});
    Estrelas(l, QString(16, u'*'), {{47, 4}, {49, 4}, {49, 48}});
    Estrelas(l, u"**"_qs, {{47, 55}});
    Estrelas(l, u"********"_qs, {{47, 59}, {47, 75}});
    Estrelas(l, u"***"_qs, {{49, 70}, {51, 10}});
    Estrelas(l, u"*********"_qs, {{49, 75}});
    Estrelas(l, u"*****"_qs, {{51, 20}});
    Estrelas(l, u"*******"_qs, {{51, 67}, {51, 84}});
    return l;
}

// Prints an invoice with all blocks filled and compares it with one of the place tables above. The
// item count passed in must suit the table, which fixes where the first form ends and what sum it
// carries.
class NumeradaLugares : public Numerada {
protected:
    // `itens` items, the first of two description lines.
    void ImprimeCheia(avulsafixture::Procedimento layout, int itens, const Lugares& lugares) {
        // Number 501 has to agree with the 000501 that the tables expect at the top and the foot,
        // and the note with the text they place on the last form.
        const double nota = NotaCheia(1, 501, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
        AvulsaFixture::Item(nota, kDescricao, {{"QUANTIDADE", 2.5}});
        // Starts at 2 because the long description is item 1. The names then match the ITEM 13, 14
        // and 15 of the tables.
        for (int i = 2; i <= itens; ++i) AvulsaFixture::Item(nota, QStringLiteral("ITEM %1").arg(i));
        ASSERT_FALSE(Imprime(layout, {nota}));
        // The tables describe exactly two forms, so comparing places is pointless with another
        // count. The assertion leaves this helper, which must return void for that.
        ASSERT_EQ(Paginas(), 2);
        EXPECT_TRUE(NosLugares(lugares));
    }
};

// 15 items make 16 lines because the first takes two: 14 fill the first form and 2 go to the
// second.
TEST_F(NumeradaLugares, Lorvento) { ImprimeCheia(impressao_nota_avulsa_lorvento, 15, LugaresLorvento()); }
// 12 items make 13 lines for an area of 11, again leaving two items for the second form.
TEST_F(NumeradaLugares, LorventoNorte) { ImprimeCheia(impressao_nota_avulsa_lorventonorte, 12, LugaresLorventoNorte()); }
TEST_F(NumeradaLugares, Mirandel) { ImprimeCheia(impressao_nota_avulsa_mirandel, 15, LugaresMirandel()); }

}  // namespace
