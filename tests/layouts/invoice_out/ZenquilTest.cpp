// The Zenquil, Pelumbo and Murivel numbered forms: where each member prints its
// header, receivables, items and totals, the limit of 20 counted lines, the
// fiscal block, Murivel's driver, and the numbering guard of the shared run.
#include "NotaFixture.h"
#include "U_ImpressaoNotaSaidaPelumbo.h"
#include "U_Impressao_Nota_Saida.h"
#include "U_Impressao_Nota_Saida_Murivel.h"
#include "U_Impressao_Nota_Saida_Zenquil.h"
#include "platform/db/Params.h"

namespace {

using notafixture::Layout;
using notafixture::NotaFixture;
using U_ImpressaoNotaSaidaPelumbo::ImpressaoNotaSaidaPelumbo;
using U_Impressao_Nota_Saida_Murivel::impressao_nota_saida_murivel;
using U_Impressao_Nota_Saida_Zenquil::impressao_nota_saida_zenquil;

// The tests read a page with At(line, column) and, when a run has several invoices, a third
// argument that picks one by its place in the run, starting at 0. Campo and NumeroTitulo read back
// what numbering stored, so the paper can be compared with the database.
class Zenquil : public NotaFixture {
protected:
    // Takes the column name as part of the statement text and returns its value as text, so a
    // stored number is compared as "101" rather than 101.
    QString Campo(const char* coluna, double nota) {
        return Coluna(QStringLiteral("SELECT %1 FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave")
                          .arg(QString::fromLatin1(coluna)),
                      nota)
            .AsString();
    }
    // Returns the lowest receivable number linked to the invoice, compared as text. With 101-1 to
    // 101-5 that is 101-1, enough to see whether the numbers were rewritten in the database and
    // not just on paper.
    QString NumeroTitulo(double nota) {
        return Coluna(QStringLiteral("SELECT MIN(T.NUMERO_TITULO) FROM \"TARVO_FIN.TITULO_RECEBER\" T, "
                                     "\"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" R WHERE R.SEQUENCIAL_TITULO_RECEBER = "
                                     "T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = :chave"),
                      nota)
            .AsString();
    }
};

// Each member's form: header, four receivables, product, description and
// observation rows, the observation line, totals, carrier, ICMS summary, list
// prices and classifications, all on one page.
TEST_F(Zenquil, EachMemberPrintsEveryPlacementOfItsForm) {
    // One member of the family with its complete page. The same invoice data goes through each of
    // them, so differences between the tables are differences between the forms.
    struct Membro {
        const char* nome;
        Layout layout;
        std::vector<positions::Placement> tabela;
    };
    // The order of the members matters: they draw 101, 102 and 103 in turn, and these numbers
    // appear in the header and in the four receivables of each table. The first entry of a table
    // must also stay a text printed in font 8, because the font check below uses its position.
    const Membro membros[] = {
        {"Zenquil", impressao_nota_saida_zenquil, {
            {1, 4, 106, "000101"},
            {1, 6, 108, "XX"},
            {1, 14, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {1, 14, 58, "5.101"},
            {1, 18, 12, "CLIENTE DE TESTE LTDA"},
            {1, 18, 110, "11.222.333/0001-81"},
            {1, 18, 149, "01/12/2026"},
            {1, 21, 12, "RUA DAS FLORES 10"},
            {1, 21, 86, "CENTRO"},
            {1, 21, 120, "78000000"},
            {1, 20, 149, "02/12/2026"},
            {1, 23, 12, "CUIABA"},
            {1, 23, 66, "6533330000"},
            {1, 23, 97, "MT"},
            {1, 23, 104, "131234567"},
            {1, 26, 59, "               101-1"},
            {1, 28, 59, "          01/01/2027"},
            {1, 29, 59, "              100,00"},
            {1, 26, 85, "               101-2"},
            {1, 28, 85, "          02/01/2027"},
            {1, 29, 85, "              200,00"},
            {1, 26, 113, "               101-3"},
            {1, 28, 113, "          03/01/2027"},
            {1, 29, 113, "              300,00"},
            {1, 26, 139, "               101-4"},
            {1, 28, 139, "          04/01/2027"},
            {1, 29, 139, "              400,00"},
            {1, 35, 11, "   4711"},
            {1, 35, 20, "PRODUTO 4711"},
            {1, 35, 79, "    002"},
            {1, 35, 91, "000"},
            {1, 35, 99, "KG"},
            {1, 35, 109, "  10,50"},
            {1, 35, 124, "      5,00"},
            {1, 35, 145, "     52,50"},
            {1, 35, 157, "12,0"},
            {1, 36, 11, "   4712"},
            {1, 37, 11, "   4713"},
            {1, 38, 11, "   4714"},
            {1, 39, 11, "   4715"},
            {1, 40, 20, "DESCONTO ESPECIAL"},
            {1, 40, 145, "      7,50"},
            {1, 41, 20, "OBS DO ITEM"},
            {1, 42, 20, "OBSERVACAO FISCAL"},
            {1, 61, 23, "1.000,00"},
            {1, 61, 52, "120,00"},
            {1, 61, 83, "0,00"},
            {1, 61, 111, "0,00"},
            {1, 61, 141, "1.100,00"},
            {1, 64, 23, "0,00"},  // the last row is a text row: no freight type
            {1, 64, 52, "0,00"},
            {1, 64, 83, "7,00"},
            {1, 64, 111, "3,00"},
            {1, 64, 141, "1.234,56"},
            {1, 68, 12, "TRANSPORTES RAPIDO LTDA"},
            {1, 68, 99, "1"},
            {1, 68, 104, "ABC1234"},
            {1, 68, 133, "99888777000166"},
            {1, 71, 12, "AV BRASIL 500"},
            {1, 71, 87, "VARZEA GRANDE"},
            {1, 71, 127, "MS"},
            {1, 71, 133, "132000111"},
            {1, 73, 15, "3"},
            {1, 73, 28, "CAIXAS"},
            {1, 73, 59, "MARCA X"},
            {1, 73, 120, "12,50"},
            {1, 73, 141, "11,25"},
            {1, 75, 23, "Pedido No. - 7"},
            {1, 78, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
            {1, 79, 98, "   5101"},
            {1, 79, 108, "1.000,00"},  // right-aligned in 12 from 104, whose blanks leave the code\'s last digit
            {1, 79, 117, "VENDA                 "},
            {1, 79, 135, "      120,00"},
            {1, 79, 152, "12,00"},
            {1, 78, 12, "Pauta Fiscal:"},
            {1, 79, 12, "Produto   Valor Pauta"},
            {1, 80, 12, "   4711"},
            {1, 80, 21, "        8,00"},
            {1, 85, 97, "A123-02023000"},
            {1, 85, 113, "B123-02023001"},
            {1, 85, 129, "C123-02023002"},
            {1, 85, 145, "D123-02023003"},
            {1, 86, 97, "E123-02023004"},
        }},
        {"Pelumbo", ImpressaoNotaSaidaPelumbo, {
            {1, 1, 127, "000102"},
            {1, 11, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {1, 11, 58, "5.101"},
            {1, 15, 12, "CLIENTE DE TESTE LTDA"},
            {1, 15, 110, "11.222.333/0001-81"},
            {1, 15, 149, "01/12/2026"},
            {1, 18, 12, "RUA DAS FLORES 10"},
            {1, 18, 86, "CENTRO"},
            {1, 18, 120, "78000000"},
            {1, 18, 149, "02/12/2026"},
            {1, 20, 12, "CUIABA"},
            {1, 20, 66, "6533330000"},
            {1, 20, 97, "MT"},
            {1, 20, 104, "131234567"},
            {1, 23, 59, "               102-1"},
            {1, 24, 59, "          01/01/2027"},
            {1, 26, 59, "              100,00"},
            {1, 23, 85, "               102-2"},
            {1, 24, 85, "          02/01/2027"},
            {1, 26, 85, "              200,00"},
            {1, 23, 113, "               102-3"},
            {1, 24, 113, "          03/01/2027"},
            {1, 26, 113, "              300,00"},
            {1, 23, 139, "               102-4"},
            {1, 24, 139, "          04/01/2027"},
            {1, 26, 139, "              400,00"},
            {1, 32, 11, "   4711"},
            {1, 32, 20, "PRODUTO 4711"},
            {1, 32, 79, "    002"},
            {1, 32, 91, "000"},
            {1, 32, 99, "KG"},
            {1, 32, 109, "  10,50"},
            {1, 32, 124, "      5,00"},
            {1, 32, 145, "     52,50"},
            {1, 32, 157, "12,0"},
            {1, 33, 11, "   4712"},
            {1, 34, 11, "   4713"},
            {1, 35, 11, "   4714"},
            {1, 36, 11, "   4715"},
            {1, 37, 20, "DESCONTO ESPECIAL"},
            {1, 37, 145, "      7,50"},
            {1, 38, 20, "OBS DO ITEM"},
            {1, 39, 20, "OBSERVACAO FISCAL"},
            {1, 58, 23, "1.000,00"},
            {1, 58, 52, "120,00"},
            {1, 58, 83, "0,00"},
            {1, 58, 111, "0,00"},
            {1, 58, 141, "1.100,00"},
            {1, 61, 23, "0,00"},  // the last row is a text row: no freight type
            {1, 61, 52, "0,00"},
            {1, 61, 83, "7,00"},
            {1, 61, 111, "3,00"},
            {1, 61, 141, "1.234,56"},
            {1, 65, 12, "TRANSPORTES RAPIDO LTDA"},
            {1, 65, 102, "1"},
            {1, 65, 107, "ABC1234"},
            {1, 65, 133, "99888777000166"},
            {1, 67, 12, "AV BRASIL 500"},
            {1, 67, 87, "VARZEA GRANDE"},
            {1, 67, 127, "MS"},
            {1, 67, 133, "132000111"},
            {1, 70, 15, "3"},
            {1, 70, 28, "CAIXAS"},
            {1, 70, 59, "MARCA X"},
            {1, 70, 120, "12,50"},
            {1, 70, 141, "11,25"},
            {1, 71, 43, "Pedido No. - 7"},
            {1, 75, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
            {1, 76, 98, "   5101"},
            {1, 76, 108, "1.000,00"},  // right-aligned in 12 from 104, whose blanks leave the code\'s last digit
            {1, 76, 117, "VENDA                 "},
            {1, 76, 135, "      120,00"},
            {1, 76, 152, "12,00"},
            {1, 75, 12, "Pauta Fiscal:"},
            {1, 76, 12, "Produto   Valor Pauta"},
            {1, 77, 12, "   4711"},
            {1, 77, 21, "        8,00"},
            {1, 82, 97, "A123-02023000"},
            {1, 82, 113, "B123-02023001"},
            {1, 82, 129, "C123-02023002"},
            {1, 82, 145, "D123-02023003"},
            {1, 83, 97, "E123-02023004"},
        }},
        {"Murivel", impressao_nota_saida_murivel, {
            {1, 7, 106, "000103"},
            {1, 13, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {1, 13, 58, "5.101"},
            {1, 17, 12, "CLIENTE DE TESTE LTDA"},
            {1, 17, 110, "11.222.333/0001-81"},
            {1, 17, 149, "01/12/2026"},
            {1, 19, 12, "RUA DAS FLORES 10"},
            {1, 19, 86, "CENTRO"},
            {1, 19, 120, "78000000"},
            {1, 19, 149, "02/12/2026"},
            {1, 22, 12, "CUIABA"},
            {1, 22, 66, "6533330000"},
            {1, 22, 97, "MT"},
            {1, 22, 104, "131234567"},
            {1, 25, 59, "               103-1"},
            {1, 27, 59, "          01/01/2027"},
            {1, 28, 59, "              100,00"},
            {1, 25, 85, "               103-2"},
            {1, 27, 85, "          02/01/2027"},
            {1, 28, 85, "              200,00"},
            {1, 25, 113, "               103-3"},
            {1, 27, 113, "          03/01/2027"},
            {1, 28, 113, "              300,00"},
            {1, 25, 139, "               103-4"},
            {1, 27, 139, "          04/01/2027"},
            {1, 28, 139, "              400,00"},
            {1, 34, 10, "   4711"},
            {1, 34, 20, "PRODUTO 4711"},
            {1, 34, 79, "    002"},
            {1, 34, 91, "000"},
            {1, 34, 98, "KG"},
            {1, 34, 109, "  10,50"},
            {1, 34, 116, "     5,00"},  // right-aligned in 10 from 115, whose blank leaves the weight's last digit
            {1, 34, 143, "     52,50"},
            {1, 34, 156, "12,0"},
            {1, 35, 10, "   4712"},
            {1, 36, 10, "   4713"},
            {1, 37, 10, "   4714"},
            {1, 38, 10, "   4715"},
            {1, 39, 20, "DESCONTO ESPECIAL"},
            {1, 39, 145, "      7,50"},
            {1, 40, 20, "OBS DO ITEM"},
            {1, 41, 20, "OBSERVACAO FISCAL"},
            {1, 60, 23, "1.000,00"},
            {1, 60, 52, "120,00"},
            {1, 60, 83, "30,00"},
            {1, 60, 111, "3,60"},
            {1, 60, 141, "1.100,00"},
            {1, 63, 23, "0,00"},  // the last row is a text row: no freight type
            {1, 63, 52, "0,00"},
            {1, 63, 83, "7,00"},
            {1, 63, 111, "3,00"},
            {1, 63, 141, "1.234,56"},
            {1, 67, 12, "JOAO MOTORISTA"},
            {1, 67, 99, "1"},
            {1, 67, 104, "ABC1234"},
            {1, 67, 133, "123.456.789-01"},
            {1, 72, 15, "3"},
            {1, 72, 45, "CAIXAS"},
            {1, 72, 125, "12,50"},
            {1, 72, 145, "11,25"},
            {1, 76, 10, "Pedido No. - 7"},
            {1, 78, 12, "Pauta Fiscal:"},
            {1, 79, 12, "Produto   Valor Pauta"},
            {1, 80, 12, "   4711"},
            {1, 80, 21, "        8,00"},
        }},
    };
    // Code and NCM print joined as "A123-02023000". Five of them fill one line of four and start a
    // second, which shows where the wrap puts the next one.
    for (int i = 0; i < 5; ++i)
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i + 1}, {"CODIGO_CLASSIFICACAO", QChar(u'A' + i) + u"123"_qs},
                   {"CODIGO_NCM", QStringLiteral("0202300%1").arg(i)}});
    // Adds the driver that the loads refer to below as 9. Murivel prints him where the other two
    // print the carrier, so Zenquil and Pelumbo ignore this row.
    Motorista();
    int numero = 100;  // each invoice draws the next number of the company
    for (const Membro& m : membros) {
        // Every member gets a new invoice, because the first run marks its invoice as printed, and
        // printing that one again would not draw a number.
        const double nota = NotaCheia(1);
        // Each order first gets its own key as number and then only this one becomes 7, the number
        // printed after "Pedido No. -". Done this way, the previous member's order does not keep
        // the 7 as well.
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET NUMERO_PEDIDO = SEQUENCIAL_PEDIDO"));
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET NUMERO_PEDIDO = 7 WHERE SEQUENCIAL_PEDIDO = %1").arg(nota));
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ROMANEIO\" SET CODIGO_MOTORISTA = 9"));
        // Receivable i is worth i x 100 and falls due on day i of January 2027, so a value printed
        // in the wrong one of the four places shows at once.
        for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("X-%1").arg(i), 100.0 * i, i);
        // Each product has a different classification, so the five printed codes are distinct; the
        // repeated units, quantities and prices are checked on the first row only.
        for (int i = 0; i < 5; ++i) Produto(nota, 4711 + i, {}, {{"ID_CLASSIFICACAO_FISCAL", i + 1}});
        // Gives a list price of 8 to the first item row alone, found by its lowest ORDEM, so just
        // one line follows the price heading. The values are inserted by position: price table,
        // product, price.
        db.Exec(QStringLiteral("INSERT INTO \"TARVO_VEN.TABELA_PRECO_PRODUTO\" SELECT 7, SEQUENCIAL_PRODUTO, 8 FROM "
                               "\"TARVO_VEN.ITEM_SAIDA_PRODUTO\" WHERE SEQUENCIAL_NOTA_SAIDA = %1 AND ORDEM = "
                               "(SELECT MIN(ORDEM) FROM \"TARVO_VEN.ITEM_SAIDA_PRODUTO\" WHERE SEQUENCIAL_NOTA_SAIDA = %1)")
                    .arg(nota));
        // These rows come after the products and take the lines below them; in Zenquil the
        // products are on 35 to 39, the discount on 40, the observation on 41 and the fiscal one
        // on 42. The last row read is then a text row, which decides the freight value in the
        // totals.
        Texto(nota, {{"DESCRICAO", u"DESCONTO ESPECIAL"}, {"TOTAL_ITEM", 7.5}});
        Texto(nota, {{"OBSERVACAO_CORPO", u"OBS DO ITEM"}});
        ObservacaoFiscal(nota);
        ResumoIcms(nota);
        // Sets substitution values that only Murivel prints, as 30,00 and 3,60. Zenquil and
        // Pelumbo show 0,00 in those two boxes for the same invoice, so the update is what makes
        // the difference between the forms visible.
        db.Exec(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET BASE_ICMS_SUBSTITUICAO = 30, IMPOSTO_ICMS_SUBSTITUICAO = 3.6 "
                               "WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(nota));
        Seleciona({nota});
        ASSERT_FALSE(Imprime(m.layout, nota)) << m.nome;
        SCOPED_TRACE(m.nome);
        Posicoes(m.tabela);
        // Checks the font at one place, the first entry of the table, which is the invoice number
        // in the header.
        EXPECT_EQ(FonteEm(m.tabela.front().line, m.tabela.front().column), 8);
        // The mark and the number must also be stored. Counting up here fails if a member draws no
        // number or more than one.
        EXPECT_EQ(Campo("SITUACAO", nota), u"I");
        EXPECT_EQ(Campo("NOTA_SAIDA", nota), QString::number(++numero));
    }
}

// Four receivables side by side, renumbered after the invoice before printing;
// a fifth is not printed. Pelumbo has the due date one line below the number.
TEST_F(Zenquil, ReceivablesTakeTheInvoiceNumberAndFourPlaces) {
    // The three lines where number, due date and amount print, and the prefix that the invoice's
    // number gives to its receivables.
    struct Caso {
        Layout layout;
        int numero, vencimento, valor;
        const char* titulo;
    };
    // The invoices of both cases come from one number table, so the second prefix is 102-.
    // Swapping the cases means swapping the prefixes.
    for (const Caso& c : {Caso{impressao_nota_saida_zenquil, 26, 28, 29, "101-"}, Caso{ImpressaoNotaSaidaPelumbo, 23, 24, 26, "102-"}}) {
        const double nota = Nota(1);
        // The stored numbers start with "X-" and must come out with the invoice number in its
        // place, so X-1 becomes 101-1. The fifth has no place on the form; the fourth place must
        // still hold number 4.
        for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("X-%1").arg(i), 100.0 * i, i);
        Seleciona({nota});
        const auto erro = Imprime(c.layout, nota);
        ASSERT_FALSE(erro) << erro->toStdString();
        // The three values are right-aligned in 20 characters: 15 blanks before "101-1", 10 before
        // a date and 14 before "100,00".
        const QString branco20 = QString(15, u' ');
        EXPECT_EQ(At(c.numero, 59), branco20 + QString::fromLatin1(c.titulo) + u'1');
        EXPECT_EQ(At(c.vencimento, 59), QString(10, u' ') + QStringLiteral("01/01/2027"));
        EXPECT_EQ(At(c.valor, 59), QString(14, u' ') + QStringLiteral("100,00"));
        EXPECT_EQ(At(c.numero, 139), branco20 + QString::fromLatin1(c.titulo) + u'4');
        EXPECT_EQ(At(c.valor, 139), QString(14, u' ') + QStringLiteral("400,00"));
        // The new number is also written to the receivable, so what is collected later carries the
        // same number as the paper.
        EXPECT_EQ(NumeroTitulo(nota), QString::fromLatin1(c.titulo) + u'1');
    }
}

// Counted are the item rows, the extra lines of body observations and the
// observation pieces: 20 print, 21 stop the run before the mark.
TEST_F(Zenquil, ItemLimitCountsRowsObservationLinesAndPieces) {
    // Seventeen products, one row and its two extra lines make exactly 20, the most that is
    // accepted.
    const double cabe = Nota(1);
    for (int i = 0; i < 17; ++i) Produto(cabe, 100 + i);
    Texto(cabe, {{"OBSERVACAO_CORPO", u"LINHA A\r\nLINHA B\r\nLINHA C"}});  // 1 row + 2 lines
    // One product more than the invoice before makes 21. It is selected second to show that the
    // limit stops the run at that invoice and does not undo the one already printed.
    const double passa = Nota(1);
    for (int i = 0; i < 18; ++i) Produto(passa, 200 + i);
    Texto(passa, {{"OBSERVACAO_CORPO", u"LINHA A\r\nLINHA B\r\nLINHA C"}});
    Seleciona({cabe, passa});
    // The message has to be announced before the run, since it appears while Imprime is working.
    dialogs.ExpectMessage(U_Impressao_Nota_Saida::kMaisItens);
    // The run ends with "Abort", the first invoice keeps its mark, and the second is still at F
    // because its lines are counted before it is marked.
    EXPECT_EQ(Imprime(impressao_nota_saida_zenquil, cabe), QString(u"Abort"_qs));
    EXPECT_EQ(Campo("SITUACAO", cabe), u"I");
    EXPECT_EQ(Campo("SITUACAO", passa), u"F");
    // The body observation prints one line per carriage return from its row.
    EXPECT_EQ(At(52, 20, 0), u"LINHA A");
    EXPECT_EQ(At(54, 20, 0), u"LINHA C");
}

// A description row of "." prints only its amount; an observation row prints in
// pieces of 133 characters, three at most.
TEST_F(Zenquil, DescriptionRowsAndObservationPieces) {
    // Both text rows leave one field empty: "." suppresses the description but keeps the 7,50, and
    // an amount of zero is left blank instead of printing 0,00. Each still uses a line, 35 and 36.
    const double nota = Nota(1);
    Texto(nota, {{"DESCRICAO", u"."}, {"TOTAL_ITEM", 7.5}});
    Texto(nota, {{"DESCRICAO", u"DESCONTO COMERCIAL"}, {"TOTAL_ITEM", 0.0}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", 1}, {"UF", u"MT"}, {"OBSERVACAO", QString(400, u'x')}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_zenquil, nota));
    EXPECT_EQ(At(35, 20), u"");
    EXPECT_EQ(At(35, 145), u"      7,50");
    EXPECT_EQ(At(36, 20), u"DESCONTO COMERCIAL");
    EXPECT_EQ(At(36, 145), u"");
    EXPECT_EQ(At(37, 20), QString(133, u'x'));
    EXPECT_EQ(At(39, 20), QString(133, u'x'));  // the 400th character is lost
    EXPECT_EQ(At(40, 20), u"");
}

// Not exempt: ICMS summary (rows below its heading), guideline prices and
// classifications; exempt: the SUFRAMA registration and no rate on the items.
TEST_F(Zenquil, FiscalBlockBySuframaExemption) {
    // Nine products with nine classifications, one more than the two lines of four can hold.
    const double nota = Nota(1);
    for (int i = 1; i <= 9; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QString::number(i)},
                   {"CODIGO_NCM", QStringLiteral("0201%1").arg(i)}});
        Produto(nota, i, {}, {{"ID_CLASSIFICACAO_FISCAL", i}});
    }
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0},
               {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"OBS"}});
    // The price table refers to a product by its internal key, not by the code 1 given above, so
    // the key is looked up first. Only this product gets a price, and only it appears under the
    // price heading.
    const double produto1 = Coluna(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM \"TARVO_VEN.PRODUTO\" WHERE CODIGO_PRODUTO = :chave"), 1).AsFloat();
    db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
              {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", produto1}, {"PRECO", 9.0}});
    // The registration is valid until after the issue date that the fixture's invoices print,
    // 01/12/2026, so this invoice counts as exempt. Both are printed in one run to show that the
    // block is chosen for each invoice anew.
    const double isenta = Nota(1, {}, {{"SUFRAMA", u"2020"}, {"DATA_VALIDADE_SUFRAMA", QDate(2027, 1, 1)}});
    Produto(isenta, 1);
    Seleciona({nota, isenta});
    ASSERT_FALSE(Imprime(impressao_nota_saida_zenquil, nota));
    EXPECT_EQ(At(78, 97, 0), u"Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    EXPECT_EQ(At(79, 98, 0), u"   5101");
    EXPECT_EQ(At(79, 104, 0), u"    1.000,00");
    // The remark is padded to 22 characters, so it reaches column 138 and covers the start of the
    // amount's field at 135.
    EXPECT_EQ(At(79, 117, 0), QStringLiteral("OBS") + QString(19, u' '));
    EXPECT_EQ(At(79, 152, 0), u"12,00");
    EXPECT_EQ(At(78, 12, 0), u"Pauta Fiscal:");
    EXPECT_EQ(At(79, 12, 0), u"Produto   Valor Pauta");
    EXPECT_EQ(At(80, 12, 0), u"      1");
    EXPECT_EQ(At(80, 21, 0), u"        9,00");
    // Collects the eight places and drops empty and repeated texts. A count of 8 therefore means
    // that each place is filled and no classification is printed twice, without fixing which of
    // the nine is left out.
    QStringList classificacoes;
    for (int linha : {85, 86})
        for (int coluna : {97, 113, 129, 145}) classificacoes << At(linha, coluna, 0);
    classificacoes.removeDuplicates();
    classificacoes.removeAll(QString());
    EXPECT_EQ(classificacoes.size(), 8);  // eight of nine, four a line
    EXPECT_TRUE(classificacoes.first().contains(u"-0201")) << classificacoes.first().toStdString();
    // The ninth classification does not open a third line.
    EXPECT_EQ(At(87, 97, 0), u"");

    // The exempt invoice uses the place of the price heading for its registration. The rate column
    // of its item and the ICMS summary heading stay empty.
    EXPECT_EQ(At(79, 12, 1), u"CADASTRO SUFRAMA Nº 2020");
    EXPECT_EQ(At(35, 157, 1), u"");
    EXPECT_EQ(At(78, 97, 1), u"");
}

// Murivel prints the load's driver in the carrier's place; a load without one
// leaves the places empty.
TEST_F(Zenquil, MurivelPrintsTheDriverOfTheLoad) {
    // The driver row has to exist for the load's code 9 to lead to a name.
    Motorista();
    const double comMotorista = Nota(1);
    // The update has no condition and reaches every load present at that moment. The second
    // invoice must be created after it, or its load would have the driver too.
    db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_VEN.ROMANEIO\" SET CODIGO_MOTORISTA = 9"));
    const double semMotorista = Nota(1);
    Seleciona({comMotorista, semMotorista});
    ASSERT_FALSE(Imprime(impressao_nota_saida_murivel, comMotorista));
    EXPECT_EQ(At(67, 12, 0), u"JOAO MOTORISTA");
    EXPECT_EQ(At(67, 133, 0), u"123.456.789-01");
    // The second invoice checks that the first one's driver does not stay on the form: both places
    // must be empty, not filled with the previous values.
    EXPECT_EQ(At(67, 12, 1), u"");
    EXPECT_EQ(At(67, 133, 1), u"");
}

// An invoice printed before keeps its number and its receivables' numbers; a
// drawn number that another printed invoice of the company carries is refused
// before anything is marked.
TEST_F(Zenquil, NumberingKeepsPrintedInvoicesAndRefusesADuplicate) {
    const double impressa = Nota(1, {{"NOTA_SAIDA", 55}, {"SITUACAO", u"I"}});
    Titulo(impressa, QStringLiteral("55-1"), 10.0, 1);
    Seleciona({impressa});
    ASSERT_FALSE(Imprime(impressao_nota_saida_zenquil, impressa));
    EXPECT_EQ(At(4, 106), u"000055");
    EXPECT_EQ(NumeroTitulo(impressa), u"55-1");

    Nota(1, {{"NOTA_SAIDA", 101}, {"SITUACAO", u"I"}});  // another workstation's, not yet in the table
    // The table still stands at 100, so this invoice draws 101, which the one above already
    // carries.
    const double nova = Nota(1);
    Seleciona({nova});
    const auto erro = Imprime(impressao_nota_saida_zenquil, nova);
    // The message must name the refused number so that the user can find the invoice that holds
    // it. Status F shows that nothing was marked, and the invoice can be printed once the table is
    // corrected.
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(Campo("SITUACAO", nova), u"F");
}

}  // namespace
