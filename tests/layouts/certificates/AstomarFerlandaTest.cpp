// The Astomar certificates of both plants and the Ferlanda certificate: the page
// breaks, the line of "*", the observation lines, the footers and the dates.
#include "Posicoes.h"
#include "TelaCompleta.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_Astomar.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_Astomar_Para.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_Ferlanda.h"

namespace certificadofixture {
namespace {

// Kept as function pointers so that the fixture can compare the layout it is given with
// kAstomarPara.
const auto kAstomar = U_Impressao_Certificado_Sanitario_Astomar::impressao_certificado_sanitario_astomar;
const auto kAstomarPara = U_Impressao_Certificado_Sanitario_Astomar_Para::impressao_certificado_sanitario_astomar_para;
const auto kFerlanda = U_Impressao_Certificado_Sanitario_Ferlanda::impressao_certificado_sanitario_ferlanda;

QString Estrelas(int n) { return QString(n, u'*'); }
// The letters run from A to Z and start again, so a piece cut one character off begins with
// another letter and fails: position 125 is V, position 126 is W. A shorter text is a prefix of a
// longer one.
QString Letras(int n) {
    QString texto;
    for (int i = 0; i < n; ++i) texto += QChar(u'A' + i % 26);
    return texto;
}

class AstomarFerlandaTest : public TelaCompletaFixture {
protected:
    // Hides the base method so that tests name only the layout. The second argument is true for
    // the Para plant alone; passing that layout to the base with false would drive it with the
    // other plants' setting.
    std::optional<QString> Imprime(void (*layout)(hostabi::TF_CertificadoInspecao&)) {
        return TelaCompletaFixture::Imprime(layout, layout == kAstomarPara);
    }
};

TEST_F(AstomarFerlandaTest, AnEmptyReportPrintsTheObservationAndOneFooter) {
    tela->memo1.texto = QStringLiteral("LACRADO");
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(15, 6), u"LACRADO");
    EXPECT_EQ(At(16, 6), u"Temp.: 0 GRAUS");
    EXPECT_EQ(At(25, 68).trimmed(), u"0,000");
    EXPECT_EQ(At(25, 92).trimmed(), u"0,00");

    // Ferlanda: no code to ask the billing date for, so today's.
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(12, 4), u"LACRADO");
    // Ferlanda's line of "*" starts at column 3, one before the texts, so an empty column 3 shows
    // that it was not printed.
    EXPECT_EQ(At(12, 3), QString());
    // The day and the two-digit year of the date the fixture gives as today.
    EXPECT_EQ(At(34, 66), u"05");
    EXPECT_EQ(At(34, 89), u"24");
}

TEST_F(AstomarFerlandaTest, TenAstomarRowsWithoutObservationPutTheTemperatureOnTheFootersFirstLine) {
    Linhas(10);
    tela->memo1.texto.clear();
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(24, 6), u"PRODUTO 10");
    EXPECT_EQ(At(25, 6), u"Temp.: 0 GRAUS");
    EXPECT_EQ(At(25, 68).trimmed(), u"100,000");
}

// The page is closed after the rows; its footer has no totals, the next page's
// has the zero totals of a page without rows.
TEST_F(AstomarFerlandaTest, TenAstomarRowsAndAMemoCloseThePageBeforeTheObservation) {
    Linhas(10);
    tela->memo1.texto = QStringLiteral("LACRADO");
    ASSERT_FALSE(Imprime(kAstomar));
    ASSERT_EQ(Paginas(), 2);
    // Printed on the tenth row's own line, to the right of its columns, because no free line is
    // left before the footer.
    EXPECT_EQ(At(24, 124), u"CONTINUA...");
    EXPECT_EQ(At(25, 68), QString());
    EXPECT_EQ(At(25, 22), u"501 a 502");
    // The second page has no rows, so the observation starts at the first row's line with no line
    // of "*" above it.
    EXPECT_EQ(At(15, 6, 2), u"LACRADO");
    EXPECT_EQ(At(25, 68, 2).trimmed(), u"0,000");
}

TEST_F(AstomarFerlandaTest, TheEleventhAstomarRowOpensAPageWithItsOwnTotals) {
    Linhas(11);
    ASSERT_FALSE(Imprime(kAstomar));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(24, 124), u"CONTINUA...");
    EXPECT_EQ(At(15, 6, 2), u"PRODUTO 11");
    EXPECT_EQ(At(16, 6, 2), Estrelas(73));
    EXPECT_EQ(FonteEm(16, 6, 2), 16);
    // The totals start again on each page: this is the eleventh row alone, 10,000 and 2,00, not
    // the 110,000 of the report.
    EXPECT_EQ(At(25, 68, 2).trimmed(), u"10,000");
    EXPECT_EQ(At(25, 92, 2).trimmed(), u"2,00");
}

// Each line's last character begins the next; a single character left is dropped.
TEST_F(AstomarFerlandaTest, AstomarObservationLinesShareTheirLastCharacter) {
    Linha(1);
    const QString texto = Letras(251);
    const struct {
        int tamanho;
        QStringList linhas;
    } casos[] = {
        {1, {}},
        {200, {texto.left(126), texto.mid(125, 75)}},
        {251, {texto.left(126), texto.mid(125, 126)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        tela->memo1.texto = texto.left(c.tamanho);
        ASSERT_FALSE(Imprime(kAstomar));
        int linha = 17;
        for (const QString& esperada : c.linhas) EXPECT_EQ(At(linha++, 6), esperada);
        // The counter now stands just after the last expected line, so finding the temperature
        // here also proves that no further observation line was printed.
        EXPECT_EQ(At(linha, 6), u"Temp.: 0 GRAUS");
    }
}

// The memo and the order's observation are joined by a blank.
TEST_F(AstomarFerlandaTest, TheOrdersObservationFollowsTheMemo) {
    Linha(1);
    tela->memo1.texto = QStringLiteral("LACRADO");
    ObservacaoDoPedido(QStringLiteral("VALIDADE 90 DIAS"));
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(At(17, 6), u"LACRADO VALIDADE 90 DIAS");
}

TEST_F(AstomarFerlandaTest, AstomarParaPrintsThreePiecesAndTheDegreesTwice) {
    Linha(1);
    const QString texto = Letras(300);
    tela->memo1.texto = texto;
    tela->grau1 = QStringLiteral("-18");
    ASSERT_FALSE(Imprime(kAstomarPara));
    EXPECT_EQ(At(15, 4), u"PRODUTO 1");
    EXPECT_EQ(At(16, 4), Estrelas(73));
    // These pieces do not overlap, unlike the Astomar plant's: they start at 0, 126 and 252, and
    // the third holds the 48 characters left of 300.
    EXPECT_EQ(At(17, 4), texto.left(126));
    EXPECT_EQ(At(18, 4), texto.mid(126, 126));
    EXPECT_EQ(At(19, 4), texto.mid(252));
    EXPECT_EQ(At(20, 4), u"-18 GRAUS");
    EXPECT_EQ(At(21, 4), u"Temp.: -18 GRAUS");
    EXPECT_EQ(At(30, 66).trimmed(), u"10,000");
    // This plant prints the year with four digits; the other two certificates print two.
    EXPECT_EQ(At(40, 125), u"2024");
    EXPECT_EQ(tela->rd2.FonteTamanhoPadrao, print::FonteTamanho::S17cpp);

    // At exactly 253 characters the third piece is not printed.
    tela->memo1.texto = texto.left(253);
    ASSERT_FALSE(Imprime(kAstomarPara));
    EXPECT_EQ(At(19, 4), u"Temp.: -18 GRAUS");
}

TEST_F(AstomarFerlandaTest, AstomarParaFootersCarryTheirPagesTotals) {
    Linhas(15);
    ASSERT_FALSE(Imprime(kAstomarPara));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(28, 122), u"CONTINUA...");
    // The page closed by the next row still shows its own sum, 14 * 10,000, where the Astomar
    // plant leaves the totals blank.
    EXPECT_EQ(At(30, 66, 1).trimmed(), u"140,000");
    EXPECT_EQ(At(30, 66, 2).trimmed(), u"10,000");
}

TEST_F(AstomarFerlandaTest, TheAstomarFooter) {
    Linha(1);
    // The second row differs from the first in consignee and destination, and both places then
    // print DIVERSOS in place of a single name.
    Linha(2, {{"CONSIGNATARIO", u"MERCADO B"}, {"DESTINO", u"BELEM - PA"}});
    tela->QuantidadeRegistros = 2;
    tela->ConsignatarioReferencia = QStringLiteral("MERCADO A");
    tela->DestinoReferencia = QStringLiteral("CUIABA - MT");
    // A sender of blanks counts as not typed, so the report's own is printed. The shipper below is
    // kept with its outer blanks, which is why two spaces follow the hyphen in its expected text.
    tela->remetente = QStringLiteral("  ");
    tela->embarcador = QStringLiteral(" ASTOMAR EMBARQUE ");
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(At(27, 90), u"2150 - QUELVAR ALIMENTOS");
    EXPECT_EQ(At(29, 90), u"2150 -  ASTOMAR EMBARQUE ");
    EXPECT_EQ(At(28, 28), u"ASTOMAR - S.I.F.: 2150");
    EXPECT_EQ(At(28, 90), u"DIVERSOS");
    EXPECT_EQ(At(30, 90), u"DIVERSOS");
    EXPECT_EQ(At(30, 52), u"ABC1234");
    EXPECT_EQ(At(31, 90), u"L-77");
    EXPECT_EQ(At(33, 71), u"03");
    EXPECT_EQ(FonteEm(33, 71), 0);
    EXPECT_EQ(At(35, 54), u"SINOP - MT");
    // An empty issue date takes the report's DATA_EMISSAO.
    EXPECT_EQ(At(35, 92), u"09");
    EXPECT_EQ(At(35, 102), u"Julho");
    EXPECT_EQ(At(35, 132), u"24");

    // A zero seal time and no copies print nothing; a typed date wins.
    tela->horaLacre = 0;
    tela->vias = 0;
    // The screen keeps the date as a number, hence the conversion through db::Value.
    tela->dataEmissao = db::Value(QDate(2024, 3, 20)).AsFloat();
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(At(31, 35), QString());
    EXPECT_EQ(At(33, 71), QString());
    EXPECT_EQ(At(35, 92), u"20");
}

// The transfer edits replace the report's values as typed, empty ones included,
// without the inspection-number prefix.
TEST_F(AstomarFerlandaTest, CheckBox2PrintsTheTransferEdits) {
    Linha(1, {{"PONTO_EMBARQUE", u"SINOP - MT"}});
    tela->transferencia = true;
    tela->tRemetente = QStringLiteral("FILIAL PARA");
    tela->tEmbarcador = QStringLiteral("FILIAL EMBARQUE");
    tela->tOrigem = QStringLiteral("ENTREPOSTO");
    tela->tPonto = QStringLiteral("BELEM - PA DOCAS DO PORTO");
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(At(27, 90), u"FILIAL PARA");
    EXPECT_EQ(At(29, 90), u"FILIAL EMBARQUE");
    EXPECT_EQ(At(29, 35), u"ENTREPOSTO");
    // Nothing was typed for this place, so it stays empty where the footer otherwise prints
    // ASTOMAR - S.I.F.: 2150.
    EXPECT_EQ(At(28, 28), QString());
    // The typed place has 25 characters and is cut after 21, as a place from the report would be.
    EXPECT_EQ(At(35, 54), u"BELEM - PA DOCAS DO P");

    ASSERT_FALSE(Imprime(kAstomarPara));
    EXPECT_EQ(At(32, 88), u"FILIAL PARA");
    EXPECT_EQ(At(34, 88), u"FILIAL EMBARQUE");
    EXPECT_EQ(At(34, 36), u"ENTREPOSTO");
}

TEST_F(AstomarFerlandaTest, FerlandaSetsItsOwnPage) {
    Linha(1);
    ASSERT_FALSE(Imprime(kFerlanda));
    // The layout sets these on the component itself, so its page does not depend on what the host
    // left there.
    EXPECT_EQ(tela->rd1.TamanhoQteLinhas, 44);
    EXPECT_EQ(tela->rd1.TamanhoQteColunas, 94);
    EXPECT_EQ(tela->rd1.FonteTamanhoPadrao, print::FonteTamanho::S10cpp);
    EXPECT_EQ(FonteEm(12, 4), 64);
    EXPECT_EQ(FonteEm(12, 55), 0);
    // Compared without trimming because the padding is part of the check: weights are
    // right-aligned in 10 characters and quantities in 7.
    EXPECT_EQ(At(12, 55), u"    10,000");
    EXPECT_EQ(At(12, 66), u"   2,00");
}

// The typed date, else the company's billing date, else today.
TEST_F(AstomarFerlandaTest, FerlandaTakesTheBillingDateWhenNoDateIsTyped) {
    Linha(1);
    // The failing look-up of the billing date must not come out as an error of the print; the
    // layout falls back on today.
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(At(34, 66), u"05");  // no billing date: the function raises

    // An empty QTime beside a valid date means midnight.
    DataFaturamento(QDateTime(QDate(2024, 4, 17), QTime()));
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(At(34, 66), u"17");
    EXPECT_EQ(At(34, 71), u"Abril");

    // The billing date of the 17th is still stored, so 20 shows that the typed date goes first.
    tela->dataEmissao = db::Value(QDate(2024, 3, 20)).AsFloat();
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(At(34, 66), u"20");
}

TEST_F(AstomarFerlandaTest, FerlandaOverridesOnlyWithTypedText) {
    Linha(1);
    // Blanks alone do not override the report's sender. The consignee has letters and is printed
    // untrimmed, blanks included.
    tela->remetente = QStringLiteral("   ");
    tela->consignatario = QStringLiteral(" MERCADO TYPED ");
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(At(26, 18), u"QUELVAR ALIMENTOS");
    EXPECT_EQ(At(26, 56), u" MERCADO TYPED ");
    EXPECT_EQ(At(27, 17), u"FERLANDA - SIF 1234");
    EXPECT_EQ(At(28, 56), u"QUELVAR ALIMENTOS");
}

TEST_F(AstomarFerlandaTest, FerlandaBreaksThePageAroundTheObservation) {
    const struct {
        int linhas, tamanho;
        // Zero means that everything fits on one page, so the value also serves as a flag below.
        int linhaContinua;
        bool separador;  // on page 1, right after the rows
    } casos[] = {
        {10, 0, 0, false},
        {10, 5, 22, false},
        {9, 100, 21, true},
    };
    for (const auto& c : casos) {
        // Puts both numbers into one trace value: 10005 is ten rows with 5 characters, 9100 is
        // nine rows with 100.
        SCOPED_TRACE(c.linhas * 1000 + c.tamanho);
        // Linhas adds to the table, so the rows of the previous case have to go first.
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Linhas(c.linhas);
        tela->memo1.texto = Letras(c.tamanho);
        ASSERT_FALSE(Imprime(kFerlanda));
        EXPECT_EQ(Paginas(), c.linhaContinua ? 2 : 1);
        EXPECT_EQ(At(11 + c.linhas, 4), QStringLiteral("PRODUTO %1").arg(c.linhas));
        EXPECT_EQ(At(12 + c.linhas, 3), c.separador ? Estrelas(90) : QString());
        if (!c.linhaContinua) continue;
        EXPECT_EQ(At(c.linhaContinua, 4), u"CONTINUA...");
        // The separator is not repeated on the page that holds only the observation.
        EXPECT_EQ(At(12, 3, 2), QString());
        EXPECT_EQ(At(12, 4, 2), Letras(c.tamanho).left(86));
    }
}

TEST_F(AstomarFerlandaTest, FerlandaObservationLines) {
    Linha(1);
    const QString texto = Letras(300);
    const struct {
        // A line takes 86 characters. A last piece of one character is printed on the second line
        // (87) but dropped on the third: 173 leaves one after 172 and gives two lines, 174 leaves
        // two and gives three. A memo of one character prints nothing. There is no fourth line, so
        // 300 characters stop at 258.
        int tamanho, linhas;
    } casos[] = {{1, 0}, {86, 1}, {87, 2}, {173, 2}, {174, 3}, {300, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        tela->memo1.texto = texto.left(c.tamanho);
        ASSERT_FALSE(Imprime(kFerlanda));
        // All three lines are read in every case, so a line too many fails as well as one missing.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(At(14 + i, 4), i < c.linhas ? texto.left(c.tamanho).mid(86 * i, 86) : QString()) << i;
    }
}

TEST_F(AstomarFerlandaTest, FerlandaCutsTheDescriptionAndThePlaceOfShipment) {
    // The description is longer than the 50 characters that are printed, and the place of shipment
    // longer than its 21.
    Linha(1, {{"DESCRICAO", QString(60, u'D')}, {"PONTO_EMBARQUE", u"SAO JOSE DOS QUATRO MARCOS - MT"}});
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(At(12, 4), QString(50, u'D'));
    EXPECT_EQ(At(34, 47), u"SAO JOSE DOS QUATRO M");
}

// Both Astomar plants' whole form on two pages: a page of rows closed by the next
// row, then that row, the separator, the observation, the temperature line and
// the last footer.
struct Planta {
    const char* nome;
    void (*layout)(hostabi::TF_CertificadoInspecao&);
    // The rows that fill a page, and the column of CONTINUA on the line of the last of them.
    int porPagina, continua;
    int colunas[4];  // description, weight, quantity, kind of package; the closing lines at the first
    // Builds the expected footer of page p. The flag says whether the totals are printed there.
    posicoes::Tabela (*rodape)(int p, bool totais, const QString& peso, const QString& quantidade);
};

// On a page closed by a further row the totals are expected as blank fields of the same widths, 15
// and 10, so the peso and quantidade passed for it are not used.
posicoes::Tabela RodapeAstomar(int p, bool totais, const QString& peso, const QString& quantidade) {
    return {{p, 25, 22, QStringLiteral("501 a 502")}, {p, 25, 52, QStringLiteral("7")},
            {p, 25, 68, totais ? posicoes::Direita(peso, 15) : posicoes::Branco(15)},
            {p, 25, 92, totais ? posicoes::Direita(quantidade, 10) : posicoes::Branco(10)},
            {p, 27, 90, QStringLiteral("2150 - QUELVAR ALIMENTOS")}, {p, 28, 90, QStringLiteral("MERCADO A")},
            {p, 28, 28, QStringLiteral("ASTOMAR - S.I.F.: 2150")}, {p, 29, 35, QStringLiteral("FRIGORIFICO ASTOMAR")},
            {p, 29, 90, QStringLiteral("2150 - QUELVAR ALIMENTOS")}, {p, 30, 52, QStringLiteral("ABC1234")},
            {p, 30, 90, QStringLiteral("CUIABA - MT")}, {p, 31, 35, QStringLiteral("12:00:00")}, {p, 31, 90, QStringLiteral("L-77")},
            {p, 33, 71, QStringLiteral("03")}, {p, 35, 54, QStringLiteral("SINOP - MT")}, {p, 35, 92, QStringLiteral("09")},
            {p, 35, 102, QStringLiteral("Julho")}, {p, 35, 132, QStringLiteral("24")}};
}

// The flag has no name because this plant prints the totals on every page.
posicoes::Tabela RodapeAstomarPara(int p, bool, const QString& peso, const QString& quantidade) {
    return {{p, 30, 23, QStringLiteral("501 a 502")}, {p, 30, 53, QStringLiteral("7")}, {p, 30, 66, posicoes::Direita(peso, 15)},
            {p, 30, 85, posicoes::Direita(quantidade, 10)}, {p, 32, 88, QStringLiteral("2150 - QUELVAR ALIMENTOS")},
            {p, 33, 88, QStringLiteral("MERCADO A")}, {p, 34, 36, QStringLiteral("FRIGORIFICO ASTOMAR")},
            {p, 34, 88, QStringLiteral("2150 - QUELVAR ALIMENTOS")}, {p, 35, 50, QStringLiteral("ABC1234")},
            {p, 35, 88, QStringLiteral("CUIABA - MT")}, {p, 36, 35, QStringLiteral("12:00:00")}, {p, 36, 88, QStringLiteral("L-77")},
            {p, 40, 75, QStringLiteral("09")}, {p, 40, 98, QStringLiteral("Julho")}, {p, 40, 125, QStringLiteral("2024")}};
}

TEST_F(AstomarFerlandaTest, EveryTextOfEachAstomarPlantStandsAtItsPlace) {
    const Planta plantas[] = {
        {"Astomar", kAstomar, 10, 124, {6, 68, 92, 110}, RodapeAstomar},
        {"Astomar_Para", kAstomarPara, 14, 122, {4, 66, 85, 108}, RodapeAstomarPara},
    };
    // Called once ahead of the loop: both plants print from the same screen values, and only the
    // rows are written anew for each.
    tela->PreencheImpressao();
    tela->memo1.texto = QStringLiteral("LACRADO");
    for (const Planta& p : plantas) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        // One row more than a page holds: 11 for Astomar and 15 for Para. That last row is the one
        // that closes page 1.
        const int u = p.porPagina + 1;
        for (int n = 1; n <= u; ++n) Linha(n, {{"ESTABELECIMENTO_ORIGEM", u"FRIGORIFICO ASTOMAR"}});
        ASSERT_FALSE(Imprime(p.layout)) << p.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= u; ++n) {
            const int pagina = n == u ? 2 : 1;
            const int linha = n == u ? 15 : 14 + n;
            posicoes::Junta(tabela, {{pagina, linha, p.colunas[0], QStringLiteral("PRODUTO %1").arg(n)},
                                     {pagina, linha, p.colunas[1], posicoes::Direita(QStringLiteral("10,000"), 15)},
                                     {pagina, linha, p.colunas[2], posicoes::Direita(QStringLiteral("2,00"), 10)},
                                     {pagina, linha, p.colunas[3], QStringLiteral("CAIXA")}});
        }
        // The sums of a full page: 100,000 and 20,00 for Astomar, whose footer ignores them here,
        // and 140,000 and 28,00 for Para.
        posicoes::Junta(tabela, p.rodape(1, false, QStringLiteral("%1,000").arg(10 * p.porPagina), QStringLiteral("%1,00").arg(2 * p.porPagina)));
        posicoes::Junta(tabela, {{1, 14 + p.porPagina, p.continua, QStringLiteral("CONTINUA...")},
                                 {2, 16, p.colunas[0], Estrelas(73)}, {2, 17, p.colunas[0], QStringLiteral("LACRADO")},
                                 {2, 18, p.colunas[0], QStringLiteral("Temp.: -2 C")}});
        posicoes::Junta(tabela, p.rodape(2, true, QStringLiteral("10,000"), QStringLiteral("2,00")));
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << p.nome;
    }
}

// Ferlanda's whole form: ten rows closed by the eleventh, then that row, the
// separator, the observation and the last footer, dated by the billing date.
TEST_F(AstomarFerlandaTest, EveryTextOfFerlandaStandsAtItsPlace) {
    tela->PreencheImpressao();
    tela->memo1.texto = QStringLiteral("LACRADO");
    // No date is typed, so the footers below have to show 14 Junho and not today's day.
    DataFaturamento(QDate(2024, 6, 14));
    Linhas(11);
    ASSERT_FALSE(Imprime(kFerlanda));
    // Ferlanda's footer has no totals, so both pages carry the same texts and only the page number
    // changes. The number of copies is printed as 3, without the leading zero of the Astomar
    // footer.
    auto rodape = [](int p) {
        return posicoes::Tabela{
            {p, 24, 12, QStringLiteral("501 a 502")}, {p, 24, 45, QStringLiteral("7")}, {p, 24, 75, QStringLiteral("-2 C")},
            {p, 26, 18, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 26, 56, QStringLiteral("MERCADO A")},
            {p, 27, 17, QStringLiteral("FERLANDA - SIF 1234")}, {p, 28, 23, QStringLiteral("FERLANDA")},
            {p, 28, 56, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 29, 18, QStringLiteral("ABC1234")},
            {p, 29, 53, QStringLiteral("CUIABA - MT")}, {p, 30, 24, QStringLiteral("12:00:00")}, {p, 31, 13, QStringLiteral("L-77")},
            {p, 32, 55, QStringLiteral("3")}, {p, 34, 47, QStringLiteral("SINOP - MT")}, {p, 34, 66, QStringLiteral("14")},
            {p, 34, 71, QStringLiteral("Junho")}, {p, 34, 89, QStringLiteral("24")}};
    };
    posicoes::Tabela tabela;
    for (int n = 1; n <= 11; ++n) {
        const int pagina = n == 11 ? 2 : 1;
        const int linha = n == 11 ? 12 : 11 + n;
        posicoes::Junta(tabela, {{pagina, linha, 4, QStringLiteral("PRODUTO %1").arg(n)},
                                 {pagina, linha, 55, posicoes::Direita(QStringLiteral("10,000"), 10)},
                                 {pagina, linha, 66, posicoes::Direita(QStringLiteral("2,00"), 7)},
                                 {pagina, linha, 78, QStringLiteral("CAIXA")}});
    }
    posicoes::Junta(tabela, rodape(1));
    posicoes::Junta(tabela, {{1, 22, 4, QStringLiteral("CONTINUA...")}, {2, 13, 3, Estrelas(90)}, {2, 14, 4, QStringLiteral("LACRADO")}});
    posicoes::Junta(tabela, rodape(2));
    EXPECT_TRUE(posicoes::NosLugares(*saida, tabela));
}

}  // namespace
}  // namespace certificadofixture
