// The Obrelin form: its own statement over the load items restricted to the key
// list, the set-up dialog once, continued pages with the running total, the
// number rules of a given first number and of the form control, and the mark.
#include "DocumentoUnico.h"
#include "U_Impressao_Nota_Saida_Obrelin.h"

namespace {

using U_Impressao_Nota_Saida_Obrelin::impressao_nota_saida_obrelin;

// Nota leaves the order off the load list and creates no load item, but this form's statement goes
// through both. The helpers here add them, so tests of this form start from Carregada instead of
// Nota.
class Obrelin : public documentounico::DocumentoUnico {
protected:
    // An invoice with its order on a load list, as the form's statement reaches it.
    double Carregada(const testsupport::ColumnValues& nota = {}, const testsupport::ColumnValues& cliente = {}) {
        const double chave = Nota(1, nota, cliente);
        // Nota gives the load list and the order the same key, so the single argument fills both
        // places.
        Executa(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = %1 WHERE SEQUENCIAL_PEDIDO = %1").arg(chave));
        ItemRomaneio(chave);
        return chave;
    }
    // The invoice key stands for the load list and the order as well. Calling this again for the
    // same invoice gives it a second load item, which joins to the same order and invoice.
    void ItemRomaneio(double nota) {
        db.Insert(u"TARVO_VEN.ITEM_ROMANEIO"_qs, {{"SEQUENCIAL_ITEM_ROMANEIO", ++itemRomaneio_}, {"SEQUENCIAL_ROMANEIO", nota},
                                                {"SEQUENCIAL_PEDIDO", nota}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"TIPO_ITEM", u"GE"}});
    }
    // The fixture's own key counter is private, so load items are numbered here, from 1.
    int itemRomaneio_ = 0;
};

// Two load items lead to the same invoice, so a statement that joined them without removing
// repeats would yield it twice. One document of one page shows that it is printed once.
TEST_F(Obrelin, OneInvoiceOnItsFormMarkedOnceWhateverItsLoadItems) {
    const double a = Carregada({{"NOTA_SAIDA", 4321}, {"PESO_BRUTO", 1234.5}}, {{"NUMERO", u"55"}});
    ItemRomaneio(a);
    Produto(a, 7, {{"QUANTIDADE", 3.0}, {"VALOR_UNITARIO", 1.25}, {"TOTAL_ITEM", 3.75}});
    Texto(a, {{"DESCRICAO", u"DESCONTO"}, {"TOTAL_ITEM", -1.0}});
    for (int i = 1; i <= 3; ++i) Titulo(a, QStringLiteral("4321-%1").arg(i), 100 * i, i);
    Executa(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET OBSERVACAO_NOTA = 'ENTREGAR\nNA DOCA' WHERE SEQUENCIAL_PEDIDO = %1").arg(a));
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_obrelin, a));
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 1);
    // The user is asked for the printer set-up a single time for the run.
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_EQ(Em(1, 2, 90), u"XX");
    EXPECT_EQ(Em(1, 3, 124), u"4321");
    EXPECT_EQ(Em(1, 7, 2), u"VENDA DE PRODUCAO DO ESTABELECIMENTO");
    EXPECT_EQ(Em(1, 7, 47), u"5101");
    EXPECT_EQ(Em(1, 10, 90), u"11.222.333/0001-81");
    // The client's street number, given as "55", is appended to the address.
    EXPECT_EQ(Em(1, 12, 2), u"RUA DAS FLORES 10 55");
    EXPECT_EQ(Em(1, 12, 125), u"02/12/2026");
    EXPECT_EQ(Em(1, 17, 2), u"4321-1");
    EXPECT_EQ(Em(1, 17, 66), u"4321-2");
    EXPECT_EQ(Em(1, 17, 108), u"               200,00");
    EXPECT_EQ(Em(1, 18, 2), u"4321-3");
    EXPECT_EQ(Em(1, 18, 24), u"03/01/2027");
    EXPECT_EQ(Em(1, 18, 44), u"               300,00");
    EXPECT_EQ(Em(1, 21, 1), u"       7");
    EXPECT_EQ(Em(1, 21, 84), u"  3,00");
    EXPECT_EQ(Em(1, 21, 95), u"        1,25");
    EXPECT_EQ(Em(1, 21, 119), u"          3,75");
    // Em returns the text as it was placed, leading blanks included. The placement table in the
    // next test looks at the printed grid instead and finds the same rate at column 134.
    EXPECT_EQ(Em(1, 21, 132), u"  12%");
    EXPECT_EQ(Em(1, 23, 15), u"DESCONTO");
    // Comes from the invoice's own product total, Nota's default of 1234.56, not from adding up
    // the rows, which would give a few units only.
    EXPECT_EQ(Em(1, 42, 114), u"             1.234,56");
    // Printed in place of a carrier's name when the order has none. The tax id below is then
    // empty, and only the separators of its mask remain.
    EXPECT_EQ(Em(1, 47, 2), u"O PROPRIO");
    EXPECT_EQ(Em(1, 47, 81), u"2");
    EXPECT_EQ(Em(1, 47, 107), u"../-");
    // Weights print with three decimals: 1234.5 becomes 1.234,500.
    EXPECT_EQ(Em(1, 51, 103), u"1.234,500");
    // The line break stored in the order's note is turned into a blank.
    EXPECT_EQ(Em(1, 54, 10), u"ENTREGAR NA DOCA");
    EXPECT_EQ(Em(1, 63, 124), u"4321");
    EXPECT_EQ(Situacao(a), u"I");
    EXPECT_EQ(sessao->tela.NumeroAtual, 4321);
}

// Two pages of the Obrelin form: the header on both, installments, a product
// row, an observation row and the carried amount with the continuation footer on
// the first; the amount brought forward, totals, carrier and order note on the
// last.
TEST_F(Obrelin, FormPrintsEveryPlacementOfBothPages) {
    const double a = Carregada({{"NOTA_SAIDA", 501}, {"SEQUENCIAL_TRANSPORTADORA", 1}, {"FRETE", 15.0}, {"DESPESAS_ACESSORIAS", 7.0},
                                {"VALOR_TOTAL_IPI", 3.0}, {"TOTAL_PRODUTOS", 1100.0}, {"QUANTIDADE_VOLUMES", 3}, {"ESPECIE_VOLUMES", u"CAIXAS"},
                                {"PESO_BRUTO", 12.5}, {"PESO_LIQUIDO", 11.25}},
                               {{"NUMERO", u"55"}});
    db.Insert(u"TARVO_VEN.TRANSPORTADORA"_qs,
              {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", u"TRANSPORTES RAPIDO LTDA"}, {"ENDERECO", u"AV BRASIL"},
               {"NUMERO", u"500"}, {"CIDADE", u"VARZEA GRANDE"}, {"UF", u"MS"}, {"CGC", u"99888777000166"},
               {"INSCRICAO_ESTADUAL", u"132000111"}});
    Executa(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_TRANSPORTADORA = 1, OBSERVACAO_NOTA = 'ENTREGAR\nNA DOCA' "
                           "WHERE SEQUENCIAL_PEDIDO = %1").arg(a));
    for (int i = 1; i <= 3; ++i) Titulo(a, QStringLiteral("501-%1").arg(i), 100 * i, i);
    Produto(a, 7);
    Texto(a, {{"OBSERVACAO_CORPO", u"OBS DO ITEM"}});
    Produtos(a, 16, {{"TOTAL_ITEM", 10.0}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_obrelin, a));
    ASSERT_EQ(Paginas(), 2);
    // Both pages are gathered into one table and checked by a single call, so one failure lists
    // all the misplaced texts together.
    std::vector<positions::Placement> tabela;
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> comum{
            {pagina, 2, 90, "XX"},
            {pagina, 3, 124, "501"},
            {pagina, 7, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {pagina, 7, 47, "5101"},
            {pagina, 10, 2, "CLIENTE DE TESTE LTDA"},
            {pagina, 10, 90, "11.222.333/0001-81"},
            {pagina, 10, 125, "01/12/2026"},
            {pagina, 12, 2, "RUA DAS FLORES 10 55"},
            {pagina, 12, 65, "CENTRO"},
            {pagina, 12, 104, "78000000"},
            {pagina, 12, 125, "02/12/2026"},
            {pagina, 14, 2, "CUIABA"},
            {pagina, 14, 84, "MT"},
            {pagina, 14, 90, "131234567"},
            {pagina, 63, 124, "501"},
        };
        tabela.insert(tabela.end(), comum.begin(), comum.end());
    }
    const std::vector<positions::Placement> paginas{
        {1, 17, 2, "501-1"},
        {1, 17, 24, "01/01/2027"},
        {1, 17, 44, "               100,00"},
        {1, 17, 66, "501-2"},
        {1, 17, 88, "02/01/2027"},
        {1, 17, 108, "               200,00"},
        {1, 18, 2, "501-3"},
        {1, 18, 24, "03/01/2027"},
        {1, 18, 44, "               300,00"},
        {1, 21, 1, "       7"},
        {1, 21, 10, "PRODUTO 7"},
        {1, 21, 67, "000"},
        {1, 21, 74, "KG"},
        {1, 21, 84, "  2,00"},
        {1, 21, 95, "        5,00"},
        {1, 21, 119, "         52,50"},
        {1, 21, 134, "12%"},  // right-aligned in 5 from 132, whose blanks leave the total's last digit
        {1, 23, 15, "OBS DO ITEM"},
        {1, 38, 1, "     114"},
        {1, 39, 28, "A TRANSPORTAR....    202,50"},
        {1, 42, 14, "******"},
        {1, 42, 40, "******"},
        {1, 42, 63, "******"},
        {1, 42, 93, "******"},
        {1, 42, 123, "******"},
        {1, 44, 14, "******"},
        {1, 44, 40, "******"},
        {1, 44, 63, "******"},
        {1, 44, 93, "******"},
        {1, 44, 123, "******"},
        {1, 47, 6, QString(16, u'*')},
        {1, 47, 82, "***"},
        {1, 47, 87, QString(8, u'*')},
        {1, 47, 102, "***"},
        {1, 47, 114, QString(8, u'*')},
        {1, 49, 6, QString(16, u'*')},
        {1, 49, 65, QString(16, u'*')},
        {1, 49, 102, "***"},
        {1, 49, 114, QString(9, u'*')},
        {1, 51, 6, "***"},
        {1, 51, 28, "*****"},
        {1, 51, 103, QString(7, u'*')},
        {1, 51, 127, QString(7, u'*')},
        {2, 17, 2, "     "},  // installments on the first page only
        {2, 21, 10, "DE TRANSPORTE .....  202,50"},
        {2, 22, 1, "     115"},
        {2, 42, 10, "       1.000,00"},
        {2, 42, 35, "         120,00"},
        {2, 42, 72, "0,00"},
        {2, 42, 99, "0,00"},
        {2, 42, 114, "             1.100,00"},
        {2, 44, 10, "          15,00"},
        {2, 44, 72, "0,00"},
        {2, 44, 91, "        3,00"},
        {2, 44, 114, "             1.234,56"},
        {2, 47, 2, "TRANSPORTES RAPIDO LTDA"},
        {2, 47, 81, "2"},
        {2, 47, 85, "ABC1234"},
        {2, 47, 107, "99.888.777/0001-66"},
        {2, 49, 2, "AV BRASIL 500"},
        {2, 49, 64, "VARZEA GRANDE"},
        {2, 49, 101, "MS"},
        {2, 49, 107, "132000111"},
        {2, 51, 4, "3"},
        {2, 51, 21, "CAIXAS"},
        {2, 51, 103, "   12,500"},
        {2, 51, 126, "   11,250"},
        {2, 54, 10, "ENTREGAR NA DOCA"},
    };
    tabela.insert(tabela.end(), paginas.begin(), paginas.end());
    Posicoes(tabela);
}

TEST_F(Obrelin, ContinuedPagesCarryTheRunningTotal) {
    struct Caso {
        int linhas, paginas;
    };
    for (const Caso c : {Caso{17, 1}, Caso{18, 2}, Caso{19, 2}, Caso{36, 3}}) {
        SCOPED_TRACE(c.linhas);
        const double a = Carregada();
        Produtos(a, c.linhas, {{"TOTAL_ITEM", 10.0}});
        Seleciona({a});
        NovaSaida();
        ASSERT_FALSE(Imprime(impressao_nota_saida_obrelin, a));
        ASSERT_EQ(Paginas(), c.paginas);
        if (c.linhas == 17) {
            EXPECT_EQ(Em(1, 37, 1), u"     116");
            EXPECT_EQ(Em(1, 39, 28), u"");
            continue;
        }
        // From here on page one is full, with products 100 to 117 at 10.00 each, so 180.00 is
        // carried in every remaining case.
        EXPECT_EQ(Em(1, 38, 1), u"     117");
        EXPECT_EQ(Em(1, 39, 28), u"A TRANSPORTAR....    180,00");
        EXPECT_EQ(Em(1, 42, 14), u"******");
        EXPECT_EQ(Em(1, 51, 127), u"*******");
        EXPECT_EQ(Em(2, 2, 90), u"XX");
        // The second page has no rows at all, so the line brought forward is left out too; the
        // page exists for the header and the totals.
        if (c.linhas == 18) {
            EXPECT_EQ(Em(2, 21, 10), u"");
        }
        if (c.linhas == 19) {
            EXPECT_EQ(Em(2, 21, 10), u"DE TRANSPORTE .....  180,00");
            EXPECT_EQ(Em(2, 22, 1), u"     118");
        }
        // The carried amount is cumulative, not per page: after page two it covers 18 + 17 rows,
        // 350.00. The 36th product, 135, is alone on page three.
        if (c.linhas == 36) {
            EXPECT_EQ(Em(2, 38, 1), u"     134");
            EXPECT_EQ(Em(2, 39, 28), u"A TRANSPORTAR....    350,00");
            EXPECT_EQ(Em(3, 21, 10), u"DE TRANSPORTE .....  350,00");
            EXPECT_EQ(Em(3, 22, 1), u"     135");
        }
        // Whatever the number of rows, the totals stand on the last page and come from the
        // invoice, not from the running total.
        EXPECT_EQ(Em(c.paginas, 42, 114), u"             1.234,56");
    }
}

// With a given first number and the form control on, every invoice takes two
// numbers; one printed before keeps its own and its mark.
TEST_F(Obrelin, GivenNumberAdvancesByMarkAndFormControl) {
    Executa(u"UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = 1"_qs);
    const double a = Carregada({{"NOTA_SAIDA", 1}});
    const double b = Carregada({{"NOTA_SAIDA", 2}, {"SITUACAO", u"I"}, {"SERIE", u"7"}});
    const double c = Carregada({{"NOTA_SAIDA", 3}});
    Seleciona({a, b, c});
    // The given number and the running one both start at 500; the form then moves only forward
    // from there.
    sessao->tela.NumeroInformado = 500;
    sessao->tela.NumeroAtual = 500;
    ASSERT_FALSE(Imprime(impressao_nota_saida_obrelin, a));
    // The given number replaces the 1 stored on the invoice. The three invoices follow one another
    // as pages of one document, so page 2 belongs to b.
    EXPECT_EQ(Em(1, 3, 124), u"500");
    EXPECT_EQ(Em(2, 3, 124), u"2");
    // Between a and c the number moves by three: two for a, one for its mark and one for the form
    // control, and one for b, which is not marked again but still uses up a form. Then c takes two
    // more, 503 to 505.
    EXPECT_EQ(Em(3, 3, 124), u"503");
    EXPECT_EQ(sessao->tela.NumeroAtual, 505);
    const QString serie = u"SELECT SERIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"_qs;
    // Marking writes series U on an invoice. The reprinted one is not marked, so it keeps its 7.
    EXPECT_EQ(Coluna(serie, a).AsString(), u"U");
    EXPECT_EQ(Coluna(serie, b).AsString(), u"7");
    EXPECT_EQ(Coluna(serie, c).AsString(), u"U");
}

// The leading 1 of 1234567 is cut, leaving the six digits the place has room for.
TEST_F(Obrelin, LongNumberPrintsItsLastSixDigits) {
    const double a = Carregada({{"NOTA_SAIDA", 1234567}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_obrelin, a));
    EXPECT_EQ(Em(1, 3, 124), u"234567");
}

TEST_F(Obrelin, CancelledSetUpMarksNothing) {
    const double a = Carregada();
    Seleciona({a});
    // Answering false stands for the user closing the set-up dialog. The form must stop before it
    // opens a document or writes a mark, so the invoice stays in situation F.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_saida_obrelin, a), u"Abort");
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(a), u"F");
}

// The screen's selection text never reaches the statement: the keys come from the
// key list, so a text that would widen the selection changes nothing.
TEST_F(Obrelin, SelectionTextIsNeverPastedIntoTheStatement) {
    const double a = Carregada();
    // Never selected, this invoice is there only to be caught: were the text below used as a
    // condition it would match every row, b would add a second page and its situation would turn
    // to I.
    const double b = Carregada();
    Seleciona({a});
    // Set after Seleciona, so the key list already holds a alone and only the text is changed.
    sessao->tela.Selecao = u"0) OR (1 = 1"_qs;
    ASSERT_FALSE(Imprime(impressao_nota_saida_obrelin, a));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Situacao(b), u"F");
}

// The carrier has two tax ids, one in its own CGC column and one in the linked entity, and the
// entity's is the one printed. Its 11 digits take the person's mask, 987.654.321-00; without an
// entity, as in the two-page test, the 14-digit CGC is used.
TEST_F(Obrelin, CarrierTaxIdFromItsRegistryEntity) {
    db.Insert(u"TARVO_VEN.ENTIDADE"_qs, {{"ID_ENTIDADE", 9}, {"TIPO_ENTIDADE", u"F"}, {"CPF_CNPJ", u"98765432100"}});
    db.Insert(u"TARVO_VEN.TRANSPORTADORA"_qs, {{"SEQUENCIAL_TRANSPORTADORA", 3}, {"RAZAO_SOCIAL", u"TRANSPORTES ACME"},
                                             {"ID_ENTIDADE", 9}, {"CGC", u"44555666000177"}});
    const double a = Carregada();
    Executa(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_TRANSPORTADORA = 3 WHERE SEQUENCIAL_PEDIDO = %1").arg(a));
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_obrelin, a));
    EXPECT_EQ(Em(1, 47, 2), u"TRANSPORTES ACME");
    EXPECT_EQ(Em(1, 47, 107), u"987.654.321-00");
}

}  // namespace
