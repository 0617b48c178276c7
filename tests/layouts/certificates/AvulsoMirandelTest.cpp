// The Mirandel stand-alone certificate: the products the clerk listed, the
// separator, the observation running on across pages and the "X" lines that
// strike through the rest of the last page's item area.
#include "AvulsoFixture.h"
#include "Posicoes.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_Avulso_Mirandel.h"

namespace {

class AvulsoMirandelTest : public avulsofixture::AvulsoFixture {
protected:
    // The default argument empties the memo, so a call without an observation also wipes the one
    // of an earlier run.
    void Imprime(const QString& observacao = {}) {
        Executa(U_Impressao_Certificado_Sanitario_Avulso_Mirandel::impressao_certificado_sanitario_avulso_mirandel, observacao);
    }
};

QString Estrelas(int n) { return QString(n, u'*'); }

TEST_F(AvulsoMirandelTest, NothingListedStrikesTheWholeArea) {
    Imprime();
    EXPECT_EQ(Paginas(), 1);
    LinhasX(11, 22);
    EXPECT_EQ(At(24, 76).trimmed(), u"0,000");
    EXPECT_EQ(At(24, 97).trimmed(), u"0,00");
    EXPECT_EQ(At(24, 22), u"5401");
    EXPECT_EQ(At(28, 36), u"S.I.F. 0000");
    EXPECT_EQ(At(30, 86), u"L-9 / S.I.F. 0000");
}

TEST_F(AvulsoMirandelTest, AShortObservationIsFilledWithX) {
    Produtos(1);
    Imprime(QStringLiteral("0123456789"));
    EXPECT_EQ(At(11, 9), u"PRODUTO 1");
    EXPECT_EQ(At(12, 9), Estrelas(73));
    EXPECT_EQ(At(13, 9), QStringLiteral("0123456789") + QString(116, u'X'));
    LinhasX(14, 22);
}

TEST_F(AvulsoMirandelTest, FullAreasCarryOverBeforeTheSeparatorAndTheObservation) {
    Produtos(12);
    Imprime(QStringLiteral("OBS"));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(22, 124), u"CONTINUA...");
    EXPECT_EQ(At(11, 9, 2), QStringLiteral("OBS") + QString(123, u'X'));
    LinhasX(12, 22, 2);
    EXPECT_EQ(At(24, 76, 2).trimmed(), u"0,000");

    db.Insert(QStringLiteral("TARVO_VEN.TEMP_CERTIFICADO_AVULSA"), {{"SEQUENCIAL", 13}, {"DESCRICAO", u"PRODUTO 13"}, {"PESO", 5.0}});
    Imprime();
    EXPECT_EQ(At(11, 9, 2), u"PRODUTO 13");
    EXPECT_EQ(At(12, 9, 2), Estrelas(73));
    LinhasX(13, 22, 2);
    EXPECT_EQ(At(24, 76, 2).trimmed(), u"5,000");
}

// The separator takes the area's last line: no observation on this certificate.
TEST_F(AvulsoMirandelTest, ElevenRowsLeaveNoRoomForTheObservation) {
    Produtos(11);
    Imprime(QStringLiteral("OBS"));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(22, 9), Estrelas(73));
    EXPECT_EQ(At(24, 22), u"5401");
}

TEST_F(AvulsoMirandelTest, ALongObservationRunsOnAcrossPages) {
    Produtos(2);
    Imprime(QString(300, u'A'));
    EXPECT_EQ(At(14, 9), QString(126, u'A'));
    EXPECT_EQ(At(15, 9), QString(126, u'A'));
    EXPECT_EQ(At(16, 9), QString(48, u'A') + QString(78, u'X'));
    LinhasX(17, 22);

    db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.TEMP_CERTIFICADO_AVULSA\" WHERE SEQUENCIAL = 2"));
    Imprime(QString(1600, u'B'));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(22, 9), QString(126, u'B'));
    EXPECT_EQ(At(11, 124), u"CONTINUA...");
    EXPECT_EQ(At(12, 9, 2), QString(126, u'B'));
    EXPECT_EQ(At(13, 9, 2), QString(88, u'B') + QString(38, u'X'));
    LinhasX(14, 22, 2);
    EXPECT_EQ(At(24, 76, 2).trimmed(), u"0,000");
}

// 1,261 characters after one row: ten lines hold 1,260; the last one goes on.
TEST_F(AvulsoMirandelTest, ALastCharacterAtAPagesEndIsNotLost) {
    Produtos(1);
    Imprime(QString(1260, u'C') + u'D');
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(11, 9, 2), QStringLiteral("D") + QString(125, u'X'));
}

// The whole form: twelve rows closed by the thirteenth, then that row, the
// separator, the observation filled with "X", the "X" lines and the last footer.
TEST_F(AvulsoMirandelTest, EveryTextStandsAtItsPlace) {
    tela.horaLacre = QStringLiteral("12:30:00");
    Produtos(13);
    Imprime(QStringLiteral("OBS"));
    // Builds the expected footer of page `p`. Only weight and volumes differ between pages,
    // right-aligned in 15 and 10 columns; the date parts come from the fixture's clock, 5 March
    // 2024.
    auto rodape = [](int p, const QString& peso, const QString& volumes) {
        return posicoes::Tabela{
            {p, 24, 22, QStringLiteral("5401")}, {p, 24, 52, QStringLiteral("1")}, {p, 24, 76, posicoes::Direita(peso, 15)},
            {p, 24, 97, posicoes::Direita(volumes, 10)}, {p, 24, 116, QStringLiteral("0 GRAUS")},
            {p, 26, 86, QStringLiteral("FRIGORIFICO MIRANDEL")}, {p, 27, 86, QStringLiteral("MERCADO A")},
            {p, 28, 86, QStringLiteral("MIRANDEL EMBARQUE")}, {p, 28, 36, QStringLiteral("S.I.F. 0000")},
            {p, 29, 29, QStringLiteral("PLACA: ABC1D23")}, {p, 29, 86, QStringLiteral("CUIABA - MT")},
            {p, 30, 30, QStringLiteral("12:30:00")}, {p, 30, 86, QStringLiteral("L-9 / S.I.F. 0000")},
            {p, 31, 61, QStringLiteral("03")}, {p, 34, 76, QStringLiteral("05")}, {p, 34, 86, QStringLiteral("Março")},
            {p, 34, 126, QStringLiteral("24")}};
    };
    const posicoes::Colunas colunas{9, 76, 97, 110};
    posicoes::Tabela tabela = posicoes::Itens(1, 11, 1, 12, colunas, 10, QStringLiteral("CAIXAS"));
    posicoes::Junta(tabela, posicoes::Itens(2, 11, 13, 13, colunas, 10, QStringLiteral("CAIXAS")));
    posicoes::Junta(tabela, rodape(1, QStringLiteral("120,000"), QStringLiteral("24,00")));
    posicoes::Junta(tabela, {{1, 22, 124, QStringLiteral("CONTINUA...")}, {2, 12, 9, Estrelas(73)},
                             {2, 13, 9, QStringLiteral("OBS") + QString(123, u'X')}});
    for (int linha = 14; linha <= 22; ++linha) tabela.push_back({2, linha, 9, QString(126, u'X')});
    posicoes::Junta(tabela, rodape(2, QStringLiteral("10,000"), QStringLiteral("2,00")));
    EXPECT_TRUE(posicoes::NosLugares(*saida, tabela));
}

}  // namespace
