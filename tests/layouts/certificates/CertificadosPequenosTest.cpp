// The small certificates, Selvono and Pristano, on the certificate screen: rows
// page by page, "FINALIZADO" and "CONTINUA...", the observation slices and
// lines, the data blocks of each variant, and the batch stamp.
#include <QDate>
#include <set>

#include "PequenosFixture.h"
#include "Posicoes.h"
#include "Rotinas.h"
#include "U_ImpressaoCertificadoSanitarioPristano.h"
#include "U_Impressao_Certificado_Sanitario_Selvono.h"

namespace certificadofixture {
namespace {

const Layout Selvono = U_Impressao_Certificado_Sanitario_Selvono::impressao_certificado_sanitario_selvono;
const Layout Pristano = U_ImpressaoCertificadoSanitarioPristano::impressao_certificado_sanitario_pristano;

// Starts each test with one inspection number, a reference consignee, a general observation and a
// seal time; the tests add the rows, the configuration and the memo they need.
class CertificadosPequenosTest : public PequenosFixture {
protected:
    CertificadosPequenosTest() {
        Sifs({QStringLiteral("2150")});
        tela->ConsignatarioReferencia = QStringLiteral("REFERENCIA");
        tela->obsGeral = QStringLiteral("OBS GERAL");
        // The time is a fraction of a day: 0.5 prints as "12:00:00".
        tela->horaLacre = 0.5;
    }
};

TEST_F(CertificadosPequenosTest, SelvonoStandardRowsAndBlockWithAndWithoutTheCertificateData) {
    Produtos(2);
    // The rows add up to 20 and 4, while the screen holds 99 and 7. The block must show 99 and 7,
    // which proves that the standard variant prints the screen's totals and does not sum the rows.
    tela->TotalPeso = 99;
    tela->TotalQuantidade = 7;
    const std::vector<Esperado> sempre{
        {12, 20, QStringLiteral("PRODUTO 1")}, {12, 98, Peso(10)}, {12, 117, Quantidade(2, 12)}, {12, 137, QStringLiteral("CAIXA")},
        {13, 20, QStringLiteral("PRODUTO 2")}, {14, 15, Asteriscos(89), 16}, {15, 15, QString()},
        {23, 77, Peso(99)}, {23, 97, Quantidade(7, 10)}, {23, 30, QStringLiteral("501 a 502")}, {23, 60, QStringLiteral("0")},
        {23, 113, QStringLiteral("0 GRAUS")}, {25, 15, QStringLiteral("OBS GERAL"), 8}, {27, 33, QStringLiteral("SELVONO")},
        {27, 103, QStringLiteral("REFERENCIA")}, {28, 52, QStringLiteral(" 2150")}, {29, 96, QStringLiteral("CUIABA - MT")},
        {30, 47, QStringLiteral("12:00:00")}, {30, 100, QStringLiteral("L-77")}, {31, 87, QStringLiteral("03")},
        {34, 94, QStringLiteral("01"), 16}, {34, 106, QStringLiteral("Abril"), 16}, {34, 135, QStringLiteral("2024"), 16},
        {22, 80, QString()}, {25, 28, QString()}, {27, 36, QString()},
    };
    const struct {
        int dados;
        std::vector<Esperado> esperados;
    } casos[] = {
        {0, {{29, 35, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {34, 55, QStringLiteral("SINOP - MT"), 16},
             {26, 37, QString()}, {28, 47, QString()}}},
        {1, {{26, 37, QStringLiteral("SINOP - MT")}, {26, 103, QStringLiteral("QUELVAR ALIMENTOS")},
             {28, 47, QStringLiteral("S.I.F. 1234")}, {28, 103, QStringLiteral("QUELVAR ALIMENTOS")},
             {29, 39, QStringLiteral("Rodoviário - RODOVIARIO - PLACA: ABC1234")}, {29, 35, QString()}, {34, 55, QString()}}},
    };
    for (const auto& c : casos) {
        Parametros(c.dados, 0);
        ASSERT_FALSE(ImprimePequeno(Selvono));
        EXPECT_EQ(Paginas(), 1);
        Confere(sempre, 1, c.dados ? "with data" : "without data");
        Confere(c.esperados, 1, c.dados ? "with data" : "without data");
    }
}

// Under METODO_C the rows move 10 columns left and every block shows "Totais"
// and the totals of its own page: 11 rows break after the tenth. The reference
// consignee follows the run's first row.
TEST_F(CertificadosPequenosTest, SelvonoMetodoCElevenRows) {
    Configuracao(u"METODO_C");
    Produtos(11);
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET OBSERVACAO_CERTIFICADO = 'VIA FRIGORIFICADA'"));
    tela->vias = 0;
    ASSERT_FALSE(ImprimePequeno(Selvono));
    ASSERT_EQ(Paginas(), 2);
    Confere({{12, 10, QStringLiteral("PRODUTO 1")}, {21, 10, QStringLiteral("PRODUTO 10")}, {21, 88, Peso(10)},
             {21, 107, Quantidade(2, 12)}, {21, 127, QStringLiteral("CAIXA")}, {21, 130, QStringLiteral("CONTINUA...")},
             {22, 80, QStringLiteral("Totais")}, {22, 88, Peso(100)}, {22, 107, Quantidade(20, 12)}},
            1);
    Confere({{12, 10, QStringLiteral("PRODUTO 11")}, {12, 130, QStringLiteral("FINALIZADO   ")}, {13, 5, Asteriscos(89), 16},
             {22, 80, QStringLiteral("Totais")}, {22, 88, Peso(10)}, {22, 107, Quantidade(2, 12)},
             {23, 25, QStringLiteral("501 a 502")}, {23, 75, QStringLiteral("0")}, {23, 129, QStringLiteral("0 GRAUS")},
             {24, 5, QStringLiteral("OBS GERAL"), 8}, {25, 28, QStringLiteral("SINOP - MT")},
             {25, 92, QStringLiteral("SELVONO ALIMENTOS")}, {26, 27, QStringLiteral("SELVONO")},
             {26, 96, QStringLiteral("MERCADO A")}, {27, 36, QStringLiteral("FRIGORIFICO SINOP")},
             {27, 93, QStringLiteral("SELVONO EMBARQUE")}, {27, 52, QStringLiteral("S.I.F.")}, {27, 58, QStringLiteral(" 2150")},
             {28, 27, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {28, 88, QStringLiteral("CUIABA - MT")},
             {29, 74, QStringLiteral("VIA FRIGORIFICADA")}, {29, 39, QStringLiteral("12:00:00")}, {30, 20, QStringLiteral("L-77")},
             {31, 93, QString()}, {33, 71, QStringLiteral("SINOP - MT"), 16}, {33, 109, QStringLiteral("01"), 16},
             {33, 121, QStringLiteral("Abril"), 16}, {33, 150, QStringLiteral("2024"), 16}},
            2);
}

// Ten rows fill the page: "FINALIZADO" beside the tenth. A memo then needs a new
// page, "CONTINUA..." over "FINALIZADO"; without one the block closes the page.
TEST_F(CertificadosPequenosTest, SelvonoTenRowsWithAndWithoutMemo) {
    Produtos(10);
    ASSERT_FALSE(ImprimePequeno(Selvono));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(21, 140), QStringLiteral("FINALIZADO   "));
    // The separator is the only source of '*' in this layout, so its absence shows that a page
    // filled by its tenth row gets none.
    EXPECT_FALSE(Pagina(1).join(u'\n').contains(u'*'));

    Tela().memo.texto = QStringLiteral("AB");
    ASSERT_FALSE(ImprimePequeno(Selvono));
    ASSERT_EQ(Paginas(), 2);
    // Both marks start at column 140, so the check reads the characters left standing on the page
    // instead of asking for one text by its position.
    EXPECT_EQ(Grade(21, 140, 11), QStringLiteral("CONTINUA..."));
    Confere({{12, 15, QStringLiteral("AB")}, {12, 20, QString()}}, 2);
    EXPECT_FALSE(Pagina(2).join(u'\n').contains(u'*')) << "no separator on a fresh page";
}

// The observation is cut into slices of 126 characters, at most three, and a slice needs two
// characters to be printed. So 1 character prints nothing, 253 print two slices, 254 add a third
// of "cc", and of 400 the last 22 stay out because three slices end at 378.
TEST_F(CertificadosPequenosTest, SelvonoObservationSlices) {
    const QString texto = QString(126, u'a') + QString(126, u'b') + QString(126, u'c') + QString(22, u'd');
    const struct {
        int tamanho;
        QStringList fatias;
    } casos[] = {
        {1, {}},
        {126, {QString(126, u'a')}},
        {253, {QString(126, u'a'), QString(126, u'b')}},
        {254, {QString(126, u'a'), QString(126, u'b'), QStringLiteral("cc")}},
        {400, {QString(126, u'a'), QString(126, u'b'), QString(126, u'c')}},
    };
    Produtos(1);
    for (const auto& c : casos) {
        Tela().memo.texto = texto.left(c.tamanho);
        ASSERT_FALSE(ImprimePequeno(Selvono));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(At(14 + i, 15), c.fatias.value(i)) << c.tamanho << " slice " << i + 1;
    }
}

// No rows: no stamp; Selvono prints the slices without a separator, Pristano
// the observation and '*' lines to the end of the body; one block each.
TEST_F(CertificadosPequenosTest, AnEmptyReportPrintsObservationAndOneBlock) {
    // The batch belongs to an order and to the plant that normally gets the stamp, so the empty
    // stamp at the end, after both layouts have run, is due to the report having no rows.
    const double lote = Lote(Pedido(1), QStringLiteral("1234"));
    Tela().memo.texto = QStringLiteral("AB");
    ASSERT_FALSE(ImprimePequeno(Selvono));
    EXPECT_EQ(Paginas(), 1);
    Confere({{12, 15, QStringLiteral("AB")}, {13, 15, QString()}, {23, 77, Peso(0)}});

    ASSERT_FALSE(ImprimePequeno(Pristano));
    EXPECT_EQ(Paginas(), 1);
    Confere({{15, 7, QStringLiteral("OBS: AB") + Asteriscos(143)}, {16, 7, Asteriscos(150)}, {36, 7, Asteriscos(150)},
             {37, 7, QString()}, {38, 93, Peso(0)}});
    EXPECT_EQ(Carimbo(lote), QString());
}

TEST_F(CertificadosPequenosTest, BothStampTheBatchesOfTheRun) {
    const double pedido = Pedido(1);
    // Two batches of the same order that differ only in the plant: the one of plant 1234 must be
    // stamped, the one of 999 must stay untouched.
    const double daPlanta = Lote(pedido, QStringLiteral("1234")), deOutra = Lote(pedido, QStringLiteral("999"));
    Produtos(1);
    tela->NumeroDocumento = 88;
    ASSERT_FALSE(ImprimePequeno(Selvono));
    EXPECT_EQ(Carimbo(daPlanta), QStringLiteral("C88"));
    // Document type 0 stamps "G" where the fixture's type stamps "C". Pristano runs over the batch
    // Selvono has already stamped, so this also shows that a later document replaces the earlier
    // stamp.
    tela->tipoDocumento = 0;
    ASSERT_FALSE(ImprimePequeno(Pristano));
    EXPECT_EQ(Carimbo(daPlanta), QStringLiteral("G88"));
    EXPECT_EQ(Carimbo(deOutra), QString());
}

TEST_F(CertificadosPequenosTest, PristanoBlockInBothVariants) {
    Produtos(2);
    // A set issue date is the one printed: 24 December here, against the 5 March that the
    // whole-form test expects without it.
    tela->dataEmissao = Dias(QDate(2024, 12, 24));
    tela->remetente = QStringLiteral("  ");  // blanks: the first row's sender
    tela->embarcador = QStringLiteral("EMBARCADOR DIGITADO");
    const std::vector<Esperado> sempre{
        {15, 7, QStringLiteral("PRODUTO 1")}, {15, 93, Peso(10)}, {15, 113, Quantidade(2, 12)}, {15, 130, QStringLiteral("CAIXA")},
        {17, 7, Asteriscos(150)},
        {38, 20, QStringLiteral("501 a 502")}, {38, 78, QStringLiteral("0")}, {38, 93, Peso(20)}, {38, 113, QString()},
        {38, 130, QStringLiteral("0 GRAUS")}, {41, 29, QStringLiteral("SINOP - MT")}, {41, 96, QStringLiteral("SELVONO ALIMENTOS")},
        {42, 28, QStringLiteral("SELVONO")}, {42, 98, QStringLiteral("MERCADO A")}, {43, 95, QStringLiteral("EMBARCADOR DIGITADO")},
        {44, 28, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {44, 93, QStringLiteral("CUIABA - MT")},
        {45, 43, QStringLiteral("12:00:00")}, {46, 25, QStringLiteral("L-77")}, {47, 94, QStringLiteral("03")},
        {51, 67, Rotinas::PreencheEsquerda(QStringLiteral("SINOP"), 24), 16}, {51, 115, QStringLiteral("24"), 16},
        {51, 124, QStringLiteral("Dezembro"), 16}, {51, 152, QStringLiteral("2024"), 16},
    };
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET ESTABELECIMENTO_ORIGEM = NULL"));
    for (const char* variante : {"METODO_A", "METODO_C"}) {
        Configuracao(QString::fromLatin1(variante));
        ASSERT_FALSE(ImprimePequeno(Pristano));
        Confere(sempre, 1, variante);
        // Index 7 is the last letter of the variant's name, "A" or "C".
        EXPECT_EQ(At(43, 35), QString::fromLatin1(variante[7] == 'C' ? "" : "SELVONO - S.I.F 1234")) << variante;
    }
}

// A row with a validity text takes a second line; a row begun on line 36 puts
// it on 37, and the next row starts a page, "CONTINUA..." beside that line.
TEST_F(CertificadosPequenosTest, PristanoValidityLinesAndTheirPageBreak) {
    const QString validade = QStringLiteral(" PROD 01/03/2024 VAL 01/06/2024 ");
    for (int n = 1; n <= 13; ++n) Produto(n, {{"PRODUCAO_VALIDADE_PRODUTO", n == 11 ? db::Value() : db::Value(validade)}});
    ASSERT_FALSE(ImprimePequeno(Pristano));
    ASSERT_EQ(Paginas(), 2);
    // The validity text is printed without its outer blanks and filled with '*' to 150 characters.
    const QString linha = validade.trimmed() + Asteriscos(150 - int(validade.trimmed().size()));
    Confere({{15, 7, QStringLiteral("PRODUTO 1")}, {16, 7, linha}, {35, 7, QStringLiteral("PRODUTO 11")},
             {36, 7, QStringLiteral("PRODUTO 12")}, {37, 7, linha}, {37, 135, QStringLiteral("CONTINUA...")},
             {38, 93, Peso(120)}, {42, 98, QStringLiteral("MERCADO A")}},
            1);
    Confere({{15, 7, QStringLiteral("PRODUTO 13")}, {16, 7, linha}, {17, 7, Asteriscos(150)}, {38, 93, Peso(10)}}, 2);

    Tela().validade = false;
    ASSERT_FALSE(ImprimePequeno(Pristano));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(16, 7), QStringLiteral("PRODUTO 2"));
}

TEST_F(CertificadosPequenosTest, PristanoObservationOf148Characters) {
    Produtos(1);
    const QString texto = QString(100, u'a') + QStringLiteral("\r\n") + QString(47, u'b');  // 148 joined
    Tela().memo.texto = texto;
    ASSERT_FALSE(ImprimePequeno(Pristano));
    const QString junta = QStringLiteral("OBS: ") + QString(100, u'a') + u' ' + QString(47, u'b');
    Confere({{16, 7, junta.left(150)}, {17, 7, junta.mid(150) + Asteriscos(147)}, {18, 7, Asteriscos(150)}});
}

// "DIVERSOS" as consignee and destination of either block when the run's
// consignees and destinations differ; a typed consignee still prints.
TEST_F(CertificadosPequenosTest, DiversosAgainstATypedConsignee) {
    Produto(1);
    // The second row differs from the first in consignee and destination. The screen's Diversos
    // flag is not set here, so "DIVERSOS" has to come from the rows and the references.
    Produto(2, {{"CONSIGNATARIO", u"MERCADO B"}, {"DESTINO", u"SINOP - MT"}});
    tela->QuantidadeRegistros = 2;
    tela->ConsignatarioReferencia = QStringLiteral("MERCADO A");
    tela->DestinoReferencia = QStringLiteral("CUIABA - MT");
    const struct {
        Layout layout;
        int linhaConsignatario, colunaConsignatario, linhaDestino, colunaDestino;
    } casos[] = {{Selvono, 27, 103, 29, 96}, {Pristano, 42, 98, 44, 93}};
    for (const auto& c : casos)
        for (const QString& digitado : {QString(), QStringLiteral("DIGITADO")}) {
            tela->consignatario = digitado;
            ASSERT_FALSE(ImprimePequeno(c.layout));
            EXPECT_EQ(At(c.linhaConsignatario, c.colunaConsignatario), digitado.isEmpty() ? QStringLiteral("DIVERSOS") : digitado);
            // The typed consignee replaces "DIVERSOS" only in its own place; the destination keeps
            // it in either case.
            EXPECT_EQ(At(c.linhaDestino, c.colunaDestino), QStringLiteral("DIVERSOS"));
        }
}

// On the screen's form of 136 columns what starts past it is dropped and
// reported to the printer's error event.
TEST_F(CertificadosPequenosTest, WhatLiesPast136ColumnsGoesToTheErrorEvent) {
    std::set<std::pair<int, int>> erros;
    tela->rd1.TamanhoQteColunas = 136;
    tela->rd1.OnError = [&](const QString& erro) {
        // The event hands over only a text, so the place is found by comparing it with the message
        // of every position from column 137 to 156. A message that matches none of them leaves no
        // entry.
        for (int l = 1; l <= 51; ++l)
            for (int c = 137; c <= 156; ++c)
                if (erro == print::TextPrinter::ErroPosicao(l, c)) erros.insert({l, c});
    };
    Produtos(11);
    ASSERT_FALSE(ImprimePequeno(Selvono));
    std::set<std::pair<int, int>> selvono{{21, 140}, {12, 140}};
    for (int l = 12; l <= 21; ++l) selvono.insert({l, 137});
    EXPECT_EQ(erros, selvono);

    erros.clear();
    // The rows now stand 10 columns further left, with the nature at 127 and the marks at 130, so
    // only the year at column 150 still lies past the form.
    Configuracao(u"METODO_C");
    Produtos(1);
    ASSERT_FALSE(ImprimePequeno(Selvono));
    EXPECT_EQ(erros, (std::set<std::pair<int, int>>{{33, 150}}));

    erros.clear();
    ASSERT_FALSE(ImprimePequeno(Pristano));
    EXPECT_EQ(erros, (std::set<std::pair<int, int>>{{51, 152}}));
}

// Selvono's whole form in each variant: rows page by page, "CONTINUA..." and
// "FINALIZADO", separator, observation and each variant's data block.
using posicoes::Direita;

posicoes::Tabela LinhasSelvono(int p, int primeiro, int ultimo, int desvio) {
    posicoes::Tabela t;
    for (int n = primeiro; n <= ultimo; ++n) {
        const int linha = 12 + n - primeiro;
        posicoes::Junta(t, {{p, linha, desvio + 20, QStringLiteral("PRODUTO %1").arg(n)},
                            {p, linha, desvio + 98, Direita(QStringLiteral("10,000"), 15)},
                            {p, linha, desvio + 117, Direita(QStringLiteral("2,00"), 12)},
                            {p, linha, desvio + 137, QStringLiteral("CX")}});
    }
    return t;
}

posicoes::Tabela BlocoSelvonoPadrao(int p, bool dados) {
    posicoes::Tabela t{{p, 22, 80, posicoes::Branco(6)}, {p, 23, 77, Direita(QStringLiteral("99,000"), 15)},
                       {p, 23, 97, Direita(QStringLiteral("7,00"), 10)}, {p, 23, 30, QStringLiteral("501 a 502")},
                       {p, 23, 60, QStringLiteral("7")}, {p, 23, 113, QStringLiteral("-2 C")},
                       {p, 25, 15, QStringLiteral("OBS GERAL")}, {p, 25, 28, posicoes::Branco(60)},
                       {p, 27, 33, QStringLiteral("SELVONO")}, {p, 27, 103, QStringLiteral("REFERENCIA")},
                       {p, 29, 96, QStringLiteral("CUIABA - MT")}, {p, 30, 47, QStringLiteral("12:00:00")},
                       {p, 30, 100, QStringLiteral("L-77")}, {p, 31, 87, QStringLiteral("03")},
                       {p, 34, 94, QStringLiteral("01")}, {p, 34, 106, QStringLiteral("Abril")}, {p, 34, 135, QStringLiteral("2024")}};
    // The "4" expected at column 57 is the last digit of "1234": that text runs from 47 to 57, and
    // the number printed over it covers only 52 to 56.
    if (dados) {
        // "S.I.F. 1234" at 47 lies under the inspection numbers from 52, whose
        // leading blank leaves its dot.
        posicoes::Junta(t, {{p, 26, 37, QStringLiteral("SINOP - MT")}, {p, 26, 103, QStringLiteral("QUELVAR ALIMENTOS")},
                            {p, 28, 47, QStringLiteral("S.I.F.2150")}, {p, 28, 57, QStringLiteral("4")},
                            {p, 28, 103, QStringLiteral("QUELVAR ALIMENTOS")},
                            {p, 29, 39, QStringLiteral("Rodoviário - RODOVIARIO - PLACA: ABC1234")},
                            {p, 34, 55, posicoes::Branco(10)}});
    } else {
        posicoes::Junta(t, {{p, 26, 1, posicoes::Branco(156)}, {p, 28, 52, QStringLiteral(" 2150")},
                            {p, 28, 1, posicoes::Branco(51)}, {p, 29, 35, QStringLiteral("RODOVIARIO - PLACA: ABC1234")},
                            {p, 34, 55, QStringLiteral("SINOP - MT")}});
    }
    return t;
}

// Weight and quantity are parameters because under METODO_C each page totals its own rows; the
// rest of the block is the same on both pages.
posicoes::Tabela BlocoSelvonoMetodoC(int p, const QString& peso, const QString& quantidade) {
    return {{p, 22, 80, QStringLiteral("Totais")}, {p, 22, 88, Direita(peso, 15)}, {p, 22, 107, Direita(quantidade, 12)},
            {p, 23, 25, QStringLiteral("501 a 502")}, {p, 23, 75, QStringLiteral("7")}, {p, 23, 129, QStringLiteral("-2 C")},
            {p, 24, 5, QStringLiteral("OBS GERAL")}, {p, 25, 28, QStringLiteral("SINOP - MT")},
            {p, 25, 92, QStringLiteral("SELVONO ALIMENTOS")}, {p, 26, 27, QStringLiteral("SELVONO")},
            {p, 26, 96, QStringLiteral("MERCADO A")}, {p, 27, 36, QStringLiteral("FRIG SINOP")},
            {p, 27, 93, QStringLiteral("SELVONO EMBARQUE")}, {p, 27, 52, QStringLiteral("S.I.F.")},
            {p, 27, 58, QStringLiteral(" 2150")}, {p, 28, 27, QStringLiteral("RODOVIARIO - PLACA: ABC1234")},
            {p, 28, 88, QStringLiteral("CUIABA - MT")}, {p, 29, 74, QStringLiteral("VIA FRIGORIFICADA")},
            {p, 29, 39, QStringLiteral("12:00:00")}, {p, 30, 20, QStringLiteral("L-77")}, {p, 31, 93, QStringLiteral("03")},
            {p, 33, 71, QStringLiteral("SINOP - MT")}, {p, 33, 109, QStringLiteral("01")}, {p, 33, 121, QStringLiteral("Abril")},
            {p, 33, 150, QStringLiteral("2024")}};
}

TEST_F(CertificadosPequenosTest, EveryTextOfSelvonoStandsAtItsPlace) {
    tela->TotalPeso = 99;
    tela->TotalQuantidade = 7;
    tela->serie = QStringLiteral("7");
    tela->grau1 = QStringLiteral("-2");
    tela->grau2 = QStringLiteral("C");

    posicoes::Tabela padrao = LinhasSelvono(1, 1, 10, 0);
    posicoes::Junta(padrao, BlocoSelvonoPadrao(1, false));
    posicoes::Junta(padrao, {{1, 21, 140, QStringLiteral("CONTINUA...")}});
    posicoes::Junta(padrao, LinhasSelvono(2, 11, 11, 0));
    posicoes::Junta(padrao, {{2, 12, 140, QStringLiteral("FINALIZADO   ")}, {2, 13, 15, Asteriscos(89)},
                             {2, 14, 15, QStringLiteral("OBSERVACAO")}});
    posicoes::Junta(padrao, BlocoSelvonoPadrao(2, false));
    Produtos(11);
    // "CX" ends at column 138, clear of the mark at 140. "CAIXA" would reach 141 and be partly
    // printed over, and the table could not expect it whole.
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET NATUREZA_VOLUME = 'CX'"));
    Tela().memo.texto = QStringLiteral("OBSERVACAO");
    ASSERT_FALSE(ImprimePequeno(Selvono));
    EXPECT_TRUE(posicoes::NosLugares(*saida, padrao)) << "standard";

    posicoes::Tabela dados = LinhasSelvono(1, 1, 2, 0);
    // Two rows that end on the first page with room to spare carry no "FINALIZADO": the 13 blanks
    // beside row 2 are the full width of that mark.
    posicoes::Junta(dados, {{1, 14, 15, Asteriscos(89)}, {1, 13, 140, posicoes::Branco(13)}});
    posicoes::Junta(dados, BlocoSelvonoPadrao(1, true));
    // The table now expects rows 1 and 2 only, so this call has to replace the eleven of the first
    // run. The short nature of volume must then be set again on the new rows.
    Produtos(2);
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET NATUREZA_VOLUME = 'CX'"));
    // The memo of the first run would otherwise print below the separator, where this table
    // expects no text.
    Tela().memo.texto.clear();
    Parametros(1, 0);
    ASSERT_FALSE(ImprimePequeno(Selvono));
    EXPECT_TRUE(posicoes::NosLugares(*saida, dados)) << "standard with the certificate data";

    posicoes::Tabela metodoC = LinhasSelvono(1, 1, 10, -10);
    posicoes::Junta(metodoC, BlocoSelvonoMetodoC(1, QStringLiteral("100,000"), QStringLiteral("20,00")));
    posicoes::Junta(metodoC, {{1, 21, 130, QStringLiteral("CONTINUA...")}});
    posicoes::Junta(metodoC, LinhasSelvono(2, 11, 11, -10));
    posicoes::Junta(metodoC, {{2, 12, 130, QStringLiteral("FINALIZADO   ")}, {2, 13, 5, Asteriscos(89)}});
    posicoes::Junta(metodoC, BlocoSelvonoMetodoC(2, QStringLiteral("10,000"), QStringLiteral("2,00")));
    Configuracao(u"METODO_C");
    // Switches the certificate data of the previous run off again before the METODO_C form is
    // checked.
    Parametros(0, 0);
    Produtos(11);
    // "FRIG SINOP" ends at column 45. The fixture's "FRIGORIFICO SINOP" has 17 characters and
    // would run from 36 to 52, into the "S.I.F." that starts there.
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET OBSERVACAO_CERTIFICADO = 'VIA FRIGORIFICADA', NATUREZA_VOLUME = 'CX', "
                           "ESTABELECIMENTO_ORIGEM = 'FRIG SINOP'"));
    ASSERT_FALSE(ImprimePequeno(Selvono));
    EXPECT_TRUE(posicoes::NosLugares(*saida, metodoC)) << "METODO_C";
}

// Pristano's whole form: two rows with their validity lines, the observation, the
// filler and the data block of the standard variant.
TEST_F(CertificadosPequenosTest, EveryTextOfPristanoStandsAtItsPlace) {
    tela->serie = QStringLiteral("7");
    tela->grau1 = QStringLiteral("-2");
    tela->grau2 = QStringLiteral("C");
    Produtos(2);
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET PRODUCAO_VALIDADE_PRODUTO = 'PROD ' || ORDEM"));
    Tela().memo.texto = QStringLiteral("OBSERVACAO");
    ASSERT_FALSE(ImprimePequeno(Pristano));
    posicoes::Tabela tabela;
    for (int n = 1; n <= 2; ++n) {
        const int linha = 13 + 2 * n;
        const QString validade = QStringLiteral("PROD %1").arg(n);
        posicoes::Junta(tabela, {{1, linha, 7, QStringLiteral("PRODUTO %1").arg(n)}, {1, linha, 93, Direita(QStringLiteral("10,000"), 15)},
                                 {1, linha, 113, Direita(QStringLiteral("2,00"), 12)}, {1, linha, 130, QStringLiteral("CAIXA")},
                                 {1, linha + 1, 7, validade + Asteriscos(150 - validade.size())}});
    }
    tabela.push_back({1, 19, 7, QStringLiteral("OBS: OBSERVACAO") + Asteriscos(135)});
    for (int linha = 20; linha <= 36; ++linha) tabela.push_back({1, linha, 7, Asteriscos(150)});
    posicoes::Junta(tabela, {{1, 37, 1, posicoes::Branco(156)}, {1, 38, 20, QStringLiteral("501 a 502")}, {1, 38, 78, QStringLiteral("7")},
                             {1, 38, 93, Direita(QStringLiteral("20,000"), 15)}, {1, 38, 130, QStringLiteral("-2 C")},
                             {1, 41, 29, QStringLiteral("SINOP - MT")}, {1, 41, 96, QStringLiteral("SELVONO ALIMENTOS")},
                             {1, 42, 28, QStringLiteral("SELVONO")}, {1, 42, 98, QStringLiteral("MERCADO A")},
                             {1, 43, 35, QStringLiteral("FRIGORIFICO SINOP")}, {1, 43, 95, QStringLiteral("SELVONO EMBARQUE")},
                             {1, 44, 28, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {1, 44, 93, QStringLiteral("CUIABA - MT")},
                             {1, 45, 43, QStringLiteral("12:00:00")}, {1, 46, 25, QStringLiteral("L-77")},
                             {1, 47, 94, QStringLiteral("03")}, {1, 51, 67, Direita(QStringLiteral("SINOP"), 24)},
                             {1, 51, 115, QStringLiteral("05")}, {1, 51, 124, QStringLiteral("Março")},
                             {1, 51, 152, QStringLiteral("2024")}});
    EXPECT_TRUE(posicoes::NosLugares(*saida, tabela));
}

}  // namespace
}  // namespace certificadofixture
