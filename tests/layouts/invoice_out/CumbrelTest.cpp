// The Cumbrel layout on small invoices: where each value lands, the amount in
// words beside the receivables, the item area and its limit, the SUFRAMA rules,
// guideline prices, classifications and the footer.
#include "NotaFixture.h"
#include "U_Impressao_Nota_Saida_Cumbrel.h"
#include "framework/Rotinas.h"

namespace {

using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Cumbrel::impressao_nota_saida_cumbrel;

// Prints seeded invoices through the Cumbrel layout and compares the captured text with what the
// form should hold at given lines and columns. A test inserts the invoice, its rows and the tables
// they refer to, marks the invoice with Seleciona, runs Imprime and reads the result back by
// position, so the data has to be in place before Imprime. Imprime yields an error text when a run
// fails, and ASSERT_FALSE on it stops a test before it compares positions.
class Cumbrel : public NotaFixture {};

// One invoice with every block: header, amount in words beside two
// receivables, each kind of item row, an observation row, the freight line,
// totals, carrier, producer line, ICMS summary, guideline price,
// classification, driver and receipt stub.
TEST_F(Cumbrel, InvoicePrintsEveryPlacementOfTheForm) {
    const double nota = NotaComMotorista(2);
    ObservacaoFiscal(nota);
    ResumoIcms(nota);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    ASSERT_EQ(Documentos(), 1);
    // Rows are page, line, column and text. Leading blanks belong to the text: "    100,00" is
    // right-aligned in a field of ten, so a changed width fails even when the number is right. The
    // item lines stack in row order from 33, and one blank line separates the observation on 36
    // from the freight text on 38.
    Posicoes({
        {1, 4, 98, "000101"},
        {1, 6, 98, "XX"},
        {1, 12, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {1, 12, 51, "5.101"},
        {1, 16, 1, "CLIENTE DE TESTE LTDA"},
        {1, 16, 96, "11.222.333/0001-81"},
        {1, 16, 140, "01/12/2026"},
        {1, 19, 1, "RUA DAS FLORES 10"},
        {1, 19, 83, "CENTRO"},
        {1, 19, 112, "78000000"},
        {1, 19, 140, "02/12/2026"},
        {1, 21, 1, "CUIABA"},
        {1, 21, 61, "6533330000"},
        {1, 21, 89, "MT"},
        {1, 21, 96, "131234567"},
        {1, 21, 140, "08:30"},
        {1, 25, 14, "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
        {1, 25, 101, "101-1"},
        {1, 25, 123, "01/01/2027"},
        {1, 25, 145, "    100,00"},
        {1, 26, 101, "101-2"},
        {1, 26, 123, "02/01/2027"},
        {1, 26, 145, "    200,00"},
        {1, 33, 1, "   4711"},
        {1, 33, 11, "PRODUTO 4711"},
        {1, 33, 60, "    002"},
        {1, 33, 69, "A123"},
        {1, 33, 76, "000"},
        {1, 33, 84, "KG"},
        {1, 33, 97, "  10,50"},
        {1, 33, 113, "      5,00"},
        {1, 33, 135, "     52,50"},
        {1, 33, 149, "12,0"},
        {1, 34, 11, "DESCONTO ESPECIAL"},
        {1, 34, 135, "      7,50"},
        {1, 35, 11, "OBS DO ITEM"},
        {1, 35, 135, "      1,25"},
        {1, 36, 11, "OBSERVACAO FISCAL"},
        {1, 38, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"},
        {1, 56, 19, "1.000,00"},
        {1, 56, 50, "120,00"},
        {1, 56, 85, "30,00"},
        {1, 56, 115, "3,60"},
        {1, 56, 145, "1.100,00"},
        {1, 59, 19, "0,00"},  // the last row is a text row: no freight type
        {1, 59, 50, "0,00"},
        {1, 59, 85, "7,00"},
        {1, 59, 115, "3,00"},
        {1, 59, 145, "1.234,56"},
        {1, 63, 2, "TRANSPORTES RAPIDO LTDA"},
        {1, 63, 95, "1"},
        {1, 63, 100, "ABC1234"},
        {1, 63, 126, "99888777000166"},
        {1, 65, 2, "AV BRASIL 500"},
        {1, 65, 90, "VARZEA GRANDE"},
        {1, 65, 120, "MS"},
        {1, 65, 126, "132000111"},
        {1, 68, 11, "3"},
        {1, 68, 20, "CAIXAS"},
        {1, 68, 51, "MARCA X"},
        {1, 68, 120, "12,50"},
        {1, 68, 146, "11,25"},
        {1, 70, 23, "Pedido No. - 3"},
        {1, 71, 2, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"},
        {1, 72, 2, "Pauta Fiscal:"},
        {1, 72, 81, "   5101"},
        {1, 72, 90, "    1.000,00"},
        {1, 72, 103, "VENDA                 "},
        {1, 72, 128, "      120,00"},
        {1, 72, 145, "12,00"},
        {1, 73, 2, "Produto   Valor Pauta"},
        {1, 74, 2, "   4711"},
        {1, 74, 11, "        8,00"},
        {1, 77, 84, "A123-02023000"},
        {1, 78, 2, "Motorista: JOAO MOTORISTA"},
        {1, 86, 36, "Cliente: CLIENTE DE TESTE LTDA"},
        {1, 86, 104, "Valor Total: 1.234,56"},
    });
    EXPECT_EQ(FonteEm(4, 98), 8);
    EXPECT_EQ(FonteEm(12, 1), 64);
    EXPECT_EQ(FonteEm(63, 100), 32);
}

TEST_F(Cumbrel, AmountInWordsOfThreePiecesMovesTheReceivablesDown) {
    // The words must run past 160 characters, two pieces of 80, before a third line is used.
    const double nota = Nota(1, {{"VALOR_TOTAL", 777777777777.77}});
    // Six receivables, one more than the form prints. The form numbers them 101-1 and on, not with
    // the T-1 given here.
    for (int i = 1; i <= 6; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 10.0 * i, i);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    const QString extenso = sessao->tela.Extenso;
    // Guards the third comparison: mid(160, 80) of a shorter text would be empty and could match a
    // line that was not printed at all.
    ASSERT_GT(extenso.size(), 160);
    EXPECT_TRUE(extenso.startsWith(u"SETECENTOS E SETENTA E SETE BILH"));
    // The raw words are cut first and the piece is cleaned afterwards. The other order could move
    // the borders at 80 and 160 if the cleaning changed the length.
    EXPECT_EQ(At(25, 14), Rotinas::RetiraCaracteresEspeciais(extenso.left(80)));
    EXPECT_EQ(At(26, 14), Rotinas::RetiraCaracteresEspeciais(extenso.mid(80, 80)));
    EXPECT_EQ(At(27, 14), Rotinas::RetiraCaracteresEspeciais(extenso.mid(160, 80)));
    // Receivables from the last line of the words, five at most.
    EXPECT_EQ(At(27, 101), u"101-1");
    EXPECT_EQ(At(27, 123), u"01/01/2027");
    EXPECT_EQ(At(27, 145), u"     10,00");
    EXPECT_EQ(At(31, 101), u"101-5");
    EXPECT_EQ(At(32, 101), u"");
}

TEST_F(Cumbrel, ItemRowKindsBodyObservationAndBillingUnit) {
    const double nota = Nota(1);
    Produto(nota, 1, {{"CODIGO_UNIDADE_MEDIDA_FATURAM", u"CX"}, {"QUANTIDADE", 0.0}});
    Texto(nota, {{"DESCRICAO", u"DESCRICAO LIVRE DO ITEM"}, {"TOTAL_ITEM", 7.0}});
    // One break is a carriage return with line feed, the other a lone carriage return; the line
    // feed must neither show nor open a line of its own.
    Texto(nota, {{"OBSERVACAO_CORPO", u"LINHA A\r\nLINHA B\rLINHA C"}, {"DESCONTO_SUFRAMA", 3.0}});
    Produto(nota, 2);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    // A billing unit prints its quantity (even 0) where the weight would be blank.
    EXPECT_EQ(At(33, 60), u"    000");
    EXPECT_EQ(At(33, 97), u"");
    EXPECT_EQ(At(34, 11), u"DESCRICAO LIVRE DO ITEM");
    EXPECT_EQ(At(34, 135), u"      7,00");
    // Two carriage returns: three lines, the discount on the third.
    EXPECT_EQ(At(35, 11), u"LINHA A");
    EXPECT_EQ(At(36, 11), u"LINHA B");
    EXPECT_EQ(At(37, 11), u"LINHA C");
    EXPECT_EQ(At(37, 135), u"      3,00");
    // One product line, one description line and three observation lines fill 33 to 37, so the
    // next product belongs on 33 + 5 = 38.
    EXPECT_EQ(At(38, 11), u"PRODUTO 2");
}

TEST_F(Cumbrel, ObservationRowsFreightLineAndFooterBlocks) {
    const double nota = Nota(1, {{"FRETE", 15.0}});
    Produto(nota, 1, {{"TIPO_FRETE", u"1"}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"UF", u"MT"}, {"OBSERVACAO", QString(150, u'O')}});
    // The client is in MT, so this SP row must take no line. The MT row fills 34 and 35, one line
    // stays blank and the freight text stands on 37; another observation line would push it down.
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"UF", u"SP"}, {"OBSERVACAO", u"OUTRO ESTADO"}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0},
               {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"ICMS NORMAL"}});
    db.Insert(QStringLiteral("TARVO_RH.FUNCIONARIO"), {{"CODIGO_FUNCIONARIO", 9}, {"NOME", u"JOAO MOTORISTA"}});
    db.Connection().Execute(QStringLiteral("UPDATE TARVO_VEN.ROMANEIO SET CODIGO_MOTORISTA = 9"));
    db.Connection().Execute(QStringLiteral("UPDATE TARVO_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = 1"));
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    // The observation row in pieces of 143 from the line after the items.
    EXPECT_EQ(At(34, 11), QString(143, u'O'));
    EXPECT_EQ(At(35, 11), QString(7, u'O'));
    EXPECT_EQ(At(37, 11), u"VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00");
    EXPECT_EQ(At(59, 19), u"15,00");
    EXPECT_EQ(At(71, 2), u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11");
    EXPECT_EQ(At(72, 81), u"   5101");
    EXPECT_EQ(At(72, 90), u"    1.000,00");
    EXPECT_EQ(At(72, 103), u"ICMS NORMAL");
    EXPECT_EQ(At(72, 128), u"      120,00");
    EXPECT_EQ(At(72, 145), u"12,00");
    EXPECT_EQ(At(78, 2), u"Motorista: JOAO MOTORISTA");
}

TEST_F(Cumbrel, SuframaExemptionDropsTaxRateSummaryAndGuidelines) {
    // The registration runs to 31/12/2026, past the issue date of 01/12/2026, so the exemption
    // applies. A guideline of 9 over a unit price of 1 and an ICMS row are seeded below, so the
    // blanks come from the exemption and not from missing data.
    const double nota = Nota(1, {}, {{"SUFRAMA", u"200100300"}, {"DATA_VALIDADE_SUFRAMA", QDate(2026, 12, 31)}});
    Produto(nota, 1, {{"VALOR_UNITARIO", 1.0}});
    db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
              {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", 1002}, {"PRECO", 9.0}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"), {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    EXPECT_EQ(At(33, 149), u"");
    EXPECT_EQ(At(73, 2), u"CADASTRO SUFRAMA Nº 200100300");
    EXPECT_EQ(At(72, 81), u"");
    EXPECT_EQ(At(72, 2), u"");

    // Expired registration: taxed as usual.
    const double vencida = Nota(1, {}, {{"SUFRAMA", u"200100300"}, {"DATA_VALIDADE_SUFRAMA", QDate(2026, 11, 30)}});
    Produto(vencida, 1);
    Seleciona({vencida});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, vencida));
    // The second registration ended on 30/11/2026, one day before the issue date, which is enough
    // to bring the tax rate back and drop the registration line.
    EXPECT_EQ(At(33, 149), u"12,0");
    EXPECT_EQ(At(73, 2), u"");
}

TEST_F(Cumbrel, ThirteenGuidelinePricesPrintTwelveInThreeBlocks) {
    const double nota = Nota(1);
    for (int i = 0; i < 13; ++i) {
        Produto(nota, 10 + i, {{"VALOR_UNITARIO", 1.0}});
        // The keys follow the order of seeding, not the printed codes: code 10 has key 1002 and
        // price 2,00, code 21 has key 1013 and price 13,00.
        db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
                  {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", 1002 + i}, {"PRECO", 2.0 + i}});
    }
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    EXPECT_EQ(At(72, 2), u"Pauta Fiscal:");
    for (int coluna : {2, 26, 50}) EXPECT_EQ(At(73, coluna), u"Produto   Valor Pauta") << coluna;
    EXPECT_EQ(At(74, 2), u"     10");
    EXPECT_EQ(At(74, 11), u"        2,00");
    EXPECT_EQ(At(77, 26), u"     17");
    EXPECT_EQ(At(77, 50), u"     21");
    EXPECT_EQ(At(77, 59), u"       13,00");
    // Blocks are 24 columns apart, so a fourth would begin at 74. Code 22 must not open it,
    // neither with an entry nor with a heading.
    EXPECT_EQ(At(74, 74), u"");
    EXPECT_EQ(At(73, 74), u"");
}

TEST_F(Cumbrel, ClientWithoutStateGetsNeitherSummaryNorGuidelines) {
    const double nota = Nota(1, {}, {{"UF", db::Value()}});
    Produto(nota, 1, {{"VALOR_UNITARIO", 1.0}});
    db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
              {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", 1002}, {"PRECO", 9.0}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"), {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    EXPECT_EQ(At(72, 2), u"");
    EXPECT_EQ(At(72, 81), u"");
}

TEST_F(Cumbrel, NineClassificationsPrintEight) {
    const double nota = Nota(1);
    for (int i = 1; i <= 9; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QString::number(i)},
                   {"CODIGO_NCM", QStringLiteral("0201%1").arg(i)}});
        Produto(nota, i, {}, {{"ID_CLASSIFICACAO_FISCAL", i}});
    }
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    EXPECT_EQ(At(77, 84), u"1-02011");
    EXPECT_EQ(At(77, 132), u"4-02014");
    EXPECT_EQ(At(78, 84), u"5-02015");
    EXPECT_EQ(At(78, 132), u"8-02018");
    int impressas = 0;
    // A ninth entry could land anywhere, so the whole capture is searched. Code and NCM are joined
    // by a hyphen, as in 9-02019, so the fragment -0201 finds each of them.
    for (const auto& texto : sessao->saida->Texts()) impressas += texto.text.contains(u"-0201") ? 1 : 0;
    EXPECT_EQ(impressas, 8);
}

// A row with no amounts and no dates prints blanks, never "0" or a date of 1899.
TEST_F(Cumbrel, NullAmountsAndDatesPrintBlank) {
    const double nota = Nota(1, {{"VALOR_TOTAL", db::Value()}, {"TOTAL_PRODUTOS", db::Value()}, {"BASE_ICMS", db::Value()},
                                 {"IMPOSTO_ICMS", db::Value()}, {"DATA_EMISSAO", db::Value()}, {"DATA_SAIDA", db::Value()},
                                 {"FRETE", db::Value()}});
    Produto(nota, 1, {{"VALOR_UNITARIO", db::Value()}, {"TOTAL_ITEM", db::Value()}, {"PESO_LIQUIDO", db::Value()}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    // One element has to spell out std::pair, since bare braces alone give the list no type to
    // deduce. The last pair is the amount in words, which stays blank when the total is null.
    for (auto [linha, coluna] : {std::pair{16, 140}, {19, 140}, {33, 97}, {33, 113}, {33, 135}, {56, 19}, {56, 50},
                                 {56, 145}, {59, 145}, {25, 14}})
        EXPECT_EQ(At(linha, coluna), u"") << linha << ',' << coluna;
    EXPECT_EQ(At(86, 104).trimmed(), u"Valor Total:");
    EXPECT_EQ(At(59, 19), u"");  // freight type 1: the invoice's freight, which it lacks
}

}  // namespace
