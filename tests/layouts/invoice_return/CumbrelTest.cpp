// The Cumbrel return forms: the firm's own and its Monsaro and Calveno plants',
// the hand-off to the plants, the limit of 20 lines, the reference block and the
// stub of the plants' forms.
#include "PlantasFixture.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Continuo.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Monsaro.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace {

using devolucaofixture::Layout;
using U_Impressao_Nota_Devolucao_Cumbrel::impressao_nota_devolucao_cumbrel;
using U_Impressao_Nota_Devolucao_Cumbrel_Calveno::impressao_nota_devolucao_cumbrel_calveno;
using U_Impressao_Nota_Devolucao_Cumbrel_Continuo::impressao_nota_devolucao_cumbrel_continuo;
using U_Impressao_Nota_Devolucao_Cumbrel_Monsaro::impressao_nota_devolucao_cumbrel_monsaro;

// Compared as a whole text, accents included, so a change of wording in the layout has to be
// repeated here.
const QString kNaoEncontrada = QStringLiteral("Nota Fiscal não encontrada para impressão.");

struct Esperado {
    int linha, coluna;
    const char16_t* texto;
};

// Adds to the plants' fixture a checker of positions and one well-filled return. In these tests
// Seleciona gives the keys that a run prints and Atual puts the screen on one return. The firm's
// form needs both, since it looks up the company of the current return, while the plants' forms
// are run here with the key list alone.
class Cumbrel : public devolucaofixture::PlantasFixture {
protected:
    // Reads the page at each position and goes on after a mismatch, so one run reports all the
    // wrong fields. The line and column are added to the message because the text alone would not
    // tell where the form went wrong.
    void Confere(std::initializer_list<Esperado> esperado, int pagina = 1) {
        for (const auto& e : esperado)
            EXPECT_EQ(At(e.linha, e.coluna, pagina), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna;
    }
    // A return with two products, three discounts (one of them 'ES'), the ICMS by
    // substitution and an observation of two lines.
    double Completa() {
        // The line break inside the observation is part of the data: the forms have to print it as
        // one blank, which gives "AVARIA NO" on a single line.
        const double d = Devolucao(1, {{"OBSERVACOES", u"DEVOLUCAO POR AVARIA\r\nNO TRANSPORTE"}});
        // Product 9 goes in before product 5 on purpose of order: the forms list by code, so 5
        // must come out on the first row and 9 on the second.
        Item(d, 9);
        // Quantity and weight differ so that the row's amount shows which one it uses: weight
        // 8,000 times 2,50 gives the 20,00 expected, while quantity 2 would give 5,00.
        Item(d, 5, {{"QUANTIDADE", 2.0}, {"PESO", 8.0}, {"VALOR_UNITARIO", 2.5}});
        Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.5}, {"VALOR", 12.3}});
        // If this discount were listed, it would take the line expected to be empty and push the
        // observation one line down, so the positions below the products reveal it.
        Desconto(d, {{"TIPO", u"ES"}, {"PERCENTUAL", 9.0}, {"VALOR", 99.0}});
        Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
        // Type 4 feeds the substitution boxes, 50,00 and 8,50. The row before it feeds the
        // ordinary ones, 80,00 and 9,60, so a mix-up of the two shows in the totals.
        Tributacao(d, {{"CODIGO_TIPO_TRIBUTACAO", 4}, {"BASE_CALCULO", 50.0}, {"IMPOSTO_CREDITADO", 8.5}});
        // Only the key list is filled here. A test that runs the firm's own form has to call Atual
        // with the returned key as well.
        Seleciona({d});
        return d;
    }
};

// Follows one return through the firm's form: the page setup, the printed fields, the fonts, and
// at last the status and entry number stored for it.
TEST_F(Cumbrel, PrintsTheFirmsFormAndMarksTheReturnWithItsEntryNumber) {
    const double d = Completa();
    Atual(d);
    // Imprime gives back an empty optional when the run ends normally and a text when it is broken
    // off, so ASSERT_FALSE means that the form ran to its end.
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 86);
    EXPECT_EQ(setup.columns, 160);
    // The amounts use the decimal comma, but the discount's percentage is printed with a point,
    // "2.50%". The operation's description stops after 40 characters, at "ESTABE". Padded texts
    // such as "      5" include their leading blanks, so a change of width fails here even when
    // the digits are right.
    Confere({
        {6, 116, u"XX"},
        {4, 117, u"005001"},
        {12, 1, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"},
        {12, 51, u"1.202"},
        {16, 1, u"1 - MERCADO BOA VISTA LTDA"},
        {16, 96, u"11.222.333/0001-81"},
        {16, 140, u"01/12/2026"},
        {19, 1, u"RUA DAS FLORES 10"},
        {19, 83, u"CENTRO"},
        {19, 112, u"78000000"},
        {19, 140, u"02/12/2026"},
        {21, 1, u"CUIABA"},
        {21, 61, u"6533330000"},
        {21, 89, u"MT"},
        {21, 96, u"131234567"},
        // products by code, then the discount; the 'ES' one is not listed
        {33, 1, u"      5"},
        {33, 11, u"PRODUTO 5"},
        {33, 60, u"    002"},
        {33, 69, u"02013"},
        {33, 76, u"000"},
        {33, 84, u"KG"},
        {33, 97, u"  8,000"},
        {33, 113, u"      2,50"},
        {33, 135, u"     20,00"},
        {33, 148, u"12,0"},
        {34, 1, u"      9"},
        {34, 135, u"    125,00"},
        {35, 11, u"DESCONTO PROMOCIONAL.....:  2.50%"},
        {35, 135, u"     12,30"},
        {36, 11, u""},
        // one empty line, then the observation joined into one line
        {37, 11, u"DEVOLUCAO POR AVARIA NO TRANSPORTE"},
        {56, 19, u"80,00"},
        {56, 50, u"9,60"},
        {56, 85, u"50,00"},
        {56, 115, u"8,50"},
        {56, 145, u"1.234,50"},
        {59, 19, u"40,00"},
        {59, 50, u"0,00"},
        {59, 85, u"25,75"},
        {59, 145, u"1.300,25"},
        {63, 2, u"TRANSPORTES RIO VERDE"},
        {63, 95, u"1"},
        {63, 100, u"QBE1A23"},
        {63, 126, u"99888777000166"},
        {65, 2, u"RODOVIA BR 163 KM 5"},
        {65, 90, u"SINOP"},
        {68, 11, u"5"},
        {68, 20, u"CAIXA"},
        {68, 120, u"  120,500"},
        {68, 146, u"  100,250"},
        {72, 2, u"ENTRADA DEVOLUCAO REFERENTE A:"},
        {73, 2, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
    });
    // Three fields with three different font values: the number, the operation's description and
    // the vehicle's plate. A font set for one and left on for the next would be noticed.
    EXPECT_EQ(FonteEm(4, 117), 8);
    EXPECT_EQ(FonteEm(12, 1), 64);
    EXPECT_EQ(FonteEm(63, 100), 32);
    EXPECT_EQ(Situacao(d), u"I");
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 5001);
}

// The plants' forms share the firm's design: a few positions of each block tell
// their tables apart, the stub included.
TEST_F(Cumbrel, PlantFormsPrintAtTheirOwnPositions) {
    // Each case holds its own list of positions, because the same return lands on other lines and
    // columns in each plant's form. The empty texts check that the stub leaves the discount out on
    // Monsaro's form and lists no product on Calveno's.
    const struct {
        const char* nome;
        Layout layout;
        std::vector<Esperado> esperado;
    } casos[] = {
        {"Monsaro", impressao_nota_devolucao_cumbrel_monsaro,
         {{3, 100, u"XX"}, {3, 120, u"005001"}, {11, 5, u"1 - MERCADO BOA VISTA LTDA"}, {15, 83, u"MT"},
          {22, 6, u"      5"}, {22, 68, u"    002"}, {22, 122, u"     20,00"}, {24, 16, u"DESCONTO PROMOCIONAL.....:  2.50%"},
          {24, 122, u"     12,30"}, {26, 16, u"DEVOLUCAO POR AVARIA NO TRANSPORTE"}, {43, 75, u"50,00"},
          {43, 101, u"8,50"}, {45, 126, u"1.300,25"}, {48, 5, u"TRANSPORTES RIO VERDE"}, {52, 120, u"  100,250"},
          {55, 5, u"ENTRADA DEVOLUCAO REFERENTE A:"}, {56, 5, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
          {66, 118, u"005001"},
          // the stub lists the products again; the discount leaves its line empty
          {72, 9, u"      5"}, {72, 17, u"PRODUTO 5"}, {72, 101, u"  8,000"}, {73, 122, u"    125,00"}, {74, 17, u""}}},
        {"Calveno", impressao_nota_devolucao_cumbrel_calveno,
         {{2, 85, u"XX"}, {2, 120, u"005001"}, {10, 5, u"1 - MERCADO BOA VISTA LTDA"}, {15, 81, u"MT"},
          {21, 6, u"      5"}, {21, 72, u"    002"}, {21, 118, u"     20,00"}, {23, 16, u"DESCONTO PROMOCIONAL.....:  2.50%"},
          {23, 122, u"     12,30"}, {25, 16, u"DEVOLUCAO POR AVARIA NO TRANSPORTE"},
          // no ICMS by substitution on this form
          {39, 75, u"0,00"}, {39, 101, u"0,00"}, {41, 126, u"1.300,25"}, {44, 5, u"TRANSPORTES RIO VERDE"},
          {49, 120, u"  100,250"}, {51, 5, u"ENTRADA DEVOLUCAO REFERENTE A:"},
          {52, 5, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"}, {66, 118, u"005001"}, {71, 9, u""}}},
    };
    // No current return is set: both plants' forms print from the key list without it. The return
    // is created once, so the second form prints one that the first has already marked, and still
    // under number 005001.
    Completa();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Documents are counted from 0, so the count taken before the run is also the index of the
        // document the run adds. The setup is read with it below.
        const int antes = Documentos();
        ASSERT_FALSE(Imprime(caso.layout));
        ASSERT_EQ(Documentos(), antes + 1);
        EXPECT_EQ(sessao->saida->SetupAt(antes).lines, 96);
        EXPECT_EQ(sessao->saida->SetupAt(antes).columns, 150);
        // The output has no entry where nothing was printed. That case is turned into an empty
        // text, which makes it comparable with the empty expectations of the table.
        for (const auto& e : caso.esperado)
            EXPECT_EQ(sessao->saida->At(1, e.linha, e.coluna) ? sessao->saida->At(1, e.linha, e.coluna)->text : QString(),
                      QString::fromUtf16(e.texto))
                << e.linha << ',' << e.coluna;
    }
}

// The company of the screen's current return chooses the form for the whole run.
TEST_F(Cumbrel, HandsTheRunToThePlantOfTheCurrentReturn) {
    // Company 4 leads to Monsaro's form, with the number at (3, 120), and company 5 to Calveno's,
    // at (2, 120). For company 1 the two entries differ: the firm's layout prints its own form, at
    // (4, 117), and the continuous one takes Calveno's.
    const struct {
        Layout layout;
        int empresa;
        bool abort;
        int linhaNumero, colunaNumero;  // where the chosen form prints the number
    } casos[] = {
        {impressao_nota_devolucao_cumbrel, 4, true, 3, 120},
        {impressao_nota_devolucao_cumbrel, 5, true, 2, 120},
        {impressao_nota_devolucao_cumbrel, 1, false, 4, 117},
        {impressao_nota_devolucao_cumbrel_continuo, 4, false, 3, 120},
        {impressao_nota_devolucao_cumbrel_continuo, 5, false, 2, 120},
        {impressao_nota_devolucao_cumbrel_continuo, 1, false, 2, 120},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empresa);
        // The database is kept between the cases. Without emptying the key list the two returns of
        // the earlier case would still be selected, and the count of 2 pages would no longer hold.
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        const double atual = Devolucao(1);
        const double outra = Devolucao(1);
        // Only the first return gets the company of the case. The second stays as the fixture
        // makes it, which shows that the form is not chosen again for each return.
        EmpresaVendida(atual, caso.empresa);
        Seleciona({atual, outra});
        Atual(atual);
        const int antes = Documentos();
        const auto fim = Imprime(caso.layout);
        // The firm's layout ends with a text after handing over, though the pages were printed.
        // The continuous entry ends normally for each company. The value is therefore no sign of
        // whether anything came out; the document count on the next line is.
        EXPECT_EQ(fim.has_value(), caso.abort);
        // Exactly one new document: after the hand-off the calling layout must not print the same
        // returns again on its own form.
        ASSERT_EQ(Documentos(), antes + 1);
        const auto& documento = sessao->saida->DocumentAt(antes);
        ASSERT_EQ(documento.Pages().size(), 2u);  // the whole key list
        const auto numero = sessao->saida->At(1, caso.linhaNumero, caso.colunaNumero);
        ASSERT_TRUE(numero);
        // Six digits filled with zeros from the left. The keys grow from case to case, so the
        // number is worked out from the key: 1003 gives 5003 and the text "003" after "005".
        EXPECT_EQ(numero->text, QStringLiteral("%1").arg(5000 + atual - 1000, 6, 'f', 0, u'0'));
    }
}

// A return without sold invoice is company 0: the firm prints it itself, the
// continuous entry sends it to the Calveno plant.
TEST_F(Cumbrel, CurrentReturnWithoutSoldInvoiceIsCompanyZero) {
    const double d = Devolucao(1);
    // Removes the link to the sold invoice that Devolucao creates, so the look-up finds the return
    // but no company for it. This is not the failed look-up of the next test, and no warning is
    // expected.
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA")"), {});
    Seleciona({d});
    Atual(d);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel));
    EXPECT_EQ(At(4, 117), u"005001");
    EXPECT_EQ(At(72, 2), u"");  // no reference heading either
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_continuo));
    EXPECT_EQ(At(2, 120), u"005001");
}

// The continuous entry warns when the look-up fails (the screen stands on no
// return) and prints through the Calveno form; the firm's own layout lets the
// error reach the host.
TEST_F(Cumbrel, FailedLookUpWarnsOnTheContinuousEntryOnly) {
    // Atual is left out on purpose: with the return selected but no current one, the look-up of
    // the company has nothing to find.
    const double d = Devolucao(1);
    Seleciona({d});
    dialogs.ExpectMessage(kNaoEncontrada).Caption(QStringLiteral(".:: Advertência ::."));
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_continuo));
    EXPECT_EQ(At(2, 120), u"005001");
    const int antes = Documentos();
    const auto erro = Imprime(impressao_nota_devolucao_cumbrel);
    ASSERT_TRUE(erro);
    // "Abort" is the text of a silent stop. A different text shows that the look-up's own error
    // came through, and the unchanged document count shows that it came before any printing.
    EXPECT_NE(*erro, QStringLiteral("Abort"));
    EXPECT_EQ(Documentos(), antes);
}

// 20 item and observation lines print; 21 stop before the totals. The document
// is closed then: the returns printed before reach the printer.
TEST_F(Cumbrel, TwentyLinesPrintAndTheTwentyFirstClosesTheDocumentAndStops) {
    // The form breaks the observation after 141 characters, so 142 make a full line and a second
    // one with a single O. Together with 17 products and 1 discount this is 17 + 1 + 2 = 20 lines.
    // The empty line before the observation is not counted, or this return would already be over
    // the limit.
    const double cabe = Devolucao(1, {{"OBSERVACOES", QString(u'O').repeated(142)}});  // 2 lines
    Itens(cabe, 17);
    Desconto(cabe, {{"TIPO", u"CO"}, {"PERCENTUAL", 1.0}, {"VALOR", 0.0}});
    const double excede = Devolucao(1, {{"OBSERVACOES", u"UMA LINHA"}});
    // 20 products and 1 line of observation make 21. The codes start at 300, apart from those of
    // the first return.
    Itens(excede, 20, 300);
    Seleciona({cabe, excede});
    Atual(cabe);
    dialogs.ExpectMessage(U_Impressao_Nota_Devolucao::kMaisItens);
    // The excess shows the message and then ends the whole run, yet the document with the first
    // return's page is kept.
    EXPECT_EQ(Imprime(impressao_nota_devolucao_cumbrel), QStringLiteral("Abort"));
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(At(50, 11), u"DESCONTO CONCEDIDO.......:  1.00%");
    EXPECT_EQ(At(50, 135), u"");  // a discount of 0 prints its description only
    EXPECT_EQ(At(52, 11), QString(u'O').repeated(141));
    EXPECT_EQ(At(53, 11), u"O");
    EXPECT_EQ(At(56, 145), u"1.234,50");
    EXPECT_EQ(At(56, 145, 2), u"");  // the second return stopped before its totals
    // Marking goes return by return: the one that was finished has status I, the one that broke
    // off keeps A and can be printed later.
    EXPECT_EQ(Situacao(cabe), u"I");
    EXPECT_EQ(Situacao(excede), u"A");
}

TEST_F(Cumbrel, ListsAsManySoldInvoicesAsTheFormHasLines) {
    const double d = Devolucao(1);
    for (int i = 0; i < 9; ++i) OutraNotaSaida(d);
    Seleciona({d});
    Atual(d);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel));
    for (int linha = 73; linha <= 78; ++linha) EXPECT_TRUE(At(linha, 2).startsWith(u"NOTA FISCAL Nro. ")) << linha;
    EXPECT_EQ(At(79, 2), u"");
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_monsaro));
    EXPECT_TRUE(At(60, 5).startsWith(u"NOTA FISCAL Nro. "));
    EXPECT_EQ(At(61, 5), u"");
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_calveno));
    EXPECT_TRUE(At(60, 5).startsWith(u"NOTA FISCAL Nro. "));  // nine on 52 to 60
}

TEST_F(Cumbrel, PrintedOrCancelledReturnIsPrintedAgainWithoutMark) {
    // Number 77 is unlike any number worked out from a key, so a return marked a second time could
    // not pass for an untouched one.
    const double impressa = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 77}});
    const double cancelada = Devolucao(1, {}, {}, {{"SITUACAO", u"C"}});
    Seleciona({impressa, cancelada});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_monsaro));
    // Both returns get their page; the status decides only about the marking. The sequence checked
    // below must stay at 100, as no new number is taken.
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 77);
    EXPECT_EQ(Situacao(cancelada), u"C");
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

TEST_F(Cumbrel, CancelledSetupEndsSilentlyWithNothingMarked) {
    const double d = Devolucao(1);
    Seleciona({d});
    Atual(d);
    // A setup dialog that returns false stands for the user's cancel. The run then ends with
    // "Abort", before a document exists and with the status still A.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_devolucao_cumbrel), QStringLiteral("Abort"));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(d), u"A");
}


// Where one of the three printing forms places each thing, as (line, column); a
// column 0 is a field the form doesn't print.
struct Lc {
    // Used together with the tables of texts below: the position at an index belongs to the text
    // at the same index.
    int linha, coluna;
};
// The layout of one form as data. The arrays run parallel to the texts in the test, so a new field
// needs an entry at the same index in each form and in the text list.
struct FormaCumbrel {
    const char* nome;
    Layout layout;
    Lc cabecalho[16];  // in the order of the header's texts
    int primeiraLinha;
    int produto[10];  // the product row's columns
    int desconto[2], observacao;
    Lc totais[10], transporte[12], referencia;
    bool substituicao;  // the ICMS by substitution boxes print the return's values
    int canhoto;        // first line of the stub's item list (0: none)
};

// The zeros in the product columns of Monsaro and Calveno keep the fourth text, "02013", out of
// the expected table, since those two forms have no such column.
const FormaCumbrel kFormasCumbrel[] = {
    {"Cumbrel", impressao_nota_devolucao_cumbrel,
     {{6, 116}, {4, 117}, {12, 1}, {12, 51}, {16, 1}, {16, 96}, {16, 140}, {19, 1}, {19, 83}, {19, 112}, {19, 140},
      {21, 1}, {21, 61}, {21, 89}, {21, 96}, {21, 140}},
     33, {1, 11, 60, 69, 76, 84, 97, 113, 135, 148}, {11, 135}, 11,
     {{56, 19}, {56, 50}, {56, 85}, {56, 115}, {56, 145}, {59, 19}, {59, 50}, {59, 85}, {59, 115}, {59, 145}},
     {{63, 2}, {63, 95}, {63, 100}, {63, 126}, {65, 2}, {65, 90}, {65, 120}, {65, 126}, {68, 11}, {68, 20},
      {68, 120}, {68, 146}},
     {72, 2}, true, 0},
    {"Monsaro", impressao_nota_devolucao_cumbrel_monsaro,
     {{3, 100}, {3, 120}, {8, 5}, {8, 48}, {11, 5}, {11, 92}, {11, 123}, {13, 5}, {13, 81}, {13, 104}, {13, 123},
      {15, 5}, {15, 61}, {15, 83}, {15, 92}, {15, 123}},
     22, {6, 16, 68, 0, 78, 82, 91, 104, 122, 134}, {16, 122}, 16,
     {{43, 21}, {43, 46}, {43, 75}, {43, 101}, {43, 126}, {45, 21}, {45, 46}, {45, 75}, {45, 101}, {45, 126}},
     {{48, 5}, {48, 89}, {48, 92}, {48, 120}, {50, 5}, {50, 74}, {50, 102}, {50, 120}, {52, 11}, {52, 32},
      {52, 100}, {52, 120}},
     {55, 5}, true, 72},
    {"Calveno", impressao_nota_devolucao_cumbrel_calveno,
     {{2, 85}, {2, 120}, {7, 5}, {7, 47}, {10, 5}, {11, 88}, {11, 123}, {12, 5}, {13, 81}, {13, 103}, {13, 123},
      {14, 5}, {15, 61}, {15, 81}, {15, 92}, {15, 123}},
     21, {6, 16, 72, 0, 83, 87, 91, 100, 118, 133}, {16, 122}, 16,
     {{39, 21}, {39, 46}, {39, 75}, {39, 101}, {39, 126}, {41, 21}, {41, 46}, {41, 75}, {41, 101}, {41, 126}},
     {{44, 5}, {45, 89}, {45, 91}, {45, 120}, {46, 5}, {47, 74}, {47, 102}, {47, 120}, {48, 11}, {48, 32},
      {49, 100}, {49, 120}},
     {51, 5}, false, 0},
};

// Every placement of each printing form on one return of two products, a discount
// and an observation, with every total and carrier field filled in.
TEST_F(Cumbrel, EachFormPlacesEveryFieldOfItsTables) {
    // Fixes the database session's clock, because the last header text is the time of day and
    // could not be compared otherwise.
    oracle::SessionSettings::Of(db.Connection().Handle())->fixedNow = QDateTime(QDate(2026, 12, 2), QTime(14, 35, 20));
    const double d = Completa();
    // Fills the ninth total, 3,30, so that no totals box is left without a value to compare.
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    Atual(d);
    const QString cabecalho[16] = {u"XX"_qs, u"005001"_qs, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"_qs, u"1.202"_qs,
                                   u"1 - MERCADO BOA VISTA LTDA"_qs, u"11.222.333/0001-81"_qs, u"01/12/2026"_qs,
                                   u"RUA DAS FLORES 10"_qs, u"CENTRO"_qs, u"78000000"_qs, u"02/12/2026"_qs, u"CUIABA"_qs,
                                   u"6533330000"_qs, u"MT"_qs, u"131234567"_qs, u"14:35:20"_qs};
    const QString produto[10] = {u"      5"_qs, u"PRODUTO 5"_qs, u"    002"_qs, u"02013"_qs, u"000"_qs,
                                 u"KG"_qs, u"  8,000"_qs, u"      2,50"_qs, u"     20,00"_qs, u"12,0"_qs};
    const QString transporte[12] = {u"TRANSPORTES RIO VERDE"_qs, u"1"_qs, u"QBE1A23"_qs, u"99888777000166"_qs,
                                    u"RODOVIA BR 163 KM 5"_qs, u"SINOP"_qs, u"MT"_qs, u"132000111"_qs, u"5"_qs,
                                    u"CAIXA"_qs, u"  120,500"_qs, u"  100,250"_qs};
    for (const FormaCumbrel& f : kFormasCumbrel) {
        SCOPED_TRACE(f.nome);
        ASSERT_FALSE(Imprime(f.layout));
        ASSERT_EQ(Paginas(), 1);
        const QString totais[10] = {u"80,00"_qs, u"9,60"_qs, f.substituicao ? u"50,00"_qs : u"0,00"_qs,
                                    f.substituicao ? u"8,50"_qs : u"0,00"_qs, u"1.234,50"_qs, u"40,00"_qs, u"0,00"_qs,
                                    u"25,75"_qs, u"3,30"_qs, u"1.300,25"_qs};
        std::vector<positions::Placement> tabela;
        // Skips column 0 in one place, so the loops below can walk the whole arrays for each form
        // without asking which fields it has.
        const auto poe = [&](Lc lc, const QString& texto) {
            if (lc.coluna) tabela.push_back({1, lc.linha, lc.coluna, texto});
        };
        for (int i = 0; i < 16; ++i) poe(f.cabecalho[i], cabecalho[i]);
        for (int i = 0; i < 10; ++i) poe({f.primeiraLinha, f.produto[i]}, produto[i]);
        // Rows follow from the first product line: products at +0 and +1, the discount at +2, an
        // empty line, the observation at +4. For Monsaro this is 22, 23, 24 and 26.
        poe({f.primeiraLinha + 1, f.produto[0]}, u"      9"_qs);
        poe({f.primeiraLinha + 1, f.produto[8]}, u"    125,00"_qs);
        poe({f.primeiraLinha + 2, f.desconto[0]}, u"DESCONTO PROMOCIONAL.....:  2.50%"_qs);
        poe({f.primeiraLinha + 2, f.desconto[1]}, u"     12,30"_qs);
        poe({f.primeiraLinha + 4, f.observacao}, u"DEVOLUCAO POR AVARIA NO TRANSPORTE"_qs);
        for (int i = 0; i < 10; ++i) poe(f.totais[i], totais[i]);
        for (int i = 0; i < 12; ++i) poe(f.transporte[i], transporte[i]);
        poe(f.referencia, u"ENTRADA DEVOLUCAO REFERENTE A:"_qs);
        poe({f.referencia.linha + 1, f.referencia.coluna}, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"_qs);
        // The plants' forms repeat the number near the foot of the page; the firm's own form has
        // no such second place.
        if (f.layout != impressao_nota_devolucao_cumbrel) poe({66, 118}, u"005001"_qs);
        if (f.canhoto) {
            poe({f.canhoto, 9}, u"      5"_qs);
            poe({f.canhoto, 17}, u"PRODUTO 5"_qs);
            poe({f.canhoto, 101}, u"  8,000"_qs);
            poe({f.canhoto, 108}, u"      2,50"_qs);
            poe({f.canhoto, 122}, u"     20,00"_qs);
            poe({f.canhoto + 1, 9}, u"      9"_qs);
            poe({f.canhoto + 2, 9}, QString(40, u' '));  // the discount leaves its line empty
        }
        // The printed page is compared with the complete table, so every text printed has to be
        // entered above. An empty list means no difference.
        EXPECT_EQ(Fora(tabela), QStringList());
    }
}

}  // namespace
