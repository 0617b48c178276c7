// The newer certificates and transit guides: a fixed item area filled by items,
// observation lines and "*", and a frame at fixed lines on every page.
#include "../../certificates/Posicoes.h"
#include "TelaAvulsaFalsa.h"
#include "layouts/certificates/U_CertificadoBanco.h"
#include "layouts/standalone_docs/U_ImpressaoCertificadoAvulsoDumarel.h"
#include "layouts/standalone_docs/U_ImpressaoCertificadoAvulsoKavori.h"
#include "layouts/standalone_docs/U_ImpressaoCertificadoAvulsoTenquara.h"
#include "layouts/standalone_docs/U_ImpressaoGuiaTransitoAvulsoDumarel.h"
#include "layouts/standalone_docs/U_ImpressaoGuiaTransitoAvulsoKavori.h"
#include "layouts/standalone_docs/U_ImpressaoGuiaTransitoAvulsoTenquara.h"

namespace certificadoavulso {
namespace {

const auto kDumarel = U_ImpressaoCertificadoAvulsoDumarel::impressao_certificado_sanitario_avulso_dumarel;
const auto kKavori = U_ImpressaoCertificadoAvulsoKavori::impressao_certificado_sanitario_kavori;
const auto kTenquara = U_ImpressaoCertificadoAvulsoTenquara::impressao_certificado_sanitario_tenquara;
// One routine prints two different forms, a short and a long one, chosen by `OpcaoGuia`.
const auto kGuiaDumarel = U_ImpressaoGuiaTransitoAvulsoDumarel::impressao_guia_transito_avulso_dumarel;
const auto kGuiaKavori = U_ImpressaoGuiaTransitoAvulsoKavori::impressao_guia_transito_kavori;
const auto kGuiaTenquara = U_ImpressaoGuiaTransitoAvulsoTenquara::impressao_guia_transito_tenquara;

QString Estrelas(int n) { return QString(n, u'*'); }

// Most of these layouts refuse an invoice without products, so the constructor adds one for every
// test. It runs after the base fixture's constructor and before any `SetUp`, which means the
// database has to be usable as soon as the base is constructed.
class NovosTest : public CertificadoAvulsoFixture {
protected:
    NovosTest() { Produto(1); }
};

TEST_F(NovosTest, TenItemsFillTheDumarelCertificatePage) {
    Linhas(10);
    ASSERT_FALSE(Imprime(kDumarel));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(14, 5), u"PRODUTO 1");
    // Rows 14 to 23 hold exactly ten items, and the frame follows at once on row 24. An item more
    // has to break the page.
    EXPECT_EQ(At(23, 5), u"PRODUTO 10");
    EXPECT_EQ(At(24, 20), u"501");
    EXPECT_EQ(At(24, 78).trimmed(), u"100,000");
    // The quantity, 10 x 2, has three decimals and is right-aligned in 9 characters, so three
    // blanks lead; comparing without a trim checks that width.
    EXPECT_EQ(At(24, 95), u"   20,000");
}

TEST_F(NovosTest, TheEleventhItemOpensAPageFilledWithAsterisks) {
    Linhas(11);
    ASSERT_FALSE(Imprime(kDumarel));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(23, 125), u"CONTINUA...");
    EXPECT_EQ(At(14, 5, 2), u"PRODUTO 11");
    for (int linha = 15; linha <= 23; ++linha) EXPECT_EQ(At(linha, 5, 2), Estrelas(132)) << linha;
    // The frame's totals belong to the page alone: page 2 shows the eleventh item's 10,000 and
    // 2,000, not sums of 110,000 and 22,000.
    EXPECT_EQ(At(24, 78, 2).trimmed(), u"10,000");
    EXPECT_EQ(At(24, 95, 2).trimmed(), u"2,000");
}

// A break among the observation lines: "CONTINUA..." on the form's fixed line and
// a page of observations only, whose frame prints zero totals.
TEST_F(NovosTest, ObservationLinesBreakTheCertificatePageAtTheFormsLine) {
    // Nine items leave a single free row, 23. "OBS: " and 200 characters make 205: the first 132
    // go there, and the other 73 open page 2, filled up with 59 asterisks.
    Linhas(9);
    tela->memo1.texto = QString(200, u'A');
    ASSERT_FALSE(Imprime(kDumarel));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(23, 5), QStringLiteral("OBS: ") + QString(127, u'A'));
    EXPECT_EQ(At(25, 125), u"CONTINUA...");
    EXPECT_EQ(At(14, 5, 2), QString(73, u'A') + Estrelas(59));
    EXPECT_EQ(At(24, 78, 2).trimmed(), u"0,000");
    EXPECT_EQ(At(24, 95, 2).trimmed(), u"0,000");
}

TEST_F(NovosTest, ATenquaraObservationOf300CharactersTakesThreeLines) {
    Linha(1, {{"MARCA", u"  "}});
    tela->memo1.texto = QString(150, u'A') + QStringLiteral("\r\n") + QString(150, u'B');
    ASSERT_FALSE(Imprime(kTenquara));
    // "OBS: ", the two lines joined by a blank: 306 characters.
    EXPECT_EQ(At(15, 5), QStringLiteral("OBS: ") + QString(127, u'A'));
    // The line break counts as one character, so the 306 are cut into 132 + 132 + 42. The second
    // line holds the 23 "A" left over, the blank and 108 "B"; the third holds the last 42 "B" and
    // 90 asterisks.
    EXPECT_EQ(At(16, 5), QString(23, u'A') + u' ' + QString(108, u'B'));
    EXPECT_EQ(At(17, 5), QString(42, u'B') + Estrelas(90));
    EXPECT_EQ(At(29, 5), Estrelas(132));
    EXPECT_EQ(At(35, 34), u"SIF 0000");  // the plant's mark for a blank brand
}

TEST_F(NovosTest, KavoriKeepsThirtyFourCharactersOfTheConsignee) {
    const QString nome = QStringLiteral("SUPERMERCADOS REUNIDOS DO CENTRO OESTE BRASILEIRO");
    Linha(1, {{"CONSIGNATARIO", nome}});
    ASSERT_FALSE(Imprime(kKavori));
    // The name has 49 characters and is cut at the 34th even inside a word: it ends in "CENTRO O".
    EXPECT_EQ(At(27, 89), nome.left(34));
    EXPECT_EQ(At(12, 7), u"PRODUTO 1");
    EXPECT_EQ(At(13, 7), Estrelas(130));
    EXPECT_EQ(At(27, 23), u"QUELVAR");
}

TEST_F(NovosTest, DifferentConsigneesAndDestinationsPrintDiversosInBothPlaces) {
    Linha(1);
    // Both fields differ from the first item's, so neither place may show one item's value for the
    // whole load.
    Linha(2, {{"CONSIGNATARIO", u"MERCADO B"}, {"DESTINO", u"SINOP - MT"}});
    ASSERT_FALSE(Imprime(kDumarel));
    EXPECT_EQ(At(27, 94), u"DIVERSOS");
    EXPECT_EQ(At(29, 92), u"DIVERSOS");
}

TEST_F(NovosTest, ASealTimeOfZeroPrintsNothingButTheSealNumberPrints) {
    Linha(1);
    tela->lacre = QStringLiteral("L-77");
    ASSERT_FALSE(Imprime(kDumarel));
    // The time is still zero here, and its place must stay empty rather than show midnight. The
    // second run, at half a day, proves that this is the right place to look.
    EXPECT_EQ(At(30, 29), QString());
    EXPECT_EQ(At(30, 93), u"L-77");
    tela->hora = 0.5;
    ASSERT_FALSE(Imprime(kDumarel));
    EXPECT_EQ(At(30, 29), u"12:00:00");
}

TEST_F(NovosTest, TheTransportTextFollowsTheCompanysCertificateData) {
    Linha(1);
    // Without the company's data "RODOVIARIO" stands in only for a missing means of transport;
    // with the data it always leads. A blank plate counts as none, so no " - " is left hanging
    // after the text.
    const struct {
        bool dados;
        const char *meio, *placa, *transporte;
    } casos[] = {
        {false, "", "ABC1D23", "RODOVIARIO - ABC1D23"},
        {false, "CAMINHAO", "ABC1D23", "CAMINHAO - ABC1D23"},
        {false, "CAMINHAO", " ", "CAMINHAO"},
        {true, "", "ABC1D23", "RODOVIARIO - ABC1D23"},
        {true, "CAMINHAO", "", "RODOVIARIO - CAMINHAO"},
        {true, "CAMINHAO", "ABC1D23", "RODOVIARIO - CAMINHAO - ABC1D23"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.meio) + '/' + c.placa);
        // Set in every pass, so that no case depends on the one before it. The same switch also
        // changes the plant's text on row 28.
        DadosCertificado(c.dados);
        tela->meio = QString::fromLatin1(c.meio);
        tela->placa = QString::fromLatin1(c.placa);
        ASSERT_FALSE(Imprime(kDumarel));
        EXPECT_EQ(At(29, 25), QString::fromLatin1(c.transporte));
        EXPECT_EQ(At(28, 28), c.dados ? u"QUELVAR - S.I.F 1234" : u"FRIGORIFICO- S.I.F 99");
    }
}

TEST_F(NovosTest, WithoutProductsTheRunEndsSilentlyBeforePrinting) {
    // Takes away the product the fixture's constructor added. The quotes make the dot part of one
    // single table name.
    db.Exec(QStringLiteral("DELETE FROM \"TARVO_MAT.ITEM_NOTA_SERVICO\""));
    Linha(1);
    for (const auto layout : {kDumarel, kKavori, kTenquara, kGuiaTenquara}) {
        dialogs.ExpectMessage(U_CertificadoBanco::kSemProdutos);
        EXPECT_EQ(Imprime(layout), u"Abort");
        // This counts the texts of the whole output, not of one document, so a layout that does
        // print may only run after the loop.
        EXPECT_EQ(saida->Texts().size(), 0u);
    }
    // The Dumarel and Kavori guides have no such check.
    EXPECT_FALSE(Imprime(kGuiaDumarel));
    EXPECT_EQ(At(15, 8), u"PRODUTO 1");
}

TEST_F(NovosTest, NineItemsFillTheShortDumarelGuideBeforeTheObservation) {
    // Nine items fill rows 15 to 23, and the observation has to open page 2. Its 18 characters and
    // 110 asterisks make up the guide's width of 128.
    Linhas(9);
    tela->memo1.texto = QStringLiteral("CARGA LACRADA");
    ASSERT_FALSE(Imprime(kGuiaDumarel));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(23, 125), u"CONTINUA...");
    EXPECT_EQ(At(15, 8, 2), QStringLiteral("OBS: CARGA LACRADA") + Estrelas(110));
    EXPECT_EQ(At(25, 70, 1).trimmed(), u"90,000");
    // The guide prints its quantity total with two decimals, 9 x 2,00, where the certificate uses
    // three.
    EXPECT_EQ(At(25, 90, 1).trimmed(), u"18,00");
}

// The observation breaks like the items do, without a mark; each frame keeps to
// lines 25 to 36 and a page of observations only prints zero totals.
TEST_F(NovosTest, ALongObservationRunsOverShortDumarelGuidePages) {
    Linha(1);
    // With "OBS: " there are 1205 characters. Rows 16 to 23 of page 1 take eight lines of 128,
    // 1024 in all; page 2 takes 128 more and then the last 53, filled up with 75 asterisks.
    tela->memo1.texto = QString(1200, u'A');
    ASSERT_FALSE(Imprime(kGuiaDumarel));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(16, 8), QStringLiteral("OBS: ") + QString(123, u'A'));
    EXPECT_EQ(At(23, 8), QString(128, u'A'));
    EXPECT_EQ(At(23, 125), QString());
    EXPECT_EQ(At(15, 8, 2), QString(128, u'A'));
    EXPECT_EQ(At(16, 8, 2), QString(53, u'A') + Estrelas(75));
    EXPECT_EQ(At(17, 8, 2), Estrelas(128));
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(25, 25, pagina), u"501") << pagina;
        EXPECT_EQ(At(36, 95, pagina), u"05") << pagina;
    }
    EXPECT_EQ(At(25, 70, 1).trimmed(), u"10,000");
    EXPECT_EQ(At(25, 70, 2).trimmed(), u"0,000");
    EXPECT_EQ(At(25, 90, 2).trimmed(), u"0,00");
}

TEST_F(NovosTest, OpcaoGuiaChoosesTheLongDumarelGuide) {
    // The long form prints as low as row 49, whereas the short one ends on row 36.
    tela->rd1.TamanhoQteLinhas = 52;
    tela->OpcaoGuia = 1;
    Linhas(12);
    ASSERT_FALSE(Imprime(kGuiaDumarel));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(16, 8), u"PRODUTO 1");
    // Twelve items fit here, from row 16 to row 27, against nine on the short form.
    EXPECT_EQ(At(27, 8), u"PRODUTO 12");
    EXPECT_EQ(At(29, 32), u"501");
    EXPECT_EQ(At(49, 50), QString(19, u' ') + QStringLiteral("SINOP,"));
    EXPECT_EQ(At(49, 92), u"05");
}

TEST_F(NovosTest, KavoriPrintsTheSameGuideForEitherOpcaoGuia) {
    Linhas(3);
    tela->memo1.texto = QStringLiteral("OBS");
    ASSERT_FALSE(Imprime(kGuiaKavori));
    tela->OpcaoGuia = 1;
    ASSERT_FALSE(Imprime(kGuiaKavori));
    // The two runs are two documents, and comparing their whole grids covers every position, not
    // just the ones read below.
    EXPECT_EQ(saida->Grid(0), saida->Grid(1));
    EXPECT_EQ(At(12, 13), u"PRODUTO 1");
    EXPECT_EQ(At(24, 33), u"501");
}

TEST_F(NovosTest, ABlankMemoAfterAFullGuidePageOpensAPageOfAsterisks) {
    Linhas(16);
    // A memo of blanks and a line break has no text to print, so no "OBS:" appears, yet it is
    // enough to open a second page after the 16 items on rows 14 to 29.
    tela->memo1.texto = QStringLiteral("  \r\n ");
    ASSERT_FALSE(Imprime(kGuiaTenquara));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(29, 125), u"CONTINUA...");
    for (int linha = 14; linha <= 29; ++linha) EXPECT_EQ(At(linha, 5, 2), Estrelas(132)) << linha;
    EXPECT_EQ(At(31, 76, 2).trimmed(), u"0,000");
    EXPECT_EQ(At(35, 34, 2), u"QUELVAR");
}

// Each newer certificate's and guide's whole form on two pages: a page of items
// closed by the frame and "CONTINUA...", then one item, the observation, the "*"
// lines and the last frame.
struct Novo {
    const char* nome;
    void (*layout)(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela&);
    // Row of the first item, number of rows in the item area, and width in characters of the
    // observation and "*" lines.
    int primeira, porPagina, largura;
    posicoes::Colunas colunas;   // the observation and "*" lines at the description's
    // Pairs of row and column, matched by index with the texts of `Quadro`. Guides use all 20;
    // certificates have no place before the date and use 19, leaving the last pair zero and
    // unread.
    int quadro[20][2];           // the frame's items in their table's order
    int opcao;                   // OpcaoGuia
};

// The frame's texts of page `p` in the order of `Novo::quadro`: the certificates
// print the quantity total with three decimals in 9, the guides with two in 10
// and the place before the date.
QStringList Quadro(const Novo& n, int p, bool guia) {
    // Page 1 holds `porPagina` items of quantity 2 and page 2 just one. For 16 rows that gives
    // "32,000" on a certificate and "32,00" on a guide, and 160,000 as the weight.
    const QString quantidade =
        guia ? (p == 1 ? QStringLiteral("%1,00").arg(2 * n.porPagina) : QStringLiteral("2,00"))
             : (p == 1 ? QStringLiteral("%1,000").arg(2 * n.porPagina) : QStringLiteral("2,000"));
    QStringList t{QStringLiteral("501"), QStringLiteral("1"),
                  posicoes::Direita(p == 1 ? QStringLiteral("%1,000").arg(10 * n.porPagina) : QStringLiteral("10,000"), 15),
                  posicoes::Direita(quantidade, guia ? 10 : 9), QStringLiteral("0 GRAUS"), QStringLiteral("SINOP - MT"),
                  QStringLiteral("QUELVAR ALIMENTOS"), QStringLiteral("QUELVAR"), QStringLiteral("MERCADO A"),
                  QStringLiteral("FRIGORIFICO- S.I.F 99"), QStringLiteral("QUELVAR EMBARQUE"), QStringLiteral("CAMINHAO - ABC1D23"),
                  QStringLiteral("CUIABA - MT"), QStringLiteral("12:00:00"), QStringLiteral("L-9"), QStringLiteral("03")};
    // The place must go in exactly here, as the 17th text, because the guides' `quadro` lists its
    // position just before those of the date.
    if (guia) t << posicoes::Direita(QStringLiteral("SINOP"), 24) + u',';
    t << QStringLiteral("05") << QStringLiteral("Março") << QStringLiteral("24");
    return t;
}

class NovosPosicoesTest : public NovosTest {
protected:
    // One state for every form: the texts of `Quadro`, such as "CAMINHAO - ABC1D23" and
    // "12:00:00", are fixed to these values, so a change here needs the same change there.
    NovosPosicoesTest() {
        tela->meio = QStringLiteral("CAMINHAO");
        tela->placa = QStringLiteral("ABC1D23");
        tela->lacre = QStringLiteral("L-9");
        tela->hora = 0.5;
        tela->memo1.texto = QStringLiteral("A");
        tela->rd1.TamanhoQteLinhas = 53;
    }

    // Prints one item more than a page holds and builds the full expected table for both pages. A
    // failed print leaves only this call, so the caller still goes on to the next form.
    void Confere(const Novo& n, bool guia) {
        // A test calls this once per form, and rows left from the form before would add items and
        // shift the page break.
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        const int u = n.porPagina + 1;
        Linhas(u);
        tela->OpcaoGuia = n.opcao;
        ASSERT_FALSE(Imprime(n.layout)) << n.nome;
        posicoes::Tabela tabela = posicoes::Itens(1, n.primeira, 1, n.porPagina, n.colunas, 10);
        posicoes::Junta(tabela, posicoes::Itens(2, n.primeira, u, u, n.colunas, 10));
        // The mark stands on the last item's row: 14 + 16 - 1 = 29 for Tenquara.
        tabela.push_back({1, n.primeira + n.porPagina - 1, 125, QStringLiteral("CONTINUA...")});
        tabela.push_back({2, n.primeira + 1, n.colunas.descricao, QStringLiteral("OBS: A") + Estrelas(n.largura - 6)});
        // The item and the observation take the first two rows of page 2, and "*" lines fill the
        // rest of the area; for Tenquara these are rows 16 to 29.
        for (int linha = n.primeira + 2; linha < n.primeira + n.porPagina; ++linha)
            tabela.push_back({2, linha, n.colunas.descricao, Estrelas(n.largura)});
        for (int p = 1; p <= 2; ++p) {
            const QStringList textos = Quadro(n, p, guia);
            // The loop follows the number of texts, not the size of `quadro`, so both lists must
            // keep the same order and neither may gain an entry alone.
            for (int i = 0; i < textos.size(); ++i) tabela.push_back({p, n.quadro[i][0], n.quadro[i][1], textos[i]});
        }
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << n.nome;
    }
};

TEST_F(NovosPosicoesTest, EveryTextOfEachCertificateStandsAtItsPlace) {
    const Novo novos[] = {
        {"Tenquara", kTenquara, 14, 16, 132, {5, 76, 97, 110},
         {{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34},
          {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {44, 76}, {44, 100}, {44, 120}}, 0},
        {"Dumarel", kDumarel, 14, 10, 132, {5, 78, 95, 111},
         {{24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93}, {27, 24}, {27, 94}, {28, 28},
          {28, 93}, {29, 25}, {29, 92}, {30, 29}, {30, 93}, {31, 61}, {33, 95}, {33, 105}, {33, 134}}, 0},
        {"Kavori", kKavori, 12, 11, 130, {7, 75, 95, 120},
         {{24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87}, {27, 23}, {27, 89}, {28, 32},
          {28, 88}, {29, 25}, {29, 84}, {30, 32}, {30, 87}, {31, 64}, {34, 87}, {34, 95}, {34, 132}}, 0},
    };
    for (const Novo& n : novos) Confere(n, false);
}

TEST_F(NovosPosicoesTest, EveryTextOfEachGuideStandsAtItsPlace) {
    // Dumarel appears twice with the same routine; only the last value, `opcao`, selects the short
    // or the long form, each with its own rows, columns and frame.
    const Novo guias[] = {
        {"Tenquara", kGuiaTenquara, 14, 16, 132, {5, 76, 97, 110},
         {{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34},
          {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {44, 39}, {44, 84}, {44, 105}, {44, 130}}, 0},
        {"Dumarel short", kGuiaDumarel, 15, 9, 128, {8, 70, 90, 110},
         {{25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92}, {28, 30}, {28, 97}, {29, 37},
          {29, 95}, {31, 30}, {31, 90}, {32, 39}, {32, 92}, {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134}}, 0},
        {"Dumarel long", kGuiaDumarel, 16, 12, 128, {8, 70, 90, 114},
         {{29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114}, {31, 27}, {31, 98}, {33, 26}, {33, 103}, {35, 35},
          {35, 102}, {37, 28}, {37, 97}, {39, 36}, {39, 100}, {41, 75}, {49, 50}, {49, 92}, {49, 103}, {49, 134}}, 1},
        {"Kavori", kGuiaKavori, 12, 12, 125, {13, 75, 95, 119},
         {{24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119}, {25, 36}, {25, 100}, {26, 34}, {26, 104}, {27, 44},
          {27, 102}, {28, 36}, {28, 97}, {29, 45}, {29, 101}, {30, 87}, {33, 38}, {33, 84}, {33, 95}, {33, 132}}, 0},
    };
    for (const Novo& n : guias) Confere(n, true);
}

}  // namespace
}  // namespace certificadoavulso
