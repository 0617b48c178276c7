// The Mirandel stand-alone certificate: the products the clerk listed, the
// separator, the observation running on across pages and the "X" lines that
// strike through the rest of the last page's item area.
#include <gtest/gtest.h>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecaoAvulsa.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_Avulso_Mirandel.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/TextPrinter.h"
#include "tests/support/DbFixture.h"

namespace {

class MemoFalso : public hostabi::MemoTela {
public:
    QString texto;
    QString Text() const override { return texto; }
    QStringList Lines() const override { return texto.split(QStringLiteral("\r\n")); }
    void SetText(const QString& t) override { texto = t; }
    void DeleteLine(int) override {}
};

class TelaFalsa : public hostabi::TF_CertificadoInspecaoAvulsa {
public:
    explicit TelaFalsa(db::Connection& conexao) : database(QStringLiteral("TelaAvulsaFalsa")) {
        database.Attach(conexao);
        produtos.SQL().Add(QStringLiteral("SELECT * FROM TARVO_VEN.TEMP_CERTIFICADO_AVULSA ORDER BY SEQUENCIAL"));
        rd1.TamanhoQteLinhas = 44;
        rd1.TamanhoQteColunas = 136;
        rd1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
    }
    ~TelaFalsa() override { database.Close(); }

    db::Query& Q_Certificado_Avulsa() override { return produtos; }
    db::Query& Q_Empresa() override { return produtos; }
    print::TextPrinter& RDprint1() override { return rd1; }
    QString Edit2() const override { return QStringLiteral("MERCADO A"); }
    QString Edit3() const override { return QStringLiteral("PLACA: ABC1D23"); }
    QString Edit4() const override { return QStringLiteral("CUIABA - MT"); }
    QString Edit5() const override { return QStringLiteral("00:00:00"); }
    QString Edit6() const override { return QStringLiteral("L-9"); }
    QString Edit7() const override { return QStringLiteral("03"); }
    QString Edit8() const override { return QStringLiteral("5401"); }
    QString Edit9() const override { return QStringLiteral("1"); }
    QString Edit10() const override { return QStringLiteral("0"); }
    QString Edit11() const override { return QStringLiteral("GRAUS"); }
    QString Edit12() const override { return QString(); }
    QString Edit13() const override { return QStringLiteral("FRIGORIFICO MIRANDEL"); }
    QString Edit14() const override { return QStringLiteral("S.I.F. 0000"); }
    QString Edit15() const override { return QStringLiteral("MIRANDEL EMBARQUE"); }
    hostabi::MemoTela& Memo1() override { return memo1; }

    db::Database database;
    db::Query produtos{database, QStringLiteral("Q_Certificado_Avulsa")};
    print::TextPrinter rd1;
    MemoFalso memo1;
};

class AvulsoMirandelTest : public ::testing::Test {
protected:
    AvulsoMirandelTest() {
        db.SetDialect(std::make_shared<oracle::OracleDialect>());
        U_DataModule_Library::DataModule_Library = &dataModule;
        dataModule.Database1.Attach(db.Connection());
        tela.rd1.SetSaida(saida);
        U_TARVO::DefineRelogioLocal([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); });
    }
    ~AvulsoMirandelTest() override {
        U_TARVO::DefineRelogioLocal({});
        U_DataModule_Library::DataModule_Library = nullptr;
    }
    void Produtos(int quantos) {
        for (int n = 1; n <= quantos; ++n)
            db.Insert(QStringLiteral("TARVO_VEN.TEMP_CERTIFICADO_AVULSA"),
                      {{"SEQUENCIAL", n}, {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(n)}, {"PESO", 10.0},
                       {"VOLUME", 2.0}, {"NATUREZA", u"CAIXAS"}});
    }
    void Imprime(const QString& observacao = {}) {
        tela.memo1.texto = observacao;
        tela.produtos.Close();
        tela.produtos.Open();
        tela.rd1.Abrir();
        U_Impressao_Certificado_Sanitario_Avulso_Mirandel::impressao_certificado_sanitario_avulso_mirandel(tela);
        tela.rd1.Fechar();
    }
    QString At(int linha, int coluna, int pagina = 1) const {
        const auto texto = saida->At(pagina, linha, coluna);
        return texto ? texto->text : QString();
    }
    int Paginas() const { return int(saida->DocumentAt(saida->Count() - 1).Pages().size()); }
    // Lines [de, ate] of a page are 126 "X" each.
    void LinhasX(int de, int ate, int pagina = 1) const {
        for (int linha = de; linha <= ate; ++linha) EXPECT_EQ(At(linha, 9, pagina), QString(126, u'X')) << linha;
    }

    testsupport::DbFixture db;
    U_DataModule_Library::TDataModule_Library dataModule;
    TelaFalsa tela{db.Connection()};
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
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

}  // namespace
