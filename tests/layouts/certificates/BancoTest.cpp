// The certificates' own statements on the database: the products check and the
// stamp of the document on the orders' production entry batches.
#include "TelaFalsa.h"
#include "U_CertificadoBanco.h"
#include "U_ImpressaoCertificadoSanitarioQuelvar.h"

namespace certificadofixture {
namespace {

const auto Quelvar = U_ImpressaoCertificadoSanitarioQuelvar::impressao_certificado_sanitario_quelvar;

class BancoTest : public CertificadoFixture {
protected:
    QString Carimbo(double lote) {
        db::Params p;
        p.Add(QStringLiteral("L"), lote);
        const QString sql = QStringLiteral(
            "SELECT TIPO_DOCUMENTO || '/' || NUMERO_DOCUMENTO FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = :L");
        return db.Scalar(sql, p).AsString();
    }
};

// Each batch of the run's orders produced at the plant of the order's company
// carries the document; a batch of another plant, or of an order outside the
// run, does not.
TEST_F(BancoTest, TheStampReachesTheBatchesOfTheOrdersCompanyPlant) {
    const struct {
        int tipoDocumento;
        const char* carimbo;
    } casos[] = {{0, "G/4711"}, {1, "C/4711"}, {2, "C/4711"}};
    for (const auto& c : casos) {
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double pedido = Pedido(1, {1});
        const double daPlanta = Lote(pedido, QStringLiteral("1234"));
        const double deOutra = Lote(pedido, QStringLiteral("777"));
        const double foraDaCorrida = Lote(Pedido(1, {1}), QStringLiteral("1234"));
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\" WHERE NUMERO <> %1").arg(pedido));
        Linhas(1);
        tela->tipoDocumento = c.tipoDocumento;
        tela->NumeroDocumento = 4711;
        ASSERT_FALSE(Imprime(Quelvar));
        EXPECT_EQ(Carimbo(daPlanta), QString::fromLatin1(c.carimbo));
        EXPECT_EQ(Carimbo(deOutra), QString());
        EXPECT_EQ(Carimbo(foraDaCorrida), QString());
    }
}

// The per-row shape of the full-page layouts: one product of one order.
TEST_F(BancoTest, TheRowStampReachesOnlyThatProductsBatches) {
    const double pedido = Pedido(1, {1});
    const double doProduto = Lote(pedido, QStringLiteral("1234"));  // its item's product has the batch's number
    const double outroProduto = Lote(pedido, QStringLiteral("1234"));
    tela->NumeroDocumento = 12;
    tela->tipoDocumento = 0;
    U_CertificadoBanco::CarimbaLotesItem(*tela, pedido, doProduto, QStringLiteral("6111"));
    EXPECT_EQ(Carimbo(doProduto), QStringLiteral("G/12"));
    EXPECT_EQ(Carimbo(outroProduto), QString());
}

TEST_F(BancoTest, OrdersWithoutInvoicedProductsEndSilentlyAfterTheMessage) {
    const double pedido = Pedido(1, {});
    const double lote = Lote(pedido, QStringLiteral("1234"));
    Linhas(1);
    dialogs.ExpectMessage(U_CertificadoBanco::kSemProdutos);
    EXPECT_EQ(Imprime(Quelvar), QStringLiteral("Abort"));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].type, ui::MsgDlgType::Error);
    EXPECT_EQ(dialogs.Shown()[0].buttons.size(), 1);
    EXPECT_TRUE(saida->Texts().empty());
    EXPECT_EQ(Carimbo(lote), QString());
}

// The layout runs to its end without an open document: every print is refused
// with the component's text, and the batches are stamped all the same.
TEST_F(BancoTest, WithoutAnOpenDocumentTheLayoutStillStamps) {
    const double lote = Lote(Pedido(1, {1}), QStringLiteral("1234"));
    Linhas(2);
    tela->relatorio.Open();
    tela->empresa.Open();
    tela->NumeroDocumento = 9;
    QStringList erros;
    tela->rd1.OnError = [&erros](const QString& texto) { erros << texto; };
    Quelvar(*tela);
    EXPECT_EQ(Carimbo(lote), QStringLiteral("C/9"));
    ASSERT_FALSE(erros.isEmpty());
    EXPECT_EQ(erros.count(print::TextPrinter::kErroImp), erros.size());
}

TEST_F(BancoTest, TheOneOrderCheckReadsTheEdibleRowFirst) {
    const double ambos = Pedido(1, {0, 1});
    const double naoComestivel = Pedido(1, {0});
    EXPECT_EQ(U_CertificadoBanco::VerificaProdutosPedido(ambos), 1);
    EXPECT_EQ(U_CertificadoBanco::VerificaProdutosPedido(naoComestivel), 0);
}

}  // namespace
}  // namespace certificadofixture
