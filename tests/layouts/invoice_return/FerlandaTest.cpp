// The Ferlanda return form: the print dialog, the 72 x 83 page, 11 item rows a
// page carried over, three sold invoices, the tax observations of the first sold
// invoice below them, the receipt stub and a return without carrier.
#include "PedidoFixture.h"
#include "U_Impressao_Nota_Devolucao_Ferlanda.h"
#include "platform/db/Params.h"

namespace {

using devolucaofixture::PedidoFixture;
using U_Impressao_Nota_Devolucao_Ferlanda::impressao_nota_devolucao_ferlanda;

class Ferlanda : public PedidoFixture {
protected:
    // Without a WHERE the text goes to the rows of both destinations, so it applies whatever the
    // client's region is. It may be called before or after the return is built.
    void ObservacaoFiscal(const QString& texto) {
        db::Params params;
        params.Add(QStringLiteral("texto"), texto);
        db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_VEN.ITEM_GRUPO_ICMS" SET OBSERVACAO = :texto)"), params);
    }
};

// The font set defaults to 0, so a row that names none still asserts one.
struct Esperado {
    int linha, coluna;
    const char16_t* texto;
    int fonte = 0;
};

TEST_F(Ferlanda, PrintsTheFormsPositions) {
    // The short number 88 shows the padding to six digits, 000088, on the form and on its stub.
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 88}});
    db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"), {{"ID_CLASSIFICACAO_FISCAL", 1}, {"CODIGO_CLASSIFICACAO", u"02071"}});
    // A product by the kilogram is charged by weight: 12.5 at 10.00 gives 125,00, and the quantity
    // 3 moves behind the description. The classification 02071 is printed as its first four
    // digits.
    ItemPedido(d, 42, {{"QUANTIDADE", 3.0}, {"PESO", 12.5}, {"VALOR_UNITARIO", 10.0}},
               {{"DESCRICAO_FATURAMENTO", u"COXA E SOBRECOXA DE FRANGO"}, {"ID_CLASSIFICACAO_FISCAL", 1}});
    ItemPedido(d, 43, {{"QUANTIDADE", 2.0}, {"VALOR_UNITARIO", 5.0}}, {{"CODIGO_UNIDADE_MEDIDA", u"CX"}});
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.0}, {"VALOR", 3.5}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
    EXPECT_EQ(printDialogs.setupsShown.size(), 2u);  // the print dialog, then the set-up dialog
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 72);
    EXPECT_EQ(setup.columns, 83);
    // The operation nature is cut at 40 characters, hence the ending ESTABE. The 1 before the
    // client's name is the entity code, the return's id less 1000, and not the client code.
    const Esperado esperado[] = {
        {6, 61, u"XX"},
        {6, 70, u"000088", 8},
        {11, 2, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", 64},
        {14, 2, u"1 - MERCADO BOA VISTA LTDA", 64},
        {14, 53, u"11.222.333/0001-81"},
        {14, 73, u"01/12/2026"},
        {16, 2, u"RUA DAS FLORES 10", 64},
        {16, 49, u"CENTRO", 64},
        {16, 62, u"78000000"},
        {16, 73, u"02/12/2026"},
        {18, 2, u"CUIABA"},
        {18, 38, u"6533330000", 64},
        {18, 49, u"MT"},
        {18, 53, u"131234567"},
        // by the kilogram: the quantity after the description, the weight in its column
        {25, 2, u"   42", 32},
        {25, 8, u"COXA E SOBRECOXA DE  - 003", 32},
        {25, 36, u"0207", 32},
        {25, 40, u"000", 32},
        {25, 44, u"KG", 32},
        {25, 45, u"      12,500", 32},
        {25, 55, u"    10,00", 32},
        {25, 65, u"    125,00", 32},
        {25, 76, u"12", 32},
        {26, 8, u"PRODUTO 43", 32},
        {26, 45, u"       2,000", 32},
        {26, 65, u"     10,00", 32},
        {27, 8, u"DESCONTO PROMOCIONAL.....:  2.00%", 32},
        {27, 65, u"      3,50", 32},
        {47, 70, u"  1.234,50"},
        {49, 70, u"  1.300,25"},
        {52, 2, u"TRANSPORTES RIO VERDE"},
        {52, 50, u"1"},
        {52, 53, u"QBE1A23", 32},
        {52, 65, u"99.888.777/0001-66"},
        {54, 66, u"132000111"},
        {56, 6, u"5"},
        {56, 70, u"    100,25"},
        {59, 2, u"ENTRADA DEVOLUCAO REFERENTE A:"},
        {69, 24, u"1 - MERCADO BOA VISTA LTDA", 64},
        {69, 57, u"   1300,25"},
        {69, 71, u"000088", 8},
    };
    // Each text must start exactly at its line and column, padding blanks included. The whole line
    // is added to the message to show where a shifted text went.
    for (const auto& e : esperado) {
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna << ' '
                                                                      << Linha(e.linha).toStdString();
        EXPECT_EQ(FonteEm(e.linha, e.coluna), e.fonte) << e.linha << ',' << e.coluna;
    }
    // Checked with contains because the number is placed with a leading blank for its sign.
    EXPECT_TRUE(At(25, 31).contains(u"1202")) << Linha(25).toStdString();  // the reverse operation nature
    EXPECT_EQ(At(56, 56), QString());   // the gross weight is the exempt client's only
    EXPECT_EQ(At(65, 13), QString());   // one page: no sheet line
    EXPECT_EQ(At(37, 8), QString());    // nor the authorisation text of a continued page
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 88);
}

TEST_F(Ferlanda, TwelveRowsCarryOverToASecondPage) {
    const double d = Devolucao(1);
    // The rows cost 1.00 each and their codes run from 100, so the 11th is code 110 and the sum
    // carried over is 11,00.
    Itens(d, 12);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(35, 2), u"  110");
    EXPECT_EQ(At(36, 8), u"A TRANSPORTAR..........................................."_qs);
    EXPECT_EQ(At(36, 66), u"    11,00");
    EXPECT_EQ(At(37, 8), u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    // On a continued page asterisks fill the total and carrier fields, and the real values appear
    // on the last page only.
    EXPECT_EQ(At(47, 2), u"**********");
    EXPECT_EQ(At(52, 2), u"********************");
    EXPECT_EQ(At(65, 13), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(At(69, 71), u"005001");
    EXPECT_EQ(At(6, 70, 2), u"005001");
    EXPECT_EQ(At(25, 8, 2), u"DE TRANSPORTE..........................................."_qs);
    EXPECT_EQ(At(25, 65, 2), u"     11,00");
    EXPECT_EQ(At(26, 2, 2), u"  111");
    EXPECT_EQ(At(65, 13, 2), u"Folha 02 / 02");
    EXPECT_EQ(At(47, 70, 2), u"  1.234,50");
}

// 22 rows break after the 11th and the 22nd: the third page holds the closing
// blocks and every sheet counts three pages.
TEST_F(Ferlanda, ThirdPageIsCounted) {
    const double d = Devolucao(1);
    Itens(d, 22);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(65, 13, 1), u"Folha 01 / 03 - Continua...");
    EXPECT_EQ(At(65, 13, 2), u"Folha 02 / 03 - Continua...");
    EXPECT_EQ(At(37, 8, 2), u"A TRANSPORTAR..........................................."_qs);
    EXPECT_EQ(At(65, 13, 3), u"Folha 03 / 03");
    EXPECT_EQ(At(25, 8, 3), QString());  // no row follows: nothing brought forward
    EXPECT_EQ(At(49, 70, 3), u"  1.300,25");
}

TEST_F(Ferlanda, ObservationsStartTwoLinesBelowTheReferences) {
    // The first part has 70 characters and the second follows a line break, so the test covers
    // both a long line and the step to the next one.
    ObservacaoFiscal(QString(u'A').repeated(70) + u"\r\n"_qs + QString(u'B').repeated(10));
    const struct {
        int notas, primeiraObservacao;
    } casos[] = {{1, 62}, {4, 64}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.notas);
        // The key list keeps what earlier calls added. Without this the second case would print
        // the first case's return again.
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        const double d = Devolucao(1);  // products 1.234,50 against an ICMS base of 0
        ItemPedido(d, 5);
        // Starts at 1 because building the return has already made its first sold invoice.
        for (int i = 1; i < caso.notas; ++i) OutraNotaSaida(d);
        Seleciona({d});
        ASSERT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
        EXPECT_TRUE(At(60, 2).startsWith(u"NOTA FISCAL Nro. "));
        // The line between the last reference and the observation must stay empty.
        EXPECT_EQ(At(caso.primeiraObservacao - 1, 2), QString());
        EXPECT_EQ(At(caso.primeiraObservacao, 2), QString(u'A').repeated(70));
        EXPECT_EQ(FonteEm(caso.primeiraObservacao, 2), 64);
        // The text after the line break arrives with one blank in front of it.
        EXPECT_EQ(At(caso.primeiraObservacao + 1, 2), u" "_qs + QString(u'B').repeated(10));
    }
}

TEST_F(Ferlanda, ObservationsOnlyWhenTheProductsDifferFromTheIcmsBase) {
    ObservacaoFiscal(u"ICMS DIFERIDO"_qs);
    db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_ENTRADA" SET TOTAL_PRODUTOS = 0)"), {});
    const double d = Devolucao(1, {{"TOTAL_PRODUTOS", 0.0}});
    ItemPedido(d, 5);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
    EXPECT_EQ(At(62, 2), QString());
}

TEST_F(Ferlanda, CancelledPrintDialogDoesNothing) {
    const double d = Devolucao(1);
    Seleciona({d});
    // Answering false stands for the user closing the dialog with cancel.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    // Cancelling is a normal return of the layout, not an abort or another exception.
    EXPECT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
    EXPECT_EQ(Documentos(), 0);
    // No document may stay open, and the return keeps situation A because nothing was printed.
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    EXPECT_EQ(Situacao(d), u"A");
}

TEST_F(Ferlanda, ReturnWithoutCarrierAndExemptClient) {
    // Type E replaces the default J. The form then prints zeros for the client's registration
    // number and ISENTO for the state registration, although both columns are still filled.
    const double d = Devolucao(1, {}, {{"TIPO_PESSOA", u"E"}});
    SemTransportadora(d);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
    EXPECT_EQ(At(52, 2), u"O PROPRIO");
    EXPECT_EQ(At(52, 65), QString());
    EXPECT_EQ(At(14, 53), u"00.000.000/0000-00");
    EXPECT_EQ(At(18, 53), u"ISENTO");
    EXPECT_EQ(At(56, 56), u"    120,50");
    // The return has no items at all, and printing it still marks it.
    EXPECT_EQ(Situacao(d), u"I");
}

// The mark looks at the entry invoice and, so that a reprint does not mark and
// commit again, at the return's own situation.
TEST_F(Ferlanda, EntryInvoiceOrReturnPrintedOrCancelledIsNotMarked) {
    // All three returns are printed, one page each, but only the last one qualifies for the mark.
    // The first is held back by its cancelled entry invoice and keeps situation A.
    const double entradaCancelada = Devolucao(1, {{"SITUACAO", u"C"}});
    // Its entry invoice has number 5003, as the return's id is 1003. Marking it again would
    // therefore replace the 9, which is what the check below would notice.
    const double impressa = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 9}});
    const double nova = Devolucao(1, {{"NOTA_ENTRADA", 77}});
    Seleciona({entradaCancelada, impressa, nova});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
    EXPECT_EQ(Paginas(), 3);
    EXPECT_EQ(Situacao(entradaCancelada), u"A");
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 9);
    EXPECT_EQ(NumeroMarcado(nova).AsFloat(), 77);
}


// Every placement of the form on one run: a legal person's return of 12 rows (a
// product by the kilogram, one by the box, 9 more and a discount) over two pages
// with the tax observations of its sold invoice, then an exempt client's return.
TEST_F(Ferlanda, PlacesEveryFieldOfItsTables) {
    db.Insert(QStringLiteral("TARVO_MAT.NATUREZA_OPERACAO"),
              {{"CODIGO_NATUREZA_OPERACAO", u"1202"}, {"NOME", u"DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRIDA"}});
    db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
              {{"ID_CLASSIFICACAO_FISCAL", 1}, {"CODIGO_CLASSIFICACAO", u"02071"}});
    const double d = Devolucao(1, {{"CODIGO_NATUREZA_OPERACAO", u"1202"}});
    ItemPedido(d, 42, {{"QUANTIDADE", 3.0}, {"PESO", 12.5}, {"VALOR_UNITARIO", 10.0}},
               {{"DESCRICAO_FATURAMENTO", u"COXA E SOBRECOXA DE FRANGO"}, {"ID_CLASSIFICACAO_FISCAL", 1}});
    ItemPedido(d, 43, {{"QUANTIDADE", 2.0}, {"VALOR_UNITARIO", 5.0}}, {{"CODIGO_UNIDADE_MEDIDA", u"CX"}});
    // With the two products above these make 11 rows, which fill the first page, so the discount
    // becomes the 12th and goes to the second. The sum carried over is 125 + 10 + 9 = 144,00.
    Itens(d, 9);
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.0}, {"VALOR", 3.5}});
    // A base of 80 at 12 percent gives the 9.60 credited. Since 80 differs from the products total
    // of 1234.50, the tax observation is printed too.
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    ObservacaoFiscal(u"ICMS DIFERIDO"_qs);
    // This second return is printed in the same run and becomes page 3, with no sheet line since
    // it has a single page.
    const double isento = Devolucao(1, {}, {{"TIPO_PESSOA", u"E"}});
    ItemPedido(isento, 7);
    Seleciona({d, isento});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_ferlanda));
    ASSERT_EQ(Paginas(), 3);
    const QString numero = u"005001"_qs, pontos(43, u'.'), dez(10, u'*'), vinte(20, u'*');
    std::vector<positions::Placement> tabela;
    // Both sheets of the first return repeat the heading and the stub, and only the sheet line at
    // 65 differs.
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> cabecalho{
            {pagina, 6, 61, u"XX"_qs}, {pagina, 6, 70, numero},
            {pagina, 11, 2, u"DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRI"_qs}, {pagina, 11, 28, u"1.202"_qs},
            {pagina, 14, 2, u"1 - MERCADO BOA VISTA LTDA"_qs}, {pagina, 14, 53, u"11.222.333/0001-81"_qs},
            {pagina, 14, 73, u"01/12/2026"_qs}, {pagina, 16, 2, u"RUA DAS FLORES 10"_qs}, {pagina, 16, 49, u"CENTRO"_qs},
            {pagina, 16, 62, u"78000000"_qs}, {pagina, 16, 73, u"02/12/2026"_qs}, {pagina, 18, 2, u"CUIABA"_qs},
            {pagina, 18, 38, u"6533330000"_qs}, {pagina, 18, 49, u"MT"_qs}, {pagina, 18, 53, u"131234567"_qs},
            {pagina, 65, 13, pagina == 1 ? u"Folha 01 / 02 - Continua..."_qs : u"Folha 02 / 02"_qs},
            {pagina, 69, 24, u"1 - MERCADO BOA VISTA LTDA"_qs}, {pagina, 69, 57, u"   1300,25"_qs},
            {pagina, 69, 71, numero}};
        tabela.insert(tabela.end(), cabecalho.begin(), cabecalho.end());
    }
    // Entries made of blanks assert that a field is empty over its whole width: 10 columns for the
    // gross weight and 13 for the sheet line, the length of Folha 02 / 02. The 14 volumes are 3 +
    // 2 + 9.
    const std::vector<positions::Placement> resto{
        // by the kilogram: the quantity after the description, the weight in the quantity's column;
        // the reverse operation nature as TO_CHAR(..., '9999') gives it, with the sign's blank
        {1, 25, 2, u"   42"_qs}, {1, 25, 8, u"COXA E SOBRECOXA DE  - 003"_qs}, {1, 25, 31, u" 1202"_qs},
        {1, 25, 36, u"0207"_qs}, {1, 25, 40, u"000"_qs}, {1, 25, 44, u"KG"_qs}, {1, 25, 45, u"      12,500"_qs},
        {1, 25, 55, u"    10,00"_qs}, {1, 25, 65, u"    125,00"_qs}, {1, 25, 76, u"12"_qs},
        {1, 26, 8, u"PRODUTO 43"_qs}, {1, 26, 44, u"CX"_qs}, {1, 26, 45, u"       2,000"_qs},
        {1, 26, 65, u"     10,00"_qs}, {1, 35, 2, u"  108"_qs},
        // the carry-over lines and the footer of a continued page
        {1, 36, 8, u"A TRANSPORTAR"_qs + pontos}, {1, 36, 66, u"   144,00"_qs},
        {1, 37, 8, u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"_qs},
        {1, 47, 2, dez}, {1, 47, 20, dez}, {1, 47, 36, dez}, {1, 47, 50, dez}, {1, 47, 67, dez},
        {1, 49, 2, dez}, {1, 49, 20, dez}, {1, 49, 36, dez}, {1, 49, 50, dez}, {1, 49, 67, dez},
        {1, 52, 53, dez}, {1, 52, 67, dez}, {1, 54, 67, dez}, {1, 56, 15, dez}, {1, 56, 33, dez},
        {1, 56, 44, dez}, {1, 56, 57, dez}, {1, 56, 71, dez}, {1, 52, 2, vinte}, {1, 54, 2, vinte},
        {1, 54, 44, vinte}, {1, 52, 63, u"**"_qs}, {1, 54, 63, u"**"_qs}, {1, 56, 2, u"**"_qs},
        // the last page: the amount brought forward, the discount and the closing blocks
        {2, 25, 8, u"DE TRANSPORTE"_qs + pontos}, {2, 25, 65, u"    144,00"_qs},
        {2, 26, 8, u"DESCONTO PROMOCIONAL.....:  2.00%"_qs}, {2, 26, 65, u"      3,50"_qs},
        {2, 47, 3, u"     80,00"_qs}, {2, 47, 20, u"      9,60"_qs}, {2, 47, 70, u"  1.234,50"_qs},
        {2, 49, 3, u"     40,00"_qs}, {2, 49, 36, u"     25,75"_qs}, {2, 49, 50, u"      3,30"_qs},
        {2, 49, 70, u"  1.300,25"_qs},
        {2, 52, 2, u"TRANSPORTES RIO VERDE"_qs}, {2, 52, 50, u"1"_qs}, {2, 52, 53, u"QBE1A23"_qs},
        {2, 52, 65, u"99.888.777/0001-66"_qs}, {2, 54, 2, u"RODOVIA BR 163 KM 5"_qs}, {2, 54, 44, u"SINOP"_qs},
        {2, 54, 63, u"MT"_qs}, {2, 54, 66, u"132000111"_qs}, {2, 56, 6, u"14"_qs}, {2, 56, 19, u"CAIXA"_qs},
        {2, 56, 56, QString(10, u' ')},  // the gross weight is the exempt client's only
        {2, 56, 70, u"    100,25"_qs},
        {2, 59, 2, u"ENTRADA DEVOLUCAO REFERENTE A:"_qs}, {2, 60, 2, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"_qs},
        {2, 62, 2, u"ICMS DIFERIDO"_qs},
        // the exempt client
        {3, 14, 53, u"00.000.000/0000-00"_qs}, {3, 18, 53, u"ISENTO"_qs}, {3, 25, 2, u"    7"_qs},
        {3, 56, 56, u"    120,50"_qs}, {3, 65, 13, QString(13, u' ')}};
    tabela.insert(tabela.end(), resto.begin(), resto.end());
    // The plain page check cannot be used for the whole table because some texts share columns.
    // The 40 characters of the nature's name from column 2 run over the code at column 28, and KG
    // at 44 meets the quantity at 45.
    EXPECT_EQ(ForaSobrepostos(tabela), QStringList());
}

}  // namespace
