// The Astomar family: its run (billing-type ports, series, printed marks, the
// hand-off to plant 6, failures mid-run) and what the three forms print where.
#include <QStringList>

#include "NotaFixture.h"
#include "U_Corrida_Nota_Saida.h"
#include "U_Impressao_Nota_Saida_Astomar.h"
#include "U_Impressao_Nota_Saida_AstomarCP.h"
#include "U_Impressao_Nota_Saida_Astomar_Quimica.h"
#include "platform/db/Query.h"
#include "platform/text/NumberFormat.h"
#include "tests/support/PositionTable.h"
#include "tests/support/ScopedEnv.h"

namespace {

using notafixture::ColumnValues;
using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Astomar::impressao_nota_saida_astomar;
using U_Impressao_Nota_Saida_AstomarCP::impressao_nota_saida_astomarcp;

// One expected text at a place of the page, read by Confere. The text is a bare pointer to UTF-8
// bytes that this struct does not own, so the tables fill it with string literals. An empty
// literal is a real expectation: it holds when nothing was printed at the place, because Qt
// compares a null and an empty string as equal.
struct Esperado {
    int pagina, linha, coluna;
    const char* texto;
};

// An installation setting for one test, as it was again on every way out.
using Ajuste = testsupport::ScopedEnv;

// The rows and helpers that the three forms' tests share. The constructor adds plant 6 and the
// printer ports to what the base fixture files; the helpers read back what reached the captured
// documents and what the run wrote on the invoices.
class Astomar : public NotaFixture {
protected:
    // Company 6 needs its company row, its sequence row and its parameters with series 6 before a
    // test can file an invoice for it and see that series in the mark. The two other companies
    // used below, 1 and 2, come from the base fixture.
    Astomar() {
        db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 6}, {"RAZAO_SOCIAL", u"ASTOMAR QUIMICA"}});
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"), {{"CODIGO_EMPRESA", 6}, {"SEQUENCIA_NOTA", 100}});
        db.Insert(QStringLiteral("TARVO_VEN.PARAMETROS"),
                  {{"CODIGO_EMPRESA", 6}, {"SERIE", u"6"}, {"IMPRIME_FRETE_NOTA", 0}, {"PERCENTUAL_BASE", 0}});
        // The port's name ends in the billing type's number, so a test can read from the port
        // alone which type the run chose: type 4 gives /dev/lp4.
        for (int tipo : {3, 4, 5})
            db.Insert(QStringLiteral("TARVO_VEN.TIPO_FATURAMENTO"),
                      {{"ID_TIPO_FATURAMENTO", tipo}, {"PORTA_IMPRESSORA", QStringLiteral("/dev/lp%1").arg(tipo)}});
    }

    // An invoice numbered `numero` with `itens` product rows of total 10 each.
    double NotaComItens(int empresa, int numero, int itens, ColumnValues nota = {}, const ColumnValues& cliente = {}) {
        // The columns come in by value so that the number can be added here without changing the
        // caller's list. Callers give the number as an argument and leave NOTA_SAIDA out of the
        // columns.
        nota.emplace_back(QStringLiteral("NOTA_SAIDA"), numero);
        const double chave = Nota(empresa, nota, cliente);
        // Product codes start at 101, so the code shows the row's place in the invoice: row 15
        // prints as 115. With 10 for each row, an amount carried after n rows is n times 10, which
        // is how the page tests get 140,00 after 14 rows. Zero items files an invoice without
        // product rows, to be filled by the test.
        for (int i = 1; i <= itens; ++i) Produto(chave, 100 + i, {{"TOTAL_ITEM", 10.0}});
        return chave;
    }

    // The text at a place of a page of a delivered document (the last one unless said).
    QString Em(int pagina, int linha, int coluna, int documento = -1) const {
        // Documents are counted from 0, so the default of -1 becomes the last delivered one. A
        // test that runs several invoices passes the index to look at an earlier document.
        if (documento < 0) documento = Documentos() - 1;
        QString achado;
        // The whole list is searched without stopping, so when a place was printed twice the later
        // text is the one returned. Line and column must match exactly: a text that starts one
        // column earlier and runs over this place is not found. No match gives a null string.
        for (const auto& t : sessao->saida->Texts())
            if (t.document == documento && t.page == pagina && t.line == linha && t.column == coluna) achado = t.text;
        return achado;
    }
    // The page count is the highest page number that carries a text in the document. A page
    // without any text at the end would not be counted, and a document without texts gives 0.
    int Paginas(int documento = -1) const {
        if (documento < 0) documento = Documentos() - 1;
        int paginas = 0;
        for (const auto& t : sessao->saida->Texts())
            if (t.document == documento) paginas = std::max(paginas, t.page);
        return paginas;
    }
    // Checks only the places in the list, so texts printed elsewhere do not fail it. It uses
    // EXPECT, which lets one run report all the wrong places, and each message names the page,
    // line and column because the strings alone would not tell them apart.
    void Confere(const std::vector<Esperado>& esperados, int documento = -1) const {
        for (const Esperado& e : esperados)
            EXPECT_EQ(Em(e.pagina, e.linha, e.coluna, documento), QString::fromUtf8(e.texto))
                << "page " << e.pagina << " line " << e.linha << " column " << e.coluna;
    }
    // Joins the invoice's status and series so that one comparison covers both: F/ for an invoice
    // not yet marked, I/1 for one printed with series 1. COALESCE is needed because joining with
    // NULL in SQL gives NULL, which would hide the status of an invoice that has no series yet.
    QString Situacao(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO || '/' || COALESCE(SERIE, '') FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"),
                      nota)
            .AsString();
    }
};

// --- The run -----------------------------------------------------------------------------

TEST_F(Astomar, EmptySelectionOpensNoDocumentAndLeavesTheInvoiceQueryClosed) {
    // The invoice is filed but not passed to Seleciona. Being the invoice handed to Imprime is
    // therefore not enough to have it printed: the run takes its invoices from the selection.
    const double nota = NotaComItens(1, 501, 1);
    // Imprime returns an optional holding the text of the exception the layout ended with, so
    // false here means a normal end. Tests of a stopped run compare the same result with "Abort"
    // or look into its text.
    EXPECT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(nota), u"F/");
    EXPECT_FALSE(sessao->tela.Q_Imprime_Nota().Active());
}

// Invoice 502 is filed first, selected first and is the one the screen stands on, so 501 coming
// out first can only follow from the order of the numbers.
TEST_F(Astomar, EachInvoiceIsADocumentInNumberOrderMarkedWithItsCompanysSeries) {
    const double segunda = NotaComItens(1, 502, 1);
    const double primeira = NotaComItens(1, 501, 1);
    Seleciona({segunda, primeira});
    // The run has to end well before the documents are looked at, so this and the count below use
    // ASSERT: with fewer than two documents the checks by index would say nothing useful.
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, segunda));
    ASSERT_EQ(Documentos(), 2);
    EXPECT_EQ(Em(1, 4, 144, 0), u"000501");
    EXPECT_EQ(Em(1, 4, 144, 1), u"000502");
    EXPECT_EQ(Situacao(primeira), u"I/1");
    EXPECT_EQ(Situacao(segunda), u"I/1");
    // The print date is kept on the order, not on the invoice. The lookup works with the invoice's
    // key because the test data files the order under the same key.
    EXPECT_FALSE(Coluna(QStringLiteral("SELECT DATA_IMPRESSAO_NOTA FROM \"TARVO_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = :chave"),
                        primeira).IsNull());
    // After the run the screen's current number stays at the last invoice printed, and the port is
    // that of type 3, the one used when species and category select neither 4 nor 5.
    EXPECT_EQ(sessao->tela.NumeroAtual, 502);
    EXPECT_EQ(sessao->tela.RDprint().PortaComunicacao, u"/dev/lp3");
    const print::PageSetup& pagina = sessao->saida->SetupAt(0);
    EXPECT_EQ(pagina.lines, 66);
    EXPECT_EQ(pagina.columns, 166);
    EXPECT_FALSE(sessao->tela.Q_Imprime_Nota().Active());
    // This form takes its port from the billing type and shows no print dialog. The plant-6 form
    // shows one for the run and the AstomarCP form one for each invoice, so their tests count the
    // dialogs instead.
    EXPECT_TRUE(printDialogs.setupsShown.empty());
}

TEST_F(Astomar, PortComesFromTheBillingTypeOfSpeciesAndCategory) {
    db.Insert(QStringLiteral("TARVO_VEN.CATEGORIA_PEDIDO"), {{"SEQUENCIAL_CATEGORIA_PEDIDO", 99}});
    db.Insert(QStringLiteral("TARVO_VEN.CATEGORIA_PEDIDO"), {{"SEQUENCIAL_CATEGORIA_PEDIDO", 150}});
    struct Caso {
        const char16_t* especie;
        int categoria;
        const char16_t* porta;
    };
    // NS with category 99 selects type 4 and NA with category 150 selects type 5. The last two
    // cases swap the categories and fall back to type 3, which shows that both values have to
    // match, not just one of them.
    const Caso casos[] = {{u"NS", 99, u"/dev/lp4"}, {u"NA", 150, u"/dev/lp5"}, {u"NS", 150, u"/dev/lp3"}, {u"NA", 99, u"/dev/lp3"}};
    int numero = 600;
    for (const Caso& c : casos) {
        // Empties the selection left by the previous pass, so that each run sees only its own
        // invoice and the port read afterwards belongs to that case. The invoice number grows with
        // each pass to keep the invoices distinct.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double nota = NotaComItens(1, ++numero, 1,
                                         {{"ESPECIE", QString::fromUtf16(c.especie)}, {"SEQUENCIAL_CATEGORIA_PEDIDO", c.categoria}});
        Seleciona({nota});
        ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
        EXPECT_EQ(sessao->tela.RDprint().PortaComunicacao, QString::fromUtf16(c.porta)) << numero;
    }
}

// Only the port of type 5 is removed. Invoice 501 goes by type 3 and prints, while 502, with NA
// and category 150, needs the missing row. The stop thus comes in the middle of a run, where what
// was already done can be checked.
TEST_F(Astomar, MissingPortStopsBeforeTheInvoiceIsOpened) {
    db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.TIPO_FATURAMENTO\" WHERE ID_TIPO_FATURAMENTO = 5"));
    db.Insert(QStringLiteral("TARVO_VEN.CATEGORIA_PEDIDO"), {{"SEQUENCIAL_CATEGORIA_PEDIDO", 150}});
    const double primeira = NotaComItens(1, 501, 1);
    const double segunda = NotaComItens(1, 502, 1, {{"ESPECIE", u"NA"}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 150}});
    Seleciona({primeira, segunda});
    // The message is announced before the run because the layout shows it while Imprime is
    // working. The run then ends with a silent abort, so the text of the warning is checked here
    // and not in the returned exception.
    dialogs.ExpectMessage(U_Corrida_Nota_Saida::kSemPorta);
    EXPECT_EQ(Imprime(impressao_nota_saida_astomar, primeira), u"Abort");
    EXPECT_EQ(Documentos(), 1);
    // Invoices are marked one by one as the run goes on: the first keeps its mark when the second
    // stops the run, so a new run need not print it again.
    EXPECT_EQ(Situacao(primeira), u"I/1");
    EXPECT_EQ(Situacao(segunda), u"F/");
    EXPECT_EQ(dialogs.Shown().at(0).type, ui::MsgDlgType::Warning);
}

TEST_F(Astomar, MissingSeriesStopsTheRunAtThatInvoiceAndDropsItsDocument) {
    // Company 2 keeps its parameter row but loses the series, so only the middle invoice of the
    // three is affected. The message ends with the number of that company.
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PARAMETROS\" SET SERIE = NULL WHERE CODIGO_EMPRESA = 2"));
    const double primeira = NotaComItens(1, 501, 1);
    const double segunda = NotaComItens(2, 502, 1);
    const double terceira = NotaComItens(1, 503, 1);
    Seleciona({primeira, segunda, terceira});
    dialogs.ExpectMessage(U_Corrida_Nota_Saida::kSemSerie + u"2."_qs);
    EXPECT_EQ(Imprime(impressao_nota_saida_astomar, primeira), u"Abort");
    // One document is left: the one for 502 is dropped and 503 is not reached. Invoice 503 belongs
    // to company 1, which has a series, so its status F shows that the run stops at the failure
    // and does not skip to the next invoice.
    EXPECT_EQ(Documentos(), 1);
    EXPECT_EQ(Em(1, 4, 144, 0), u"000501");
    EXPECT_EQ(Situacao(primeira), u"I/1");
    EXPECT_EQ(Situacao(segunda), u"F/");
    EXPECT_EQ(Situacao(terceira), u"F/");
    // The next run finds the printer free.
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

TEST_F(Astomar, FailingMarkLeavesTheInvoicesBeforeItMarked) {
    const double primeira = NotaComItens(1, 501, 1);
    const double segunda = NotaComItens(1, 502, 1);
    Seleciona({primeira, segunda});
    // The trigger makes the database refuse the update of invoice 502 alone, so the mark of 501
    // goes through and the failure falls inside the run. Its WHEN clause tests the number, not the
    // key, because the number is what the test fixes.
    db.Exec(QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE ON \"TARVO_MAT.NOTA_SAIDA\" WHEN NEW.NOTA_SAIDA = 502 "
                           "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    const auto erro = Imprime(impressao_nota_saida_astomar, primeira);
    // ASSERT guards the dereference in the next line, since reading an empty optional is
    // undefined. Unlike a silent abort, a database error reaches the caller with its own text.
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"disco cheio"_qs)) << erro->toStdString();
    EXPECT_EQ(Situacao(primeira), u"I/1");
    EXPECT_EQ(Situacao(segunda), u"F/");
    // The document of the invoice whose mark failed is not delivered either, so the delivered
    // documents and the marked invoices still agree.
    EXPECT_EQ(Documentos(), 1);
}

// The company of the invoice the screen stands on picks the form for the whole selection, which is
// why the invoice of company 1 is printed on the plant's form too. The mark still follows each
// invoice's own company: I/6 and I/1.
TEST_F(Astomar, ScreenOnAPlant6InvoiceHandsTheWholeSelectionToThePlantLayout) {
    const double daPlanta = NotaComItens(6, 501, 1);
    const double outra = NotaComItens(1, 502, 1);
    Seleciona({daPlanta, outra});
    // "Abort" is the regular end here, not a failure: once the plant layout has printed the
    // selection, the abort keeps the calling layout from printing it again on its own form.
    EXPECT_EQ(Imprime(impressao_nota_saida_astomar, daPlanta), u"Abort");
    ASSERT_EQ(Documentos(), 2);
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);  // the plant's print dialog, once
    EXPECT_EQ(Em(1, 4, 108, 1), u"XX");             // the plant's form for both
    // The XX stands in column 106 on the Astomar form and in column 108 on the plant's. Checking
    // that 106 is empty makes sure the second invoice did not come out on the calling form.
    EXPECT_EQ(Em(1, 4, 106, 1), u"");
    EXPECT_EQ(Situacao(daPlanta), u"I/6");
    EXPECT_EQ(Situacao(outra), u"I/1");
    EXPECT_TRUE(sessao->saida->SetupAt(0).lines == 66);
}

TEST_F(Astomar, Plant6PrintDialogDeclinedPrintsAndMarksNothing) {
    const double nota = NotaComItens(6, 501, 1);
    Seleciona({nota});
    // Returning false is the answer of a user who cancels the print dialog. As the dialog comes
    // before the first document, nothing has been delivered or marked when the run ends.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_saida_astomar, nota), u"Abort");
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(nota), u"F/");
}

// --- Astomar: positions and pages ----------------------------------------------------------

// The header of every page of the Astomar form (its seal line on the first only).
std::vector<positions::Placement> CabecalhoAstomar(int pagina) {
    // The values come from the fixture's full invoice filed as number 501, and the number is
    // printed with six digits. A change to the fixture's customer, dates or operation has to be
    // carried over to this table and to the tables of the other two forms.
    std::vector<positions::Placement> tabela{
        {pagina, 4, 106, "XX"},
        {pagina, 4, 144, "000501"},
        {pagina, 9, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {pagina, 9, 49, "5.101"},
        {pagina, 12, 2, "CLIENTE DE TESTE LTDA"},
        {pagina, 12, 104, "11.222.333/0001-81"},
        {pagina, 12, 148, "01/12/2026"},
        {pagina, 14, 4, "RUA DAS FLORES 10"},
        {pagina, 14, 90, "CENTRO"},
        {pagina, 14, 124, "78000000"},
        {pagina, 14, 148, "02/12/2026"},
        {pagina, 16, 4, "CUIABA"},
        {pagina, 16, 66, "6533330000"},
        {pagina, 16, 95, "MT"},
        {pagina, 16, 106, "131234567"},
    };
    // The later pages are expected to have blanks printed at the seal's place, not to leave it
    // untouched, so the table needs an entry for them as well.
    tabela.push_back({pagina, 17, 10, pagina == 1 ? "ESTA NF ACOMPANHA SELO FISCAL N. SF123" : "                                      "});
    return tabela;
}

// The page footer of every page.
std::vector<positions::Placement> RodapeAstomar(int pagina) {
    // The invoice's full total is printed on continued pages too. It is the total of the invoice,
    // not the amount of the page, which appears on the carry line instead.
    return {
        {pagina, 61, 30, "Cliente: CLIENTE DE TESTE LTDA"},
        {pagina, 61, 95, "Valor Total: 1.234,56"},
        {pagina, 62, 30, "Local de Entrega: FILIAL SAO JOSE"},
        {pagina, 62, 144, "000501"},
    };
}

// The totals, carrier, volumes and order lines of an invoice's last page.
std::vector<positions::Placement> TotaisAstomar(int pagina) {
    // Only the last page shows these figures. On a continued page the same boxes are filled with
    // asterisks, which is why the tests of two pages use this table for page 2 and list the
    // asterisks for page 1.
    return {
        {pagina, 38, 40, "OBS DA NOTA"},
        {pagina, 39, 12, "1.000,00"},
        {pagina, 39, 44, "120,00"},
        {pagina, 39, 80, "0,00"},
        {pagina, 39, 110, "0,00"},
        {pagina, 39, 138, "1.100,00"},
        {pagina, 41, 12, "15,00"},  // the freight price query answers type 1
        {pagina, 41, 44, "0,00"},
        {pagina, 41, 80, "7,00"},
        {pagina, 41, 110, "3,00"},
        {pagina, 41, 138, "1.234,56"},
        {pagina, 44, 2, "TRANSPORTES RAPIDO LTDA"},
        {pagina, 44, 99, "1"},
        {pagina, 44, 102, "ABC1234"},
        {pagina, 44, 128, "99888777000166"},
        {pagina, 46, 2, "AV BRASIL 500"},
        {pagina, 46, 82, "VARZEA GRANDE"},
        {pagina, 46, 120, "MS"},
        {pagina, 46, 128, "132000111"},
        {pagina, 48, 12, "3"},
        {pagina, 48, 20, "CAIXAS"},
        {pagina, 48, 50, "MARCA X"},
        {pagina, 48, 116, "12,50"},
        {pagina, 48, 142, "11,25"},
        {pagina, 49, 30, "Pedido No. - 3"},
    };
}

// Joins position tables of any number into one, in the order given. The fold over the comma
// operator runs the inserts from left to right. The elements are copied, so temporary tables can
// be passed straight from the functions above.
template <typename... Partes>
std::vector<positions::Placement> Junta(Partes&&... partes) {
    std::vector<positions::Placement> tabela;
    (tabela.insert(tabela.end(), partes.begin(), partes.end()), ...);
    return tabela;
}

// One page: header with the seal line, product, description and observation
// rows, the NCM line, tax and body observations, totals, carrier, ICMS summary,
// the classification block and the footer.
TEST_F(Astomar, OnePageInvoicePrintsEveryPlacementOfTheForm) {
    SeloFiscal();
    const char16_t* classes[] = {u"A", u"B", u"C", u"D", u"E"};
    for (int i = 0; i < 5; ++i)
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i + 1}, {"CODIGO_CLASSIFICACAO", QString::fromUtf16(classes[i]) + u"123"_qs},
                   {"CODIGO_NCM", QStringLiteral("0202300%1").arg(i)}});
    const double nota = NotaCheia(1, {{"NOTA_SAIDA", 501}});
    // The update has no WHERE clause because the test has filed a single order. With a second
    // invoice it would change that order as well.
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET OBSERVACAO_CORPO_NOTA = 'CORPO DO PEDIDO'"));
    ObservacaoFiscal(nota);
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"), {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"},
                                                           {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0},
                                                           {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"VENDA"}});
    // The first product uses the fixture's own figures: 5,00 at 10,50 gives the 52,50 expected in
    // the total column.
    Produto(nota, 100, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    // A text row can carry an amount. It prints its description and its total, here 7,50, and
    // leaves the product columns empty.
    Texto(nota, {{"DESCRICAO", u"DESCONTO ESPECIAL"}, {"TOTAL_ITEM", 7.5}});
    Texto(nota, {{"OBSERVACAO_CORPO", u"A\r\nB\r\nC"}});
    for (int i = 2; i <= 5; ++i) Produto(nota, 100 * i, {}, {{"ID_CLASSIFICACAO_FISCAL", i}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
    // The page count is checked first, with ASSERT, because the tables below assume a single page:
    // on two pages most places would be wrong and the real cause would be buried.
    ASSERT_EQ(Paginas(), 1);
    Posicoes(Junta(CabecalhoAstomar(1), TotaisAstomar(1), RodapeAstomar(1),
                   std::vector<positions::Placement>{
                       {1, 20, 2, "    100"},
                       {1, 20, 12, "PRODUTO 100"},
                       {1, 20, 58, "  10,50"},
                       {1, 20, 70, "A123"},
                       {1, 20, 75, "000"},
                       {1, 20, 81, "KG"},
                       {1, 20, 87, "    002"},
                       {1, 20, 100, "      5,00"},
                       {1, 20, 120, "     52,50"},
                       {1, 20, 136, "12,0"},
                       {1, 21, 12, "DESCONTO ESPECIAL"},
                       {1, 21, 120, "      7,50"},
                       {1, 22, 2, "A"},
                       {1, 23, 2, "B"},
                       {1, 24, 2, "C"},
                       {1, 25, 2, "    200"},
                       {1, 28, 2, "    500"},
                       {1, 29, 2, "NCM: 02023000 / 02023001 / 02023002 / 02023003 / 02023004"},
                       {1, 34, 2, "OBSERVACAO FISCAL"},
                       {1, 36, 2, "CORPO DO PEDIDO"},
                       {1, 36, 88, "   "},  // one page: no authorisation text
                       {1, 50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
                       {1, 51, 2, "   5101"},
                       {1, 51, 11, "    1.000,00"},
                       {1, 51, 24, "VENDA                 "},
                       {1, 51, 49, "      120,00"},
                       {1, 51, 66, "12,00"},
                       {1, 56, 2, "     "},  // one page: no sheet text
                       {1, 57, 2, "A123-02023000"},
                       {1, 57, 18, "B123-02023001"},
                       {1, 57, 34, "C123-02023002"},
                       {1, 57, 50, "D123-02023003"},
                       {1, 58, 2, "E123-02023004"},
                   }));
    // The position tables hold a page, line, column and text but no font, so the font is checked
    // apart at three places whose values differ: the invoice number, the operation text and the
    // vehicle plate.
    EXPECT_EQ(FonteEm(4, 144), 8);
    EXPECT_EQ(FonteEm(9, 2), 64);
    EXPECT_EQ(FonteEm(44, 102), 32);
}

// Two pages: the carried amount, the continuation footer's authorisation text,
// boxes and sheet text on page 1; the header without the seal line, the amount
// brought forward and the last page's texts on page 2.
TEST_F(Astomar, ContinuedInvoicePrintsEveryPlacementOfBothPages) {
    SeloFiscal();
    const double nota = NotaCheia(1, {{"NOTA_SAIDA", 501}});
    for (int i = 1; i <= 15; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 10.0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
    ASSERT_EQ(Paginas(), 2);
    Posicoes(Junta(CabecalhoAstomar(1), RodapeAstomar(1), CabecalhoAstomar(2), TotaisAstomar(2), RodapeAstomar(2),
                   std::vector<positions::Placement>{
                       {1, 20, 2, "    101"},
                       {1, 33, 2, "    114"},
                       {1, 34, 28, "A TRANSPORTAR....    140,00"},
                       {1, 36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
                       {1, 39, 12, "******"},
                       {1, 39, 44, "******"},
                       {1, 39, 80, "******"},
                       {1, 39, 110, "******"},
                       {1, 39, 138, "******"},
                       {1, 41, 12, "******"},
                       {1, 41, 44, "******"},
                       {1, 41, 80, "******"},
                       {1, 41, 110, "******"},
                       {1, 41, 138, "******"},
                       {1, 44, 2, "****************"},
                       {1, 46, 2, "****************"},
                       {1, 46, 82, "****************"},
                       {1, 44, 98, "**"},
                       {1, 44, 102, "********"},
                       {1, 44, 128, "********"},
                       {1, 46, 120, "***"},
                       {1, 48, 12, "***"},
                       {1, 46, 128, "*********"},
                       {1, 48, 20, "*****"},
                       {1, 48, 116, "*******"},
                       {1, 48, 142, "*******"},
                       {1, 56, 2, "Folha 01 / 02 - Continua..."},
                       {2, 20, 10, "DE TRANSPORTE .....  140,00"},
                       {2, 21, 2, "    115"},
                       {2, 22, 2, "NCM: "},
                       {2, 36, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
                       {2, 56, 2, "Folha 02 / 02"},
                   }));
}

// A customer without a state: the contract number, the order observation in
// slices, the exchange rate, and the sheet text and classifications lower down.
TEST_F(Astomar, ExportInvoicePrintsItsBlockAtTheFormsPlaces) {
    // The empty state of the customer is what turns the invoice into an export one. The 15 rows
    // make it two pages long, which shows the export block going on the last page.
    const double nota = NotaCheia(1, {{"NOTA_SAIDA", 501}}, {{"UF", u""}});
    for (int i = 1; i <= 15; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 10.0}}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    // The text is 73 characters of x, 73 of y and 3 of z. As the form cuts it every 73 characters,
    // each slice has a single letter, and a cut one character off would show a mixed line.
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET OBSERVACAO_NOTA = '%1'")
                .arg(QString(73, u'x') + QString(73, u'y') + QStringLiteral("zzz")));
    db.Insert(QStringLiteral("TARVO_FIN.INDICE"), {{"CODIGO_INDICE", 2}, {"DESCRICAO", u"DOLAR"}});
    db.Insert(QStringLiteral("TARVO_VEN.ORDEM_VENDA"), {{"ID_ORDEM_VENDA", 1}, {"CODIGO_MOEDA", 2}});
    db.Insert(QStringLiteral("TARVO_VEN.INVOICE"), {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 1}, {"NUMERO_CONTRATO", u"CT-77"}});
    // The container links the chain the block reads: its order is found by the invoice's key, its
    // commercial invoice gives the contract number CT-77, and that invoice's sales order gives
    // currency 2, DOLAR. The rate 5.4321 is printed with three decimals as 5,432.
    db.Insert(QStringLiteral("TARVO_VEN.CONTAINER"),
              {{"ID_CONTAINER", 1}, {"ID_INVOICE", 1}, {"SEQUENCIAL_PEDIDO", nota}, {"VALOR_TAXA_CAMBIO", 5.4321}});
    db.Insert(QStringLiteral("TARVO_VEN.CONTAINER_PRODUTO"), {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", 1}});
    // The arguments are the identifier, the code and the NCM, so the printed pair is A-1. All 15
    // products share this classification.
    Classificacao(1, u"A"_qs, u"1"_qs);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
    Posicoes({
        {2, 49, 60, "CT-77"},
        {2, 50, 2, QString(73, u'x')},
        {2, 51, 2, QString(73, u'y')},
        {2, 52, 2, "zzz"},
        {2, 53, 2, "COTACAO DOLAR R$5,432"},
        {2, 58, 2, "Folha 02 / 02"},
        {2, 59, 2, "A-1"},
    });
}

TEST_F(Astomar, FifteenRowsCarryRowFifteenToASecondPage) {
    // This is the smallest invoice that needs a second page. It checks the break with plain rows,
    // without the seal and the full data of the test above, and only at the places that depend on
    // the break.
    const double nota = NotaComItens(1, 501, 15);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
    EXPECT_EQ(Paginas(), 2);
    Confere({
        {1, 20, 2, "    101"},
        {1, 33, 2, "    114"},
        {1, 34, 28, "A TRANSPORTAR....    140,00"},
        {1, 36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {1, 39, 12, "******"},
        {1, 48, 142, "*******"},
        {1, 56, 2, "Folha 01 / 02 - Continua..."},
        {1, 61, 95, "Valor Total: 1.234,56"},
        {2, 4, 144, "000501"},
        {2, 20, 10, "DE TRANSPORTE .....  140,00"},
        {2, 21, 2, "    115"},
        {2, 22, 2, "NCM: "},
        {2, 36, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {2, 39, 138, "1.234,56"},
        {2, 56, 2, "Folha 02 / 02"},
    });
}

TEST_F(Astomar, FourteenRowsStayOnOnePage) {
    const double nota = NotaComItens(1, 501, 14);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 33, 2), u"    114");
    EXPECT_EQ(Em(1, 34, 2), u"NCM: ");
    EXPECT_EQ(Em(1, 34, 28), u"");
}

// Page 2 holds 13 rows once an amount was brought forward, so 27 rows take three
// pages; every sheet text counts three, and page numbers restart per invoice.
TEST_F(Astomar, PagesAreNumberedByThePagesTheInvoiceReallyTakes) {
    // The 27 rows fill 14 places on page 1 and 13 on page 2, which uses up both pages exactly. The
    // NCM line finds no room left and opens page 3, so the count of three is not one that the
    // number of products alone would give.
    const double longa = NotaComItens(1, 501, 27);
    const double curta = NotaComItens(1, 502, 15);
    Seleciona({longa, curta});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, longa));
    ASSERT_EQ(Documentos(), 2);
    EXPECT_EQ(Paginas(0), 3);
    Confere({
        {1, 56, 2, "Folha 01 / 03 - Continua..."},
        {2, 20, 10, "DE TRANSPORTE .....  140,00"},
        {2, 33, 2, "    127"},
        {2, 34, 28, "A TRANSPORTAR....    270,00"},
        {2, 56, 2, "Folha 02 / 03 - Continua..."},
        {3, 20, 2, "NCM: "},
        {3, 56, 2, "Folha 03 / 03"},
    }, 0);
    // The second invoice of the run has 15 rows and needs two pages. It starts again at sheet 01
    // and counts its own pages, not those of the invoice before it.
    EXPECT_EQ(Em(1, 56, 2, 1), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(Em(2, 56, 2, 1), u"Folha 02 / 02");
}

TEST_F(Astomar, ZeroRunningTotalAtABreakDefersTheAmountBroughtForward) {
    const double nota = Nota(1, {{"NOTA_SAIDA", 501}});
    // The first 15 rows are worth nothing, so the running total at the break after row 14 is 0.
    // Only row 16 has an amount, which is too late to matter for the break.
    for (int i = 1; i <= 16; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", i <= 15 ? 0.0 : 10.0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
    Confere({
        {1, 34, 28, "A TRANSPORTAR....    0,00"},
        {2, 20, 2, "    115"},   // nothing to bring forward yet
        {2, 21, 2, "    116"},
        {2, 22, 2, "NCM: "},
    });
}

TEST_F(Astomar, PersonTypeDecidesTaxNumberAndRegistration) {
    struct Caso {
        const char16_t* tipo;
        const char16_t* cgc;
        const char16_t* numero;
        const char16_t* inscricao;
    };
    // Type J takes the 14-digit mask and type F the 11-digit one, both with the customer's own
    // registration. Type E has a full number on file on purpose: the form prints zeros and ISENTO
    // instead, so the stored values must not show through.
    const Caso casos[] = {
        {u"E", u"11222333000181", u"00.000.000/0000-00", u"ISENTO"},
        {u"J", u"11222333000181", u"11.222.333/0001-81", u"131234567"},
        {u"F", u"12345678909", u"123.456.789-09", u"131234567"},
    };
    int numero = 500;
    for (const Caso& c : casos) {
        // Without this the invoices of the earlier cases would still be selected and the run would
        // print several documents, while the checks look at the last one only.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double nota = NotaComItens(1, ++numero, 1, {},
                                         {{"TIPO_PESSOA", QString::fromUtf16(c.tipo)}, {"CGC", QString::fromUtf16(c.cgc)}});
        Seleciona({nota});
        ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
        EXPECT_EQ(Em(1, 12, 104), QString::fromUtf16(c.numero));
        EXPECT_EQ(Em(1, 16, 106), QString::fromUtf16(c.inscricao));
    }
}

TEST_F(Astomar, SummaryOfTwoRowsMovesTheListPriceHeadingDown) {
    // The summary rows are filed before the invoice exists, so they name key 1001 in advance. That
    // is the key the fixture gives the first invoice of a test.
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"), {{"SEQUENCIAL_NOTA_SAIDA", 1001}, {"CODIGO_NATUREZA_OPERACAO", u"5101"},
                                                           {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0},
                                                           {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"VENDA"}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"), {{"SEQUENCIAL_NOTA_SAIDA", 1001}, {"CODIGO_NATUREZA_OPERACAO", u"5102"},
                                                           {"BASE_CALCULO", 10.0}, {"ALIQUOTA", 7.0},
                                                           {"IMPOSTO_DEBITADO", 0.7}});
    const double nota = NotaComItens(1, 501, 0);
    // Stops the test if the fixture's first key changes, because the summary rows above would then
    // belong to no invoice and the checks below would fail without showing why.
    ASSERT_EQ(nota, 1001);
    // The invoice was filed with no items so that this one could be given figures that work out by
    // hand. The row expected for it is calculated in the table below.
    Produto(nota, 100, {{"PESO_LIQUIDO", 10.0}, {"VALOR_UNITARIO", 5.0}, {"TOTAL_ITEM", 50.0}, {"REDUCAO_BASE_ICMS", 20.0},
                        {"ALIQUOTA_ICMS", 12.0}});
    // Files a list price of 8 for the product. The product's key is given out by the fixture, so
    // the statement looks it up by the code, 100.
    db.Exec(QStringLiteral("INSERT INTO \"TARVO_VEN.TABELA_PRECO_PRODUTO\" SELECT 7, SEQUENCIAL_PRODUTO, 8 "
                           "FROM \"TARVO_VEN.PRODUTO\" WHERE CODIGO_PRODUTO = 100"));
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, nota));
    Confere({
        {1, 50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {1, 51, 2, "   5101"},
        {1, 51, 11, "    1.000,00"},
        {1, 51, 24, "VENDA                 "},
        {1, 51, 49, "      120,00"},
        {1, 51, 66, "12,00"},
        {1, 52, 2, "   5102"},
        {1, 53, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS"},
        // 10 kg at 8,00 is 80,00: 30,00 above the total, less 20% = 24,00, ICMS 12% = 2,88.
        {1, 54, 16, "    100"},
        {1, 54, 28, "       24,00"},
        {1, 54, 35, "        2,88"},
    });
}

TEST_F(Astomar, TaxObservationsPrintInSlicesOnlyWhenTheProductsTotalDiffersFromTheBase) {
    // This invoice's products total is set equal to its tax base of 1000. The other keeps the
    // fixture's 1100, and the two have the same observation, so the totals are the only reason for
    // a different result.
    const double igual = NotaComItens(1, 501, 1, {{"TOTAL_PRODUTOS", 1000.0}});
    const double diferente = NotaComItens(1, 502, 1);
    for (double nota : {igual, diferente})
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", 1}, {"UF", u"MT"},
                   {"OBSERVACAO", QString(143, u'a') + QString(143, u'b') + QString(14, u'c')}});
    Seleciona({igual, diferente});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomar, igual));
    EXPECT_EQ(Em(1, 34, 2, 0), u"");
    EXPECT_EQ(Em(1, 34, 2, 1), QString(143, u'a'));
    EXPECT_EQ(Em(1, 35, 2, 1), QString(143, u'b'));
    EXPECT_EQ(Em(1, 36, 2, 1), QString(14, u'c'));
}

// --- The plant-6 form --------------------------------------------------------------------

TEST_F(Astomar, Plant6CountsNoSealRowsAndSkipsTheOneAfterAnItem) {
    const double nota = Nota(6, {{"NOTA_SAIDA", 501}});
    for (int i = 1; i <= 8; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 10.0}, {"ALIQUOTA_IPI", 5.0}, {"VALOR_IPI", 0.5}});
    Texto(nota, {{"DESCRICAO", u"NUMERO DO LACRE..........:  ."}});
    for (int i = 9; i <= 16; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 10.0}});
    // The first two instalments fall due on the same day. The date is then printed once, and the
    // place of the other stays empty before the first slash of the due-date line.
    Titulo(nota, QStringLiteral("501-1"), 100, 10);
    Titulo(nota, QStringLiteral("501-2"), 100, 10);
    Titulo(nota, QStringLiteral("501-3"), 100, 20);
    Seleciona({nota});
    // The run goes in through the Astomar layout, which hands over to the plant's and then aborts.
    // Called directly, as in the next test, the plant layout ends without an exception.
    ASSERT_EQ(Imprime(impressao_nota_saida_astomar, nota), u"Abort");
    EXPECT_EQ(Paginas(), 2);
    Confere({
        {1, 4, 108, "XX"},
        {1, 9, 50, "5.101"},
        {1, 20, 6, "    101"},
        {1, 20, 22, "PRODUTO 101"},
        {1, 20, 135, "12"},
        {1, 20, 142, "5"},
        {1, 20, 150, "0,50"},
        {1, 27, 6, "    108"},
        {1, 28, 6, "    109"},  // the seal-number row is passed over
        {1, 34, 6, "    115"},
        {1, 35, 28, "A TRANSPORTAR....    150,00"},
        {1, 56, 3, "Folha 01 / 02 - Continua..."},
        {1, 44, 4, "****************"},
        {1, 36, 12, ""},
        {2, 20, 10, "DE TRANSPORTE .....  150,00"},
        {2, 21, 6, "    116"},
        {2, 51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {2, 56, 45, "Folha 02 / 02"},
        {2, 61, 96, "Valor Total: 1.234,56"},
        {2, 62, 142, "000501"},
    });
    EXPECT_EQ(Em(2, 56, 5), u"Data Vencimento:  / 10/01/2027 / 20/01/2027");
}

// Plant 6, two pages: header on both, item columns with IPI, the continuation
// footer and sheet text, the brought-forward amount, totals and carrier at the
// plant's columns, the order line, ICMS summary, due dates and sheet text.
TEST_F(Astomar, Plant6InvoicePrintsEveryPlacementOfItsForm) {
    const double nota = NotaCheia(6, {{"NOTA_SAIDA", 501}});
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET OBSERVACAO_CORPO_NOTA = 'CORPO DO PEDIDO'"));
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"), {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"},
                                                           {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0},
                                                           {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"VENDA"}});
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    // Page 1 takes this product, the two text rows and twelve of the thirteen products below, 15
    // rows in all. The amount carried is 52,50 plus 7,50 plus 12 times 10, or 180,00, and product
    // 113 is left for page 2.
    Produto(nota, 100, {{"ALIQUOTA_IPI", 5.0}, {"VALOR_IPI", 2.63}}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Texto(nota, {{"DESCRICAO", u"DESCONTO ESPECIAL"}, {"TOTAL_ITEM", 7.5}});
    Texto(nota, {{"OBSERVACAO_CORPO", u"OBS DO ITEM"}});
    for (int i = 1; i <= 13; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 10.0}});
    Titulo(nota, QStringLiteral("501-1"), 100, 10);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(U_Impressao_Nota_Saida_Astomar_Quimica::impressao_nota_saida_astomar_quimica, nota));
    ASSERT_EQ(Paginas(), 2);
    std::vector<positions::Placement> tabela;
    // The header and the footer are the same on both pages of this form, so they are written once
    // and repeated with the page number. The page-specific places follow in a table of their own.
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> comum{
            {pagina, 4, 108, "XX"},
            {pagina, 4, 144, "000501"},
            {pagina, 9, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {pagina, 9, 50, "5.101"},
            {pagina, 12, 5, "CLIENTE DE TESTE LTDA"},
            {pagina, 12, 105, "11.222.333/0001-81"},
            {pagina, 12, 148, "01/12/2026"},
            {pagina, 14, 5, "RUA DAS FLORES 10"},
            {pagina, 14, 90, "CENTRO"},
            {pagina, 14, 124, "78000000"},
            {pagina, 14, 148, "02/12/2026"},
            {pagina, 16, 5, "CUIABA"},
            {pagina, 16, 66, "6533330000"},
            {pagina, 16, 96, "MT"},
            {pagina, 16, 106, "131234567"},
            {pagina, 17, 10, "          "},  // no seal line
            {pagina, 61, 31, "Cliente: CLIENTE DE TESTE LTDA"},
            {pagina, 61, 96, "Valor Total: 1.234,56"},
            {pagina, 62, 31, "Local de Entrega: FILIAL SAO JOSE"},
            {pagina, 62, 142, "000501"},
        };
        tabela.insert(tabela.end(), comum.begin(), comum.end());
    }
    const std::vector<positions::Placement> paginas{
        {1, 20, 6, "    100"},
        {1, 20, 22, "PRODUTO 100"},
        {1, 20, 63, "A123"},
        {1, 20, 67, "000"},
        {1, 20, 75, "KG"},
        {1, 20, 82, "    002"},
        {1, 20, 97, "      5,00"},
        {1, 20, 112, "     52,50"},
        {1, 20, 135, "12"},
        {1, 20, 142, "5"},
        {1, 20, 150, "2,63"},
        {1, 21, 12, "DESCONTO ESPECIAL"},
        {1, 21, 120, "      7,50"},
        {1, 22, 3, "OBS DO ITEM"},
        {1, 34, 6, "    112"},
        {1, 35, 28, "A TRANSPORTAR....    180,00"},
        {1, 36, 12, "        "},  // no authorisation text
        {1, 39, 12, "******"},
        {1, 39, 44, "******"},
        {1, 39, 80, "******"},
        {1, 39, 110, "******"},
        {1, 39, 138, "******"},
        {1, 41, 12, "******"},
        {1, 41, 44, "******"},
        {1, 41, 80, "******"},
        {1, 41, 110, "******"},
        {1, 41, 138, "******"},
        {1, 44, 4, "****************"},
        {1, 46, 4, "****************"},
        {1, 46, 84, "****************"},
        {1, 44, 100, "**"},
        {1, 44, 104, "********"},
        {1, 44, 128, "********"},
        {1, 46, 122, "***"},
        {1, 48, 12, "***"},
        {1, 46, 128, "*********"},
        {1, 48, 22, "*****"},
        {1, 48, 118, "*******"},
        {1, 48, 144, "*******"},
        {1, 56, 3, "Folha 01 / 02 - Continua..."},
        {2, 20, 10, "DE TRANSPORTE .....  180,00"},
        {2, 21, 6, "    113"},
        {2, 37, 3, "CORPO DO PEDIDO"},
        {2, 38, 40, "OBS DA NOTA"},
        {2, 39, 12, "1.000,00"},
        {2, 39, 44, "120,00"},
        {2, 39, 80, "0,00"},
        {2, 39, 110, "0,00"},
        {2, 39, 138, "1.100,00"},
        {2, 41, 12, "15,00"},
        {2, 41, 44, "0,00"},
        {2, 41, 80, "7,00"},
        {2, 41, 110, "3,00"},
        {2, 41, 138, "1.234,56"},
        {2, 44, 4, "TRANSPORTES RAPIDO LTDA"},
        {2, 44, 100, "1"},
        {2, 44, 104, "ABC1234"},
        {2, 44, 128, "99888777000166"},
        {2, 46, 4, "AV BRASIL 500"},
        {2, 46, 84, "VARZEA GRANDE"},
        {2, 46, 122, "MS"},
        {2, 46, 128, "132000111"},
        {2, 48, 12, "3"},
        {2, 48, 22, "CAIXAS"},
        {2, 48, 52, "MARCA X"},
        {2, 48, 118, "12,50"},
        {2, 48, 144, "11,25"},
        {2, 50, 30, "Pedido No. - 3"},
        {2, 51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {2, 52, 2, "   5101"},
        {2, 52, 11, "    1.000,00"},
        {2, 52, 24, "VENDA                 "},
        {2, 52, 49, "      120,00"},
        {2, 52, 66, "12,00"},
        {2, 56, 5, "Data Vencimento: 10/01/2027"},
        {2, 56, 45, "Folha 02 / 02"},
        {2, 57, 3, "A123-02023000"},
    };
    tabela.insert(tabela.end(), paginas.begin(), paginas.end());
    Posicoes(tabela);
}

// The AstomarCP form, two pages: its header, item columns, continuation footer,
// last-page totals and footer ("Valor Total: " continued, "Total: " last).
TEST_F(Astomar, CpInvoicePrintsEveryPlacementOfItsForm) {
    SeloFiscal();
    const double nota = NotaCheia(1, {{"NOTA_SAIDA", 501}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"), {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"},
                                                           {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0},
                                                           {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"VENDA"}});
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    // The CP form holds 13 rows on its first page: this product, two text rows and ten of the
    // eleven products below. The carried amount is 52,50 plus 7,50 plus 10 times 10, or 160,00,
    // and product 111 goes to page 2.
    Produto(nota, 100, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Texto(nota, {{"DESCRICAO", u"DESCONTO ESPECIAL"}, {"TOTAL_ITEM", 7.5}});
    Texto(nota, {{"OBSERVACAO_CORPO", u"OBS DO ITEM"}});
    for (int i = 1; i <= 11; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 10.0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomarcp, nota));
    ASSERT_EQ(Paginas(), 2);
    std::vector<positions::Placement> tabela;
    // Repeats the header and footer for both pages. The label of the total is the one footer text
    // that depends on the page, so the expected text is chosen by the page number.
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> comum{
            {pagina, 4, 144, "000501"},
            {pagina, 8, 102, "XX"},
            {pagina, 14, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {pagina, 14, 49, "5.101"},
            {pagina, 17, 2, "CLIENTE DE TESTE LTDA"},
            {pagina, 17, 104, "11.222.333/0001-81"},
            {pagina, 17, 148, "01/12/2026"},
            {pagina, 19, 4, "RUA DAS FLORES 10"},
            {pagina, 19, 79, "CENTRO"},
            {pagina, 19, 124, "78000000"},
            {pagina, 19, 148, "02/12/2026"},
            {pagina, 21, 4, "CUIABA"},
            {pagina, 21, 66, "6533330000"},
            {pagina, 21, 95, "MT"},
            {pagina, 21, 106, "131234567"},
            {pagina, 63, 63, "Cliente: CLIENTE DE TESTE LTDA"},
            {pagina, 63, 115, pagina == 1 ? "Valor Total: 1.234,56" : "Total: 1.234,56"},
            {pagina, 63, 144, "000501"},
            {pagina, 64, 30, "Local de Entrega: FILIAL SAO JOSE"},
        };
        tabela.insert(tabela.end(), comum.begin(), comum.end());
    }
    const std::vector<positions::Placement> paginas{
        {1, 22, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF123"},
        {1, 25, 2, "    100"},
        {1, 25, 12, "PRODUTO 100"},
        {1, 25, 72, "  10,50"},
        {1, 25, 83, "A123"},
        {1, 25, 88, "000"},
        {1, 25, 94, "KG"},
        {1, 25, 99, "    002"},
        {1, 25, 119, "      5,00"},
        {1, 25, 145, "     52,50"},
        {1, 25, 156, "12,0"},
        {1, 26, 12, "DESCONTO ESPECIAL"},
        {1, 26, 120, "      7,50"},
        {1, 27, 3, "OBS DO ITEM"},
        {1, 37, 2, "    110"},
        {1, 38, 28, "A TRANSPORTAR....    160,00"},
        {1, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {1, 42, 12, "******"},
        {1, 42, 44, "******"},
        {1, 42, 80, "******"},
        {1, 42, 110, "******"},
        {1, 42, 138, "******"},
        {1, 44, 12, "******"},
        {1, 44, 44, "******"},
        {1, 44, 80, "******"},
        {1, 44, 110, "******"},
        {1, 44, 138, "******"},
        {1, 47, 2, "****************"},
        {1, 49, 2, "****************"},
        {1, 49, 82, "****************"},
        {1, 47, 98, "**"},
        {1, 47, 102, "********"},
        {1, 47, 128, "********"},
        {1, 49, 120, "***"},
        {1, 51, 12, "***"},
        {1, 49, 128, "*********"},
        {1, 51, 20, "*****"},
        {1, 51, 116, "*******"},
        {1, 51, 142, "*******"},
        {1, 52, 2, "Folha 01 / 02 - Continua..."},
        {2, 22, 10, "                                      "},  // the seal line on page 1 only
        {2, 25, 10, "DE TRANSPORTE .....  160,00"},
        {2, 26, 2, "    111"},
        {2, 38, 40, "OBS DA NOTA"},
        {2, 39, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {2, 42, 12, "1.000,00"},
        {2, 42, 44, "120,00"},
        {2, 42, 80, "0,00"},
        {2, 42, 110, "0,00"},
        {2, 42, 138, "1.100,00"},
        {2, 44, 12, "15,00"},
        {2, 44, 44, "0,00"},
        {2, 44, 80, "7,00"},
        {2, 44, 110, "3,00"},
        {2, 44, 138, "1.234,56"},
        {2, 47, 2, "TRANSPORTES RAPIDO LTDA"},
        {2, 47, 99, "1"},
        {2, 47, 102, "ABC1234"},
        {2, 47, 128, "99888777000166"},
        {2, 49, 2, "AV BRASIL 500"},
        {2, 49, 82, "VARZEA GRANDE"},
        {2, 49, 120, "MS"},
        {2, 49, 128, "132000111"},
        {2, 51, 12, "3"},
        {2, 51, 20, "CAIXAS"},
        {2, 51, 50, "MARCA X"},
        {2, 51, 116, "12,50"},
        {2, 51, 142, "11,25"},
        {2, 52, 2, "Folha 02 / 02"},
        {2, 52, 30, "Pedido No. - 3"},
        {2, 53, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {2, 54, 2, "   5101"},
        {2, 54, 11, "    1.000,00"},
        {2, 54, 24, "VENDA                 "},
        {2, 54, 49, "      120,00"},
        {2, 54, 66, "12,00"},
        {2, 60, 2, "A123-02023000"},
    };
    tabela.insert(tabela.end(), paginas.begin(), paginas.end());
    Posicoes(tabela);
}

// --- AstomarCP --------------------------------------------------------------------------------

TEST_F(Astomar, CpFormHoldsThirteenRowsAndLabelsTheLastTotal) {
    const double curta = NotaComItens(1, 501, 13);
    const double longa = NotaComItens(1, 502, 14);
    Seleciona({curta, longa});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomarcp, curta));
    ASSERT_EQ(Documentos(), 2);
    // This form asks for the print setup again for each invoice, so two invoices show two dialogs.
    EXPECT_EQ(printDialogs.setupsShown.size(), 2u);
    EXPECT_EQ(Paginas(0), 1);
    Confere({{1, 25, 2, "    101"}, {1, 37, 2, "    113"}, {1, 63, 115, "Total: 1.234,56"}, {1, 8, 102, "XX"}}, 0);
    Confere({
        {1, 38, 28, "A TRANSPORTAR....    130,00"},
        {1, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {1, 52, 2, "Folha 01 / 02 - Continua..."},
        {1, 63, 63, "Cliente: CLIENTE DE TESTE LTDA"},
        {1, 63, 115, "Valor Total: 1.234,56"},
        {2, 25, 10, "DE TRANSPORTE .....  130,00"},
        {2, 26, 2, "    114"},
        {2, 42, 138, "1.234,56"},
        {2, 52, 2, "Folha 02 / 02"},
        {2, 63, 115, "Total: 1.234,56"},
    }, 1);
}

TEST_F(Astomar, CpBillingType4PrintsThePlantTextsInsteadOfListPrices) {
    // The three settings are named variables so that they last until the end of the test. A
    // temporary would put the old value back at once, before the layout reads it.
    const Ajuste inscricao("TARVO_ASTOMARCP_INSCRICAOESTADUAL", "NOVA I.E. 123");
    const Ajuste endereco("TARVO_ASTOMARCP_ENDERECO", "RODOVIA 9, KM 3");
    const Ajuste localidade("TARVO_ASTOMARCP_LOCALIDADE", "DISTRITO - CIDADE - MT - 78000-000");
    db.Insert(QStringLiteral("TARVO_VEN.CATEGORIA_PEDIDO"), {{"SEQUENCIAL_CATEGORIA_PEDIDO", 99}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"),
              {{"SEQUENCIAL_NOTA_SAIDA", 1001}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1.0}});
    const double nota = NotaComItens(1, 501, 1, {{"ESPECIE", u"NS"}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 99}});
    ASSERT_EQ(nota, 1001);
    // Every product gets a list price of 99, well above its invoiced price, so that the list-price
    // block would have something to print. Without it, the missing heading checked at the end
    // would prove nothing.
    db.Exec(QStringLiteral("INSERT INTO \"TARVO_VEN.TABELA_PRECO_PRODUTO\" SELECT 7, SEQUENCIAL_PRODUTO, 99 FROM \"TARVO_VEN.PRODUTO\""));
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomarcp, nota));
    EXPECT_EQ(sessao->tela.RDprint().PortaComunicacao, u"/dev/lp4");
    Confere({
        {1, 53, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {1, 54, 2, "   5101"},
        {1, 55, 2, "NOVA I.E. 123"},
        {1, 56, 2, "RODOVIA 9, KM 3"},
        {1, 57, 2, "DISTRITO - CIDADE - MT - 78000-000"},
    });
    // Looks for the heading on all the lines below the summary where it could start. Only the
    // first six characters are compared, so the test does not depend on the rest of the heading.
    for (int linha = 55; linha <= 60; ++linha) EXPECT_NE(Em(1, linha, 2).left(6), u"Pauta ") << linha;
}

TEST_F(Astomar, CpCancelledSetupOnTheSecondInvoiceEndsTheRunSilently) {
    const double primeira = NotaComItens(1, 501, 1);
    const double segunda = NotaComItens(1, 502, 1);
    Seleciona({primeira, segunda});
    int dialogos = 0;
    // The first dialog is accepted and the second declined, since the counter goes up before it is
    // compared with 2. The counter is captured by reference and must live until the run is over.
    printDialogs.onSetup = [&dialogos](print::SetupChoices&) { return ++dialogos < 2; };
    EXPECT_EQ(Imprime(impressao_nota_saida_astomarcp, primeira), u"Abort");
    EXPECT_EQ(Documentos(), 1);
    // The first invoice was printed and marked before the second dialog came up, and it stays so.
    // The cancelled one has no document and no mark, and the printer is left closed for the next
    // run.
    EXPECT_EQ(Situacao(primeira), u"I/1");
    EXPECT_EQ(Situacao(segunda), u"F/");
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

TEST_F(Astomar, CpExportBlockPrintsTheOrderObservationInSevenSlices) {
    const double nota = NotaComItens(1, 501, 1, {}, {{"UF", u""}});
    QString observacao;
    // The letter changes every 73 characters, from a to g for the 500 characters, so each slice
    // the form cuts has a letter of its own.
    for (int i = 0; i < 500; ++i) observacao += QChar(u'a' + i / 73);
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET OBSERVACAO_NOTA = '%1'").arg(observacao));
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_astomarcp, nota));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Em(1, 53 + i, 2), observacao.mid(73 * i, 73)) << 53 + i;
    EXPECT_EQ(Em(1, 59, 2).size(), 500 - 438);
}

// --- The screen's members -----------------------------------------------------------------

// The screen's queries that later layouts of the family read: item rows by
// invoice key (text rows with identifier 0), instalments with their due date as
// text, and a product's ICMS reduction for its order.
TEST_F(Astomar, ScreenQueriesReadItemRowsInstalmentsAndReductions) {
    const double nota = Nota(1);
    Produto(nota, 100, {{"REDUCAO_BASE_ICMS", 20.0}});
    Texto(nota, {{"OBSERVACAO_CORPO", u"ENTREGA RAPIDA"}});
    Titulo(nota, QStringLiteral("9-1"), 250.5, 15);
    // Works on the screen's own queries without running a layout, so a change to their SQL or
    // column names is caught here. Each query needs its parameters set before it is opened.
    hostabi::TF_Nota_Faturada& tela = sessao->tela;

    db::Query& itens = tela.Q_Item_Pedido();
    itens.ParamByName(QStringLiteral("seq_nota")).SetValue(nota);
    itens.Open();
    // The count must be right before the cursor moves, since the checks below expect the product
    // in the first row and the text in the second. The row order is thus part of what is tested.
    ASSERT_EQ(itens.RecordCount(), 2);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat(), 100);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat(), 52.5);
    itens.Next();
    EXPECT_EQ(itens.FieldByName(QStringLiteral("Id_Item_Saida_Produto")).AsFloat(), 0);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).AsString(), u"ENTREGA RAPIDA");

    db::Query& titulos = tela.Q_TituloNota();
    titulos.ParamByName(QStringLiteral("Sequencial_Nota_Saida")).SetValue(nota);
    titulos.Open();
    EXPECT_EQ(titulos.FieldByName(QStringLiteral("vencimento")).AsString(), u"15/01/2027");
    EXPECT_EQ(titulos.FieldByName(QStringLiteral("valor_parcela")).AsFloat(), 250.5);

    db::Query& reducao = tela.Q_VerificaReducao();
    reducao.ParamByName(QStringLiteral("Sequencial_Pedido")).SetValue(nota);
    // The product's key is taken to be the one right after the invoice's, as the fixture numbers
    // the first product filed. Filing anything else between the invoice and this product would
    // break the lookup.
    reducao.ParamByName(QStringLiteral("Sequencial_Produto")).SetValue(nota + 1);
    reducao.Open();
    EXPECT_EQ(reducao.FieldByName(QStringLiteral("reducao")).AsFloat(), 20);
    EXPECT_EQ(reducao.FieldByName(QStringLiteral("aliquota")).AsFloat(), 12);
}

}  // namespace
