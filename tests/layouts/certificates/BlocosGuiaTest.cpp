// The certificate screen's data blocks of transit-guide pages: the full block at
// the Hexando and Selvono positions in both variants of calculo_faturamento, the
// short block at the Resumido and Quebral positions, the lists of inspection
// numbers and the column origin they move.
#include <QDate>
#include <stdexcept>

#include "PequenosFixture.h"
#include "Rotinas.h"
#include "U_CertificadoInspecao.h"
#include "framework/U_TARVO.h"

namespace certificadofixture {
namespace {

const Layout Hexando = U_CertificadoInspecao::ImprimeBlocoGuiaHexando;
const Layout Selvono = U_CertificadoInspecao::ImprimeBlocoGuiaSelvono;
const Layout Resumido = U_CertificadoInspecao::ImprimeBlocoGuiaResumido;
const Layout Quebral = U_CertificadoInspecao::ImprimeBlocoGuiaQuebral;

QString Cidade() { return Rotinas::PreencheEsquerda(QStringLiteral("SINOP"), 24); }

class BlocosGuiaTest : public PequenosFixture {
protected:
    BlocosGuiaTest() {
        Produto(1);
        Sifs({QStringLiteral("2150"), QStringLiteral("3317"), QStringLiteral("4410")});
        tela->TotalPeso = 1234.5;
        tela->TotalQuantidade = 12;
        tela->PesoAcumulado = 20;
        tela->QuantidadeAcumulada = 4;
        tela->ConsignatarioReferencia = QStringLiteral("REFERENCIA");
        tela->horaLacre = 0.5;
    }
};

TEST_F(BlocosGuiaTest, FullBlockStandardVariantAtTheHexandoPositionsMovedByTheColumnOrigin) {
    tela->ColunaInicial = 2;
    ASSERT_FALSE(Imprime(Hexando));
    const int c = 2;
    Confere({
        {23, 25 + c, QStringLiteral("501 a 502")}, {23, 55 + c, QStringLiteral("0")}, {23, 71 + c, Peso(1234.5)},
        {23, 92 + c, Quantidade(12, 9)}, {23, 107 + c, QStringLiteral("0 GRAUS")},
        {24, 31 + c, QStringLiteral("SINOP - MT")}, {24, 95 + c, QStringLiteral("SELVONO ALIMENTOS")},
        {25, 28 + c, QStringLiteral("SELVONO")}, {25, 98 + c, QStringLiteral("REFERENCIA")},
        {26, 39 + c, QStringLiteral("FRIGORIFICO SINOP")}, {26, 45 + c, QString()},
        {26, 52 + c, QStringLiteral(",2150")}, {26, 57 + c, QStringLiteral(",3317")}, {26, 62 + c, QStringLiteral(",4410")},
        {26, 97 + c, QStringLiteral("SELVONO EMBARQUE")},
        {27, 30 + c, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {27, 92 + c, QStringLiteral("CUIABA - MT")},
        {28, 96 + c, QStringLiteral("L-77")}, {28, 40 + c, QStringLiteral("12:00:00")}, {29, 75 + c, QStringLiteral("03")},
        {30, 15 + c, QString()}, {33, 45 + c, Cidade(), 16}, {33, 86 + c, QStringLiteral("05"), 16},
        {33, 96 + c, QStringLiteral("Março"), 16}, {34, 125 + c, QStringLiteral("2024"), 16},
    });
    EXPECT_EQ(tela->ColunaInicial, 2);
    EXPECT_EQ(tela->TotalPeso, 1234.5) << "the standard variant prints the totals the screen holds";
}

// Under METODO_C: the handed-over totals, "S.I.F." then the numbers one blank
// apart from its last column, no establishment of origin, the observation.
TEST_F(BlocosGuiaTest, FullBlockMetodoCAtTheSelvonoPositions) {
    Configuracao(u"METODO_C");
    const QString observacao = QString(40, u'a') + QStringLiteral("\r\n") + QString(40, u'b') + QString(118, u'c');
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET OBSERVACAO_CERTIFICADO = '%1'").arg(observacao));
    ASSERT_FALSE(Imprime(Selvono));
    Confere({
        {23, 25, QStringLiteral("501 a 502")}, {23, 49, QStringLiteral("0")}, {23, 71, Peso(20)}, {23, 92, Quantidade(4, 9)},
        {26, 31, QStringLiteral("SINOP - MT")}, {26, 95, QStringLiteral("SELVONO ALIMENTOS")},
        {27, 28, QStringLiteral("SELVONO")}, {27, 98, QStringLiteral("REFERENCIA")}, {28, 39, QString()},
        {28, 52, QStringLiteral("S.I.F.")}, {28, 58, QStringLiteral(" 2150")}, {28, 63, QStringLiteral(" 3317")},
        {28, 68, QStringLiteral(" 4410")}, {28, 97, QStringLiteral("SELVONO EMBARQUE")},
        {29, 30, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {29, 92, QStringLiteral("CUIABA - MT")},
        {30, 96, QStringLiteral("L-77")}, {31, 40, QStringLiteral("12:00:00")}, {31, 80, QStringLiteral("03")},
        {32, 75, QString()},
        {32, 15, QString(40, u'a') + QStringLiteral("  ") + QString(40, u'b')}, {33, 15, QString(82, u'c')},
        {34, 45, Cidade(), 16}, {34, 90, QStringLiteral("05"), 16}, {34, 100, QStringLiteral("Março"), 16},
        {34, 130, QStringLiteral("2024"), 16}, {33, 45, QString()},
    });
    EXPECT_EQ(tela->TotalPeso, 20);
    EXPECT_EQ(tela->TotalQuantidade, 4);
}

TEST_F(BlocosGuiaTest, FullBlockObservationOfOneLineAndTheTransferEdits) {
    Configuracao(u"METODO_C");
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET OBSERVACAO_CERTIFICADO = ' %1'").arg(QString(82, u'x')));
    tela->transferencia = true;
    tela->tPonto = QStringLiteral("PONTO T");
    tela->tRemetente = QStringLiteral("REMETENTE T");
    tela->tOrigem = QStringLiteral("ORIGEM T");
    ASSERT_FALSE(Imprime(Hexando));
    Confere({{30, 15, QString(81, u'x')}, {31, 15, QStringLiteral("x")}, {24, 31, QStringLiteral("PONTO T")},
             {24, 95, QStringLiteral("REMETENTE T")}, {25, 28, QString()}, {26, 39, QStringLiteral("ORIGEM T")},
             {26, 97, QString()}});

    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET OBSERVACAO_CERTIFICADO = '%1'").arg(QString(82, u'y')));
    ASSERT_FALSE(Imprime(Hexando));
    Confere({{30, 15, QString(82, u'y')}, {31, 15, QString()}});
}

// Without inspection numbers the standard block prints nothing after the
// origin, the METODO_C block only "S.I.F."; the origin is back in both.
TEST_F(BlocosGuiaTest, AnEmptyInspectionListLeavesTheColumnOrigin) {
    Sifs({});
    for (const char* variante : {"METODO_A", "METODO_C"}) {
        Configuracao(QString::fromLatin1(variante));
        tela->ColunaInicial = 4;
        ASSERT_FALSE(Imprime(Hexando)) << variante;
        EXPECT_EQ(tela->ColunaInicial, 4) << variante;
        // From the origin's column up to the shipper's.
        EXPECT_EQ(Grade(26, 39 + 4, 97 - 39).trimmed(), QString::fromLatin1(variante[7] == 'C' ? "S.I.F." : "FRIGORIFICO SINOP"))
            << variante;
    }
}

TEST_F(BlocosGuiaTest, WithoutConfigurationRowTheFullBlockIsTheStandardOne) {
    Configuracao(db::Value(), false);
    ASSERT_FALSE(Imprime(Hexando));
    EXPECT_EQ(At(26, 52), QStringLiteral(",2150"));
    EXPECT_EQ(At(23, 71), Peso(1234.5));
    EXPECT_EQ(At(34, 125), QStringLiteral("2024"));
}

// A failure inside the list leaves the column origin where the list had moved it.
TEST_F(BlocosGuiaTest, AFailureInsideTheInspectionListLeavesTheOriginMoved) {
    tela->rd1.OnError = [](const QString& erro) {
        if (erro == print::TextPrinter::ErroPosicao(26, 157)) throw std::runtime_error("fora da linha");
    };
    tela->ColunaInicial = 100;  // the second number at 157, one past the line
    EXPECT_EQ(Imprime(Hexando), QStringLiteral("fora da linha"));
    EXPECT_EQ(tela->ColunaInicial, 105);
}

TEST_F(BlocosGuiaTest, ShortBlocksAtTheResumidoAndQuebralPositions) {
    const struct {
        const char* nome;
        Layout bloco;
        std::vector<Esperado> esperados;
    } casos[] = {
        {"Resumido", Resumido,
         {{22, 25, QStringLiteral("501 a 502")}, {22, 49, QStringLiteral("0")}, {22, 71, Peso(1234.5)},
          {22, 92, Quantidade(12, 9)}, {22, 107, QStringLiteral("0 GRAUS")}, {25, 31, QStringLiteral("SINOP - MT")},
          {25, 95, QStringLiteral("SELVONO ALIMENTOS")}, {26, 31, QStringLiteral("SELVONO")},
          {26, 95, QStringLiteral("REFERENCIA")}, {28, 31, QStringLiteral("SELVONO - S.I.F 1234")},
          {28, 95, QStringLiteral("SELVONO EMBARQUE")}, {29, 30, QStringLiteral("RODOVIARIO - PLACA: ABC1234")},
          {29, 95, QStringLiteral("CUIABA - MT")}, {30, 40, QStringLiteral("14:30")}, {31, 40, QStringLiteral("12:00:00")},
          {31, 96, QStringLiteral("L-77 / S.I.F 1234")}, {33, 71, QStringLiteral("03")}, {36, 48, Cidade(), 16},
          {36, 92, QStringLiteral("05"), 16}, {36, 104, QStringLiteral("Março"), 16}, {36, 134, QStringLiteral("24"), 16}}},
        {"Quebral", Quebral,
         {{27, 26, QStringLiteral("501 a 502")}, {27, 53, QStringLiteral("0")}, {27, 80, Peso(1234.5)},
          {27, 101, Quantidade(12, 9)}, {27, 116, QStringLiteral("0 GRAUS")}, {29, 40, QStringLiteral("SINOP - MT")},
          {29, 104, QStringLiteral("SELVONO ALIMENTOS")}, {30, 40, QStringLiteral("MARCA T")},
          {30, 104, QStringLiteral("REFERENCIA")}, {31, 40, QStringLiteral(" - S.I.F 1234")},
          {31, 104, QStringLiteral("SELVONO EMBARQUE")}, {32, 39, QStringLiteral("RODOVIARIO - PLACA: ABC1234")},
          {32, 104, QStringLiteral("CUIABA - MT")}, {33, 49, QStringLiteral("14:30")},
          {33, 105, QStringLiteral("L-77 / S.I.F 1234")}, {34, 89, QStringLiteral("03")}, {40, 49, Cidade(), 16},
          {40, 99, QStringLiteral("05"), 16}, {40, 113, QStringLiteral("Março"), 16}, {40, 143, QStringLiteral("24"), 16}}},
    };
    // The short blocks take no transfer edit but Quebral's brand, and no setting.
    Configuracao(u"METODO_C");
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET ESTABELECIMENTO_ORIGEM = NULL"));
    tela->transferencia = true;
    tela->tMarca = QStringLiteral("MARCA T");
    tela->tPonto = QStringLiteral("PONTO T");
    for (const auto& c : casos) {
        ASSERT_FALSE(Imprime(c.bloco)) << c.nome;
        Confere(c.esperados, 1, c.nome);
        EXPECT_EQ(tela->TotalPeso, 1234.5) << c.nome;
    }
    // Quebral's two seal times share one place: the screen's over the report's.
    EXPECT_EQ(Grade(33, 49, 8), QStringLiteral("12:00:00"));
}

// A seal time of 00:00 prints no screen time; the short blocks still print the
// report's HORA_LACRE. In 2026 the short blocks' year is "26".
TEST_F(BlocosGuiaTest, NoSealTimeAndTheTwoDigitYear) {
    tela->horaLacre = 0;
    U_TARVO::DefineRelogioLocal([] { return QDateTime(QDate(2026, 11, 9), QTime(8, 0)); });
    ASSERT_FALSE(Imprime(Hexando));
    EXPECT_EQ(At(28, 40), QString());
    ASSERT_FALSE(Imprime(Resumido));
    Confere({{30, 40, QStringLiteral("14:30")}, {31, 40, QString()}, {36, 134, QStringLiteral("26"), 16},
             {36, 104, QStringLiteral("Novembro"), 16}});
    ASSERT_FALSE(Imprime(Quebral));
    EXPECT_EQ(Grade(33, 49, 8), QStringLiteral("14:30   "));
}

// A typed consignee of blanks prints as typed, over "DIVERSOS" and the
// reference; an empty one gives way to "DIVERSOS", then to the reference.
TEST_F(BlocosGuiaTest, ConsigneeAndDestinationPrecedence) {
    const struct {
        QString digitado;
        bool diversos;
        QString consignatario, destino;
    } casos[] = {
        {QStringLiteral("   "), true, QStringLiteral("   "), QStringLiteral("DIVERSOS")},
        {QString(), true, QStringLiteral("DIVERSOS"), QStringLiteral("DIVERSOS")},
        {QString(), false, QStringLiteral("REFERENCIA"), QStringLiteral("CUIABA - MT")},
    };
    for (const auto& c : casos)
        for (Layout bloco : {Hexando, Resumido}) {
            tela->consignatario = c.digitado;
            tela->Diversos = c.diversos;
            ASSERT_FALSE(Imprime(bloco));
            const bool hexando = bloco == Hexando;
            EXPECT_EQ(At(hexando ? 25 : 26, hexando ? 98 : 95), c.consignatario);
            EXPECT_EQ(At(hexando ? 27 : 29, hexando ? 92 : 95), c.destino);
        }
}

// On the screen's form of 136 columns only Quebral's year lies past the line:
// it is dropped and reported to the printer's error event.
TEST_F(BlocosGuiaTest, OnlyTheQuebralYearLiesPast136Columns) {
    QStringList erros;
    tela->rd1.TamanhoQteColunas = 136;
    tela->rd1.OnError = [&](const QString& erro) { erros << erro; };
    for (const char* variante : {"METODO_A", "METODO_C"}) {
        Configuracao(QString::fromLatin1(variante));
        for (Layout bloco : {Hexando, Selvono, Resumido}) ASSERT_FALSE(Imprime(bloco));
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u' ').toStdString();
    ASSERT_FALSE(Imprime(Quebral));
    EXPECT_EQ(erros, QStringList{print::TextPrinter::ErroPosicao(40, 143)});
    EXPECT_EQ(At(40, 143), QString());
}

}  // namespace
}  // namespace certificadofixture
