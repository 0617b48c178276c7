// The Solvaro stand-alone form: a grid of 17 lines fed by the items and the body
// observation, carried over to forms of 16 lines, and the notes, totals, carrier,
// taxes, observations and classifications below it.
#include "AvulsaFixture.h"
#include "U_Impressao_Nota_Avulsa_Solvaro.h"
#include "U_Transporte.h"

namespace {

using avulsafixture::AvulsaFixture;
using U_Impressao_Nota_Avulsa_Solvaro::impressao_nota_avulsa_solvaro;

// Builds invoices for the Solvaro form, prints them and reads the pages back by line, column and
// page. Unlike the Selvono fixture it sets no preview handler. Item rows fill the grid in the
// order they were added, so the expected line numbers in the tests follow from the order of the
// Item calls and the length of each description.
class Solvaro : public AvulsaFixture {
protected:
    std::optional<QString> Imprime(double nota) { return AvulsaFixture::Imprime(impressao_nota_avulsa_solvaro, {nota}); }
    // An invoice of company 1 with `itens` items "ITEM 1", "ITEM 2", ... of 52.50 each.
    double NotaComItens(int itens, const testsupport::ColumnValues& nota = {}) {
        // Invoices made here share number 4567 and differ only by the key returned, so a test that
        // must tell two of them apart on paper makes the second with Nota and another number.
        const double chave = Nota(1, 4567, nota);
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i));
        return chave;
    }
    void Transportadora(const QString& tipo, const QString& cgc) {
        // Replaces the carrier between the cases of one test. The carrier points to its entity by
        // ID_ENTIDADE, so it is deleted first and inserted last. The entity's type decides how the
        // tax id is printed, and an invoice uses this carrier only when it names sequence 7.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.TRANSPORTADORA\"; DELETE FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 77;"));
        db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"), {{"ID_ENTIDADE", 77}, {"CODIGO_ENTIDADE", 77}, {"NOME", u"TRANSP"}, {"TIPO_ENTIDADE", tipo}});
        db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
                  {{"SEQUENCIAL_TRANSPORTADORA", 7}, {"RAZAO_SOCIAL", u"TRANSPORTES PANTANAL"}, {"CGC", cgc}, {"ID_ENTIDADE", 77}});
    }
};

// Items fill lines 19 to 35; a further line carries the total to a form that
// holds 16 lines under its brought-forward total.
TEST_F(Solvaro, SeventeenLinesAFirstFormSixteenAContinuedOne) {
    const double dezessete = NotaComItens(17);
    ASSERT_EQ(Imprime(dezessete), std::nullopt);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(35, 14), u"ITEM 17");
    EXPECT_TRUE(At(36, 28).isEmpty());
    EXPECT_EQ(At(42, 138), u"1.234,56");

    // 34 is 17 + 16 + 1, the smallest count that puts an item on a third form and so gives a
    // middle form to check.
    const double longa = NotaComItens(34);
    ASSERT_EQ(Imprime(longa), std::nullopt);
    ASSERT_EQ(Paginas(), 3);
    // 17 x 52.50 = 892,50 at the foot of the first form, and the same sum at the head of the
    // second.
    EXPECT_EQ(At(36, 28), U_Transporte::ATransportar(52.5 * 17));
    // A sample of the star boxes with different lengths; the test of the two-form invoice goes
    // through them in full.
    for (const auto& [linha, coluna, texto] : std::initializer_list<std::tuple<int, int, const char16_t*>>{
             {42, 12, u"******"}, {44, 138, u"******"}, {47, 2, u"****************"}, {49, 128, u"*********"}, {51, 142, u"*******"}})
        EXPECT_EQ(At(linha, coluna), QString::fromUtf16(texto)) << linha << "," << coluna;
    EXPECT_EQ(At(63, 144), u"004567");
    EXPECT_EQ(Fonte(63, 144), 8);
    EXPECT_EQ(At(3, 144, 2), u"004567");
    EXPECT_EQ(At(19, 10, 2), U_Transporte::DeTransporte(52.5 * 17));
    EXPECT_EQ(At(20, 14, 2), u"ITEM 18");
    EXPECT_EQ(At(35, 14, 2), u"ITEM 33");
    EXPECT_EQ(At(36, 28, 2), U_Transporte::ATransportar(52.5 * 33));
    EXPECT_EQ(At(20, 14, 3), u"ITEM 34");
    EXPECT_EQ(At(42, 138, 3), u"1.234,56");
    // The middle form is continued too, so it has stars where the third has the total.
    EXPECT_TRUE(At(42, 138, 2).startsWith(u'*'));
}

// Description lines counted as they print never make a form run past its grid:
// a full form always breaks, however few forms the query's rows suggested.
TEST_F(Solvaro, LongDescriptionsBreakEveryFullForm) {
    const double nota = NotaComItens(0);
    // 194 characters cut at 40 give four full lines and one of 34, five per item. Seven items make
    // 35 lines: 17 on the first form, 16 on the second and 2 on the third.
    for (int i = 0; i < 7; ++i) Item(nota, QString(190, QChar(u'A' + i)) + QStringLiteral("FIM%1").arg(i));
    ASSERT_EQ(Imprime(nota), std::nullopt);
    ASSERT_EQ(Paginas(), 3);
    for (int pagina = 1; pagina <= 3; ++pagina)
        for (int linha = 37; linha <= 41; ++linha) EXPECT_TRUE(At(linha, 14, pagina).isEmpty()) << pagina << "/" << linha;
    // Only the wording is compared. The breaks fall inside items, the first after two of item 4's
    // five lines, and this test leaves open how much of a split item is in the sum.
    EXPECT_TRUE(At(19, 10, 3).startsWith(u"DE TRANSPORTE"));
    EXPECT_EQ(At(19, 14), QString(40, u'A'));
    // The fifth line of the first item, 19 + 4 = 23: 190 - 160 = 30 letters and the end mark.
    EXPECT_EQ(At(23, 14), QString(30, u'A') + u"FIM0"_qs);
}

// The unit decides the columns. An item in KG prints its quantity at column 58 and its weight at
// 91; one in CX prints only the quantity, at 94. A quantity of 0 leaves the place blank.
TEST_F(Solvaro, ItemColumnsByUnitAndDescriptionOverSeveralLines) {
    const double nota = NotaComItens(0);
    Item(nota, QString(40, u'X') + QString(40, u'Y') + QString(20, u'Z'), {{"QUANTIDADE", 3.0}, {"PESO", 1234.5}});
    Item(nota, u"CAIXA"_qs, {{"CODIGO_UNIDADE_MEDIDA", u"CX"}, {"QUANTIDADE", 4.0}});
    Item(nota, u"SEM QUANTIDADE"_qs, {{"CODIGO_UNIDADE_MEDIDA", u"UN"}, {"QUANTIDADE", 0.0}});
    ASSERT_EQ(Imprime(nota), std::nullopt);
    // The text is compared with its padding, and the column is where the padded field starts, not
    // where its first digit is.
    EXPECT_EQ(At(19, 2), u"   9001");
    EXPECT_EQ(At(19, 14), QString(40, u'X'));
    EXPECT_EQ(At(19, 58), u"    003");
    EXPECT_EQ(At(19, 85), u"KG");
    EXPECT_EQ(At(19, 91), u"   1.234,500");
    EXPECT_EQ(At(19, 126), u"     52,50");
    EXPECT_EQ(At(19, 140), u"12,0");
    EXPECT_EQ(At(20, 14), QString(40, u'Y'));
    EXPECT_EQ(At(21, 14), QString(20, u'Z'));
    EXPECT_EQ(At(22, 14), u"CAIXA");
    EXPECT_TRUE(At(22, 58).isEmpty());
    EXPECT_EQ(At(22, 94), u"    004");
    // The weight and the quantity start three columns apart, so both places are checked: a weight
    // for a CX item would show up at 91.
    EXPECT_TRUE(At(22, 91).isEmpty());
    EXPECT_TRUE(At(23, 94).isEmpty());
}

// The body observation after the items in pieces of 130; a carriage return splits
// a piece over two grid lines and its line feed is dropped.
TEST_F(Solvaro, BodyObservationFollowsTheItemsInPieces) {
    const QString observacao = QString(130, u'A') + QString(130, u'B') + QString(40, u'C');
    const double nota = NotaComItens(2, {{"OBSERVACOES_CORPO", observacao}});
    ASSERT_EQ(Imprime(nota), std::nullopt);
    EXPECT_EQ(At(21, 1), QString(130, u'A'));
    EXPECT_EQ(At(22, 1), QString(130, u'B'));
    EXPECT_EQ(At(23, 1), QString(40, u'C'));

    const double quebrada = NotaComItens(1, {{"OBSERVACOES_CORPO", u"ENTREGAR\r\nNA DOCA 3"_qs}});
    ASSERT_EQ(Imprime(quebrada), std::nullopt);
    EXPECT_EQ(At(20, 1), u"ENTREGAR");
    EXPECT_EQ(At(21, 1), u"NA DOCA 3");
}

// The text after a piece's last line break takes a grid line like any other: on
// a full form it goes to the next one.
TEST_F(Solvaro, ObservationAfterALineBreakNeverRunsBelowTheGrid) {
    const double nota = NotaComItens(16, {{"OBSERVACOES_CORPO", u"PRIMEIRA\r\nSEGUNDA"_qs}});
    ASSERT_EQ(Imprime(nota), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(35, 1), u"PRIMEIRA");
    // The observation adds nothing to the sum: 16 x 52.50 = 840,00.
    EXPECT_EQ(At(36, 28), U_Transporte::ATransportar(52.5 * 16));
    EXPECT_EQ(At(20, 1, 2), u"SEGUNDA");
}

TEST_F(Solvaro, NotesTaxesObservationsAndClassifications) {
    ObservacaoIcms(QString(152, u'N') + QString(152, u'O') + QString(96, u'P'));
    // The additional observations are cut at 79: 79 + 79 + 42 fill three lines.
    const double nota = NotaComItens(0, {{"OBSERVACOES_ADICIONAIS", QString(79, u'A') + QString(79, u'B') + QString(42, u'C')}});
    // Nine items with nine classifications, one more than the eight places at the foot of the
    // form.
    for (int i = 1; i <= 9; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QStringLiteral("C%1").arg(i)}, {"CODIGO_NCM", u"0201"}});
        // The first item uses product 9001, which is already there and is given classification 1
        // by the update after the loop; only products 2 to 9 have to be added.
        if (i > 1)
            db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"), {{"SEQUENCIAL_PRODUTO", i}, {"CODIGO_PRODUTO", i}, {"ID_CLASSIFICACAO_FISCAL", i}});
        Item(nota, QStringLiteral("ITEM %1").arg(i), {{"CODIGO_PRODUTO", i == 1 ? 9001 : i}});
    }
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PRODUTO\" SET ID_CLASSIFICACAO_FISCAL = 1 WHERE CODIGO_PRODUTO = 9001;"));
    ASSERT_EQ(Imprime(nota), std::nullopt);
    EXPECT_EQ(At(37, 1), QString(152, u'N'));
    EXPECT_EQ(At(38, 1), QString(152, u'O'));
    EXPECT_EQ(At(39, 1), QString(96, u'P'));
    // No taxes by nature: no heading, the observations from line 54.
    EXPECT_EQ(At(54, 1), QString(79, u'A'));
    EXPECT_EQ(At(55, 1), QString(79, u'B'));
    EXPECT_EQ(At(56, 1), QString(42, u'C'));
    int classificacoes = 0;
    // Counts the filled places over two lines of four columns. Each text is a classification code,
    // a dash and the NCM code 0201, so the ending is enough to recognise one. The order is not
    // checked, and the ninth classification finds no place.
    for (int linha : {59, 60})
        for (int coluna : {1, 18, 34, 50}) classificacoes += At(linha, coluna).endsWith(u"-0201") ? 1 : 0;
    EXPECT_EQ(classificacoes, 8);
    EXPECT_EQ(At(19, 70), u"C1");

    // With a tax line: the heading at 54, the line at 55, the observations after a gap.
    const double outra = NotaComItens(1, {{"OBSERVACOES_ADICIONAIS", QString(78, u'D')}});
    // Adds the one tax line by nature that the checks below read. With heading and line on 54 and
    // 55, the observations move from 54 to 56.
    LinhaPorNatureza(outra);
    ASSERT_EQ(Imprime(outra), std::nullopt);
    EXPECT_TRUE(At(54, 2).startsWith(u"Nat. Op. Base Calculo ICMS"));
    EXPECT_EQ(At(55, 2), u"   5101");
    EXPECT_EQ(At(55, 11), u"    1.000,00");
    EXPECT_EQ(At(55, 66), u"12,00");
    EXPECT_EQ(At(56, 1), QString(78, u'D'));
}

// The carrier's tax id by its entity's person type; one without digits prints
// blank and the run goes on to mark the invoice.
TEST_F(Solvaro, CarrierTaxIdByPersonType) {
    // A J id is written with the firm's mask and an F id with the person's; type X prints what is
    // stored. A lone dot is printed as it is, while other text without digits under J, such as SEM
    // CNPJ, comes out blank.
    const struct {
        const char16_t* tipo;
        const char16_t* cgc;
        const char16_t* impresso;
    } casos[] = {
        {u"J", u".", u"."},
        {u"J", u"33444555000102", u"33.444.555/0001-02"},
        {u"F", u"12345678909", u"123.456.789-09"},
        {u"X", u"ABC", u"ABC"},
        {u"J", u"SEM CNPJ", u""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString::fromUtf16(caso.cgc).toStdString());
        Transportadora(QString::fromUtf16(caso.tipo), QString::fromUtf16(caso.cgc));
        const double nota = NotaComItens(1, {{"SEQUENCIAL_TRANSPORTADORA", 7}, {"FRETE", 35.0}, {"TIPO_FRETE", u"C"}});
        ASSERT_EQ(Imprime(nota), std::nullopt);
        EXPECT_EQ(At(47, 128), QString::fromUtf16(caso.impresso));
        EXPECT_EQ(At(47, 1), u"TRANSPORTES PANTANAL");
        EXPECT_EQ(At(47, 94), u"1");
        EXPECT_EQ(At(44, 12), u"35,00");
        EXPECT_EQ(Situacao(nota), u"I");
    }
}

// A customer of type E prints a tax id of zeros in the firm's mask and ISENTO as the state
// registration, whatever the customer's own data hold.
TEST_F(Solvaro, HeaderAndCustomerAbroad) {
    const double nota = NotaComItens(1);
    const double fora = Nota(1, 12, {}, {{"TIPO_PESSOA", u"E"}});
    // Both invoices go through one run, and the checks rely on the pages coming in the order of
    // the keys: nota on page 1, fora on page 2.
    ASSERT_EQ(AvulsaFixture::Imprime(impressao_nota_avulsa_solvaro, {nota, fora}), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(3, 103), u"XX");
    // The number is drawn in font 32 at the head but in font 8 at the foot, as the first test of
    // this form checks.
    EXPECT_EQ(Fonte(3, 144), 32);
    // This form writes nature 5101 with a dot after the first digit.
    EXPECT_EQ(At(8, 56), u"5.101");
    EXPECT_EQ(At(11, 104), u"11.222.333/0001-81");
    EXPECT_EQ(At(15, 106), u"131234567");
    EXPECT_EQ(At(11, 104, 2), u"00.000.000/0000-00");
    EXPECT_EQ(At(15, 106, 2), u"ISENTO");
    EXPECT_EQ(At(3, 144, 2), u"000012");
}

TEST_F(Solvaro, CancelledPrintDialogPrintsAndMarksNothing) {
    const double nota = NotaComItens(1);
    // The dialog answers false, as if the user had cancelled it. The run then returns no message,
    // so the checks are on the documents and on the status, which stays A.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(nota));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(nota), u"A");
}

// Every place of the form for a full invoice one grid line too long for the first
// form: the header and footer on both forms, the first form's item line, carry line
// and star boxes, and the last form's brought-forward line, observation, ICMS note,
// totals, carrier, lines by nature, additional observations and classifications.
TEST_F(Solvaro, PrintsATwoFormInvoiceAtItsPlaces) {
    ObservacaoIcms(u"DIFERIMENTO PARCIAL"_qs);
    db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
              {{"ID_CLASSIFICACAO_FISCAL", 9001}, {"CODIGO_CLASSIFICACAO", u"0001"}, {"CODIGO_NCM", u"0201"}});
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PRODUTO\" SET ID_CLASSIFICACAO_FISCAL = 9001 WHERE CODIGO_PRODUTO = 9001;"));
    // Products 9002 to 9008 bring codes 0002 to 0008. With 0001 on product 9001 that makes eight
    // classifications, exactly as many as the foot of the form has places for.
    for (int i = 2; i <= 8; ++i) Produto(9000 + i, QStringLiteral("000%1").arg(i));
    const QString descricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUART"_qs + u"OS DIANTEIROS"_qs;
    const double nota = NotaCheia(1, 4567, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
    Item(nota, descricao, {{"QUANTIDADE", 2.5}, {"IPI", 5.0}, {"IPI_VALOR", 1.25}});
    for (int i = 2; i <= 17; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i), {{"CODIGO_PRODUTO", i <= 8 ? 9000 + i : 9001}});
    LinhaPorNatureza(nota);
    ASSERT_EQ(Imprime(nota), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    std::vector<positions::Placement> lugares;
    // The header and the foot are the same on both forms, so their places are written once and
    // added for each page.
    for (int pagina : {1, 2})
        lugares.insert(lugares.end(), {
            {pagina, 3, 103, u"XX"_qs},
            {pagina, 3, 144, u"004567"_qs},
            {pagina, 8, 1, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
            {pagina, 8, 56, u"5.101"_qs},
            {pagina, 11, 1, u"1001 - CLIENTE DE TESTE LTDA"_qs},
            {pagina, 11, 104, u"11.222.333/0001-81"_qs},
            {pagina, 11, 146, u"01/12/2026"_qs},
            {pagina, 13, 1, u"RUA DAS FLORES 10"_qs},
            {pagina, 13, 80, u"CENTRO"_qs},
            {pagina, 13, 124, u"78000000"_qs},
            {pagina, 13, 146, u"02/12/2026"_qs},
            {pagina, 15, 1, u"CUIABA"_qs},
            {pagina, 15, 66, u"6533330000"_qs},
            {pagina, 15, 97, u"MT"_qs},
            {pagina, 15, 106, u"131234567"_qs},
            {pagina, 63, 40, u"1001 - CLIENTE DE TESTE LTDA"_qs},
            {pagina, 63, 105, u"Valor Total: 1.234,56"_qs},
            {pagina, 63, 144, u"004567"_qs},
        });
    // From here the two forms differ: page 1 has the grid, the carry line and stars in the boxes,
    // page 2 the rest of the grid and the real values. The carrier's name and address start at
    // column 1, but their stars at column 2.
    lugares.insert(lugares.end(), {
        {1, 19, 2, u"   9001"_qs},
        {1, 19, 14, descricao.left(40)},
        {1, 20, 14, descricao.mid(40)},
        {1, 19, 58, u"  002,5"_qs},
        {1, 19, 70, u"0001"_qs},
        {1, 19, 77, u"000"_qs},
        {1, 19, 85, u"KG"_qs},
        {1, 19, 91, u"      10,500"_qs},
        {1, 19, 106, u"    5,0000"_qs},
        {1, 19, 126, u"     52,50"_qs},
        {1, 19, 140, u"12,0"_qs},
        {1, 19, 146, u"5,0"_qs},
        {1, 19, 150, u"    1,25"_qs},
        {1, 35, 14, u"ITEM 16"_qs},
        {1, 36, 28, u"A TRANSPORTAR....    840,00"_qs},
        {1, 42, 12, u"******"_qs}, {1, 42, 44, u"******"_qs}, {1, 42, 80, u"******"_qs}, {1, 42, 110, u"******"_qs}, {1, 42, 138, u"******"_qs},
        {1, 44, 12, u"******"_qs}, {1, 44, 44, u"******"_qs}, {1, 44, 80, u"******"_qs}, {1, 44, 110, u"******"_qs}, {1, 44, 138, u"******"_qs},
        {1, 47, 2, QString(16, u'*')}, {1, 47, 94, u"**"_qs}, {1, 47, 102, u"********"_qs}, {1, 47, 128, u"********"_qs},
        {1, 49, 2, QString(16, u'*')}, {1, 49, 82, QString(16, u'*')}, {1, 49, 120, u"***"_qs}, {1, 49, 128, u"*********"_qs},
        {1, 51, 5, u"***"_qs}, {1, 51, 20, u"*****"_qs}, {1, 51, 116, u"*******"_qs}, {1, 51, 142, u"*******"_qs},
        {2, 19, 10, u"DE TRANSPORTE .....  840,00"_qs},
        {2, 20, 14, u"ITEM 17"_qs},
        {2, 21, 1, u"ENTREGAR PELA MANHA"_qs},
        {2, 37, 1, u"DIFERIMENTO PARCIAL"_qs},
        {2, 42, 12, u"1.000,00"_qs},
        {2, 42, 44, u"120,00"_qs},
        {2, 42, 80, u"0,00"_qs},
        {2, 42, 110, u"0,00"_qs},
        {2, 42, 138, u"1.234,56"_qs},
        {2, 44, 12, u"80,00"_qs},
        {2, 44, 44, u"0,00"_qs},
        {2, 44, 80, u"15,25"_qs},
        {2, 44, 110, u"7,50"_qs},
        {2, 44, 138, u"1.234,56"_qs},
        {2, 47, 1, u"TRANSPORTES PANTANAL"_qs},
        {2, 47, 94, u"2"_qs},
        {2, 47, 102, u"QRT4B21"_qs},
        {2, 47, 128, u"33444555000102"_qs},  // a carrier without an entity: as stored
        {2, 49, 1, u"BR-364 KM 10"_qs},
        {2, 49, 82, u"VARZEA GRANDE"_qs},
        {2, 49, 120, u"MT"_qs},
        {2, 49, 128, u"132223334"_qs},
        {2, 51, 5, u"42"_qs},
        {2, 51, 20, u"CAIXAS"_qs},
        {2, 51, 116, u"1830,500"_qs},
        {2, 51, 142, u"1790,250"_qs},
        {2, 54, 2, u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"_qs},
        {2, 55, 2, u"   5101"_qs},
        {2, 55, 11, u"    1.000,00"_qs},
        {2, 55, 24, u"BASE REDUZIDA"_qs},
        {2, 55, 49, u"      120,00"_qs},
        {2, 55, 66, u"12,00"_qs},
        {2, 56, 1, u"MANTER RESFRIADO"_qs},
        {2, 59, 1, u"0001-0201"_qs}, {2, 59, 18, u"0002-0201"_qs}, {2, 59, 34, u"0003-0201"_qs}, {2, 59, 50, u"0004-0201"_qs},
        {2, 60, 1, u"0005-0201"_qs}, {2, 60, 18, u"0006-0201"_qs}, {2, 60, 34, u"0007-0201"_qs}, {2, 60, 50, u"0008-0201"_qs},
    });
    EXPECT_TRUE(NosLugares(lugares));
}

}  // namespace
