// The Zenquil and Pelumbo return forms, one design with two tables of positions:
// each case runs on both forms. The set-up dialog, the entry invoice's number,
// the discounts after the products, the observations, the limit of 20 lines and
// the sold invoices referred to.
#include "DevolucaoFixture.h"
#include "U_ImpressaoNotaDevolucaoPelumbo.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Impressao_Nota_Devolucao_Zenquil.h"

namespace {

using devolucaofixture::DevolucaoFixture;

// What differs between the two forms apart from the columns. The tests work out the other lines
// from these, and the first item line also serves to tell the forms apart.
struct Forma {
    const char* nome;
    devolucaofixture::Layout layout;
    int primeiraItem;    // the first item line
    int referencias;     // the heading's line
    int ultimaReferencia;
};

// GoogleTest finds this overload through the namespace of Forma and names the form in failure
// messages; without it the parameter would be shown as raw bytes.
void PrintTo(const Forma& forma, std::ostream* os) { *os << forma.nome; }

const Forma kZenquil{"Zenquil", U_Impressao_Nota_Devolucao_Zenquil::impressao_nota_devolucao_zenquil, 29, 72, 78};
const Forma kPelumbo{"Pelumbo", U_ImpressaoNotaDevolucaoPelumbo::ImpressaoNotaDevolucaoPelumbo, 26, 74, 85};

// WithParamInterface adds GetParam to a fixture that plain TEST_F tests also use.
class ZenquilPelumbo : public DevolucaoFixture, public ::testing::WithParamInterface<Forma> {};

// One text with its place on both forms, so the expected content is written once. A row that gives
// no font expects 0.
struct Posicao {
    int zl, zc, pl, pc;  // Zenquil's line and column, Pelumbo's
    const char16_t* texto;
    int fonte = 0;
};

TEST_P(ZenquilPelumbo, PrintsTheFormsPositions) {
    const Forma& forma = GetParam();
    const bool zenquil = forma.primeiraItem == 29;
    // The line break inside the observation must come out as one blank, giving a single printed
    // line.
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 321}, {"OBSERVACOES", u"MERCADORIA AVARIADA\r\nNO TRANSPORTE"}});
    // The amount follows the weight, 20,000 x 3,00 = 60,00; the quantity of 4 would give 12,00.
    Item(d, 9, {{"QUANTIDADE", 4.0}, {"PESO", 20.0}, {"VALOR_UNITARIO", 3.0}});
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.5}, {"VALOR", 12.3}});
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    // The credited 3,30 of type 2 goes to a field of its own on the second line of totals and is
    // not added to the 9,60 of the other tax.
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(forma.layout));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 86);
    // The widest row ends exactly here: Pelumbo's "12,0" takes columns 157 to 160.
    EXPECT_EQ(setup.columns, 160);
    EXPECT_EQ(setup.spacing, print::TamanhoLPP::Oito);
    const Posicao posicoes[] = {
        {6, 113, 1, 127, u"000321", 8},
        {14, 12, 11, 12, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"},
        {14, 56, 11, 59, u"1.202"},
        {18, 12, 15, 12, u"1 - MERCADO BOA VISTA LTDA"},
        {18, 101, 15, 114, u"11.222.333/0001-81"},
        {18, 140, 15, 149, u"01/12/2026"},
        {20, 12, 17, 12, u"RUA DAS FLORES 10"},
        {20, 83, 17, 89, u"CENTRO"},
        {20, 112, 17, 121, u"78000000"},
        {20, 140, 17, 149, u"02/12/2026"},
        {23, 12, 20, 12, u"CUIABA"},
        {23, 65, 20, 66, u"6533330000"},
        {23, 91, 20, 98, u"MT"},
        {23, 98, 20, 106, u"131234567"},
        {29, 12, 26, 11, u"      9"},
        {29, 22, 26, 21, u"PRODUTO 9"},
        {29, 73, 26, 79, u"    004"},
        {29, 85, 26, 91, u"000"},
        {29, 91, 26, 99, u"KG"},
        {29, 96, 26, 109, u" 20,000"},
        {29, 109, 26, 124, u"      3,00"},
        {29, 133, 26, 145, u"     60,00"},
        {29, 147, 26, 157, u"12,0"},
        {30, 22, 27, 20, u"DESCONTO PROMOCIONAL.....:  2.50%"},
        {30, 133, 27, 133, u"     12,30"},
        // one empty line, then the observations joined into one line
        {32, 22, 29, 22, u"MERCADORIA AVARIADA NO TRANSPORTE"},
        {57, 23, 58, 23, u"80,00"},
        {57, 52, 58, 52, u"9,60"},
        {57, 83, 58, 83, u"0,00"},
        {57, 111, 58, 111, u"0,00"},
        {57, 141, 58, 141, u"1.234,50"},
        {59, 23, 61, 23, u"40,00"},
        {59, 52, 61, 52, u"0,00"},
        {59, 83, 61, 83, u"25,75"},
        {59, 111, 61, 111, u"3,30"},
        {59, 141, 61, 141, u"1.300,25"},
        {63, 12, 65, 12, u"TRANSPORTES RIO VERDE"},
        {63, 93, 65, 102, u"1"},
        {63, 100, 65, 107, u"QBE1A23", 32},
        {63, 126, 65, 133, u"99888777000166"},
        {65, 12, 67, 12, u"RODOVIA BR 163 KM 5"},
        {65, 85, 67, 87, u"SINOP"},
        {65, 118, 67, 128, u"MT"},
        {65, 124, 67, 133, u"132000111"},
        {68, 15, 70, 15, u"4"},
        {68, 38, 70, 28, u"CAIXA"},
        {68, 120, 70, 120, u"  120,500"},
        {68, 141, 70, 141, u"  100,250"},
        {72, 12, 74, 12, u"ENTRADA DEVOLUCAO REFERENTE A:"},
        {73, 12, 75, 12, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
    };
    std::vector<positions::Placement> tabela;
    for (const auto& p : posicoes) {
        const int linha = zenquil ? p.zl : p.pl, coluna = zenquil ? p.zc : p.pc;
        tabela.push_back({1, linha, coluna, QString::fromUtf16(p.texto)});
        // Checks the font at the same place as the text, using the position picked for the form
        // under test.
        EXPECT_EQ(FonteEm(linha, coluna), p.fonte) << linha << ',' << coluna;
    }
    EXPECT_EQ(Fora(tabela), QStringList());
    EXPECT_EQ(Situacao(d), u"I");
    // The number marked is the entry invoice's own 321, printed with six digits as 000321; no new
    // one is drawn for it.
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 321);
}

// 20 counted lines print; 21 stop the run with the message before that return's
// totals, and what was composed reaches the printer: no document stays open.
TEST_P(ZenquilPelumbo, TwentyLinesPrintAndTheTwentyFirstClosesTheDocument) {
    const Forma& forma = GetParam();
    // 134 letters at 133 a line make two lines, so 18 products + 2 = 20, the most that prints. The
    // blank line before the observation is not counted.
    const double cabe = Devolucao(1, {{"OBSERVACOES", QString(u'O').repeated(134)}});  // 2 lines
    for (int i = 0; i < 18; ++i) Item(cabe, 100 + i);
    const double excede = Devolucao(1, {{"OBSERVACOES", QString(u'O').repeated(134)}});
    for (int i = 0; i < 18; ++i) Item(excede, 200 + i);
    // The discount takes a line too: 18 + 1 + 2 = 21, one over the limit.
    Desconto(excede, {{"TIPO", u"CO"}, {"PERCENTUAL", 1.0}, {"VALOR", 1.0}});
    Seleciona({cabe, excede});
    // Has to be announced before the run, because the message appears while Imprime is working.
    dialogs.ExpectMessage(U_Impressao_Nota_Devolucao::kMaisItens);
    EXPECT_EQ(Imprime(forma.layout), QString(u"Abort"_qs));
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    // Both returns share one document, and the page of the stopped one is still in it with what
    // was composed up to then.
    ASSERT_EQ(Documentos(), 1);
    ASSERT_EQ(Paginas(), 2);
    const int observacao = forma.primeiraItem + 18 + 1;
    EXPECT_EQ(At(observacao, 22), QString(u'O').repeated(133));
    EXPECT_EQ(At(observacao + 1, 22), u"O");
    EXPECT_EQ(At(forma.primeiraItem + 18, 133, 2), u"      1,00");  // the discount after 18 products
    EXPECT_EQ(At(57, 141, 2) + At(58, 141, 2), QString());  // no totals
    // The return that fitted was marked before the run stopped and stays so; the one over the
    // limit is left in A and can be printed again.
    EXPECT_EQ(Situacao(cabe), u"I");
    EXPECT_EQ(Situacao(excede), u"A");
}

TEST_P(ZenquilPelumbo, ReferenceLinesListAsManySoldInvoicesAsFit) {
    const Forma& forma = GetParam();
    const double muitas = Devolucao(1);
    // Twelve more besides the one a return has from the start make 13, too many for either form,
    // so the list must stop at its last line.
    for (int i = 0; i < 12; ++i) OutraNotaSaida(muitas);
    const double nenhuma = Devolucao(1);
    // Removes the sold invoice the fixture links by itself, to get a return that refers to none;
    // its page must then lack the heading as well.
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA")"
                                                 R"( WHERE ID_DEVOLUCAO_CLIENTE = )") + QString::number(nenhuma), {});
    Seleciona({muitas, nenhuma});
    ASSERT_FALSE(Imprime(forma.layout));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(forma.referencias, 12), u"ENTRADA DEVOLUCAO REFERENTE A:");
    for (int linha = forma.referencias + 1; linha <= forma.ultimaReferencia; ++linha)
        EXPECT_TRUE(At(linha, 12).startsWith(u"NOTA FISCAL Nro. ")) << linha;
    EXPECT_EQ(At(forma.ultimaReferencia + 1, 12), QString());
    EXPECT_EQ(At(forma.referencias, 12, 2), QString());
}

TEST_P(ZenquilPelumbo, ReturnInSituationIOrCIsPrintedAgainButNotMarked) {
    const Forma& forma = GetParam();
    // Has a number of its own, 9, so a second marking would show as a changed number.
    const double impressa = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 9}});
    const double cancelada = Devolucao(1, {}, {}, {{"SITUACAO", u"C"}});
    Seleciona({impressa, cancelada});
    ASSERT_FALSE(Imprime(forma.layout));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 9);
    EXPECT_EQ(Situacao(cancelada), u"C");
    // Printing again must not use up a number: the sequence stays at 100.
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

TEST_P(ZenquilPelumbo, CancelledSetupEndsSilentlyWithNothingMarked) {
    const double d = Devolucao(1);
    Seleciona({d});
    // Returning false stands for the user cancelling the dialog. The run ends before any document
    // is opened, and no message is expected.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(GetParam().layout), QString(u"Abort"_qs));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(d), u"A");
}

// Runs each test above once per form; the function supplies the last part of the test's name,
// which GoogleTest requires to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Formas, ZenquilPelumbo, ::testing::Values(kZenquil, kPelumbo),
                         [](const ::testing::TestParamInfo<Forma>& info) { return std::string(info.param.nome); });

}  // namespace
