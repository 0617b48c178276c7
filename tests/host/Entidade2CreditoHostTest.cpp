// The client's credit from the host: Ventrel_3 bound to a fresh demo database with
// the credit approval on, demo client 6701 opened from the registry's list on its
// "Crédito" tab; "Solicitar Crédito" files a credit-limit request and "Registrar"
// delivers its open document. A second connection reads the pending request and
// the stamped document.
#include "Entidade2ClienteHostFixture.h"

namespace {

constexpr int kCliente = 6701;

class Entidade2CreditoHost : public entidadehost::Entidade2ClienteHostFixture {};

TEST_F(Entidade2CreditoHost, ARequestIsFiledAndADocumentDelivered) {
    database->Connection().ExecuteNative(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET APROVACAO_LIMITE_CREDITO = 1"));
    NoCliente(kCliente, "TbSCredito", [&](ui::Form& f) {
        ui::FormDriver c(f);
        dialogs.ExpectModal(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [](ui::Form& s) {
            ui::FormDriver d(s);
            db::DataSet& pedido = *d.Get<ui::DBEdit>(QStringLiteral("DBE_Codigo")).DataSource()->GetDataSet();
            EXPECT_EQ(pedido.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), kCliente);
            EXPECT_EQ(pedido.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), "ATACADO PANTANAL LTDA");
            pedido.FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(70000);
            pedido.FieldByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("AMPLIAÇÃO DA SAFRA"));
            d.Click(QStringLiteral("B_Grava"));
        });
        c.Click(QStringLiteral("B_SolicitarCredito"));

        db::DataSet& documentos = *c.Get<ui::DBGrid>(QStringLiteral("grdDocumentacao")).DataSet();
        EXPECT_EQ(documentos.RecordCount(), 2) << "the demo client's documents";
        ASSERT_TRUE(documentos.Locate(QStringLiteral("ID_CLIENTE_DOCUMENTO"), db::Value(67802)));
        EXPECT_TRUE(c.Get<ui::SpeedButton>(QStringLiteral("B_RegistrarDocumento")).Enabled());
        c.Click(QStringLiteral("B_RegistrarDocumento"));
        ASSERT_TRUE(documentos.Locate(QStringLiteral("ID_CLIENTE_DOCUMENTO"), db::Value(67802)));
        EXPECT_FALSE(documentos.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull());
        EXPECT_FALSE(c.Get<ui::SpeedButton>(QStringLiteral("B_ExcluiDocumento")).Enabled());
    });
    database.reset();  // the host has let the database go
    EXPECT_EQ(Linhas(QStringLiteral("SELECT VALOR_SOLICITADO, SITUACAO, ORIGEM, MOTIVO, USUARIO IS NOT NULL, DATA IS NOT NULL "
                                    "FROM \"TARVO_FIN.LIMITE_SOLICITACAO\" WHERE CODIGO_CLIENTE = %1 "
                                    "AND ID_LIMITE_SOLICITACAO NOT BETWEEN 67801 AND 67804")
                         .arg(kCliente)),
              QStringList{QStringLiteral("70000|P|ES|AMPLIAÇÃO DA SAFRA|1|1")});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT USUARIO IS NOT NULL, DATA_ENTREGA IS NOT NULL, DATA_VENCIMENTO "
                                    "FROM \"TARVO_FIN.CLIENTE_DOCUMENTOS\" WHERE ID_CLIENTE_DOCUMENTO = 67802")),
              QStringList{QStringLiteral("1|1|24/12/2026")})
        << "stamped, its due date kept";
}

}  // namespace
