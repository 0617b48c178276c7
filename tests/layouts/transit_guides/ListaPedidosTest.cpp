// The order-list transit guides (Quelvar, Dumarel in both geometries, Kavori) on
// the certificates' test screen, printed into a capture: the body and its breaks,
// the observation and '*' lines, the footers and where their values come from,
// the products check and the batch stamp.
#include <QDate>

#include "ListaPedidosConfere.h"
#include "Posicoes.h"
#include "Rotinas.h"
#include "U_CertificadoBanco.h"
#include "U_ImpressaoGuiaTransitoDumarel.h"
#include "U_ImpressaoGuiaTransitoKavori.h"
#include "U_ImpressaoGuiaTransitoQuelvar.h"
#include "platform/db/Params.h"

namespace certificadofixture {
namespace {

// The three guides' entry points, kept as values so the case tables can store them and tests can
// compare them, as the footer test does with `c.layout == Kavori`. They stand above kGeometrias
// because its initialisers copy them.
const Layout Quelvar = U_ImpressaoGuiaTransitoQuelvar::ImpressaoGuiaTransitoQuelvar;
const Layout Dumarel = U_ImpressaoGuiaTransitoDumarel::impressao_guia_transito_dumarel;
const Layout Kavori = U_ImpressaoGuiaTransitoKavori::impressao_guia_transito_kavori;

// One geometry of a guide: where its body lies and where its footer prints.
struct Geometria {
    const char* nome;
    Layout layout;
    // Goes into tela->LayoutAlternativo before printing. It selects Dumarel's second form; Kavori
    // has to print the same with either value.
    int alternativo;
    // The body covers primeiraLinha to primeiraLinha + linhas - 1: Dumarel B starts at 16 with 12
    // lines, so its last one is 27. `largura` is the length of a full '*' line, and an observation
    // line is filled up to the same length.
    int primeiraLinha, linhas, colunaDescricao, largura;
    // On Quelvar and Kavori both numbers are equal, because the marker shares the footer's first
    // line, at column 125. On both Dumarel forms the marker stands one line below it.
    int rodape, continua;  // first line of the footer on a full page; line of "CONTINUA..."
    // Weight and quantity use the same columns in the product rows and in the footer's totals. The
    // notes column is a footer position.
    int colunaPeso, colunaQuantidade, colunaNotas;
};
// EveryTextOfEachGeometryStandsAtItsPlace picks entries 0 to 3 by index, so a new geometry belongs
// at the end. The last entry repeats Kavori's numbers with the switch set, which proves that the
// switch moves nothing there.
const Geometria kGeometrias[] = {
    {"Quelvar", Quelvar, 0, 15, 10, 5, 132, 26, 26, 77, 97, 20},
    {"Dumarel A", Dumarel, 0, 15, 9, 8, 128, 25, 26, 70, 90, 25},
    {"Dumarel B", Dumarel, 1, 16, 12, 8, 128, 29, 30, 70, 90, 32},
    {"Kavori", Kavori, 0, 12, 12, 13, 125, 24, 24, 75, 95, 33},
    {"Kavori, switch set", Kavori, 1, 12, 12, 13, 125, 24, 24, 75, 95, 33},
};

// Turns a date into the screen's number format, whole days counted from 30 December 1899: 15 July
// 2024 becomes 45488. Times are fractions of a day on the same scale, so 0.5 is noon.
double Dias(const QDate& data) { return double(QDate(1899, 12, 30).daysTo(data)); }

class GuiaListaPedidosTest : public ListaPedidosFixture {
protected:
    // Each test starts with an order that passes Quelvar's products check.
    // ProductsCheckAndBatchStamp later puts an order with an empty product list in its place to
    // make that check fail.
    GuiaListaPedidosTest() {
        // The guides' footers print the plant's city of the row.
        db.Exec(QStringLiteral("ALTER TABLE RELATORIO_TESTE ADD COLUMN CIDADE VARCHAR2(60)"));
        tela->tipoDocumento = 0;
        Pedido(1, {1});
    }

    // Replaces the report, so one test can print several reports of different lengths. The city is
    // set after Linhas because an UPDATE reaches only rows that already exist; with 0 rows it
    // changes nothing and the report stays empty.
    void Relatorio(int linhas) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Linhas(linhas);
        db.Exec(QStringLiteral("UPDATE RELATORIO_TESTE SET CIDADE = 'SINOP'"));
    }

    // Returns kind and number as one text, such as "G/12". The tests expect an empty string for a
    // batch without a stamp, which needs a database where || with a NULL operand gives NULL; one
    // that reads NULL as empty text would return "/".
    QString Carimbo(double lote) {
        db::Params p;
        p.Add(QStringLiteral("L"), lote);
        // The schema and table form a single quoted name with a dot inside it, so the quotes must
        // stay around the whole of it.
        return db.Scalar(QStringLiteral("SELECT TIPO_DOCUMENTO || '/' || NUMERO_DOCUMENTO FROM \"TARVO_PCP.LOTE_ENTRADA\" "
                                         "WHERE ID_LOTE_ENTRADA = :L"),
                         p)
            .AsString();
    }
};

TEST_F(GuiaListaPedidosTest, QuelvarPrintsRowsFillAndFooter) {
    Relatorio(2);
    tela->horaLacre = 0.5;
    // A July date is typed on purpose: the footer must still show 05 Março 24, which then cannot
    // have come from this field.
    tela->dataEmissao = Dias(QDate(2024, 7, 15));  // Quelvar dates from the workstation
    // Imprime gives a value that tests false when the guide ran through, and the text "Abort" when
    // it was refused. The ASSERT ends the test before positions of a failed print are read.
    ASSERT_FALSE(Imprime(Quelvar));
    EXPECT_EQ(Paginas(), 1);
    Confere({
        {15, 5, QStringLiteral("PRODUTO 1")}, {15, 77, Peso(10)}, {15, 97, Quantidade(2, 9)}, {15, 114, QStringLiteral("CAIXA")},
        {16, 5, QStringLiteral("PRODUTO 2")}, {17, 5, Asteriscos(132)}, {24, 5, Asteriscos(132)}, {25, 5, QString()},
        {26, 20, QStringLiteral("501 a 502")}, {26, 53, QStringLiteral("0")}, {26, 77, Peso(20)},
        {26, 97, QuantidadeTotal(4, 9)}, {26, 114, QStringLiteral("0 GRAUS")},
        {28, 34, QStringLiteral("SINOP - MT")}, {28, 90, QStringLiteral("QUELVAR ALIMENTOS")},
        {29, 34, QStringLiteral("QUELVAR")}, {29, 90, QStringLiteral("MERCADO A")},
        {30, 34, QStringLiteral("QUELVAR - S.I.F 1234")}, {30, 90, QStringLiteral("QUELVAR EMBARQUE")},
        {31, 34, QStringLiteral("RODOVIARIO - ABC1234")}, {31, 90, QStringLiteral("CUIABA - MT")},
        {32, 34, QStringLiteral("12:00:00")}, {32, 90, QStringLiteral("L-77")}, {34, 70, QStringLiteral("03")},
        {36, 95, QStringLiteral("05"), 16}, {36, 108, QStringLiteral("Março"), 16}, {36, 131, QStringLiteral("24"), 16},
    });
    EXPECT_FALSE(Pagina(1).join(u'\n').contains(u"SINOP,")) << "Quelvar prints no city";
}

TEST_F(GuiaListaPedidosTest, DumarelAndKavoriFootersInEveryGeometry) {
    // Line numbers here count from the footer's first line, so a footer that moves as a whole
    // needs no change in this table. Kavori's empty text at {2, 30} checks the column used by a
    // transfer's brand, which must stay blank when the brand prints at 34.
    const struct {
        Layout layout;
        int alternativo;
        std::vector<Esperado> esperados;  // with the footer's first line as line 0
    } casos[] = {
        {Dumarel, 0, {{0, 25, QStringLiteral("501 a 502")}, {0, 57, QStringLiteral("0")}, {0, 110, QStringLiteral("0 GRAUS")},
                      {2, 32, QStringLiteral("SINOP - MT")}, {2, 92, QStringLiteral("REMETENTE 1")},
                      {3, 30, QStringLiteral("QUELVAR")}, {3, 97, QStringLiteral("MERCADO A")},
                      {4, 37, QStringLiteral("QUELVAR - S.I.F 1234")}, {4, 95, QStringLiteral("EMBARCADOR 2")},
                      {5, 30, QStringLiteral("RODOVIARIO")}, {5, 55, QStringLiteral("EMBARCADOR 1")},
                      {5, 90, QStringLiteral("CUIABA - MT")}, {6, 39, QStringLiteral("12:00:00")}, {6, 92, QStringLiteral("L-77")},
                      {8, 78, QStringLiteral("03")}, {10, 50, Rotinas::PreencheEsquerda(QStringLiteral("SINOP,"), 24), 16},
                      {10, 95, QStringLiteral("05"), 16}, {10, 108, QStringLiteral("Março"), 16}, {10, 134, QStringLiteral("24"), 16}}},
        {Dumarel, 1, {{0, 32, QStringLiteral("501 a 502")}, {0, 63, QStringLiteral("0")}, {0, 114, QStringLiteral("0 GRAUS")},
                      {2, 27, QStringLiteral("SINOP - MT")}, {2, 98, QStringLiteral("REMETENTE 1")},
                      {4, 26, QStringLiteral("QUELVAR")}, {4, 103, QStringLiteral("MERCADO A")},
                      {6, 35, QStringLiteral("QUELVAR - S.I.F 1234")}, {6, 102, QStringLiteral("EMBARCADOR 1")},
                      {8, 28, QStringLiteral("RODOVIARIO - ABC1234")}, {8, 97, QStringLiteral("CUIABA - MT")},
                      {10, 36, QStringLiteral("12:00:00")}, {10, 100, QStringLiteral("L-77")}, {12, 75, QStringLiteral("03")},
                      {20, 50, Rotinas::PreencheEsquerda(QStringLiteral("SINOP,"), 24), 16}, {20, 92, QStringLiteral("05"), 16},
                      {20, 103, QStringLiteral("Março"), 16}, {20, 134, QStringLiteral("24"), 16}}},
        {Kavori, 0, {{0, 33, QStringLiteral("501 a 502")}, {0, 64, QStringLiteral("0")}, {0, 119, QStringLiteral("0 GRAUS")},
                     {1, 36, QStringLiteral("SINOP - MT")}, {1, 100, QStringLiteral("REMETENTE 1")},
                     {2, 34, QStringLiteral("QUELVAR")}, {2, 30, QString()}, {2, 104, QStringLiteral("MERCADO A")},
                     {3, 44, QStringLiteral("QUELVAR - S.I.F 1234")}, {3, 102, QStringLiteral("EMBARCADOR 1")},
                     {4, 36, QStringLiteral("RODOVIARIO - ABC1234")}, {4, 97, QStringLiteral("CUIABA - MT")},
                     {5, 45, QStringLiteral("12:00:00")}, {5, 101, QStringLiteral("L-77")}, {6, 87, QStringLiteral("03")},
                     {9, 38, Rotinas::PreencheEsquerda(QStringLiteral("SINOP,"), 24), 16}, {9, 84, QStringLiteral("05"), 16},
                     {9, 95, QStringLiteral("Março"), 16}, {9, 132, QStringLiteral("24"), 16}}},
    };
    tela->horaLacre = 0.5;
    for (const auto& c : casos) {
        // The run's sender and shipper are the first row's; Dumarel A's shipper
        // position reads the row the footer stands on.
        Relatorio(2);
        // One arg() call replaces each %1 in the statement, so row 2 gets REMETENTE 2 and
        // EMBARCADOR 2. Different names per row show which row a footer position was read from.
        for (int n : {1, 2})
            db.Exec(QStringLiteral("UPDATE RELATORIO_TESTE SET REMETENTE = 'REMETENTE %1', EMBARCADOR = 'EMBARCADOR %1' "
                                   "WHERE ORDEM = %1")
                        .arg(n));
        tela->LayoutAlternativo = c.alternativo;
        ASSERT_FALSE(Imprime(c.layout));
        // With two rows the footer still stands where it does on a full page, because the fill
        // takes up the rest of the body. These three numbers have to agree with `rodape` in
        // kGeometrias.
        const int rodape = c.layout == Kavori ? 24 : c.alternativo ? 29 : 25;
        std::vector<Esperado> absolutos;
        for (Esperado e : c.esperados) absolutos.push_back({e.linha + rodape, e.coluna, e.texto, e.fonte});
        Confere(absolutos, 1, c.alternativo ? "alternative" : "first");
    }
}

// Full pages close with their footer (its totals, the next row's values) and
// "CONTINUA..."; an exact page leaves neither a '*' line nor the marker; an
// observation that does not fit opens a page of its own.
TEST_F(GuiaListaPedidosTest, BodyBreaksInEveryGeometry) {
    for (const Geometria& g : kGeometrias) {
        SCOPED_TRACE(g.nome);
        tela->LayoutAlternativo = g.alternativo;
        const int n = g.linhas;

        Relatorio(n);
        ASSERT_FALSE(Imprime(g.layout));
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(At(g.primeiraLinha + n - 1, g.colunaDescricao), QStringLiteral("PRODUTO %1").arg(n));
        EXPECT_FALSE(Pagina(1).join(u'\n').contains(u'*'));
        EXPECT_FALSE(Pagina(1).join(u'\n').contains(u"CONTINUA"));

        Relatorio(n + 1);
        // Only the row that falls on page 2 gets this note. Finding 999 in the footer of page 1
        // shows that the footer is printed after the report has moved on to the next row.
        db.Exec(QStringLiteral("UPDATE RELATORIO_TESTE SET NOTAS = '999' WHERE ORDEM = %1").arg(n + 1));
        ASSERT_FALSE(Imprime(g.layout));
        ASSERT_EQ(Paginas(), 2);
        // The totals belong to the page, not to the whole report: for Quelvar page 1 shows 10 x 10
        // = 100 in weight, and page 2 starts again and shows 10 for its single row.
        Confere({{g.primeiraLinha, g.colunaDescricao, QStringLiteral("PRODUTO 1")},
                 {g.primeiraLinha + n - 1, g.colunaDescricao, QStringLiteral("PRODUTO %1").arg(n)},
                 {g.rodape, g.colunaPeso, Peso(10.0 * n)}, {g.rodape, g.colunaQuantidade, QuantidadeTotal(2.0 * n, 9)},
                 {g.rodape, g.colunaNotas, QStringLiteral("999")}, {g.continua, 125, QStringLiteral("CONTINUA...")}},
                1, g.nome);
        Confere({{g.primeiraLinha, g.colunaDescricao, QStringLiteral("PRODUTO %1").arg(n + 1)},
                 {g.primeiraLinha + 1, g.colunaDescricao, Asteriscos(g.largura)},
                 {g.rodape, g.colunaPeso, Peso(10)}, {g.rodape, g.colunaQuantidade, QuantidadeTotal(2, 9)},
                 {g.continua, 125, QString()}},
                2, g.nome);

        // The rows fill the body again, but now an observation is left over. It has to open page
        // 2, which also makes page 1 close with the marker although no product row follows.
        Relatorio(n);
        tela->obsGeral = QStringLiteral("A");
        ASSERT_FALSE(Imprime(g.layout));
        // Cleared before the next geometry, whose first report must fit on one page without an
        // observation.
        tela->obsGeral.clear();
        ASSERT_EQ(Paginas(), 2);
        // "OBS: A" has 6 characters and '*' fills the rest of the line, 126 of them on Quelvar's
        // width of 132.
        EXPECT_EQ(At(g.primeiraLinha, g.colunaDescricao, 2), QStringLiteral("OBS: A") + Asteriscos(g.largura - 6));
        EXPECT_EQ(At(g.continua, 125), QStringLiteral("CONTINUA..."));
    }
}

TEST_F(GuiaListaPedidosTest, ObservationLinesAndFill) {
    // One character more than Quelvar's 132, so the first line takes 127 of the x's after "OBS: "
    // and the last x moves to a second line.
    const QString longa = QString(128, u'x');  // "OBS: " + 128: 133 characters
    const struct {
        const char* caso;
        int linhas;
        QString obsGeral, memo, dbMemo;
        // The expected texts also show the joining rules: blanks around a part and a line break at
        // its end are dropped, a break inside a part becomes one blank, and parts follow each
        // other directly. "A", "B\r\nC" and "D" give "OBS: AB CD", 10 characters plus 122 '*'.
        QStringList corpo;  // the body after the rows, '*' lines to the end
    } casos[] = {
        {"133 characters", 1, longa, QString(), QString(),
         {QStringLiteral("OBS: ") + longa.left(127), QStringLiteral("x") + Asteriscos(131)}},
        {"nothing to observe", 1, QStringLiteral("  "), QString(), QString(), {}},
        {"parts joined without a blank", 1, QStringLiteral(" A "), QStringLiteral("B\r\n"), QString(),
         {QStringLiteral("OBS: AB") + Asteriscos(125)}},
        {"three parts, memo lines joined", 1, QStringLiteral("A"), QStringLiteral("B\r\nC"), QStringLiteral("D"),
         {QStringLiteral("OBS: AB CD") + Asteriscos(122)}},
        {"an empty report", 0, QStringLiteral("A"), QString(), QString(), {QStringLiteral("OBS: A") + Asteriscos(126)}},
    };
    for (const auto& c : casos) {
        Relatorio(c.linhas);
        // The three sources are set in each case, also when empty, so that no text from the case
        // before stays on the screen object.
        tela->obsGeral = c.obsGeral;
        tela->memo1.texto = c.memo;
        tela->dbMemo1.texto = c.dbMemo;
        ASSERT_FALSE(Imprime(Quelvar)) << c.caso;
        EXPECT_EQ(Paginas(), 1) << c.caso;
        // Runs from the line after the last row to the end of the body at 24. Lines beyond `corpo`
        // must be full '*' lines, so an empty `corpo` expects fill right after the rows.
        for (int linha = 15 + c.linhas; linha < 25; ++linha) {
            const int i = linha - 15 - c.linhas;
            EXPECT_EQ(At(linha, 5), i < c.corpo.size() ? c.corpo[i] : Asteriscos(132)) << c.caso << " line " << linha;
        }
        EXPECT_EQ(At(26, 97), QuantidadeTotal(2.0 * c.linhas, 9)) << c.caso;
    }
    // An empty report still prints its footer, with the report's values blank.
    EXPECT_EQ(At(26, 20), QString());
    // These checks read what the last case printed, so the empty report has to stay at the end of
    // the table. The fixed word prints even though there is no plate to follow it.
    EXPECT_EQ(At(31, 34), QStringLiteral("RODOVIARIO - "));
}

// Where the footer's typed values win, where trimming decides, what prints blank.
TEST_F(GuiaListaPedidosTest, TypedValuesAndBlankPositions) {
    // Exactly 40 characters, longer than the 34 that Kavori keeps.
    const QString quarenta = QStringLiteral("CONSIGNATARIO DIGITADO COM QUARENTA LETR");
    const struct {
        const char* caso;
        Layout layout;
        // The lambdas capture nothing, so they convert to this plain function pointer; each
        // changes the new screen just before its print.
        void (*prepara)(TelaFalsa&);
        // The guides differ on the same input. With 0 copies Quelvar prints "00" while the others
        // print nothing. Quelvar prints a consignee made of blanks as typed, while Dumarel falls
        // back to the report's. Dumarel trims only to decide whether something was typed: " REM "
        // prints with its blanks.
        Esperado esperado;  // absolute position
    } casos[] = {
        {"Quelvar: seal time 00:00", Quelvar, [](TelaFalsa&) {}, {32, 34, QString()}},
        {"Quelvar: blank-only consignee prints as typed", Quelvar, [](TelaFalsa& t) { t.consignatario = QStringLiteral("   "); },
         {29, 90, QStringLiteral("   ")}},
        {"Quelvar: copies 0", Quelvar, [](TelaFalsa& t) { t.vias = 0; }, {34, 70, QStringLiteral("00")}},
        {"Quelvar: transfer with an empty brand", Quelvar, [](TelaFalsa& t) { t.transferencia = true; }, {29, 34, QString()}},
        {"Quelvar: transfer edits replace the report", Quelvar,
         [](TelaFalsa& t) { t.transferencia = true, t.tOrigem = QStringLiteral("PLANTA T"); },
         {30, 34, QStringLiteral("PLANTA T")}},
        {"Dumarel: copies 0", Dumarel, [](TelaFalsa& t) { t.vias = 0; }, {33, 78, QString()}},
        {"Dumarel: blank-only consignee", Dumarel, [](TelaFalsa& t) { t.consignatario = QStringLiteral("   "); },
         {28, 97, QStringLiteral("MERCADO A")}},
        {"Dumarel: blank-only sender", Dumarel, [](TelaFalsa& t) { t.remetente = QStringLiteral("  "); },
         {27, 92, QStringLiteral("QUELVAR ALIMENTOS")}},
        {"Dumarel: typed sender kept untrimmed", Dumarel, [](TelaFalsa& t) { t.remetente = QStringLiteral(" REM "); },
         {27, 92, QStringLiteral(" REM ")}},
        {"Dumarel: typed shipper beside RODOVIARIO", Dumarel, [](TelaFalsa& t) { t.embarcador = QStringLiteral("EMB X"); },
         {30, 55, QStringLiteral("EMB X")}},
        {"Dumarel: typed issue date", Dumarel, [](TelaFalsa& t) { t.dataEmissao = Dias(QDate(2024, 7, 15)); },
         {35, 108, QStringLiteral("Julho"), 16}},
        {"Dumarel: no issue date", Dumarel, [](TelaFalsa& t) { t.dataEmissao = 0; }, {35, 95, QStringLiteral("05"), 16}},
        {"Kavori: copies 0", Kavori, [](TelaFalsa& t) { t.vias = 0; }, {30, 87, QString()}},
        {"Kavori: transfer brand four columns left", Kavori,
         [](TelaFalsa& t) { t.transferencia = true, t.tMarca = QStringLiteral("MARCA T"); }, {26, 30, QStringLiteral("MARCA T")}},
        {"Kavori: transfer with an empty brand", Kavori, [](TelaFalsa& t) { t.transferencia = true; }, {26, 34, QString()}},
        {"Kavori: typed issue date", Kavori, [](TelaFalsa& t) { t.dataEmissao = Dias(QDate(2023, 12, 1)); },
         {33, 132, QStringLiteral("23"), 16}},
    };
    for (const auto& c : casos) {
        Relatorio(1);
        // A new screen per case, since the edits would otherwise add up: a transfer set in one
        // case would change the brand in the next. It replaces the fixture's screen, so the
        // capture, the record count and the document kind have to be set again before `prepara`
        // runs.
        tela = std::make_unique<TelaFalsa>(db.Connection());
        tela->rd1.SetSaida(saida);
        tela->QuantidadeRegistros = 1;
        tela->tipoDocumento = 0;
        c.prepara(*tela);
        ASSERT_FALSE(Imprime(c.layout)) << c.caso;
        Confere({c.esperado}, 1, c.caso);
    }

    // Kavori cuts a typed consignee; the run consignee it hands to the screen is
    // the cut text too.
    tela->consignatario = quarenta;
    // Uses the screen left by the last case, which is already a Kavori one with its capture
    // attached.
    ASSERT_FALSE(Imprime(Kavori));
    // 34 of the 40 characters remain, ending in "QUARENT".
    EXPECT_EQ(At(26, 104), quarenta.left(34));
    EXPECT_EQ(tela->ConsignatarioInicial, quarenta.left(34));
}

TEST_F(GuiaListaPedidosTest, DiversosWhenConsigneeAndDestinationBothVaryUnlessTyped) {
    const struct {
        Layout layout;
        QString consignatario;
        int linha, colunaConsignatario, colunaDestino;
        QString esperado;
    } casos[] = {
        {Quelvar, QString(), 29, 90, 90, QStringLiteral("DIVERSOS")},
        {Quelvar, QStringLiteral("DIGITADO"), 29, 90, 90, QStringLiteral("DIGITADO")},
        {Dumarel, QString(), 28, 97, 90, QStringLiteral("DIVERSOS")},
        {Kavori, QStringLiteral("DIGITADO"), 26, 104, 97, QStringLiteral("DIGITADO")},
    };
    for (const auto& c : casos) {
        Relatorio(2);
        // Both fields of row 2 must differ from row 1, because the test covers the case where
        // consignee and destination vary together.
        db.Exec(QStringLiteral("UPDATE RELATORIO_TESTE SET CONSIGNATARIO = 'MERCADO B', DESTINO = 'SORRISO - MT' WHERE ORDEM = 2"));
        tela->QuantidadeRegistros = 2;
        tela->consignatario = c.consignatario;
        ASSERT_FALSE(Imprime(c.layout));
        // The flag is expected even when a consignee was typed: typing replaces the printed
        // consignee but does not change what was found in the report.
        EXPECT_TRUE(tela->Diversos);
        EXPECT_EQ(At(c.linha, c.colunaConsignatario), c.esperado);
    }
    // Reads the print of the last case, so Kavori has to stay last in the table. Its consignee
    // shows DIGITADO while the destination, four lines below the footer's start at 24, still shows
    // DIVERSOS: a typed consignee covers its own position alone.
    EXPECT_EQ(At(28, 97), QStringLiteral("DIVERSOS")) << "Kavori's destination";
}

// The stamp comes before anything prints and carries the screen's document
// kind; Quelvar alone refuses orders without invoiced products.
TEST_F(GuiaListaPedidosTest, ProductsCheckAndBatchStamp) {
    tela->NumeroDocumento = 12;
    const double pedido = 101;  // the fixture's order
    // Two batches of the same order that differ in the plant number. 1234 is the S.I.F number the
    // footers print, so this batch must receive the stamp and the one with 999 must not.
    const double daPlanta = Lote(pedido, QStringLiteral("1234"));
    const double deOutra = Lote(pedido, QStringLiteral("999"));
    const struct {
        Layout layout;
        int tipoDocumento, linhas;
        // Kind 0 stamps "G" and kinds 1 and 2 stamp "C", followed by the screen's document number.
        // With an empty report the guide runs through but leaves the batch without a stamp.
        const char* carimbo;
    } casos[] = {
        {Quelvar, 0, 1, "G/12"},
        {Quelvar, 1, 1, "C/12"},
        {Dumarel, 2, 1, "C/12"},
        {Kavori, 0, 1, "G/12"},
        {Kavori, 0, 0, ""},
    };
    for (const auto& c : casos) {
        // Removes the stamp of the case before. Without this the empty Kavori report would still
        // find "G/12" from the case above it.
        db.Exec(QStringLiteral("UPDATE \"TARVO_PCP.LOTE_ENTRADA\" SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL"));
        Relatorio(c.linhas);
        tela->tipoDocumento = c.tipoDocumento;
        ASSERT_FALSE(Imprime(c.layout));
        EXPECT_EQ(Carimbo(daPlanta), QString::fromLatin1(c.carimbo));
        EXPECT_EQ(Carimbo(deOutra), QString());
    }

    // The old product entries go first, so that the order created next, with its empty list,
    // really has none.
    db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
    Pedido(1, {});
    Relatorio(1);
    // Announced before the print because the message appears while Imprime is running.
    dialogs.ExpectMessage(U_CertificadoBanco::kSemProdutos);
    // The capture still holds texts from the earlier prints, so the refusal is proved by an
    // unchanged count and not by an empty capture.
    const size_t antes = saida->Texts().size();
    EXPECT_EQ(Imprime(Quelvar), QStringLiteral("Abort"));
    EXPECT_EQ(saida->Texts().size(), antes) << "nothing printed";
    // Same order and same report as the refused print: Dumarel and Kavori must still print their
    // first row.
    ASSERT_FALSE(Imprime(Dumarel));
    EXPECT_EQ(At(15, 8), QStringLiteral("PRODUTO 1"));
    ASSERT_FALSE(Imprime(Kavori));
    EXPECT_EQ(At(12, 13), QStringLiteral("PRODUTO 1"));
}

// Each geometry's whole form on two pages: a full body closed by its footer and
// "CONTINUA...", then one row, the observation, the fill and the last footer. The
// footers read the row they stand on: the last one, `u`, on both pages.
using Rodape = posicoes::Tabela (*)(int p, int b, int u, const QString& peso, const QString& quantidade);

// Expected Quelvar footer on page `p`, starting at line `b`. Sender and shipper both come from row
// `u`: with 11 rows, page 1 already names REMETENTE 11, although that row prints on page 2. The 94
// blanks from column 1 are a text of their own and end just before the day at column 95.
posicoes::Tabela RodapeQuelvar(int p, int b, int u, const QString& peso, const QString& quantidade) {
    return {{p, b, 20, QStringLiteral("501 a 502")}, {p, b, 53, QStringLiteral("7")}, {p, b, 77, peso}, {p, b, 97, quantidade},
            {p, b, 114, QStringLiteral("-2 C")}, {p, b + 2, 34, QStringLiteral("SINOP - MT")},
            {p, b + 3, 34, QStringLiteral("QUELVAR")}, {p, b + 4, 34, QStringLiteral("QUELVAR - S.I.F 1234")},
            {p, b + 5, 34, QStringLiteral("RODOVIARIO - ABC1234")}, {p, b + 6, 34, QStringLiteral("12:00:00")},
            {p, b + 6, 90, QStringLiteral("L-77")}, {p, b + 2, 90, QStringLiteral("REMETENTE %1").arg(u)},
            {p, b + 3, 90, QStringLiteral("MERCADO A")}, {p, b + 4, 90, QStringLiteral("EMBARCADOR %1").arg(u)},
            {p, b + 5, 90, QStringLiteral("CUIABA - MT")}, {p, b + 8, 70, QStringLiteral("03")},
            {p, b + 10, 1, posicoes::Branco(94)}, {p, b + 10, 95, QStringLiteral("05")},
            {p, b + 10, 108, QStringLiteral("Março")}, {p, b + 10, 131, QStringLiteral("24")}};
}

// "SINOP," at the right end of 24 positions, so 18 blanks come first. Printed from column 50 it
// ends at 73, and from Kavori's column 38 at 61.
const QString kCidade = posicoes::Direita(QStringLiteral("SINOP,"), 24);

// The one footer here that names two rows: the sender and the shipper beside RODOVIARIO belong to
// row 1, the shipper at column 95 to row `u`. Here RODOVIARIO prints without the plate, since the
// shipper shares its line.
posicoes::Tabela RodapeDumarelA(int p, int b, int u, const QString& peso, const QString& quantidade) {
    return {{p, b, 25, QStringLiteral("501 a 502")}, {p, b, 57, QStringLiteral("7")}, {p, b, 70, peso}, {p, b, 90, quantidade},
            {p, b, 110, QStringLiteral("-2 C")}, {p, b + 2, 32, QStringLiteral("SINOP - MT")},
            {p, b + 2, 92, QStringLiteral("REMETENTE 1")}, {p, b + 3, 30, QStringLiteral("QUELVAR")},
            {p, b + 3, 97, QStringLiteral("MERCADO A")}, {p, b + 4, 37, QStringLiteral("QUELVAR - S.I.F 1234")},
            {p, b + 4, 95, QStringLiteral("EMBARCADOR %1").arg(u)}, {p, b + 5, 30, QStringLiteral("RODOVIARIO")},
            {p, b + 5, 55, QStringLiteral("EMBARCADOR 1")}, {p, b + 5, 90, QStringLiteral("CUIABA - MT")},
            {p, b + 6, 39, QStringLiteral("12:00:00")}, {p, b + 6, 92, QStringLiteral("L-77")},
            {p, b + 8, 78, QStringLiteral("03")}, {p, b + 10, 50, kCidade}, {p, b + 10, 95, QStringLiteral("05")},
            {p, b + 10, 108, QStringLiteral("Março")}, {p, b + 10, 134, QStringLiteral("24")}};
}

// Sender and shipper are those of row 1 on both pages, so the row number is left unnamed; the
// parameter stays to match the Rodape signature. The footer's values mostly stand on alternate
// lines, and the date follows 20 lines below the start.
posicoes::Tabela RodapeDumarelB(int p, int b, int, const QString& peso, const QString& quantidade) {
    return {{p, b, 32, QStringLiteral("501 a 502")}, {p, b, 63, QStringLiteral("7")}, {p, b, 70, peso}, {p, b, 90, quantidade},
            {p, b, 114, QStringLiteral("-2 C")}, {p, b + 2, 27, QStringLiteral("SINOP - MT")},
            {p, b + 2, 98, QStringLiteral("REMETENTE 1")}, {p, b + 4, 26, QStringLiteral("QUELVAR")},
            {p, b + 4, 103, QStringLiteral("MERCADO A")}, {p, b + 6, 35, QStringLiteral("QUELVAR - S.I.F 1234")},
            {p, b + 6, 102, QStringLiteral("EMBARCADOR 1")}, {p, b + 8, 28, QStringLiteral("RODOVIARIO - ABC1234")},
            {p, b + 8, 97, QStringLiteral("CUIABA - MT")}, {p, b + 10, 36, QStringLiteral("12:00:00")},
            {p, b + 10, 100, QStringLiteral("L-77")}, {p, b + 12, 75, QStringLiteral("03")}, {p, b + 20, 50, kCidade},
            {p, b + 20, 92, QStringLiteral("05")}, {p, b + 20, 103, QStringLiteral("Março")},
            {p, b + 20, 134, QStringLiteral("24")}};
}

// As in Dumarel B, sender and shipper come from row 1 and the row number is unused. Values stand
// on consecutive lines down to the copies at `b` + 6, with the date at `b` + 9.
posicoes::Tabela RodapeKavori(int p, int b, int, const QString& peso, const QString& quantidade) {
    return {{p, b, 33, QStringLiteral("501 a 502")}, {p, b, 64, QStringLiteral("7")}, {p, b, 75, peso}, {p, b, 95, quantidade},
            {p, b, 119, QStringLiteral("-2 C")}, {p, b + 1, 36, QStringLiteral("SINOP - MT")},
            {p, b + 1, 100, QStringLiteral("REMETENTE 1")}, {p, b + 2, 34, QStringLiteral("QUELVAR")},
            {p, b + 2, 104, QStringLiteral("MERCADO A")}, {p, b + 3, 44, QStringLiteral("QUELVAR - S.I.F 1234")},
            {p, b + 3, 102, QStringLiteral("EMBARCADOR 1")}, {p, b + 4, 36, QStringLiteral("RODOVIARIO - ABC1234")},
            {p, b + 4, 97, QStringLiteral("CUIABA - MT")}, {p, b + 5, 45, QStringLiteral("12:00:00")},
            {p, b + 5, 101, QStringLiteral("L-77")}, {p, b + 6, 87, QStringLiteral("03")}, {p, b + 9, 38, kCidade},
            {p, b + 9, 84, QStringLiteral("05")}, {p, b + 9, 95, QStringLiteral("Março")},
            {p, b + 9, 132, QStringLiteral("24")}};
}

TEST_F(GuiaListaPedidosTest, EveryTextOfEachGeometryStandsAtItsPlace) {
    const struct {
        // A reference into kGeometrias, which lives as long as the program, so nothing is copied
        // and the numbers have one source.
        const Geometria& g;
        int colunaNatureza;
        QString obs;
        Rodape rodape;
    } casos[] = {
        {kGeometrias[0], 114, QStringLiteral("OBS: AB"), RodapeQuelvar},
        {kGeometrias[1], 110, QStringLiteral("OBS: AB"), RodapeDumarelA},
        {kGeometrias[2], 114, QStringLiteral("OBS: AB"), RodapeDumarelB},
        {kGeometrias[3], 119, QStringLiteral("OBS: AB"), RodapeKavori},
    };
    // Fills the screen values that the footer tables expect, among them "7", "-2 C" and the seal
    // time of 12:00:00; tests that skip this call see "0" and "0 GRAUS" there.
    tela->PreencheImpressao();
    tela->obsGeral = QStringLiteral("A");
    tela->memo1.texto = QStringLiteral("B");
    for (const auto& c : casos) {
        const Geometria& g = c.g;
        // One row more than the body holds, so `u` is both the number of rows and the number of
        // the one row on page 2.
        const int u = g.linhas + 1;
        Relatorio(u);
        db.Exec(QStringLiteral("UPDATE RELATORIO_TESTE SET REMETENTE = 'REMETENTE ' || ORDEM, EMBARCADOR = 'EMBARCADOR ' || ORDEM"));
        tela->LayoutAlternativo = g.alternativo;
        ASSERT_FALSE(Imprime(g.layout)) << g.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= u; ++n) {
            const int pagina = n == u ? 2 : 1;
            // The remainder brings the extra row back to the top of the body. On Quelvar row 10
            // gives 15 + 9 = 24 and row 11 gives 15 + 0 = 15, on page 2.
            const int linha = g.primeiraLinha + (n - 1) % g.linhas;
            posicoes::Junta(tabela, {{pagina, linha, g.colunaDescricao, QStringLiteral("PRODUTO %1").arg(n)},
                                     {pagina, linha, g.colunaPeso, posicoes::Direita(QStringLiteral("10,000"), 15)},
                                     {pagina, linha, g.colunaQuantidade, posicoes::Direita(QStringLiteral("2,00"), 9)},
                                     {pagina, linha, c.colunaNatureza, QStringLiteral("CAIXA")}});
        }
        // Each row adds 10 in weight and 2 in quantity, so Dumarel A's 9 rows give "90,000" and
        // "18,000". With at most 12 rows per page the sums stay below a thousand and need no
        // thousands separator. Totals show three decimals in the quantity, rows two.
        posicoes::Junta(tabela, c.rodape(1, g.rodape, u, posicoes::Direita(QStringLiteral("%1,000").arg(10 * g.linhas), 15),
                                         posicoes::Direita(QStringLiteral("%1,000").arg(2 * g.linhas), 9)));
        tabela.push_back({1, g.continua, 125, QStringLiteral("CONTINUA...")});
        // Page 2 holds its row on the first body line, the observation on the second, and '*'
        // lines from the third to the end of the body: on Quelvar 15, 16, and 17 to 24.
        tabela.push_back({2, g.primeiraLinha + 1, g.colunaDescricao, c.obs + Asteriscos(g.largura - c.obs.size())});
        for (int linha = g.primeiraLinha + 2; linha < g.primeiraLinha + g.linhas; ++linha)
            tabela.push_back({2, linha, g.colunaDescricao, Asteriscos(g.largura)});
        posicoes::Junta(tabela, c.rodape(2, g.rodape, u, posicoes::Direita(QStringLiteral("10,000"), 15),
                                         posicoes::Direita(QStringLiteral("2,000"), 9)));
        // The last page has 11 blanks at the marker's position, the length of "CONTINUA...".
        tabela.push_back({2, g.continua, 125, posicoes::Branco(11)});
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << g.nome;
    }
}

}  // namespace
}  // namespace certificadofixture
