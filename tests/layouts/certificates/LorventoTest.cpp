// The Lorvento certificate of Ventrel_2 on the certificate screen's second
// printer: twelve items a page, the separator, the observation slices and the
// page's totals on every footer.
#include "Posicoes.h"
#include "TelaFalsa.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_Lorvento.h"

namespace certificadofixture {
namespace {

const auto kLorvento = U_Impressao_Certificado_Sanitario_Lorvento::impressao_certificado_sanitario_lorvento;

// The layout's separator is a run of 73 of these, from column 9.
QString Estrelas(int n) { return QString(n, u'*'); }

// Drives the layout on rd2 and reads back what it printed. Page counts and positions are those of
// the latest run, so one test can change a row or the memo and print again: one page followed by
// two still counts as two.
class LorventoTest : public CertificadoFixture {
protected:
    // The extra column has to exist before a run opens the report. The sheet is 136 columns wide,
    // which holds a full observation slice: 126 characters from column 9 end at column 134.
    LorventoTest() {
        db.Exec(QStringLiteral("ALTER TABLE RELATORIO_TESTE ADD COLUMN MEIO_TRANSPORTE VARCHAR2(100)"));
        tela->rd2.TamanhoQteLinhas = 50;
        tela->rd2.TamanhoQteColunas = 136;
        tela->rd2.SetSaida(saida);
    }
    // The run on RDprint2, as the host opens and closes its document.
    void Imprime2() {
        // Reopening runs the report query again. Without it, rows inserted or deleted since the
        // last run would not reach the layout.
        tela->relatorio.Close();
        tela->relatorio.Open();
        tela->rd2.Abrir();
        kLorvento(*tela);
        tela->rd2.Fechar();
    }
    // For the totals, which are right-aligned in fields of 15 and 10 characters and so come back
    // with leading blanks.
    QString Aparado(int linha, int coluna, int pagina = 1) const { return At(linha, coluna, pagina).trimmed(); }
};

TEST_F(LorventoTest, AnEmptyReportPrintsTheObservationFromTheFirstLineAndZeroTotals) {
    // Two characters, because a memo of a single character prints no slice at all.
    tela->memo1.texto = QStringLiteral("AB");
    Imprime2();
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(11, 9), u"AB");
    EXPECT_EQ(Aparado(24, 76), u"0,000");
    EXPECT_EQ(Aparado(24, 97), u"0,00");
    EXPECT_EQ(At(27, 86), QString());
    EXPECT_EQ(At(30, 30), u"00:00:00");  // the seal time prints also when zero
}

TEST_F(LorventoTest, TwelveRowsBreakBeforeAMemoOnly) {
    Linhas(12);
    Imprime2();
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(22, 124), QString());
    EXPECT_EQ(Aparado(24, 76), u"120,000");

    tela->memo1.texto = QStringLiteral("OBSERVACAO");
    Imprime2();
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(22, 124), u"CONTINUA...");
    EXPECT_EQ(At(11, 9, 2), u"OBSERVACAO");  // no separator opens a page
    // The second page holds no item, so its totals start again from zero instead of repeating the
    // 120,000.
    EXPECT_EQ(Aparado(24, 76, 2), u"0,000");
}

TEST_F(LorventoTest, AThirteenthRowCarriesOverWithItsOwnTotals) {
    Linhas(13);
    Imprime2();
    EXPECT_EQ(Aparado(24, 76, 1), u"120,000");
    EXPECT_EQ(At(11, 9, 2), u"PRODUTO 13");
    // The separator follows the last item even with no memo to introduce.
    EXPECT_EQ(At(12, 9, 2), Estrelas(73));
    EXPECT_EQ(Aparado(24, 76, 2), u"10,000");
    EXPECT_EQ(Aparado(24, 97, 2), u"2,00");
}

TEST_F(LorventoTest, TheFirstSliceAfterAFullAreaBreaksThePage) {
    Linhas(11);
    tela->memo1.texto = QString(300, u'A');
    Imprime2();
    EXPECT_EQ(At(22, 9), Estrelas(73));
    EXPECT_EQ(At(21, 124), u"CONTINUA...");
    EXPECT_EQ(At(11, 9, 2), QString(126, u'A'));
    EXPECT_EQ(At(12, 9, 2), QString(126, u'A'));
    EXPECT_EQ(At(13, 9, 2), QString(48, u'A'));
}

// After one row and the separator the slices start at line 13.
TEST_F(LorventoTest, TheObservationPrintsItsSlicesByTheLengthTrimmed) {
    Linha(1);
    // The lengths lie on both sides of each threshold. 127 characters give a second line of 1, but
    // 253 stay at two full lines and only 254 start a third, with 2. Three lines are the limit:
    // 400 characters print the first 378.
    const struct {
        int tamanho;
        int linhas;
        int ultima;  // length of the last slice printed
    } casos[] = {{1, 0, 0}, {126, 1, 126}, {127, 2, 1}, {253, 2, 126}, {254, 3, 2}, {400, 3, 126}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        tela->memo1.texto = QString(c.tamanho, u'A');
        Imprime2();
        // Four lines are checked, one more than can be printed, so that a slice too many is
        // caught.
        for (int i = 0; i < 4; ++i) {
            // Lines before the last are full, the last has its own length, later ones are empty.
            // For 127: 126, 1, 0, 0.
            const int tamanho = i + 1 < c.linhas ? 126 : i + 1 == c.linhas ? c.ultima : 0;
            EXPECT_EQ(At(13 + i, 9), QString(tamanho, u'A')) << i;
        }
    }
    // The carriage return and the line feed each become one blank, hence two between the words.
    tela->memo1.texto = QStringLiteral("MANTER\r\nCONGELADO");
    Imprime2();
    EXPECT_EQ(At(13, 9), u"MANTER  CONGELADO");
}

TEST_F(LorventoTest, TheTransferBoxPrintsItsEditsEvenEmpty) {
    Linha(1);
    // The sender and shipper edits are left empty here and still replace the row's texts; the
    // consignee does not depend on them.
    tela->transferencia = true;
    Imprime2();
    EXPECT_EQ(At(26, 86), QString());
    EXPECT_EQ(At(28, 86), QString());
    EXPECT_EQ(At(27, 86), u"MERCADO A");
}

TEST_F(LorventoTest, BelmarcoShipsAsCompanyThree) {
    Linha(1, {{"REMETENTE", u"BELMARCO"}});
    Imprime2();
    EXPECT_EQ(At(26, 86), QString());  // no company 3
    EXPECT_EQ(At(28, 86), u"FRIGORIFICO LORVENTO LTDA");

    // The same report row prints again; only the company's record is new, so the sender comes from
    // there.
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"LORVENTO MATRIZ SA"}});
    Imprime2();
    EXPECT_EQ(At(26, 86), u"LORVENTO MATRIZ SA");
}

// The whole form, page by page: thirteen rows carried over with the separator and
// the observation, twelve rows whose observation breaks the page, and a BELMARCO
// shipment whose sender and shipper are the group's.
struct Partes {
    QString remetente, embarcador;
};

// The expected footer of page p. Only sender, shipper and the page's own totals vary; the other
// texts are the same in each case.
posicoes::Tabela RodapeLorvento(int p, const Partes& partes, const QString& peso, const QString& quantidade) {
    return {{p, 24, 22, QStringLiteral("501 a 502")}, {p, 24, 52, QStringLiteral("7")},
            {p, 24, 76, posicoes::Direita(peso, 15)}, {p, 24, 97, posicoes::Direita(quantidade, 10)},
            {p, 24, 116, QStringLiteral("-2 C")}, {p, 26, 86, partes.remetente}, {p, 27, 86, QStringLiteral("MERCADO A")},
            {p, 28, 86, partes.embarcador}, {p, 29, 29, QStringLiteral("CAMINHAO BAU PLACA ABC1234")},
            {p, 29, 86, QStringLiteral("CUIABA - MT")}, {p, 30, 30, QStringLiteral("12:00:00")},
            {p, 30, 86, QStringLiteral("L-77")}, {p, 31, 61, QStringLiteral("03")}, {p, 34, 76, QStringLiteral("05")},
            {p, 34, 86, QStringLiteral("Março")}, {p, 34, 126, QStringLiteral("24")}};
}

posicoes::Tabela ItensLorvento(int p, int primeiro, int ultimo) {
    posicoes::Tabela t;
    for (int n = primeiro; n <= ultimo; ++n) {
        const int linha = 11 + n - primeiro;
        posicoes::Junta(t, {{p, linha, 9, QStringLiteral("PRODUTO %1").arg(n)},
                            {p, linha, 76, posicoes::Direita(QStringLiteral("10,000"), 15)},
                            {p, linha, 97, posicoes::Direita(QStringLiteral("2,00"), 10)}, {p, linha, 110, QStringLiteral("CAIXA")}});
    }
    return t;
}

TEST_F(LorventoTest, EveryTextStandsAtItsPlace) {
    const Partes quelvar{QStringLiteral("QUELVAR ALIMENTOS"), QStringLiteral("QUELVAR EMBARQUE")};
    const QString obs = QStringLiteral("OBSERVACAO DA CARGA");
    posicoes::Tabela treze = ItensLorvento(1, 1, 12);
    posicoes::Junta(treze, RodapeLorvento(1, quelvar, QStringLiteral("120,000"), QStringLiteral("24,00")));
    posicoes::Junta(treze, {{1, 22, 124, QStringLiteral("CONTINUA...")}});
    posicoes::Junta(treze, ItensLorvento(2, 13, 13));
    // The eleven blanks match the length of "CONTINUA..." and stand in the mark's column beside
    // the separator.
    posicoes::Junta(treze, {{2, 12, 9, Estrelas(73)}, {2, 13, 9, obs}, {2, 12, 124, posicoes::Branco(11)}});
    posicoes::Junta(treze, RodapeLorvento(2, quelvar, QStringLiteral("10,000"), QStringLiteral("2,00")));

    posicoes::Tabela doze = ItensLorvento(1, 1, 12);
    posicoes::Junta(doze, RodapeLorvento(1, quelvar, QStringLiteral("120,000"), QStringLiteral("24,00")));
    posicoes::Junta(doze, {{1, 22, 124, QStringLiteral("CONTINUA...")}, {2, 11, 9, obs}});
    posicoes::Junta(doze, RodapeLorvento(2, quelvar, QStringLiteral("0,000"), QStringLiteral("0,00")));

    posicoes::Tabela belmarco = ItensLorvento(1, 1, 1);
    posicoes::Junta(belmarco, {{1, 12, 9, Estrelas(73)}, {1, 13, 9, obs}});
    posicoes::Junta(belmarco, RodapeLorvento(1, {QStringLiteral("LORVENTO MATRIZ SA"), QStringLiteral("FRIGORIFICO LORVENTO LTDA")},
                                             QStringLiteral("10,000"), QStringLiteral("2,00")));

    const struct {
        const char* caso;
        int linhas;
        const char* remetente;
        // A reference to one of the tables built above, which outlive this array.
        const posicoes::Tabela& tabela;
    } casos[] = {{"thirteen rows", 13, "QUELVAR ALIMENTOS", treze},
                 {"twelve rows", 12, "QUELVAR ALIMENTOS", doze},
                 {"BELMARCO", 1, "BELMARCO", belmarco}};
    // Present in all three cases, yet only the BELMARCO rows may take their sender from it.
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"LORVENTO MATRIZ SA"}});
    tela->PreencheImpressao();
    tela->memo1.texto = obs;
    for (const auto& c : casos) {
        // Each case numbers its rows from 1 and expects totals of those alone, so the previous
        // case's rows must go.
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        for (int n = 1; n <= c.linhas; ++n)
            Linha(n, {{"REMETENTE", QString::fromLatin1(c.remetente)}, {"MEIO_TRANSPORTE", u"CAMINHAO BAU PLACA ABC1234"}});
        Imprime2();
        EXPECT_TRUE(posicoes::NosLugares(*saida, c.tabela)) << c.caso;
    }
}

}  // namespace
}  // namespace certificadofixture
