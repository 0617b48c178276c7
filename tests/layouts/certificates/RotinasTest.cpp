// The certificate screen's routines: the once-per-run "DIVERSOS" decision, the
// line-break folding, and the number formats the certificates share.
#include "TelaFalsa.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"

namespace certificadofixture {
namespace {

using U_CertificadoInspecao::ComparaConsignatarioDestino;

// Puts the report on a row of the case's choice next to a fixed reference pair, so that each case
// only has to say how the row differs from A / X.
class ComparaTest : public CertificadoFixture {
protected:
    // The screen's reference pair A / X, the report standing on `consignatario`/`destino`.
    void Relatorio(const QString& consignatario, const QString& destino) {
        Linha(1, {{"CONSIGNATARIO", consignatario}, {"DESTINO", destino}});
        // Opened only after the insert, so that the query stands on the new row when the routine
        // reads it.
        tela->relatorio.Open();
        tela->ConsignatarioReferencia = QStringLiteral("A");
        tela->DestinoReferencia = QStringLiteral("X");
    }
};

// One different name is not enough, and neither are two in a run of a single record: B / Y gives
// "DIVERSOS" with 3 records but not with 1.
TEST_F(ComparaTest, TheFirstCallDecidesOnlyWhenBothDifferInARunOfSeveral) {
    const struct {
        const char* consignatario;
        const char* destino;
        int registros;
        bool diversos;
    } casos[] = {
        {"B", "Y", 3, true}, {"B", "X", 3, false}, {"A", "Y", 3, false}, {"A", "X", 3, false}, {"B", "Y", 1, false},
        {"a", "x", 2, true},  // exact comparison: letter case counts
    };
    for (const auto& c : casos) {
        // Relatorio inserts row 1 and opens the query again, so each case has to start from an
        // empty table and a closed report.
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        tela->relatorio.Close();
        Relatorio(QString::fromLatin1(c.consignatario), QString::fromLatin1(c.destino));
        tela->QuantidadeRegistros = c.registros;
        tela->DiversosDefinido = false;
        // Starts as the opposite of the expected result, so the check passes only if the call
        // really sets the flag.
        tela->Diversos = !c.diversos;
        ComparaConsignatarioDestino(*tela);
        EXPECT_EQ(tela->Diversos, c.diversos) << c.consignatario << c.destino << c.registros;
        EXPECT_TRUE(tela->DiversosDefinido);
        EXPECT_EQ(tela->ConsignatarioAtual, QString::fromLatin1(c.consignatario));
        EXPECT_EQ(tela->DestinoAtual, QString::fromLatin1(c.destino));
    }
}

TEST_F(ComparaTest, ALaterCallFollowsTheRowsButKeepsTheDecision) {
    Relatorio(QStringLiteral("A"), QStringLiteral("X"));
    Linha(2, {{"CONSIGNATARIO", u"B"}, {"DESTINO", u"Y"}});
    // The second row was inserted after the query had been opened, so it is reopened to include
    // it.
    tela->relatorio.Close();
    tela->relatorio.Open();
    tela->QuantidadeRegistros = 3;
    ComparaConsignatarioDestino(*tela);
    EXPECT_FALSE(tela->Diversos);
    // Row B / Y differs from A / X in both names in a run of 3, so a fresh decision would say
    // true. The flag stays false because the first row has already decided, while the current pair
    // still moves on.
    tela->relatorio.Next();
    ComparaConsignatarioDestino(*tela);
    EXPECT_FALSE(tela->Diversos);
    EXPECT_EQ(tela->ConsignatarioAtual, QStringLiteral("B"));
    EXPECT_EQ(tela->DestinoAtual, QStringLiteral("Y"));
}

// Under METODO_C the reference pair is the layout's starting pair at every call,
// also once the decision stands; any other setting, a null or no row leaves the
// screen's pair alone.
TEST_F(ComparaTest, MetodoCTakesTheReferenceFromTheStartingPairAtEveryCall) {
    const struct {
        db::Value valor;
        bool linha;
        const char* referencia;
        bool diversos;
    } casos[] = {
        {u"METODO_C", true, "B", false}, {u"METODO_A", true, "A", true}, {db::Value(), true, "A", true},
        {u"METODO_C", false, "A", true},
    };
    // The row is B / Y each time. Under METODO_C the reference becomes B / Y too, so nothing
    // differs; otherwise it stays A / X, both names differ and the run is "DIVERSOS".
    for (const auto& c : casos) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        tela->relatorio.Close();
        Configuracao(c.valor, c.linha);
        Relatorio(QStringLiteral("B"), QStringLiteral("Y"));
        tela->QuantidadeRegistros = 2;
        tela->DiversosDefinido = false;
        tela->ConsignatarioInicial = QStringLiteral("B");
        tela->DestinoInicial = QStringLiteral("Y");
        ComparaConsignatarioDestino(*tela);
        EXPECT_EQ(tela->Diversos, c.diversos) << c.valor.AsString().toStdString() << c.linha;
        EXPECT_EQ(tela->ConsignatarioReferencia, QString::fromLatin1(c.referencia));
        // A new starting pair after the decision: under METODO_C the reference must move to C / Z,
        // yet Diversos stays false although B / Y now differs from it in both names.
        tela->ConsignatarioInicial = QStringLiteral("C");
        tela->DestinoInicial = QStringLiteral("Z");
        ComparaConsignatarioDestino(*tela);
        EXPECT_EQ(tela->ConsignatarioReferencia, QString::fromLatin1(c.referencia[0] == 'B' ? "C" : "A"));
        EXPECT_EQ(tela->DestinoReferencia, QString::fromLatin1(c.referencia[0] == 'B' ? "Z" : "X"));
        EXPECT_EQ(tela->Diversos, c.diversos);
    }
}

// The trimmed length is counted from the start of the untrimmed text, so leading blanks use up
// part of it. "  a\r\nb" trims to 4 characters, and the first 4 of the text end between \r and \n:
// only the \r becomes a blank. Each break character gives one blank, hence two for a full break.
TEST(TrocaQuebraLinha, BreaksWithinTheTrimmedLengthBecomeBlanks) {
    const struct {
        QString texto, resultado;
    } casos[] = {
        {QStringLiteral("ab\r\ncd"), QStringLiteral("ab  cd")},
        // the trimmed length (6) stops two short of the last break
        {QStringLiteral("  ab\r\ncd\r\n"), QStringLiteral("  ab  cd\r\n")},
        {QStringLiteral("  a\r\nb"), QStringLiteral("  a \nb")},
        {QStringLiteral("ab\r\n"), QStringLiteral("ab\r\n")},
        {QString(), QString()},
        {QStringLiteral(" \r\n "), QStringLiteral(" \r\n ")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(U_CertificadoInspecao::TrocaQuebras(c.texto), c.resultado) << c.texto.toStdString();
}

// Weights have three decimals in 15 columns; quantities have two and their totals three,
// right-aligned in the width passed in. Copies are padded to two digits.
TEST(CertificadoFormatos, BrazilianWeightsQuantitiesAndCopies) {
    using namespace U_CertificadoConvencoes;
    EXPECT_EQ(Peso(1234.5), QStringLiteral("      1.234,500"));
    EXPECT_EQ(Quantidade(12, 9), QStringLiteral("    12,00"));
    EXPECT_EQ(QuantidadeTotal(12, 9), QStringLiteral("   12,000"));
    EXPECT_EQ(Vias(3), QStringLiteral("03"));
    EXPECT_EQ(Vias(0), QStringLiteral("00"));
}

}  // namespace
}  // namespace certificadofixture
