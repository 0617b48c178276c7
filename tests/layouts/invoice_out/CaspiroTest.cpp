// The Caspiro form: numbering under the lock with the six-zero skip, instalments
// by their index, the continued pages, product observations, the declaration
// and the ledger entries stamped by the mark.
#include "DocumentoUnico.h"
#include "U_Impressao_Nota_Saida_Caspiro.h"
#include "tests/support/ScopedEnv.h"

namespace {

using U_Impressao_Nota_Saida_Caspiro::impressao_nota_saida_caspiro;

// Fixture that ties an invoice to its order, its romaneio and its ledger entries. The tests build
// rows through these helpers, pick invoices with Seleciona, run the form through Imprime, then
// read back both the printed positions and the database. An empty result from Imprime means
// success; otherwise it holds the error text.
class Caspiro : public documentounico::DocumentoUnico {
protected:
    // Uses one key for invoice, order and romaneio, so the caller needs only the returned value to
    // reach all three. The UPDATE relies on Nota having created an order under the invoice's key;
    // without such a row it would change nothing and raise no error.
    double Carregada(const testsupport::ColumnValues& nota = {}, const testsupport::ColumnValues& cliente = {}) {
        const double chave = Nota(1, nota, cliente);
        Executa(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = %1 WHERE SEQUENCIAL_PEDIDO = %1").arg(chave));
        ItemRomaneio(chave);
        return chave;
    }
    // Adds one more row at each call, even for the same invoice, which lets a test give an invoice
    // several romaneio items.
    void ItemRomaneio(double nota) {
        db.Insert(u"TARVO_VEN.ITEM_ROMANEIO"_qs, {{"SEQUENCIAL_ITEM_ROMANEIO", ++sequencia_}, {"SEQUENCIAL_ROMANEIO", nota},
                                                {"SEQUENCIAL_PEDIDO", nota}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"TIPO_ITEM", u"GE"}});
    }
    // A lot of an order item with its ledger entry; returns the entry.
    double Lote(double nota) {
        // The one id serves as key of the order item, the lot and the ledger entry. It comes from
        // the counter ItemRomaneio also uses, so repeated calls within a test do not collide.
        const double id = ++sequencia_;
        db.Insert(u"TARVO_VEN.ITEM_PEDIDO"_qs, {{"SEQUENCIAL_ITEM_PEDIDO", id}, {"SEQUENCIAL_PEDIDO", nota}, {"SEQUENCIAL_PRODUTO", 1}});
        db.Insert(u"TARVO_VEN.ITEM_PEDIDO_LOTE"_qs, {{"SEQUENCIAL_ITEM_PEDIDO_LOTE", id}, {"SEQUENCIAL_ITEM_PEDIDO", id},
                                                   {"SEQUENCIAL_CONTA_CORRENTE", id}});
        // DOCUMENTO is left out on purpose: a test can then tell an entry that was never stamped
        // from one that was.
        db.Insert(u"TARVO_VEN.CONTA_CORRENTE_PRODUTO"_qs, {{"SEQUENCIAL_CONTA_CORRENTE", id}});
        return id;
    }
    // Returns the raw value rather than a number because the rollback test has to see null, which
    // is not the same as a stamp of 0.
    db::Value Documento(double lancamento) {
        return Coluna(u"SELECT DOCUMENTO FROM \"TARVO_VEN.CONTA_CORRENTE_PRODUTO\" WHERE SEQUENCIAL_CONTA_CORRENTE = :chave"_qs,
                      lancamento);
    }
    // Call it after Titulo: the UPDATE reaches only receivables already linked to the order. The
    // code is fixed at 9, so a test that calls this twice must empty both index tables in between.
    // Without valor the index exists but has no quotation.
    void Indice(double nota, const QString& descricao, std::optional<double> valor) {
        db.Insert(u"TARVO_FIN.INDICE"_qs, {{"CODIGO_INDICE", 9}, {"DESCRICAO", descricao}});
        if (valor) db.Insert(u"TARVO_FIN.INDICE_VALOR"_qs, {{"CODIGO_INDICE", 9}, {"DATA", QDate(2026, 11, 1)}, {"VALOR", *valor}});
        Executa(QStringLiteral("UPDATE \"TARVO_FIN.TITULO_RECEBER\" SET CODIGO_INDICE = 9 WHERE SEQUENCIAL_TITULO_RECEBER IN "
                               "(SELECT SEQUENCIAL_TITULO_RECEBER FROM \"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" "
                               "WHERE SEQUENCIAL_PEDIDO = %1)")
                    .arg(nota));
    }
    int sequencia_ = 0;
};

TEST_F(Caspiro, OneInvoiceNumberedPrintedAndStampedOnce) {
    const testsupport::ScopedEnv planta("TARVO_CASPIRO_INSCRICAOPLANTA", "INSC. PLANTA 123");
    const testsupport::ScopedEnv devolucao("TARVO_CASPIRO_LOCALDEVOLUCAOEMBALAGEM", "POSTO DE RECEBIMENTO DE EMBALAGENS");
    const double a = Carregada({{"PESO_LIQUIDO", 10.0}});
    // A second romaneio item for the same invoice. The run must still give one document, draw one
    // number and move the sequence by one, from 100 to 101.
    ItemRomaneio(a);
    // The text after the slash in the product's description is found through a chain: product to
    // material, material to its family and group, group to line. All three rows are needed for
    // HERBICIDAS to print.
    db.Insert(u"TARVO_VEN.LINHA"_qs, {{"SEQUENCIAL_LINHA", 1}, {"DESCRICAO", u"HERBICIDAS"}});
    db.Insert(u"TARVO_MAT.GRUPO"_qs, {{"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 1}, {"SEQUENCIAL_LINHA", 1}});
    db.Insert(u"TARVO_MAT.MATERIAL"_qs, {{"CODIGO_MATERIAL", 1}, {"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 1}});
    Produto(a, 7, {{"VALOR_UNITARIO", 1.5}, {"TOTAL_ITEM", 3.0}}, {{"CODIGO_MATERIAL", 1}});
    // Five receivables for a form with four places. They fill the left pair, rows 17 and 18, then
    // the right pair, so the last place shows the fourth amount, 40,00, and the fifth has nowhere
    // to go.
    for (int i = 1; i <= 5; ++i) Titulo(a, QStringLiteral("T-%1").arg(i), 10 * i, i);
    const double lote = Lote(a);
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 2, 63), u"XX");
    EXPECT_EQ(Em(1, 10, 64), u"11.222.333/0001-81");
    // The label is built from the number just drawn and the instalment's order, 101 and 1, not
    // from the receivable's own text T-1.
    EXPECT_EQ(Em(1, 17, 2), u"101-1");
    EXPECT_EQ(Em(1, 18, 2), u"101-2");
    EXPECT_EQ(Em(1, 17, 50), u"101-3");
    EXPECT_EQ(Em(1, 18, 50), u"101-4");
    // The right-hand amount is padded to 21 characters, the left-hand one below to 15; the blanks
    // are part of what is compared.
    EXPECT_EQ(Em(1, 18, 78), u"                40,00");
    EXPECT_EQ(Em(1, 17, 31), u"          10,00");
    EXPECT_EQ(Em(1, 21, 8), u"PRODUTO 7/HERBICIDAS");
    EXPECT_EQ(FonteEm(21, 8), 64);
    EXPECT_EQ(Em(1, 21, 65), u"    1,500000");
    // The order's number is expected here, which lies 1000 below its key, so printing the key by
    // mistake would fail.
    EXPECT_EQ(Em(1, 39, 8), QStringLiteral("Nr. Pedido: %1").arg(a - 1000));
    EXPECT_EQ(Em(1, 40, 78), u"INSC. PLANTA 123");
    // With no carrier on the order the fixed text stands in for the name, and the separator stays
    // although no driver follows it. The next check is the registration mask with no digits to
    // fill it.
    EXPECT_EQ(Em(1, 47, 4), u"O PROPRIO - ");
    EXPECT_EQ(Em(1, 47, 75), u"../-");
    EXPECT_EQ(Em(1, 51, 85), u"   10,000");
    // The declaration and the return place form one text cut every 60 characters, even inside a
    // word: row 53 ends in "embala" and row 54 goes on with "do(s)". Five full slices fill rows 53
    // to 57, and the four letters left over fall on row 58.
    EXPECT_EQ(Em(1, 53, 2), u"Declaramos que o(s) produto(s) esta(ao) adequadamente embala");
    EXPECT_EQ(Em(1, 57, 2), u" DEVOLUCAO DE EMBALAGEM VAZIA:POSTO DE RECEBIMENTO DE EMBALA");
    EXPECT_EQ(Em(1, 58, 2), u"GENS");
    EXPECT_EQ(Numero(a).AsFloat(), 101);
    EXPECT_EQ(Situacao(a), u"I");
    EXPECT_EQ(Sequencia(1), 101);
    EXPECT_EQ(Documento(lote).AsFloat(), 101);
    EXPECT_EQ(sessao->tela.NumeroAtual, 101);
}

// An installation setting for one test, as it was again on every way out.
using Ajuste = testsupport::ScopedEnv;

// Two pages of the Caspiro form: the header on both, the order number, plant
// registration and boxes on the first, its instalments, a product row with its
// observation and the carried amount; the amount brought forward, observation,
// totals, carrier and packaging declaration on the last.
TEST_F(Caspiro, FormPrintsEveryPlacementOfBothPages) {
    const Ajuste planta("TARVO_CASPIRO_INSCRICAOPLANTA", "INSC. PLANTA 123");
    const Ajuste devolucao("TARVO_CASPIRO_LOCALDEVOLUCAOEMBALAGEM", "POSTO DE RECEBIMENTO DE EMBALAGENS");
    const double a = NotaCheia(1, {}, {{"NUMERO", u"55"}});
    // NotaCheia is used here instead of Carregada, so the test links the romaneio itself. The
    // carrier is copied from the invoice to the order, and the note is what appears at row 54,
    // column 10 of the last page.
    Executa(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = %1, OBSERVACAO_NOTA = 'ENTREGAR', "
                           "SEQUENCIAL_TRANSPORTADORA = (SELECT SEQUENCIAL_TRANSPORTADORA FROM \"TARVO_MAT.NOTA_SAIDA\" "
                           "WHERE SEQUENCIAL_NOTA_SAIDA = %1) WHERE SEQUENCIAL_PEDIDO = %1")
                .arg(a));
    Executa(QStringLiteral("UPDATE \"TARVO_VEN.ROMANEIO\" SET NOME_MOTORISTA = 'JOAO' WHERE SEQUENCIAL_ROMANEIO = %1").arg(a));
    ItemRomaneio(a);
    db.Insert(u"TARVO_VEN.LINHA"_qs, {{"SEQUENCIAL_LINHA", 1}, {"DESCRICAO", u"HERBICIDAS"}});
    db.Insert(u"TARVO_MAT.GRUPO"_qs, {{"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 1}, {"SEQUENCIAL_LINHA", 1}});
    db.Insert(u"TARVO_MAT.MATERIAL"_qs, {{"CODIGO_MATERIAL", 1}, {"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 1}});
    Produto(a, 7, {{"OBSERVACAO", u"OBS DO ITEM"}}, {{"CODIGO_MATERIAL", 1}});
    // Product rows run from 21 to 36. Product 7 and its observation take two, leaving fourteen for
    // these, 100 to 113; product 114 opens page 2. The carried amount is therefore 52,50 + 14 x
    // 10,00 = 192,50.
    Produtos(a, 15, {{"TOTAL_ITEM", 10.0}});
    for (int i = 1; i <= 4; ++i) Titulo(a, QStringLiteral("T-%1").arg(i), 10 * i, i);
    ObservacaoFiscal(a);
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
    ASSERT_EQ(Paginas(), 2);
    // Fillers expected on a page that is continued, where totals, carrier and volumes are starred
    // out because the real figures belong to the last page.
    const QString seis(6, u'*'), dezesseis(16, u'*');
    std::vector<positions::Placement> tabela;
    // The header, order number and plant registration repeat on both pages, so their placements
    // are written once and added for each.
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> comum{
            {pagina, 2, 63, "XX"},
            {pagina, 7, 2, "VENDA DE PRODUCAO DO ESTABELECIM"},  // the operation code covers the rest
            {pagina, 7, 34, "5101"},
            {pagina, 10, 2, "CLIENTE DE TESTE LTDA"},
            {pagina, 10, 64, "11.222.333/0001-81"},
            {pagina, 10, 87, "01/12/2026"},
            {pagina, 12, 2, "RUA DAS FLORES 10 55"},
            {pagina, 12, 48, "CENTRO"},
            {pagina, 12, 73, "78000000"},
            {pagina, 12, 87, "02/12/2026"},
            {pagina, 14, 2, "CUIABA"},
            {pagina, 14, 60, "MT"},
            {pagina, 14, 64, "131234567"},
            {pagina, 39, 8, "Nr. Pedido: 3"},
            {pagina, 40, 78, "INSC. PLANTA 123"},
        };
        tabela.insert(tabela.end(), comum.begin(), comum.end());
    }
    // Placements that differ by page: instalments and starred boxes on the first, real totals and
    // the declaration on the second. Where two texts share a row, the later one covers part of the
    // earlier, so the table lists the visible pieces.
    const std::vector<positions::Placement> paginas{
        {1, 17, 2, "101-1"},
        {1, 17, 17, "01/01/2027"},
        {1, 17, 31, "          10,00"},
        {1, 18, 2, "101-2"},
        {1, 18, 17, "02/01/2027"},
        {1, 18, 31, "          20,00"},
        {1, 17, 50, "101-3"},
        {1, 17, 65, "03/01/2027"},
        {1, 17, 78, "                30,00"},
        {1, 18, 50, "101-4"},
        {1, 18, 65, "04/01/2027"},
        {1, 18, 78, "                40,00"},
        {1, 21, 2, "7"},
        {1, 21, 8, "PRODUTO 7/HERBICIDAS"},
        {1, 21, 48, "000"},
        {1, 21, 52, "KG"},
        {1, 21, 55, "  2,00"},
        {1, 21, 65, "    5,000000"},
        {1, 21, 79, "         52,50"},
        {1, 21, 94, "12%"},  // right-aligned in 5 from 92, whose blanks leave the total's last digit
        {1, 22, 7, "OBS DO ITEM"},
        {1, 36, 2, "113"},
        {1, 38, 28, "A TRANSPORTAR....    192,50"},
        {1, 42, 8, seis},
        {1, 42, 24, seis},
        {1, 42, 50, seis},
        {1, 42, 70, seis},
        {1, 42, 82, seis},
        {1, 44, 8, seis},
        {1, 44, 24, seis},
        {1, 44, 50, seis},
        {1, 44, 70, seis},
        {1, 44, 82, seis},
        {1, 47, 4, dezesseis},
        {1, 47, 58, "**"},
        {1, 47, 60, QString(8, u'*')},
        {1, 47, 75, "***"},
        {1, 49, 4, dezesseis},
        {1, 49, 48, dezesseis},
        {1, 49, 71, "***"},
        {1, 49, 75, QString(9, u'*')},
        {1, 51, 10, "***"},
        {1, 51, 20, "*****"},
        {1, 51, 72, QString(7, u'*')},
        {1, 51, 85, QString(7, u'*')},
        {2, 17, 2, "     "},  // instalments on page 1 only
        {2, 22, 1, "DE TRANSPORTE .....  192,50"},
        {2, 23, 2, "114"},
        {2, 34, 2, "OBSERVACAO FISCAL"},
        {2, 42, 3, "1.000,00"},
        {2, 42, 22, "120,00"},
        {2, 42, 50, "0,00"},
        {2, 42, 70, "0,00"},
        {2, 42, 82, "1.100,00"},
        {2, 44, 3, "15,00"},
        {2, 44, 22, "0,00"},
        {2, 44, 50, "0,00"},
        {2, 44, 70, "0,00"},
        {2, 44, 82, "1.234,56"},
        {2, 47, 4, "TRANSPORTES RAPIDO LTDA - JOAO"},
        {2, 47, 58, "2"},
        {2, 47, 60, "ABC1234"},
        {2, 47, 75, "99.888.777/0001-66"},
        {2, 49, 4, "AV BRASIL 500"},
        {2, 49, 48, "VARZEA GRANDE"},
        {2, 49, 71, "MS"},
        {2, 49, 75, "132000111"},
        {2, 51, 10, "3"},
        {2, 51, 20, "CAIXAS"},
        {2, 51, 72, "   12,500"},
        {2, 51, 85, "   11,250"},
        {2, 53, 2, "Declaramos que o(s) produto(s) esta(ao) adequadamente embala"},
        // the order's note at (54, 10) stands over the declaration's second slice
        {2, 54, 2, "do(s) e "},
        {2, 54, 10, "ENTREGAR"},
        {2, 54, 18, "onado(s) para suportar os riscos de carregam"},
        {2, 55, 2, "ento, transporte, descarga e transbordo conf. Legislacao em "},
        {2, 56, 2, "vigor.Siga as instrucoes contidas no rotulo e bula. LOCAL DE"},
        {2, 57, 2, " DEVOLUCAO DE EMBALAGEM VAZIA:POSTO DE RECEBIMENTO DE EMBALA"},
        {2, 58, 2, "GENS"},
    };
    tabela.insert(tabela.end(), paginas.begin(), paginas.end());
    Posicoes(tabela);
}

TEST_F(Caspiro, InstalmentsByTheirIndex) {
    // A null descricao means a receivable with no index at all; impresso is the amount expected in
    // the first instalment place.
    struct Caso {
        const char* descricao;
        std::optional<double> valor;
        const char* impresso;
    };
    // The amount is 10 in each case. Real prints it unchanged although a value of 3 is on file,
    // DOLAR multiplies it by 5 to give 50,00, and no index leaves it as it is.
    for (const Caso c : {Caso{"Real", 3.0, "          10,00"}, Caso{"DOLAR", 5.0, "          50,00"},
                         Caso{nullptr, {}, "          10,00"}}) {
        SCOPED_TRACE(c.impresso);
        const double a = Carregada();
        Titulo(a, u"T-1"_qs, 10, 1);
        if (c.descricao) Indice(a, QString::fromLatin1(c.descricao), c.valor);
        Seleciona({a});
        NovaSaida();
        ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
        EXPECT_EQ(Em(1, 17, 31), QString::fromLatin1(c.impresso));
        // Indice inserts code 9 again in the next case, so both tables are emptied here, values
        // before the index they belong to.
        Executa(u"DELETE FROM \"TARVO_FIN.INDICE_VALOR\""_qs);
        Executa(u"DELETE FROM \"TARVO_FIN.INDICE\""_qs);
    }
}

TEST_F(Caspiro, ContinuedPagesAndProductObservations) {
    const double a = Carregada();
    // Sixteen products of 10,00 fill rows 21 to 36, hence 160,00 carried over. On page 2 the
    // amount brought forward takes row 22, so product 116 starts at row 23.
    Produtos(a, 17, {{"TOTAL_ITEM", 10.0}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 36, 2), u"115");
    EXPECT_EQ(Em(1, 38, 28), u"A TRANSPORTAR....    160,00");
    EXPECT_EQ(Em(1, 42, 82), u"******");
    EXPECT_EQ(Em(2, 22, 1), u"DE TRANSPORTE .....  160,00");
    EXPECT_EQ(Em(2, 23, 2), u"116");
    EXPECT_EQ(Em(2, 44, 82), u"1.234,56");

    const double b = Carregada();
    // The first page takes 16 of the 31 products. Later pages start at row 23 and have at most
    // fourteen rows up to 36, so one product is left for a third page.
    Produtos(b, 31);
    Seleciona({b});
    NovaSaida();
    ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, b));
    EXPECT_EQ(Paginas(), 3);
}

// An observation of up to 55 characters takes one line under its product, a longer
// one two; text rows (identifier 0) print nothing but count a line.
TEST_F(Caspiro, ProductObservationsTakeOneOrTwoLines) {
    const double a = Carregada();
    Produto(a, 1, {{"OBSERVACAO", QString(55, u'A')}});
    // 57 characters: the first 55 go on row 24 and the remaining "CD" on row 25.
    Produto(a, 2, {{"OBSERVACAO", QString(55, u'B') + u"CD"_qs}});
    Texto(a, {{"DESCRICAO", u"DESCONTO"}});
    Produto(a, 3);
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
    EXPECT_EQ(Em(1, 22, 7), QString(55, u'A'));
    EXPECT_EQ(FonteEm(22, 7), 64);
    EXPECT_EQ(Em(1, 23, 2), u"2");
    EXPECT_EQ(Em(1, 24, 7), QString(55, u'B'));
    EXPECT_EQ(Em(1, 25, 7), u"CD");
    // Row 26 directly follows the second observation line, so the text row added between the two
    // products leaves no gap on the paper.
    EXPECT_EQ(Em(1, 26, 2), u"3");
}

TEST_F(Caspiro, SkipsANumberEndingInSixZeros) {
    // The next number would be 2000000, which ends in six zeros, so the invoice must get 2000001.
    Executa(u"UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = 1999999"_qs);
    const double a = Carregada();
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
    EXPECT_EQ(Numero(a).AsFloat(), 2000001);
}

// A drawn number another printed invoice of the company already carries rolls the
// numbering back: the invoice is neither numbered nor marked.
TEST_F(Caspiro, ADrawnNumberAnotherPrintedInvoiceCarriesRollsBack) {
    // The sequence stands at 100, so the next draw gives exactly the number this printed invoice
    // holds.
    Nota(1, {{"NOTA_SAIDA", 101}, {"SITUACAO", u"I"}});
    const double a = Carregada();
    const double lote = Lote(a);
    Seleciona({a});
    const auto erro = Imprime(impressao_nota_saida_caspiro, a);
    ASSERT_TRUE(erro);
    // The message has to name the number in conflict. The checks after it cover each thing
    // numbering touches: mark, invoice number, sequence, ledger entry and printed document.
    EXPECT_TRUE(erro->contains(u"101"));
    EXPECT_EQ(Situacao(a), u"F");
    EXPECT_TRUE(Numero(a).IsNull());
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_TRUE(Documento(lote).IsNull());
    EXPECT_EQ(Documentos(), 0);
}

// The run's first invoice is marked and printed; the second draws a number another
// printed invoice carries, so it stops the run: its page is dropped, the first
// one's still goes to the printer.
TEST_F(Caspiro, AnInvoiceStoppingTheRunLeavesTheMarkedOnesToPrint) {
    // Only 102 is taken, so the first invoice of the run draws 101 without trouble and the second
    // one fails.
    Nota(1, {{"NOTA_SAIDA", 102}, {"SITUACAO", u"I"}});
    const double a = Carregada();
    Lote(a);
    const double b = Carregada();
    Lote(b);
    Seleciona({a, b});
    const auto erro = Imprime(impressao_nota_saida_caspiro, a);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"102")) << erro->toStdString();
    // Counts the marked invoices instead of naming one, so the test does not depend on which of
    // the two is printed first.
    EXPECT_EQ(QStringList({Situacao(a), Situacao(b)}).count(u"I"_qs), 1);
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

TEST_F(Caspiro, GivenNumberStampsTheLedgerAndFormControlDoublesTheStep) {
    // Each pair holds the form control setting and the number the screen should show after three
    // invoices. Starting at 5, a step of 1 stamps 5, 6, 7 and ends at 8; a step of 2 stamps 5, 7,
    // 9 and ends at 11.
    for (const auto& [controla, fim] : std::vector<std::pair<int, double>>{{0, 8}, {1, 11}}) {
        SCOPED_TRACE(controla);
        Executa(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = %1").arg(controla));
        const double a = Carregada({{"NOTA_SAIDA", 1}}), b = Carregada({{"NOTA_SAIDA", 2}}), c = Carregada({{"NOTA_SAIDA", 3}});
        const double la = Lote(a), lb = Lote(b), lc = Lote(c);
        Seleciona({a, b, c});
        // Both fields are set again in each pass because the run moves NumeroAtual on: after the
        // first pass it stands at 8.
        sessao->tela.NumeroInformado = 5;
        sessao->tela.NumeroAtual = 5;
        ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
        EXPECT_EQ(Documento(la).AsFloat(), 5);
        EXPECT_EQ(Documento(lb).AsFloat(), controla ? 7 : 6);
        EXPECT_EQ(Documento(lc).AsFloat(), controla ? 9 : 7);
        // The given number goes to the ledger only. The invoice keeps the 2 it came with, and the
        // company's sequence is not drawn from.
        EXPECT_EQ(Numero(b).AsFloat(), 2);
        EXPECT_EQ(sessao->tela.NumeroAtual, fim);
        EXPECT_EQ(Sequencia(1), 100);
    }
}

TEST_F(Caspiro, InvoicePrintedBeforeKeepsItsNumber) {
    const double a = Carregada({{"NOTA_SAIDA", 77}, {"SITUACAO", u"I"}});
    const double lote = Lote(a);
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_EQ(Documento(lote).AsFloat(), 77);
}

TEST_F(Caspiro, RuralPropertyReplacesTheClientsAddress) {
    db.Insert(u"TARVO_AGR.PROPRIEDADE_RURAL"_qs, {{"ID_PROPRIEDADE_RURAL", 4}, {"NOME", u"FAZENDA BOA VISTA"},
                                                {"ENDERECO", u"ROD. MT-010 KM 5"}, {"UF", u"MT"}, {"INSCRICAO_ESTADUAL", u"99887"}});
    // The property supplies name, address and state registration, while the taxpayer number still
    // comes from the client. Person type F with eleven digits selects the 123.456.789-09 mask
    // instead of the company one.
    const double a = Carregada({{"ID_PROPRIEDADE_RURAL", 4}}, {{"TIPO_PESSOA", u"F"}, {"CGC", u"12345678909"}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_caspiro, a));
    EXPECT_EQ(Em(1, 12, 2), u"FAZENDA BOA VISTA-ROD. MT-010 KM 5");
    EXPECT_EQ(Em(1, 14, 64), u"99887");
    EXPECT_EQ(Em(1, 10, 64), u"123.456.789-09");
}

TEST_F(Caspiro, CancelledSetUpNumbersNothing) {
    const double a = Carregada();
    Seleciona({a});
    // Returning false stands for the user cancelling the printer set-up. No number may have been
    // drawn by then, so the sequence stays at 100 and the invoice keeps its F.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_saida_caspiro, a), u"Abort");
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_EQ(Situacao(a), u"F");
}

}  // namespace
