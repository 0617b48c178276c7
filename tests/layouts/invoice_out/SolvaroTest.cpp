// Solvaro's form: the print dialog gate, 17 item lines a page with carry-over
// lines, masks and "Folha nn / nn", body observations, the export or ICMS block,
// classifications and the printed mark with the company's series.
#include "NotaFixture.h"
#include "U_Impressao_Nota_Saida_Solvaro.h"
#include "platform/db/Connection.h"
#include "platform/print/TextPrinter.h"

namespace {

using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Solvaro::impressao_nota_saida_solvaro;

// Tests of this class run the form through the fixture's Imprime, then read it back as placed
// texts, each with document, page, line and column, and as the mark left in the database. Every
// test starts with classification 1, code A and NCM 02013000, which a product takes by
// ID_CLASSIFICACAO_FISCAL and the form prints as A-02013000.
class Solvaro : public NotaFixture {
protected:
    Solvaro() {
        Classificacao(1, u"A"_qs, u"02013000"_qs);
    }

    // Finds a text by the exact place where it starts, so a text that merely runs across the
    // column is not found. An empty result stands for nothing printed there as well as for an
    // empty text. Without a document index it reads the last document, which after a second
    // Imprime is the newer printout.
    QString Em(int pagina, int linha, int coluna, int documento = -1) const {
        if (documento < 0) documento = sessao->saida->Count() - 1;
        for (const auto& texto : sessao->saida->Texts())
            if (texto.document == documento && texto.page == pagina && texto.line == linha && texto.column == coluna)
                return texto.text;
        return QString();
    }
    int Paginas(int documento) const { return int(sessao->saida->DocumentAt(documento).Pages().size()); }
    // Searches all documents and pages of the session, unlike Em, so a negative check is strong
    // but a positive one does not tell where the text stands.
    bool Contem(const QString& parte) const {
        for (const auto& texto : sessao->saida->Texts())
            if (texto.text.contains(parte)) return true;
        return false;
    }
    // Joins status, series and print date of the order into one string, so a single comparison
    // covers the whole mark. An invoice never marked gives F//sem data: status F, an empty series
    // between the slashes, no date.
    QString Marca(double nota) {
        return Coluna(QStringLiteral("SELECT N.SITUACAO || '/' || IFNULL(N.SERIE, '') || '/' || "
                                     "IFNULL(P.DATA_IMPRESSAO_NOTA, 'sem data') FROM \"TARVO_MAT.NOTA_SAIDA\" N, "
                                     "\"TARVO_VEN.PEDIDO\" P WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND "
                                     "N.SEQUENCIAL_NOTA_SAIDA = :chave"),
                      nota)
            .AsString();
    }
    // Adds rows with consecutive product codes, so a code tells the row's place: 17 rows from 100
    // end with product 116. Pass another first code when two invoices in one test must be told
    // apart.
    void Produtos(double nota, int quantos, int primeiro = 100) {
        for (int i = 0; i < quantos; ++i) Produto(nota, primeiro + i);
    }
    // The UPDATE has no WHERE, so it changes every parameter row, and the values stay for later
    // prints in the same test. Columns not named keep what an earlier call gave them.
    void Parametros(const QString& atribuicoes) {
        db.Connection().Execute(QStringLiteral("UPDATE TARVO_VEN.PARAMETROS SET %1").arg(atribuicoes));
    }
};

TEST_F(Solvaro, HeaderItemTotalsAndFooterPositions) {
    const double nota = Nota(1, {{"NOTA_SAIDA", 55}, {"FRETE", 15.0}, {"DESPESAS_ACESSORIAS", 3.0},
                                 {"QUANTIDADE_VOLUMES", 4}, {"ESPECIE_VOLUMES", u"CAIXA"}, {"PESO_BRUTO", 30.0}});
    Produto(nota, 7, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Produto(nota, 8, {{"CODIGO_UNIDADE_MEDIDA", u"CX"}, {"QUANTIDADE", 3.0}});
    Texto(nota, {{"DESCRICAO", u"BONIFICACAO"}, {"TOTAL_ITEM", 0.0}, {"ORDEM", 0}});
    ResumoIcms(nota);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    ASSERT_EQ(Documentos(), 1);
    const struct {
        int linha, coluna;
        QString texto;
        // A font of 0 means that the case checks only the text; the loop after Posicoes skips it.
        int fonte = 0;
    } casos[] = {
        {3, 103, u"XX"_qs, 32},
        {3, 144, u"000055"_qs, 8},
        {8, 1, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs, 64},
        {8, 56, u"5.101"_qs},
        {11, 1, u"CLIENTE DE TESTE LTDA"_qs},
        {11, 104, u"11.222.333/0001-81"_qs},
        {11, 146, u"01/12/2026"_qs},
        {13, 1, u"RUA DAS FLORES 10"_qs},
        {13, 124, u"78000000"_qs},
        {13, 146, u"02/12/2026"_qs},
        {15, 66, u"6533330000"_qs},
        {15, 97, u"MT"_qs},
        {15, 106, u"131234567"_qs},
        {20, 2, u"      7"_qs},
        {20, 14, u"PRODUTO 7 - 002"_qs},
        {20, 70, u"A"_qs},
        {20, 77, u"000"_qs},
        {20, 85, u"KG"_qs},
        {20, 91, u"      10,500"_qs},
        {20, 106, u"    5,0000"_qs},
        {20, 126, u"     52,50"_qs},
        {20, 140, u"12,0"_qs},
        {21, 14, u"PRODUTO 8"_qs},
        {21, 94, u"    003"_qs},
        {19, 14, u"BONIFICACAO"_qs},
        {42, 12, u"1.000,00"_qs},
        {42, 44, u"120,00"_qs},
        {42, 138, u"1.234,56"_qs},
        {44, 12, u"15,00"_qs},  // freight kind 1 of the freight query: printed
        {44, 80, u"3,00"_qs},
        {47, 94, u"1"_qs},
        {47, 102, u"ABC1234"_qs, 32},
        {51, 5, u"4"_qs},
        {51, 20, u"CAIXA"_qs},
        {51, 116, u"30,00"_qs},
        {52, 30, u"Pedido No. - 1"_qs},
        {54, 1, u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"_qs},
        {55, 1, u"   5101"_qs},
        {55, 10, u"    1.000,00"_qs},
        {55, 23, u"VENDA                 "_qs},
        {55, 48, u"      120,00"_qs},
        {55, 65, u"12,00"_qs},
        {56, 1, u"A-02013000"_qs},
        {63, 40, u"Cliente: CLIENTE DE TESTE LTDA"_qs},
        {63, 105, u"Valor Total: 1.234,56"_qs},
        {63, 144, u"000055"_qs, 8},
    };
    std::vector<positions::Placement> tabela;
    // The placements carry no font, so the table is rebuilt for Posicoes with page 1 and the fonts
    // are compared apart.
    for (const auto& caso : casos) tabela.push_back({1, caso.linha, caso.coluna, caso.texto});
    Posicoes(tabela);
    for (const auto& caso : casos) {
        if (caso.fonte) {
            EXPECT_EQ(FonteEm(caso.linha, caso.coluna), caso.fonte) << caso.linha << "," << caso.coluna;
        }
    }
    EXPECT_EQ(Em(1, 21, 91), QString());
    EXPECT_EQ(Em(1, 19, 126), QString());  // a text row's zero total
    EXPECT_EQ(sessao->saida->SetupAt(0).lines, 66);
    EXPECT_EQ(sessao->saida->SetupAt(0).columns, 160);
    EXPECT_TRUE(sessao->tela.RDprint().UsaGerenciadorImpr);
    // A single page carries neither sheet numbering nor carry-over lines; both belong to invoices
    // that need a second page.
    EXPECT_FALSE(Contem(u"Folha"_qs));
    EXPECT_FALSE(Contem(u"TRANSPORT"_qs));
    EXPECT_EQ(sessao->tela.NumeroAtual, 55);
}

// Two pages: the header, footer and masks, the carried amount and sheet text of
// the continued page; the amount brought forward, observation, sheet text,
// classification, totals and transport of the last. With a base percentage
// there is no ICMS summary, so nothing stands under the last sheet text.
TEST_F(Solvaro, TwoPagesPrintEveryPlacementOfTheForm) {
    Parametros(u"PERCENTUAL_BASE = 20, UTILIZA_SELO_FISCAL = 1"_qs);
    // The parameter query is opened by hand for company 1, and only after the UPDATE above, so
    // that it reads the changed row.
    sessao->tela.Q_Parametros().ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(1);
    sessao->tela.Q_Parametros().Open();
    const double nota = NotaCheia(1, {{"NOTA_SAIDA", 55}});
    Produto(nota, 7, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Produto(nota, 8, {{"CODIGO_UNIDADE_MEDIDA", u"CX"}, {"QUANTIDADE", 3.0}});
    // The text row's amount counts in the carried sum like that of a product. With 7,50 it is also
    // printed at column 126, unlike the zero total in the test above.
    Texto(nota, {{"DESCRICAO", u"DESCONTO ESPECIAL"}, {"TOTAL_ITEM", 7.5}});
    Produtos(nota, 15, 100);
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ITEM_SAIDA_PRODUTO\" SET TOTAL_ITEM = 10 WHERE SEQUENCIAL_PRODUTO IN "
                           "(SELECT SEQUENCIAL_PRODUTO FROM \"TARVO_VEN.PRODUTO\" WHERE CODIGO_PRODUTO >= 100)"));
    ObservacaoFiscal(nota);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    ASSERT_EQ(Paginas(0), 2);
    std::vector<positions::Placement> tabela;
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> comum{
            {pagina, 3, 103, "XX"},
            {pagina, 3, 144, "000055"},
            {pagina, 8, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
            {pagina, 8, 56, "5.101"},
            {pagina, 11, 1, "CLIENTE DE TESTE LTDA"},
            {pagina, 11, 104, "11.222.333/0001-81"},
            {pagina, 11, pagina == 1 ? 146 : 148, "01/12/2026"},
            {pagina, 13, 1, "RUA DAS FLORES 10"},
            {pagina, 13, 80, "CENTRO"},
            {pagina, 13, 124, "78000000"},
            {pagina, 13, 146, "02/12/2026"},
            {pagina, 15, 1, "CUIABA"},
            {pagina, 15, 66, "6533330000"},
            {pagina, 15, 97, "MT"},
            {pagina, 15, 106, "131234567"},
            {pagina, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
            {pagina, 63, 40, "Cliente: CLIENTE DE TESTE LTDA"},
            {pagina, 63, 105, "Valor Total: 1.234,56"},
            {pagina, 63, 144, "000055"},
        };
        tabela.insert(tabela.end(), comum.begin(), comum.end());
    }
    // Parentheses matter here: they choose the constructor that repeats a character, so seis is
    // six asterisks. The lengths differ because each masked field has its own width.
    const QString seis(6, u'*'), dezesseis(16, u'*'), sete(7, u'*'), oito(8, u'*');
    const std::vector<positions::Placement> paginas{
        {1, 16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF123"},
        {1, 19, 2, "      7"},
        {1, 19, 14, "PRODUTO 7 - 002"},
        {1, 19, 70, "A"},
        {1, 19, 77, "000"},
        {1, 19, 85, "KG"},
        {1, 19, 91, "      10,500"},
        {1, 19, 106, "    5,0000"},
        {1, 19, 126, "     52,50"},
        {1, 19, 140, "12,0"},
        {1, 20, 14, "PRODUTO 8"},
        {1, 20, 94, "    003"},
        {1, 21, 14, "DESCONTO ESPECIAL"},
        {1, 21, 126, "      7,50"},
        {1, 35, 2, "    113"},
        {1, 36, 28, "A TRANSPORTAR....    252,50"},
        {1, 42, 12, seis},
        {1, 42, 44, seis},
        {1, 42, 80, seis},
        {1, 42, 110, seis},
        {1, 42, 138, seis},
        {1, 44, 12, seis},
        {1, 44, 44, seis},
        {1, 44, 80, seis},
        {1, 44, 110, seis},
        {1, 44, 138, seis},
        {1, 47, 2, dezesseis},
        {1, 49, 2, dezesseis},
        {1, 49, 82, dezesseis},
        {1, 47, 94, "**"},
        {1, 47, 102, oito},
        {1, 47, 128, oito},
        {1, 49, 120, "***"},
        {1, 51, 5, "***"},
        {1, 49, 128, QString(9, u'*')},
        {1, 51, 20, "*****"},
        {1, 51, 116, sete},
        {1, 51, 142, sete},
        {1, 59, 2, "Folha 01 / 02 - Continua..."},
        {2, 16, 10, "          "},  // the seal line on the first page only
        {2, 19, 10, "DE TRANSPORTE .....  252,50"},
        {2, 20, 2, "    114"},
        {2, 37, 1, "OBSERVACAO FISCAL"},
        {2, 38, 2, "Folha 02 / 02"},
        {2, 39, 1, "A-02013000"},
        {2, 42, 12, "1.000,00"},
        {2, 42, 44, "120,00"},
        {2, 42, 80, "0,00"},
        {2, 42, 110, "0,00"},
        {2, 42, 138, "1.100,00"},
        {2, 44, 12, "15,00"},
        {2, 44, 44, "0,00"},
        {2, 44, 80, "7,00"},
        {2, 44, 110, "3,00"},
        {2, 44, 138, "1.234,56"},
        {2, 47, 1, "TRANSPORTES RAPIDO LTDA"},
        {2, 47, 94, "1"},
        {2, 47, 102, "ABC1234"},
        {2, 47, 128, "99888777000166"},
        {2, 49, 1, "AV BRASIL 500"},
        {2, 49, 82, "VARZEA GRANDE"},
        {2, 49, 120, "MS"},
        {2, 49, 128, "132000111"},
        {2, 51, 5, "3"},
        {2, 51, 20, "CAIXAS"},
        {2, 51, 54, "MARCA X"},
        {2, 51, 116, "12,50"},
        {2, 51, 142, "11,25"},
        {2, 52, 30, "Pedido No. - 3"},
    };
    tabela.insert(tabela.end(), paginas.begin(), paginas.end());
    Posicoes(tabela);
}

// Cancelling is no error for this form: Imprime returns no message, no document is started, the
// invoice keeps its unprinted mark and the invoice query is left closed.
TEST_F(Solvaro, CancelledPrintDialogPrintsAndWritesNothing) {
    const double nota = Nota(1);
    Seleciona({nota});
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Marca(nota), u"F//sem data");
    EXPECT_FALSE(sessao->tela.Q_Imprime_Nota().Active());
}

TEST_F(Solvaro, SeventeenRowsFitOnePage) {
    const double nota = Nota(1);
    Produtos(nota, 17);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    EXPECT_EQ(Paginas(0), 1);
    EXPECT_EQ(Em(1, 35, 14), u"PRODUTO 116 - 002");
    EXPECT_FALSE(Contem(u"TRANSPORT"_qs));
    EXPECT_FALSE(Contem(u"Folha"_qs));
    EXPECT_FALSE(Contem(u"PORTARIA"_qs));
}

// One row over the limit. Each invoice is a document of its own, so page count, sheet number and
// carried amount must all start again for the second one.
TEST_F(Solvaro, EighteenRowsTakeTwoNumberedPagesAndTheNextInvoiceStartsAtPageOne) {
    const double a = Nota(1, {{"NOTA_SAIDA", 1}});
    const double b = Nota(1, {{"NOTA_SAIDA", 2}});
    Produtos(a, 18);
    // Codes from 200 keep the rows of the second invoice distinct from those of the first, which
    // run from 100 to 117.
    Produtos(b, 18, 200);
    Seleciona({a, b});
    Parametros(u"PERCENTUAL_BASE = 1"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, a));
    ASSERT_EQ(Documentos(), 2);
    for (int documento : {0, 1}) {
        ASSERT_EQ(Paginas(documento), 2);
        // Seventeen rows of 52,50 make 892,50. The second invoice shows the same amount, so the
        // sum was reset and did not grow to twice that.
        EXPECT_EQ(Em(1, 36, 28, documento), u"A TRANSPORTAR....    892,50");
        EXPECT_EQ(Em(1, 59, 2, documento), u"Folha 01 / 02 - Continua...");
        EXPECT_EQ(Em(1, 39, 12, documento), u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        EXPECT_EQ(Em(2, 19, 10, documento), u"DE TRANSPORTE .....  892,50");
        EXPECT_EQ(Em(2, 39, 12, documento), u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        EXPECT_EQ(Em(2, 37, 2, documento), u"Folha 02 / 02");
    }
    EXPECT_EQ(Em(2, 20, 14, 0), u"PRODUTO 117 - 002");
    // Continuation pages: masks instead of totals, the footer, the header again.
    for (const auto& [linha, coluna, mascara] :
         {std::tuple{42, 12, "******"}, {44, 138, "******"}, {47, 2, "****************"}, {49, 82, "****************"},
          {47, 94, "**"}, {47, 128, "********"}, {49, 120, "***"}, {49, 128, "*********"}, {51, 20, "*****"},
          {51, 142, "*******"}})
        EXPECT_EQ(Em(1, linha, coluna), QString::fromLatin1(mascara)) << linha << "," << coluna;
    // From here Em gets no document index and so reads the second invoice, hence number 000002.
    // The footer keeps the real total even on the page whose totals are masked.
    EXPECT_EQ(Em(1, 63, 105), u"Valor Total: 1.234,56");
    EXPECT_EQ(Em(1, 63, 144), u"000002");
    EXPECT_EQ(Em(2, 3, 144), u"000002");
    EXPECT_EQ(Em(2, 11, 148), u"01/12/2026");
    // The date moves two columns to the right on later pages, so its place on page 1 must be empty
    // here, or it would have been printed twice.
    EXPECT_EQ(Em(2, 11, 146), QString());
    EXPECT_EQ(Em(2, 42, 12), u"1.000,00");
}

// Page count and page numbers follow the pages the invoice really takes: the
// brought-forward line leaves 16 lines on later pages.
TEST_F(Solvaro, ThirtyFourRowsTakeThreePagesNumberedToThree) {
    const double nota = Nota(1);
    Produtos(nota, 34);
    Seleciona({nota});
    Parametros(u"PERCENTUAL_BASE = 1"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    ASSERT_EQ(Paginas(0), 3);
    EXPECT_EQ(Em(1, 59, 2), u"Folha 01 / 03 - Continua...");
    EXPECT_EQ(Em(2, 59, 2), u"Folha 02 / 03 - Continua...");
    EXPECT_EQ(Em(2, 35, 14), u"PRODUTO 132 - 002");
    EXPECT_EQ(Em(3, 20, 14), u"PRODUTO 133 - 002");
    EXPECT_EQ(Em(3, 37, 2), u"Folha 03 / 03");
}

// A body observation takes one line per piece and counts towards the page; a
// page may end inside it, also before its last piece.
TEST_F(Solvaro, BodyObservationPiecesCountAndBreakAcrossPages) {
    const double nota = Nota(1);
    Produtos(nota, 15);
    Texto(nota, {{"OBSERVACAO_CORPO", u"LOTE 1\r\nLOTE 2\r\n\r\nLOTE 4"}});
    Seleciona({nota});
    Parametros(u"PERCENTUAL_BASE = 1"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    ASSERT_EQ(Paginas(0), 2);
    EXPECT_EQ(Em(1, 34, 1), u"LOTE 1");
    EXPECT_EQ(Em(1, 35, 1), u"LOTE 2");
    // Only the products count in the carried amount, 15 x 52,50 = 787,50; the observation pieces
    // add nothing.
    EXPECT_EQ(Em(1, 36, 28), u"A TRANSPORTAR....    787,50");
    EXPECT_EQ(Em(2, 19, 10), u"DE TRANSPORTE .....  787,50");
    EXPECT_EQ(Em(2, 20, 1), QString());  // the empty piece keeps its line
    EXPECT_EQ(Em(2, 21, 1), u"LOTE 4");
    EXPECT_EQ(Em(2, 37, 2), u"Folha 02 / 02");
}

// Both invoices have the same observation, so only BASE_ICMS decides. At 1234.56 it equals the
// products' total and nothing prints; the fixture's own base differs and lets the observation
// through.
TEST_F(Solvaro, ObservationsOnlyWhenTheIcmsBaseDiffersFromTheProducts) {
    const double igual = Nota(1, {{"BASE_ICMS", 1234.56}});
    const double diferente = Nota(1);
    const QString longa = QString(160, u'O');
    for (double nota : {igual, diferente})
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", 1}, {"UF", u"MT"}, {"OBSERVACAO", longa}});
    Seleciona({igual});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, igual));
    EXPECT_EQ(Em(1, 37, 1), QString());
    // Empties the selection before the next Seleciona, so that the second print covers only the
    // second invoice.
    db.Connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
    Seleciona({diferente});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, diferente));
    EXPECT_EQ(Em(1, 37, 1), QString(152, u'O'));
    EXPECT_EQ(Em(1, 38, 1), QString(8, u'O'));
}

TEST_F(Solvaro, ClientAbroadPrintsTheContractAndTheOrderObservationInFiveLines) {
    // A client without UF is what makes the form treat the invoice as one for abroad.
    const double nota = Nota(1, {}, {{"UF", db::Value()}});
    Produto(nota, 7, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    db.Insert(QStringLiteral("TARVO_VEN.INVOICE"), {{"ID_INVOICE", 1}, {"NUMERO_CONTRATO", u"EXP-2026/15"}});
    db.Insert(QStringLiteral("TARVO_VEN.CONTAINER"), {{"ID_CONTAINER", 1}, {"ID_INVOICE", 1}, {"SEQUENCIAL_PEDIDO", nota}});
    QString observacao;
    // Six blocks of 79 different letters, so a wrong cut or a lost line shows up as the wrong
    // letter.
    for (int i = 0; i < 6; ++i) observacao += QString(79, QChar(u'A' + i));
    db::Params params;
    params.Add(QStringLiteral("obs"), u"Atenção: "_qs + observacao);
    params.Add(QStringLiteral("chave"), nota);
    db.Connection().Execute(QStringLiteral("UPDATE TARVO_VEN.PEDIDO SET OBSERVACAO_NOTA = :obs WHERE SEQUENCIAL_PEDIDO = :chave"),
                            params);
    // An ICMS row exists, so the missing summary below is due to the client abroad and not to a
    // lack of data.
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"), {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"7101"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    EXPECT_EQ(Em(1, 52, 60), u"EXP-2026/15");
    const QString texto = u"Atencao: "_qs + observacao;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Em(1, 54 + i, 1), texto.mid(79 * i, 79)) << i;
    EXPECT_FALSE(Contem(u"Nat. Op."_qs));
    EXPECT_EQ(Em(1, 59, 1), u"A-02013000");  // the classifications follow line 58
}

TEST_F(Solvaro, IcmsSummaryOnlyWithoutABasePercentage) {
    const double nota = Nota(1);
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0},
               {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"NORMAL"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    EXPECT_EQ(Em(1, 55, 1), u"   5101");
    EXPECT_EQ(Em(1, 55, 10), u"    1.000,00");
    EXPECT_EQ(Em(1, 55, 23), u"NORMAL                ");
    EXPECT_EQ(Em(1, 55, 48), u"      120,00");
    EXPECT_EQ(Em(1, 55, 65), u"12,00");

    Parametros(u"PERCENTUAL_BASE = 5"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    EXPECT_EQ(Em(1, 54, 1), QString());
    EXPECT_EQ(Em(1, 55, 1), QString());
}

TEST_F(Solvaro, OnlyTheFirstEightClassificationsPrint) {
    const double nota = Nota(1);
    // Nine classifications, one more than the form has room for, each with its own code and NCM so
    // that no two printed texts are alike.
    for (int i = 0; i < 9; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", 10 + i}, {"CODIGO_CLASSIFICACAO", QString(QChar(u'B' + i))},
                   {"CODIGO_NCM", QStringLiteral("0000000%1").arg(i)}});
        Produto(nota, 300 + i, {}, {{"ID_CLASSIFICACAO_FISCAL", 10 + i}});
    }
    Seleciona({nota});
    Parametros(u"PERCENTUAL_BASE = 1"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    QStringList impressas;
    for (const auto& [linha, coluna] : {std::pair{38, 1}, {38, 18}, {38, 34}, {38, 50}, {39, 1}, {39, 18}, {39, 34}, {39, 50}})
        if (Em(1, linha, coluna).contains(u"-0000000")) impressas << Em(1, linha, coluna);
    // Counting distinct texts makes sure that the eight places hold eight different
    // classifications, not one repeated.
    impressas.removeDuplicates();
    EXPECT_EQ(impressas.size(), 8);
    // Counts over the whole printout as well, so a ninth classification at some other place would
    // also fail the test.
    int todas = 0;
    for (const auto& texto : sessao->saida->Texts()) todas += texto.text.contains(u"-0000000") ? 1 : 0;
    EXPECT_EQ(todas, 8);
}

// Client type E prints a tax id of zeros and ISENTO in place of the registration. The carrier's
// mask follows the type of its entity: with F the 11 digits become 123.456.789-01, where the
// fixture's client has the 14-digit form.
TEST_F(Solvaro, ExemptClientAndCarrierTaxIds) {
    db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"), {{"ID_ENTIDADE", 50}, {"TIPO_ENTIDADE", u"F"}});
    db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
              {{"SEQUENCIAL_TRANSPORTADORA", 3}, {"RAZAO_SOCIAL", u"JOSE FRETES"}, {"CGC", u"12345678901"}, {"ID_ENTIDADE", 50}});
    const double nota = Nota(1, {{"SEQUENCIAL_TRANSPORTADORA", 3}}, {{"TIPO_PESSOA", u"E"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    EXPECT_EQ(Em(1, 11, 104), u"00.000.000/0000-00");
    EXPECT_EQ(Em(1, 15, 106), u"ISENTO");
    EXPECT_EQ(Em(1, 47, 1), u"JOSE FRETES");
    EXPECT_EQ(Em(1, 47, 128), u"123.456.789-01");
}

// Freight kind 2 prints as 0,00 although the invoice has 15,00, until IMPRIME_FRETE_NOTA asks for
// it. The seal line depends on UTILIZA_SELO_FISCAL alone, since the invoice has its seal number in
// both prints.
TEST_F(Solvaro, FreightAndSealFollowTheSalesParameters) {
    const double nota = Nota(1, {{"FRETE", 15.0}, {"TIPO_FRETE", u"2"}, {"SELO_FISCAL", u"SF-778"}});
    Produto(nota, 1, {{"TIPO_FRETE", u"2"}});
    Seleciona({nota});
    Parametros(u"UTILIZA_SELO_FISCAL = 1"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    EXPECT_EQ(Em(1, 44, 12), u"0,00");
    EXPECT_EQ(Em(1, 16, 10), u"ESTA NF ACOMPANHA SELO FISCAL N. SF-778");

    Parametros(u"IMPRIME_FRETE_NOTA = 1, UTILIZA_SELO_FISCAL = 0"_qs);
    sessao->tela.Q_Parametros().Close();  // a screen opened afresh
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nota));
    EXPECT_EQ(Em(1, 44, 12), u"15,00");
    EXPECT_EQ(Em(1, 16, 10), QString());
}

TEST_F(Solvaro, MarkTakesTheCompanysSeriesOnlyWhenItControlsNumbering) {
    const double a = Nota(1);
    Seleciona({a});
    // The company has series 3 but does not control numbering, so the mark takes series 1.
    Parametros(u"CONTROLA_NUMERACAO_NOTA = 0, SERIE = '3'"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, a));
    EXPECT_TRUE(Marca(a).startsWith(u"I/1/")) << Marca(a).toStdString();
    EXPECT_FALSE(Marca(a).endsWith(u"sem data"));

    db.Connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
    const double b = Nota(1);
    Seleciona({b});
    // SERIE is still 3 from the first UPDATE; only the control flag changes, and now the mark
    // takes that series.
    Parametros(u"CONTROLA_NUMERACAO_NOTA = 1"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, b));
    EXPECT_TRUE(Marca(b).startsWith(u"I/3/")) << Marca(b).toStdString();
}

// Printing again an invoice already printed, or only previewing one, marks nothing.
TEST_F(Solvaro, PrintedOrPreviewedInvoiceIsNotMarked) {
    const double impressa = Nota(1, {{"SITUACAO", u"I"}, {"SERIE", u"7"}, {"NOTA_SAIDA", 40}});
    const double nova = Nota(1, {{"NOTA_SAIDA", 41}});
    Seleciona({impressa});
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, impressa));
    EXPECT_EQ(Em(1, 3, 144), u"000040");
    // Series 7 and the missing date prove that the mark was not written again, although the form
    // itself was printed.
    EXPECT_EQ(Marca(impressa), u"I/7/sem data");

    // Preview chosen in the print dialog.
    db.Connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
    Seleciona({nova});
    // The dialog is accepted, unlike in the cancelled case, but with preview set: the form is
    // composed in full and ends up in previews, and the invoice stays at F.
    printDialogs.onSetup = [](print::SetupChoices& escolha) {
        escolha.preview = true;
        return true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_solvaro, nova));
    ASSERT_EQ(printDialogs.previews.size(), 1u);
    EXPECT_TRUE(printDialogs.previews[0].grid.join(u'\n').contains(u"000041"));
    EXPECT_EQ(Marca(nova), u"F//sem data");
}

TEST_F(Solvaro, FailureClosesTheInvoicesDocumentAndKeepsEarlierMarks) {
    const double a = Nota(1, {{"NOTA_SAIDA", 1}});
    const double b = Nota(1, {{"NOTA_SAIDA", 2}});
    Seleciona({a, b});
    // Makes the summary query fail for the second invoice only, by looking at the invoice the
    // layout is on. The first one goes through undisturbed.
    sessao->tela.Q_Resumo().BeforeOpen = [&](db::DataSet&) {
        if (sessao->tela.Q_Imprime_Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat() == b)
            throw std::runtime_error("falha no resumo");
    };
    EXPECT_EQ(Imprime(impressao_nota_saida_solvaro, a), QString(u"falha no resumo"_qs));
    EXPECT_EQ(Documentos(), 2);
    // The totals were composed before the summary was opened, so they are found in the failing
    // invoice's document: it is closed with what it had, not discarded.
    EXPECT_EQ(Em(1, 42, 138, 1), u"1.234,56");  // the failing invoice's composed part
    // Marks are written invoice by invoice, so the failure of the second does not undo the first.
    EXPECT_TRUE(Marca(a).startsWith(u"I/"));
    EXPECT_EQ(Marca(b), u"F//sem data");
    // A document left open would disturb whatever is printed next, so the error path has to close
    // it too.
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

}  // namespace
