// The Cumbrel plants' forms (Monsaro, Calveno): one procedure over two tables of
// positions. Their places side by side, the fifth receivable that only Monsaro has
// room for, the ICMS note's continuation columns, the additional observations
// without a producer, and Monsaro's second stub.
#include "AvulsaFixture.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Monsaro.h"
#include "platform/text/NumberFormat.h"

namespace {

using avulsafixture::AvulsaFixture;
using U_Impressao_Nota_Avulsa_Cumbrel_Calveno::impressao_nota_avulsa_cumbrel_calveno;
using U_Impressao_Nota_Avulsa_Cumbrel_Monsaro::impressao_nota_avulsa_cumbrel_monsaro;

using positions::Placement;

// Prints invoices through the two plant layouts and compares the text found at given lines and
// columns with what is expected. A Forma pairs a layout with its table of expected places, and
// ImprimeNaForma builds one full invoice and checks it against whichever Forma it is given, so the
// two tables describe the same data. The other tests build smaller invoices for one rule each and
// read single places with At. In all of them the rows must be stored before Imprime runs, and the
// places are read afterwards.
const QString kDescricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS DIANTEIROS E TRASEIROS"_qs;

struct Forma {
    const char* nome;
    U_Impressao_Nota_Avulsa::Procedimento layout;
    // Line where the form prints the invoice number at column 120. The font is checked there, so
    // it has to agree with the row holding 002304 in lugares.
    int linhaNumero;
    std::vector<Placement> lugares;  // of the invoice that BothFormsPrintTheInvoiceAtTheirPlaces prints
};

const Forma kMonsaro{"Monsaro", impressao_nota_avulsa_cumbrel_monsaro, 3, {
    {1, 3, 87, u"XX"_qs},
    {1, 3, 120, u"002304"_qs},
    {1, 8, 5, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
    {1, 8, 48, u"5.101"_qs},
    {1, 11, 5, u"1001 - CLIENTE DE TESTE LTDA"_qs},
    {1, 11, 92, u"11.222.333/0001-81"_qs},
    {1, 11, 123, u"01/12/2026"_qs},
    {1, 13, 5, u"RUA DAS FLORES 10"_qs},
    {1, 13, 81, u"CENTRO"_qs},
    {1, 13, 104, u"78000000"_qs},
    {1, 13, 123, u"02/12/2026"_qs},
    {1, 15, 5, u"CUIABA"_qs},
    {1, 15, 61, u"6533330000"_qs},
    {1, 15, 83, u"MT"_qs},
    {1, 15, 92, u"131234567"_qs},
    {1, 15, 123, u"14:05:09"_qs},
    {1, 17, 12, u"9-1"_qs}, {1, 17, 38, u"01/01/2027"_qs}, {1, 17, 57, u"     10,00"_qs},
    {1, 17, 79, u"9-2"_qs}, {1, 17, 104, u"02/01/2027"_qs}, {1, 17, 123, u"     20,00"_qs},
    {1, 18, 12, u"9-3"_qs}, {1, 18, 38, u"03/01/2027"_qs}, {1, 18, 57, u"     30,00"_qs},
    {1, 18, 79, u"9-4"_qs}, {1, 18, 104, u"04/01/2027"_qs}, {1, 18, 123, u"     40,00"_qs},
    {1, 19, 12, u"   "_qs},  // the fifth goes right
    {1, 19, 79, u"9-5"_qs}, {1, 19, 104, u"05/01/2027"_qs}, {1, 19, 123, u"     50,00"_qs},
    {1, 20, 12, u"   "_qs}, {1, 20, 79, u"   "_qs},  // no sixth
    {1, 22, 6, u"   9001"_qs},
    {1, 22, 16, kDescricao.left(50)},
    {1, 22, 68, u"  002,5"_qs},
    {1, 22, 78, u"000"_qs},
    {1, 22, 82, u"KG"_qs},
    {1, 22, 91, u" 10,50"_qs},
    {1, 22, 104, u"      5,0000"_qs},
    {1, 22, 122, u"     52,50"_qs},
    {1, 22, 134, u"12,0"_qs},
    {1, 23, 16, kDescricao.mid(50)},
    {1, 30, 16, u"ITEM 8"_qs},
    {1, 31, 16, u"ENTREGAR PELA MANHA"_qs},
    {1, 43, 21, u"1.000,00"_qs},
    {1, 43, 46, u"120,00"_qs},
    {1, 43, 75, u"300,00"_qs},
    {1, 43, 101, u"36,00"_qs},
    {1, 43, 126, u"1.234,56"_qs},
    {1, 45, 21, u"80,00"_qs},
    {1, 45, 46, u"0,00"_qs},
    {1, 45, 75, u"15,25"_qs},
    {1, 45, 101, u"7,50"_qs},
    {1, 45, 126, u"1.234,56"_qs},
    {1, 48, 5, u"TRANSPORTES PANTANAL"_qs},
    {1, 48, 89, u"2"_qs},
    {1, 48, 92, u"QRT4B21"_qs},
    {1, 48, 120, u"33444555000102"_qs},
    {1, 50, 5, u"BR-364 KM 10"_qs},
    {1, 50, 74, u"VARZEA GRANDE"_qs},
    {1, 50, 102, u"MT"_qs},
    {1, 50, 120, u"132223334"_qs},
    {1, 52, 11, u"42"_qs},
    {1, 52, 32, u"CAIXAS"_qs},
    {1, 52, 100, u"1830,50"_qs},
    {1, 52, 120, u"1790,25"_qs},
    {1, 55, 5, u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 4 SIF"_qs},
    {1, 56, 5, u" 14"_qs},
    {1, 57, 5, u"MANTER RESFRIADO"_qs},
    {1, 55, 54, u"   5101"_qs},
    {1, 55, 63, u"    1.000,00"_qs},
    {1, 55, 76, u"BASE REDUZIDA         "_qs},
    {1, 55, 95, u"      120,00"_qs},
    {1, 55, 111, u"12,00"_qs},
    {1, 62, 54, u"0001-0201"_qs}, {1, 62, 70, u"0002-0201"_qs}, {1, 62, 86, u"0003-0201"_qs}, {1, 62, 102, u"0004-0201"_qs},
    {1, 63, 54, u"0005-0201"_qs}, {1, 63, 70, u"0006-0201"_qs}, {1, 63, 86, u"0007-0201"_qs}, {1, 63, 102, u"0008-0201"_qs},
    {1, 66, 20, u"01/12/2026"_qs},
    {1, 66, 36, u"Cliente: 1001 - CLIENTE DE TESTE LTDA"_qs},
    {1, 66, 90, u"Valor Total: 1.234,56"_qs},
    {1, 66, 118, u"002304"_qs},
    {1, 70, 11, u"1001 - CLIENTE DE TESTE LTDA"_qs},
    {1, 70, 75, u"002304"_qs},
    {1, 70, 114, u"01/12/2026"_qs},
    {1, 72, 9, u"   9001"_qs},
    {1, 72, 17, kDescricao.left(50)},
    {1, 72, 101, u" 10,50"_qs},
    {1, 72, 108, u"      5,0000"_qs},
    {1, 72, 122, u"     52,50"_qs},
    {1, 73, 17, u"ITEM 2"_qs},  // no continuation lines in the stub
    {1, 79, 9, u"   9008"_qs},
}};

const Forma kCalveno{"Calveno", impressao_nota_avulsa_cumbrel_calveno, 2, {
    {1, 2, 85, u"XX"_qs},
    {1, 2, 120, u"002304"_qs},
    {1, 7, 5, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
    {1, 7, 47, u"5.101"_qs},
    {1, 10, 5, u"1001 - CLIENTE DE TESTE LTDA"_qs},
    {1, 11, 88, u"11.222.333/0001-81"_qs},
    {1, 11, 123, u"01/12/2026"_qs},
    {1, 12, 5, u"RUA DAS FLORES 10"_qs},
    {1, 13, 81, u"CENTRO"_qs},
    {1, 13, 103, u"78000000"_qs},
    {1, 13, 123, u"02/12/2026"_qs},
    {1, 14, 5, u"CUIABA"_qs},
    {1, 15, 61, u"6533330000"_qs},
    {1, 15, 81, u"MT"_qs},
    {1, 15, 92, u"131234567"_qs},
    {1, 15, 123, u"14:05:09"_qs},
    {1, 17, 12, u"9-1"_qs}, {1, 17, 38, u"01/01/2027"_qs}, {1, 17, 57, u"     10,00"_qs},
    {1, 17, 79, u"9-2"_qs}, {1, 17, 104, u"02/01/2027"_qs}, {1, 17, 123, u"     20,00"_qs},
    {1, 18, 12, u"9-3"_qs}, {1, 18, 38, u"03/01/2027"_qs}, {1, 18, 57, u"     30,00"_qs},
    {1, 18, 79, u"9-4"_qs}, {1, 18, 104, u"04/01/2027"_qs}, {1, 18, 123, u"     40,00"_qs},
    {1, 19, 12, u"   "_qs}, {1, 19, 79, u"   "_qs},  // four receivables only
    {1, 21, 6, u"   9001"_qs},
    {1, 21, 16, kDescricao.left(50)},
    {1, 21, 72, u"  002,5"_qs},
    {1, 21, 83, u"000"_qs},
    {1, 21, 87, u"KG"_qs},
    {1, 21, 91, u" 10,50"_qs},
    {1, 21, 100, u"      5,0000"_qs},
    {1, 21, 118, u"     52,50"_qs},
    {1, 21, 133, u"12,0"_qs},
    {1, 22, 16, kDescricao.mid(50)},
    {1, 29, 16, u"ITEM 8"_qs},
    {1, 30, 16, u"ENTREGAR PELA MANHA"_qs},
    {1, 39, 21, u"1.000,00"_qs},
    {1, 39, 46, u"120,00"_qs},
    {1, 39, 75, u"300,00"_qs},
    {1, 39, 101, u"36,00"_qs},
    {1, 39, 126, u"1.234,56"_qs},
    {1, 41, 21, u"80,00"_qs},
    {1, 41, 46, u"0,00"_qs},
    {1, 41, 75, u"15,25"_qs},
    {1, 41, 101, u"7,50"_qs},
    {1, 41, 126, u"1.234,56"_qs},
    {1, 44, 5, u"TRANSPORTES PANTANAL"_qs},
    {1, 45, 89, u"2"_qs},
    {1, 45, 91, u"QRT4B21"_qs},
    {1, 45, 120, u"33444555000102"_qs},
    {1, 46, 5, u"BR-364 KM 10"_qs},
    {1, 47, 74, u"VARZEA GRANDE"_qs},
    {1, 47, 102, u"MT"_qs},
    {1, 47, 120, u"132223334"_qs},
    {1, 48, 11, u"42"_qs},
    {1, 48, 32, u"CAIXAS"_qs},
    {1, 49, 100, u"1830,50"_qs},
    {1, 49, 120, u"1790,25"_qs},
    {1, 51, 5, u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 4 SIF"_qs},
    {1, 52, 5, u" 14"_qs},
    {1, 53, 5, u"MANTER RESFRIADO"_qs},
    {1, 52, 54, u"   5101"_qs},
    {1, 52, 63, u"    1.000,00"_qs},
    {1, 52, 76, u"BASE REDUZIDA         "_qs},
    {1, 52, 95, u"      120,00"_qs},
    {1, 52, 111, u"12,00"_qs},
    {1, 59, 54, u"0001-0201"_qs}, {1, 59, 70, u"0002-0201"_qs}, {1, 59, 86, u"0003-0201"_qs}, {1, 59, 102, u"0004-0201"_qs},
    {1, 60, 54, u"0005-0201"_qs}, {1, 60, 70, u"0006-0201"_qs}, {1, 60, 86, u"0007-0201"_qs}, {1, 60, 102, u"0008-0201"_qs},
    {1, 64, 20, u"01/12/2026"_qs},
    {1, 64, 36, u"Cliente: 1001 - CLIENTE DE TESTE LTDA"_qs},
    {1, 64, 90, u"Valor Total: 1.234,56"_qs},
    {1, 64, 118, u"002304"_qs},
}};

// Adds no state to the fixture; it holds the one invoice that both forms print, so a change to its
// data has to be followed in both tables.
class Plantas : public AvulsaFixture {
protected:
    // A company 4 invoice with every printed column, eight classified items (the first
    // of two description lines), six receivables and an ICMS line, on the form.
    void ImprimeNaForma(const Forma& forma) {
        // Number 2304 is expected as 002304, padded to six digits.
        const double nota = NotaCheia(4, 2304, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
        for (int i = 1; i <= 8; ++i) {
            // Eight products with the codes 0001 to 0008 fill two rows of four on the form, at
            // columns 54, 70, 86 and 102; the fifth opens the second row.
            Produto(9000 + i, QStringLiteral("000%1").arg(i));
            // The first item names no product code although the tables expect 9001, so it relies
            // on that being what Item fills in. Its quantity 2.5 is expected as 002,5.
            if (i == 1)
                Item(nota, kDescricao, {{"QUANTIDADE", 2.5}});
            else
                Item(nota, QStringLiteral("ITEM %1").arg(i), {{"CODIGO_PRODUTO", 9000 + i}});
        }
        // Six are one more than Monsaro prints and two more than Calveno does, so both limits are
        // reached. Number i falls due on day i of January 2027 for 10 x i: the third is 9-3,
        // 03/01/2027, 30,00.
        for (int i = 1; i <= 6; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10 * i, i);
        LinhaPorNatureza(nota);
        // Imprime hands back an error text or nothing, so false means the run went through. A
        // failed ASSERT leaves only this helper, which is why the checks that need the printout
        // come after it in the same function.
        ASSERT_FALSE(Imprime(forma.layout, {nota}));
        EXPECT_TRUE(NosLugares(forma.lugares));
        EXPECT_EQ(Fonte(forma.linhaNumero, 120), 32);
        EXPECT_EQ(saida->SetupAt(saida->Count() - 1).lines, 96);
        EXPECT_EQ(saida->SetupAt(saida->Count() - 1).columns, 150);
        EXPECT_EQ(Situacao(nota), u"I");
    }
};

TEST_F(Plantas, MonsaroPrintsTheInvoiceAtItsPlaces) { ImprimeNaForma(kMonsaro); }
TEST_F(Plantas, CalvenoPrintsTheInvoiceAtItsPlaces) { ImprimeNaForma(kCalveno); }

TEST_F(Plantas, IcmsNoteContinuesAtColumn11) {
    // 200 letters are enough for two pieces, 122 + 78. The first starts at column 16, like a
    // description, and ends at column 137.
    ObservacaoIcms(QString(200, u'N'));
    const double nota = Nota(4, 2304);
    Item(nota);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel_monsaro, {nota}));
    // The item on 22, one empty line, then the note's pieces.
    EXPECT_EQ(At(23, 16), QString(122, u'N'));
    // The remaining 78 letters start five columns further left than the first piece.
    EXPECT_EQ(At(24, 11), QString(78, u'N'));
}

TEST_F(Plantas, WithoutSifTheAdditionalObservationsStartWhereTheBodyEnded) {
    // Has to happen before the run, and touches company 5 alone, the one this invoice belongs to.
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET SIF = NULL WHERE CODIGO_EMPRESA = 5;"));
    const double nota = Nota(5, 3305, {{"OBSERVACOES_ADICIONAIS", QString(50, u'A')}});
    Item(nota);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel_calveno, {nota}));
    // Item on 21, one empty line (22), one more while fewer than 19 are counted.
    EXPECT_EQ(At(23, 5), QString(48, u'A'));
    // The text is cut at 48 characters, so 50 letters leave two for the next line.
    EXPECT_EQ(At(24, 5), u"AA");
    EXPECT_TRUE(At(51, 5).isEmpty());
}

TEST_F(Plantas, MonsaroSecondStubListsEveryItem) {
    const double nota = Nota(4, 2304);
    // Each description is 10 + 60 = 70 characters, too long for one line of the item area, and
    // each amount differs, so a row that is swapped or repeated shows up.
    for (int i = 1; i <= 3; ++i)
        Item(nota, QStringLiteral("PRODUTO %1 ").arg(i) + QString(60, u'X'), {{"CODIGO_PRODUTO", 9000 + i}, {"VALOR_TOTAL", 100.0 * i}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel_monsaro, {nota}));
    EXPECT_EQ(At(70, 11), u"1001 - CLIENTE DE TESTE LTDA");
    EXPECT_EQ(At(70, 75), u"002304");
    EXPECT_EQ(At(70, 114), u"01/12/2026");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(71 + i, 9), QStringLiteral("   900%1").arg(i));
        // The stub keeps the first 50 characters, the 10 of the name and 40 X; the other 20 are
        // dropped instead of pushing the next item down.
        EXPECT_EQ(At(71 + i, 17), (QStringLiteral("PRODUTO %1 ").arg(i) + QString(60, u'X')).left(50));
        // Amounts are right-aligned in 10 columns: 100.0 becomes 100,00 with four blanks before
        // it.
        EXPECT_EQ(At(71 + i, 122), text::FormatFloat(QStringLiteral("###,###,##0.00"), 100.0 * i).rightJustified(10));
    }
    // The line after the third item is empty, so neither a fourth row nor a leftover piece of a
    // description was printed.
    EXPECT_TRUE(At(75, 17).isEmpty());
}

}  // namespace
