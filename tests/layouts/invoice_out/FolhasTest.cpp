// The Trovesa and Ferlanda continuous forms: header and rows at their places,
// carry-over pages with their sheet numbers, the seal-number row of a load, the
// carrier's tax id, the forced preview and the printed mark.
#include "NotaFixture.h"
#include "U_Impressao_Nota_Saida_Ferlanda.h"
#include "U_Impressao_Nota_Saida_Trovesa.h"
#include "platform/print/TextPrinter.h"

namespace {

using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Ferlanda::impressao_nota_saida_ferlanda;
using U_Impressao_Nota_Saida_Trovesa::impressao_nota_saida_trovesa;

// Prints seeded invoices through the Trovesa and Ferlanda layouts and checks where texts land on
// which page, how pages carry over and when an invoice is marked as printed. A test seeds an
// invoice with its rows, selects it with Seleciona, runs Imprime and reads the capture through Em,
// At or a position table. The constructor answers the setup dialog with the preview off, because a
// previewed run leaves the stored state at F while a printed one turns it to I. It also seeds a
// printer port and a carrier that later cases refer to.
class Folhas : public NotaFixture {
protected:
    Folhas() {
        // Printed, not previewed, unless a case says otherwise.
        printDialogs.onSetup = [](print::SetupChoices& escolha) {
            escolha.preview = false;
            return true;
        };
        // Ferlanda looks up a port for the invoice's billing type and aborts without one, so a
        // port is on file before a case runs. The case that needs type 4 adds its own.
        db.Insert(QStringLiteral("TARVO_VEN.TIPO_FATURAMENTO"), {{"ID_TIPO_FATURAMENTO", 3}, {"PORTA_IMPRESSORA", u"/dev/lp3"}});
        db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"), {{"ID_ENTIDADE", 1}, {"TIPO_ENTIDADE", u"J"}});
        // Two fields carry rules that the Trovesa header test checks: the tax id prints masked, as
        // 99.888.777/0001-66, and a state registration of 0 prints blank.
        db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
                  {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", u"TRANSPORTES RAPIDO"}, {"CGC", u"99888777000166"},
                   {"ID_ENTIDADE", 1}, {"INSCRICAO_ESTADUAL", u"0"}});
    }
    // The text at a line and column of a page of the last document.
    QString Em(int pagina, int linha, int coluna) const {
        const auto texto = sessao->saida->At(pagina, linha, coluna);
        return texto ? texto->text : QString();
    }
    // Needs at least one document, since the index is the count less one; the tests call it after
    // Imprime has succeeded.
    int Paginas() const { return static_cast<int>(sessao->saida->DocumentAt(Documentos() - 1).Pages().size()); }
    QString Situacao(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsString();
    }
    // Gives rows coded 1 to itens with the same total, so the last code on a page tells how many
    // rows came before it and the carried amount is easy to work out: 20 rows of 10,00 carry
    // 200,00. A total of 0 leaves nothing to carry.
    double NotaComItens(int itens, const testsupport::ColumnValues& nota = {}, double total = 10.0) {
        const double chave = Nota(1, nota);
        for (int i = 1; i <= itens; ++i) Produto(chave, i, {{"TOTAL_ITEM", total}});
        return chave;
    }
};

TEST_F(Folhas, TrovesaHeaderRowTotalsAndCarrier) {
    // Client type E replaces both of the client's registrations: the tax id prints as zeros and
    // the state registration as ISENTO, where the Ferlanda form test, without that type, shows
    // 11.222.333/0001-81 and 131234567.
    const double nota = Nota(1, {{"NOTA_SAIDA", 4321}, {"SEQUENCIAL_TRANSPORTADORA", 1}, {"PESO_LIQUIDO", 21.0}},
                             {{"TIPO_PESSOA", u"E"}});
    Produto(nota, 4711, {{"ALIQUOTA_ICMS", 12.0}});
    // Two installments share a line, starting on 25. The odd seventh falls on 25 + 3 = 28 in the
    // left half, so the right half of that line, column 149, must be empty.
    for (int i = 1; i <= 7; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 1000.0 * i, i);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_trovesa, nota));
    struct Caso { int linha, coluna; const char* texto; };
    const Caso casos[] = {
        {4, 110, "XX"}, {4, 155, "004321"}, {11, 62, "5.101"}, {15, 2, "CLIENTE DE TESTE LTDA"},
        {15, 110, "00.000.000/0000-00"}, {20, 115, "ISENTO"},
        {25, 90, "01/01/2027"}, {25, 52, "  1.000,00"}, {25, 149, "02/01/2027"}, {25, 120, "  2.000,00"},
        {26, 52, "  3.000,00"}, {28, 90, "07/01/2027"}, {28, 52, "  7.000,00"}, {28, 149, ""},
        {32, 1, " 4711"}, {32, 11, "PRODUTO 4711"}, {32, 69, "      10,500"}, {32, 100, "KG"},
        {32, 103, "       2,000"}, {32, 122, "     5,00"}, {32, 145, "     52,50"}, {32, 160, "12"},
        {60, 3, "  1.000,00"}, {63, 145, "  1.234,56"}, {67, 2, "TRANSPORTES RAPIDO"},
        {67, 135, "99.888.777/0001-66"}, {69, 135, ""}, {72, 150, "     21,00"},
        {90, 132, "ABC1234"}, {90, 151, "004321"}, {89, 153, ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(Em(1, c.linha, c.coluna), QString::fromUtf8(c.texto)) << c.linha << ',' << c.coluna;
    EXPECT_EQ(Situacao(nota), u"I");
}

// Two pages of the Trovesa form: header, footer and sheet number on both,
// installments, every kind of row and the carried amount and masks on the
// first, the amount brought forward, totals, carrier and classification on the
// last.
TEST_F(Folhas, TrovesaPrintsEveryPlacementOfItsForm) {
    db.Insert(QStringLiteral("TARVO_FIN.REPRESENTANTE"), {{"CODIGO_REPRESENTANTE", 5}, {"NOME_FANTASIA", u"REPRESENTA SUL"}});
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    const double nota = NotaCheia(1, {{"NOTA_SAIDA", 501}}, {{"TIPO_PESSOA", u"E"}});
    // Gives the order a load of its own and the first place in it, which the seal row needs in
    // order to print.
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET CODIGO_REPRESENTANTE = 5, ORDEM_CARREGAMENTO = 1, SEQUENCIAL_ROMANEIO = SEQUENCIAL_PEDIDO"));
    for (int i = 1; i <= 3; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 1000.0 * i, i);
    Produto(nota, 4711, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Textos(nota);
    Texto(nota, {{"DESCRICAO", u"LACRES: 123"}, {"TIPO", 3}});
    for (int i = 1; i <= 17; ++i) Produto(nota, i, {{"TOTAL_ITEM", 10.0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_trovesa, nota));
    ASSERT_EQ(Paginas(), 2);
    const QString dez(10, u'*'), vinte(20, u'*');
    std::vector<positions::Placement> tabela;
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> comum{
            {pagina, 4, 110, "XX"},
            {pagina, 4, 155, "000501"},
            {pagina, 11, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {pagina, 11, 62, "5.101"},
            {pagina, 15, 2, "CLIENTE DE TESTE LTDA"},
            {pagina, 15, 110, "00.000.000/0000-00"},
            {pagina, 15, 151, "01/12/2026"},
            {pagina, 17, 2, "RUA DAS FLORES 10"},
            {pagina, 17, 90, "CENTRO"},
            {pagina, 17, 130, "78000000"},
            {pagina, 17, 151, "02/12/2026"},
            {pagina, 20, 2, "CUIABA"},
            {pagina, 20, 75, "6533330000"},
            {pagina, 20, 103, "MT"},
            {pagina, 20, 115, "ISENTO"},
            {pagina, 89, 153, pagina == 1 ? "01 / 02" : "02 / 02"},
            {pagina, 90, 80, "REPRESENTA SUL"},
            {pagina, 90, 132, "ABC1234"},
            {pagina, 90, 151, "000501"},
        };
        tabela.insert(tabela.end(), comum.begin(), comum.end());
    }
    const std::vector<positions::Placement> paginas{
        {1, 25, 52, "  1.000,00"},
        {1, 25, 90, "01/01/2027"},
        {1, 25, 120, "  2.000,00"},
        {1, 25, 149, "02/01/2027"},
        {1, 26, 52, "  3.000,00"},
        {1, 26, 90, "03/01/2027"},
        {1, 32, 1, " 4711"},
        {1, 32, 11, "PRODUTO 4711"},
        {1, 32, 69, "      10,500"},
        {1, 32, 87, "A123"},
        {1, 32, 93, "000"},
        {1, 32, 100, "KG"},
        {1, 32, 103, "       2,000"},
        {1, 32, 122, "     5,00"},
        {1, 32, 145, "     52,50"},
        {1, 32, 160, "12"},
        {1, 33, 2, "DESCONTO ESPECIAL"},
        {1, 33, 65, "      7,50"},
        {1, 34, 2, "OBS DO ITEM"},
        {1, 34, 65, "      1,25"},
        {1, 35, 11, "LACRES: 123"},
        {1, 51, 1, "   16"},
        {1, 52, 8, "A TRANSPORTAR" + QString(43, u'.')},
        {1, 52, 66, "   220,00"},
        {1, 60, 3, dez},
        {1, 60, 40, dez},
        {1, 60, 77, dez},
        {1, 60, 115, dez},
        {1, 60, 145, dez},
        {1, 63, 3, dez},
        {1, 63, 40, dez},
        {1, 63, 77, dez},
        {1, 63, 115, dez},
        {1, 63, 145, dez},
        {1, 67, 3, vinte},
        {1, 67, 89, "**"},
        {1, 67, 105, dez},
        {1, 67, 124, "**"},
        {1, 67, 135, dez},
        {1, 69, 3, vinte},
        {1, 69, 75, vinte},
        {1, 69, 124, "**"},
        {1, 69, 135, dez},
        {1, 72, 3, "**"},
        {1, 72, 30, dez},
        {1, 72, 45, dez},
        {1, 72, 75, dez},
        {1, 72, 105, dez},
        {1, 72, 150, dez},
        {2, 32, 8, "DE TRANSPORTE" + QString(43, u'.')},
        {2, 32, 65, "    220,00"},
        {2, 33, 1, "   17"},
        {2, 60, 3, "  1.000,00"},
        {2, 60, 40, "    120,00"},
        {2, 60, 145, "  1.100,00"},
        {2, 63, 3, "     15,00"},
        {2, 63, 40, "      7,00"},
        {2, 63, 110, "      3,00"},
        {2, 63, 145, "  1.234,56"},
        {2, 67, 2, "TRANSPORTES RAPIDO LTDA"},
        {2, 67, 89, "1"},
        {2, 67, 105, "ABC1234"},
        {2, 67, 135, "99888777000166"},
        {2, 69, 2, "AV BRASIL 500"},
        {2, 69, 75, "VARZEA GRANDE"},
        {2, 69, 124, "MS"},
        {2, 69, 135, "132000111"},
        {2, 72, 6, "3"},
        {2, 72, 30, "CAIXAS"},
        {2, 72, 50, "MARCA X"},
        {2, 72, 90, "     12,50"},
        {2, 72, 150, "     11,25"},
        {2, 78, 2, "A123-02023000"},
    };
    tabela.insert(tabela.end(), paginas.begin(), paginas.end());
    Posicoes(tabela);
}

// Two pages of the Ferlanda form: the header on both (seal line and
// installments on the first only), every kind of row, the carried amount and
// the continuation footer; the amount brought forward, totals, carrier, order
// lines, observation, classification and sheet text on the last; the receipt
// stub on both.
TEST_F(Folhas, FerlandaPrintsEveryPlacementOfItsForm) {
    SeloFiscal();
    db.Insert(QStringLiteral("TARVO_FIN.REPRESENTANTE"),
              {{"CODIGO_REPRESENTANTE", 5}, {"NOME_FANTASIA", u"REPRESENTA SUL"}, {"FONE", u"6533334444"}});
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    const double nota = NotaCheia(1, {{"NOTA_SAIDA", 501}});
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET CODIGO_REPRESENTANTE = 5, ORDEM_CARREGAMENTO = 1, "
                           "SEQUENCIAL_ROMANEIO = SEQUENCIAL_PEDIDO"));
    ObservacaoFiscal(nota);
    for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 1000.0 * i, i);
    Produto(nota, 4711, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Textos(nota);
    Texto(nota, {{"DESCRICAO", u"LACRES: 123"}, {"TIPO", 3}});
    for (int i = 1; i <= 8; ++i) Produto(nota, i, {{"TOTAL_ITEM", 10.0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_ferlanda, nota));
    ASSERT_EQ(Paginas(), 2);
    const QString dez(10, u'*'), vinte(20, u'*');
    std::vector<positions::Placement> tabela;
    for (int pagina : {1, 2}) {
        // The position table holds what stays visible after texts overlap: the operation name
        // begins at column 2 and the code at 28, so 26 characters of the name remain.
        const std::vector<positions::Placement> comum{
            {pagina, 6, 52, "XX"},
            {pagina, 6, 70, "000501"},
            {pagina, 11, 2, "VENDA DE PRODUCAO DO ESTAB"},  // the operation code covers the rest
            {pagina, 11, 28, "5.101"},
            {pagina, 14, 2, "CLIENTE DE TESTE LTDA"},
            {pagina, 14, 53, "11.222.333/0001-81"},
            {pagina, 14, 73, "01/12/2026"},
            {pagina, 16, 2, "RUA DAS FLORES 10"},
            {pagina, 16, 49, "CENTRO"},
            {pagina, 16, 62, "78000000"},
            {pagina, 16, 73, "02/12/2026"},
            {pagina, 18, 2, "CUIABA"},
            {pagina, 18, 38, "6533330000"},
            {pagina, 18, 49, "MT"},
            {pagina, 18, 53, "131234567"},
            {pagina, 37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
            {pagina, 65, 13, pagina == 1 ? "Folha 01 / 02 - Continua..." : "Folha 02 / 02"},
            {pagina, 69, 24, "CLIENTE DE TESTE LTDA"},
            {pagina, 69, 57, "   1234,56"},
            {pagina, 69, 71, "000501"},
        };
        tabela.insert(tabela.end(), comum.begin(), comum.end());
    }
    // The carried amount is 52,50 + 7,50 + 7 x 10,00 = 130,00, again without the 1,25. On page 2
    // the seal line and the first due date are expected as runs of blanks, because the form still
    // places a text there.
    const std::vector<positions::Placement> paginas{
        {1, 19, 14, "ESTA NF ACOMPANHA SELO FISCAL N. SF123"},
        {1, 21, 8, "01/01/2027"},
        {1, 21, 19, "  1.000,00"},
        {1, 21, 34, "02/01/2027"},
        {1, 21, 45, "  2.000,00"},
        {1, 21, 60, "03/01/2027"},
        {1, 21, 71, "  3.000,00"},
        {1, 22, 8, "04/01/2027"},
        {1, 22, 19, "  4.000,00"},
        {1, 25, 2, " 4711"},
        {1, 25, 8, "PRODUTO 4711 - 002"},
        {1, 25, 31, "5101"},
        {1, 25, 36, "A123"},
        {1, 25, 40, "000"},
        {1, 25, 44, "KG"},
        // right-aligned in 12 from 45 and in 9 from 55: their blanks leave the
        // unit and the weight's last digits as they were
        {1, 25, 51, "10,500"},
        {1, 25, 60, "5,00"},
        {1, 25, 65, "     52,50"},
        {1, 25, 76, "12"},
        {1, 26, 8, "DESCONTO ESPECIAL"},
        {1, 26, 65, "      7,50"},
        {1, 27, 2, "OBS DO ITEM"},
        {1, 27, 65, "      1,25"},
        {1, 28, 8, "LACRES: 123"},
        {1, 35, 2, "    7"},
        {1, 36, 8, "A TRANSPORTAR" + QString(43, u'.')},
        {1, 36, 66, "   130,00"},
        {1, 47, 2, dez},
        {1, 47, 20, dez},
        {1, 47, 36, dez},
        {1, 47, 50, dez},
        {1, 47, 67, dez},
        {1, 49, 2, dez},
        {1, 49, 20, dez},
        {1, 49, 36, dez},
        {1, 49, 50, dez},
        {1, 49, 67, dez},
        {1, 52, 53, dez},
        {1, 52, 67, dez},
        {1, 54, 67, dez},
        {1, 56, 15, dez},
        {1, 56, 33, dez},
        {1, 56, 44, dez},
        {1, 56, 57, dez},
        {1, 56, 71, dez},
        {1, 52, 2, vinte},
        {1, 54, 2, vinte},
        {1, 54, 44, vinte},
        {1, 52, 63, "**"},
        {1, 54, 63, "**"},
        {1, 56, 2, "**"},
        {2, 19, 14, "                                      "},
        {2, 21, 8, "          "},
        {2, 25, 8, "DE TRANSPORTE" + QString(43, u'.')},
        {2, 25, 65, "    130,00"},
        {2, 26, 2, "    8"},
        {2, 47, 3, "  1.000,00"},
        {2, 47, 20, "    120,00"},
        {2, 47, 70, "  1.100,00"},
        {2, 49, 3, "     15,00"},
        {2, 49, 36, "      7,00"},
        {2, 49, 50, "      3,00"},
        {2, 49, 70, "  1.234,56"},
        {2, 52, 2, "TRANSPORTES RAPIDO LTDA"},
        {2, 52, 50, "1"},
        {2, 52, 53, "ABC1234"},
        {2, 52, 65, "99888777000166"},
        {2, 54, 2, "AV BRASIL 500"},
        {2, 54, 44, "VARZEA GRANDE"},
        {2, 54, 63, "MS"},
        {2, 54, 66, "132000111"},
        {2, 56, 6, "3"},
        {2, 56, 19, "CAIXAS"},
        {2, 56, 33, "MARCA X"},
        {2, 56, 70, "     11,25"},
        {2, 57, 13, "Vendedor: REPRESENTA SUL6533334444"},
        {2, 58, 7, "3"},
        {2, 58, 28, "5"},
        {2, 58, 35, "Seq.001"},
        {2, 60, 2, "OBSERVACAO FISCAL"},
        {2, 62, 2, "A123-02023000"},
    };
    tabela.insert(tabela.end(), paginas.begin(), paginas.end());
    Posicoes(tabela);
}

// Rows per page and where the carry-over lines and sheet numbers go. Ferlanda
// breaks after a full last page too, so two full pages print a third for the
// totals, and the sheets count it.
TEST_F(Folhas, CarryOverPagesOfBothForms) {
    // Describes one run: forma serves the failure messages, layout is the function that prints,
    // and textos holds just the places that tell the page rules apart.
    struct Caso {
        const char* forma;
        notafixture::Layout layout;
        int itens, paginas;
        std::vector<std::tuple<int, int, int, const char*>> textos;  // page, line, column, text
    };
    const QString pontos = QString(43, u'.');
    const Caso casos[] = {
        {"Trovesa", impressao_nota_saida_trovesa, 20, 1, {{1, 51, 1, "   20"}, {1, 52, 8, ""}, {1, 60, 3, "  1.000,00"}, {1, 89, 153, ""}}},
        {"Trovesa", impressao_nota_saida_trovesa, 21, 2, {
            {1, 51, 1, "   20"}, {1, 52, 66, "   200,00"}, {1, 60, 3, "**********"}, {1, 72, 150, "**********"},
            {1, 89, 153, "01 / 02"}, {2, 32, 65, "    200,00"}, {2, 33, 1, "   21"}, {2, 60, 3, "  1.000,00"},
            {2, 89, 153, "02 / 02"}, {2, 78, 2, ""}}},
        {"Trovesa", impressao_nota_saida_trovesa, 40, 2, {{2, 52, 1, "   40"}, {2, 53, 8, ""}, {2, 89, 153, "02 / 02"}}},
        {"Ferlanda", impressao_nota_saida_ferlanda, 11, 1, {{1, 35, 2, "   11"}, {1, 36, 8, ""}, {1, 65, 13, ""}, {1, 37, 8, ""}}},
        {"Ferlanda", impressao_nota_saida_ferlanda, 12, 2, {
            {1, 35, 2, "   11"}, {1, 36, 66, "   110,00"}, {1, 65, 13, "Folha 01 / 02 - Continua..."},
            {1, 47, 2, "**********"}, {1, 52, 2, "********************"}, {1, 56, 2, "**"},
            {2, 25, 65, "    110,00"}, {2, 26, 2, "   12"}, {2, 37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
            {2, 65, 13, "Folha 02 / 02"}, {2, 47, 70, "  1.234,56"}}},
        {"Ferlanda", impressao_nota_saida_ferlanda, 22, 3, {
            {2, 37, 66, "   220,00"}, {2, 65, 13, "Folha 02 / 03 - Continua..."}, {3, 25, 8, ""},  // no row follows: nothing is brought forward
           
            {3, 65, 13, "Folha 03 / 03"}, {3, 26, 2, ""}}},
    };
    for (const Caso& c : casos) {
        const double nota = NotaComItens(c.itens, {{"NOTA_SAIDA", c.itens}});
        Seleciona({nota});
        ASSERT_FALSE(Imprime(c.layout, nota)) << c.forma << ' ' << c.itens;
        EXPECT_EQ(Paginas(), c.paginas) << c.forma << ' ' << c.itens;
        for (const auto& [pagina, linha, coluna, texto] : c.textos)
            EXPECT_EQ(Em(pagina, linha, coluna), QString::fromUtf8(texto))
                << c.forma << ' ' << c.itens << ": " << pagina << '/' << linha << ',' << coluna;
        if (c.paginas > 1) {
            // Comparing the function picks the lines of the form: the carried and brought-forward
            // texts are on 52 and 32 for Trovesa, on 36 and 25 for Ferlanda. Page 2 has at least
            // one item in these cases, so the second text is due.
            const bool trovesa = c.layout == impressao_nota_saida_trovesa;
            EXPECT_EQ(Em(1, trovesa ? 52 : 36, 8), QStringLiteral("A TRANSPORTAR") + pontos) << c.forma;
            EXPECT_EQ(Em(2, trovesa ? 32 : 25, 8), QStringLiteral("DE TRANSPORTE") + pontos) << c.forma;
        }
    }
}

// Nothing carried (a total of 0) brings nothing forward: the next page's rows
// start on its first item line. A second invoice numbers its sheets from 01.
TEST_F(Folhas, NothingToBringForwardAndSheetsPerInvoice) {
    const double zerada = NotaComItens(12, {{"NOTA_SAIDA", 1}}, 0.0);
    const double outra = NotaComItens(12, {{"NOTA_SAIDA", 2}});
    Seleciona({zerada, outra});
    ASSERT_FALSE(Imprime(impressao_nota_saida_ferlanda, zerada));
    ASSERT_EQ(Documentos(), 2);
    // Em looks at one document, while both are needed here, so this searches the whole capture.
    // Documents count from 0 and pages from 1.
    const auto texto = [this](int documento, int pagina, int linha, int coluna) {
        for (const auto& t : sessao->saida->Texts())
            if (t.document == documento && t.page == pagina && t.line == linha && t.column == coluna) return t.text;
        return QString();
    };
    EXPECT_EQ(texto(0, 2, 25, 2), u"   12");
    EXPECT_EQ(texto(0, 2, 25, 8), u"PRODUTO 12 - 002");
    EXPECT_EQ(texto(1, 1, 65, 13), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(texto(1, 2, 26, 2), u"   12");
}

// The seal numbers of a load print on its first invoice in loading order; on the
// others the row keeps its empty line.
TEST_F(Folhas, SealRowOnlyOnTheFirstInvoiceOfTheLoad) {
    const double primeira = Nota(1, {{"NOTA_SAIDA", 1}});
    const double segunda = Nota(1, {{"NOTA_SAIDA", 2}, {"SEQUENCIAL_ROMANEIO", primeira}});
    // Puts the orders of both invoices into load 1 and takes the order's own key as its loading
    // position, so that no two share a place.
    db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = 1, ORDEM_CARREGAMENTO = SEQUENCIAL_PEDIDO"));
    for (double nota : {primeira, segunda}) {
        Texto(nota, {{"TIPO", 3}, {"DESCRICAO", u"LACRES 1234 A 1240"}});
        Texto(nota, {{"TIPO", 2}, {"DESCRICAO", u"DESCONTO"}, {"TOTAL_ITEM", 3.0}});
    }
    // The invoices hold a load key as well as the orders, so they are brought into load 1 too.
    // This overrides the key the second one was created with.
    db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET SEQUENCIAL_ROMANEIO = 1"));
    Seleciona({primeira, segunda});
    ASSERT_FALSE(Imprime(impressao_nota_saida_trovesa, primeira));
    ASSERT_EQ(Documentos(), 2);
    EXPECT_EQ(At(32, 11, 0), u"LACRES 1234 A 1240");
    EXPECT_EQ(At(33, 2, 0), u"DESCONTO");
    EXPECT_EQ(At(33, 65, 0), u"      3,00");
    EXPECT_EQ(At(32, 11, 1), u"");
    EXPECT_EQ(At(33, 2, 1), u"DESCONTO");
}

// Trovesa turns the preview on: an invoice only previewed is not marked; printed,
// it is marked with the series "1" when the company does not number by series.
// A carrier whose tax id holds no digit prints blank and the run goes on.
TEST_F(Folhas, TrovesaPreviewMarkAndCarrierWithoutDigits) {
    db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_VEN.TRANSPORTADORA\" SET CGC = 'ISENTO'"));
    const double nota = Nota(1, {{"NOTA_SAIDA", 7}, {"SEQUENCIAL_TRANSPORTADORA", 1}});
    Seleciona({nota});
    bool previewMarcado = false;
    // Records what the form proposes and leaves it unchanged, so this first run ends in the
    // preview instead of on the printer.
    printDialogs.onSetup = [&](print::SetupChoices& escolha) {
        previewMarcado = escolha.preview;
        return true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_trovesa, nota));
    EXPECT_TRUE(previewMarcado);
    ASSERT_EQ(printDialogs.previews.size(), 1u);
    EXPECT_EQ(Situacao(nota), u"F");

    printDialogs.onSetup = [](print::SetupChoices& escolha) {
        escolha.preview = false;
        return true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_trovesa, nota));
    EXPECT_EQ(Situacao(nota), u"I");
    EXPECT_EQ(Coluna(QStringLiteral("SELECT SERIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota).AsString(), u"1");
    EXPECT_EQ(Em(1, 67, 135), u"");
    EXPECT_EQ(Em(1, 67, 2), u"TRANSPORTES RAPIDO");
}

// Ferlanda: the port of the invoice's billing type, a kilogram item with its
// quantity beside the description, observations in pieces of 70 (cut after 210),
// classifications four a line below them, and the receipt stub.
TEST_F(Folhas, FerlandaPortItemObservationsAndClassifications) {
    db.Insert(QStringLiteral("TARVO_VEN.TIPO_FATURAMENTO"), {{"ID_TIPO_FATURAMENTO", 4}, {"PORTA_IMPRESSORA", u"/dev/lp4"}});
    // Species NS with category 99 leads to billing type 4, so the port found must be lp4 and not
    // the lp3 of type 3.
    const double nota = Nota(1, {{"NOTA_SAIDA", 88}, {"ESPECIE", u"NS"}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 99}});
    for (int i = 1; i <= 5; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QString::number(i)}, {"CODIGO_NCM", u"0201"}});
        // Item 1 is in KG and prints its weight, 10,500, at column 45, with the quantity 002
        // behind the description. Item 2 is in CX and prints its quantity, 2,000, in that column,
        // with a bare description.
        Produto(nota, i, {{"ALIQUOTA_ICMS", 12.0}, {"CODIGO_UNIDADE_MEDIDA", i == 1 ? u"KG" : u"CX"}}, {{"ID_CLASSIFICACAO_FISCAL", i}});
    }
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", 1}, {"UF", u"MT"}, {"OBSERVACAO", QString(250, u'o')}});
    Seleciona({nota});
    const auto erro = Imprime(impressao_nota_saida_ferlanda, nota);
    ASSERT_FALSE(erro) << erro->toStdString();
    EXPECT_EQ(sessao->tela.RDprint().PortaComunicacao, u"/dev/lp4");  // species NS, category 99
    EXPECT_EQ(Em(1, 6, 70), u"000088");
    EXPECT_EQ(Em(1, 25, 8), u"PRODUTO 1 - 002");
    // Em returns the text as it was placed, with six leading blanks from column 45. The position
    // table of the full form lists the same weight from column 51, where its digits begin.
    EXPECT_EQ(Em(1, 25, 45), u"      10,500");
    EXPECT_EQ(Em(1, 25, 76), u"12");
    EXPECT_EQ(Em(1, 26, 8), u"PRODUTO 2");
    EXPECT_EQ(Em(1, 26, 45), u"       2,000");
    EXPECT_EQ(Em(1, 60, 2), QString(70, u'o'));
    EXPECT_EQ(Em(1, 62, 2), QString(70, u'o'));
    EXPECT_EQ(Em(1, 63, 2).left(3), u"1-0");  // the classifications follow the observation
    EXPECT_EQ(Em(1, 64, 2).left(1).isEmpty(), false);
    EXPECT_EQ(Em(1, 69, 24), u"CLIENTE DE TESTE LTDA");
    EXPECT_EQ(Em(1, 69, 71), u"000088");
    EXPECT_EQ(Situacao(nota), u"I");
}

// Without a port for its billing type an invoice is neither opened nor marked,
// and the run stops there; the invoices before it stay printed.
TEST_F(Folhas, FerlandaStopsAtAnInvoiceWithoutPort) {
    const double primeira = Nota(1, {{"NOTA_SAIDA", 1}});
    // No port is on file for species NA with category 150, while the first invoice finds one.
    const double sem = Nota(1, {{"NOTA_SAIDA", 2}, {"ESPECIE", u"NA"}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 150}});
    Seleciona({primeira, sem});
    // The expected message is registered before the run, as the dialog comes up during it.
    dialogs.ExpectMessage(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
    // The reason reaches the user through the dialog; what Imprime hands back is just Abort.
    EXPECT_EQ(Imprime(impressao_nota_saida_ferlanda, primeira), QString(u"Abort"_qs));
    EXPECT_EQ(Documentos(), 1);
    // The first invoice was marked as printed before the run stopped, and the abort does not take
    // that back.
    EXPECT_EQ(Situacao(primeira), u"I");
    EXPECT_EQ(Situacao(sem), u"F");
}

}  // namespace
