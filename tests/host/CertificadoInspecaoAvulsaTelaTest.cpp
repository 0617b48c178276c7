// The stand-in stand-alone certificate screen on the demo database: its design
// as a picture, and the product list the clerk keeps on it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/screens/TF_CertificadoInspecaoAvulsa.h"
#include "platform/db/Field.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"

namespace {

class CertificadoInspecaoAvulsaTelaTest : public ::testing::Test {
protected:
    CertificadoInspecaoAvulsaTelaTest() { host::OpenHostSession(banco.Connection(), host::HandOver::FromSettings()); }

    void Produto(const char* descricao, double peso, double volume, const char* natureza) {
        tela.Find<ui::Edit>(QStringLiteral("edDescricao"))->SetText(QString::fromUtf8(descricao));
        tela.Find<ui::CurrencyEdit>(QStringLiteral("edPeso"))->SetValue(peso);
        tela.Find<ui::CurrencyEdit>(QStringLiteral("edVolume"))->SetValue(volume);
        tela.Find<ui::Edit>(QStringLiteral("edNatureza"))->SetText(QString::fromUtf8(natureza));
    }
    // The rows as the table holds them, read on a query of the test's own.
    QStringList Gravados() {
        db::Database leitura(QStringLiteral("Leitura"));
        leitura.Attach(banco.Connection());
        db::Query q(leitura, QStringLiteral("Q"));
        q.SQL().Add(QStringLiteral("SELECT DESCRICAO, PESO, VOLUME, NATUREZA FROM TARVO_VEN.TEMP_CERTIFICADO_AVULSA "
                                   "WHERE SEQUENCIAL > 5413 ORDER BY SEQUENCIAL"));
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << QStringLiteral("%1|%2|%3|%4").arg(q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                                                       QString::number(q.FieldByName(QStringLiteral("PESO")).AsFloat()),
                                                       QString::number(q.FieldByName(QStringLiteral("VOLUME")).AsFloat()),
                                                       q.FieldByName(QStringLiteral("NATUREZA")).AsString());
        q.Close();
        leitura.Close();
        return linhas;
    }

    QTemporaryDir pasta;
    host::HostDatabase banco{pasta.filePath(QStringLiteral("tarvo.db"))};
    host::TF_CertificadoInspecaoAvulsa tela{nullptr, banco.Connection()};
};

TEST_F(CertificadoInspecaoAvulsaTelaTest, TheScreenIsSavedAsAPictureWithItsDesignValues) {
    EXPECT_EQ(tela.Edit3(), u"PLACA: ");
    EXPECT_EQ(tela.Edit5(), u"00:00:00");
    EXPECT_EQ(tela.Edit7(), u"03");
    EXPECT_EQ(tela.Edit9(), u"1");
    EXPECT_EQ(tela.RDprint1().TamanhoQteColunas, 136);
    EXPECT_EQ(tela.Q_Certificado_Avulsa().RecordCount(), 13);  // the demo list
    const QString arquivo = pasta.filePath(QStringLiteral("certificado_inspecao_avulsa.png"));
    ASSERT_TRUE(ui::SaveFormPng(tela, arquivo));
    EXPECT_FALSE(QImage(arquivo).isNull());
}

TEST_F(CertificadoInspecaoAvulsaTelaTest, AProductAddedChangedAndDeletedIsWrittenAtOnce) {
    Produto("FIGADO BOVINO", 120.5, 10, "CAIXAS");
    tela.IncluiProduto();
    EXPECT_EQ(Gravados(), QStringList{QStringLiteral("FIGADO BOVINO|120.5|10|CAIXAS")});
    EXPECT_EQ(tela.Q_Certificado_Avulsa().FieldByName(QStringLiteral("DESCRICAO")).AsString(), u"FIGADO BOVINO");

    Produto("FIGADO BOVINO CONGELADO", 130, 11, "FARDOS");
    tela.AlteraProduto();
    EXPECT_EQ(Gravados(), QStringList{QStringLiteral("FIGADO BOVINO CONGELADO|130|11|FARDOS")});

    tela.ExcluiProduto();
    EXPECT_EQ(Gravados(), QStringList());
    EXPECT_EQ(tela.Q_Certificado_Avulsa().RecordCount(), 13);
}

}  // namespace
