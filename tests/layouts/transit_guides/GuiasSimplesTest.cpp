// The plain transit guides (Gelmonte, Astomar, Astomar_Para, Varnique) on the
// certificates' test screen: every page closed by its own footer and totals, the
// memo line by line, the start values, the dates and what the run leaves behind.
#include "Posicoes.h"
#include "TelaCompleta.h"
#include "framework/Rotinas.h"
#include "layouts/transit_guides/U_Impressao_Guia_Transito_Astomar.h"
#include "layouts/transit_guides/U_Impressao_Guia_Transito_Astomar_Para.h"
#include "layouts/transit_guides/U_Impressao_Guia_Transito_Gelmonte.h"
#include "layouts/transit_guides/U_Impressao_Guia_Transito_Varnique.h"
#include "platform/print/FontSet.h"

namespace certificadofixture {
namespace {

const auto kGelmonte = U_Impressao_Guia_Transito_Gelmonte::impressao_guia_transito_gelmonte;
const auto kAstomar = U_Impressao_Guia_Transito_Astomar::impressao_guia_transito_astomar;
const auto kAstomarPara = U_Impressao_Guia_Transito_Astomar_Para::impressao_guia_transito_astomar_para;
const auto kVarnique = U_Impressao_Guia_Transito_Varnique::impressao_guia_transito_varnique;

// The fill line that closes a body: 74 asterisks in the two Astomar layouts and Gelmonte, 78 in
// Varnique.
QString Estrelas(int n) { return QString(n, u'*'); }

class GuiasSimplesTest : public TelaCompletaFixture {
protected:
    // Hides the base's Imprime and fixes its second argument, so a test names just the layout. The
    // result is empty when the run went through and holds a text when it failed, which is why
    // success is checked with ASSERT_FALSE.
    std::optional<QString> Imprime(void (*layout)(hostabi::TF_CertificadoInspecao&)) {
        return TelaCompletaFixture::Imprime(layout, true);
    }
};

TEST_F(GuiasSimplesTest, AnEmptyReportPrintsTheMemoAndOneFooterWithZeroTotals) {
    // Without rows the memo takes the first body line, 14. The label stands at column 6 and the
    // text at 12 with a blank before it.
    tela->memo1.texto = QStringLiteral("LACRADO");
    ASSERT_FALSE(Imprime(kGelmonte));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(14, 6), u"OBS:");
    EXPECT_EQ(At(14, 12), u" LACRADO");
    // The totals are padded on the left to a fixed width, so they are trimmed before the
    // comparison.
    EXPECT_EQ(At(24, 70).trimmed(), u"0,000");
    EXPECT_EQ(At(24, 90).trimmed(), u"0,00");
    EXPECT_EQ(At(35, 88), u"05");  // no company to ask the billing date for: today
}

TEST_F(GuiasSimplesTest, TenGelmonteRowsFillThePageExactly) {
    Linhas(10);
    ASSERT_FALSE(Imprime(kGelmonte));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(23, 6), u"PRODUTO 10");
    EXPECT_EQ(At(24, 6), QString());
    EXPECT_EQ(At(24, 70).trimmed(), u"100,000");

    // A one-line memo goes to a page of its own, with its own zero totals.
    tela->memo1.texto = QStringLiteral("LACRADO");
    ASSERT_FALSE(Imprime(kGelmonte));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(24, 70, 1).trimmed(), u"100,000");
    EXPECT_EQ(At(14, 6, 2), u"OBS:");
    EXPECT_EQ(At(14, 12, 2), u" LACRADO");
    // The totals start again with the page: the memo page has no rows and shows zeros, while page
    // 1 keeps its 100.
    EXPECT_EQ(At(24, 70, 2).trimmed(), u"0,000");
    EXPECT_EQ(At(24, 90, 2).trimmed(), u"0,00");
}

// Page 1's footer reads the row that opens page 2.
TEST_F(GuiasSimplesTest, AnEleventhGelmonteRowMovesToAPageWithItsOwnFooter) {
    Linhas(10);
    // The last row differs from the others in just these three fields, so the footer shows which
    // row each text was read from.
    Linha(11, {{"REMETENTE", u"REMETENTE 11"}, {"EMBARCADOR", u"EMBARCADOR 11"}, {"DESTINO", u"BELEM - PA"}});
    ASSERT_FALSE(Imprime(kGelmonte));
    ASSERT_EQ(Paginas(), 2);
    // The totals on page 1 stop at the tenth row, 10 x 10 = 100 and 10 x 2 = 20, even though the
    // names beside them already come from the eleventh.
    EXPECT_EQ(At(24, 70, 1).trimmed(), u"100,000");
    EXPECT_EQ(At(24, 90, 1).trimmed(), u"20,00");
    EXPECT_EQ(At(27, 90, 1), u"REMETENTE 11");
    EXPECT_EQ(At(29, 90, 1), u"EMBARCADOR 11");
    EXPECT_EQ(At(30, 90, 1), u"BELEM - PA");
    // The consignee wasn't changed in row 11, so this text is the same whichever row it was read
    // from.
    EXPECT_EQ(At(28, 90, 1), u"MERCADO A");
    EXPECT_EQ(At(14, 6, 2), u"PRODUTO 11");
    EXPECT_EQ(At(15, 6, 2), Estrelas(74));
    EXPECT_EQ(FonteEm(15, 6, 2), print::Fonte::Normal);
    // Just the weight of row 11; the 100 of page 1 isn't carried over.
    EXPECT_EQ(At(24, 70, 2).trimmed(), u"10,000");
}

// Gelmonte takes a transfer edit only when it is filled; Astomar prints it as it
// is, empty included.
TEST_F(GuiasSimplesTest, AnEmptyTransferBrand) {
    Linha(1);
    // The transfer's sender is filled in and its brand is left as it starts, so one run shows both
    // a filled and an empty edit.
    tela->transferencia = true;
    tela->tRemetente = QStringLiteral("FILIAL");
    ASSERT_FALSE(Imprime(kGelmonte));
    // With the brand empty Gelmonte falls back to its own name, here with no number after the
    // colon; Astomar leaves the place empty.
    EXPECT_EQ(At(28, 25), u"GELMONTE - S.I.F.: ");
    EXPECT_EQ(At(27, 90), u"FILIAL");
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(At(28, 25), QString());
    EXPECT_EQ(At(27, 90), u"FILIAL");

    // The sender edit still holds FILIAL, but with the transfer off it is ignored and the row's
    // names come back, with the number 2150 before them.
    tela->transferencia = false;
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(At(28, 25), u"ASTOMAR - S.I.F.: 2150");
    EXPECT_EQ(At(27, 90), u"2150 - QUELVAR ALIMENTOS");
}

TEST_F(GuiasSimplesTest, DiversosWinsOverATypedConsignee) {
    Linha(1);
    // The second row differs in consignee and destination, which is what turns both places in the
    // footer into DIVERSOS.
    Linha(2, {{"CONSIGNATARIO", u"MERCADO B"}, {"DESTINO", u"BELEM - PA"}});
    tela->QuantidadeRegistros = 2;
    // The references hold the first row's values, so the second row is the one that differs from
    // them.
    tela->ConsignatarioReferencia = QStringLiteral("MERCADO A");
    tela->DestinoReferencia = QStringLiteral("CUIABA - MT");
    tela->consignatario = QStringLiteral("MERCADO DIGITADO");
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(At(28, 90), u"DIVERSOS");
    EXPECT_EQ(At(30, 90), u"DIVERSOS");

    ASSERT_FALSE(Imprime(kVarnique));
    EXPECT_EQ(At(44, 88), u"DIVERSOS");
    // Both flags are down again after the run; otherwise the next print would start with this
    // report's answer.
    EXPECT_FALSE(tela->Diversos);
    EXPECT_FALSE(tela->DiversosDefinido);
}

TEST_F(GuiasSimplesTest, ASealTimeOfZeroPrintsNothing) {
    Linha(1);
    // The time is a fraction of a day, so 0.5 is noon. Zero stands for no time and prints an empty
    // text, not midnight.
    for (const double hora : {0.0, 0.5}) {
        tela->horaLacre = hora;
        const QString esperada = hora == 0 ? QString() : QStringLiteral("12:00:00");
        ASSERT_FALSE(Imprime(kGelmonte));
        EXPECT_EQ(At(31, 39), esperada);
        // The series and number share the line with the seal time and must print whether there is
        // a time or not.
        EXPECT_EQ(At(31, 90), u"L-77 / S.I.F 1234");
        ASSERT_FALSE(Imprime(kVarnique));
        EXPECT_EQ(At(50, 23), esperada);
    }
}

// The typed date, else the billing date (Gelmonte always the billing date), else
// today's.
TEST_F(GuiasSimplesTest, TheGuideDate) {
    Linha(1);
    ASSERT_FALSE(Imprime(kGelmonte));
    EXPECT_EQ(At(35, 88), u"05");  // the company has no billing date: the function fails, today's

    // Each source has a day of its own, so the printed day names it: 20 for the typed date, 17 for
    // the billing date, 9 for the row's and 5 for today's.
    DataFaturamento(QDateTime(QDate(2024, 4, 17), QTime()));
    tela->dataEmissao = db::Value(QDate(2024, 3, 20)).AsFloat();
    ASSERT_FALSE(Imprime(kVarnique));
    EXPECT_EQ(At(54, 97), u"20");
    // The typed date is still set at this point, and Gelmonte prints the billing date all the
    // same.
    ASSERT_FALSE(Imprime(kGelmonte));
    EXPECT_EQ(At(35, 88), u"17");
    EXPECT_EQ(At(35, 99), u"Abril");

    // Zero means that no date was typed, and Varnique now falls back to the billing date.
    tela->dataEmissao = 0;
    ASSERT_FALSE(Imprime(kVarnique));
    EXPECT_EQ(At(54, 97), u"17");
    EXPECT_EQ(At(54, 127), u"2024");
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(At(35, 91), u"09");  // the first row's DATA_EMISSAO
}

TEST_F(GuiasSimplesTest, VarniqueSetsItsPageAndPrintsItsPackages) {
    Linha(1);
    ASSERT_FALSE(Imprime(kVarnique));
    // The layout sets up the page itself during the run, so the values are read from rd2 after
    // printing.
    EXPECT_EQ(tela->rd2.TamanhoQteLinhas, 68);
    EXPECT_EQ(tela->rd2.TamanhoQteLPP, print::TamanhoLPP::Oito);
    EXPECT_EQ(tela->rd2.FonteTamanhoPadrao, print::FonteTamanho::S17cpp);
    // Varnique prints 4 and FARDO for a row where the other layouts print 2 and CAIXA. The number
    // is padded to nine characters, five blanks and "4,00".
    EXPECT_EQ(At(19, 95), u"     4,00");
    EXPECT_EQ(At(19, 115), u"FARDO");
    EXPECT_EQ(At(20, 2), Estrelas(78));
    EXPECT_EQ(At(44, 23), u"VARNIQUE");
    EXPECT_EQ(At(46, 33), u"S.I.F.: ");
    EXPECT_EQ(FonteEm(46, 33), print::Fonte::Comp20);
    EXPECT_EQ(At(48, 26), u"RODOVIARIO - PLACA: ABC1234");
    EXPECT_EQ(At(51, 71), u"03");
}

// The first row's certificate observation extends the memo for the run; Varnique
// puts the memo back trimmed even when the run fails, the others leave it
// extended then.
TEST_F(GuiasSimplesTest, TheMemoIsExtendedAndPutBack) {
    // The blanks around the observation and around the memo are there to show which layouts trim
    // and where.
    Linha(1, {{"OBSERVACAO_CERTIFICADO", u" VALIDADE 90 DIAS "}});
    // A case holds the place of the memo line and the memo expected after a good run and after a
    // failed one. The line follows from one row and the fill line: 14 + 2 = 16 for Gelmonte, 15 +
    // 2 = 17 for Astomar_Para, 19 + 2 = 21 for Varnique.
    const struct {
        const char* nome;
        void (*layout)(hostabi::TF_CertificadoInspecao&);
        int linha, coluna;  // of the memo's line
        const char *depois, *depoisDaFalha;
    } casos[] = {
        {"Gelmonte", kGelmonte, 16, 12, " LACRADO ", "LACRADO VALIDADE 90 DIAS"},
        {"Astomar_Para", kAstomarPara, 17, 10, "LACRADO", "LACRADO VALIDADE 90 DIAS"},
        {"Varnique", kVarnique, 21, 8, "LACRADO", "LACRADO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The second half of the loop leaves a shorter query behind, so the full one has to be put
        // back before the next layout runs.
        tela->relatorio.SQL().Clear();
        tela->relatorio.SQL().Add(QStringLiteral("SELECT * FROM RELATORIO_TESTE ORDER BY ORDEM"));
        tela->memo1.texto = QStringLiteral(" LACRADO ");
        ASSERT_FALSE(Imprime(c.layout));
        // Gelmonte gives the memo back with its outer blanks, the other two without them.
        EXPECT_EQ(tela->memo1.texto, QString::fromLatin1(c.depois));
        // simplified() drops the outer blanks and squeezes the inner ones, so justified and plain
        // lines compare alike.
        EXPECT_EQ(At(c.linha, c.coluna).simplified(), u"LACRADO VALIDADE 90 DIAS");

        // A report without the package columns fails at the first item.
        tela->relatorio.SQL().Clear();
        tela->relatorio.SQL().Add(QStringLiteral(
            "SELECT ORDEM, DESCRICAO, PESO, QUANTIDADE, NUMERO_VOLUMES, CONSIGNATARIO, REMETENTE, EMBARCADOR,"
            " OBSERVACAO_CERTIFICADO, CODIGO_EMPRESA, DATA_EMISSAO FROM RELATORIO_TESTE"));
        // The memo is typed again, because the good run may have returned it trimmed.
        tela->memo1.texto = QStringLiteral(" LACRADO ");
        EXPECT_TRUE(Imprime(c.layout));
        // The failure comes after the memo was extended, so what is left shows whether the layout
        // restores it on that path too.
        EXPECT_EQ(tela->memo1.texto, QString::fromLatin1(c.depoisDaFalha));
    }
}

// Gelmonte cuts a memo line to 72 characters; Astomar justifies it to 72,
// Varnique to 74.
TEST_F(GuiasSimplesTest, MemoLinesAreCutOrJustified) {
    Linha(1);
    const QString curta = QStringLiteral("CARNE BOVINA CONGELADA EM CAIXAS");
    // The first line is longer than any of the widths and has no blank to break at; the second is
    // short enough to need stretching.
    tela->memo1.texto = QString(100, u'X') + QStringLiteral("\r\n") + curta;
    ASSERT_FALSE(Imprime(kGelmonte));
    // The blank before the text comes on top of the 72 characters, so the printed line has 73.
    EXPECT_EQ(At(16, 12), u' ' + QString(72, u'X'));
    // linha is the place of the second memo line: one row, the fill line and the first memo line
    // come before it, 15 + 3 = 18 for Astomar and 19 + 3 = 22 for Varnique.
    const struct {
        const char* nome;
        void (*layout)(hostabi::TF_CertificadoInspecao&);
        int linha, rotulo, coluna, largura;
    } casos[] = {{"Astomar", kAstomar, 18, 6, 12, 72}, {"Varnique", kVarnique, 22, 4, 8, 74}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_FALSE(Imprime(c.layout));
        const QString segunda = At(c.linha, c.coluna);
        // The width plus the leading blank, 73 for Astomar and 75 for Varnique. The words at both
        // ends show that the text reaches both margins.
        EXPECT_EQ(segunda.size(), c.largura + 1);
        EXPECT_TRUE(segunda.startsWith(u" CARNE ")) << segunda.toStdString();
        EXPECT_TRUE(segunda.endsWith(u" CAIXAS")) << segunda.toStdString();
        // Justifying may add blanks between words but must change nothing else.
        EXPECT_EQ(segunda.simplified(), curta);
        // The label belongs to the first memo line; the line after it has none.
        EXPECT_EQ(At(c.linha - 1, c.rotulo), u"OBS:");
        EXPECT_EQ(At(c.linha, c.rotulo), QString());
    }
}

// The footer that closes a page for a further observation line moves the
// numbers and the series.
TEST_F(GuiasSimplesTest, AstomarParaMovesTheNumbersInTheFooterBeforeAnObservationLine) {
    Linhas(13);
    tela->memo1.texto = QStringLiteral("LACRADO");
    ASSERT_FALSE(Imprime(kAstomarPara));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(28, 4), Estrelas(74));
    // The footer of page 1 has the numbers at column 27 and the series at 50; the last footer has
    // them at 23 and 53. The empty text at 23 shows that the numbers were moved, not printed
    // twice.
    EXPECT_EQ(At(30, 27, 1), u"501 a 502");
    EXPECT_EQ(At(30, 50, 1), u"0");
    EXPECT_EQ(At(30, 23, 1), QString());
    EXPECT_EQ(At(15, 4, 2), u"OBS:");
    EXPECT_EQ(FonteEm(15, 10, 2), print::Fonte::Normal);
    EXPECT_EQ(At(30, 23, 2), u"501 a 502");
    EXPECT_EQ(At(30, 53, 2), u"0");
}

// Each plain guide's whole form on two pages: a full page closed by its footer
// (which reads the row that opens the next page), then that row, the fill line,
// the memo's line under "OBS:" and the last footer.
using posicoes::Direita;

// One layout's form as data, so that a single loop can build the expected pages of the four
// guides.
struct Simples {
    const char* nome;
    void (*layout)(hostabi::TF_CertificadoInspecao&);
    // The first body line and the number of rows a full page holds; the row after that opens page
    // 2 on line primeira again.
    int primeira, porPagina;
    int colunas[4];         // description, weight, quantity, package
    // The fill line's column and length, then the columns of "OBS:" and of the memo text.
    int colunaFill, tamanhoFill, rotulo, texto;
    QString quantidade;     // what one row prints as its quantity
    // The totals are passed in as texts because they and the page are what changes between the two
    // footers of one layout.
    posicoes::Tabela (*rodape)(int p, const QString& peso, const QString& quantidade);
};

// The date is the billing date set by the test, 14 June, and the year has two digits. The brand
// line ends at the colon, without a number.
posicoes::Tabela RodapeGelmonte(int p, const QString& peso, const QString& quantidade) {
    return {{p, 24, 25, QStringLiteral("501 a 502")}, {p, 24, 52, QStringLiteral("7")}, {p, 24, 70, Direita(peso, 15)},
            {p, 24, 90, Direita(quantidade, 9)}, {p, 24, 110, QStringLiteral("Temp.: -2 C")},
            {p, 27, 31, QStringLiteral("SINOP - MT")}, {p, 27, 90, QStringLiteral("QUELVAR ALIMENTOS")},
            {p, 28, 25, QStringLiteral("GELMONTE - S.I.F.: ")}, {p, 28, 90, QStringLiteral("MERCADO A")},
            {p, 29, 35, QStringLiteral("FRIG SINOP")}, {p, 29, 90, QStringLiteral("QUELVAR EMBARQUE")},
            {p, 30, 50, QStringLiteral("ABC1234")}, {p, 30, 90, QStringLiteral("CUIABA - MT")},
            {p, 31, 39, QStringLiteral("12:00:00")}, {p, 31, 90, QStringLiteral("L-77 / S.I.F 1234")},
            {p, 32, 80, QStringLiteral("3")}, {p, 35, 33, Direita(QStringLiteral("SINOP - MT"), 30)},
            {p, 35, 88, QStringLiteral("14")}, {p, 35, 99, QStringLiteral("Junho")}, {p, 35, 126, QStringLiteral("24")}};
}

// The date is 9 July, from the rows, although the test also sets a billing date. The sender and
// the shipper have the number 2150 before their names.
posicoes::Tabela RodapeAstomar(int p, const QString& peso, const QString& quantidade) {
    return {{p, 25, 22, QStringLiteral("501 a 502")}, {p, 25, 52, QStringLiteral("7")}, {p, 25, 70, Direita(peso, 15)},
            {p, 25, 90, Direita(quantidade, 9)}, {p, 25, 110, QStringLiteral("Temp.: -2 C")},
            {p, 35, 54, QStringLiteral("SINOP - MT")}, {p, 27, 90, QStringLiteral("2150 - QUELVAR ALIMENTOS")},
            {p, 28, 25, QStringLiteral("ASTOMAR - S.I.F.: 2150")}, {p, 28, 90, QStringLiteral("MERCADO A")},
            {p, 29, 35, QStringLiteral("FRIG SINOP")}, {p, 29, 90, QStringLiteral("2150 - QUELVAR EMBARQUE")},
            {p, 30, 50, QStringLiteral("ABC1234")}, {p, 30, 90, QStringLiteral("CUIABA - MT")},
            {p, 31, 35, QStringLiteral("12:00:00")}, {p, 31, 90, QStringLiteral("L-77 / S.I.F 1234")},
            {p, 35, 91, QStringLiteral("09")}, {p, 35, 103, QStringLiteral("Julho")}, {p, 35, 132, QStringLiteral("24")}};
}

// This is the last footer's form, with the numbers at column 23 and the series at 53; a footer
// printed before a further observation line would place them differently. The total quantity is
// ten wide, one more than in a row.
posicoes::Tabela RodapeAstomarPara(int p, const QString& peso, const QString& quantidade) {
    return {{p, 30, 23, QStringLiteral("501 a 502")}, {p, 30, 53, QStringLiteral("7")}, {p, 30, 66, Direita(peso, 15)},
            {p, 30, 85, Direita(quantidade, 10)}, {p, 30, 108, QStringLiteral("Temp.: -2 C")},
            {p, 32, 88, QStringLiteral("2150 - QUELVAR ALIMENTOS")}, {p, 33, 88, QStringLiteral("MERCADO A")},
            {p, 34, 90, QStringLiteral("2150 - QUELVAR EMBARQUE")}, {p, 35, 50, QStringLiteral("ABC1234")},
            {p, 35, 88, QStringLiteral("CUIABA - MT")}, {p, 36, 35, QStringLiteral("12:00:00")},
            {p, 36, 88, QStringLiteral("L-77 / S.I.F 1234")}, {p, 40, 75, QStringLiteral("09")},
            {p, 40, 98, QStringLiteral("Julho")}, {p, 40, 125, QStringLiteral("2024")}};
}

posicoes::Tabela RodapeVarnique(int p, const QString& peso, const QString& quantidade) {
    return {{p, 39, 19, QStringLiteral("501 a 502")}, {p, 39, 56, QStringLiteral("7")}, {p, 39, 73, Direita(peso, 15)},
            {p, 39, 95, Direita(quantidade, 10)}, {p, 42, 23, QStringLiteral("SINOP - MT")},
            {p, 42, 84, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 44, 23, QStringLiteral("VARNIQUE")},
            {p, 44, 88, QStringLiteral("MERCADO A")}, {p, 46, 33, QStringLiteral("S.I.F.: ")},
            {p, 46, 88, QStringLiteral("QUELVAR EMBARQUE")}, {p, 48, 26, QStringLiteral("RODOVIARIO - PLACA: ABC1234")},
            {p, 48, 84, QStringLiteral("CUIABA - MT")}, {p, 50, 23, QStringLiteral("12:00:00")},
            {p, 50, 84, QStringLiteral("L-77 / S.I.F 1234")}, {p, 51, 71, QStringLiteral("03")}, {p, 54, 66, QStringLiteral("SINOP")},
            {p, 54, 97, QStringLiteral("14")}, {p, 54, 107, QStringLiteral("Junho")}, {p, 54, 127, QStringLiteral("2024")}};
}

TEST_F(GuiasSimplesTest, EveryTextOfEachLayoutStandsAtItsPlace) {
    const Simples layouts[] = {
        {"Gelmonte", kGelmonte, 14, 10, {6, 70, 90, 110}, 6, 74, 6, 12, QStringLiteral("2,00"), RodapeGelmonte},
        {"Astomar", kAstomar, 15, 10, {6, 70, 90, 110}, 6, 74, 6, 12, QStringLiteral("2,00"), RodapeAstomar},
        {"Astomar_Para", kAstomarPara, 15, 14, {4, 66, 85, 108}, 4, 74, 4, 10, QStringLiteral("2,00"), RodapeAstomarPara},
        {"Varnique", kVarnique, 19, 19, {4, 73, 95, 115}, 2, 78, 4, 8, QStringLiteral("4,00"), RodapeVarnique},
    };
    // The billing date must be in place before the loop: Gelmonte and Varnique read it for their
    // footers. It differs from today and from the date in the rows, so a wrong source would show.
    DataFaturamento(QDate(2024, 6, 14));
    // Fills the screen values that other tests leave at their start, such as the "7" of the
    // footers, which is "0" without this call.
    tela->PreencheImpressao();
    for (const Simples& g : layouts) {
        // Linha adds to the table, so the rows of the previous layout have to go first.
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        // One row more than a page holds, so u is also the number of the row that opens page 2: 11
        // for Gelmonte, 20 for Varnique.
        const int u = g.porPagina + 1;
        for (int n = 1; n <= u; ++n) Linha(n, {{"ESTABELECIMENTO_ORIGEM", u"FRIG SINOP"}});
        // Set again for each layout, as a run can hand the memo back changed.
        tela->memo1.texto = QStringLiteral("LACRADO");
        ASSERT_FALSE(Imprime(g.layout)) << g.nome;
        const bool varnique = g.layout == kVarnique;
        posicoes::Tabela tabela;
        for (int n = 1; n <= u; ++n) {
            const int pagina = n == u ? 2 : 1;
            // The last row starts again on the first body line. For Gelmonte row 10 stands on 14 +
            // 10 - 1 = 23 and row 11 on 14 of page 2.
            const int linha = n == u ? g.primeira : g.primeira + n - 1;
            posicoes::Junta(tabela, {{pagina, linha, g.colunas[0], QStringLiteral("PRODUTO %1").arg(n)},
                                     {pagina, linha, g.colunas[1], Direita(QStringLiteral("10,000"), 15)},
                                     {pagina, linha, g.colunas[2], Direita(g.quantidade, 9)},
                                     {pagina, linha, g.colunas[3], varnique ? QStringLiteral("FARDO") : QStringLiteral("CAIXA")}});
        }
        // What one row adds to the total quantity; it has to match the text in quantidade, "4,00"
        // for Varnique and "2,00" for the others.
        const int porLinha = varnique ? 4 : 2;
        // Page 1 adds up its full page of rows: 100 and 20 for Gelmonte, 190 and 76 for Varnique.
        // The sums stay below a thousand, so the texts need no thousands separator.
        posicoes::Junta(tabela, g.rodape(1, QStringLiteral("%1,000").arg(10 * g.porPagina),
                                         QStringLiteral("%1,00").arg(porLinha * g.porPagina)));
        posicoes::Junta(tabela, {{2, g.primeira + 1, g.colunaFill, Estrelas(g.tamanhoFill)},
                                 {2, g.primeira + 2, g.rotulo, QStringLiteral("OBS:")},
                                 {2, g.primeira + 2, g.texto, QStringLiteral(" LACRADO")}});
        // Page 2 has a single row, so its totals are that row's own figures.
        posicoes::Junta(tabela, g.rodape(2, QStringLiteral("10,000"), QStringLiteral("%1,00").arg(porLinha)));
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << g.nome;
    }
}

}  // namespace
}  // namespace certificadofixture
