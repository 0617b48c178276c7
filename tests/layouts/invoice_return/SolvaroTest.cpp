// The Solvaro return form: the print dialog, 17 item rows a page (16 once an
// amount brought forward took a line) with the pages counted from the breaks
// they take, the return's observation, the carrier's tax number by its person
// type, a return without carrier and a reprint.
#include "PedidoFixture.h"
#include "U_Impressao_Nota_Devolucao_Solvaro.h"
#include "platform/db/Params.h"

namespace {

using devolucaofixture::PedidoFixture;
using U_Impressao_Nota_Devolucao_Solvaro::impressao_nota_devolucao_solvaro;

// Adds to the order fixture plain products without an order item, and a way to give the carrier a
// person type.
class Solvaro : public PedidoFixture {
protected:
    // `quantos` products of unit value `valor`, not sold by the kilogram.
    void Produtos(double devolucao, int quantos, double valor = 1.0) {
        // Codes run from 100, so a row's code tells its place: the 17th row has 116. The unit UN
        // makes the value quantity times price, and with the default price of 1 the running total
        // equals the number of rows.
        for (int i = 0; i < quantos; ++i)
            Item(devolucao, 100 + i, {{"QUANTIDADE", 1.0}, {"VALOR_UNITARIO", valor}}, {{"CODIGO_UNIDADE_MEDIDA", u"UN"}});
    }
    void TransportadoraPessoa(const QString& tipo, const QString& cgc) {
        // The key 900 is fixed, so a second call in the same test must first delete this row.
        db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"), {{"ID_ENTIDADE", 900}, {"TIPO_ENTIDADE", tipo}});
        db::Params params;
        params.Add(QStringLiteral("cgc"), cgc);
        // There is no WHERE: whichever carrier the return uses gets this person type and tax
        // number.
        db.Connection().ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_VEN.TRANSPORTADORA" SET ID_ENTIDADE = 900, CGC = :cgc)"), params);
    }
};

// One expected text of a page. An empty texto asks for nothing at that position, since Qt compares
// a null and an empty string as equal.
struct Esperado {
    int linha, coluna;
    const char16_t* texto;
};

// One page with a product by the kilogram, one by the box, one of quantity 0 and a discount, under
// an entry invoice that already has number 55.
TEST_F(Solvaro, PrintsTheFormsPositions) {
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 55}}, {}, {{"OBSERVACAO", u"PRODUTO VENCIDO\r\nRECOLHIDO NA LOJA"}});
    // Valued by weight: 12.5 x 10.00 = 125,00.
    Item(d, 42, {{"QUANTIDADE", 3.0}, {"PESO", 12.5}, {"VALOR_UNITARIO", 10.0}});
    Item(d, 43, {{"QUANTIDADE", 2.0}, {"VALOR_UNITARIO", 5.0}}, {{"CODIGO_UNIDADE_MEDIDA", u"CX"}});
    Item(d, 44, {{"QUANTIDADE", 0.0}, {"VALOR_UNITARIO", 5.0}}, {{"CODIGO_UNIDADE_MEDIDA", u"CX"}});
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.5}, {"VALOR", 12.3}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);  // the print dialog only
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 66);
    EXPECT_EQ(setup.columns, 160);
    const Esperado esperado[] = {
        {3, 119, u"XX"},
        {3, 144, u"000055"},
        {8, 1, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"},
        {8, 56, u"1.202"},
        {11, 1, u"1 - MERCADO BOA VISTA LTDA"},
        {11, 104, u"11.222.333/0001-81"},
        {11, 146, u"01/12/2026"},
        {13, 1, u"RUA DAS FLORES 10"},
        {13, 80, u"CENTRO"},
        {13, 124, u"78000000"},
        {13, 146, u"02/12/2026"},
        {15, 1, u"CUIABA"},
        {15, 66, u"6533330000"},
        {15, 97, u"MT"},
        {15, 106, u"131234567"},
        // by the kilogram: the quantity after the description, the weight at 91
        {19, 2, u"     42"},
        {19, 14, u"PRODUTO 42 - 003"},
        {19, 55, u"      12,500"},
        {19, 77, u"000"},
        {19, 85, u"KG"},
        {19, 91, u"      12,500"},
        {19, 106, u"     10,00"},
        {19, 126, u"    125,00"},
        {19, 140, u"12,0"},
        {20, 14, u"PRODUTO 43"},
        {20, 94, u"    002"},
        {21, 94, u""},  // quantity 0: none
        {22, 14, u"DESCONTO PROMOCIONAL.....:  2.50%"},
        {22, 126, u"     12,30"},
        {37, 1, u"PRODUTO VENCIDO RECOLHIDO NA LOJA"},
        {42, 12, u"0,00"},
        {42, 80, u"0,00"},
        {42, 138, u"1.234,50"},
        {44, 12, u"40,00"},
        {44, 80, u"25,75"},
        {44, 138, u"1.300,25"},
        {47, 1, u"TRANSPORTES RIO VERDE"},
        {47, 94, u"1"},
        {47, 102, u"QBE1A23"},
        {47, 128, u"99888777000166"},  // a carrier without a person type: as stored
        {49, 1, u"RODOVIA BR 163 KM 5"},
        {49, 82, u"SINOP"},
        {49, 120, u"MT"},
        {49, 128, u"132000111"},
        {51, 5, u"5"},
        {51, 20, u"CAIXA"},
        {51, 116, u"120,50"},
        {51, 142, u"100,25"},
        {54, 23, u"ENTRADA DEVOLUCAO REFERENTE A:"},
        {63, 40, u"Cliente: 1 - MERCADO BOA VISTA LTDA"},
        {63, 105, u"Valor Total: 1.300,25"},
        {63, 144, u"000055"},
    };
    // The message adds all the texts of that line with their columns, so a text that only moved
    // can be told from one that is absent.
    for (const auto& e : esperado)
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna << ' '
                                                                      << Linha(e.linha).toStdString();
    EXPECT_EQ(FonteEm(3, 144), 8);
    EXPECT_EQ(FonteEm(8, 1), 64);
    EXPECT_EQ(FonteEm(47, 102), 32);
    EXPECT_EQ(At(59, 2), QString());  // one page: no sheet line
    // The number given to the entry invoice is kept: 55 is printed as 000055 and stored as 55.
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 55);
}

// 17 rows fit a page; the 18th opens the next, after the amount carried.
TEST_F(Solvaro, EighteenRowsCarryOverToASecondPage) {
    const double d = Devolucao(1);
    Produtos(d, 18);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(35, 2), u"    116");
    EXPECT_EQ(At(36, 28), u"A TRANSPORTAR....    17,00");
    EXPECT_EQ(At(39, 12), u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    // On a page that is not the last, the totals and carrier boxes hold asterisks; the real
    // amounts wait for the last page.
    EXPECT_EQ(At(42, 12), u"******");
    EXPECT_EQ(At(51, 142), u"*******");
    EXPECT_EQ(At(59, 2), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(At(63, 144), u"005001");
    EXPECT_EQ(At(11, 148, 2), u"01/12/2026");  // the issue date two columns right
    EXPECT_EQ(At(19, 10, 2), u"DE TRANSPORTE .....  17,00");
    EXPECT_EQ(At(20, 2, 2), u"    117");
    EXPECT_EQ(At(42, 138, 2), u"1.234,50");
    EXPECT_EQ(At(59, 2, 2), u"Folha 02 / 02");
}

// After an amount brought forward a page holds 16 rows: 34 rows take three
// pages, and every sheet counts three.
TEST_F(Solvaro, PagesAfterAnAmountBroughtForwardHoldSixteenRowsAndAreCounted) {
    const double d = Devolucao(1);
    // The smallest count that tells the two capacities apart: 17 + 16 + 1 rows need three pages,
    // while 17 on each page would fit in two.
    Produtos(d, 34);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(59, 2, 1), u"Folha 01 / 03 - Continua...");
    EXPECT_EQ(At(59, 2, 2), u"Folha 02 / 03 - Continua...");
    EXPECT_EQ(At(35, 2, 2), u"    132");  // rows 18 to 33 on lines 20 to 35
    // The carried amount runs on from the first page: 17 + 16 rows of 1.00.
    EXPECT_EQ(At(36, 28, 2), u"A TRANSPORTAR....    33,00");
    EXPECT_EQ(At(20, 2, 3), u"    133");
    EXPECT_EQ(At(59, 2, 3), u"Folha 03 / 03");
}

// Without a positive running total nothing is brought forward and pages keep 17 rows.
TEST_F(Solvaro, ZeroTotalBringsNothingForward) {
    const double d = Devolucao(1);
    Produtos(d, 34, 0.0);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(19, 2, 2), u"    117");
    EXPECT_EQ(At(35, 2, 2), u"    133");
    EXPECT_EQ(At(59, 2, 2), u"Folha 02 / 02");
}

// The person type picks the form of the number, and a number without digits is printed as stored.
TEST_F(Solvaro, CarrierTaxNumberByItsPersonType) {
    const struct {
        const char16_t* tipo;
        const char16_t* cgc;
        const char16_t* impresso;
    } casos[] = {
        {u"J", u"99888777000166", u"99.888.777/0001-66"},
        {u"F", u"12345678909", u"123.456.789-09"},
        {u"J", u".", u"."},
        {u"J", u"", u""},  // no digit: blank instead of a failed run
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.cgc).toStdString());
        // The cases share one database, so the rows left by the previous turn go first; entity 900
        // is inserted again in each turn.
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.ENTIDADE" WHERE ID_ENTIDADE = 900)"), {});
        TransportadoraPessoa(QString::fromUtf16(c.tipo), QString::fromUtf16(c.cgc));
        const double d = Devolucao(1);
        Seleciona({d});
        // A failure here ends the whole test, while a wrong tax number below still lets the
        // remaining cases run.
        ASSERT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
        EXPECT_EQ(At(47, 128), QString::fromUtf16(c.impresso));
    }
}

TEST_F(Solvaro, ReturnWithoutCarrierPrintsTheCarrierBlockBlank) {
    const double d = Devolucao(1);
    // Comes after Devolucao, because it clears the link on the entry invoice of a return that
    // exists.
    SemTransportadora(d);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
    // The name box is not empty: it shows this fixed text, while the tax and state numbers at
    // column 128 stay blank.
    EXPECT_EQ(At(47, 1), u"O PROPRIO");
    EXPECT_EQ(At(47, 128), QString());
    EXPECT_EQ(At(49, 128), QString());
    // The missing carrier does not stop the run, and the return is still marked as printed.
    EXPECT_EQ(Situacao(d), u"I");
}

// Covers two rules in one run: the stored number and the sequence stay as they were, and the list
// of sold invoices stops at four.
TEST_F(Solvaro, ReprintIsNotMarkedAgainAndMoreThanFourSoldInvoicesListFour) {
    const double impressa = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 9}});
    for (int i = 0; i < 5; ++i) OutraNotaSaida(impressa);
    Seleciona({impressa});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
    EXPECT_TRUE(At(58, 23).startsWith(u"NOTA FISCAL Nro. "));
    EXPECT_EQ(At(59, 23), QString());
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 9);
    // Still at 100: the reprint drew no number.
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

TEST_F(Solvaro, CancelledPrintDialogDoesNothing) {
    const double d = Devolucao(1);
    Seleciona({d});
    // Returning false stands for the user cancelling the dialog.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    // A finished run returns false as well, so the empty output and the unchanged status A are
    // what prove the cancellation.
    EXPECT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(d), u"A");
}


// Every placement of the form on one return of 18 rows that runs onto a second
// page: a product by the kilogram, one by the box, 15 more, a discount (last),
// an observation of three lines and every total and carrier field filled in.
TEST_F(Solvaro, PlacesEveryFieldOfItsTables) {
    // Cut to the width of an observation line, 152 characters: two full lines on 37 and 38, and
    // the remaining 20 on 39.
    const QString observacao = QString(152, u'A') + QString(152, u'B') + QString(20, u'C');
    const double d = Devolucao(1, {}, {}, {{"OBSERVACAO", observacao}});
    Item(d, 42, {{"QUANTIDADE", 3.0}, {"PESO", 12.5}, {"VALOR_UNITARIO", 10.0}});
    Item(d, 43, {{"QUANTIDADE", 2.0}, {"VALOR_UNITARIO", 5.0}}, {{"CODIGO_UNIDADE_MEDIDA", u"CX"}});
    Produtos(d, 15);
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.5}, {"VALOR", 12.3}});
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_solvaro));
    ASSERT_EQ(Paginas(), 2);
    const QString numero = u"005001"_qs;
    std::vector<positions::Placement> tabela;
    // Heading and foot texts repeat on both pages, so they are built once per page; only the issue
    // date moves, from column 146 to 148.
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> cabecalho{
            {pagina, 3, 119, u"XX"_qs}, {pagina, 3, 144, numero},
            {pagina, 8, 1, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"_qs}, {pagina, 8, 56, u"1.202"_qs},
            {pagina, 11, 1, u"1 - MERCADO BOA VISTA LTDA"_qs}, {pagina, 13, 1, u"RUA DAS FLORES 10"_qs},
            {pagina, 13, 80, u"CENTRO"_qs}, {pagina, 15, 1, u"CUIABA"_qs}, {pagina, 11, 104, u"11.222.333/0001-81"_qs},
            {pagina, 11, pagina == 1 ? 146 : 148, u"01/12/2026"_qs}, {pagina, 13, 124, u"78000000"_qs},
            {pagina, 13, 146, u"02/12/2026"_qs}, {pagina, 15, 66, u"6533330000"_qs}, {pagina, 15, 97, u"MT"_qs},
            {pagina, 15, 106, u"131234567"_qs},
            {pagina, 63, 40, u"Cliente: 1 - MERCADO BOA VISTA LTDA"_qs},
            {pagina, 63, 105, u"Valor Total: 1.300,25"_qs}, {pagina, 63, 144, numero}};
        tabela.insert(tabela.end(), cabecalho.begin(), cabecalho.end());
    }
    // What differs between the pages. The amount carried is 125.00 by weight, 2 x 5.00 and 15 x
    // 1.00, in all 150,00; the discount comes after the break and is not in it.
    const std::vector<positions::Placement> resto{
        // by the kilogram: the quantity after the description, the weight at 91
        {1, 19, 2, u"     42"_qs}, {1, 19, 14, u"PRODUTO 42 - 003"_qs}, {1, 19, 55, u"      12,500"_qs},
        {1, 19, 77, u"000"_qs}, {1, 19, 85, u"KG"_qs}, {1, 19, 91, u"      12,500"_qs}, {1, 19, 106, u"     10,00"_qs},
        {1, 19, 126, u"    125,00"_qs}, {1, 19, 140, u"12,0"_qs},
        {1, 20, 14, u"PRODUTO 43"_qs}, {1, 20, 85, u"CX"_qs}, {1, 20, 94, u"    002"_qs},
        {1, 35, 2, u"    114"_qs},
        // the carry-over footer
        {1, 36, 28, u"A TRANSPORTAR....    150,00"_qs},
        {1, 39, 12, u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"_qs},
        {1, 42, 12, u"******"_qs}, {1, 42, 44, u"******"_qs}, {1, 42, 80, u"******"_qs}, {1, 42, 110, u"******"_qs},
        {1, 42, 138, u"******"_qs}, {1, 44, 12, u"******"_qs}, {1, 44, 44, u"******"_qs}, {1, 44, 80, u"******"_qs},
        {1, 44, 110, u"******"_qs}, {1, 44, 138, u"******"_qs}, {1, 47, 2, u"****************"_qs},
        {1, 47, 94, u"**"_qs}, {1, 47, 102, u"********"_qs}, {1, 47, 128, u"********"_qs},
        {1, 49, 2, u"****************"_qs}, {1, 49, 82, u"****************"_qs}, {1, 49, 120, u"***"_qs},
        {1, 49, 128, u"*********"_qs}, {1, 51, 5, u"***"_qs}, {1, 51, 20, u"*****"_qs}, {1, 51, 116, u"*******"_qs},
        {1, 51, 142, u"*******"_qs}, {1, 59, 2, u"Folha 01 / 02 - Continua..."_qs},
        // the second page: the amount brought forward, the discount, the observation and the totals
        {2, 19, 10, u"DE TRANSPORTE .....  150,00"_qs}, {2, 20, 14, u"DESCONTO PROMOCIONAL.....:  2.50%"_qs},
        {2, 20, 126, u"     12,30"_qs}, {2, 37, 1, QString(152, u'A')}, {2, 38, 1, QString(152, u'B')},
        {2, 39, 1, QString(20, u'C')},
        {2, 42, 12, u"80,00"_qs}, {2, 42, 44, u"9,60"_qs}, {2, 42, 80, u"0,00"_qs}, {2, 44, 12, u"40,00"_qs},
        {2, 44, 44, u"0,00"_qs}, {2, 42, 110, u"0,00"_qs}, {2, 42, 138, u"1.234,50"_qs}, {2, 44, 80, u"25,75"_qs},
        {2, 44, 110, u"3,30"_qs}, {2, 44, 138, u"1.300,25"_qs},
        {2, 47, 1, u"TRANSPORTES RIO VERDE"_qs}, {2, 47, 94, u"1"_qs}, {2, 47, 102, u"QBE1A23"_qs},
        {2, 47, 128, u"99888777000166"_qs}, {2, 49, 1, u"RODOVIA BR 163 KM 5"_qs}, {2, 49, 82, u"SINOP"_qs},
        {2, 49, 120, u"MT"_qs}, {2, 49, 128, u"132000111"_qs}, {2, 51, 5, u"20"_qs}, {2, 51, 20, u"CAIXA"_qs},
        {2, 51, 116, u"120,50"_qs}, {2, 51, 142, u"100,25"_qs},
        {2, 54, 23, u"ENTRADA DEVOLUCAO REFERENTE A:"_qs}, {2, 55, 23, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"_qs},
        {2, 59, 2, u"Folha 02 / 02"_qs}};
    tabela.insert(tabela.end(), resto.begin(), resto.end());
    EXPECT_EQ(Fora(tabela), QStringList());
}

}  // namespace
