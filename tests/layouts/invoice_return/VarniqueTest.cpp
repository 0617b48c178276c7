// The Varnique return forms: the number drawn and recorded before the page, the
// address of the entry invoice's rural property, 19 lines a page with carry-over.
#include "DevolucaoFixture.h"
#include "platform/db/Params.h"
#include "U_ImpressaoNotaDevolucaoVarniqueNovo.h"
#include "U_Impressao_Nota_Devolucao_Varnique.h"
#include "tests/support/ScopedEnv.h"

namespace {

using devolucaofixture::DevolucaoFixture;
using U_Impressao_Nota_Devolucao_Varnique::impressao_nota_devolucao_varnique;
using U_ImpressaoNotaDevolucaoVarniqueNovo::ImpressaoNotaDevolucaoVarniqueNovo;

// The page is not part of a row; Confere supplies it, so one list describes one page. The text
// needs its terminating zero, since fromUtf16 is called without a length.
struct Esperado {
    int linha, coluna;
    const char16_t* texto;
};

class Varnique : public DevolucaoFixture {
protected:
    // Uses EXPECT, not ASSERT, so one run reports all the differing positions in a list. The text
    // must match whole, leading blanks included: a right-aligned number is looked up at the column
    // where its padded field starts, not at its first digit.
    void Confere(std::initializer_list<Esperado> esperado, int pagina = 1) {
        for (const auto& e : esperado)
            EXPECT_EQ(At(e.linha, e.coluna, pagina), QString::fromUtf16(e.texto))
                << "page " << pagina << " line " << e.linha << " column " << e.coluna;
    }
};

TEST_F(Varnique, DrawsRecordsAndMarksBeforeThePageAtTheFormsPositions) {
    // The second argument overrides fields of the entry invoice, the fourth those of the return
    // itself. The observation has 81 characters, one more than a line of 80 holds, so a single P
    // must wrap to the next line.
    const double d = Devolucao(1, {{"TOTAL_PRODUTOS", 1234.5}}, {}, {{"OBSERVACAO", QString(u'O').repeated(80) + u'P'}});
    Item(d, 77, {{"QUANTIDADE", 3.0}, {"VALOR_UNITARIO", 10.0}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_varnique));
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 68);
    // The rightmost text checked below is the five-character "  12%" at column 133, which ends at
    // column 137; a narrower page would cut it.
    EXPECT_GE(setup.columns, 137);
    Confere({
        {3, 112, u"X"},
        {3, 130, u"101"},
        {8, 24, u"DEVOLUCAO DE VENDA DE PRO"},
        {8, 50, u"1.202"},
        {11, 24, u"1001- MERCADO BOA VISTA LTDA"},
        {11, 101, u"11222333000181"},
        {11, 126, u"01/12/2026"},
        {13, 24, u"RUA DAS FLORES 10"},
        {13, 81, u"CENTRO"},
        {13, 109, u"78000000"},
        {13, 126, u"02/12/2026"},
        {15, 24, u"CUIABA"},
        {15, 75, u"6533330000"},
        {15, 92, u"MT"},
        {15, 102, u"131234567"},
        {19, 24, u"     77"},
        {19, 33, u"PRODUTO 77"},
        {19, 89, u"000"},
        {19, 95, u"     3,000"},
        {19, 107, u"     10,00"},
        {19, 122, u"      30,00"},
        {19, 133, u"  12%"},
        {37, 33, u"P"},
        {41, 105, u"             1.234,50"},
        {41, 72, u"0,00"},
        {46, 24, u"TRANSPORTES RIO VERDE"},
        {46, 91, u"1"},
        {50, 30, u"0"},
        {50, 102, u"  120,500"},
        {64, 124, u"101"},
    });
    EXPECT_EQ(At(36, 33), QString(u'O').repeated(80));
    // After the run the return, its marked number and the company's sequence must agree on 101,
    // and the transaction must be closed, or the number would not yet be permanent.
    EXPECT_EQ(Situacao(d), u"I");
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 101);
    EXPECT_EQ(Sequencia(1).AsFloat(), 101);
    EXPECT_FALSE(db.Connection().InTransaction());
}

// Which number a return prints and what the run records of it.
TEST_F(Varnique, NumberOfEachSituation) {
    // Each row gives the situations of the return and of its entry invoice and the sequence before
    // the run, then what must be printed and stored. A new number is used up even where the return
    // stays in A and is not marked.
    const struct {
        const char* caso;
        const char16_t* devolucao;
        const char16_t* entrada;
        double sequencia;
        // The paper shows the last six digits of the drawn number: 1233999 + 1 = 1234000 prints as
        // 234000. For 999999 the next is 1000000, whose six digits are all zero, so 1000001 is
        // taken and 000001 printed.
        const char16_t* impresso;
        const char16_t* situacaoDepois;
        double sequenciaDepois;
    } casos[] = {
        {"printed return keeps its entry number", u"I", u"A", 100, u"5001", u"I", 100},
        {"cancelled entry: drawn and recorded, not marked", u"A", u"C", 100, u"101", u"A", 101},
        {"printed entry: drawn and recorded, not marked", u"A", u"I", 100, u"101", u"A", 101},
        {"six trailing zeros are skipped", u"A", u"A", 999999, u"000001", u"I", 1000001},
        {"a thousand is kept", u"A", u"A", 1233999, u"234000", u"I", 1234000},
        {"999999 is kept", u"A", u"A", 999998, u"999999", u"I", 999999},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one database, so this table is emptied first and rows left by one case
        // cannot reach the next.
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"));
        db::Params p;
        p.Add(QStringLiteral("s"), c.sequencia);
        // Sets the sequence anew for each case; otherwise it would go on from the number the case
        // before had drawn.
        db.Connection().ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA_SEQUENCIA" SET SEQUENCIA_NOTA = :s WHERE CODIGO_EMPRESA = 1)"), p);
        const double d = Devolucao(1, {{"SITUACAO", QString::fromUtf16(c.entrada)}}, {},
                                   {{"SITUACAO", QString::fromUtf16(c.devolucao)}});
        Seleciona({d});
        // A stopped run ends the whole test here, so the remaining cases are not tried; the EXPECT
        // checks below let the loop go on.
        ASSERT_FALSE(Imprime(impressao_nota_devolucao_varnique));
        EXPECT_EQ(At(3, 130, 1), QString::fromUtf16(c.impresso));
        EXPECT_EQ(Situacao(d), QString::fromUtf16(c.situacaoDepois));
        EXPECT_EQ(Sequencia(1).AsFloat(), c.sequenciaDepois);
        EXPECT_FALSE(db.Connection().InTransaction());
    }
}

// The host relies on the layout's commit: work it left pending in its session is
// made permanent with the number.
TEST_F(Varnique, CommitsTheTransactionTheHostLeftOpen) {
    const double d = Devolucao(1);
    Seleciona({d});
    // Opened after the return and the selection are set up, so the row inserted next is the work
    // left pending when the layout starts.
    db.Connection().StartTransaction();
    db.Insert(QStringLiteral("TARVO.CLAUSULA_IN"), {{"CHAVE", 9}, {"NUMERO", 1}});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_varnique));
    EXPECT_FALSE(db.Connection().InTransaction());
    // InTransaction alone would also be false after a rollback; finding the row shows that the
    // pending work was committed.
    EXPECT_EQ(db.Scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO.CLAUSULA_IN" WHERE CHAVE = 9)"), {}).AsFloat(), 1);
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 101);
}

TEST_F(Varnique, TwentyFiveRowsCarryOverToASecondPage) {
    const double d = Devolucao(1);
    // Each row is worth 1 x 10,00, so the carried total also tells how many rows were added up.
    for (int i = 1; i <= 25; ++i) Item(d, i, {{"QUANTIDADE", 1.0}, {"VALOR_UNITARIO", 10.0}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_varnique));
    ASSERT_EQ(Paginas(), 2);
    Confere({
        {19, 33, u"PRODUTO 1"},
        {37, 33, u"PRODUTO 19"},
        {38, 32, u"A TRANSPORTAR....    190,00"},
        {41, 24, u"******"},
        {50, 64, u"DIVERSAS"},
        {64, 124, u"101"},
    });
    Confere({
        {3, 130, u"101"},
        {13, 109, u"78000-000"},
        {19, 32, u"DE TRANSPORTE .....  190,00"},
        {20, 33, u"PRODUTO 20"},
        {25, 33, u"PRODUTO 25"},
        {41, 105, u"             1.234,50"},
    }, 2);
    EXPECT_EQ(At(26, 33, 2), QString());
}

TEST_F(Varnique, NineteenLinesStayOnOnePage) {
    const double d = Devolucao(1);
    for (int i = 1; i <= 19; ++i) Item(d, i);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_varnique));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(37, 33), u"PRODUTO 19");
    EXPECT_EQ(At(38, 32), QString());
}

TEST_F(Varnique, ZeroTotalIsNotBroughtForwardUntilARowMakesItNonZero) {
    const double d = Devolucao(1);
    // The first 20 rows are worth nothing; only the last has a price, so the total is still zero
    // both at the page break and when product 21 is about to print.
    for (int i = 1; i <= 21; ++i) Item(d, i, {{"VALOR_UNITARIO", i <= 20 ? 0.0 : 5.0}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_varnique));
    ASSERT_EQ(Paginas(), 2);
    // The carry line at the foot of page 1 is printed even for a zero total; only its counterpart
    // on page 2 depends on the amount.
    EXPECT_EQ(At(38, 32), u"A TRANSPORTAR....    0,00");
    EXPECT_EQ(At(19, 33, 2), u"PRODUTO 20");  // no brought-forward line: the total is zero
    EXPECT_EQ(At(20, 33, 2), u"PRODUTO 21");
}

TEST_F(Varnique, EntryInvoicesRuralPropertyReplacesWhatItHas) {
    // The property has an address, a city and a CNPJ but no district, so CENTRO must still come
    // from the customer.
    db.Insert(QStringLiteral("TARVO_COOP.PROPRIEDADE_RURAL"),
              {{"ID_PROPRIEDADE_RURAL", 7}, {"ENDERECO", u"FAZENDA BOA ESPERANCA"}, {"CIDADE", u"SORRISO"},
               {"CNPJ", u"55444333000122"}});
    const double comPropriedade = Devolucao(1, {{"ID_PROPRIEDADE_RURAL", 7}, {"NOTA_ENTRADA", 1}});
    const double semPropriedade = Devolucao(1, {{"NOTA_ENTRADA", 2}});
    // Selected in the reverse of the expected order, so the page order cannot come from the
    // selection.
    Seleciona({semPropriedade, comPropriedade});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_varnique));
    ASSERT_EQ(Paginas(), 2);
    // ordered by entry number: the property's return first, on fresh counters
    Confere({{13, 24, u"FAZENDA BOA ESPERANCA"}, {13, 81, u"CENTRO"}, {15, 24, u"SORRISO"}, {11, 101, u"55444333000122"},
             {3, 130, u"101"}});
    // The second return shows the customer's own address again: nothing of the property may stay
    // behind from the return printed before it. It also draws the next number, 102.
    Confere({{13, 24, u"RUA DAS FLORES 10"}, {15, 24, u"CUIABA"}, {3, 130, u"102"}}, 2);
}

TEST_F(Varnique, TaxOfficeTextIsTheInstallationsSetting) {
    // The variable has to be set while Imprime runs; the object restores the environment when the
    // test ends.
    const testsupport::ScopedEnv texto("TARVO_VARNIQUE_TEXTOFISCAL", "DRF CUIABA - INSC 13.111.222");
    const double d = Devolucao(1);
    Seleciona({d});
    const auto erro = Imprime(impressao_nota_devolucao_varnique);
    ASSERT_FALSE(erro);
    EXPECT_EQ(At(53, 78), u"DRF CUIABA - INSC 13.111.222");
}

TEST_F(Varnique, NewerFormPrintsTheIpiOfTheSoldItem) {
    const double d = Devolucao(1);
    Item(d, 77, {{"QUANTIDADE", 3.0}, {"VALOR_UNITARIO", 10.0}});
    // Has to follow Item, since an UPDATE changes only rows that already exist. It has no WHERE,
    // which is enough with a single item in this test.
    db.Connection().ExecuteNative(
        QStringLiteral(R"(UPDATE "TARVO_VEN.ITEM_SAIDA_PRODUTO" SET ALIQUOTA_IPI = 5, VALOR_IPI = 1.5)"));
    Seleciona({d});
    ASSERT_FALSE(Imprime(ImpressaoNotaDevolucaoVarniqueNovo));
    Confere({
        {19, 80, u"000"},
        {19, 88, u"     3,000"},
        {19, 96, u"     10,00"},
        {19, 111, u"      30,00"},
        {19, 123, u"12%"},
        {19, 127, u" 5%"},
        {19, 129, u"     1,50"},
        {3, 130, u"101"},
    });
    // Column 89 is where the older form prints 000; the newer one has it at column 80, so no text
    // may start here.
    EXPECT_EQ(At(19, 89), QString());
}


// The item columns of one of the two forms, in the order of the product row's texts
// (0: not printed).
struct FormaVarnique {
    const char* nome;
    devolucaofixture::Layout layout;
    // Columns pair by index with the nine texts of the product row. The tables below give nine
    // values, so the tenth element is zero, and the loop that reads them stops at nine.
    int produto[10];
    // The rate is kept per form because the padding differs: five characters wide in the older
    // form, three in the newer.
    const char16_t* aliquota;
};

// The two closing zeros of the older form stand for the IPI rate and value, which it does not
// print.
const FormaVarnique kFormasVarnique[] = {
    {"Varnique", impressao_nota_devolucao_varnique, {24, 33, 89, 95, 107, 122, 133, 0, 0}, u"  12%"},
    {"VarniqueNovo", ImpressaoNotaDevolucaoVarniqueNovo, {24, 33, 80, 88, 96, 111, 123, 127, 129}, u"12%"},
};

// The installation's tax-office text, for the length of a case.
struct TextoFiscal {
    const testsupport::ScopedEnv texto{"TARVO_VARNIQUE_TEXTOFISCAL", "DRF CUIABA - INSC 13.111.222"};
};

// Every placement of each form on one return of 21 rows (22 lines) that runs onto
// a second page: product 5 with an observation of its tax group first, then 20
// more, a return observation of three lines and every total and carrier field.
TEST_F(Varnique, EachFormPlacesEveryFieldOfItsTables) {
    // Held outside the loop so that both forms print with the same setting.
    const TextoFiscal textoFiscal;
    // Inserted once for both forms. Only product 5 is tied to group 2, so ICMS DIFERIDO must
    // appear once, under that product.
    db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 2}});
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"),
              {{"SEQUENCIAL_GRUPO_ICMS", 2}, {"DESTINO", 5}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
               {"CODIGO_SITUACAO_TRIBUTARIA", u"000"}, {"ALIQUOTA", 12.0}, {"OBSERVACAO", u"ICMS DIFERIDO"}});
    // 80 + 80 + 5 = 165 characters, cut every 80; a different letter for each piece shows which
    // one landed on which line.
    const QString observacao = QString(80, u'O') + QString(80, u'P') + QString(5, u'Q');
    for (const FormaVarnique& f : kFormasVarnique) {
        SCOPED_TRACE(f.nome);
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"));
        // Puts the sequence back to 100 so that the second form also draws 101 and one table of
        // expected numbers serves both.
        db.Connection().ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA_SEQUENCIA" SET SEQUENCIA_NOTA = 100)"));
        const double d = Devolucao(1, {}, {}, {{"OBSERVACAO", observacao}});
        Item(d, 5, {{"QUANTIDADE", 2.0}, {"VALOR_UNITARIO", 2.5}}, {{"SEQUENCIAL_GRUPO_ICMS", 2}});
        // Runs before the other 20 products are added, so in this return only product 5 receives
        // these IPI values.
        db.Connection().ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_VEN.ITEM_SAIDA_PRODUTO" SET ALIQUOTA_IPI = 5, VALOR_IPI = 1.5)"));
        for (int i = 0; i < 20; ++i) Item(d, 100 + i);
        Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
        Seleciona({d});
        ASSERT_FALSE(Imprime(f.layout));
        ASSERT_EQ(Paginas(), 2);
        // The customer line begins with the key of the return, which differs on each pass, so it
        // cannot be a fixed text.
        const QString cliente = QStringLiteral("%1- MERCADO BOA VISTA LTDA").arg(d);
        std::vector<positions::Placement> tabela;
        // The heading repeats on both pages and differs only in the way the code 78000000 is
        // written.
        for (int pagina : {1, 2}) {
            const std::vector<positions::Placement> cabecalho{
                {pagina, 3, 112, u"X"_qs}, {pagina, 3, 130, u"101"_qs}, {pagina, 8, 24, u"DEVOLUCAO DE VENDA DE PRO"_qs},
                {pagina, 8, 50, u"1.202"_qs}, {pagina, 11, 24, cliente}, {pagina, 11, 101, u"11222333000181"_qs},
                {pagina, 11, 126, u"01/12/2026"_qs}, {pagina, 13, 24, u"RUA DAS FLORES 10"_qs},
                {pagina, 13, 81, u"CENTRO"_qs}, {pagina, 13, 109, pagina == 1 ? u"78000000"_qs : u"78000-000"_qs},
                {pagina, 13, 126, u"02/12/2026"_qs}, {pagina, 15, 24, u"CUIABA"_qs}, {pagina, 15, 75, u"6533330000"_qs},
                {pagina, 15, 92, u"MT"_qs}, {pagina, 15, 102, u"131234567"_qs},
                {pagina, 53, 78, u"DRF CUIABA - INSC 13.111.222"_qs}, {pagina, 64, 124, u"101"_qs}};
            tabela.insert(tabela.end(), cabecalho.begin(), cabecalho.end());
        }
        // The amount is 2 x 2,50 = 5,00. The IPI value is the stored 1,50 and not a calculation,
        // since 5% of 5,00 would be 0,25.
        const QString produto[9] = {u"      5"_qs, u"PRODUTO 5"_qs, u"000"_qs, u"     2,000"_qs, u"      2,50"_qs,
                                    u"       5,00"_qs, QString::fromUtf16(f.aliquota), u" 5%"_qs, u"     1,50"_qs};
        // the newer form's IPI rate, three wide from 127, ends on the IPI value's first column
        for (int i = 0; i < 9; ++i)
            if (f.produto[i]) tabela.push_back({1, 19, f.produto[i], produto[i]});
        // The carried 515,00 is 5,00 for product 5 plus 17 rows of 30,00, the worth of an item
        // with the fixture's defaults. Page 1 has asterisks where page 2 has amounts and carrier
        // data, with DIVERSAS in place of CAIXA.
        const std::vector<positions::Placement> resto{
            {1, 20, 33, u"ICMS DIFERIDO"_qs}, {1, 21, 24, u"    100"_qs}, {1, 37, 24, u"    116"_qs},
            {1, 38, 32, u"A TRANSPORTAR....    515,00"_qs},
            {1, 41, 24, u"******"_qs}, {1, 41, 52, u"******"_qs}, {1, 41, 72, u"******"_qs}, {1, 41, 94, u"******"_qs},
            {1, 41, 114, u"******"_qs}, {1, 43, 24, u"******"_qs}, {1, 43, 52, u"******"_qs}, {1, 43, 94, u"******"_qs},
            {1, 43, 114, u"******"_qs}, {1, 46, 24, u"****************"_qs}, {1, 46, 109, u"***"_qs},
            {1, 46, 114, u"********"_qs}, {1, 48, 24, u"****************"_qs}, {1, 48, 81, u"*******"_qs},
            {1, 48, 114, u"*********"_qs}, {1, 50, 30, u"***"_qs}, {1, 50, 46, u"*****"_qs},
            {1, 50, 64, u"DIVERSAS"_qs}, {1, 50, 102, u"*******"_qs}, {1, 50, 119, u"*******"_qs},
            {2, 19, 32, u"DE TRANSPORTE .....  515,00"_qs}, {2, 20, 24, u"    117"_qs}, {2, 22, 24, u"    119"_qs},
            {2, 36, 33, QString(80, u'O')}, {2, 37, 33, QString(80, u'P')}, {2, 38, 33, QString(5, u'Q')},
            {2, 41, 24, u"          80,00"_qs}, {2, 41, 41, u"           9,60"_qs}, {2, 41, 72, u"0,00"_qs},
            {2, 43, 24, u"          40,00"_qs}, {2, 41, 94, u"0,00"_qs}, {2, 41, 105, u"             1.234,50"_qs},
            {2, 43, 52, u"0,00"_qs}, {2, 43, 94, u"0,00"_qs}, {2, 43, 105, u"             1.300,25"_qs},
            {2, 46, 24, u"TRANSPORTES RIO VERDE"_qs}, {2, 46, 91, u"1"_qs}, {2, 46, 109, u"MT"_qs},
            {2, 46, 114, u"99888777000166"_qs}, {2, 48, 24, u"RODOVIA BR 163 KM 5"_qs}, {2, 48, 81, u"SINOP"_qs},
            {2, 50, 30, u"0"_qs}, {2, 50, 46, u"CAIXA"_qs}, {2, 50, 102, u"  120,500"_qs},
            {2, 50, 119, u"  100,250"_qs}};
        tabela.insert(tabela.end(), resto.begin(), resto.end());
        // The whole table is checked at once; comparing with an empty list makes a failure print
        // the entries concerned.
        EXPECT_EQ(ForaSobrepostos(tabela), QStringList());
    }
}

}  // namespace
