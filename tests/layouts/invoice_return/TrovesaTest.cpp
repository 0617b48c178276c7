// The Trovesa return form: the preview, the entry invoice's number, 15 item rows a
// page carried over with page numbers, the exempt person type, the free-trade
// zone, a return without carrier and a reprint.
#include "PedidoFixture.h"
#include "U_Formulario_Devolucao_Transporte.h"
#include "U_Impressao_Nota_Devolucao_Trovesa.h"

namespace {

using devolucaofixture::PedidoFixture;
using U_Impressao_Nota_Devolucao_Trovesa::impressao_nota_devolucao_trovesa;

// The user prints from the preview the run opens.
class Trovesa : public PedidoFixture {
protected:
    Trovesa() { printDialogs.onPreview = [](const print::PreviewRequest& pedido) { pedido.imprimir(); }; }
};

struct Esperado {
    int linha, coluna;
    const char16_t* texto;
};

TEST_F(Trovesa, PrintsTheFormsPositionsInThePreview) {
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 77}});
    ItemPedido(d, 42, {{"QUANTIDADE", 3.0}, {"PESO", 12.5}, {"VALOR_UNITARIO", 10.0}}, {{"CLASSIFICACAO_FISCAL", u"x"}},
               {{"DESCRICAO_FATURAMENTO", u"FILE DE PEITO DE FRANGO CONGELADO IQF"}});
    Desconto(d, {{"TIPO", u"SF"}, {"PERCENTUAL", 7.0}, {"VALOR", -8.75}});
    OutraNotaSaida(d);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 96);
    EXPECT_EQ(setup.columns, 175);
    EXPECT_TRUE(sessao->tela.RDprint().OpcoesPreview.Preview);
    ASSERT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_TRUE(printDialogs.setupsShown[0].preview);  // the set-up dialog opens with its preview ticked
    EXPECT_EQ(printDialogs.previews.size(), 1u);
    const Esperado esperado[] = {
        {4, 125, u"XX"},
        {4, 155, u"000077"},
        {11, 2, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"},
        {15, 2, u"1 - MERCADO BOA VISTA LTDA"},
        {15, 110, u"11.222.333/0001-81"},
        {15, 151, u"01/12/2026"},
        {17, 2, u"RUA DAS FLORES 10"},
        {17, 90, u"CENTRO"},
        {17, 130, u"78000000"},
        {17, 151, u"02/12/2026"},
        {20, 2, u"CUIABA"},
        {20, 75, u"6533330000"},
        {20, 103, u"MT"},
        {20, 115, u"131234567"},
        // the order item's description; weight times unit value (billed by the kilogram)
        {32, 1, u"   42"},
        {32, 11, u"FILE DE PEITO DE FRANGO CON"},
        {32, 69, u"      12,500"},
        {32, 93, u"000"},
        {32, 100, u"KG"},
        {32, 103, u"       3,000"},
        {32, 122, u"    10,00"},
        {32, 145, u"    125,00"},
        {32, 160, u"12"},
        {33, 11, u"DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)"},
        {33, 145, u"     -8,75"},
        {50, 2, u"ENTRADA DEVOLUCAO REFERENTE A:"},
        {51, 2, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
        {52, 2, u"NOTA FISCAL Nro. 4 EMITIDA EM: 20/11/2026"},
        {60, 145, u"  1.234,50"},
        {63, 3, u"     40,00"},
        {63, 40, u"     25,75"},
        {63, 145, u"  1.300,25"},
        {67, 2, u"TRANSPORTES RIO VERDE"},
        {67, 89, u"1"},
        {67, 105, u"QBE1A23"},
        {67, 135, u"99.888.777/0001-66"},
        {69, 2, u"RODOVIA BR 163 KM 5"},
        {69, 75, u"SINOP"},
        {69, 124, u"MT"},
        {69, 135, u"132000111"},
        {72, 6, u"3"},
        {72, 30, u"CAIXA"},
        {72, 150, u"    100,25"},
        {90, 151, u"000077"},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna << ' ' << Linha(e.linha).toStdString();
    EXPECT_EQ(At(72, 90), QString());  // the gross weight is the exempt client's only
    EXPECT_EQ(At(89, 153), QString());  // one page: no page number
    EXPECT_EQ(Situacao(d), u"I");
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 77);
}

TEST_F(Trovesa, PagesAreCountedFromTheBreaksTheyReallyTake) {
    const struct {
        int itens;
        QStringList numeros;  // the page line of each page
    } casos[] = {
        {15, {u""_qs}},
        {16, {u"01 / 02"_qs, u"02 / 02"_qs}},
        // a multiple of 15 ends with a page of the closing blocks alone: three pages
        {30, {u"01 / 03"_qs, u"02 / 03"_qs, u"03 / 03"_qs}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.itens);
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        const double d = Devolucao(1);
        Itens(d, caso.itens);
        Seleciona({d});
        ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
        ASSERT_EQ(Paginas(), caso.numeros.size());
        for (int p = 1; p <= Paginas(); ++p) EXPECT_EQ(At(89, 153, p), caso.numeros[p - 1]) << p;
    }
}

TEST_F(Trovesa, CarriesTheRunningTotalToTheNextPage) {
    const double d = Devolucao(1);
    Itens(d, 16);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(46, 1), u"  114");
    EXPECT_EQ(At(47, 8), u"A TRANSPORTAR..........................................."_qs);
    EXPECT_EQ(At(47, 66), u"    15,00");
    EXPECT_EQ(At(60, 3), u"**********");
    EXPECT_EQ(At(72, 150), u"**********");
    EXPECT_EQ(At(90, 151), u"005001");
    EXPECT_EQ(At(4, 155, 2), u"005001");  // the header again
    EXPECT_EQ(At(32, 8, 2), u"DE TRANSPORTE..........................................."_qs);
    EXPECT_EQ(At(32, 65, 2), u"     15,00");
    EXPECT_EQ(At(33, 1, 2), u"  115");
    EXPECT_EQ(At(60, 145, 2), u"  1.234,50");
}

// A total of 0 at the break holds the amount brought forward back until a row
// brings it above 0.
TEST_F(Trovesa, AmountBroughtForwardWaitsForAPositiveTotal) {
    const double d = Devolucao(1);
    for (int i = 0; i < 16; ++i)
        ItemPedido(d, 100 + i, {{"QUANTIDADE", 1.0}, {"VALOR_UNITARIO", i == 15 ? 4.0 : 0.0}}, {{"CODIGO_UNIDADE_MEDIDA", u"UN"}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(32, 1, 2), u"  115");
    EXPECT_EQ(At(33, 8, 2), QString());
}

TEST_F(Trovesa, ExemptClientAndFreeTradeZone) {
    const double d = Devolucao(1, {{"CODIGO_NATUREZA_OPERACAO", u"1202"}}, {{"TIPO_PESSOA", u"E"}});
    ItemPedido(d, 7);
    Suframa(d, u"200123456"_qs, QDate(2027, 1, 1));
    const double vencido = Devolucao(1);
    ItemPedido(vencido, 8);
    Suframa(vencido, u"200999999"_qs, QDate(2026, 11, 19));  // expired before the sale
    Seleciona({d, vencido});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(15, 110), u"00.000.000/0000-00");
    EXPECT_EQ(At(20, 115), u"ISENTO");
    EXPECT_EQ(At(72, 90), u"    120,50");
    EXPECT_EQ(At(32, 160), QString());  // no ICMS rate with a free-trade-zone code
    EXPECT_EQ(At(33, 11), u"Cod. Suframa: 200123456");
    EXPECT_EQ(At(33, 11, 2), QString());
}

// A return without carrier prints its carrier block blank but for the name the
// statement gives, instead of failing on the empty tax number.
TEST_F(Trovesa, ReturnWithoutCarrierPrintsTheCarrierBlockBlank) {
    const double d = Devolucao(1);
    SemTransportadora(d);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    EXPECT_EQ(At(67, 2), u"O PROPRIO");
    EXPECT_EQ(At(67, 135), QString());
    EXPECT_EQ(At(69, 135), QString());
    EXPECT_EQ(Situacao(d), u"I");
}

// The mark looks at the entry invoice; a return printed before keeps its mark
// and number, and nothing is committed for it again.
TEST_F(Trovesa, ReprintDoesNotMarkAgain) {
    const double impressa = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 9}});
    const double entradaImpressa = Devolucao(1, {{"SITUACAO", u"I"}});
    Seleciona({impressa, entradaImpressa});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 9);
    EXPECT_EQ(Situacao(entradaImpressa), u"A");
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

TEST(TransporteDevolucao, PagesOfAReturn) {
    const struct {
        int itens, porPagina, paginas;
    } casos[] = {{0, 15, 1}, {15, 15, 1}, {16, 15, 2}, {29, 15, 2}, {30, 15, 3}, {11, 11, 1}, {22, 11, 3}, {23, 11, 3}};
    for (const auto& c : casos)
        EXPECT_EQ(U_Formulario_Devolucao_Transporte::Paginas(c.itens, c.porPagina), c.paginas) << c.itens << '/' << c.porPagina;
}


// Every placement of the form on one run: a legal person's return of 16 rows (a
// product by the kilogram, 14 more, a free-trade-zone discount) over two pages,
// then an exempt client's return of one product on a third.
TEST_F(Trovesa, PlacesEveryFieldOfItsTables) {
    db.Insert(QStringLiteral("TARVO_MAT.NATUREZA_OPERACAO"),
              {{"CODIGO_NATUREZA_OPERACAO", u"1202"}, {"NOME", u"DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRIDA"}});
    db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
              {{"ID_CLASSIFICACAO_FISCAL", 1}, {"CODIGO_CLASSIFICACAO", u"02013000"}});
    const double d = Devolucao(1, {{"CODIGO_NATUREZA_OPERACAO", u"1202"}});
    ItemPedido(d, 42, {{"QUANTIDADE", 3.0}, {"PESO", 12.5}, {"VALOR_UNITARIO", 10.0}}, {{"ID_CLASSIFICACAO_FISCAL", 1}},
               {{"DESCRICAO_FATURAMENTO", u"FILE DE PEITO DE FRANGO CONGELADO IQF"}});
    Itens(d, 14);
    Desconto(d, {{"TIPO", u"SF"}, {"PERCENTUAL", 7.0}, {"VALOR", -8.75}});
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    const double isento = Devolucao(1, {{"CODIGO_NATUREZA_OPERACAO", u"1202"}}, {{"TIPO_PESSOA", u"E"}});
    ItemPedido(isento, 7);
    Seleciona({d, isento});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_trovesa));
    ASSERT_EQ(Paginas(), 3);
    const QString numero = u"005001"_qs, pontos(43, u'.'), dez(10, u'*'), vinte(20, u'*');
    std::vector<positions::Placement> tabela;
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> cabecalho{
            {pagina, 4, 125, u"XX"_qs}, {pagina, 4, 155, numero},
            {pagina, 11, 2, u"DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRI"_qs}, {pagina, 11, 62, u"1.202"_qs},
            {pagina, 15, 2, u"1 - MERCADO BOA VISTA LTDA"_qs}, {pagina, 15, 110, u"11.222.333/0001-81"_qs},
            {pagina, 15, 151, u"01/12/2026"_qs}, {pagina, 17, 2, u"RUA DAS FLORES 10"_qs},
            {pagina, 17, 90, u"CENTRO"_qs},
            {pagina, 17, 130, u"78000000"_qs}, {pagina, 17, 151, u"02/12/2026"_qs}, {pagina, 20, 2, u"CUIABA"_qs},
            {pagina, 20, 75, u"6533330000"_qs}, {pagina, 20, 103, u"MT"_qs}, {pagina, 20, 115, u"131234567"_qs},
            {pagina, 89, 153, QStringLiteral("%1 / 02").arg(pagina, 2, 10, QChar(u'0'))}, {pagina, 90, 151, numero}};
        tabela.insert(tabela.end(), cabecalho.begin(), cabecalho.end());
    }
    const std::vector<positions::Placement> resto{
        // the first page: the rows, the amount carried and the boxes filled with asterisks
        {1, 32, 1, u"   42"_qs}, {1, 32, 11, u"FILE DE PEITO DE FRANGO CON"_qs}, {1, 32, 87, u"0201"_qs},
        {1, 32, 93, u"000"_qs}, {1, 32, 100, u"KG"_qs}, {1, 32, 69, u"      12,500"_qs},
        {1, 32, 103, u"       3,000"_qs},
        {1, 32, 122, u"    10,00"_qs}, {1, 32, 145, u"    125,00"_qs}, {1, 32, 160, u"12"_qs},
        {1, 46, 1, u"  113"_qs}, {1, 47, 8, u"A TRANSPORTAR"_qs + pontos}, {1, 47, 66, u"   139,00"_qs},
        {1, 60, 3, dez}, {1, 60, 40, dez}, {1, 60, 77, dez}, {1, 60, 115, dez}, {1, 60, 145, dez},
        {1, 63, 3, dez}, {1, 63, 40, dez}, {1, 63, 77, dez}, {1, 63, 115, dez}, {1, 63, 145, dez},
        {1, 67, 3, vinte}, {1, 67, 89, u"**"_qs}, {1, 67, 105, dez}, {1, 67, 124, u"**"_qs}, {1, 67, 135, dez},
        {1, 69, 3, vinte}, {1, 69, 75, vinte}, {1, 69, 124, u"**"_qs}, {1, 69, 135, dez},
        {1, 72, 3, u"**"_qs}, {1, 72, 30, dez}, {1, 72, 45, dez}, {1, 72, 75, dez}, {1, 72, 105, dez},
        {1, 72, 150, dez},
        // the second: the amount brought forward, the discount, the totals, carrier and references
        {2, 32, 8, u"DE TRANSPORTE"_qs + pontos}, {2, 32, 65, u"    139,00"_qs},
        {2, 33, 11, u"DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)"_qs}, {2, 33, 145, u"     -8,75"_qs},
        {2, 50, 2, u"ENTRADA DEVOLUCAO REFERENTE A:"_qs}, {2, 51, 2, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"_qs},
        {2, 60, 3, u"     80,00"_qs}, {2, 60, 40, u"      9,60"_qs}, {2, 60, 145, u"  1.234,50"_qs},
        {2, 63, 3, u"     40,00"_qs}, {2, 63, 40, u"     25,75"_qs}, {2, 63, 110, u"      3,30"_qs},
        {2, 63, 145, u"  1.300,25"_qs},
        {2, 67, 2, u"TRANSPORTES RIO VERDE"_qs}, {2, 67, 89, u"1"_qs}, {2, 67, 105, u"QBE1A23"_qs},
        {2, 67, 135, u"99.888.777/0001-66"_qs}, {2, 69, 2, u"RODOVIA BR 163 KM 5"_qs}, {2, 69, 75, u"SINOP"_qs},
        {2, 69, 124, u"MT"_qs}, {2, 69, 135, u"132000111"_qs}, {2, 72, 6, u"17"_qs}, {2, 72, 30, u"CAIXA"_qs},
        {2, 72, 90, QString(10, u' ')},  // the gross weight is the exempt client's only
        {2, 72, 150, u"    100,25"_qs},
        // the exempt client
        {3, 15, 110, u"00.000.000/0000-00"_qs}, {3, 20, 115, u"ISENTO"_qs}, {3, 32, 1, u"    7"_qs},
        {3, 72, 90, u"    120,50"_qs}, {3, 89, 153, QString(7, u' ')},
        {3, 90, 151, QStringLiteral("%1").arg(5000 + isento - 1000, 6, 'f', 0, u'0')}};
    tabela.insert(tabela.end(), resto.begin(), resto.end());
    EXPECT_EQ(Fora(tabela), QStringList());
}

}  // namespace
