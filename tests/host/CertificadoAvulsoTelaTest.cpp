// The stand-in certificate parameter screen of stand-alone invoices on the demo
// database: its controls as designed, and the report it opens for a layout.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/screens/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/Field.h"
#include "platform/ui/FormDriver.h"

namespace {

class CertificadoAvulsoTelaTest : public ::testing::Test {
protected:
    CertificadoAvulsoTelaTest() { host::OpenHostSession(banco.Connection(), host::HandOver::FromSettings()); }

    QTemporaryDir pasta;
    host::HostDatabase banco{pasta.filePath(QStringLiteral("tarvo.db"))};
    host::TF_Rel_Nota_Avulsa_Certificado_Inspecao tela{nullptr, banco.Connection()};
};

TEST_F(CertificadoAvulsoTelaTest, TheScreenIsSavedAsAPictureWithItsDesignValues) {
    EXPECT_EQ(tela.Caption(), u"Parâmetros de Impressão do Certificado / Guia");
    EXPECT_EQ(tela.edSerie(), u"1");
    EXPECT_EQ(tela.edGrau1(), u"0");
    EXPECT_EQ(tela.edGrau2(), u"GRAUS");
    EXPECT_EQ(tela.RDprint1().TamanhoQteLinhas, 44);
    EXPECT_EQ(tela.RDprint1().TamanhoQteColunas, 142);
    const QString arquivo = pasta.filePath(QStringLiteral("certificado_avulso.png"));
    ASSERT_TRUE(ui::SaveFormPng(tela, arquivo));
    EXPECT_FALSE(QImage(arquivo).isNull());
}

TEST_F(CertificadoAvulsoTelaTest, TheReportGroupsThePrintedInvoicesProducts) {
    ASSERT_TRUE(tela.AbreNota(3461, false));
    db::Query& r = tela.Q_Relatorio();
    const auto campo = [&r](const char* nome) { return r.FieldByName(QString::fromLatin1(nome)).AsString(); };
    const struct {
        const char* descricao;
        double quantidade, peso;
        const char* volume;
    } linhas[] = {
        {"CARNE BOVINA RESFRIADA - DIANTEIRO", 52, 1330.75, "CAIXAS"},  // two items, the certificate description
        {"FIGADO BOVINO CONGELADO", 18, 360, "CAIXAS"},
        {"PALETES DE MADEIRA", 2, 0, "UN"},  // no product: the item's unit
    };
    r.First();
    for (const auto& l : linhas) {
        ASSERT_FALSE(r.Eof());
        EXPECT_EQ(campo("DESCRICAO"), QString::fromLatin1(l.descricao));
        EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), l.quantidade);
        EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("PESO")).AsFloat(), l.peso);
        EXPECT_EQ(campo("NATUREZA_VOLUME"), QString::fromLatin1(l.volume));
        EXPECT_EQ(campo("NOTAS"), u"7801");
        EXPECT_EQ(campo("CONSIGNATARIO"), u"SUPERMERCADO BOA MESA LTDA");
        EXPECT_EQ(campo("DESTINO"), u"CUIABA - MT");
        EXPECT_EQ(campo("PONTO_EMBARQUE"), u"SINOP - MT");
        r.Next();
    }
    EXPECT_TRUE(r.Eof());
    EXPECT_DOUBLE_EQ(tela.TotalPesoTela, 1690.75);
    EXPECT_EQ(tela.NotaSaida(), 7801);
    EXPECT_EQ(tela.CIDADE(), u"SINOP - MT");

    ASSERT_TRUE(tela.AbreNota(3461, true));
    tela.Q_Relatorio().First();
    EXPECT_EQ(tela.Q_Relatorio().FieldByName(QStringLiteral("CODIGO_PRODUTO_SIF")).AsString(), u"3461/2718");

    EXPECT_FALSE(tela.AbreNota(3463, false));  // typed, not printed
}

}  // namespace
