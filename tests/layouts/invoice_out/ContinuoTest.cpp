// The continuous-form layouts (the firm's, Perudal's and Rosteiro's): where each
// value lands, the page break at each form's limit with its carry-over lines and
// masked boxes, the freight line, and what each plant's form does differently.
#include "NotaFixture.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Continuo.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Rosteiro.h"
#include "framework/Rotinas.h"
#include "platform/print/Document.h"
#include "platform/text/NumberFormat.h"

namespace {

using notafixture::Layout;
using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Cumbrel_Continuo::impressao_nota_saida_cumbrel_continuo;
using U_Impressao_Nota_Saida_Cumbrel_Perudal::impressao_nota_saida_perudal;
using U_Impressao_Nota_Saida_Cumbrel_Rosteiro::impressao_nota_saida_cumbrel_rosteiro;

// A place on the form and the text expected there. With no third initializer the text is the
// eight-asterisk mask, so {57, 19} means a full mask, while {63, 99, "*"} names a one-character
// box. Where a Caixa serves just as a position, as numero and valorTotal do, texto keeps that
// default and is not compared.
struct Caixa {
    int linha, coluna;
    const char* texto = "********";
};

// What sets a form's pages apart: its limit, the line of the carry-over pair,
// the boxes it masks, and a total that stands in one of them on the last page.
struct Forma {
    // Goes into SCOPED_TRACE, so a failure in a loop over the forms tells which form it came from.
    const char* nome;
    Layout layout;
    // Item lines that fit on page 1, counted from linhaCabecalho + 1. A later page gives one of
    // them to its "DE TRANSPORTE" line and so holds limite - 1 items.
    int limite;
    int linhaCabecalho;  // the header's last line: items start on the next one
    // Equals linhaCabecalho + limite + 1 in each row below: 27 + 25 + 1 = 53 for Continuo, 27 + 24
    // + 1 = 52 for Perudal, 26 + 25 + 1 = 52 for Rosteiro. Keep the three values in step when a
    // form's limit changes.
    int linhaTransporte; // "A TRANSPORTAR" of a full page
    int colunaDescricao; // DESCRICAO of a product row
    int colunaTotal;     // TOTAL_ITEM of a product row
    Caixa numero;        // the invoice number in the header
    // Must not be empty: the page-break test takes its front element as the sample box of a middle
    // page.
    std::vector<Caixa> caixas;
    Caixa valorTotal;    // where valor_total prints on the last page
};

// The table is built on the first call and shared by the tests that loop over the forms. The
// initializers are positional, so a field added to or moved within Forma has to be added or moved
// in each row too; two neighbouring ints swapped by mistake would still compile.
const std::vector<Forma>& Formas() {
    static const std::vector<Forma> formas{
        {"Continuo", impressao_nota_saida_cumbrel_continuo, 25, 27, 53, 14, 140, {4, 147},
         {{57, 19}, {57, 50}, {57, 85}, {57, 115}, {57, 145}, {59, 19}, {59, 50}, {59, 85}, {59, 115}, {59, 145},
          {63, 2}, {63, 99, "*"}, {63, 107}, {63, 133}, {65, 2}, {65, 96}, {65, 126, "**"}, {65, 133},
          {67, 5}, {67, 23}, {67, 128}, {67, 151}},
         {59, 145}},
        {"Perudal", impressao_nota_saida_perudal, 24, 27, 52, 10, 110, {1, 147},
         {{53, 18}, {53, 45}, {53, 80}, {53, 110}, {53, 145}, {56, 19}, {56, 45}, {56, 80}, {56, 110}, {56, 145},
          {60, 2}, {60, 92, "*"}, {60, 98}, {60, 133}, {62, 3}, {62, 80}, {62, 119, "**"}, {62, 133},
          {65, 5}, {65, 23}, {65, 117}, {65, 145}},
         {56, 145}},
        {"Rosteiro", impressao_nota_saida_cumbrel_rosteiro, 25, 26, 52, 14, 140, {3, 145},
         {{52, 19}, {52, 50}, {52, 85}, {52, 115}, {52, 145}, {54, 19}, {54, 50}, {54, 85}, {54, 115}, {54, 145},
          {58, 2}, {58, 99, "*"}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 126, "**"}, {60, 133},
          {62, 5}, {62, 23}, {62, 125}, {62, 149}},
         {54, 145}},
    };
    return formas;
}

// The whole text of a carry-over line: label, eleven blanks, then the total without padding.
// Transporte("A TRANSPORTAR....", 280) ends in "280,00", and the lookup compares the complete
// string, so a change in the number of blanks fails the tests.
QString Transporte(const char* rotulo, double total) {
    return QString::fromLatin1(rotulo) + QString(11, u' ') + text::FormatFloat(QStringLiteral("##,###,##0.00"), total);
}

// Reads back what a layout left in sessao->saida and prints invoices of a known length. Pages,
// lines and columns are given as the form counts them, from 1, while documents are indexed from 0.
// A test may print several times; the helpers here then look at the newest document.
class Continuo : public NotaFixture {
protected:
    // The text at a line and column of a page of the last document.
    QString Em(int pagina, int linha, int coluna) const {
        const auto texto = sessao->saida->At(pagina, linha, coluna);
        // An empty string stands for "no text starts here". An expectation of u"" therefore holds
        // both for a place never printed and for one printed with an empty text, and a text that
        // merely runs across the column is not found.
        return texto ? texto->text : QString();
    }
    int Paginas() const {
        // With no document there is no index n - 1 to ask for, so the count is 0 instead.
        const int n = Documentos();
        return n == 0 ? 0 : static_cast<int>(sessao->saida->DocumentAt(n - 1).Pages().size());
    }
    // Whether the last document holds the text anywhere.
    bool Impresso(const QString& texto) const {
        // Texts() also returns the texts of earlier documents, so the document index has to be
        // compared, or a text from a previous print in the same test would count. The match is on
        // the complete text, not on a part of it.
        for (const auto& t : sessao->saida->Texts())
            if (t.document == Documentos() - 1 && t.text == texto) return true;
        return false;
    }
    // An invoice of `itens` products, the i-th with a total of i, printed alone.
    double ImprimeItens(Layout layout, int itens, const testsupport::ColumnValues& nota = {}) {
        // Totals of 1, 2, 3 and so on make the sum of the first n rows n(n + 1) / 2, and each
        // row's total tells which row it is. A row lost, repeated or moved to another page thus
        // changes the carry-over. Product codes start at 101.
        const double chave = Nota(1, nota);
        for (int i = 1; i <= itens; ++i) Produto(chave, 100 + i, {{"TOTAL_ITEM", double(i)}});
        ImprimeSo(layout, chave);
        return chave;
    }
    void ImprimeSo(Layout layout, double chave) {
        // Selections made earlier in the same test are removed first; otherwise those invoices
        // would be part of this run as well and the last document might not be the expected one.
        db.Connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
        Seleciona({chave});
        const auto erro = Imprime(layout, chave);
        // Imprime gives back an error text, or nothing when the run went through. The message is
        // streamed only when the expectation fails, so the dereference is not reached with an
        // empty optional. The check does not stop the caller, which goes on to its own
        // expectations.
        EXPECT_FALSE(erro) << erro->toStdString();
    }
};

// The firm's form over two pages: header and stub number on both, the amount
// in words, receivables, each kind of item row, the carry-over pair and the
// masked boxes; then observation, freight line and every last-page block.
TEST_F(Continuo, FirmFormPrintsEveryPlacementOfBothPages) {
    const double nota = NotaComMotorista(2);
    // Three lines of the invoice's own rows (28 to 30) and products 101 to 122 (31 to 52) fill the
    // 25 lines of page 1, and product 123 opens page 2. The carry-over is 52,50 + 7,50 + 22 x
    // 10,00 = 280,00: the 1,25 beside "OBS DO ITEM" is printed in the total column but not added.
    for (int i = 1; i <= 23; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 10.0}});
    ObservacaoFiscal(nota);
    ResumoIcms(nota);
    // The rows for observation and ICMS summary have to be in the database before this call, since
    // the pages are produced here.
    ImprimeSo(impressao_nota_saida_cumbrel_continuo, nota);
    ASSERT_EQ(Paginas(), 2);
    const QString oito(8, u'*');
    std::vector<positions::Placement> tabela;
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> comum{
            {pagina, 3, 102, "XX"},
            {pagina, 4, 147, "000101"},
            {pagina, 10, 3, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {pagina, 10, 55, "5.101"},
            {pagina, 13, 3, "CLIENTE DE TESTE LTDA"},
            {pagina, 13, 104, "11.222.333/0001-81"},
            {pagina, 13, 150, "01/12/2026"},
            {pagina, 15, 3, "RUA DAS FLORES 10"},
            {pagina, 15, 90, "CENTRO"},
            {pagina, 15, 119, "78000000"},
            {pagina, 15, 150, "02/12/2026"},
            {pagina, 17, 3, "CUIABA"},
            {pagina, 17, 64, "6533330000"},
            {pagina, 17, 93, "MT"},
            {pagina, 17, 103, "131234567"},
            {pagina, 17, 150, "08:30"},
            {pagina, 85, 147, "000101"},
        };
        tabela.insert(tabela.end(), comum.begin(), comum.end());
    }
    // What differs between the pages. The same box appears twice where it is masked on page 1 and
    // filled on page 2, sometimes one or more columns apart: the carrier's box is masked from
    // column 2 while the name starts at column 3.
    const std::vector<positions::Placement> paginas{
        {1, 20, 17, "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
        {1, 21, 107, "101-1"},
        {1, 21, 130, "01/01/2027"},
        {1, 21, 149, "    100,00"},
        {1, 22, 107, "101-2"},
        {1, 22, 130, "02/01/2027"},
        {1, 22, 149, "    200,00"},
        {1, 28, 2, "   4711"},
        {1, 28, 14, "PRODUTO 4711"},
        {1, 28, 61, "     002"},
        {1, 28, 71, "A123"},
        {1, 28, 79, "000"},
        {1, 28, 89, "KG"},
        {1, 28, 100, "     10,50"},
        {1, 28, 120, "      5,00"},
        {1, 28, 140, "     52,50"},
        {1, 28, 153, "12,0"},
        {1, 29, 14, "DESCONTO ESPECIAL"},
        {1, 29, 140, "      7,50"},
        {1, 30, 11, "OBS DO ITEM"},
        {1, 30, 140, "      1,25"},
        {1, 52, 2, "    122"},
        {1, 53, 10, "A TRANSPORTAR...." + QString(11, u' ') + "280,00"},
        {1, 57, 19, oito},
        {1, 57, 50, oito},
        {1, 57, 85, oito},
        {1, 57, 115, oito},
        {1, 57, 145, oito},
        {1, 59, 19, oito},
        {1, 59, 50, oito},
        {1, 59, 85, oito},
        {1, 59, 115, oito},
        {1, 59, 145, oito},
        {1, 63, 2, oito},
        {1, 63, 99, "*"},
        {1, 63, 107, oito},
        {1, 63, 133, oito},
        {1, 65, 2, oito},
        {1, 65, 96, oito},
        {1, 65, 126, "**"},
        {1, 65, 133, oito},
        {1, 67, 5, oito},
        {1, 67, 23, oito},
        {1, 67, 128, oito},
        {1, 67, 151, oito},
        {2, 20, 17, "  "},  // the amount in words on page 1 only
        {2, 28, 10, "DE TRANSPORTE...." + QString(11, u' ') + "280,00"},
        {2, 29, 2, "    123"},
        {2, 30, 14, "OBSERVACAO FISCAL"},
        {2, 31, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"},
        {2, 57, 19, "1.000,00"},
        {2, 57, 50, "120,00"},
        {2, 57, 85, "30,00"},
        {2, 57, 115, "3,60"},
        {2, 57, 145, "1.100,00"},
        {2, 59, 19, "15,00"},
        {2, 59, 50, "0,00"},
        {2, 59, 85, "7,00"},
        {2, 59, 115, "3,00"},
        {2, 59, 145, "1.234,56"},
        {2, 63, 3, "TRANSPORTES RAPIDO LTDA"},
        {2, 63, 99, "1"},
        {2, 63, 107, "ABC1234"},
        {2, 63, 133, "99888777000166"},
        {2, 65, 3, "AV BRASIL 500"},
        {2, 65, 96, "VARZEA GRANDE"},
        {2, 65, 126, "MS"},
        {2, 65, 133, "132000111"},
        {2, 67, 11, "3"},
        {2, 67, 23, "CAIXAS"},
        {2, 67, 55, "MARCA X"},
        {2, 67, 125, "     12,50"},
        {2, 67, 149, "     11,25"},
        {2, 70, 23, "Pedido No. - 3"},
        {2, 71, 3, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"},
        {2, 72, 3, "Pauta Fiscal:"},
        {2, 72, 87, "   5101"},
        // the base right-aligned in 12 from 93 leaves the code's last digit, the
        // ICMS value from 125 stands over the end of the observation's field
        {2, 72, 97, "1.000,00"},
        {2, 72, 110, "VENDA"},
        {2, 72, 125, "      120,00"},
        {2, 72, 143, "12,00"},
        {2, 73, 3, "Produto   Valor Pauta"},
        {2, 74, 3, "   4711"},
        {2, 74, 11, "        8,00"},
        {2, 76, 88, "A123-02023000"},
        {2, 78, 2, "Motorista: JOAO MOTORISTA"},
        {2, 85, 40, "Cliente: CLIENTE DE TESTE LTDA"},
        {2, 85, 108, "Valor Total: 1.234,56"},
    };
    tabela.insert(tabela.end(), paginas.begin(), paginas.end());
    Posicoes(tabela);
    EXPECT_EQ(FonteNaPagina(2, 63, 107), 32);
    EXPECT_TRUE(sessao->tela.Extenso.isEmpty());  // the amount in words used up
}

// The page breaks exactly when the count passes the form's limit, carries the
// running total over, masks the boxes of every page but the last and keeps the
// totals for the last page; later pages hold one line fewer (the carry-over line).
TEST_F(Continuo, PageBreaksOneLineAfterTheLimitWithCarryOverAndMasks) {
    for (const Forma& forma : Formas()) {
        SCOPED_TRACE(forma.nome);
        // Exactly as many items as page 1 holds, the largest invoice that must not break.
        const int itensPagina1 = forma.limite;
        ImprimeItens(forma.layout, itensPagina1);
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(Em(1, forma.linhaCabecalho + forma.limite, forma.colunaTotal),
                  CompletaEsquerda(text::FormatFloat(QStringLiteral("###,###,##0.00"), itensPagina1), 10));
        EXPECT_FALSE(Impresso(QStringLiteral("A TRANSPORTAR....")));

        // One item more is the smallest invoice that must break.
        ImprimeItens(forma.layout, itensPagina1 + 1);
        ASSERT_EQ(Paginas(), 2);
        // Sum of the totals on page 1: 25 x 26 / 2 = 325 for a limit of 25, and 24 x 25 / 2 = 300
        // for Perudal's 24. The item that caused the break is not part of it.
        const double transporte = itensPagina1 * (itensPagina1 + 1) / 2.0;
        EXPECT_EQ(Em(1, forma.linhaTransporte, 10), Transporte("A TRANSPORTAR....", transporte));
        EXPECT_EQ(Em(2, forma.linhaCabecalho + 1, 10), Transporte("DE TRANSPORTE....", transporte));
        // The item that did not fit comes first under the carry-over line, product 126 after a
        // page of 25.
        EXPECT_EQ(Em(2, forma.linhaCabecalho + 2, forma.colunaDescricao),
                  QStringLiteral("PRODUTO %1").arg(100 + itensPagina1 + 1));
        for (const Caixa& caixa : forma.caixas) {
            EXPECT_EQ(Em(1, caixa.linha, caixa.coluna), QString::fromLatin1(caixa.texto)) << caixa.linha << ',' << caixa.coluna;
            // Checks just that the mask is gone from the last page. A box whose value starts at
            // another column, or that stays blank, passes too; the per-form placement tests pin
            // down the values themselves.
            EXPECT_NE(Em(2, caixa.linha, caixa.coluna), QString::fromLatin1(caixa.texto)) << caixa.linha << ',' << caixa.coluna;
        }
        EXPECT_EQ(Em(2, forma.valorTotal.linha, forma.valorTotal.coluna), u"1.234,56");
        // The header again on the next page.
        EXPECT_EQ(Em(2, forma.numero.linha, forma.numero.coluna), Em(1, forma.numero.linha, forma.numero.coluna));
        // Without this the comparison above would also hold if both pages lacked the number, since
        // two empty strings are equal.
        EXPECT_FALSE(Em(2, forma.numero.linha, forma.numero.coluna).isEmpty());

        // Page 2 holds limite - 1 items under its carry-over line.
        const int duasPaginas = itensPagina1 + forma.limite - 1;
        ImprimeItens(forma.layout, duasPaginas);
        EXPECT_EQ(Paginas(), 2);
        // One item past the two full pages must open a third, which shows that the shorter limit
        // is applied to page 2 and not the limit of page 1.
        ImprimeItens(forma.layout, duasPaginas + 1);
        ASSERT_EQ(Paginas(), 3);
        // The total carried from page 2 is the running one, page 1 included: 49 x 50 / 2 = 1225,
        // not the sum of page 2 alone.
        const double total2 = duasPaginas * (duasPaginas + 1) / 2.0;
        EXPECT_EQ(Em(2, forma.linhaTransporte, 10), Transporte("A TRANSPORTAR....", total2));
        EXPECT_EQ(Em(3, forma.linhaCabecalho + 1, 10), Transporte("DE TRANSPORTE....", total2));
        // A middle page is masked like the first. One box is enough as a sample here because the
        // complete set was compared on page 1 above.
        EXPECT_EQ(Em(2, forma.caixas.front().linha, forma.caixas.front().coluna), u"********");
        EXPECT_EQ(Em(3, forma.valorTotal.linha, forma.valorTotal.coluna), u"1.234,56");
    }
}

// A body observation's further lines and the observation pieces are lines of the
// item area like any other and break the page themselves; only product and
// description rows carry an amount over.
TEST_F(Continuo, TextLinesBreakThePageAndOnlyAmountRowsAddToTheCarryOver) {
    const double nota = Nota(1);
    for (int i = 1; i <= 22; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 1.0}});
    Texto(nota, {{"DESCRICAO", u"SEM VALOR"}, {"TOTAL_ITEM", 0.0}});
    Texto(nota, {{"DESCRICAO", u"COM VALOR"}, {"TOTAL_ITEM", 5.0}});
    // One row that becomes three lines of the item area. Its 3,00 is printed beside the last of
    // them, on page 2.
    Texto(nota, {{"OBSERVACAO_CORPO", u"PRIMEIRA\r\nSEGUNDA\r\nTERCEIRA"}, {"DESCONTO_SUFRAMA", 3.0}});
    // 143 is the length at which the observation is cut: the A's fill one line exactly and the B's
    // must start the next.
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"UF", u"MT"}, {"OBSERVACAO", QString(143, u'A') + QString(10, u'B')}});
    ImprimeSo(impressao_nota_saida_cumbrel_continuo, nota);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 50, 14), u"SEM VALOR");
    // A description row with a total of zero leaves the amount column blank instead of showing
    // "0,00".
    EXPECT_EQ(Em(1, 50, 140), u"");
    EXPECT_EQ(Em(1, 51, 140), u"      5,00");
    EXPECT_EQ(Em(1, 52, 11), u"PRIMEIRA");
    // The observation's second line is the 26th: it goes to the next page.
    EXPECT_EQ(Em(1, 53, 10), Transporte("A TRANSPORTAR....", 27));
    EXPECT_EQ(Em(2, 28, 10), Transporte("DE TRANSPORTE....", 27));
    EXPECT_EQ(Em(2, 29, 11), u"SEGUNDA");
    EXPECT_EQ(Em(2, 30, 11), u"TERCEIRA");
    EXPECT_EQ(Em(2, 30, 140), u"      3,00");
    EXPECT_EQ(Em(2, 31, 14), QString(143, u'A'));
    EXPECT_EQ(Em(2, 32, 14), QString(10, u'B'));
}

// The same one-product invoice with a freight of 150,00 goes through the three forms, first with
// the fixture's company as it stands and then with its state set to MS. The order matters: the
// UPDATE stays in force for the rest of the test, so the CIF expectations of the firm's form come
// before it.
TEST_F(Continuo, FreightLineByFormAndCompanyState) {
    // Each call makes a new invoice, so an invoice already printed by the previous call is not
    // printed again, and Em reads the document just made.
    const auto frete = [this](Layout layout) {
        const double nota = Nota(1, {{"FRETE", 150.0}});
        Produto(nota, 1);
        ImprimeSo(layout, nota);
    };
    const QString cif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00");
    frete(impressao_nota_saida_cumbrel_continuo);
    EXPECT_EQ(Em(1, 29, 11), cif);
    // Rosteiro: a blank line before the observations, also without any.
    frete(impressao_nota_saida_cumbrel_rosteiro);
    EXPECT_EQ(Em(1, 27, 14), u"PRODUTO 1");
    EXPECT_EQ(Em(1, 28, 11), u"");
    EXPECT_EQ(Em(1, 29, 11), cif);
    // Perudal: none in the item area, the freight still in the totals.
    frete(impressao_nota_saida_perudal);
    EXPECT_FALSE(Impresso(cif));
    EXPECT_EQ(Em(1, 56, 19), u"150,00");

    // A company of MS: the firm's form states the freight's ICMS; Rosteiro's keeps CIF.
    db.Connection().Execute(QStringLiteral("UPDATE TARVO_FIS.EMPRESA SET UF = 'MS' WHERE CODIGO_EMPRESA = 1"));
    frete(impressao_nota_saida_cumbrel_continuo);
    EXPECT_EQ(Em(1, 29, 11), u"Base Cálculo FRETE:");
    EXPECT_EQ(Em(1, 29, 30), u"   150,00");
    EXPECT_EQ(Em(1, 29, 42), u"Valor ICMS Frete:");
    // The freight's ICMS is 12,00 percent of 150,00, which gives 18,00. Amounts are padded on the
    // left, so the blanks are part of the expected text.
    EXPECT_EQ(Em(1, 29, 58), u"    18,00");
    EXPECT_EQ(Em(1, 29, 67), u" Aliq:");
    EXPECT_EQ(Em(1, 29, 74), u"12,00");
    frete(impressao_nota_saida_cumbrel_rosteiro);
    EXPECT_EQ(Em(1, 29, 11), cif);
}

// Only the screen's current invoice decides; its plant's layout prints the run.
TEST_F(Continuo, PlantInvoiceOnTheScreenHandsTheRunToThePlantLayout) {
    for (const Forma& forma : Formas()) {
        SCOPED_TRACE(forma.nome);
        // The documents of earlier turns of the loop stay in the output, so the count is taken
        // before each run; antes is then also the zero-based index of the first document of this
        // run.
        const int antes = Documentos();
        const double monsaro = Nota(4), firma = Nota(1);
        db.Connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
        // Both invoices are in the selection, but the second argument of Imprime below names the
        // one on the screen, and that one decides which layout prints.
        Seleciona({monsaro, firma});
        // The layout that was called ends with "Abort" after handing over, which is the expected
        // result here and not a failed print: two documents have come out.
        EXPECT_EQ(Imprime(forma.layout, monsaro), QString(u"Abort"_qs));
        ASSERT_EQ(Documentos(), antes + 2);
        // The position identifies the form. The three forms under test put "XX" at (3, 102), (3,
        // 104) and (2, 102), so finding it at column 87 shows that none of them printed these
        // pages.
        EXPECT_EQ(At(3, 87, antes), u"XX");  // Monsaro's form, for both invoices
        EXPECT_EQ(At(3, 87, antes + 1), u"XX");
    }
}

// The plant forms on a one-page invoice with every kind of row, receivables, an
// observation, a driver, an ICMS summary row and a classification.
class ContinuoPlanta : public Continuo {
protected:
    // Four item lines, three from the driver's invoice and one for product 4712, then the
    // observation, which keeps the invoice on a single page on either form. The number of
    // receivables is left to the caller because the forms lay them out differently.
    double NotaCompleta(int titulos) {
        const double nota = NotaComMotorista(titulos);
        Produto(nota, 4712);
        ObservacaoFiscal(nota);
        ResumoIcms(nota);
        return nota;
    }
};

TEST_F(ContinuoPlanta, PerudalPrintsEveryPlacementOfItsForm) {
    ImprimeSo(impressao_nota_saida_perudal, NotaCompleta(5));
    // Stops the test if the page count is wrong, as the table below describes page 1 as a last
    // page, with values instead of masks.
    ASSERT_EQ(Paginas(), 1);
    Posicoes({
        {1, 1, 147, "000101"},
        {1, 3, 104, "XX"},
        {1, 9, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {1, 9, 48, "5.101"},
        {1, 13, 3, "CLIENTE DE TESTE LTDA"},
        {1, 13, 104, "11.222.333/0001-81"},
        {1, 13, 150, "01/12/2026"},
        {1, 16, 3, "RUA DAS FLORES 10"},
        {1, 16, 90, "CENTRO"},
        {1, 16, 119, "78000000"},
        {1, 16, 150, "02/12/2026"},
        {1, 19, 3, "CUIABA"},
        {1, 19, 66, "6533330000"},
        {1, 19, 95, "MT"},
        {1, 19, 103, "131234567"},
        {1, 19, 150, "08:30"},
        {1, 81, 147, "000101"},
        {1, 22, 22, "101-1"},
        {1, 22, 34, "01/01/2027"},
        {1, 22, 50, "    100,00"},
        {1, 25, 22, "101-4"},
        {1, 25, 34, "04/01/2027"},
        {1, 25, 50, "    400,00"},
        {1, 22, 60, "101-5"},
        {1, 22, 75, "05/01/2027"},
        {1, 22, 85, "    500,00"},
        {1, 28, 1, "   4711"},
        {1, 28, 10, "PRODUTO 4711"},
        {1, 28, 53, "     002"},
        {1, 28, 64, "A123"},
        {1, 28, 70, "000"},
        {1, 28, 75, "KG"},
        {1, 28, 79, "     10,50"},
        {1, 28, 94, "5,00"},  // right-aligned in 10 from 88, whose blank leaves the weight's last digit
        {1, 28, 110, "     52,50"},
        {1, 28, 132, "12,0"},
        {1, 29, 10, "DESCONTO ESPECIAL"},
        {1, 29, 140, "      7,50"},
        {1, 30, 11, "OBS DO ITEM"},
        {1, 30, 140, "      1,25"},
        {1, 31, 1, "   4712"},
        {1, 32, 10, "OBSERVACAO FISCAL"},
        {1, 53, 18, "1.000,00"},
        {1, 53, 45, "120,00"},
        {1, 53, 80, "30,00"},
        {1, 53, 110, "3,60"},
        {1, 53, 145, "1.100,00"},
        {1, 56, 19, "15,00"},
        {1, 56, 45, "0,00"},
        {1, 56, 80, "7,00"},
        {1, 56, 110, "3,00"},
        {1, 56, 145, "1.234,56"},
        {1, 60, 3, "TRANSPORTES RAPIDO LTDA"},
        {1, 60, 92, "1"},
        {1, 60, 98, "ABC1234"},
        {1, 60, 133, "99888777000166"},
        {1, 62, 3, "AV BRASIL 500"},
        {1, 62, 80, "VARZEA GRANDE"},
        {1, 62, 119, "MS"},
        {1, 62, 133, "132000111"},
        {1, 65, 11, "3"},
        {1, 65, 23, "CAIXAS"},
        {1, 65, 55, "MARCA X"},
        {1, 65, 117, "     12,50"},
        {1, 65, 145, "     11,25"},
        {1, 67, 23, "Pedido No. - 3"},
        {1, 68, 3, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"},
        {1, 71, 3, "   5101"},
        {1, 71, 10, "    1.000,00"},
        {1, 71, 26, "VENDA                 "},
        {1, 71, 44, "      120,00"},
        {1, 71, 60, "12,00"},
        {1, 73, 3, "A123-02023000"},
        {1, 76, 2, "Motorista: JOAO MOTORISTA"},
        {1, 84, 2, "Cliente: CLIENTE DE TESTE LTDA"},
        {1, 84, 68, "Valor Total: 1.234,56"},
    });
    // The same text has a different font value on each plant form: 128 here at (9, 2), and 64 on
    // Rosteiro's at (9, 3).
    EXPECT_EQ(FonteEm(9, 2), 128);
}

TEST_F(ContinuoPlanta, RosteiroPrintsEveryPlacementOfItsForm) {
    ImprimeSo(impressao_nota_saida_cumbrel_rosteiro, NotaCompleta(2));
    ASSERT_EQ(Paginas(), 1);
    Posicoes({
        {1, 2, 102, "XX"},
        {1, 3, 145, "000101"},
        {1, 9, 3, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {1, 9, 55, "5.101"},
        {1, 12, 3, "CLIENTE DE TESTE LTDA"},
        {1, 12, 104, "11.222.333/0001-81"},
        {1, 12, 150, "01/12/2026"},
        {1, 14, 3, "RUA DAS FLORES 10"},
        {1, 14, 90, "CENTRO"},
        {1, 14, 119, "78000000"},
        {1, 14, 150, "02/12/2026"},
        {1, 16, 3, "CUIABA"},
        {1, 16, 64, "6533330000"},
        {1, 16, 93, "MT"},
        {1, 16, 103, "131234567"},
        {1, 16, 150, "08:30"},
        {1, 83, 145, "000101"},
        {1, 19, 17, "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
        {1, 19, 107, "101-1"},
        {1, 19, 130, "01/01/2027"},
        {1, 19, 149, "    100,00"},
        {1, 20, 107, "101-2"},
        {1, 20, 130, "02/01/2027"},
        {1, 20, 149, "    200,00"},
        {1, 27, 2, "   4711"},
        {1, 27, 14, "PRODUTO 4711"},
        {1, 27, 61, "     002"},
        {1, 27, 71, "A123"},
        {1, 27, 79, "000"},
        {1, 27, 89, "KG"},
        {1, 27, 100, "     10,50"},
        {1, 27, 120, "      5,00"},
        {1, 27, 140, "     52,50"},
        {1, 27, 153, "12,0"},
        {1, 28, 14, "DESCONTO ESPECIAL"},
        {1, 28, 140, "      7,50"},
        {1, 29, 11, "OBS DO ITEM"},
        {1, 29, 140, "      1,25"},
        {1, 30, 2, "   4712"},
        {1, 32, 14, "OBSERVACAO FISCAL"},
        {1, 33, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 15,00"},
        {1, 52, 19, "1.000,00"},
        {1, 52, 50, "120,00"},
        {1, 52, 85, "30,00"},
        {1, 52, 115, "3,60"},
        {1, 52, 145, "1.100,00"},
        {1, 54, 19, "15,00"},
        {1, 54, 50, "0,00"},
        {1, 54, 85, "7,00"},
        {1, 54, 115, "3,00"},
        {1, 54, 145, "1.234,56"},
        {1, 58, 3, "TRANSPORTES RAPIDO LTDA"},
        {1, 58, 99, "1"},
        {1, 58, 107, "ABC1234"},
        {1, 58, 133, "99888777000166"},
        {1, 60, 3, "AV BRASIL 500"},
        {1, 60, 96, "VARZEA GRANDE"},
        {1, 60, 126, "MS"},
        {1, 60, 133, "132000111"},
        {1, 62, 11, "3"},
        {1, 62, 23, "CAIXAS"},
        {1, 62, 55, "MARCA X"},
        {1, 62, 125, "     12,50"},
        {1, 62, 149, "     11,25"},
        {1, 65, 3, "Pedido No. - 3"},
        {1, 66, 3, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"},
        {1, 69, 3, "   5101"},
        {1, 69, 12, "    1.000,00"},
        {1, 69, 26, "VENDA                 "},
        {1, 69, 46, "      120,00"},
        {1, 69, 65, "12,00"},
        {1, 69, 108, "000101"},
        {1, 70, 3, "A123-02023000"},
        {1, 75, 2, "Motorista: JOAO MOTORISTA"},
        {1, 84, 40, "Cliente: CLIENTE DE TESTE LTDA"},
        {1, 84, 108, "Valor Total: 1.234,56"},
    });
    EXPECT_EQ(FonteEm(9, 3), 64);
}

// Uses more receivables than Perudal's form has room for and three products of different
// classifications, to show where each list starts, continues and ends.
TEST_F(Continuo, PerudalReceivablesInTwoGroupsAndClassificationsOnePerLine) {
    const double nota = Nota(1);
    for (int i = 1; i <= 3; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QString::number(i)},
                   {"CODIGO_NCM", QStringLiteral("0201%1").arg(i)}});
        // Each product points to its own classification, so three separate entries are expected;
        // the code and NCM are joined with a hyphen, as in "1-02011".
        Produto(nota, i, {{"VALOR_UNITARIO", 1.0}}, {{"ID_CLASSIFICACAO_FISCAL", i}});
    }
    // With a price-table row present, the missing "Pauta Fiscal:" further down cannot be put down
    // to an empty table.
    db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"), {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", 1002}, {"PRECO", 99.0}});
    // One more than fits: four go in the first group and five in the second, and the tenth is left
    // out without an error. Amount and due day follow the index, so the fifth reads 50,00 and
    // 05/01/2027.
    for (int i = 1; i <= 10; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 10.0 * i, i);
    ImprimeSo(impressao_nota_saida_perudal, nota);
    EXPECT_EQ(Em(1, 1, 147), u"000101");
    EXPECT_EQ(Em(1, 81, 147), u"000101");
    EXPECT_EQ(Em(1, 9, 2), u"VENDA DE PRODUCAO DO ESTABELECIMENTO");
    EXPECT_EQ(FonteEm(9, 2), 128);
    EXPECT_EQ(Em(1, 28, 1), u"      1");
    EXPECT_EQ(Em(1, 28, 110), u"     52,50");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Em(1, 21 + i, 22), QStringLiteral("101-%1").arg(i));
    for (int i = 5; i <= 9; ++i) EXPECT_EQ(Em(1, 17 + i, 60), QStringLiteral("101-%1").arg(i));
    EXPECT_EQ(Em(1, 22, 75), u"05/01/2027");
    EXPECT_EQ(Em(1, 22, 85), u"     50,00");
    EXPECT_FALSE(Impresso(u"101-10"_qs));
    // No amount in words, no guideline prices; classifications down column 3.
    EXPECT_TRUE(sessao->tela.Extenso.isEmpty());
    EXPECT_FALSE(Impresso(u"Pauta Fiscal:"_qs));
    EXPECT_EQ(Em(1, 73, 3), u"1-02011");
    EXPECT_EQ(Em(1, 74, 3), u"2-02012");
    EXPECT_EQ(Em(1, 75, 3), u"3-02013");
}

// A company other than the fixture's, with its own row in the number table, shows which parts of
// Rosteiro's form follow the invoice's company and which are fixed.
TEST_F(Continuo, RosteiroReceivablesProducerAndTheNumberThreeTimes) {
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 9}, {"RAZAO_SOCIAL", u"OUTRA RAZAO"}, {"SIF", u"999"}});
    // The last number used, not the next one: the invoice gets 900 + 1 and prints as "000901".
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"), {{"CODIGO_EMPRESA", 9}, {"SEQUENCIA_NOTA", 900}});
    const double nota = Nota(9);
    Produto(nota, 1);
    for (int i = 1; i <= 7; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 10.0 * i, i);
    ImprimeSo(impressao_nota_saida_cumbrel_rosteiro, nota);
    EXPECT_EQ(Em(1, 3, 145), u"000901");
    EXPECT_EQ(Em(1, 83, 145), u"000901");
    EXPECT_EQ(Em(1, 69, 108), u"000901");
    EXPECT_EQ(FonteEm(69, 108), 0);
    // SIF 999 comes from the company's row, but the name does not: the row says "OUTRA RAZAO" and
    // the line keeps a name of its own.
    EXPECT_EQ(Em(1, 66, 3), u"MERCADORIA PRODUZIDA POR QUENDRA IND. COM. ALIM. LTDA. SIF 999");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Em(1, 18 + i, 107), QStringLiteral("901-%1").arg(i));
    EXPECT_FALSE(Impresso(u"901-7"_qs));
    EXPECT_TRUE(Em(1, 19, 17).startsWith(u"UM MIL"));
    EXPECT_EQ(Em(1, 27, 2), u"      1");
    EXPECT_EQ(Em(1, 65, 3), u"Pedido No. - 1");
    EXPECT_EQ(Em(1, 84, 108), u"Valor Total: 1.234,56");
}

// The number table lags behind an invoice another workstation printed: the
// number drawn is taken, so the long invoice is neither marked nor handed over.
TEST_F(Continuo, NumberAnotherPrintedInvoiceCarriesIsNeitherMarkedNorPrinted) {
    // Already printed under 101 while the number table still leads to 101 for the next invoice, as
    // the other tests of this company show.
    Nota(1, {{"SITUACAO", u"I"}, {"NOTA_SAIDA", 101}});
    const double nota = Nota(1);
    // More items than one page holds, so a form that printed before checking the number would have
    // left pages behind.
    for (int i = 1; i <= 30; ++i) Produto(nota, 100 + i);
    Seleciona({nota});
    // Called directly because ImprimeSo expects a run without error, whereas here the error is the
    // result under test.
    const auto erro = Imprime(impressao_nota_saida_cumbrel_continuo, nota);
    // An assertion rather than an expectation, since the next line dereferences the error.
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(Documentos(), 0);
    // The invoice keeps its state "F" and has not become "I", the state of a printed one, so it
    // can still be printed later under a free number.
    EXPECT_EQ(Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
                  .AsString(),
              u"F");
}

}  // namespace
