// The continuous stand-alone forms (Cumbrel_Continuo, Cumbrel_Perudal,
// Cumbrel_Rosteiro, TesmundoOrquelo): where each page ends and how the running
// total is carried, the blocks of the first and the last page, and the runs they
// hand over or give up.
#include "AvulsaFixture.h"
#include "Lugares.h"
#include "U_ImpressaoNotaAvulsaTesmundoOrquelo.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Continuo.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro.h"
#include "platform/db/Params.h"

namespace {

using avulsafixture::AvulsaFixture;
using avulsafixture::ColumnValues;
using U_Impressao_Nota_Avulsa::Procedimento;

// The trailing blanks are part of what is compared: the tests append the amount straight after
// them, so the label and the total must come out of the form as one text from column 10.
const QString kATransportar = QStringLiteral("A TRANSPORTAR....           ");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE....           ");

// The geometry of one form, in printed lines and columns, so that one test body can serve them
// all. Two relations tie the numbers together: the carried-forward line is primeira + limite, and
// continuacao is limite - 1, because the brought-forward line uses up one grid line.
struct Forma {
    const char* nome;
    Procedimento layout;
    int limite;          // grid lines of the first page
    int primeira;        // its first grid line
    int continuacao;     // grid lines of a continued page, after the brought-forward line
    // Where the item descriptions and the ICMS notes begin; the two differ only on
    // TesmundoOrquelo, 10 against 11.
    int colunaDescricao, colunaNota;
    int linhaTotais, colunaTotalProdutos;  // a box the continued page stars
    int linhaNumero, colunaNumero;         // the number in the page header
    int linhaUltimaMascara, colunaUltimaMascara;  // the last box starred (volumes, weights)
};
const Forma kContinuo{"Continuo", U_Impressao_Nota_Avulsa_Cumbrel_Continuo::impressao_nota_avulsa_cumbrel_continuo,
                      25, 28, 24, 14, 14, 57, 145, 4, 149, 67, 151};
const Forma kPerudal{"Perudal", U_Impressao_Nota_Avulsa_Cumbrel_Perudal::impressao_nota_avulsa_cumbrel_perudal,
                     24, 28, 23, 10, 10, 53, 145, 1, 147, 65, 145};
const Forma kRosteiro{"Rosteiro", U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro::impressao_nota_avulsa_cumbrel_rosteiro,
                      24, 27, 23, 14, 14, 52, 145, 3, 147, 62, 149};
const Forma kTesmundo{"TesmundoOrquelo", U_ImpressaoNotaAvulsaTesmundoOrquelo::ImpressaoNotaAvulsaTesmundoOrquelo,
                      32, 24, 31, 10, 11, 59, 150, 3, 147, 68, 150};
const Forma kFormas[] = {kContinuo, kPerudal, kRosteiro, kTesmundo};

// Adds two helpers to the shared fixture: one for invoices whose line count and running total are
// easy to work out, one that changes a company's SIF between cases.
class Continuo : public AvulsaFixture {
protected:
    // An invoice of `itens` items of one grid line each, worth 10 apiece.
    double NotaDeItens(int itens, const ColumnValues& nota = {}) {
        const double chave = Nota(1, 801, nota);
        // The number in the description is also the item's place in the invoice, so a test can
        // tell which item landed on a line. At 10 apiece the running total after n items is 10 *
        // n.
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i), {{"VALOR_TOTAL", 10.0}});
        return chave;
    }
    // Takes a db::Value and not a string so that a case can also store null. The change stays in
    // the database, so a case that depends on the SIF has to set its own.
    void Sif(int empresa, const db::Value& sif) {
        db::Params p;
        p.Add(QStringLiteral("sif"), sif);
        p.Add(QStringLiteral("empresa"), empresa);
        // An UPDATE changes only a row that is already there, so the company must be registered
        // before this is called.
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET SIF = :sif WHERE CODIGO_EMPRESA = :empresa"), p);
    }
};

// A page holds its limit of grid lines; one more carries the total to a page that
// repeats the header, and a continued page holds one line less than the first.
TEST_F(Continuo, EachFormBreaksAfterItsLimitAndCarriesTheTotal) {
    // The ASSERT lines leave the whole test when they fail, so the forms after a failing one are
    // not tried; the trace names the form reached.
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        // For Continuo 28 + 25 = 53, the first line below the grid.
        const int carrega = f.primeira + f.limite;  // the carried-forward line
        const int de = f.primeira;                  // the brought-forward line of a continued page
        const int ultima = f.primeira + f.limite - 1;

        // Imprime returns an optional error text, so false means that the run ended normally. This
        // first case fills the grid exactly: the last item sits on the last grid line and nothing
        // is carried.
        ASSERT_FALSE(Imprime(f.layout, {NotaDeItens(f.limite)}));
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(At(ultima, f.colunaDescricao), QStringLiteral("ITEM %1").arg(f.limite));
        EXPECT_TRUE(At(carrega, 10).isEmpty());
        // The products box shows the invoice's own total of 1.234,56, not the sum of the items,
        // which would be 250,00 on Continuo.
        EXPECT_EQ(At(f.linhaTotais, f.colunaTotalProdutos), u"1.234,56");

        // One item more than the grid holds is enough to force a second page.
        ASSERT_FALSE(Imprime(f.layout, {NotaDeItens(f.limite + 1)}));
        EXPECT_EQ(Paginas(), 2);
        // The literal ,00 works because the totals in this test stay below 1000: the largest is
        // 630, for 63 items on TesmundoOrquelo. A larger count would need the thousands point.
        const QString total = QStringLiteral("%1,00").arg(10 * f.limite);
        EXPECT_EQ(At(carrega, 10, 1), kATransportar + total);
        // A page that is not the last has its boxes starred, since the final figures are printed
        // on the last page. The first and the last starred box are checked here; the place lists
        // further down check the rest.
        EXPECT_EQ(At(f.linhaTotais, f.colunaTotalProdutos, 1), u"********");
        EXPECT_EQ(At(f.linhaUltimaMascara, f.colunaUltimaMascara, 1), u"********");
        EXPECT_EQ(At(de, 10, 2), kDeTransporte + total);
        // The brought-forward text takes the first grid line, which pushes the item down to the
        // second.
        EXPECT_EQ(At(de + 1, f.colunaDescricao, 2), QStringLiteral("ITEM %1").arg(f.limite + 1));
        EXPECT_EQ(At(f.linhaTotais, f.colunaTotalProdutos, 2), u"1.234,56");
        EXPECT_EQ(At(f.linhaNumero, f.colunaNumero, 2), u"000801");  // the header again

        // The smallest count that needs three pages. For Continuo 25 + 24 + 1 = 50, so 49 items
        // fill two pages to the last line and the 50th opens the third.
        const int tres = f.limite + f.continuacao + 1;
        ASSERT_FALSE(Imprime(f.layout, {NotaDeItens(tres - 1)}));
        EXPECT_EQ(Paginas(), 2) << "a continued page holds " << f.continuacao;
        EXPECT_EQ(At(ultima, f.colunaDescricao, 2), QStringLiteral("ITEM %1").arg(tres - 1));
        ASSERT_FALSE(Imprime(f.layout, {NotaDeItens(tres)}));
        EXPECT_EQ(Paginas(), 3);
        // The second page carries the total since the first item, not just its own: 490,00 for the
        // 49 items of Continuo.
        EXPECT_EQ(At(carrega, 10, 2), kATransportar + QStringLiteral("%1,00").arg(10 * (tres - 1)));
        EXPECT_EQ(At(de + 1, f.colunaDescricao, 3), QStringLiteral("ITEM %1").arg(tres));
    }
}

// The total includes an item once its row is placed, so a break on its second
// description piece carries it; descriptions cut into pieces of 45.
TEST_F(Continuo, ABreakInsideADescriptionCarriesThatItem) {
    const double nota = Nota(1, 801);
    for (int i = 1; i <= 24; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i), {{"VALOR_TOTAL", 0.0}});
    // 100 characters, so three pieces of 45, 45 and 10, each of its own letter to show where the
    // cuts fall.
    const QString descricao = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    Item(nota, descricao, {{"VALOR_TOTAL", 1234.5}});
    ASSERT_FALSE(Imprime(kContinuo.layout, {nota}));
    EXPECT_EQ(At(52, 14, 1), QString(45, u'A'));
    // In the item row the amount is padded on the left to ten characters; in the carried line
    // below, the same amount follows the label unpadded.
    EXPECT_EQ(At(52, 140, 1), u"  1.234,50");
    EXPECT_EQ(At(53, 10, 1), kATransportar + u"1.234,50"_qs);
    EXPECT_EQ(At(28, 10, 2), kDeTransporte + u"1.234,50"_qs);
    // The description goes on below the brought-forward line with its second piece, then its
    // third; the first is not repeated.
    EXPECT_EQ(At(29, 14, 2), QString(45, u'B'));
    EXPECT_EQ(At(30, 14, 2), QString(10, u'C'));
}

// The body observation, the ICMS notes and the CIF freight clause take grid lines
// too; Perudal has no clause, and the freight the customer pays stays in the totals.
TEST_F(Continuo, NotesAndFreightClauseTakeGridLines) {
    // 150 characters are more than the 145 that a line of notes takes, so the note needs two
    // lines.
    ObservacaoIcms(QString(150, u'N'));
    const struct {
        // A reference is enough because the form constants live at namespace scope and outlast the
        // table.
        const Forma& f;
        const char* tipo;
        int colunaClausula;  // 0: no clause
        int linhaFrete, colunaFrete;
        const char* frete;
    } casos[] = {
        {kContinuo, "C", 11, 59, 19, "0,00"},
        {kContinuo, "F", 0, 59, 19, "150,00"},
        {kPerudal, "C", 0, 56, 19, "0,00"},
        {kPerudal, "F", 0, 56, 19, "150,00"},
        {kRosteiro, "C", 11, 54, 19, "0,00"},
        {kTesmundo, "C", 11, 61, 17, "0,00"},
        {kTesmundo, "F", 0, 61, 17, "150,00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.f.nome) + caso.tipo);
        // The freight is 150,00 in each case and only the freight type varies. The observation of
        // 160 characters exceeds its line width of 150, so it wraps to a second line of 10.
        const double nota = Nota(1, 801, {{"TIPO_FRETE", QString::fromLatin1(caso.tipo)}, {"FRETE", 150.0},
                                          {"OBSERVACOES_CORPO", QString(160, u'O')}});
        Item(nota, u"ITEM"_qs);
        ASSERT_FALSE(Imprime(caso.f.layout, {nota}));
        // The order below the item is fixed: two lines of observation, two of ICMS notes, then the
        // clause. On Continuo that is the item on 28, the observation on 29 and 30, the notes on
        // 31 and 32 and the clause on 33.
        const int item = caso.f.primeira;
        EXPECT_EQ(At(item + 1, 7), QString(150, u'O'));
        EXPECT_EQ(At(item + 2, 7), QString(10, u'O'));
        EXPECT_EQ(At(item + 3, caso.f.colunaNota), QString(145, u'N'));
        EXPECT_EQ(At(item + 4, caso.f.colunaNota), QString(5, u'N'));
        const QString clausula = caso.colunaClausula ? At(item + 5, caso.colunaClausula) : QString();
        if (caso.colunaClausula) {
            // Only the end of the clause is compared, which is where the amount stands. With type
            // C the amount is stated here while the freight box shows 0,00.
            EXPECT_TRUE(clausula.endsWith(u"......FRETE R$ 150,00")) << clausula.toStdString();
        }
        // Checks both columns in which a clause might start. With a clause at 11, column 10 must
        // be empty and 11 filled; with 0 neither equals the clause column, so both must be empty.
        for (int coluna : {10, 11}) EXPECT_EQ(At(item + 5, coluna).isEmpty(), coluna != caso.colunaClausula);
        EXPECT_EQ(At(caso.linhaFrete, caso.colunaFrete), QString::fromLatin1(caso.frete));
    }
}

// How many receivables each form has room for, and where.
TEST_F(Continuo, ReceivablesUpToEachFormsRoom) {
    // Each case enters more receivables than the form prints: 6 for 4 places on Continuo, 9 for 8
    // on Perudal, and 7 for 6 on Rosteiro and TesmundoOrquelo.
    const struct {
        const Forma& f;
        int titulos;
        std::vector<std::pair<int, int>> lugares;  // line, column of each printed number by due date
    } casos[] = {
        {kContinuo, 6, {{21, 107}, {22, 107}, {23, 107}, {24, 107}}},
        {kPerudal, 9, {{22, 22}, {23, 22}, {24, 22}, {25, 22}, {22, 50}, {23, 50}, {24, 50}, {25, 50}}},
        {kRosteiro, 7, {{19, 107}, {20, 107}, {21, 107}, {22, 107}, {23, 107}, {24, 107}}},
        {kTesmundo, 7, {{18, 107}, {19, 107}, {20, 107}, {21, 107}, {22, 107}, {23, 107}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.f.nome);
        const double nota = Nota(1, 801);
        // Entered latest first: the forms take them by due date.
        for (int i = caso.titulos; i >= 1; --i) Titulo(nota, QStringLiteral("7-%1").arg(i), 100 * i, i);
        ASSERT_FALSE(Imprime(caso.f.layout, {nota}));
        // The number in the name follows the due date, so the place at index i must hold
        // receivable i + 1 although it was entered in the reverse order.
        for (std::size_t i = 0; i < caso.lugares.size(); ++i)
            EXPECT_EQ(At(caso.lugares[i].first, caso.lugares[i].second), QStringLiteral("7-%1").arg(i + 1)) << i;
        const auto [linha, coluna] = caso.lugares.back();
        EXPECT_TRUE(At(linha + 1, coluna).isEmpty());
    }
}

// The amount in words from the line after each form's start; Perudal prints none,
// a total of 0 prints no line, a negative total ends the run with the component's
// error before anything is marked.
TEST_F(Continuo, AmountInWords) {
    // The totals are chosen so that the words start differently: 987654.32 gives NOVECENTOS and
    // 1234.56 gives UM MIL.
    const struct {
        const Forma& f;
        double total;
        int linha;  // 0: no words
    } casos[] = {
        {kContinuo, 987654.32, 20}, {kRosteiro, 1234.56, 19}, {kTesmundo, 1234.56, 19},
        {kPerudal, 1234.56, 0},     {kTesmundo, 0, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.f.nome) + std::to_string(caso.total));
        ASSERT_FALSE(Imprime(caso.f.layout, {Nota(1, 801, {{"VALOR_TOTAL", caso.total}})}));
        if (caso.linha == 0) {
            for (int linha = 18; linha <= 21; ++linha) EXPECT_TRUE(At(linha, 17).isEmpty()) << linha;
            continue;
        }
        // An empty line above proves that the words begin on the expected line and have not
        // started earlier.
        EXPECT_TRUE(At(caso.linha - 1, 17).isEmpty());
        EXPECT_TRUE(At(caso.linha, 17).startsWith(caso.total > 1e5 ? u"NOVECENTOS" : u"UM MIL"));
    }
    // The error must come back before the invoice changes state: it keeps A, whereas a printed one
    // is marked I.
    const double negativa = Nota(1, 801, {{"VALOR_TOTAL", -1.0}});
    const std::optional<QString> erro = Imprime(kTesmundo.layout, {negativa});
    // Must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"extenso")) << erro->toStdString();
    EXPECT_EQ(Situacao(negativa), u"A");
}

// The forms differ in whose name they print and in what they do without a SIF. Rosteiro prints a
// name for company 9 that is not its registered one, and no line at all for company 15. With a
// null SIF Continuo leaves the line out, while TesmundoOrquelo prints it with nothing after SIF.
TEST_F(Continuo, ProducerLineByForm) {
    // Company 9 gets its own registration and number sequence here, before the loop creates
    // invoices for it.
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 9}, {"RAZAO_SOCIAL", u"CUMBREL ALIMENTOS 9"}, {"SIF", u"19"}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"), {{"CODIGO_EMPRESA", 9}, {"SEQUENCIA_NOTA", 100}});
    const struct {
        const Forma& f;
        int empresa;
        bool semSif;
        int linha;
        const char* texto;
    } casos[] = {
        {kRosteiro, 9, false, 64, "MERCADORIA PRODUZIDA POR QUENDRA. IND. COM. ALIM. LTDA. SIF 19"},
        {kContinuo, 9, false, 71, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 9 SIF 19"},
        {kPerudal, 6, false, 68, "MERCADORIA PRODUZIDA POR IND. COM. ALIM. TORMINA LTDA SIF 16"},
        {kRosteiro, 15, false, 64, ""},
        {kContinuo, 1, true, 71, ""},
        {kTesmundo, 2, false, 71, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 2 SIF 12"},
        {kTesmundo, 1, true, 71, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.f.nome) + std::to_string(caso.empresa));
        // The SIF is a 1 followed by the company code, so company 9 has 19 and company 2 has 12,
        // and a printed SIF shows which company it was read from.
        Sif(caso.empresa, caso.semSif ? db::Value() : db::Value(QStringLiteral("1%1").arg(caso.empresa)));
        ASSERT_FALSE(Imprime(caso.f.layout, {Nota(caso.empresa, 801)}));
        // An empty expected text means that the line is not printed.
        EXPECT_EQ(At(caso.linha, 3), QString::fromLatin1(caso.texto));
    }
}

// Continuo four classifications a line from column 88; Perudal and Rosteiro one a
// line at column 3.
TEST_F(Continuo, Classifications) {
    const struct {
        const Forma& f;
        std::vector<std::pair<int, int>> lugares;
    } casos[] = {
        {kContinuo, {{76, 88}, {76, 104}, {76, 120}, {76, 136}, {77, 88}}},
        {kPerudal, {{73, 3}, {74, 3}, {75, 3}}},
        {kRosteiro, {{71, 3}, {72, 3}, {73, 3}}},
    };
    for (int i = 1; i <= 5; ++i) {
        // The printed text joins both codes with a hyphen, so classification 1 comes out as
        // 0101-0201.
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QStringLiteral("010%1").arg(i)}, {"CODIGO_NCM", u"0201"}});
        // An item reaches its classification through its product, so each classification needs a
        // product of its own.
        db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                  {{"SEQUENCIAL_PRODUTO", 9000 + i}, {"CODIGO_PRODUTO", 9000 + i}, {"ID_CLASSIFICACAO_FISCAL", i}});
    }
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.f.nome);
        const double nota = Nota(1, 801);
        // One item for each place, each with a different product, so that every place expects a
        // distinct classification.
        for (std::size_t i = 1; i <= caso.lugares.size(); ++i) Item(nota, u"ITEM"_qs, {{"CODIGO_PRODUTO", 9000 + int(i)}});
        ASSERT_FALSE(Imprime(caso.f.layout, {nota}));
        QStringList impressas;
        for (const auto& [linha, coluna] : caso.lugares) impressas << At(linha, coluna);
        // Sorted because the order among the places is not part of the check. A missing, repeated
        // or misplaced classification still makes the lists differ.
        impressas.sort();
        QStringList esperadas;
        for (std::size_t i = 1; i <= caso.lugares.size(); ++i) esperadas << QStringLiteral("010%1-0201").arg(i);
        EXPECT_EQ(impressas, esperadas);
    }
}

// Rosteiro prints the number a third time under the totals of the last page only.
TEST_F(Continuo, RosteiroNumbersTheLastPageThrice) {
    // One item over the limit of 24, which gives a first and a last page to compare.
    ASSERT_FALSE(Imprime(kRosteiro.layout, {NotaDeItens(25)}));
    ASSERT_EQ(Paginas(), 2);
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(3, 147, pagina), u"000801");
        EXPECT_EQ(At(83, 147, pagina), u"000801");
        EXPECT_EQ(At(69, 108, pagina), pagina == 2 ? u"000801"_qs : QString());
    }
    // The first 24 items at 10 each.
    EXPECT_EQ(At(51, 10, 1), kATransportar + u"240,00"_qs);  // above the totals row on 52
}

// The Cumbrel forms hand a run of company 4 or 5 to that plant's form; a
// cancelled set-up prints and marks nothing.
TEST_F(Continuo, HandOverAndCancelledSetUp) {
    // TesmundoOrquelo is left out of this loop, as the hand-over belongs to the Cumbrel forms; it
    // does take part in the cancelled set-up below.
    for (const Forma& f : {kContinuo, kPerudal, kRosteiro}) {
        SCOPED_TRACE(f.nome);
        for (const auto& [empresa, linhaNumero] : {std::pair{4, 3}, std::pair{5, 2}}) {
            const double nota = Nota(empresa, 2304);
            // The run of the form that was called ends with Abort even though the invoice was
            // printed by the other form and marked I. Abort alone therefore doesn't mean that
            // nothing was printed.
            EXPECT_EQ(Imprime(f.layout, {nota}), u"Abort"_qs);
            EXPECT_EQ(At(linhaNumero, 120), u"002304");  // the plant's place for the number
            EXPECT_EQ(Situacao(nota), u"I");
        }
    }
    // Stays in force for the rest of the test, so the hand-over cases, which have to print, must
    // come first.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        // 40 items need two pages on each form, the longest first page holding 32.
        const double nota = NotaDeItens(40);
        // Taken as a baseline because the hand-over loop has already printed documents; only the
        // difference matters.
        const int antes = Documentos();
        EXPECT_EQ(Imprime(f.layout, {nota}), u"Abort"_qs);
        EXPECT_EQ(Documentos(), antes);
        EXPECT_EQ(Situacao(nota), u"A");
    }
}

// The places of a full invoice on each continuous form: the item area one grid line
// too long for the first page, so that the first page carries its total and stars
// its boxes and the second repeats the header and holds the last page's blocks.
using lugares::Estrelas;
using lugares::Lugares;
using lugares::NasPaginas;
using lugares::Placement;

// Its 44th and 45th characters blank, where a narrow form's quantity begins.
const QString kDescricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS   DIANTEIROS E TRASEIROS"_qs;



// Each entry gives page, line, column and text. The entries with page 0 are the header and the
// number at the foot, which both pages repeat. A text of blanks states that nothing is printed at
// that place.
Lugares LugaresContinuo() {
    Lugares l;
    NasPaginas(l, {
        {0, 3, 103, u"XX"_qs},
        {0, 4, 149, u"000801"_qs},
        {0, 10, 3, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {0, 10, 55, u"5.101"_qs},
        {0, 13, 3, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {0, 13, 104, u"11.222.333/0001-81"_qs},
        {0, 13, 150, u"01/12/2026"_qs},
        {0, 15, 3, u"RUA DAS FLORES 10"_qs},
        {0, 15, 90, u"CENTRO"_qs},
        {0, 15, 119, u"78000000"_qs},
        {0, 15, 150, u"02/12/2026"_qs},
        {0, 17, 3, u"CUIABA"_qs},
        {0, 17, 66, u"6533330000"_qs},
        {0, 17, 95, u"MT"_qs},
        {0, 17, 103, u"131234567"_qs},
        {0, 17, 150, u"14:05:09"_qs},
        {0, 85, 149, u"000801"_qs},
    });
    l.insert(l.end(), {
        {1, 20, 17, u"UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"_qs},
        {1, 21, 107, u"9-1"_qs}, {1, 21, 130, u"01/01/2027"_qs}, {1, 21, 149, u"     10,00"_qs},
        {1, 24, 107, u"9-4"_qs}, {1, 24, 130, u"04/01/2027"_qs}, {1, 24, 149, u"     40,00"_qs},
        {1, 25, 107, u"   "_qs},  // four receivables only
        {1, 28, 2, u"    9001"_qs},
        {1, 28, 14, kDescricao.left(45)},
        {1, 28, 61, u"   002,5"_qs},
        {1, 28, 71, u"0001"_qs},
        {1, 28, 79, u"000"_qs},
        {1, 28, 89, u"KG"_qs},
        {1, 28, 100, u"     10,50"_qs},
        {1, 28, 120, u"    5,0000"_qs},
        {1, 28, 140, u"     52,50"_qs},
        {1, 28, 153, u"12,0"_qs},
        {1, 28, 157, u"5,0"_qs},
        {1, 29, 14, kDescricao.mid(45)},
        {1, 52, 14, u"ITEM 24"_qs},
        {1, 53, 10, kATransportar + u"1.260,00"_qs},
        {1, 63, 99, u"*"_qs},
        {1, 65, 126, u"**"_qs},
        {2, 20, 17, u"  "_qs},  // the words and the receivables on the first page only
        {2, 21, 107, u"  "_qs},
        {2, 28, 10, kDeTransporte + u"1.260,00"_qs},
        {2, 29, 14, u"ITEM 25"_qs},
        {2, 30, 7, u"ENTREGAR PELA MANHA"_qs},
        {2, 57, 19, u"1.000,00"_qs},
        {2, 57, 50, u"120,00"_qs},
        {2, 57, 85, u"300,00"_qs},
        {2, 57, 115, u"36,00"_qs},
        {2, 57, 145, u"1.234,56"_qs},
        {2, 59, 19, u"80,00"_qs},
        {2, 59, 50, u"0,00"_qs},
        {2, 59, 85, u"15,25"_qs},
        {2, 59, 115, u"7,50"_qs},
        {2, 59, 145, u"1.234,56"_qs},
        {2, 63, 3, u"TRANSPORTES PANTANAL"_qs},
        {2, 63, 99, u"2"_qs},
        {2, 63, 107, u"QRT4B21"_qs},
        {2, 63, 133, u"33444555000102"_qs},
        {2, 65, 3, u"BR-364 KM 10"_qs},
        {2, 65, 96, u"VARZEA GRANDE"_qs},
        {2, 65, 127, u"MT"_qs},
        {2, 65, 130, u"132223334"_qs},
        {2, 67, 11, u"42"_qs},
        {2, 67, 23, u"CAIXAS"_qs},
        {2, 67, 125, u"   1830,50"_qs},
        {2, 67, 149, u"   1790,25"_qs},
        {2, 71, 3, u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"_qs},
        {2, 72, 3, u"MANTER RESFRIADO"_qs},
        {2, 72, 87, u"   5101"_qs},
        {2, 72, 94, u"   1.000,00"_qs},  // its first column under the code's last digit
        {2, 72, 110, u"BASE REDUZIDA"_qs},
        {2, 72, 125, u"      120,00"_qs},
        {2, 72, 143, u"12,00"_qs},
        {2, 76, 88, u"0001-0201"_qs}, {2, 76, 104, u"0002-0201"_qs}, {2, 76, 120, u"0003-0201"_qs}, {2, 76, 136, u"0004-0201"_qs},
        {2, 77, 88, u"0005-0201"_qs},
        {2, 85, 40, u"Cliente: 1001 - CLIENTE DE TESTE LTDA"_qs},
        {2, 85, 108, u"Valor Total: 1.234,56"_qs},
    });
    // A starred box doesn't always start where its value does: the volumes are starred from column
    // 5 but printed from 11, and the weights from 128 and 151 against 125 and 149. The one-star
    // and two-star boxes are too narrow for this text and are listed above by themselves.
    Estrelas(l, u"********"_qs, {{57, 19}, {57, 50}, {57, 85}, {57, 115}, {57, 145}, {59, 19}, {59, 50}, {59, 85}, {59, 115}, {59, 145},
                 {63, 3}, {63, 107}, {63, 133}, {65, 3}, {65, 96}, {65, 133}, {67, 5}, {67, 23}, {67, 128}, {67, 151}});
    return l;
}

Lugares LugaresPerudal() {
    Lugares l;
    NasPaginas(l, {
        {0, 3, 104, u"XX"_qs},
        {0, 1, 147, u"000801"_qs},
        {0, 9, 2, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {0, 9, 48, u"5.101"_qs},
        {0, 13, 3, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {0, 13, 104, u"11.222.333/0001-81"_qs},
        {0, 13, 150, u"01/12/2026"_qs},
        {0, 16, 3, u"RUA DAS FLORES 10"_qs},
        {0, 16, 90, u"CENTRO"_qs},
        {0, 16, 119, u"78000000"_qs},
        {0, 16, 150, u"02/12/2026"_qs},
        {0, 19, 3, u"CUIABA"_qs},
        {0, 19, 66, u"6533330000"_qs},
        {0, 19, 95, u"MT"_qs},
        {0, 19, 103, u"131234567"_qs},
        {0, 19, 150, u"14:05:09"_qs},
        {0, 81, 147, u"000801"_qs},
    });
    // The grid is one line shorter than Continuo's, so item 23 is the last on the first page and
    // the carried total is 23 * 52,50 = 1.207,50. Of the five classifications, one a line from 73
    // to 77, the first and the last are checked.
    l.insert(l.end(), {
        {1, 20, 17, u"  "_qs},  // no amount in words
        // Four a column; the second column's due date and amount share columns 61 to
        // 72 with the first column's amount, so only its number is checked.
        {1, 22, 22, u"9-1"_qs}, {1, 22, 34, u"01/01/2027"_qs},
        {1, 25, 22, u"9-4"_qs}, {1, 25, 34, u"04/01/2027"_qs}, {1, 25, 63, u"     40,00"_qs},
        {1, 22, 50, u"9-5"_qs},
        {1, 23, 50, u"9-6"_qs},
        {1, 28, 1, u"    9001"_qs},
        {1, 28, 10, kDescricao.left(45)},
        {1, 28, 53, u"   002,5"_qs},
        {1, 28, 64, u"0001"_qs},
        {1, 28, 70, u"000"_qs},
        {1, 28, 75, u"KG"_qs},
        {1, 28, 79, u"     10,50"_qs},
        {1, 28, 89, u"   5,0000"_qs},  // its first column under the weight's last digit
        {1, 28, 110, u"     52,50"_qs},
        {1, 28, 132, u"12,0"_qs},
        {1, 28, 136, u"5,0"_qs},
        {1, 29, 10, kDescricao.mid(45)},
        {1, 51, 10, u"ITEM 23"_qs},
        {1, 52, 10, kATransportar + u"1.207,50"_qs},
        {1, 60, 92, u"*"_qs},
        {1, 62, 119, u"**"_qs},
        {2, 28, 10, kDeTransporte + u"1.207,50"_qs},
        {2, 29, 10, u"ITEM 24"_qs},
        {2, 30, 7, u"ENTREGAR PELA MANHA"_qs},
        {2, 53, 18, u"1.000,00"_qs},
        {2, 53, 45, u"120,00"_qs},
        {2, 53, 80, u"300,00"_qs},
        {2, 53, 110, u"36,00"_qs},
        {2, 53, 145, u"1.234,56"_qs},
        {2, 56, 19, u"80,00"_qs},
        {2, 56, 45, u"0,00"_qs},
        {2, 56, 80, u"15,25"_qs},
        {2, 56, 110, u"7,50"_qs},
        {2, 56, 145, u"1.234,56"_qs},
        {2, 60, 3, u"TRANSPORTES PANTANAL"_qs},
        {2, 60, 92, u"2"_qs},
        {2, 60, 98, u"QRT4B21"_qs},
        {2, 60, 133, u"33444555000102"_qs},
        {2, 62, 3, u"BR-364 KM 10"_qs},
        {2, 62, 80, u"VARZEA GRANDE"_qs},
        {2, 62, 119, u"MT"_qs},
        {2, 62, 133, u"132223334"_qs},
        {2, 65, 11, u"42"_qs},
        {2, 65, 23, u"CAIXAS"_qs},
        {2, 65, 117, u"   1830,50"_qs},
        {2, 65, 145, u"   1790,25"_qs},
        {2, 68, 3, u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"_qs},
        {2, 70, 3, u"MANTER RESFRIADO"_qs},
        {2, 71, 3, u"   5101"_qs},
        {2, 71, 10, u"    1.000,00"_qs},
        {2, 71, 26, u"BASE REDUZIDA"_qs},
        {2, 71, 44, u"      120,00"_qs},
        {2, 71, 60, u"12,00"_qs},
        {2, 73, 3, u"0001-0201"_qs}, {2, 77, 3, u"0005-0201"_qs},
        {2, 84, 2, u"Cliente: 1001 - CLIENTE DE TESTE LTDA"_qs},
        {2, 84, 68, u"Valor Total: 1.234,56"_qs},
    });
    // The carrier's stars begin at column 2 and its name at 3, while the weights use the same
    // columns, 117 and 145, for both.
    Estrelas(l, u"********"_qs, {{53, 18}, {53, 45}, {53, 80}, {53, 110}, {53, 145}, {56, 19}, {56, 45}, {56, 80}, {56, 110}, {56, 145},
                 {60, 2}, {60, 98}, {60, 133}, {62, 3}, {62, 80}, {62, 133}, {65, 5}, {65, 23}, {65, 117}, {65, 145}});
    return l;
}

Lugares LugaresRosteiro() {
    Lugares l;
    NasPaginas(l, {
        {0, 2, 102, u"XX"_qs},
        {0, 3, 147, u"000801"_qs},
        {0, 9, 3, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {0, 9, 55, u"5.101"_qs},
        {0, 12, 3, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {0, 12, 104, u"11.222.333/0001-81"_qs},
        {0, 12, 150, u"01/12/2026"_qs},
        {0, 14, 3, u"RUA DAS FLORES 10"_qs},
        {0, 14, 90, u"CENTRO"_qs},
        {0, 14, 119, u"78000000"_qs},
        {0, 14, 150, u"02/12/2026"_qs},
        {0, 16, 3, u"CUIABA"_qs},
        {0, 16, 66, u"6533330000"_qs},
        {0, 16, 95, u"MT"_qs},
        {0, 16, 103, u"131234567"_qs},
        {0, 16, 150, u"14:05:09"_qs},
        {0, 83, 147, u"000801"_qs},
    });
    l.insert(l.end(), {
        {1, 19, 17, u"UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"_qs},
        {1, 19, 107, u"9-1"_qs}, {1, 19, 130, u"01/01/2027"_qs}, {1, 19, 149, u"     10,00"_qs},
        {1, 24, 107, u"9-6"_qs}, {1, 24, 130, u"06/01/2027"_qs}, {1, 24, 149, u"     60,00"_qs},
        {1, 27, 2, u"    9001"_qs},
        {1, 27, 14, kDescricao.left(45)},
        {1, 27, 61, u"   002,5"_qs},
        {1, 27, 71, u"0001"_qs},
        {1, 27, 79, u"000"_qs},
        {1, 27, 89, u"KG"_qs},
        {1, 27, 100, u"     10,50"_qs},
        {1, 27, 120, u"    5,0000"_qs},
        {1, 27, 140, u"     52,50"_qs},
        {1, 27, 153, u"12,0"_qs},
        {1, 27, 157, u"   "_qs},  // no excise rate
        {1, 28, 14, kDescricao.mid(45)},
        {1, 50, 14, u"ITEM 23"_qs},
        {1, 51, 10, kATransportar + u"1.207,50"_qs},
        {1, 58, 99, u"*"_qs},
        {1, 60, 126, u"**"_qs},
        {1, 69, 108, u"      "_qs},  // the third number on the last page only
        {2, 27, 10, kDeTransporte + u"1.207,50"_qs},
        {2, 28, 14, u"ITEM 24"_qs},
        {2, 29, 7, u"ENTREGAR PELA MANHA"_qs},
        {2, 52, 19, u"1.000,00"_qs},
        {2, 52, 50, u"120,00"_qs},
        {2, 52, 85, u"300,00"_qs},
        {2, 52, 115, u"36,00"_qs},
        {2, 52, 145, u"1.234,56"_qs},
        {2, 54, 19, u"80,00"_qs},
        {2, 54, 50, u"0,00"_qs},
        {2, 54, 85, u"15,25"_qs},
        {2, 54, 115, u"7,50"_qs},
        {2, 54, 145, u"1.234,56"_qs},
        {2, 58, 3, u"TRANSPORTES PANTANAL"_qs},
        {2, 58, 99, u"2"_qs},
        {2, 58, 107, u"QRT4B21"_qs},
        {2, 58, 133, u"33444555000102"_qs},
        {2, 60, 3, u"BR-364 KM 10"_qs},
        {2, 60, 96, u"VARZEA GRANDE"_qs},
        {2, 60, 127, u"MT"_qs},
        {2, 60, 130, u"132223334"_qs},
        {2, 62, 11, u"42"_qs},
        {2, 62, 23, u"CAIXAS"_qs},
        {2, 62, 125, u"   1830,50"_qs},
        {2, 62, 149, u"   1790,25"_qs},
        {2, 64, 3, u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"_qs},
        {2, 66, 3, u"MANTER RESFRIADO"_qs},
        {2, 69, 3, u"   5101"_qs},
        {2, 69, 12, u"    1.000,00"_qs},
        {2, 69, 26, u"BASE REDUZIDA"_qs},
        {2, 69, 46, u"      120,00"_qs},
        {2, 69, 65, u"12,00"_qs},
        {2, 69, 108, u"000801"_qs},
        {2, 71, 3, u"0001-0201"_qs}, {2, 75, 3, u"0005-0201"_qs},
        {2, 84, 40, u"Cliente: 1001 - CLIENTE DE TESTE LTDA"_qs},
        {2, 84, 108, u"Valor Total: 1.234,56"_qs},
    });
    Estrelas(l, u"********"_qs, {{52, 19}, {52, 50}, {52, 85}, {52, 115}, {52, 145}, {54, 19}, {54, 50}, {54, 85}, {54, 115}, {54, 145},
                 {58, 3}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 133}, {62, 11}, {62, 23}, {62, 125}, {62, 149}});
    return l;
}

Lugares LugaresTesmundo() {
    Lugares l;
    NasPaginas(l, {
        {0, 3, 107, u"XX"_qs},
        {0, 3, 147, u"000801"_qs},
        {0, 83, 147, u"000801"_qs},
        {0, 9, 1, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {0, 9, 62, u"5.101"_qs},
        {0, 12, 1, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {0, 12, 112, u"11.222.333/0001-81"_qs},
        {0, 12, 142, u"01/12/2026"_qs},
        {0, 14, 1, u"RUA DAS FLORES 10"_qs},
        {0, 14, 83, u"CENTRO"_qs},
        {0, 14, 120, u"78000000"_qs},
        {0, 14, 142, u"02/12/2026"_qs},
        {0, 16, 1, u"CUIABA"_qs},
        {0, 16, 72, u"6533330000"_qs},
        {0, 16, 101, u"MT"_qs},
        {0, 16, 107, u"131234567"_qs},
        {0, 16, 142, u"14:05:09"_qs},
    });
    l.insert(l.end(), {
        {1, 19, 17, u"UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"_qs},
        {1, 18, 107, u"9-1"_qs}, {1, 18, 130, u"01/01/2027"_qs}, {1, 18, 149, u"     10,00"_qs},
        {1, 23, 107, u"9-6"_qs}, {1, 23, 130, u"06/01/2027"_qs}, {1, 23, 149, u"     60,00"_qs},
        {1, 24, 1, u"    9001"_qs},
        {1, 24, 10, kDescricao.left(45)},
        {1, 24, 66, u"0001"_qs},
        {1, 24, 73, u"000"_qs},
        {1, 24, 79, u"KG"_qs},
        {1, 24, 85, u"  0002,5"_qs},
        {1, 24, 104, u"    5,0000"_qs},
        {1, 24, 136, u"     52,50"_qs},
        {1, 24, 150, u"12,0"_qs},
        {1, 24, 157, u"5,0"_qs},
        {1, 25, 10, kDescricao.mid(45)},
        {1, 55, 10, u"ITEM 31"_qs},
        {1, 56, 10, kATransportar + u"1.627,50"_qs},
        {1, 64, 101, u"*"_qs},
        {1, 66, 129, u"**"_qs},
        {2, 24, 10, kDeTransporte + u"1.627,50"_qs},
        {2, 25, 10, u"ITEM 32"_qs},
        {2, 26, 7, u"ENTREGAR PELA MANHA"_qs},
        {2, 59, 17, u"1.000,00"_qs},
        {2, 59, 50, u"120,00"_qs},
        {2, 59, 82, u"300,00"_qs},
        {2, 59, 115, u"36,00"_qs},
        {2, 59, 150, u"1.234,56"_qs},
        {2, 61, 17, u"80,00"_qs},
        {2, 61, 50, u"0,00"_qs},
        {2, 61, 82, u"15,25"_qs},
        {2, 61, 115, u"7,50"_qs},
        {2, 61, 150, u"1.234,56"_qs},
        {2, 64, 3, u"TRANSPORTES PANTANAL"_qs},
        {2, 64, 101, u"2"_qs},
        {2, 64, 107, u"QRT4B21"_qs},
        {2, 64, 135, u"33444555000102"_qs},
        {2, 66, 3, u"BR-364 KM 10"_qs},
        {2, 66, 76, u"VARZEA GRANDE"_qs},
        {2, 66, 129, u"MT"_qs},
        {2, 66, 135, u"132223334"_qs},
        {2, 68, 5, u"42"_qs},
        {2, 68, 27, u"CAIXAS"_qs},
        {2, 68, 123, u"   1830,50"_qs},
        {2, 68, 150, u"   1790,25"_qs},
        {2, 71, 3, u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"_qs},
        {2, 72, 3, u"MANTER RESFRIADO"_qs},
        {2, 83, 35, u"Cliente: 1001 - CLIENTE DE TESTE LTDA"_qs},
        {2, 83, 100, u"Valor Total: 1.234,56"_qs},
    });
    // The gross weight is starred from column 125 and printed from 123; the net weight uses 150
    // for both.
    Estrelas(l, u"********"_qs, {{59, 17}, {59, 50}, {59, 82}, {59, 115}, {59, 150}, {61, 17}, {61, 50}, {61, 82}, {61, 115}, {61, 150},
                 {64, 3}, {64, 107}, {64, 135}, {66, 3}, {66, 76}, {66, 135}, {68, 5}, {68, 27}, {68, 125}, {68, 150}});
    return l;
}

// Prints one full invoice and compares it with the whole place list of its form. The lists depend
// on the data entered here, so a changed amount, name or count has to be followed in all four.
class ContinuoLugares : public Continuo {
protected:
    // A company 1 invoice with every printed column, six receivables, an ICMS line and
    // as many items as the form's first page has grid lines: the first of two
    // description pieces and five classified, so the last item opens the second page.
    void ImprimeCheia(const Forma& f, const Lugares& lugares) {
        const double nota = NotaCheia(1, 801, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
        // Creates products 9001 to 9005 with the codes 0001 to 0005, before the items that refer
        // to them.
        for (int i = 1; i <= 5; ++i) Produto(9000 + i, QStringLiteral("000%1").arg(i));
        // The long description makes this item two lines high. Its code isn't given here, and the
        // lists expect 9001 on its line.
        Item(nota, kDescricao, {{"QUANTIDADE", 2.5}, {"IPI", 5.0}});
        // As many items as grid lines, but the first takes two: on Continuo 25 items need 26
        // lines, so exactly the last one moves to page 2. From the fifth on they share product
        // 9005, which keeps the classifications at five.
        for (int i = 2; i <= f.limite; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i), {{"CODIGO_PRODUTO", 9000 + std::min(i, 5)}});
        // Amounts of 10 to 60 with due dates one day apart. Continuo has room for only the first
        // four, and its list expects a blank below them.
        for (int i = 1; i <= 6; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10 * i, i);
        LinhaPorNatureza(nota);
        // An ASSERT needs a function that returns void and leaves only that function, which is
        // enough here because each test does nothing but call this helper.
        ASSERT_FALSE(Imprime(f.layout, {nota}));
        // The lists describe a first and a last page, so another page count would make the
        // comparison below pointless.
        ASSERT_EQ(Paginas(), 2);
        EXPECT_TRUE(NosLugares(lugares));
    }
};

// One test for each form, so that each prints from a new fixture and a failure in one doesn't keep
// the others from running.
TEST_F(ContinuoLugares, Continuo) { ImprimeCheia(kContinuo, LugaresContinuo()); }
TEST_F(ContinuoLugares, Perudal) { ImprimeCheia(kPerudal, LugaresPerudal()); }
TEST_F(ContinuoLugares, Rosteiro) { ImprimeCheia(kRosteiro, LugaresRosteiro()); }
TEST_F(ContinuoLugares, TesmundoOrquelo) { ImprimeCheia(kTesmundo, LugaresTesmundo()); }

}  // namespace
