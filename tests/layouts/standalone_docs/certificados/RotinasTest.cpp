// The parameter screen's routines: the DIVERSOS decision, the line-break
// replacement and the footer blocks.
#include "TelaAvulsaFalsa.h"

namespace certificadoavulso {
namespace {

namespace R = U_Rel_Nota_Avulsa_Certificado_Inspecao;

// A layout's step after one product line: the reference pair stored, the report
// moved on, the comparison made.
void DepoisDoItem(R::Tela& tela) {
    db::Query& r = tela->Q_Relatorio();
    // Back to the first row whatever the position before, so the stored pair is always that row's.
    r.First();
    tela->ConsignatarioReferencia = r.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    tela->DestinoReferencia = r.FieldByName(QStringLiteral("DESTINO")).AsString();
    r.Next();
    // In a report of one row Next runs past the end. Last returns to the row, which is then
    // compared with its own values and gives no difference.
    if (r.Eof()) r.Last();
    R::ComparaConsignatarioDestinoAvulsa(tela);
}

// A layout that never stores the reference pair.
void SemReferencia(R::Tela& tela) { R::ComparaConsignatarioDestinoAvulsa(tela); }

// One report and the decision expected of it. destino2 is read only when consignatario2 is given,
// so a one-row case may leave both null.
struct CasoDiversos {
    const char* nome;
    const char* consignatario2;  // nullptr: a one-row report
    const char* destino2;
    void (*rotina)(R::Tela&);
    bool diversos;
};

class DiversosTest : public CertificadoAvulsoFixture, public ::testing::WithParamInterface<CasoDiversos> {};

// Runs the step through Imprime on a fresh screen, so the decision is the first one it takes.
// DiversosDecidido must be set even when the answer is no: it tells "decided" apart from the
// decision.
TEST_P(DiversosTest, DecidesOnTheFirstComparisonOfTheScreen) {
    const CasoDiversos& c = GetParam();
    Linha(1);
    if (c.consignatario2) Linha(2, {{"CONSIGNATARIO", QString::fromUtf8(c.consignatario2)}, {"DESTINO", QString::fromUtf8(c.destino2)}});
    ASSERT_FALSE(Imprime(c.rotina));
    EXPECT_EQ(tela->Diversos, c.diversos);
    EXPECT_TRUE(tela->DiversosDecidido);
}

// The first row has MERCADO A and CUIABA - MT. Another consignee alone is not enough; consignee
// and destination must both differ. Without a stored pair the empty references differ from the row
// in both, so even one row gives DIVERSOS. The names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casos, DiversosTest,
                         ::testing::Values(CasoDiversos{"UmaLinha", nullptr, nullptr, DepoisDoItem, false},
                                           CasoDiversos{"SoConsignatario", "MERCADO B", "CUIABA - MT", DepoisDoItem, false},
                                           CasoDiversos{"Ambos", "MERCADO B", "SINOP - MT", DepoisDoItem, true},
                                           CasoDiversos{"SemReferencia", nullptr, nullptr, SemReferencia, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

using RotinasTest = CertificadoAvulsoFixture;

TEST_F(RotinasTest, ASecondRunOnTheSameScreenKeepsTheDecision) {
    Linha(1);
    Linha(2, {{"CONSIGNATARIO", u"MERCADO B"}, {"DESTINO", u"SINOP - MT"}});
    ASSERT_FALSE(Imprime(DepoisDoItem));
    ASSERT_TRUE(tela->Diversos);
    // The row that is left would by itself decide against DIVERSOS, as in the UmaLinha case, so a
    // true value after the second run can only be the one kept from the first.
    db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE WHERE ORDEM = 2"));
    ASSERT_FALSE(Imprime([](R::Tela& t) {
        DepoisDoItem(t);
        R::ImprimeRodapePristanoAvulsa(t);
    }));
    EXPECT_TRUE(tela->Diversos);
    EXPECT_EQ(At(42, 103), u"DIVERSOS");
    EXPECT_EQ(At(44, 98), u"DIVERSOS");
}

// The number of characters looked at is the trimmed length, but counting starts at the untrimmed
// beginning, so leading blanks push the end of the text out of reach. "   ab\ncd" has a trimmed
// length of 5 and its break is the sixth character, so it stays. In "   a\nbcd" the break is the
// fifth and becomes a blank. Each character of "\r\n" gives its own blank.
TEST_F(RotinasTest, TrocaQuebraLinhaScansOnlyTheTrimmedLength) {
    const struct {
        QString texto, esperado;
    } casos[] = {
        {QStringLiteral("a\r\nb"), QStringLiteral("a  b")},
        {QStringLiteral("   ab\ncd"), QStringLiteral("   ab\ncd")},
        {QStringLiteral("   a\nbcd"), QStringLiteral("   a bcd")},
        {QString(), QString()},
    };
    for (const auto& c : casos) EXPECT_EQ(R::TrocaQuebraLinhaAvulsa(variavel, c.texto), c.esperado) << c.texto.toStdString();
}

TEST_F(RotinasTest, ANegativeShiftDropsWhatFallsLeftOfColumnOneAndShiftsTheRest) {
    Linha(1);
    // The billing method variant puts the invoices at column 24, the series at 44 and the weight
    // at 66. Shifted by -30, the invoices would start at -6 and are dropped, while the others move
    // to 14 and 36.
    MetodoC(true);
    tela->DeslocamentoColuna = -30;
    tela->TotalPeso = 10;
    ASSERT_FALSE(Imprime(R::ImprimeRodapeSelvonoAvulsa));
    EXPECT_EQ(At(23, 14), u"1");                 // the series, 44 - 30
    EXPECT_EQ(At(23, 36).trimmed(), u"10,000");  // the weight, 66 - 30
    // Searches the whole line, so the dropped text may not turn up at another column either, such
    // as the first.
    for (int coluna = 1; coluna <= 142; ++coluna) EXPECT_NE(At(23, coluna), u"501") << coluna;
}

// One position of each block per choice of billing method (M) and certificate
// data (D); the date is the fixed clock's, Gelmonte's the invoice's issue date.
struct CasoBloco {
    const char* nome;
    void (*bloco)(R::Tela&);
    bool m, d;
    int linha, coluna;
    const char* texto;
};

class BlocoTest : public CertificadoAvulsoFixture, public ::testing::WithParamInterface<CasoBloco> {};

TEST_P(BlocoTest, PrintsAtThePlaceOfItsVariant) {
    const CasoBloco& c = GetParam();
    Linha(1);
    MetodoC(c.m);
    DadosCertificado(c.d);
    tela->meio = QStringLiteral("CAMINHAO");
    // The block is called alone, with no layout before it to add up the weight or store the
    // reference consignee, so the test supplies both.
    tela->TotalPeso = 1234.5;
    tela->ConsignatarioReferencia = QStringLiteral("MERCADO A");
    ASSERT_FALSE(Imprime(c.bloco));
    // As the page shows it: a later text's characters print over what stood there,
    // its blanks leave it (a blank of the text may show an earlier character).
    const QString esperado = QString::fromUtf8(c.texto);
    // The grid is the first page of the first document as lines of text. Its lists count from 0
    // while lines and columns count from 1, hence the two - 1.
    const QString impresso = saida->Grid(0).at(0).split(u'\n').at(c.linha - 1).mid(c.coluna - 1, esperado.size());
    // mid returns fewer characters when the line ends early; stopping here keeps the loop from
    // reading past the end.
    ASSERT_EQ(impresso.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) {
        if (esperado[i] == u' ') continue;
        EXPECT_EQ(impresso[i], esperado[i]) << "column " << c.coluna + i << " of " << impresso.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BlocoTest,
    ::testing::Values(
        CasoBloco{"SelvonoM", R::ImprimeRodapeSelvonoAvulsa, true, false, 23, 24, "501"},
        CasoBloco{"SelvonoO", R::ImprimeRodapeSelvonoAvulsa, false, false, 23, 32, "501"},
        CasoBloco{"SelvonoMRemetente", R::ImprimeRodapeSelvonoAvulsa, true, false, 26, 95, "QUELVAR ALIMENTOS"},
        CasoBloco{"SelvonoOConsignatario", R::ImprimeRodapeSelvonoAvulsa, false, false, 26, 95, "MERCADO A"},
        CasoBloco{"SelvonoDTransporte", R::ImprimeRodapeSelvonoAvulsa, false, true, 29, 39, "Rodoviário - CAMINHAO"},
        CasoBloco{"SelvonoDEmpresa", R::ImprimeRodapeSelvonoAvulsa, true, true, 28, 103, "EMPRESA DO HOST"},
        CasoBloco{"SelvonoOAno", R::ImprimeRodapeSelvonoAvulsa, false, false, 34, 135, "2024"},
        CasoBloco{"HexandoMPeso", R::ImprimeRodapeHexandoAvulsa, true, false, 23, 71, "      1.234,500"},
        CasoBloco{"HexandoMOrigem", R::ImprimeRodapeHexandoAvulsa, true, false, 26, 41, "FRIGORIFICO- S.I.F 99"},
        CasoBloco{"HexandoOTransporte", R::ImprimeRodapeHexandoAvulsa, false, false, 28, 35, "CAMINHAO"},
        CasoBloco{"HexandoDCidade", R::ImprimeRodapeHexandoAvulsa, false, true, 26, 37, "SINOP - MT"},
        CasoBloco{"PristanoOrigem", R::ImprimeRodapePristanoAvulsa, false, false, 43, 41, "FRIGORIFICO- S.I.F 99"},
        CasoBloco{"PristanoDEmpresa", R::ImprimeRodapePristanoAvulsa, true, true, 43, 41, "EMPRESA DO HOST"},
        CasoBloco{"PristanoMes", R::ImprimeRodapePristanoAvulsa, true, false, 51, 125, "Março"},
        CasoBloco{"GelmonteIdentificacao", R::ImprimeRodapeGelmonteAvulsa, false, false, 28, 26, "GELMONTE - S.I.F.: 0000"},
        CasoBloco{"GelmonteDia", R::ImprimeRodapeGelmonteAvulsa, true, false, 35, 73, "09"},
        CasoBloco{"GelmonteMes", R::ImprimeRodapeGelmonteAvulsa, false, true, 35, 96, "Julho"},
        CasoBloco{"GelmonteDTransporte", R::ImprimeRodapeGelmonteAvulsa, false, true, 30, 39, "Rodoviário - CAMINHAO"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace certificadoavulso
