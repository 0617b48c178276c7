// The trade bills written as a text file: the blocks byte for byte, the closing
// line, the hand-over to the port and the marks that follow it.
#include "DuplicataFixture.h"
#include "platform/db/Query.h"
#include "U_Impressao_Duplicata_Jalvira.h"
#include "U_Impressao_Duplicata_Mirandel.h"
#include "U_Impressao_Duplicata_Selvono.h"
#include "framework/U_TARVO.h"
#include "platform/text/TExtenso.h"

namespace {

using duplicatafixture::ValorComPalavras;
using U_Impressao_Duplicata_Jalvira::impressao_duplicata_jalvira;
using U_Impressao_Duplicata_Mirandel::impressao_duplicata_mirandel;
using U_Impressao_Duplicata_Selvono::impressao_duplicata_selvono;

QByteArray B(int brancos) { return QByteArray(brancos, ' '); }

class DuplicataArquivo : public duplicatafixture::DuplicataFixture {};

TEST_F(DuplicataArquivo, EmptySelectionWritesTheClosingLineAndStillHandsItOver) {
    for (auto layout : {impressao_duplicata_mirandel, impressao_duplicata_selvono, impressao_duplicata_jalvira}) {
        const double a = Nota(1);
        Seleciona({a});
        ASSERT_FALSE(Imprime(layout, a));
        EXPECT_EQ(Arquivo(), QByteArray("\x1b\x12\r\n"));
        EXPECT_EQ(Porta().right(4), QByteArray("\x1b\x12\r\n"));
    }
    EXPECT_EQ(Porta().size(), 12);
}

TEST_F(DuplicataArquivo, TwoMirandelBillsAreTwoBlocksHandedOverThenMarked) {
    const double a = Nota(1, {{"NOTA_SAIDA", 1234}});
    const double t1 = Receber(a, u"1234-1"_qs, 1234.5, QDate(2027, 1, 10));
    const double t2 = Receber(a, u"1234-2"_qs, 10, QDate(2026, 12, 1));
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_duplicata_mirandel, a));
    const QList<QByteArray> linhas = Linhas();
    ASSERT_EQ(linhas.size(), 73);
    EXPECT_EQ(linhas[0], QByteArray("\x1b\x0f"));
    EXPECT_EQ(linhas[36], QByteArray("\x1b\x0f"));
    EXPECT_EQ(linhas[72], QByteArray("\x1b\x12"));
    EXPECT_EQ(linhas[5], B(90) + "01/12/2026");
    EXPECT_TRUE(linhas.contains(B(38) + "001234" + B(17) + "1.234,50" + B(17) + "1234-1" + B(9) + "10/01/2027"));
    EXPECT_TRUE(linhas.contains(B(38) + "001234" + B(17) + "10,00" + B(17) + "1234-2" + B(9) + "01/12/2026"));
    EXPECT_EQ(linhas[16], B(47) + "CLIENTE DE TESTE LTDA");
    EXPECT_EQ(linhas[18], B(47) + "CUIABA" + B(54) + "MT");
    EXPECT_EQ(linhas[19], B(47) + "CUIABA - MT" + B(43) + "78000000");
    EXPECT_EQ(linhas[21], B(47) + "11222333000181" + B(43) + "131234567");
    EXPECT_TRUE(Arquivo().endsWith("\x1b\x12\r\n"));
    EXPECT_EQ(Arquivo().count('\f'), 0);
    EXPECT_EQ(Porta(), Arquivo());
    EXPECT_EQ(Situacao(t1), u"I");
    EXPECT_EQ(Situacao(t2), u"I");
}

TEST_F(DuplicataArquivo, BillsOfTheOrderReplaceTheBaseStatementOnlyWhenTheLoadBillsByCommission) {
    db.Insert(u"TARVO_FIN.REPRESENTANTE"_qs, {{"CODIGO_REPRESENTANTE", 3}, {"TIPO_COMISSAO", 3}});
    db.Insert(u"TARVO_FIN.REPRESENTANTE"_qs, {{"CODIGO_REPRESENTANTE", 1}, {"TIPO_COMISSAO", 1}});
    for (int comissao : {1, 3}) {
        const double a = Nota(1);
        const double t = Receber(a, u"1-1"_qs, 10, QDate(2027, 1, 10));
        db.Exec(QStringLiteral("UPDATE \"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" SET SEQUENCIAL_NOTA_SAIDA = NULL "
                               "WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(t));
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = %1, CODIGO_REPRESENTANTE = %2 "
                               "WHERE SEQUENCIAL_PEDIDO = %1").arg(a).arg(comissao));
        Seleciona({a});
        const QString base = sessao->tela.BaseDuplicata;
        ASSERT_FALSE(Imprime(impressao_duplicata_mirandel, a));
        const bool pedido = comissao == 3;
        EXPECT_EQ(Linhas().size(), pedido ? 37 : 1) << comissao;
        EXPECT_EQ(Situacao(t), pedido ? u"I" : u"G");
        EXPECT_EQ(sessao->tela.BaseDuplicata, pedido ? sessao->tela.Q_Duplicata_Rorovade().SQL().Text() : base);
    }
}

TEST_F(DuplicataArquivo, RefusedHandOverMarksNothing) {
    for (auto layout : {impressao_duplicata_mirandel, impressao_duplicata_selvono}) {
        const double a = Nota(1);
        const double t = Receber(a, u"1-1"_qs, 10, QDate(2027, 1, 10));
        Seleciona({a});
        PortaRecusada();
        const std::optional<QString> erro = Imprime(layout, a);
        ASSERT_TRUE(erro);
        EXPECT_TRUE(erro->contains(u"sem-pasta")) << erro->toStdString();
        EXPECT_EQ(Situacao(t), u"G");
        EXPECT_EQ(Linhas().size(), layout == impressao_duplicata_mirandel ? 37 : 38);
    }
}

TEST_F(DuplicataArquivo, SelvonoAmountInWordsOfHundredCharactersTakesTwoLines) {
    const double valor = ValorComPalavras(100);
    const double a = Nota(1);
    Receber(a, u"1-1"_qs, valor, QDate(2027, 1, 10));
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_duplicata_selvono, a));
    const QList<QByteArray> linhas = Linhas();
    ASSERT_EQ(linhas.size(), 38);
    const QByteArray palavras = text::TExtenso::Words(valor).toUpper().toLatin1();
    EXPECT_EQ(linhas[21], B(47) + palavras.left(90));
    EXPECT_EQ(linhas[22], B(47) + palavras.mid(90));
    EXPECT_EQ(linhas[23], B(47));
    EXPECT_EQ(linhas[17], B(47) + "CUIABA" + B(11) + "MT" + B(8) + "78000000");
}

class Jalvira : public DuplicataArquivo {
protected:
    void SetUp() override {
        db.Insert(u"TARVO_FIN.CIDADE"_qs, {{"ID_CIDADE", 1}, {"CODIGO", 1}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
        db.Insert(u"TARVO_FIN.ESPECIE_COBRANCA"_qs, {{"ID_ESPECIE_COBRANCA", 2}, {"TIPO", u"BO"}});
    }
    double Cliente(const QString& endereco) {
        return Nota(1, {}, {{"ENDERECO", endereco}, {"CODIGO_CIDADE", 1}, {"BAIRRO", u"CENTRO"}});
    }
};

TEST_F(Jalvira, AddressIsFittedToSixtySixCharacters) {
    const struct {
        int tamanho;
        QByteArray impresso;
    } casos[] = {
        {70, QByteArray(66, 'R')},
        {20, QByteArray(20, 'R') + B(46)},
    };
    for (const auto& c : casos) {
        const double a = Cliente(QString(c.tamanho, u'R'));
        Receber(a, u"1-1"_qs, 10, QDate(2027, 1, 10));
        Seleciona({a});
        ASSERT_FALSE(Imprime(impressao_duplicata_jalvira, a));
        const QList<QByteArray> linhas = Linhas();
        ASSERT_EQ(linhas.size(), 38);
        EXPECT_EQ(linhas[16], B(39) + c.impresso + B(10) + "CENTRO") << c.tamanho;
        EXPECT_EQ(linhas[17], B(39) + "CUIABA" + B(56) + B(3) + "MT" + B(8) + "78000000");
    }
}

TEST_F(Jalvira, CashReceivablesAndInstalmentsThatShareTheInvoiceTotal) {
    const double a = Cliente(u"RUA A"_qs);
    const double pago = Receber(a, u"7-1"_qs, 40, QDate(2027, 1, 10));
    Receber(a, u"7-2"_qs, 60, QDate(2027, 2, 10));
    Receber(a, u"7-3"_qs, 99, QDate(2027, 3, 10), {{"ID_ESPECIE_COBRANCA", 2}});
    const double b = Nota(1, {{"NOTA_SAIDA", 8}, {"VALOR_TOTAL", 100.0}}, {{"CODIGO_CIDADE", 1}});
    db.Insert(u"TARVO_VEN.CONDICAO_PAGAMENTO"_qs, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", 3}});
    for (int dias : {30, 60, 90})
        db.Insert(u"TARVO_VEN.PARCELA_CONDICAO"_qs, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", 3}, {"QUANTIDADE_DIAS", dias}});
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_CONDICAO_PAGAMENTO = 3 WHERE SEQUENCIAL_PEDIDO = %1").arg(b));
    db.Exec(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET NOTA_SAIDA = 7 WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(a));
    Seleciona({a, b});
    ASSERT_FALSE(Imprime(impressao_duplicata_jalvira, a));
    const QList<QByteArray> linhas = Linhas();
    ASSERT_EQ(linhas.size(), 5 * 37 + 1);
    const QByteArray esperadas[] = {
        B(35) + "000007" + B(17) + "40,00" + B(17) + "7-1" + B(13) + "10/01/2027",
        B(35) + "000007" + B(17) + "60,00" + B(17) + "7-2" + B(13) + "10/02/2027",
        B(35) + "000008" + B(17) + "33,33" + B(17) + "8" + B(13) + "31/12/2026",
        B(35) + "000008" + B(17) + "33,33" + B(17) + "8" + B(13) + "30/01/2027",
        B(35) + "000008" + B(17) + "33,34" + B(17) + "8" + B(13) + "01/03/2027",
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(linhas[i * 37 + 10], esperadas[i]) << i;
    EXPECT_EQ(Situacao(pago), u"G");
    EXPECT_EQ(Porta(), Arquivo());
}

}  // namespace
