// The Monsaro and Calveno plant layouts: the places where their forms differ
// from the firm's, the receivable slots, guideline blocks, the producer line
// and Monsaro's packing list.
#include "NotaFixture.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Monsaro.h"

namespace {

using notafixture::Layout;
using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Cumbrel_Calveno::impressao_nota_saida_cumbrel_calveno;
using U_Impressao_Nota_Saida_Cumbrel_Monsaro::impressao_nota_saida_cumbrel_monsaro;

// Prints invoices on the Monsaro and Calveno layouts and compares the text recorded at given lines
// and columns with what each form expects. A test fills the fixture's database with an invoice and
// its rows, selects the invoice, runs the layout through Imprime and then reads the output with
// At, FonteEm or Posicoes. Rows and parameters have to be in place before Imprime, since the
// checks look only at what that run produced. Company 4 goes with Monsaro and company 5 with
// Calveno throughout. ImprimeNota bundles the whole sequence for tests that need one product, some
// receivables and perhaps a special client.
class Plantas : public NotaFixture {
protected:
    // An invoice of the plant with one product and `titulos` receivables, printed.
    double ImprimeNota(Layout layout, int empresa, int titulos = 0, const testsupport::ColumnValues& cliente = {}) {
        const double nota = Nota(empresa, {{"QUANTIDADE_VOLUMES", 4}, {"PESO_BRUTO", 30.0}}, cliente);
        Produto(nota, 4711);
        // Receivable i is worth 10 * i and falls due on day i, so a printed slot tells which
        // receivable filled it: the fourth shows 40,00 and the fifth 05/01/2027.
        for (int i = 1; i <= titulos; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 10.0 * i, i);
        Seleciona({nota});
        const auto erro = Imprime(layout, nota);
        // Imprime returns an error text on failure and nothing on success. The message after << is
        // evaluated only when the expectation fails, so erro is dereferenced only when it holds a
        // text.
        EXPECT_FALSE(erro) << erro->toStdString();
        return nota;
    }
};

// Each plant's form with every block: header, receivables, each kind of item
// row, an observation row, the freight line, totals, carrier, producer line,
// ICMS summary, guideline price, classification, receipt stub, and Monsaro's
// driver and packing list. (Calveno's driver line is its first guideline
// price's place, so the load has no driver there.)
TEST_F(Plantas, EachPlantPrintsEveryPlacementOfItsForm) {
    struct Planta {
        const char* nome;
        Layout layout;
        int empresa;
        // Page, line, column and exact text. The second entry must stay the invoice number in both
        // tables, because the font check at the end of the test takes its place from tabela[1].
        std::vector<positions::Placement> tabela;
    };
    const Planta plantas[] = {
        {"Monsaro", impressao_nota_saida_cumbrel_monsaro, 4, {
            {1, 3, 87, "XX"},
            {1, 3, 120, "000101"},
            {1, 8, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {1, 8, 48, "5.101"},
            {1, 11, 5, "CLIENTE DE TESTE LTDA"},
            {1, 11, 92, "11.222.333/0001-81"},
            {1, 11, 123, "01/12/2026"},
            {1, 13, 5, "RUA DAS FLORES 10"},
            {1, 13, 81, "CENTRO"},
            {1, 13, 104, "78000000"},
            {1, 13, 123, "02/12/2026"},
            {1, 15, 5, "CUIABA"},
            {1, 15, 61, "6533330000"},
            {1, 15, 83, "MT"},
            {1, 15, 92, "131234567"},
            {1, 15, 123, "08:30"},
            {1, 17, 12, "101-1"},
            {1, 17, 38, "01/01/2027"},
            {1, 17, 57, "    100,00"},
            {1, 17, 79, "101-2"},
            {1, 17, 104, "02/01/2027"},
            {1, 17, 123, "    200,00"},
            {1, 18, 12, "101-3"},
            {1, 18, 38, "03/01/2027"},
            {1, 18, 57, "    300,00"},
            {1, 18, 79, "101-4"},
            {1, 18, 104, "04/01/2027"},
            {1, 18, 123, "    400,00"},
            {1, 19, 79, "101-5"},
            {1, 19, 104, "05/01/2027"},
            {1, 19, 123, "    500,00"},
            {1, 22, 6, "   4711"},
            {1, 22, 16, "PRODUTO 4711"},
            {1, 22, 68, "    002"},
            {1, 22, 78, "000"},
            {1, 22, 82, "KG"},
            {1, 22, 91, "  10,50"},
            {1, 22, 104, "      5,00"},
            {1, 22, 122, "     52,50"},
            {1, 22, 134, "12,0"},
            {1, 23, 16, "DESCONTO ESPECIAL"},
            {1, 23, 122, "      7,50"},
            {1, 24, 16, "OBS DO ITEM"},
            {1, 24, 122, "      1,25"},
            {1, 25, 16, "OBSERVACAO FISCAL"},
            {1, 27, 16, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"},
            {1, 43, 21, "1.000,00"},
            {1, 43, 46, "120,00"},
            {1, 43, 75, "0,00"},
            {1, 43, 101, "0,00"},
            {1, 43, 126, "1.100,00"},
            {1, 45, 21, "0,00"},
            {1, 45, 46, "0,00"},
            {1, 45, 75, "7,00"},
            {1, 45, 101, "3,00"},
            {1, 45, 126, "1.234,56"},
            {1, 48, 5, "TRANSPORTES RAPIDO LTDA"},
            {1, 48, 89, "1"},
            {1, 48, 92, "ABC1234"},
            {1, 48, 120, "99888777000166"},
            {1, 50, 5, "AV BRASIL 500"},
            {1, 50, 74, "VARZEA GRANDE"},
            {1, 50, 102, "MS"},
            {1, 50, 120, "132000111"},
            {1, 52, 11, "3"},
            {1, 52, 32, "CAIXAS"},
            {1, 52, 52, "MARCA X"},
            {1, 52, 100, "12,50"},
            {1, 52, 120, "11,25"},
            {1, 54, 30, "Pedido No. - 3"},
            {1, 55, 5, "MERCADORIA PRODUZIDA POR CUMBREL 4 SIF 14"},
            {1, 55, 54, "   5101"},
            {1, 55, 63, "    1.000,00"},
            {1, 55, 76, "VENDA             "},
            {1, 55, 95, "      120,00"},
            {1, 55, 111, "12,00"},
            {1, 56, 5, "Pauta Fiscal:"},
            {1, 57, 5, "Produto   Valor Pauta"},
            {1, 58, 5, "   4711"},
            {1, 58, 14, "        8,00"},
            {1, 62, 54, "A123-02023000"},
            {1, 63, 5, "Motorista: JOAO MOTORISTA"},
            {1, 66, 20, "01/12/2026"},
            {1, 66, 36, "Cliente: CLIENTE DE TESTE LTDA"},
            {1, 66, 90, "Valor Total: 1.234,56"},
            {1, 66, 118, "000101"},
            {1, 70, 11, "CLIENTE DE TESTE LTDA"},
            {1, 70, 75, "1003/000101"},
            {1, 70, 114, "01/12/2026"},
            {1, 72, 9, "   4711"},
            {1, 72, 17, "PRODUTO 4711"},
            {1, 72, 101, "  10,50"},
            {1, 72, 108, "      5,00"},
            {1, 72, 122, "     52,50"},
        }},
        {"Calveno", impressao_nota_saida_cumbrel_calveno, 5, {
            {1, 2, 85, "XX"},
            {1, 2, 120, "000101"},
            {1, 7, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {1, 7, 47, "5.101"},
            {1, 10, 5, "CLIENTE DE TESTE LTDA"},
            {1, 11, 88, "11.222.333/0001-81"},
            {1, 11, 123, "01/12/2026"},
            {1, 12, 5, "RUA DAS FLORES 10"},
            {1, 13, 81, "CENTRO"},
            {1, 13, 103, "78000000"},
            {1, 13, 123, "02/12/2026"},
            {1, 14, 5, "CUIABA"},
            {1, 15, 61, "6533330000"},
            {1, 15, 81, "MT"},
            {1, 15, 92, "131234567"},
            {1, 15, 123, "08:30"},
            {1, 17, 12, "101-1"},
            {1, 17, 38, "01/01/2027"},
            {1, 17, 57, "    100,00"},
            {1, 17, 79, "101-2"},
            {1, 17, 104, "02/01/2027"},
            {1, 17, 123, "    200,00"},
            {1, 18, 12, "101-3"},
            {1, 18, 38, "03/01/2027"},
            {1, 18, 57, "    300,00"},
            {1, 18, 79, "101-4"},
            {1, 18, 104, "04/01/2027"},
            {1, 18, 123, "    400,00"},
            {1, 21, 6, "   4711"},
            {1, 21, 16, "PRODUTO 4711"},
            {1, 21, 72, "    002"},
            {1, 21, 83, "000"},
            {1, 21, 87, "KG"},
            {1, 21, 91, "  10,50"},
            {1, 21, 100, "      5,00"},
            {1, 21, 118, "     52,50"},
            {1, 21, 133, "12,0"},
            {1, 22, 16, "DESCONTO ESPECIAL"},
            {1, 22, 122, "      7,50"},
            {1, 23, 16, "OBS DO ITEM"},
            {1, 23, 122, "      1,25"},
            {1, 24, 16, "OBSERVACAO FISCAL"},
            {1, 26, 16, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"},
            {1, 39, 21, "1.000,00"},
            {1, 39, 46, "120,00"},
            {1, 39, 75, "0,00"},
            {1, 39, 101, "0,00"},
            {1, 39, 126, "1.100,00"},
            {1, 41, 21, "0,00"},
            {1, 41, 46, "0,00"},
            {1, 41, 75, "7,00"},
            {1, 41, 101, "3,00"},
            {1, 41, 126, "1.234,56"},
            {1, 45, 5, "TRANSPORTES RAPIDO LTDA"},
            {1, 45, 89, "1"},
            {1, 45, 92, "ABC1234"},
            {1, 45, 120, "99888777000166"},
            {1, 46, 5, "AV BRASIL 500"},
            {1, 47, 74, "VARZEA GRANDE"},
            {1, 47, 102, "MS"},
            {1, 47, 120, "132000111"},
            {1, 48, 11, "3"},
            {1, 48, 32, "CAIXAS"},
            {1, 48, 52, "MARCA X"},
            {1, 49, 100, "12,50"},
            {1, 49, 120, "11,25"},
            {1, 50, 30, "Pedido No. - 3"},
            {1, 51, 5, "MERCADORIA PRODUZIDA POR CUMBREL 5 SIF 15"},
            {1, 51, 54, "   5101"},
            {1, 51, 63, "    1.000,00"},
            {1, 51, 76, "VENDA             "},
            {1, 51, 95, "      120,00"},
            {1, 51, 111, "12,00"},
            {1, 59, 5, "Pauta Fiscal:"},
            {1, 60, 5, "Produto   Valor Pauta"},
            {1, 61, 5, "   4711"},
            {1, 61, 14, "        8,00"},
            {1, 59, 54, "A123-02023000"},
            {1, 64, 20, "01/12/2026"},
            {1, 64, 36, "Cliente: CLIENTE DE TESTE LTDA"},
            {1, 64, 90, "Valor Total: 1.234,56"},
            {1, 64, 118, "000101"},
        }},
    };
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    Motorista();
    // Builds each company's name from its code, so the producer line shows whose data was read:
    // CUMBREL 4 on Monsaro, CUMBREL 5 on Calveno.
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'CUMBREL ' || CODIGO_EMPRESA"));
    for (const Planta& p : plantas) {
        SCOPED_TRACE(p.nome);
        // Empties the table at the start of each pass, so that no rows from the first plant's pass
        // are left for the second.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double nota = NotaCheia(p.empresa);  // the first one's load list is 1003
        // The load list carries the same key as the invoice, which is why nota picks the row here.
        // Driver 9 gives the line "Motorista: JOAO MOTORISTA" in the Monsaro table.
        if (p.empresa == 4) db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ROMANEIO\" SET CODIGO_MOTORISTA = 9 WHERE SEQUENCIAL_ROMANEIO = %1").arg(nota));
        // Gives every order its own key as number before this invoice's order is set to 3. Without
        // the reset, the first plant's order would still be number 3 during the second pass. Both
        // tables can then expect "Pedido No. - 3" although the two invoices have different keys.
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET NUMERO_PEDIDO = SEQUENCIAL_PEDIDO"));
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET NUMERO_PEDIDO = 3 WHERE SEQUENCIAL_PEDIDO = %1").arg(nota));
        // Five receivables for both plants: Monsaro has a slot for each, while Calveno's table
        // stops at the fourth, 400,00.
        for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 100.0 * i, i);
        Produto(nota, 4711, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
        // Takes the product keys from the item rows just written instead of spelling them out, so
        // it has to run after Produto. The guideline price of 8 lies above the item's unit price
        // of 5,00 and prints as "        8,00".
        db.Exec(QStringLiteral("INSERT INTO \"TARVO_VEN.TABELA_PRECO_PRODUTO\" SELECT 7, SEQUENCIAL_PRODUTO, 8 FROM "
                               "\"TARVO_VEN.ITEM_SAIDA_PRODUTO\" WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(nota));
        Textos(nota);
        ObservacaoFiscal(nota);
        ResumoIcms(nota);
        Seleciona({nota});
        ASSERT_FALSE(Imprime(p.layout, nota));
        Posicoes(p.tabela);
        EXPECT_EQ(FonteEm(p.tabela[1].line, p.tabela[1].column), 8);
    }
}

TEST_F(Plantas, MonsaroPrintsFiveReceivablesCalvenoFour) {
    ImprimeNota(impressao_nota_saida_cumbrel_monsaro, 4, 6);
    EXPECT_EQ(At(17, 12), u"101-1");
    EXPECT_EQ(At(17, 79), u"101-2");
    EXPECT_EQ(At(18, 12), u"101-3");
    EXPECT_EQ(At(18, 123), u"     40,00");
    EXPECT_EQ(At(19, 12), u"");
    EXPECT_EQ(At(19, 79), u"101-5");
    EXPECT_EQ(At(19, 104), u"05/01/2027");
    EXPECT_EQ(At(20, 12), u"");

    // From here on At sees the Calveno print: place (19, 79), where Monsaro showed 101-5, must now
    // be empty.
    ImprimeNota(impressao_nota_saida_cumbrel_calveno, 5, 6);
    EXPECT_EQ(At(18, 79), u"101-4");
    EXPECT_EQ(At(19, 79), u"");
    EXPECT_EQ(At(19, 12), u"");
}

TEST_F(Plantas, CalvenoGuidelinePricesStartUnderTheHeadingThenFillBlocks) {
    const double nota = Nota(5);
    for (int i = 0; i < 6; ++i) {
        Produto(nota, 10 + i, {{"VALOR_UNITARIO", 1.0}});
        // The prices are keyed 1002 to 1007, so the test relies on the six products getting just
        // these keys after the invoice. Another record created before or within the loop could
        // shift them and leave a product without its price.
        db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
                  {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", 1002 + i}, {"PRECO", 2.0}});
    }
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel_calveno, nota));
    EXPECT_EQ(At(59, 5), u"Pauta Fiscal:");
    EXPECT_EQ(At(60, 5), u"Produto   Valor Pauta");
    EXPECT_EQ(At(61, 5), u"     10");
    EXPECT_EQ(At(61, 14), u"        2,00");
    const std::pair<int, int> lugares[] = {{58, 32}, {59, 32}, {60, 32}, {61, 32}, {58, 59}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(At(lugares[i].first, lugares[i].second), QStringLiteral("     %1").arg(11 + i)) << i;
    EXPECT_EQ(At(57, 32), u"");  // later blocks have no heading
}

TEST_F(Plantas, MonsaroGuidelineBlocksHaveHeadings) {
    const double nota = Nota(4);
    for (int i = 0; i < 5; ++i) {
        Produto(nota, 10 + i, {{"VALOR_UNITARIO", 1.0}});
        db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
                  {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", 1002 + i}, {"PRECO", 2.0}});
    }
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel_monsaro, nota));
    EXPECT_EQ(At(56, 5), u"Pauta Fiscal:");
    EXPECT_EQ(At(57, 5), u"Produto   Valor Pauta");
    EXPECT_EQ(At(58, 5), u"     10");
    EXPECT_EQ(At(61, 5), u"     13");
    EXPECT_EQ(At(57, 32), u"Produto   Valor Pauta");
    EXPECT_EQ(At(58, 32), u"     14");
    EXPECT_EQ(At(58, 41), u"        2,00");
}

TEST_F(Plantas, LongProducerTextTakesTwoLinesAndSuframaWritesOverTheFirstOnMonsaro) {
    // The update has no WHERE, so Calveno's company gets the same long name and the second half of
    // the test can reuse the same text.
    db.Connection().Execute(QStringLiteral(
        "UPDATE TARVO_FIS.EMPRESA SET RAZAO_SOCIAL = 'FRIGORIFICO CUMBREL DA PLANTA DE MONSARO S/A', SIF = '4040'"));
    ImprimeNota(impressao_nota_saida_cumbrel_monsaro, 4, 0,
                {{"SUFRAMA", u"998877"}, {"DATA_VALIDADE_SUFRAMA", QDate(2027, 1, 1)}});
    const QString texto = QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO CUMBREL DA PLANTA DE MONSARO S/A SIF 4040");
    // At yields a single text for a place, but here two are written to (55, 5). Collecting them
    // from the raw list keeps both, in the order they were printed.
    std::vector<QString> em55;
    for (const auto& t : sessao->saida->Texts())
        if (t.line == 55 && t.column == 5) em55.push_back(t.text);
    // An assertion rather than an expectation, because the next lines index both entries.
    ASSERT_EQ(em55.size(), 2u);
    // The text is cut after 48 characters, wherever that falls. Here "MERCADORIA PRODUZIDA POR
    // FRIGORIFICO CUMBREL DA " is exactly 48 long with its last blank, so "PLANTA DE MONSARO S/A
    // SIF 4040" goes to the next line.
    EXPECT_EQ(em55[0], texto.left(48));
    EXPECT_EQ(em55[1], u"CADASTRO SUFRAMA Nº 998877");
    EXPECT_EQ(At(56, 5), texto.mid(48));

    ImprimeNota(impressao_nota_saida_cumbrel_calveno, 5);
    EXPECT_EQ(At(51, 5), texto.left(48));
    EXPECT_EQ(At(52, 5), texto.mid(48));
}

TEST_F(Plantas, MonsaroPackingListLeavesTheLineOfATextRowEmpty) {
    const double nota = Nota(4, {{"SEQUENCIAL_ROMANEIO", 77}});
    db.Insert(QStringLiteral("TARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", 77}});
    Produto(nota, 1);
    Texto(nota, {{"DESCRICAO", u"DESCRICAO"}});
    Produto(nota, 2);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel_monsaro, nota));
    EXPECT_EQ(At(70, 11), u"CLIENTE DE TESTE LTDA");
    // Load list key and invoice number, joined by a slash; 77 is the key given to the invoice and
    // the ROMANEIO row above.
    EXPECT_EQ(At(70, 75), u"77/000101");
    EXPECT_EQ(At(70, 114), u"01/12/2026");
    EXPECT_EQ(At(72, 9), u"      1");
    EXPECT_EQ(At(72, 17), u"PRODUTO 1");
    EXPECT_EQ(At(72, 101), u"  10,50");
    // The text row prints nothing but still uses up its line, so the second product lands on 74,
    // not 73.
    EXPECT_EQ(At(73, 17), u"");
    EXPECT_EQ(At(74, 9), u"      2");
    EXPECT_EQ(At(74, 122), u"     52,50");
}

}  // namespace
