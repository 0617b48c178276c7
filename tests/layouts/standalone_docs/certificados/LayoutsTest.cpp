// The small certificate and guide layouts: page breaks, observation, filler and
// footers.
#include <functional>

#include "../../certificates/Posicoes.h"
#include "TelaAvulsaFalsa.h"
#include "layouts/certificates/U_CertificadoBanco.h"
#include "layouts/standalone_docs/U_ImpressaoCertificadoAvulsoPristano.h"
#include "layouts/standalone_docs/U_ImpressaoCertificadoAvulsoQuelvar.h"
#include "layouts/standalone_docs/U_ImpressaoGuiaTransitoAvulsoQuelvar.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Selvono.h"

namespace certificadoavulso {
namespace {

const auto kCertificadoQuelvar = U_ImpressaoCertificadoAvulsoQuelvar::impressao_certificado_sanitario_quelvar;
const auto kGuiaQuelvar = U_ImpressaoGuiaTransitoAvulsoQuelvar::ImpressaoGuiaTransitoQuelvar;
// Unlike the two Quelvar forms, Pristano and Selvono are run here without `Produto` and still
// print, so their tests need no invoice product.
const auto kPristano = U_ImpressaoCertificadoAvulsoPristano::impressao_certificado_sanitario_pristano;
const auto kSelvono = U_Impressao_Certificado_Avulso_Selvono::impressao_certificado_sanitario_selvono;

QString Estrelas(int n) { return QString(n, u'*'); }

using LayoutsTest = CertificadoAvulsoFixture;

TEST_F(LayoutsTest, AnEmptyReportGetsOneFooter) {
    ASSERT_FALSE(Imprime(kPristano));
    EXPECT_EQ(Paginas(), 1);
    // Rows 15 to 36 are Pristano's whole item area of 22 lines; with no item and no memo each of
    // them becomes filler.
    for (int linha = 15; linha <= 36; ++linha) EXPECT_EQ(At(linha, 7), Estrelas(150)) << linha;
    EXPECT_EQ(At(38, 83), u"1");

    ASSERT_FALSE(Imprime(kSelvono));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(12, 15), QString());  // no closing line
    EXPECT_EQ(At(23, 60), u"1");
}

// A full item area followed by an observation.
TEST_F(LayoutsTest, AFullAreaBreaksBeforeTheObservation) {
    // The Quelvar forms stop with a message when the invoice has no product, so one must exist
    // before they are run.
    Produto(1);
    tela->memo1.texto = QStringLiteral("X");
    Linhas(10);
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    // When the break comes before the observation, the certificate's mark stands on row 25, below
    // the ten items on rows 15 to 24. A break between two items puts it on row 24, as the next
    // test shows.
    EXPECT_EQ(At(25, 124), u"CONTINUA...");
    // "OBS: X" has 6 characters and is filled up to the form's line width: 6 + 126 = 132 here, 6 +
    // 127 = 133 on the guide and 6 + 144 = 150 on Pristano.
    EXPECT_EQ(At(15, 4, 2), QStringLiteral("OBS: X") + Estrelas(126));

    ASSERT_FALSE(Imprime(kGuiaQuelvar));
    EXPECT_EQ(At(24, 139), u"CONTINUA...");
    EXPECT_EQ(At(15, 4, 2), QStringLiteral("OBS: X") + Estrelas(127));

    // The ten rows must go first, so that the next 22 fill Pristano's area from row 15 to row 36
    // exactly.
    db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
    Linhas(22);
    ASSERT_FALSE(Imprime(kPristano));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(36, 120), QString());
    EXPECT_EQ(At(15, 7, 2), QStringLiteral("OBS: X") + Estrelas(144));
}

TEST_F(LayoutsTest, OneLineMoreThanTheAreaGoesToTheNextPage) {
    Produto(1);
    // Ten items fit on a page of either Quelvar form and of Selvono, so the eleventh is alone on
    // page 2.
    Linhas(11);
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(24, 124), u"CONTINUA...");
    EXPECT_EQ(At(15, 4, 2), u"PRODUTO 11");

    // The guide's footer totals run from the first product; Selvono's are its page's.
    ASSERT_FALSE(Imprime(kGuiaQuelvar));
    EXPECT_EQ(At(26, 76, 1).trimmed(), u"100,000");
    EXPECT_EQ(At(26, 76, 2).trimmed(), u"110,000");

    // Selvono starts its sum again on every page: 10 x 10,000 gives 100,000 on page 1, and page 2
    // shows just the 10,000 of item 11.
    ASSERT_FALSE(Imprime(kSelvono));
    EXPECT_EQ(At(21, 125), u"CONTINUA...");
    EXPECT_EQ(At(23, 76, 1).trimmed(), u"100,000");
    EXPECT_EQ(At(23, 76, 2).trimmed(), u"10,000");
}

TEST_F(LayoutsTest, AOneCharacterObservationIsOnePiece) {
    Produto(1);
    Linha(1);
    tela->memo1.texto = QStringLiteral("X");
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(At(16, 4), QStringLiteral("OBS: X") + Estrelas(126));
    EXPECT_EQ(At(17, 4), Estrelas(132));

    ASSERT_FALSE(Imprime(kSelvono));
    EXPECT_EQ(At(13, 15), Estrelas(70));
    // A one-character memo is printed here as a piece under the "*" line, whereas the small guides
    // of `kPecas` leave it out.
    EXPECT_EQ(At(14, 15), u"X");
    EXPECT_EQ(At(15, 15), QString());
}

TEST_F(LayoutsTest, SelvonoPrintsAtMostThreePiecesOfItsObservation) {
    Linha(1);
    const QString a(126, u'A'), b(126, u'B');
    const struct {
        // The first text ends in a third piece of one character. The second has 126 + 126 + 148 =
        // 400 characters: the third piece takes 126 of the "C" and the last 22 are dropped,
        // leaving row 17 empty.
        QString texto, terceira;
    } casos[] = {{a + b + u'C', QStringLiteral("C")}, {a + b + QString(148, u'C'), QString(126, u'C')}};
    for (const auto& c : casos) {
        tela->memo1.texto = c.texto;
        ASSERT_FALSE(Imprime(kSelvono));
        EXPECT_EQ(At(14, 15), a);
        EXPECT_EQ(At(15, 15), b);
        EXPECT_EQ(At(16, 15), c.terceira);
        EXPECT_EQ(At(17, 15), QString());
    }
}

TEST_F(LayoutsTest, TheNonEdibleQuelvarFooterStandsAtLine25) {
    // The argument 0 selects the non-edible form. Its items start on row 12 instead of 15, and the
    // month stands at column 75 instead of 94, while the line width stays 132.
    Produto(0);
    Linha(1);
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(At(12, 4), u"PRODUTO 1");
    EXPECT_EQ(At(23, 4), Estrelas(132));
    EXPECT_EQ(At(25, 22), u"501");
    EXPECT_EQ(At(35, 75), u"05");
}

TEST_F(LayoutsTest, TheQuelvarFooterPrintsTheTypedTransportAndSeal) {
    Produto(1);
    Linha(1);
    // Only the plate is typed, so the layout supplies "RODOVIARIO" itself. With a means of
    // transport typed as well, the footer prints that text before the plate.
    tela->placa = QStringLiteral("ABC1D23");
    tela->lacre = QStringLiteral("L-9");
    ASSERT_FALSE(Imprime(kCertificadoQuelvar));
    EXPECT_EQ(At(30, 33), u"RODOVIARIO - ABC1D23");
    EXPECT_EQ(At(31, 89), u"L-9");
}

TEST_F(LayoutsTest, AnInvoiceWithoutProductsEndsSilentlyBeforePrinting) {
    // The report has a row but `Produto` is never called, so it is the missing invoice product
    // that ends the run, not an empty report.
    Linha(1);
    for (const auto layout : {kCertificadoQuelvar, kGuiaQuelvar}) {
        // Each run shows the message once, so it has to be announced again before each layout.
        dialogs.ExpectMessage(U_CertificadoBanco::kSemProdutos);
        EXPECT_EQ(Imprime(layout), u"Abort");
        EXPECT_EQ(At(15, 4), QString());
    }
}

// Quelvar's certificate (edible products) and guide, each whole on two pages: ten
// rows closed by the footer and "CONTINUA...", then the eleventh, the observation,
// the "*" runs and the last footer.
TEST_F(LayoutsTest, EveryTextOfTheQuelvarFormsStandsAtItsPlace) {
    using posicoes::Direita;
    Produto(1);
    Linhas(11);
    tela->memo1.texto = QStringLiteral("A");
    tela->meio = QStringLiteral("CAMINHAO");
    tela->placa = QStringLiteral("ABC1234");
    tela->lacre = QStringLiteral("L-77");
    tela->hora = 0.5;
    // These totals differ on purpose from the rows' sums of 110,000 and 22,00. The certificate
    // must print them, as 99,000 and 7,000, while the guide must ignore them and add up its rows.
    tela->TotalPesoTela = 99;
    tela->TotalQuantidadeTela = 7;
    const struct {
        const char* nome;
        void (*layout)(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela&);
        int colunas[4];
        // Width in characters of the observation and "*" lines.
        int largura;
        // the footer of a page whose rows' totals so far are `peso`, `quantidade`
        std::function<posicoes::Tabela(int p, const QString& peso, const QString& quantidade)> rodape;
    } formas[] = {
        {"certificate", kCertificadoQuelvar, {4, 72, 92, 109}, 132,
         [](int p, const QString&, const QString&) {
             // The parameters for the totals stay unnamed because this footer takes its totals
             // from the screen, so both pages show the same values.
             return posicoes::Tabela{
                 {p, 25, 22, QStringLiteral("501")}, {p, 25, 55, QStringLiteral("1")}, {p, 25, 72, Direita(QStringLiteral("99,000"), 15)},
                 {p, 25, 92, Direita(QStringLiteral("7,000"), 9)}, {p, 25, 109, QStringLiteral("0 GRAUS")},
                 {p, 27, 33, QStringLiteral("SINOP - MT")}, {p, 28, 33, QStringLiteral("QUELVAR")},
                 {p, 29, 33, QStringLiteral("FRIGORIFICO- S.I.F 99")}, {p, 30, 33, QStringLiteral("CAMINHAO - ABC1234")},
                 {p, 31, 33, QStringLiteral("12:00:00")}, {p, 31, 89, QStringLiteral("L-77")},
                 {p, 27, 89, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 28, 89, QStringLiteral("MERCADO A")},
                 {p, 29, 89, QStringLiteral("QUELVAR EMBARQUE")}, {p, 30, 89, QStringLiteral("CUIABA - MT")},
                 {p, 33, 71, QStringLiteral("03")}, {p, 35, 62, Direita(QStringLiteral("SINOP,"), 30)},
                 {p, 35, 94, QStringLiteral("05")}, {p, 35, 107, QStringLiteral("Março")}, {p, 35, 130, QStringLiteral("24")}};
         }},
        {"guide", kGuiaQuelvar, {4, 76, 96, 113}, 133,
         [](int p, const QString& peso, const QString& quantidade) {
             // The totals run on from page to page: 100,000 and 20,00 after ten items, 110,000 and
             // 22,00 after the eleventh.
             return posicoes::Tabela{
                 {p, 26, 19, QStringLiteral("501")}, {p, 26, 52, QStringLiteral("1")}, {p, 26, 76, Direita(peso, 15)},
                 {p, 26, 96, Direita(quantidade, 10)}, {p, 26, 113, QStringLiteral("0 GRAUS")},
                 {p, 28, 33, QStringLiteral("SINOP - MT")}, {p, 29, 33, QStringLiteral("QUELVAR")},
                 {p, 30, 33, QStringLiteral("FRIGORIFICO- S.I.F 99")}, {p, 31, 33, QStringLiteral("CAMINHAO - ABC1234")},
                 {p, 32, 33, QStringLiteral("12:00:00")}, {p, 32, 89, QStringLiteral("L-77")},
                 {p, 28, 89, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 29, 89, QStringLiteral("MERCADO A")},
                 {p, 30, 89, QStringLiteral("QUELVAR EMBARQUE")}, {p, 31, 89, QStringLiteral("CUIABA - MT")},
                 {p, 34, 69, QStringLiteral("03")}, {p, 36, 94, QStringLiteral("05")}, {p, 36, 107, QStringLiteral("Março")},
                 {p, 36, 130, QStringLiteral("24")}};
         }},
    };
    for (const auto& f : formas) {
        ASSERT_FALSE(Imprime(f.layout)) << f.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= 11; ++n) {
            const int pagina = n == 11 ? 2 : 1;
            // Items 1 to 10 take rows 15 to 24, and item 11 starts again at row 15 of page 2.
            const int linha = n == 11 ? 15 : 14 + n;
            posicoes::Junta(tabela, {{pagina, linha, f.colunas[0], QStringLiteral("PRODUTO %1").arg(n)},
                                     {pagina, linha, f.colunas[1], Direita(QStringLiteral("10,000"), 15)},
                                     {pagina, linha, f.colunas[2], Direita(QStringLiteral("2,00"), 10)},
                                     {pagina, linha, f.colunas[3], QStringLiteral("CAIXA")}});
        }
        posicoes::Junta(tabela, f.rodape(1, QStringLiteral("100,000"), QStringLiteral("20,00")));
        // The mark shares row 24 with the tenth item, to the right of its packing column.
        tabela.push_back({1, 24, 124, QStringLiteral("CONTINUA...")});
        // "OBS: A" counts for 6 of the line's characters. With the item on row 15 and this line on
        // row 16, eight "*" lines from 17 to 24 complete the area of ten rows.
        tabela.push_back({2, 16, 4, QStringLiteral("OBS: A") + Estrelas(f.largura - 6)});
        for (int linha = 17; linha <= 24; ++linha) tabela.push_back({2, linha, 4, Estrelas(f.largura)});
        posicoes::Junta(tabela, f.rodape(2, QStringLiteral("110,000"), QStringLiteral("22,00")));
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << f.nome;
    }
}

// The Pristano and Selvono certificates, whole on one page: two items, the
// observation (Pristano: padded, then "*" lines; Selvono: its closing line and
// piece) and the form's footer block of each.
TEST_F(LayoutsTest, EveryTextOfThePristanoAndSelvonoCertificatesStandsAtItsPlace) {
    using posicoes::Direita;
    Linhas(2);
    tela->memo1.texto = QStringLiteral("OBSERVACAO");
    tela->meio = QStringLiteral("CAMINHAO");
    tela->lacre = QStringLiteral("L-9");
    tela->hora = 0.5;
    // Pristano needs this size: its lines of 150 characters start at column 7 and end at column
    // 156, and its date stands on row 51.
    tela->rd1.TamanhoQteColunas = 156;
    tela->rd1.TamanhoQteLinhas = 53;

    // Items 1 to 2 are expected on page 1 from row 15 down, at the four columns given.
    posicoes::Tabela pristano = posicoes::Itens(1, 15, 1, 2, {7, 93, 113, 130}, 10);
    pristano.push_back({1, 17, 7, QStringLiteral("OBS: OBSERVACAO") + Estrelas(135)});
    for (int linha = 18; linha <= 36; ++linha) pristano.push_back({1, linha, 7, Estrelas(150)});
    // This footer has no weight or quantity total, unlike Selvono's below, and the year has four
    // digits.
    posicoes::Junta(pristano, {
        {1, 38, 25, QStringLiteral("501")}, {1, 38, 83, QStringLiteral("1")}, {1, 38, 135, QStringLiteral("0 GRAUS")},
        {1, 41, 34, QStringLiteral("SINOP - MT")}, {1, 41, 101, QStringLiteral("QUELVAR ALIMENTOS")},
        {1, 42, 103, QStringLiteral("MERCADO A")}, {1, 43, 41, QStringLiteral("FRIGORIFICO- S.I.F 99")},
        {1, 43, 100, QStringLiteral("QUELVAR EMBARQUE")}, {1, 44, 33, QStringLiteral("CAMINHAO")},
        {1, 44, 98, QStringLiteral("CUIABA - MT")}, {1, 45, 48, QStringLiteral("12:00:00")}, {1, 46, 30, QStringLiteral("L-9")},
        {1, 47, 99, QStringLiteral("03")}, {1, 51, 68, Direita(QStringLiteral("SINOP"), 24) + u','},
        {1, 51, 114, QStringLiteral("05")}, {1, 51, 125, QStringLiteral("Março")}, {1, 51, 151, QStringLiteral("2024")}});
    ASSERT_FALSE(Imprime(kPristano));
    EXPECT_TRUE(posicoes::NosLugares(*saida, pristano)) << "Pristano";

    // The items take rows 12 and 13, so the closing line falls on row 14 and the piece on row 15.
    // The totals are 2 x 10,000 and 2 x 2,00.
    posicoes::Tabela selvono = posicoes::Itens(1, 12, 1, 2, {15, 76, 97, 113}, 10);
    posicoes::Junta(selvono, {
        {1, 14, 15, Estrelas(70)}, {1, 15, 15, QStringLiteral("OBSERVACAO")},
        {1, 23, 32, QStringLiteral("501")}, {1, 23, 60, QStringLiteral("1")}, {1, 23, 76, Direita(QStringLiteral("20,000"), 15)},
        {1, 23, 97, Direita(QStringLiteral("4,00"), 10)}, {1, 23, 113, QStringLiteral("0 GRAUS")},
        {1, 27, 33, QStringLiteral("HEXANDO")}, {1, 26, 95, QStringLiteral("MERCADO A")}, {1, 29, 35, QStringLiteral("CAMINHAO")},
        {1, 29, 96, QStringLiteral("CUIABA - MT")}, {1, 30, 47, QStringLiteral("12:00:00")}, {1, 30, 100, QStringLiteral("L-9")},
        {1, 31, 87, QStringLiteral("03")}, {1, 34, 94, QStringLiteral("05")}, {1, 34, 106, QStringLiteral("Março")},
        {1, 34, 135, QStringLiteral("2024")}});
    ASSERT_FALSE(Imprime(kSelvono));
    EXPECT_TRUE(posicoes::NosLugares(*saida, selvono)) << "Selvono";
}

}  // namespace
}  // namespace certificadoavulso
