// The Selvono return form: the forced preview, the wider page with the ICMS by
// substitution, and the mark of a cancelled entry invoice.
#include "DevolucaoFixture.h"
#include "U_Impressao_Nota_Devolucao_Selvono.h"

namespace {

using devolucaofixture::DevolucaoFixture;
using U_Impressao_Nota_Devolucao_Selvono::impressao_nota_devolucao_selvono;

class Selvono : public DevolucaoFixture {
protected:
    // The user prints from the preview.
    void ImprimeDoPreview() {
        // Calling imprimir carries the run on from the preview to the captured output. The handler
        // has to be set before Imprime, which opens the preview.
        printDialogs.onPreview = [](const print::PreviewRequest& pedido) { pedido.imprimir(); };
    }
};

// Checks a chosen set of positions on a return of one product sold by the kilogram, then the
// number stored on the return.
TEST_F(Selvono, ShowsThePreviewWithTheFormsPositions) {
    // The printed number depends on this call: here it is 101, while the full placement test below
    // leaves the call out and expects 5001.
    ControlaFormulario(0);
    const double d = Devolucao(1, {}, {}, {{"OBSERVACAO", QString(u'X').repeated(150) + u'Y'}});
    // The value comes from the weight, not the quantity: 1234.5 x 10.00 gives 12.345,00, and the 3
    // only shows as 003.
    Item(d, 77, {{"QUANTIDADE", 3.0}, {"PESO", 1234.5}, {"VALOR_UNITARIO", 10.0}});
    Tributacao(d, {{"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0}, {"IMPOSTO_CREDITADO", 120.0}});
    Tributacao(d, {{"CODIGO_TIPO_TRIBUTACAO", 4}, {"BASE_CALCULO", 300.0}, {"IMPOSTO_CREDITADO", 36.0}});
    Seleciona({d});
    ImprimeDoPreview();
    // False is also what a cancelled run returns in the Solvaro tests, so the checks that follow,
    // not this result, show that the form was printed.
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_selvono));
    ASSERT_EQ(printDialogs.previews.size(), 1u);
    EXPECT_TRUE(sessao->tela.RDprint().OpcoesPreview.Preview);
    // An ASSERT, so that the set-up of document 0 is not read when nothing was captured.
    ASSERT_EQ(Documentos(), 1);
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 72);
    EXPECT_EQ(setup.columns, 170);

    const struct {
        int linha, coluna;
        const char16_t* texto;
    } esperado[] = {
        {7, 144, u"101"},
        {8, 119, u"XX"},
        {14, 8, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"},
        {14, 52, u"1.202"},
        {17, 9, u"1 - MERCADO BOA VISTA LTDA"},
        {17, 115, u"11.222.333/0001-81"},
        {17, 150, u"01/12/2026"},
        {19, 9, u"RUA DAS FLORES 10"},
        {19, 150, u"02/12/2026"},
        {21, 120, u"131234567"},
        {28, 18, u"PRODUTO 77"},
        {28, 70, u"   1.234,500"},
        {28, 91, u"000"},
        {28, 100, u"    003"},
        {28, 135, u" 12.345,00"},
        {28, 156, u"12,00"},
        {42, 9, u"Y"},
        {45, 26, u"1.000,00"},
        {45, 60, u"120,00"},
        {45, 90, u"300,00"},
        {45, 120, u"36,00"},
        {45, 148, u"1.234,50"},
        {47, 148, u"1.300,25"},
        {50, 9, u"TRANSPORTES RIO VERDE"},
        {52, 122, u"MT"},
        {54, 130, u"120,500"},
        {57, 10, u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {58, 10, u"  1.202"},
        {58, 19, u"    1.000,00"},
        {58, 74, u"12,00"},
        {68, 107, u"101"},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna;
    // Kept out of the table because its texts are plain literals and this one is built at run
    // time.
    EXPECT_EQ(At(41, 9), QString(u'X').repeated(150));
    EXPECT_EQ(FonteEm(7, 144), 8);
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 101);
}

// Two returns in one run: the cancelled one draws a new number and is marked with it, while the
// one already printed shows its own 55 and is not marked.
TEST_F(Selvono, CancelledEntryInvoiceDrawsAndIsMarked) {
    ControlaFormulario(0);
    const double cancelada = Devolucao(1, {{"SITUACAO", u"C"}});
    const double impressa = Devolucao(1, {{"SITUACAO", u"I"}, {"NOTA_ENTRADA", 55}});
    Seleciona({cancelada, impressa});
    ImprimeDoPreview();
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_selvono));
    EXPECT_EQ(At(7, 144, 1), u"101");
    // The last argument is the page; each return has its own.
    EXPECT_EQ(At(7, 144, 2), u"55");
    EXPECT_EQ(NumeroMarcado(cancelada).AsFloat(), 101);
    EXPECT_TRUE(NumeroMarcado(impressa).IsNull());
    // One number was drawn for the two forms; a second draw would leave the sequence past 101.
    EXPECT_EQ(Sequencia(1).AsFloat(), 101);
}

// Nothing is selected and no preview handler is set, yet the run still opens one preview; no
// document is captured.
TEST_F(Selvono, EmptyKeyListShowsAnEmptyPreview) {
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_selvono));
    EXPECT_EQ(printDialogs.previews.size(), 1u);
    EXPECT_EQ(Documentos(), 0);
}


// Every placement of the form on one return of two products, an observation of two
// lines, a tax summary row and every total and carrier field filled in.
TEST_F(Selvono, PlacesEveryFieldOfItsTables) {
    const double d = Devolucao(1, {}, {}, {{"OBSERVACAO", QString(150, u'X') + u'Y'}});
    Item(d, 77, {{"QUANTIDADE", 3.0}, {"PESO", 1234.5}, {"VALOR_UNITARIO", 10.0}});
    // Not sold by the kilogram, so the value is quantity times unit value: 2 x 7.50 = 15,00.
    Item(d, 78, {{"QUANTIDADE", 2.0}, {"VALOR_UNITARIO", 7.5}}, {{"CODIGO_UNIDADE_MEDIDA", u"CXA"}});
    Tributacao(d, {{"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0}, {"IMPOSTO_CREDITADO", 120.0},
                   {"OBSERVACOES", u"CREDITO DE ICMS NA DEVOLUCAO"}});
    Tributacao(d, {{"CODIGO_TIPO_TRIBUTACAO", 4}, {"BASE_CALCULO", 50.0}, {"IMPOSTO_CREDITADO", 8.5}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 33.0}});
    Seleciona({d});
    ImprimeDoPreview();
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_selvono));
    ASSERT_EQ(Paginas(), 1);
    // Each entry is page, line, column and text. Leading blanks belong to the text: a
    // right-aligned amount is placed at the start of its padded field, not at its first digit.
    const std::vector<positions::Placement> tabela{
        {1, 7, 144, u"5001"_qs}, {1, 8, 119, u"XX"_qs}, {1, 14, 8, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"_qs},
        {1, 14, 52, u"1.202"_qs}, {1, 17, 9, u"1 - MERCADO BOA VISTA LTDA"_qs}, {1, 17, 115, u"11.222.333/0001-81"_qs},
        {1, 17, 150, u"01/12/2026"_qs}, {1, 19, 9, u"RUA DAS FLORES 10"_qs}, {1, 19, 89, u"CENTRO"_qs},
        {1, 19, 128, u"78000000"_qs}, {1, 19, 150, u"02/12/2026"_qs}, {1, 21, 9, u"CUIABA"_qs},
        {1, 21, 70, u"6533330000"_qs}, {1, 21, 98, u"MT"_qs}, {1, 21, 120, u"131234567"_qs},
        // items from line 28, a product by the kilogram valued by its weight
        {1, 28, 18, u"PRODUTO 77"_qs}, {1, 28, 70, u"   1.234,500"_qs}, {1, 28, 91, u"000"_qs}, {1, 28, 97, u"KG"_qs},
        {1, 28, 100, u"    003"_qs}, {1, 28, 108, u"     10,00"_qs}, {1, 28, 135, u" 12.345,00"_qs},
        {1, 28, 156, u"12,00"_qs}, {1, 29, 18, u"PRODUTO 78"_qs}, {1, 29, 97, u"CXA"_qs}, {1, 29, 135, u"     15,00"_qs},
        {1, 41, 9, QString(150, u'X')}, {1, 42, 9, u"Y"_qs},
        {1, 45, 26, u"1.000,00"_qs}, {1, 45, 60, u"120,00"_qs}, {1, 45, 90, u"50,00"_qs}, {1, 45, 120, u"8,50"_qs},
        {1, 45, 148, u"1.234,50"_qs}, {1, 47, 26, u"40,00"_qs}, {1, 47, 60, u"0,00"_qs}, {1, 47, 90, u"25,75"_qs},
        {1, 47, 120, u"33,00"_qs}, {1, 47, 148, u"1.300,25"_qs},
        {1, 50, 9, u"TRANSPORTES RIO VERDE"_qs}, {1, 50, 92, u"1"_qs}, {1, 50, 103, u"QBE1A23"_qs},
        {1, 50, 138, u"99888777000166"_qs}, {1, 52, 9, u"RODOVIA BR 163 KM 5"_qs}, {1, 52, 79, u"SINOP"_qs},
        {1, 52, 122, u"MT"_qs}, {1, 52, 138, u"132000111"_qs}, {1, 54, 20, u"0"_qs}, {1, 54, 34, u"CAIXA"_qs},
        {1, 54, 130, u"120,500"_qs}, {1, 54, 152, u"100,250"_qs},
        {1, 57, 10, u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"_qs},
        {1, 58, 10, u"  1.202"_qs}, {1, 58, 19, u"    1.000,00"_qs}, {1, 58, 32, u"CREDITO DE ICMS NA D  "_qs},
        {1, 58, 57, u"      120,00"_qs}, {1, 58, 74, u"12,00"_qs},
        {1, 68, 107, u"5001"_qs}};
    EXPECT_EQ(Fora(tabela), QStringList());
}

}  // namespace
