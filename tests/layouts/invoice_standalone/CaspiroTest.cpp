// The Caspiro forms: the firm's own, which hands runs of companies 3 and 7 to its
// plants' forms; numbering and marking in a transaction of the layout's own
// before printing; the item grid with its carry-over; the packaging declaration.
#include "AvulsaFixture.h"
#include "Lugares.h"
#include "U_Impressao_Nota_Avulsa_Agrelta.h"
#include "U_Impressao_Nota_Avulsa_Caspiro.h"
#include "U_Impressao_Nota_Avulsa_Fendral.h"
#include "U_Layouts.h"
#include "U_Transporte.h"
#include "platform/db/Connection.h"

namespace {

using avulsafixture::AvulsaFixture;
using U_Impressao_Nota_Avulsa_Agrelta::impressao_nota_avulsa_agrelta;
using U_Impressao_Nota_Avulsa_Caspiro::impressao_nota_avulsa_caspiro;
using U_Impressao_Nota_Avulsa_Fendral::impressao_nota_avulsa_fendral;

// Fixture of the Caspiro form; the plants' fixtures derive from it. Imprime, Produto and Controla
// hide the base's members of the same name instead of overriding them, so the class a test is
// written on decides which one runs, and the base's list version needs its qualified name.
class Caspiro : public AvulsaFixture {
protected:
    // Companies 3 and 7 get the last number 100, so the first number a plant's form gives is 101
    // and the next in the same company 102. The base's constructor has already run, so `db` is
    // ready for the inserts.
    Caspiro() {
        for (int empresa : {3, 7}) {
            db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", empresa}, {"RAZAO_SOCIAL", u"CASPIRO"}});
            db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"), {{"CODIGO_EMPRESA", empresa}, {"SEQUENCIA_NOTA", 100}});
        }
    }
    std::optional<QString> Imprime(double nota) { return AvulsaFixture::Imprime(impressao_nota_avulsa_caspiro, {nota}); }
    // An invoice with `itens` items "ITEM 1", "ITEM 2", ... of 52.50 each, a
    // number of its own.
    double NotaComItens(int itens, const testsupport::ColumnValues& nota = {}, int empresa = 1) {
        // The number is raised before use, so the first invoice of a test is 501 and the second
        // 502; a fresh fixture for each test starts the count again.
        const double chave = Nota(empresa, ++numero_, nota);
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i));
        return chave;
    }
    // A product with an observation and whether its material uses batch validity.
    void Produto(int codigo, const QString& observacao, bool lote = false) {
        // The second argument is an observation here, whereas the base's Produto takes a fiscal
        // classification. Product and material share `codigo`, which links the batch flag to the
        // product the items name.
        db.Insert(QStringLiteral("TARVO_MAT.MATERIAL"), {{"CODIGO_MATERIAL", codigo}, {"UTILIZA_LOTE_VALIDADE", lote ? u"S" : u"N"}});
        // A null QString, as from QString(), goes in as a default db::Value; an empty but non-null
        // one would go in as a text.
        db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                  {{"SEQUENCIAL_PRODUTO", codigo}, {"CODIGO_PRODUTO", codigo}, {"CODIGO_MATERIAL", codigo},
                   {"OBSERVACAO", observacao.isNull() ? db::Value() : db::Value(observacao)}});
    }
    void Controla(int controla, double sequencia) {
        // Neither UPDATE has a WHERE, so every company in the number table takes the same last
        // number. Fixed notation without decimals writes a large number in plain digits, where the
        // default format could turn 1000000 into an exponent.
        db.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = %1;"
                               "UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = %2;")
                    .arg(controla)
                    .arg(sequencia, 0, 'f', 0));
    }
    double NumeroGravado(double nota) {
        return Coluna(QStringLiteral("SELECT NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsFloat();
    }

    // Far from the 100 the constructor stores, so a kept number (501, 502) can't be mistaken for a
    // newly given one (101, 102).
    double numero_ = 500;
};

// Every place of the first form of a one-form invoice: a product of two description
// lines, four receivables in two columns, the body observation, every total, the
// carrier and the additional observations. The first form carries no number.
TEST_F(Caspiro, PrintsAOneFormInvoiceAtItsPlaces) {
    const QString descricao = u"CARCACA BOVINA CASADA RESFRIADA EM Q"_qs + u"UARTOS DIANTEIROS"_qs;
    const double nota = NotaCheia(1, 4567, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
    Item(nota, descricao, {{"QUANTIDADE", 2.5}});
    // Due on 1 to 4 January 2027 for 10,00 to 40,00: the first two go down the left columns, the
    // next two down the right ones.
    for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
    ASSERT_EQ(Imprime(nota), std::nullopt);
    ASSERT_EQ(Paginas(), 1);
    // Each entry gives page, line, column and text. The totals of 1.234,56 come from the invoice's
    // own columns, as the only item is worth 52,50; the blank entries at (2, 86) and (63, 5) hold
    // the places a continued invoice fills with its number.
    const std::vector<positions::Placement> lugares{
        {1, 2, 63, u"XX"_qs},
        {1, 2, 86, u"      "_qs},
        {1, 7, 1, u"VENDA DE PRODUCAO DO ESTA"_qs},
        {1, 7, 33, u"5101"_qs},
        {1, 10, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {1, 10, 63, u"11.222.333/0001-81"_qs},
        {1, 10, 86, u"01/12/2026"_qs},
        {1, 12, 2, u"RUA DAS FLORES 10"_qs},
        {1, 12, 48, u"CENTRO"_qs},
        {1, 12, 73, u"78000000"_qs},
        {1, 12, 86, u"02/12/2026"_qs},
        {1, 14, 2, u"CUIABA"_qs},
        {1, 14, 45, u"6533330000"_qs},
        {1, 14, 59, u"MT"_qs},
        {1, 14, 63, u"131234567"_qs},
        {1, 17, 2, u"9-1"_qs}, {1, 17, 17, u"01/01/2027"_qs}, {1, 17, 31, u"10,00"_qs.rightJustified(15)},
        {1, 18, 2, u"9-2"_qs}, {1, 18, 17, u"02/01/2027"_qs}, {1, 18, 31, u"20,00"_qs.rightJustified(15)},
        {1, 17, 50, u"9-3"_qs}, {1, 17, 65, u"03/01/2027"_qs}, {1, 17, 78, u"30,00"_qs.rightJustified(15)},
        {1, 18, 50, u"9-4"_qs}, {1, 18, 65, u"04/01/2027"_qs}, {1, 18, 78, u"40,00"_qs.rightJustified(15)},
        {1, 22, 1, u" 9001"_qs},
        {1, 22, 7, descricao.left(36)},
        {1, 23, 7, descricao.mid(36)},
        {1, 22, 48, u"000"_qs},
        {1, 22, 52, u"KG"_qs},
        {1, 22, 55, u"002,5"_qs},  // right-aligned in 7 from 53, its blanks under the unit's last letter
        {1, 22, 65, u"  5,0000"_qs},
        {1, 22, 79, u"     52,50"_qs},
        {1, 22, 94, u"12"_qs},
        {1, 36, 7, u"ENTREGAR PELA MANHA"_qs},
        {1, 42, 8, u"1.000,00"_qs},
        {1, 42, 24, u"120,00"_qs},
        {1, 42, 50, u"0,00"_qs},
        {1, 42, 70, u"0,00"_qs},
        {1, 42, 82, u"1.234,56"_qs},
        {1, 44, 8, u"80,00"_qs},
        {1, 44, 24, u"0,00"_qs},
        {1, 44, 50, u"15,25"_qs},
        {1, 44, 70, u"7,50"_qs},
        {1, 44, 82, u"1.234,56"_qs},
        {1, 47, 4, u"TRANSPORTES PANTANAL"_qs},
        {1, 47, 58, u"2"_qs},
        {1, 47, 60, u"QRT4B21"_qs},
        {1, 47, 75, u"33444555000102"_qs},
        {1, 49, 4, u"BR-364 KM 10"_qs},
        {1, 49, 48, u"VARZEA GRANDE"_qs},
        {1, 49, 71, u"MT"_qs},
        {1, 49, 75, u"132223334"_qs},
        {1, 51, 10, u"42"_qs},
        {1, 51, 20, u"CAIXAS"_qs},
        {1, 51, 72, u"1830,500"_qs},
        {1, 51, 85, u"1790,250"_qs},
        {1, 54, 1, u"MANTER RESFRIADO"_qs},
        {1, 63, 5, u"      "_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
}

// The highest company of the list decides: its plant's form prints every invoice
// of the run, which then ends silently; the Caspiro form opens no document.
TEST_F(Caspiro, CompaniesThreeAndSevenGoToTheirPlants) {
    const struct {
        int empresa;
        int linha, coluna;  // a place only that plant's form prints
        const char16_t* texto;
    } casos[] = {
        {3, 53, 2, u"RETENCAO CONFORME LEI 10833/2003"},
        {7, 43, 75, u"1.234,56"},
    };
    db.Insert(QStringLiteral("TARVO_FIS.TIPO_IMPOSTO"), {{"CODIGO_TIPO_IMPOSTO", 5}, {"DESCRICAO", u"PIS"}});
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empresa);
        // This invoice belongs to company 1, so with 3 or 7 beside it the highest company is the
        // plant's and this one must go along.
        const double outra = NotaComItens(1);
        const double planta = NotaComItens(1, {}, caso.empresa);
        // The tax line makes the Fendral form print its heading at (53, 2); without one that place
        // stays empty. Company 7's expected total doesn't depend on it.
        db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
                  {{"SEQUENCIAL_NOTA_SAIDA", planta}, {"CODIGO_TIPO_IMPOSTO", 5}, {"ALIQUOTA", 0.65}, {"IMPOSTO_DEBITADO", 8.0}});
        const int antes = Documentos();
        EXPECT_EQ(AvulsaFixture::Imprime(impressao_nota_avulsa_caspiro, {outra, planta}), u"Abort"_qs);
        EXPECT_EQ(Documentos(), antes + 1);
        EXPECT_EQ(Paginas(), 2);
        // The order of the two invoices on paper isn't fixed here: the text is looked for on page
        // 1 and otherwise expected on page 2.
        const int pagina = At(caso.linha, caso.coluna, 1) == QString::fromUtf16(caso.texto) ? 1 : 2;
        EXPECT_EQ(At(caso.linha, caso.coluna, pagina), QString::fromUtf16(caso.texto));
        EXPECT_EQ(Situacao(outra), u"I");
    }
}

// controla_formulario 0: the next number, with one ending in six zeros skipped,
// stored with the customer's state before the invoice prints; the first form
// carries no number.
TEST_F(Caspiro, NumbersInATransactionOfItsOwnSkippingSixZeros) {
    // After 999999 comes 1000000, which ends in six zeros, so 1000001 is given; after 999998 comes
    // 999999, which is given as it is.
    const struct {
        double sequencia, numero;
    } casos[] = {{999999, 1000001}, {999998, 999999}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.numero);
        // Set again on each pass, as the first one leaves 1000001 as the last number.
        Controla(0, caso.sequencia);
        const double nota = NotaComItens(1);
        const double titulo = Titulo(nota, u"77-2"_qs, 100, 10);
        ASSERT_EQ(Imprime(nota), std::nullopt);
        EXPECT_EQ(NumeroGravado(nota), caso.numero);
        EXPECT_EQ(Sequencia(1), caso.numero);
        // Only the part before the hyphen follows the new number: 77-2 becomes 1000001-2 on the
        // first pass and 999999-2 on the second.
        EXPECT_EQ(NumeroTitulo(titulo), QStringLiteral("%1-2").arg(caso.numero, 0, 'f', 0));
        EXPECT_EQ(Situacao(nota), u"I");
        EXPECT_EQ(Coluna(QStringLiteral("SELECT UF FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota).AsString(),
                  u"MT");
        EXPECT_TRUE(At(2, 86).isEmpty());
        // An open transaction here would mean that the numbering was neither committed nor rolled
        // back by the time the layout returned.
        EXPECT_FALSE(db.Connection().InTransaction());
    }
}

// Without the numbering, an unprinted invoice keeps its number and is only marked;
// its continued forms show that number. A reprint writes nothing.
TEST_F(Caspiro, StoredNumberOnContinuedFormsAndReprintsWriteNothing) {
    Controla(1, 100);
    const double nota = NotaComItens(14);
    const double titulo = Titulo(nota, u"77-1"_qs, 100, 10);
    ASSERT_EQ(Imprime(nota), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Situacao(nota), u"I");
    EXPECT_EQ(NumeroTitulo(titulo), u"77-1");
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_EQ(At(63, 5), u"501");
    EXPECT_EQ(At(2, 86, 2), u"000501");
    EXPECT_EQ(At(35, 28), U_Transporte::ATransportar(52.5 * 13));
    EXPECT_EQ(At(22, 1, 2), u"DE TRANSPORTE ..... 682,50");
    EXPECT_EQ(At(23, 7, 2), u"ITEM 14");
    EXPECT_EQ(At(42, 8), u"******");

    // Numbering is now on, so only the state 'I' can keep 502, the receivable's 88-1 and the last
    // number 100 unchanged.
    Controla(0, 100);
    const double reimpressa = NotaComItens(1, {{"SITUACAO", u"I"}});
    const double outro = Titulo(reimpressa, u"88-1"_qs, 100, 10);
    ASSERT_EQ(Imprime(reimpressa), std::nullopt);
    EXPECT_EQ(NumeroGravado(reimpressa), 502);
    EXPECT_EQ(NumeroTitulo(outro), u"88-1");
    EXPECT_EQ(Sequencia(1), 100);
}

// 13 counted lines never break, whatever the items' mix; the lines a product's
// observation takes count like item lines.
TEST_F(Caspiro, ThirteenLinesFitOneFormAndObservationsCount) {
    const double treze = NotaComItens(13);
    ASSERT_EQ(Imprime(treze), std::nullopt);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(34, 7), u"ITEM 13");

    // The default item names product 9001, so this must come after the 13-item invoice has
    // printed, or its items would take more lines too. Of the 56 characters 55 fit a line and one
    // wraps, making three lines an item and 5 x 3 = 15 against the 13 of a form.
    Produto(9001, QString(56, u'O'));
    const double observadas = NotaComItens(5);  // 5 items of three lines each
    ASSERT_EQ(Imprime(observadas), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(23, 7, 1), QString(55, u'O'));
    EXPECT_EQ(Fonte(23, 7, 1), 64);
    EXPECT_EQ(At(24, 7, 1), u"O");
    EXPECT_TRUE(At(35, 28).startsWith(u"A TRANSPORTAR"));
    for (int linha = 36; linha <= 41; ++linha) EXPECT_TRUE(At(linha, 7).isEmpty()) << linha;
}

// Gathers the limits of the text areas: the order and number of receivables, the five lines of a
// description, the observation that follows it, and the length at which additional observations
// are split.
TEST_F(Caspiro, ReceivablesDescriptionsAndObservations) {
    Produto(9001, QString(55, u'P'));
    const double nota = NotaComItens(0, {{"OBSERVACOES_ADICIONAIS", QString(42, u'A')}});
    Item(nota, QString(180, u'D') + u"X"_qs);
    // The receivables go in unsorted and print by due day, then by number: 9-1 and 9-2 on the 5th,
    // 9-3 on the 12th, 9-5 on the 20th. 9-4, due on the 30th, comes fifth and gets none of the
    // four places.
    const int dias[] = {20, 5, 5, 12, 30};
    const char16_t* numeros[] = {u"9-5", u"9-2", u"9-1", u"9-3", u"9-4"};
    for (int i = 0; i < 5; ++i) Titulo(nota, QString::fromUtf16(numeros[i]), 10 + i, dias[i]);
    ASSERT_EQ(Imprime(nota), std::nullopt);
    EXPECT_EQ(At(17, 2), u"9-1");
    EXPECT_EQ(At(18, 2), u"9-2");
    EXPECT_EQ(At(17, 50), u"9-3");
    EXPECT_EQ(At(18, 50), u"9-5");
    EXPECT_EQ(At(17, 17), u"05/01/2027");
    // 12,00 is the 10 + 2 of the third insert, so value and due date follow 9-1 through the
    // sorting.
    EXPECT_EQ(At(17, 31), u"          12,00");
    for (int linha = 22; linha <= 26; ++linha) EXPECT_EQ(At(linha, 7), QString(36, u'D')) << linha;
    EXPECT_EQ(At(27, 7), QString(55, u'P'));
    EXPECT_TRUE(At(28, 7).isEmpty());
    EXPECT_EQ(At(54, 1), QString(42, u'A'));
    EXPECT_EQ(Fonte(54, 1), 0);

    const double longas = NotaComItens(1, {{"OBSERVACOES_ADICIONAIS", QString(43, u'B')}});
    ASSERT_EQ(Imprime(longas), std::nullopt);
    EXPECT_EQ(At(54, 1), QString(42, u'B'));
    EXPECT_EQ(Fonte(54, 1), 32);
    EXPECT_EQ(At(55, 1), u"B");
}

// A batch-validity item puts the packaging declaration in place of the
// additional observations: one print call running down from (54, 2).
TEST_F(Caspiro, BatchValidityPrintsTheDeclarationDownItsLines) {
    Produto(9001, QString(), true);
    const double nota = NotaComItens(1, {{"OBSERVACOES_ADICIONAIS", u"NAO SAI"_qs}});
    ASSERT_EQ(Imprime(nota), std::nullopt);
    const QString declaracao = U_Layouts::DeclaracaoEmbalagem();
    EXPECT_EQ(At(54, 2), declaracao.left(60));
    EXPECT_EQ(Fonte(54, 2), 64);
    EXPECT_EQ(At(55, 1), u' ' + declaracao.mid(60, 60));
    EXPECT_EQ(At(60, 1), u' ' + declaracao.mid(360, 40));
    EXPECT_NE(At(54, 1), u"NAO SAI");
}

// Each invoice of a run starts its grid afresh.
TEST_F(Caspiro, TwoInvoicesStartAfresh) {
    const double longa = NotaComItens(14);
    const double curta = NotaComItens(1);
    ASSERT_EQ(AvulsaFixture::Imprime(impressao_nota_avulsa_caspiro, {longa, curta}), std::nullopt);
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(22, 7, 3), u"ITEM 1");
    EXPECT_EQ(At(22, 1, 3), u" 9001");
}

// A cancelled set-up numbers nothing; a failing numbering rolls its transaction
// back, lock included, and the invoice is neither marked nor printed.
TEST_F(Caspiro, CancelledSetUpAndFailedNumberingLeaveNothingBehind) {
    Controla(0, 100);
    const double nota = NotaComItens(1);
    // Returning false from the set-up dialog stands for a cancel; the state still 'A' and the last
    // number 100 show that it comes before numbering and marking.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(nota), u"Abort"_qs);
    EXPECT_EQ(Situacao(nota), u"A");
    EXPECT_EQ(Sequencia(1), 100);
    printDialogs.onSetup = nullptr;

    Nota(1, 101, {{"SITUACAO", u"I"}});  // another printed invoice already carries the next number
    const auto erro = Imprime(nota);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(Situacao(nota), u"A");
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_FALSE(db.Connection().InTransaction());
}

// Keeps Caspiro's data helpers but prints on the Fendral form, which splits an invoice into a
// product grid and a service area by the items' TIPO.
class Fendral : public Caspiro {
protected:
    std::optional<QString> Imprime(double nota) { return AvulsaFixture::Imprime(impressao_nota_avulsa_fendral, {nota}); }
    void Servico(double nota, const QString& descricao) { Item(nota, descricao, {{"TIPO", u"S"}, {"VALOR_TOTAL", 10.0}}); }
    double Produtos(int itens) {
        // The items are added below and not by NotaComItens because they need TIPO 'P'. The stored
        // 999 differs from the items' sum, so a test can tell the total taken from the invoice
        // from the one added up.
        const double nota = NotaComItens(0, {{"TOTAL_PRODUTOS", 999.0}}, 3);
        for (int i = 1; i <= itens; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i), {{"TIPO", u"P"}});
        return nota;
    }
};

// Eight product lines a form, printed one line higher than the Caspiro form;
// every unprinted invoice is numbered.
TEST_F(Fendral, EightProductLinesAFormOneLineHigher) {
    const double oito = Produtos(8);
    ASSERT_EQ(Imprime(oito), std::nullopt);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(28, 7), u"ITEM 8");
    EXPECT_EQ(NumeroGravado(oito), 101);
    // The two totals have different sources: 8 x 52,50 = 420,00 is added up from the product
    // items, 999,00 is the invoice's TOTAL_PRODUTOS.
    EXPECT_EQ(At(41, 82), u"420,00");
    EXPECT_EQ(At(43, 82), u"999,00");
    EXPECT_TRUE(At(53, 2).isEmpty());

    const double nove = Produtos(9);
    ASSERT_EQ(Imprime(nove), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(29, 28), U_Transporte::ATransportar(52.5 * 8));
    EXPECT_EQ(At(62, 5), u"102");
    EXPECT_EQ(At(35, 82), u"*****");
    EXPECT_EQ(At(21, 1, 2), u"DE TRANSPORTE ..... 420,00");
    EXPECT_EQ(At(22, 7, 2), u"ITEM 9");
    EXPECT_EQ(At(1, 86, 2), u"000102");
}

// Services print in their own area: a long one takes three lines and one more
// is skipped; a service area used up ends the form though the grid has room.
TEST_F(Fendral, ServicesFillTheirAreaAndEndTheForm) {
    const double nota = Produtos(1);
    Servico(nota, QString(68, u'S') + u"T"_qs);
    Servico(nota, u"FRETE"_qs);
    ASSERT_EQ(Imprime(nota), std::nullopt);
    EXPECT_EQ(At(33, 2), QString(68, u'S'));
    EXPECT_EQ(At(34, 2), u"T");
    EXPECT_TRUE(At(35, 2).isEmpty());
    EXPECT_EQ(At(37, 2), u"FRETE");
    ASSERT_EQ(Paginas(), 2);  // the area passed line 37 after the second service
    EXPECT_EQ(At(37, 82), u"*****");
    EXPECT_EQ(At(38, 82, 2), u"20,00");

    const double quatro = Produtos(1);
    for (int i = 0; i < 4; ++i) Servico(quatro, QStringLiteral("SERVICO %1").arg(i));
    ASSERT_EQ(Imprime(quatro), std::nullopt);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(36, 2), u"SERVICO 3");
}

TEST_F(Fendral, WithholdingsFromLine53) {
    db.Insert(QStringLiteral("TARVO_FIS.TIPO_IMPOSTO"), {{"CODIGO_TIPO_IMPOSTO", 5}, {"DESCRICAO", u"PIS"}});
    db.Insert(QStringLiteral("TARVO_FIS.TIPO_IMPOSTO"), {{"CODIGO_TIPO_IMPOSTO", 11}, {"DESCRICAO", u"PROPRIO"}});
    const double nota = Produtos(1);
    for (int tipo : {5, 5, 11})
        db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", tipo}, {"ALIQUOTA", 0.65}, {"IMPOSTO_DEBITADO", 4.0}});
    ASSERT_EQ(Imprime(nota), std::nullopt);
    EXPECT_EQ(At(53, 2), u"RETENCAO CONFORME LEI 10833/2003");
    EXPECT_EQ(At(54, 2), u"PIS");
    EXPECT_EQ(At(54, 14), u"0,65%");
    EXPECT_EQ(At(54, 22), u"      8,00");
    EXPECT_TRUE(At(55, 2).isEmpty());
}

class Agrelta : public Caspiro {
protected:
    std::optional<QString> Imprime(double nota) { return AvulsaFixture::Imprime(impressao_nota_avulsa_agrelta, {nota}); }
};

// Additional observations: 41 characters whole, 42 in pieces at 12 characters per
// inch, none with a batch-validity item.
TEST_F(Agrelta, AdditionalObservationsByLengthAndBatchValidity) {
    const struct {
        int tamanho;
        bool lote;
        int fonte;  // -1: nothing printed
    } casos[] = {{41, false, 0}, {42, false, 32}, {42, true, -1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tamanho);
        // Produto inserts code 9001 on every pass, so the rows of the pass before are removed
        // first and only one batch flag applies.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.PRODUTO\"; DELETE FROM \"TARVO_MAT.MATERIAL\";"));
        Produto(9001, QString(), caso.lote);
        const double nota = NotaComItens(1, {{"OBSERVACOES_ADICIONAIS", QString(caso.tamanho, u'A')}}, 7);
        ASSERT_EQ(Imprime(nota), std::nullopt);
        EXPECT_EQ(Fonte(52, 2), caso.fonte);
        if (caso.fonte >= 0) {
            EXPECT_EQ(At(52, 2), QString(caso.tamanho, u'A'));
        }
    }
}

// Every form repeats the header with the time read again; the number is stored
// but printed nowhere.
TEST_F(Agrelta, ContinuedFormsRepeatTheHeaderWithoutANumber) {
    const double nota = NotaComItens(20, {}, 7);
    ASSERT_EQ(Imprime(nota), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroGravado(nota), 101);
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(15, 86, pagina).size(), 8) << pagina;
        EXPECT_EQ(At(11, 2, pagina), u"CLIENTE DE TESTE LTDA");
        EXPECT_EQ(At(15, 63, pagina), u"131234567");
    }
    EXPECT_EQ(At(36, 14), u"ITEM 19");
    EXPECT_EQ(At(37, 28), U_Transporte::ATransportar(52.5 * 19));
    EXPECT_EQ(At(18, 28, 2), u"DE TRANSPORTE ..... 997,50");
    EXPECT_EQ(At(19, 14, 2), u"ITEM 20");
    EXPECT_EQ(At(43, 2), u"**********");
    EXPECT_EQ(At(43, 75, 2), u"1.234,56");
    // These are the places where the Fendral form puts the number.
    for (int pagina : {1, 2}) {
        EXPECT_TRUE(At(62, 5, pagina).isEmpty());
        EXPECT_TRUE(At(1, 86, pagina).isEmpty());
    }
}

// Every place of each plant's form for a one-form invoice but the time of printing,
// which the forms read from the workstation's own clock.
class PlantaLugares : public Caspiro {
protected:
    // 65 characters, so it wraps once on both forms: 36 + 29 at Fendral's width and 40 + 25 at
    // Agrelta's.
    const QString descricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS DIA"_qs + u"NTEIROS E TRASEIROS"_qs;
};

TEST_F(PlantaLugares, Fendral) {
    db.Insert(QStringLiteral("TARVO_FIS.TIPO_IMPOSTO"), {{"CODIGO_TIPO_IMPOSTO", 5}, {"DESCRICAO", u"PIS"}});
    const double nota = NotaCheia(3, 4567, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
    Item(nota, descricao, {{"TIPO", u"P"}, {"QUANTIDADE", 2.5}});
    // ISS of 5 % on 200,00 gives the 10,00 expected at (36, 82); the service stays out of the
    // product sum of 52,50 at (41, 82).
    Item(nota, u"MANUTENCAO"_qs, {{"TIPO", u"S"}, {"VALOR_TOTAL", 200.0}, {"ISS", 5.0}});
    // Given as 9-1 to 9-4, they are expected as 101-1 to 101-4: the form numbers the invoice 101
    // in place of 4567 and the receivables follow.
    for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 5}, {"ALIQUOTA", 0.65}, {"IMPOSTO_DEBITADO", 8.0}});
    ASSERT_EQ(AvulsaFixture::Imprime(impressao_nota_avulsa_fendral, {nota}), std::nullopt);
    ASSERT_EQ(Paginas(), 1);
    const std::vector<positions::Placement> lugares{
        {1, 1, 63, u"XX"_qs},
        {1, 6, 1, u"VENDA DE PRODUCAO DO ESTA"_qs},
        {1, 6, 33, u"5101"_qs},
        {1, 9, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {1, 9, 63, u"11.222.333/0001-81"_qs},
        {1, 9, 87, u"01/12/2026"_qs},
        {1, 11, 2, u"RUA DAS FLORES 10"_qs},
        {1, 11, 48, u"CENTRO"_qs},
        {1, 11, 73, u"78000000"_qs},
        {1, 11, 87, u"02/12/2026"_qs},
        {1, 13, 2, u"CUIABA"_qs},
        {1, 13, 45, u"6533330000"_qs},
        {1, 13, 59, u"MT"_qs},
        {1, 13, 63, u"131234567"_qs},
        {1, 16, 2, u"101-1"_qs}, {1, 16, 17, u"01/01/2027"_qs}, {1, 16, 31, u"10,00"_qs.rightJustified(15)},
        {1, 17, 2, u"101-2"_qs}, {1, 17, 17, u"02/01/2027"_qs}, {1, 17, 31, u"20,00"_qs.rightJustified(15)},
        {1, 16, 50, u"101-3"_qs}, {1, 16, 65, u"03/01/2027"_qs}, {1, 16, 78, u"30,00"_qs.rightJustified(15)},
        {1, 17, 50, u"101-4"_qs}, {1, 17, 65, u"04/01/2027"_qs}, {1, 17, 78, u"40,00"_qs.rightJustified(15)},
        {1, 21, 1, u" 9001"_qs},
        {1, 21, 7, descricao.left(36)},
        {1, 22, 7, descricao.mid(36)},
        {1, 21, 48, u"000"_qs},
        {1, 21, 52, u"KG"_qs},
        {1, 21, 55, u"002,5"_qs},  // right-aligned in 7 from 53, its blanks under the unit's last letter
        {1, 21, 65, u"  5,0000"_qs},
        {1, 21, 79, u"     52,50"_qs},
        {1, 21, 94, u"12"_qs},
        {1, 29, 7, u"ENTREGAR PELA MANHA"_qs},
        {1, 33, 2, u"MANUTENCAO"_qs},
        {1, 36, 82, u"10,00"_qs},
        {1, 38, 82, u"200,00"_qs},
        {1, 41, 8, u"1.000,00"_qs},
        {1, 41, 24, u"120,00"_qs},
        {1, 41, 50, u"0,00"_qs},
        {1, 41, 70, u"0,00"_qs},
        {1, 41, 82, u"52,50"_qs},
        {1, 43, 8, u"80,00"_qs},
        {1, 43, 24, u"0,00"_qs},
        {1, 43, 50, u"15,25"_qs},
        {1, 43, 70, u"7,50"_qs},
        {1, 43, 82, u"1.234,56"_qs},
        {1, 46, 4, u"TRANSPORTES PANTANAL"_qs},
        {1, 46, 58, u"2"_qs},
        {1, 46, 60, u"QRT4B21"_qs},
        {1, 46, 75, u"33444555000102"_qs},
        {1, 48, 4, u"BR-364 KM 10"_qs},
        {1, 48, 48, u"VARZEA GRANDE"_qs},
        {1, 48, 71, u"MT"_qs},
        {1, 48, 75, u"132223334"_qs},
        {1, 50, 10, u"42"_qs},
        {1, 50, 20, u"CAIXAS"_qs},
        {1, 50, 72, u"1830,500"_qs},
        {1, 50, 85, u"1790,250"_qs},
        {1, 53, 2, u"RETENCAO CONFORME LEI 10833/2003"_qs},
        {1, 54, 2, u"PIS"_qs},
        {1, 54, 14, u"0,65%"_qs},
        {1, 54, 22, u"      8,00"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
}

TEST_F(PlantaLugares, Agrelta) {
    const double nota = NotaCheia(7, 4567, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
    Item(nota, descricao, {{"QUANTIDADE", 2.5}});
    // Type 11 feeds the boxes at (43, 6) and (43, 21) with its base and tax; the Fendral form
    // leaves the same type out of its withholdings.
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 11}, {"BASE_CALCULO", 200.0}, {"IMPOSTO_DEBITADO", 10.0}});
    ASSERT_EQ(AvulsaFixture::Imprime(impressao_nota_avulsa_agrelta, {nota}), std::nullopt);
    ASSERT_EQ(Paginas(), 1);
    const std::vector<positions::Placement> lugares{
        {1, 8, 2, u"VENDA DE PRODUCAO DO ESTA"_qs},
        {1, 8, 30, u"5101"_qs},
        {1, 11, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {1, 11, 62, u"11.222.333/0001-81"_qs},
        {1, 11, 85, u"01/12/2026"_qs},
        {1, 13, 2, u"RUA DAS FLORES 10"_qs},
        {1, 13, 53, u"CENTRO"_qs},
        {1, 13, 71, u"78000000"_qs},
        {1, 13, 85, u"02/12/2026"_qs},
        {1, 15, 2, u"CUIABA"_qs},
        {1, 15, 39, u"6533330000"_qs},
        {1, 15, 58, u"MT"_qs},
        {1, 15, 63, u"131234567"_qs},
        {1, 18, 14, descricao.left(40)},
        {1, 19, 14, descricao.mid(40)},
        {1, 18, 57, u"  002,5"_qs},
        {1, 18, 69, u"  5,0000"_qs},
        {1, 18, 81, u"     52,50"_qs},
        {1, 38, 5, u"ENTREGAR PELA MANHA"_qs},
        {1, 43, 6, u"200,00"_qs},
        {1, 43, 21, u"10,00"_qs},
        {1, 43, 75, u"1.234,56"_qs},
        {1, 46, 2, u"TRANSPORTES PANTANAL"_qs},
        {1, 46, 56, u"2"_qs},
        {1, 46, 59, u"QRT4B21"_qs},
        {1, 46, 77, u"33444555000102"_qs},
        {1, 48, 2, u"BR-364 KM 10"_qs},
        {1, 48, 50, u"VARZEA GRANDE"_qs},
        {1, 48, 73, u"MT"_qs},
        {1, 48, 77, u"132223334"_qs},
        {1, 50, 6, u"42"_qs},
        {1, 50, 15, u"CAIXAS"_qs},
        {1, 50, 71, u"1830,500"_qs},
        {1, 50, 86, u"1790,250"_qs},
        {1, 52, 2, u"MANTER RESFRIADO"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
}

// A continued form: the continuation header on the second (the code and nature
// joined, the number, no registration), the carried-forward line, the first form's
// star boxes and its number at the foot.
TEST_F(Caspiro, PrintsAContinuedInvoiceAtItsPlaces) {
    ASSERT_EQ(Imprime(NotaComItens(14)), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    // The wording of the carried amount is spelled out here, where other tests take it from
    // ATransportar, so a change to that helper shows up. The real total is expected only on the
    // second form.
    lugares::Lugares l{
        {1, 34, 7, u"ITEM 13"_qs},
        {1, 35, 28, u"A TRANSPORTAR....    682,50"_qs},
        {1, 63, 5, u"501"_qs},
        {2, 2, 63, u"XX"_qs},
        {2, 2, 86, u"000501"_qs},
        {2, 7, 1, u"5101-VENDA DE PRODUCAO DO"_qs},
        {2, 7, 33, u"5101"_qs},
        {2, 10, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {2, 10, 63, u"11.222.333/0001-81"_qs},
        {2, 10, 86, u"01/12/2026"_qs},
        {2, 12, 2, u"RUA DAS FLORES 10"_qs},
        {2, 12, 48, u"CENTRO"_qs},
        {2, 12, 73, u"78000000"_qs},
        {2, 12, 86, u"02/12/2026"_qs},
        {2, 14, 2, u"CUIABA"_qs},
        {2, 14, 45, u"6533330000"_qs},
        {2, 14, 59, u"MT"_qs},
        {2, 14, 63, u"         "_qs},  // no registration on a continued form
        {2, 22, 1, u"DE TRANSPORTE ..... 682,50"_qs},
        {2, 23, 7, u"ITEM 14"_qs},
        {2, 42, 82, u"1.234,56"_qs},
    };
    // The length of the stars depends on the box, so the calls group the places by length and add
    // them to the same table before it is checked.
    lugares::Estrelas(l, u"******"_qs, {{42, 8}, {42, 24}, {42, 50}, {42, 70}, {42, 82}, {44, 8}, {44, 24}, {44, 50}, {44, 70}, {44, 82}});
    lugares::Estrelas(l, QString(16, u'*'), {{47, 4}, {49, 4}, {49, 48}});
    lugares::Estrelas(l, u"***"_qs, {{47, 58}, {47, 75}, {49, 71}, {51, 10}});
    lugares::Estrelas(l, u"********"_qs, {{47, 60}});
    lugares::Estrelas(l, u"*********"_qs, {{49, 75}});
    lugares::Estrelas(l, u"*****"_qs, {{51, 20}});
    lugares::Estrelas(l, u"*******"_qs, {{51, 72}, {51, 85}});
    EXPECT_TRUE(NosLugares(l));
}

}  // namespace
