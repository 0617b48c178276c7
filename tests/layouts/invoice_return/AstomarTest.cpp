// The Astomar return forms (the firm's, its company 6's and AstomarCP's): the
// print dialog, the five kinds of item rows, pages of 13 rows with the amounts
// carried and brought forward, the hand-off to company 6 and AstomarCP's numbers.
#include <QTemporaryDir>

#include "PlantasFixture.h"
#include "U_Impressao_Nota_Devolucao_Astomar.h"
#include "U_Impressao_Nota_Devolucao_AstomarCP.h"
#include "tests/support/PositionTable.h"

namespace {

using U_Impressao_Nota_Devolucao_Astomar::impressao_nota_devolucao_astomar;
using U_Impressao_Nota_Devolucao_AstomarCP::impressao_nota_devolucao_astomarcp;

// Adds to the shared fixture what these tests need beyond it: an invoice number in the six-digit
// form the layouts print, and a way to put observations on the sold invoices behind a return.
class Astomar : public devolucaofixture::PlantasFixture {
protected:
    // Pads with zeros to six places and prints no decimals, so 5001 becomes "005001". The number
    // boxes are compared as whole texts, so the padding must match too.
    QString Numero(double n) const { return QStringLiteral("%1").arg(n, 6, 'f', 0, u'0'); }
    void ObservacaoCorpo(double devolucao, const QString& texto) {
        db::Params params;
        params.Add(QStringLiteral("texto"), texto);
        params.Add(QStringLiteral("devolucao"), devolucao);
        // The observation is stored on the outgoing invoice, not on the return, so the update goes
        // through the link table and gives the same text to each invoice linked to the return. The
        // return must already exist; if it has no linked invoice, the statement changes no row.
        db.Connection().ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET OBSERVACOES_CORPO = :texto WHERE SEQUENCIAL_NOTA_SAIDA IN )"
                           R"((SELECT SEQUENCIAL_NOTA_SAIDA FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE = :devolucao))"),
            params);
    }
};

TEST_F(Astomar, PrintsProductsThenDiscountsAndSoldInvoiceObservationsOnTheFirmsForm) {
    const double d = Devolucao(1);
    // Product 9 is added before product 5 but is expected one line below it, so printing in
    // insertion order would fail this test.
    Item(d, 9);
    // Quantity, weight and price are chosen so the amount shows which factor was used: 8,000 by
    // weight times 2,50 gives the expected 20,00, while 2 by quantity would give 5,00.
    Item(d, 5, {{"QUANTIDADE", 2.0}, {"PESO", 8.0}, {"VALOR_UNITARIO", 2.5}});
    Desconto(d, {{"TIPO", u"CO"}, {"PERCENTUAL", 3.0}, {"VALOR", 7.5}});
    // 300 characters, so the text has to be cut into rows of 130, 130 and 40. A different letter
    // for each piece shows where every cut falls.
    ObservacaoCorpo(d, QString(u'A').repeated(130) + QString(u'B').repeated(130) + QString(u'C').repeated(40));
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Seleciona({d});
    Atual(d);
    // Imprime yields an optional text: empty when the run went through, otherwise the message that
    // ended it. ASSERT stops here because the positions below mean nothing without a finished run.
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomar));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);  // the print dialog, no set-up dialog after it
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 66);
    EXPECT_EQ(setup.columns, 166);
    const struct {
        int linha, coluna;
        const char16_t* texto;
    } esperado[] = {
        {4, 123, u"XX"}, {4, 144, u"005001"}, {9, 2, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"}, {9, 49, u"1.202"},
        {12, 2, u"1 - MERCADO BOA VISTA LTDA"}, {12, 104, u"11.222.333/0001-81"}, {12, 148, u"01/12/2026"},
        {14, 4, u"RUA DAS FLORES 10"}, {14, 90, u"CENTRO"}, {14, 124, u"78000000"}, {14, 148, u"02/12/2026"},
        {16, 4, u"CUIABA"}, {16, 66, u"6533330000"}, {16, 95, u"MT"}, {16, 106, u"131234567"},
        {20, 2, u"      5"}, {20, 12, u"PRODUTO 5"}, {20, 55, u"       8,000"}, {20, 75, u"000"}, {20, 81, u"KG"},
        {20, 87, u"    002"}, {20, 100, u"      2,50"}, {20, 120, u"     20,00"}, {20, 136, u"12,0"},
        {21, 2, u"      9"}, {21, 120, u"    125,00"},
        {39, 12, u"80,00"}, {39, 44, u"9,60"}, {39, 80, u"0,00"}, {39, 138, u"1.234,50"},
        {41, 12, u"40,00"}, {41, 44, u"0,00"}, {41, 80, u"25,75"}, {41, 138, u"1.300,25"},
        {44, 2, u"TRANSPORTES RIO VERDE"}, {44, 98, u"1"}, {44, 102, u"QBE1A23"}, {44, 128, u"99888777000166"},
        {46, 2, u"RODOVIA BR 163 KM 5"}, {46, 82, u"SINOP"}, {46, 120, u"MT"}, {46, 128, u"132000111"},
        {48, 12, u"5"}, {48, 20, u"CAIXA"}, {48, 50, u"ASTOMAR"}, {48, 96, u"  120,500"}, {48, 118, u"  100,250"},
        {53, 23, u"ENTRADA DEVOLUCAO REFERENTE A:"}, {54, 23, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
        {56, 2, u""},  // one page: no page line
        {62, 144, u"005001"},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna;
    // The rows without product follow the products, in the database's order.
    QStringList semProduto;
    // An observation starts in column 2, while a discount has its text in column 12 and its amount
    // in column 120. Joining the three columns gives each row's whole text whichever kind it is,
    // and sorting the list makes the check independent of the order in which the rows came.
    for (int linha = 22; linha <= 25; ++linha) semProduto << At(linha, 2) + At(linha, 12) + At(linha, 120);
    semProduto.sort();
    EXPECT_EQ(semProduto, (QStringList{QString(u'A').repeated(130), QString(u'B').repeated(130), QString(u'C').repeated(40),
                                       QStringLiteral("DESCONTO CONCEDIDO.......:  3.00%      7,50")}));
    EXPECT_EQ(FonteEm(4, 144), 8);
    EXPECT_EQ(FonteEm(9, 2), 64);
    EXPECT_EQ(Situacao(d), u"I");
}

// 13 rows a page; the row after them carries over, the last one too; once an
// amount was brought forward a page holds 12.
TEST_F(Astomar, PagesOfThirteenRowsCarryTheAmountOver) {
    const QString carregado = QStringLiteral("A TRANSPORTAR....    ");
    const double treze = Devolucao(1);
    // Itens numbers its products upwards from 100 unless told otherwise, so the thirteenth is 112.
    // The other two returns start at 200 and 300, which lets a product number on a page tell whose
    // row it is.
    Itens(treze, 13);
    const double quatorze = Devolucao(1);
    Itens(quatorze, 14, 200);
    const double vinteSete = Devolucao(1);
    Itens(vinteSete, 27, 300);
    Seleciona({treze, quatorze, vinteSete});
    Atual(treze);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomar));
    // Pages are counted over the whole run: page 1 belongs to the first return, 2 and 3 to the
    // second, 4 to 6 to the third. The checks below address pages by these numbers, so a wrong
    // count stops the test.
    ASSERT_EQ(Paginas(), 1 + 2 + 3);
    // 13 rows: one page
    EXPECT_EQ(At(32, 2, 1), u"    112");
    // Column 28 of the line after the last row is where the carried amount would stand; it has to
    // stay empty when thirteen rows fill the page exactly.
    EXPECT_EQ(At(33, 28, 1), u"");
    EXPECT_EQ(At(39, 138, 1), u"1.234,50");
    EXPECT_EQ(At(56, 2, 1), u"");
    // 14 rows: all on the first page, the totals alone on the second
    EXPECT_EQ(At(33, 2, 2), u"    213");
    // Each default item is worth 125,00, so fourteen rows carry 14 x 125 = 1.750,00.
    EXPECT_EQ(At(34, 28, 2), carregado + QStringLiteral("1.750,00"));
    EXPECT_EQ(At(36, 12, 2), u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    // A continued page shows asterisks in the totals and carrier boxes; the real amounts appear
    // only on the return's last page.
    EXPECT_EQ(At(39, 138, 2), u"******");
    EXPECT_EQ(At(44, 2, 2), u"****************");
    EXPECT_EQ(At(56, 2, 2), u"Folha 01 / 02 - Continua...");
    // Both pages of a return bear the same invoice number, at the foot of the first and at the
    // head of the second.
    EXPECT_EQ(At(62, 144, 2), Numero(5000 + quatorze - 1000));
    EXPECT_EQ(At(4, 144, 3), Numero(5000 + quatorze - 1000));
    EXPECT_EQ(At(21, 2, 3), u"");
    EXPECT_EQ(At(39, 138, 3), u"1.234,50");
    EXPECT_EQ(At(56, 2, 3), u"Folha 02 / 02");
    // 27 rows: 14, then the amount brought forward and 13, then the totals
    EXPECT_EQ(At(34, 28, 4), carregado + QStringLiteral("1.750,00"));
    EXPECT_EQ(At(56, 2, 4), u"Folha 01 / 03 - Continua...");
    EXPECT_EQ(At(21, 10, 5), QStringLiteral("DE TRANSPORTE .....  1.750,00"));
    EXPECT_EQ(At(22, 2, 5), u"    314");
    EXPECT_EQ(At(34, 2, 5), u"    326");
    // The carried amount is cumulative, not the page's own sum: 27 x 125 = 3.375,00, of which
    // 1.750,00 came from the page before.
    EXPECT_EQ(At(35, 28, 5), carregado + QStringLiteral("3.375,00"));
    EXPECT_EQ(At(56, 2, 5), u"Folha 02 / 03 - Continua...");
    EXPECT_EQ(At(39, 138, 6), u"1.234,50");
    EXPECT_EQ(At(56, 2, 6), u"Folha 03 / 03");
}

TEST_F(Astomar, CompanySixOfTheCurrentReturnPrintsTheRunOnItsForm) {
    const double seis = Devolucao(6);
    Item(seis, 5, {}, {{"ALIQUOTA_IPI", 5.0}});
    const double outra = Devolucao(1);
    // Only the current return is sold by company 6, yet the whole run changes form: the other
    // return, of company 1, is printed and marked along with it.
    EmpresaVendida(seis, 6);
    Seleciona({seis, outra});
    Atual(seis);
    // After the hand-off the first layout ends with "Abort", so here that text is the expected
    // outcome and not a failure. The pages and marks checked below come from company 6's form.
    EXPECT_EQ(Imprime(impressao_nota_devolucao_astomar), QStringLiteral("Abort"));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);  // company 6's print dialog only
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(4, 108), u"XX");
    EXPECT_EQ(At(20, 6), u"      5");
    EXPECT_EQ(At(20, 22), u"PRODUTO 5");
    EXPECT_EQ(At(20, 55), u"");  // no weight column
    EXPECT_EQ(At(20, 135), u"12");
    EXPECT_EQ(At(20, 142), u"5");
    EXPECT_EQ(At(48, 52), u"ASTOMAR");
    EXPECT_EQ(At(48, 96), u"");
    EXPECT_EQ(At(62, 142), u"005001");
    EXPECT_EQ(Situacao(seis), u"I");
    EXPECT_EQ(Situacao(outra), u"I");
}

TEST_F(Astomar, CancelledPrintDialogPrintsAndMarksNothing) {
    const double d = Devolucao(1);
    Seleciona({d});
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    // Cancelling the dialog is not reported as an error: the result is empty, just as after a
    // successful run. Only the missing document and the unchanged 'A' tell the two apart.
    EXPECT_FALSE(Imprime(impressao_nota_devolucao_astomarcp));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(d), u"A");
}

// A reprint keeps its mark: the entry invoice is still 'A', but the return
// already carries its number.
TEST_F(Astomar, ReprintedReturnIsNotMarkedAgain) {
    // The columns in the second argument go to the entry invoice and those in the fourth to the
    // return itself, so this return starts out printed under number 77 while its invoice stays
    // 'A'.
    const double d = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 77}});
    const double cancelada = Devolucao(1, {{"SITUACAO", u"C"}});
    Seleciona({d, cancelada});
    Atual(d);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomar));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 77);
    // A return whose entry invoice is cancelled still gets its page, two in all, but is not marked
    // as printed.
    EXPECT_EQ(Situacao(cancelada), u"A");
    // Neither return may draw a number, so the company's sequence has to stand at 100 after the
    // run.
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

// Under the configuration's control every unprinted return takes the next number
// of the company's series 6 -- two in one run two numbers -- records it, and a
// reprint shows the same number again.
TEST_F(Astomar, AstomarCPNumbersEachReturnOnceInTheSeries) {
    ControlaFormulario(0);
    const devolucaofixture::ColumnValues serie{{"SERIE", u"6"}, {"ESPECIE", u"NF"}};
    const double a = Devolucao(1, serie);
    const double b = Devolucao(1, serie);
    // The highest number already on an entry invoice: the fixture gives return 1001 the number
    // 5001, so b, created last as 1002, has 5002. The run must therefore hand out 5003 and 5004.
    const double maior = 5000 + b - 1000;
    Seleciona({a, b});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomarcp));
    EXPECT_EQ(At(4, 144, 1), Numero(maior + 1));
    EXPECT_EQ(At(63, 144, 1), Numero(maior + 1));
    EXPECT_EQ(At(4, 144, 2), Numero(maior + 2));
    EXPECT_EQ(NumeroMarcado(a).AsFloat(), maior + 1);
    EXPECT_EQ(NumeroMarcado(b).AsFloat(), maior + 2);
    // The sequence ends on the last number given, so a later run goes on from there.
    EXPECT_EQ(Sequencia(1).AsFloat(), maior + 2);

    // The same selection is printed again without touching the key list. Both returns now carry a
    // number, and the pages must show those numbers instead of new ones.
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomarcp));
    EXPECT_EQ(At(4, 144, 1), Numero(maior + 1));
    EXPECT_EQ(At(4, 144, 2), Numero(maior + 2));
    EXPECT_EQ(NumeroMarcado(a).AsFloat(), maior + 1);

    // With this setting the return takes the number its entry invoice already has, 9001, rather
    // than the next one of the series.
    ControlaFormulario(1);
    const double c = Devolucao(1, {{"SERIE", u"6"}, {"ESPECIE", u"NF"}, {"NOTA_ENTRADA", 9001}});
    // The run takes its returns from this key list. Emptying it first drops a and b, which makes c
    // the only return and page 1 its page.
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
    Seleciona({c});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomarcp));
    EXPECT_EQ(At(4, 144), u"009001");
    EXPECT_EQ(NumeroMarcado(c).AsFloat(), 9001);
}

// Workstation B holds the number lock and has given its return the next number
// without committing: A waits for the lock, then numbers after B's return.
TEST_F(Astomar, AstomarCPOnTwoWorkstationsNeverGivesTheSameNumber) {
    ControlaFormulario(0);
    const double deB = Devolucao(1, {{"SERIE", u"6"}, {"ESPECIE", u"NF"}});
    const double minha = Devolucao(1, {{"SERIE", u"6"}, {"ESPECIE", u"NF"}});
    const double maior = 5000 + minha - 1000;
    Seleciona({minha});
    // Declared before the connections because locals are destroyed in reverse order: the folder
    // has to outlive both connections set up with it.
    QTemporaryDir pasta;
    db::Connection estacaoA, estacaoB;  // A's key list is its own
    TravaDeOutraEstacao(pasta, estacaoA, estacaoB, {minha});
    // Leaves B's return as a finished print would, marked and numbered, but inside B's open
    // transaction. With ids 1001 and 1002 the highest invoice number is 5002, so B takes 5003.
    estacaoB.Execute(QStringLiteral("UPDATE TARVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = %1 "
                                    "WHERE ID_DEVOLUCAO_CLIENTE = %2")
                         .arg(maior + 1)
                         .arg(deB));
    {
        // The session lives only in this block, so the failed attempt is over before B commits and
        // A's second attempt starts with a session of its own.
        devolucaofixture::Sessao a(estacaoA);
        const auto erro = Imprime(impressao_nota_devolucao_astomarcp, &a);
        // ASSERT and not EXPECT, because the next line dereferences the optional, which must not
        // happen when it is empty.
        ASSERT_TRUE(erro);
        EXPECT_TRUE(erro->contains(u"busy")) << erro->toStdString();
    }
    // The commit releases the lock and makes B's number visible to A; both are needed for the
    // second attempt to succeed and to count past it.
    estacaoB.Commit();

    devolucaofixture::Sessao a(estacaoA);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomarcp, &a));
    // The result is read through A's own connection, the one that wrote it.
    dataModule.Database1.Attach(estacaoA);
    db::Query marcado(dataModule.Database1);
    marcado.SQL().Add(QStringLiteral("SELECT NUMERO_NOTA_ENTRADA FROM TARVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :d"));
    marcado.ParamByName(QStringLiteral("d")).SetValue(minha);
    marcado.Open();
    // B's uncommitted 5003 was not given twice: A's return gets 5004.
    EXPECT_EQ(marcado.FieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA")).AsFloat(), maior + 2);
    marcado.Close();
    // Puts the data module back on the fixture's connection before estacaoA, a local of this test,
    // is destroyed. The query is closed first, as it runs on the database being switched.
    dataModule.Database1.Attach(db.Connection());
}


// Where one of the three forms prints each thing, as (line, column); a column 0
// is a field the form doesn't print.
struct Lc {
    // {0, 0} marks a field the form lacks; the test's poe lambda skips an entry by its line, not
    // by its column.
    int linha, coluna;
};
// One row of expectations per form. The arrays are matched by index with the text arrays in
// EachFormPlacesEveryFieldOfItsTables, so a field added or moved here must be added or moved there
// as well.
struct FormaAstomar {
    const char* nome;
    devolucaofixture::Layout layout;
    int empresaVendida;                 // 6: the firm's layout hands the run over
    Lc cabecalho[15];                   // in the order of Cabecalho's texts
    // The second is the line of the brought-forward amount on a following page; the first row of
    // that page comes one line below it. It is kept apart from primeiraLinha because the two can
    // differ either way: 20 and 21 on one form, 25 and 22 on another.
    int primeiraLinha, linhaAposQuebra;  // of the item rows
    int item[11];                       // the product row's columns, in the order of Produto's texts
    const char* aliquotaIcms;
    // Columns only, since the line depends on how many rows come before. The discount has two, for
    // its text and its amount.
    int desconto[2], observacao, trazido, levado;
    Lc portaria;
    int linhasTotais[2];
    Lc estrelas[12];  // the carrier boxes of a continued page, in the order of kEstrelas
    Lc folha, numero;
    Lc totais[22];  // in the order of the totals' texts
    Lc zeroIpi;     // "0,00" in the box where the others print nothing
};

// The lengths differ because each run of asterisks fills its own box. The order has to stay that
// of FormaAstomar's estrelas.
const char16_t* const kEstrelas[] = {u"****************", u"**",  u"********", u"********",
                                     u"****************", u"****************", u"***", u"*********",
                                     u"***", u"*****", u"*******", u"*******"};

// The three forms share one sequence of texts and differ in positions, in the ICMS rate's format
// ("12,0" or "12") and in what they leave out: only company 6's form prints the IPI columns, and
// it is the one without the weight.
const FormaAstomar kFormasAstomar[] = {
    {"Astomar", impressao_nota_devolucao_astomar, 1,
     {{4, 123}, {4, 144}, {9, 2}, {9, 49}, {12, 2}, {12, 104}, {12, 148}, {14, 4}, {14, 90}, {14, 124}, {14, 148},
      {16, 4}, {16, 66}, {16, 95}, {16, 106}},
     20, 21, {2, 12, 55, 75, 81, 87, 100, 120, 136, 0, 0}, "12,0", {12, 120}, 2, 10, 28,
     {36, 12}, {39, 41},
     {{44, 2}, {44, 98}, {44, 102}, {44, 128}, {46, 2}, {46, 82}, {46, 120}, {46, 128}, {48, 12}, {48, 20},
      {48, 116}, {48, 142}},
     {56, 2}, {62, 144},
     {{39, 12}, {39, 44}, {39, 80}, {39, 138}, {41, 12}, {41, 44}, {41, 80}, {41, 110}, {41, 138}, {44, 2},
      {44, 98}, {44, 102}, {44, 128}, {46, 2}, {46, 82}, {46, 120}, {46, 128}, {48, 12}, {48, 20}, {48, 50},
      {48, 96}, {48, 118}},
     {0, 0}},
    {"company 6", impressao_nota_devolucao_astomar, 6,
     {{4, 108}, {4, 144}, {9, 5}, {9, 50}, {12, 5}, {12, 105}, {12, 148}, {14, 5}, {14, 90}, {14, 124}, {14, 148},
      {16, 5}, {16, 66}, {16, 96}, {16, 106}},
     20, 20, {6, 22, 0, 67, 75, 82, 97, 112, 135, 142, 150}, "12", {12, 120}, 2, 10, 28,
     {37, 12}, {39, 41},
     {{44, 4}, {44, 100}, {44, 104}, {44, 128}, {46, 4}, {46, 84}, {46, 122}, {46, 128}, {48, 12}, {48, 22},
      {48, 118}, {48, 144}},
     {56, 3}, {62, 142},
     {{39, 12}, {39, 44}, {39, 80}, {39, 138}, {41, 12}, {41, 44}, {41, 80}, {41, 110}, {41, 138}, {44, 4},
      {44, 100}, {44, 104}, {44, 128}, {46, 4}, {46, 84}, {46, 122}, {46, 128}, {48, 12}, {48, 21}, {48, 52},
      {0, 0}, {0, 0}},
     {0, 0}},
    {"AstomarCP", impressao_nota_devolucao_astomarcp, 1,
     {{8, 102}, {4, 144}, {14, 2}, {14, 49}, {17, 2}, {17, 104}, {17, 148}, {19, 4}, {19, 79}, {19, 124}, {19, 148},
      {21, 4}, {21, 66}, {21, 95}, {21, 106}},
     25, 22, {2, 12, 72, 88, 94, 99, 119, 145, 156, 0, 0}, "12,0", {12, 120}, 2, 10, 28,
     {39, 12}, {42, 44},
     {{47, 2}, {47, 98}, {47, 102}, {47, 128}, {49, 2}, {49, 82}, {49, 120}, {49, 128}, {51, 12}, {51, 20},
      {51, 116}, {51, 142}},
     {52, 2}, {63, 144},
     {{42, 12}, {42, 44}, {42, 80}, {42, 138}, {44, 12}, {44, 44}, {44, 80}, {44, 110}, {44, 138}, {47, 2},
      {47, 98}, {47, 102}, {47, 128}, {49, 2}, {49, 82}, {49, 120}, {49, 128}, {51, 12}, {51, 20}, {51, 50},
      {0, 0}, {0, 0}},
     {42, 110}},
};

// Every placement of a form on a run of two returns: the first of 15 rows (product
// 5 with every column, 13 more products, a discount) runs onto a second page, the
// second (a product and an observation) fits on one page without a page line.
TEST_F(Astomar, EachFormPlacesEveryFieldOfItsTables) {
    for (const FormaAstomar& f : kFormasAstomar) {
        SCOPED_TRACE(f.nome);
        // The database is kept between the forms, so the previous form's two returns must leave
        // the key list or they would be printed again.
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        const double a = Devolucao(1);
        Item(a, 5, {{"QUANTIDADE", 2.0}, {"PESO", 8.0}, {"VALOR_UNITARIO", 2.5}}, {{"ALIQUOTA_IPI", 5.0}});
        // Has no WHERE and so changes every item stored so far. It has to run before Itens, so
        // that the thirteen products added next keep their own value.
        db.Connection().ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_VEN.ITEM_SAIDA_PRODUTO" SET VALOR_IPI = 1.5)"), {});
        Itens(a, 13);
        Desconto(a, {{"TIPO", u"CO"}, {"PERCENTUAL", 3.0}, {"VALOR", 7.5}});
        Tributacao(a, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
        Tributacao(a, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
        const double b = Devolucao(1);
        Item(b, 7);
        ObservacaoCorpo(b, QStringLiteral("MERCADORIA AVARIADA"));
        // Set on the current return only, which is enough to send the whole run to company 6's
        // form.
        EmpresaVendida(a, f.empresaVendida);
        Seleciona({a, b});
        Atual(a);
        const auto fim = Imprime(f.layout);
        if (f.empresaVendida == 6)
            EXPECT_EQ(fim, QStringLiteral("Abort"));
        else
            EXPECT_FALSE(fim);
        // Two pages for a and one for b; the table below uses these page numbers.
        ASSERT_EQ(Paginas(), 3);

        std::vector<positions::Placement> tabela;
        const auto poe = [&](int pagina, Lc lc, const QString& texto) {
            if (lc.linha) tabela.push_back({pagina, lc.linha, lc.coluna, texto});
        };
        // Ids go on rising from one form to the next, so numbers, customer code and sold invoice
        // are worked out from a and b instead of being written as constants.
        const QString numeroA = Numero(5000 + a - 1000), numeroB = Numero(5000 + b - 1000);
        const QString cabecalho[15] = {u"XX"_qs, numeroA, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"_qs, u"1.202"_qs,
                                       QStringLiteral("%1 - MERCADO BOA VISTA LTDA").arg(a - 1000),
                                       u"11.222.333/0001-81"_qs, u"01/12/2026"_qs,
                                       u"RUA DAS FLORES 10"_qs, u"CENTRO"_qs, u"78000000"_qs, u"02/12/2026"_qs,
                                       u"CUIABA"_qs, u"6533330000"_qs, u"MT"_qs, u"131234567"_qs};
        // The heading is repeated in full on a's second page. For b only the number is checked, as
        // that is what sets its page apart.
        for (int pagina : {1, 2})
            for (int i = 0; i < 15; ++i) poe(pagina, f.cabecalho[i], cabecalho[i]);
        poe(3, f.cabecalho[1], numeroB);
        const QString produto[11] = {u"      5"_qs,    u"PRODUTO 5"_qs,  u"       8,000"_qs,
                                     u"000"_qs,        u"KG"_qs,         u"    002"_qs,
                                     u"      2,50"_qs, u"     20,00"_qs, QString::fromLatin1(f.aliquotaIcms),
                                     u"5"_qs,          u"1,50"_qs};
        // Item columns are plain numbers, so a missing one is recognised by its 0 here; poe would
        // see a valid line and let it through.
        for (int i = 0; i < 11; ++i)
            if (f.item[i]) poe(1, {f.primeiraLinha, f.item[i]}, produto[i]);
        // Product 5 is the first row and products 100 to 112 follow, so the fourteenth and last
        // row of the page is 112, thirteen lines below the first.
        poe(1, {f.primeiraLinha + 13, f.item[0]}, u"    112"_qs);
        // on AstomarCP's form the amount carried and the authorisation text share line 39
        poe(1, {f.primeiraLinha + 14, f.levado}, u"A TRANSPORTAR....    1.645,00"_qs);
        poe(1, f.portaria, u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"_qs);
        for (int linha : f.linhasTotais)
            for (int coluna : {12, 44, 80, 110, 138}) poe(1, {linha, coluna}, u"******"_qs);
        for (int i = 0; i < 12; ++i) poe(1, f.estrelas[i], QString::fromUtf16(kEstrelas[i]));
        poe(1, f.folha, u"Folha 01 / 02 - Continua..."_qs);
        poe(1, f.numero, numeroA);
        // 20,00 for product 5 and 13 x 125,00 for the others make 1.645,00, the same amount that
        // page 1 carried.
        poe(2, {f.linhaAposQuebra, f.trazido}, u"DE TRANSPORTE .....  1.645,00"_qs);
        poe(2, {f.linhaAposQuebra + 1, f.desconto[0]}, u"DESCONTO CONCEDIDO.......:  3.00%"_qs);
        poe(2, {f.linhaAposQuebra + 1, f.desconto[1]}, u"      7,50"_qs);
        // The volume count "41" is the sum of the quantities: 2 for product 5 and 3 for each of
        // the other thirteen. The "3,30" is the second tax entry, the one of type 2.
        const QString totais[22] = {u"80,00"_qs, u"9,60"_qs, u"0,00"_qs, u"1.234,50"_qs, u"40,00"_qs, u"0,00"_qs,
                                    u"25,75"_qs, u"3,30"_qs, u"1.300,25"_qs, u"TRANSPORTES RIO VERDE"_qs, u"1"_qs,
                                    u"QBE1A23"_qs, u"99888777000166"_qs, u"RODOVIA BR 163 KM 5"_qs, u"SINOP"_qs,
                                    u"MT"_qs, u"132000111"_qs, u"41"_qs, u"CAIXA"_qs, u"ASTOMAR"_qs, u"  120,500"_qs,
                                    u"  100,250"_qs};
        for (int i = 0; i < 22; ++i) poe(2, f.totais[i], totais[i]);
        poe(2, f.zeroIpi, u"0,00"_qs);
        poe(2, f.folha, u"Folha 02 / 02"_qs);
        poe(2, {53, 23}, u"ENTRADA DEVOLUCAO REFERENTE A:"_qs);
        poe(2, {54, 23}, QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: 20/11/2026").arg(a + 1 - 1000));
        poe(2, f.numero, numeroA);
        poe(3, {f.primeiraLinha, f.item[0]}, u"      7"_qs);
        poe(3, {f.primeiraLinha + 1, f.observacao}, u"MERCADORIA AVARIADA"_qs);
        // Thirteen blanks, the length of "Folha 02 / 02", so that a page line printed here by
        // mistake would be noticed over its full width.
        poe(3, f.folha, QString(13, u' '));  // one page: no page line
        poe(3, f.numero, numeroB);
        // Works on the whole table at once and allows for texts that share a line: on AstomarCP's
        // form the authorisation text runs from column 12 across column 28, where the carried
        // amount begins. An empty list means that no placement was reported.
        EXPECT_EQ(ForaSobrepostos(tabela), QStringList());
    }
}

}  // namespace
