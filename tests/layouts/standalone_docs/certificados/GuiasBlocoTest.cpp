// The small transit guides whose page data block is a block routine: the closing
// line of "*", the observation pieces, the breaks after the rows and the totals
// the blocks repeat.
#include "../../certificates/Posicoes.h"
#include "TelaAvulsaFalsa.h"
#include "layouts/standalone_docs/U_ImpressaoGuiaTransitoAvulsoPristano.h"
#include "layouts/standalone_docs/U_Impressao_Guia_Transito_Avulso_Gelmonte.h"
#include "layouts/standalone_docs/U_impressaoGuiaTransitoAvulsoHexando.h"
#include "layouts/standalone_docs/U_impressaoGuiaTransitoAvulsoHexandoBormeira.h"

namespace certificadoavulso {
namespace {

using Rotina = void (*)(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela&);

// The tests compare whole strings, so the count matters: a line one "*" too long or too short
// fails just as a missing line does.
QString Estrelas(int n) { return QString(n, u'*'); }

// Columns after the layout's shift.
struct Guia {
    const char* nome;
    Rotina rotina;
    // `inicio` is the row of the first item, so n items put the "*" line at `inicio` + n and the
    // first observation piece one row below it. `estrelas` and `peca` are lengths in characters;
    // the two `coluna` fields say where those texts begin. For Hexando with two items that gives
    // items on rows 12 and 13, 70 asterisks on row 14 and a piece of up to 126 characters on row
    // 15.
    int inicio, descricao, estrelas, colunaEstrelas, peca, colunaPeca;
};
// Only the guides that close their items with a single "*" line and cut the memo into pieces
// belong here. Pristano fills its whole item area instead and has its own test.
const Guia kPecas[] = {
    {"Hexando", U_impressaoGuiaTransitoAvulsoHexando::impressaoGuiaTransitoHexando, 12, 15, 70, 15, 126, 15},
    {"Hexando-Bormeira", U_impressaoGuiaTransitoAvulsoHexandoBormeira::impressao_guia_transito_hexando_bormeira, 11, 2,
     70, 3, 126, 10},
    {"Gelmonte", U_Impressao_Guia_Transito_Avulso_Gelmonte::impressao_guia_transito_gelmonte, 14, 5, 74, 5, 119, 12},
};
const auto kHexando = U_impressaoGuiaTransitoAvulsoHexando::impressaoGuiaTransitoHexando;
const auto kGelmonte = U_Impressao_Guia_Transito_Avulso_Gelmonte::impressao_guia_transito_gelmonte;
const auto kPristano = U_ImpressaoGuiaTransitoAvulsoPristano::impressao_guia_transito_pristano;

using GuiasBlocoTest = CertificadoAvulsoFixture;

// The same two items serve every guide and both memos. The last check reads the row where the
// first piece would stand: a memo of one character leaves it as empty as no memo does.
TEST_F(GuiasBlocoTest, TheClosingLineFollowsTheItemsAndAOneCharacterMemoPrintsNoPiece) {
    Linhas(2);
    for (const Guia& g : kPecas) {
        for (const char* memo : {"", "X"}) {
            SCOPED_TRACE(std::string(g.nome) + " memo \"" + memo + '"');
            tela->memo1.texto = QString::fromLatin1(memo);
            ASSERT_FALSE(Imprime(g.rotina));
            EXPECT_EQ(Paginas(), 1);
            EXPECT_EQ(At(g.inicio + 1, g.descricao), u"PRODUTO 2");
            EXPECT_EQ(At(g.inicio + 2, g.colunaEstrelas), Estrelas(g.estrelas));
            EXPECT_EQ(At(g.inicio + 3, g.colunaPeca), QString());
        }
    }
}

TEST_F(GuiasBlocoTest, TextBeyondTheThirdPieceIsNotPrinted) {
    Linha(1);
    for (const Guia& g : kPecas) {
        SCOPED_TRACE(g.nome);
        // Each piece has its own letter and exactly the guide's piece length, so a cut made one
        // character early or late shows up as a foreign letter. For Gelmonte the memo is 3 x 119 +
        // 4 = 361 characters, and the four "D" are what must vanish.
        const QString a(g.peca, u'A'), b(g.peca, u'B'), c(g.peca, u'C');
        tela->memo1.texto = a + b + c + QStringLiteral("DDDD");
        ASSERT_FALSE(Imprime(g.rotina));
        // With one item the "*" line takes `inicio` + 1, so the pieces start at `inicio` + 2. The
        // row after the third must stay empty.
        EXPECT_EQ(At(g.inicio + 2, g.colunaPeca), a);
        EXPECT_EQ(At(g.inicio + 3, g.colunaPeca), b);
        EXPECT_EQ(At(g.inicio + 4, g.colunaPeca), c);
        EXPECT_EQ(At(g.inicio + 5, g.colunaPeca), QString());
    }
}

// Exactly a page of items and a memo: the block, "CONTINUA..." on the last item
// line and a new page that opens with the pieces and repeats the page's totals.
TEST_F(GuiasBlocoTest, AFullPageAndAMemoBreakAfterTheRowsAndTheNewPageRepeatsTheTotals) {
    // Twelve items run from row 12 to row 23, which leaves no room for the memo on page 1.
    Linhas(12);
    tela->memo1.texto = QStringLiteral("OBSERVACAO");
    ASSERT_FALSE(Imprime(kHexando));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(23, 125), u"CONTINUA...");
    EXPECT_EQ(At(12, 15, 2), u"OBSERVACAO");
    EXPECT_EQ(At(13, 15, 2), QString());
    // The total is 12 x 10,000, although page 2 has no item of its own. It is padded on the left,
    // hence the trim.
    EXPECT_EQ(At(23, 76, 2).trimmed(), u"120,000");
}

// Gelmonte's mark moves by what the break comes before.
TEST_F(GuiasBlocoTest, GelmonteMarksEachBreakAfterTheRowsAtItsOwnColumn) {
    // Items start on row 14, and the mark stands on the last item's row, 14 + `linhas` - 1: 23, 22
    // and 21. With nine items the "*" line still fits on row 23; with eight the first piece of 119
    // characters fits there too, and only "BB" is left for page 2.
    const struct {
        int linhas;
        QString memo;
        int linha, coluna, linhaPeca;
    } casos[] = {
        {10, QStringLiteral("OBS"), 23, 60, 14},                             // before the closing line
        {9, QStringLiteral("OBS"), 22, 97, 14},                              // before the first piece
        {8, QString(119, u'A') + QStringLiteral("BB"), 21, 87, 14},          // before the second piece
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        // `Linhas` adds to the rows already in the table, so each case has to start from an empty
        // report to get its own number of items.
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Linhas(c.linhas);
        tela->memo1.texto = c.memo;
        ASSERT_FALSE(Imprime(kGelmonte));
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(At(c.linha, c.coluna), u"CONTINUA...");
        // The check asks only that a piece opens page 2, because its text differs between the
        // cases.
        EXPECT_NE(At(c.linhaPeca, 12, 2), QString());
    }
}

TEST_F(GuiasBlocoTest, PristanoPrintsTwoObsLinesThenFillsTheArea) {
    Linha(1);
    const struct {
        // The first line holds "OBS: " and 145 characters, 150 in all. A memo of 146 leaves one
        // character, filled up with 149 asterisks; a memo of 295 leaves exactly 150, so the second
        // line is full and gets no filler.
        int tamanho;
        QString segunda;
    } casos[] = {{146, QStringLiteral("A") + Estrelas(149)}, {295, QString(150, u'A')}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        tela->memo1.texto = QString(c.tamanho, u'A');
        ASSERT_FALSE(Imprime(kPristano));
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(At(16, 7), QStringLiteral("OBS: ") + QString(145, u'A'));
        EXPECT_EQ(At(17, 7), c.segunda);
        for (int linha = 18; linha <= 36; ++linha) EXPECT_EQ(At(linha, 7), Estrelas(150)) << linha;
        EXPECT_EQ(At(38, 25), u"501");  // its block
    }
}

// METODO_C moves the layout's own texts, never the block's.
TEST_F(GuiasBlocoTest, HexandoUnderMetodoCStartsHigherAndFurtherLeft) {
    MetodoC(true);
    Linha(1);
    tela->DeslocamentoColuna = 2;
    ASSERT_FALSE(Imprime(kHexando));
    // Without METODO_C the first item is expected at row 12, column 15, as `kPecas` has it. The
    // "*" line moves along with the item and stays one row below it.
    EXPECT_EQ(At(11, 10), u"PRODUTO 1");
    EXPECT_EQ(At(12, 10), Estrelas(70));
    EXPECT_EQ(At(23, 27), u"501");
}

TEST_F(GuiasBlocoTest, TheHexandoBormeiraBlock) {
    Linha(1);
    // The second item differs from the first in consignee and destination, which makes the block
    // print "DIVERSOS" for both instead of either item's value.
    Linha(2, {{"CONSIGNATARIO", u"MERCADO B"}, {"DESTINO", u"SINOP - MT"}});
    tela->meio = QStringLiteral("CAMINHAO");
    tela->placa = QStringLiteral("ABC1D23");
    ASSERT_FALSE(Imprime(U_impressaoGuiaTransitoAvulsoHexandoBormeira::impressao_guia_transito_hexando_bormeira));
    EXPECT_EQ(At(24, 20), u"501");
    EXPECT_EQ(At(24, 68).trimmed(), u"20,000");
    EXPECT_EQ(At(27, 20), u"HEXANDO");
    EXPECT_EQ(At(27, 85), u"DIVERSOS");
    EXPECT_EQ(At(29, 82), u"DIVERSOS");
    EXPECT_EQ(At(28, 22), u"FRIGORIFICO- S.I.F 99");
    // Without the company's data only the typed means of transport is printed, although a plate is
    // set.
    EXPECT_EQ(At(29, 21), u"CAMINHAO");
    EXPECT_EQ(At(34, 20), QString(19, u' ') + QStringLiteral("SINOP,"));
    EXPECT_EQ(At(34, 115), u"24");

    // With the company's data: the plate as road transport, the company's name
    // (35 characters at most) printed over the origin and its city beside it.
    DadosCertificado(true);
    ASSERT_FALSE(Imprime(U_impressaoGuiaTransitoAvulsoHexandoBormeira::impressao_guia_transito_hexando_bormeira));
    EXPECT_EQ(At(29, 21), u"Rodoviário - ABC1D23");
    EXPECT_EQ(At(28, 32), u"SINOP - MT");
    // Two texts share this row and column, so a single lookup cannot show both. The list of
    // captured texts is filtered by the last document because the first run left its own text at
    // the same place.
    QStringList em28;
    for (const print::CapturedText& t : saida->Texts())
        if (t.document == saida->Count() - 1 && t.line == 28 && t.column == 22) em28 << t.text;
    EXPECT_EQ(em28, QStringList({QStringLiteral("FRIGORIFICO- S.I.F 99"), QStringLiteral("EMPRESA DO HOST")}));
}

// What each small guide prints itself, whole on one page (two items, the "*" line
// and the first observation piece; Pristano's observation and "*" lines), and
// the Hexando-Bormeira guide's own data block with it.
TEST_F(GuiasBlocoTest, EveryTextOfEachGuideStandsAtItsPlace) {
    using posicoes::Direita;
    const struct {
        const char* nome;
        Rotina rotina;
        int primeira;
        // Description, weight, quantity and packing, in that order.
        int colunas[4];   // after the shift
        // When true, the guide's data block joins the expected table; otherwise the table stops at
        // the items, the "*" lines and the observation.
        bool blocoProprio;
    } guias[] = {
        {"Hexando", kHexando, 12, {15, 76, 97, 113}, false},
        {"Hexando-Bormeira", U_impressaoGuiaTransitoAvulsoHexandoBormeira::impressao_guia_transito_hexando_bormeira, 11,
         {2, 68, 92, 108}, true},
        {"Gelmonte", kGelmonte, 14, {5, 70, 86, 110}, false},
        {"Pristano", kPristano, 15, {7, 93, 113, 130}, false},
    };
    tela->meio = QStringLiteral("CAMINHAO");
    tela->lacre = QStringLiteral("L-9");
    // Half a day, which the block prints as "12:00:00".
    tela->hora = 0.5;
    tela->memo1.texto = QStringLiteral("OBSERVACAO");
    Linhas(2);
    for (const auto& g : guias) {
        ASSERT_FALSE(Imprime(g.rotina)) << g.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= 2; ++n) {
            const int linha = g.primeira + n - 1;
            posicoes::Junta(tabela, {{1, linha, g.colunas[0], QStringLiteral("PRODUTO %1").arg(n)},
                                     {1, linha, g.colunas[1], Direita(QStringLiteral("10,000"), 15)},
                                     {1, linha, g.colunas[2], Direita(QStringLiteral("2,00"), 10)},
                                     {1, linha, g.colunas[3], QStringLiteral("CAIXA")}});
        }
        if (g.rotina == kPristano) {
            // "OBS: OBSERVACAO" has 15 characters, so 135 asterisks complete the line of 150.
            tabela.push_back({1, 17, 7, QStringLiteral("OBS: OBSERVACAO") + Estrelas(135)});
            for (int linha = 18; linha <= 36; ++linha) tabela.push_back({1, linha, 7, Estrelas(150)});
        } else {
            // The "*" line and piece positions come from `kPecas`, matched by routine. A guide
            // added above that closes this way needs an entry there too, since a routine that is
            // not found adds nothing to the table.
            for (const Guia& p : kPecas)
                if (p.rotina == g.rotina)
                    posicoes::Junta(tabela, {{1, g.primeira + 2, p.colunaEstrelas, Estrelas(p.estrelas)},
                                             {1, g.primeira + 3, p.colunaPeca, QStringLiteral("OBSERVACAO")}});
        }
        if (g.blocoProprio)
            posicoes::Junta(tabela, {
                {1, 24, 20, QStringLiteral("501")}, {1, 24, 50, QStringLiteral("1")}, {1, 24, 68, Direita(QStringLiteral("20,000"), 15)},
                {1, 24, 91, Direita(QStringLiteral("4,00"), 10)}, {1, 24, 107, QStringLiteral("0 GRAUS")},
                {1, 26, 21, QStringLiteral("SINOP - MT")}, {1, 26, 84, QStringLiteral("QUELVAR ALIMENTOS")},
                {1, 28, 84, QStringLiteral("QUELVAR EMBARQUE")}, {1, 28, 22, QStringLiteral("FRIGORIFICO- S.I.F 99")},
                {1, 27, 20, QStringLiteral("HEXANDO")}, {1, 27, 85, QStringLiteral("MERCADO A")},
                {1, 29, 21, QStringLiteral("CAMINHAO")}, {1, 29, 82, QStringLiteral("CUIABA - MT")},
                {1, 30, 31, QStringLiteral("12:00:00")}, {1, 30, 82, QStringLiteral("L-9")}, {1, 31, 55, QStringLiteral("03")},
                {1, 34, 20, Direita(QStringLiteral("SINOP"), 24) + u','}, {1, 34, 70, QStringLiteral("05")},
                {1, 34, 90, QStringLiteral("Março")}, {1, 34, 115, QStringLiteral("24")}});
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << g.nome;
    }
}

}  // namespace
}  // namespace certificadoavulso
