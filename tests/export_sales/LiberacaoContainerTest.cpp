// Container releases for shipping and billing: the rule that labels and enables
// the two buttons, the release and undo through the container package with their
// questions and messages, the port-of-origin warning, and the currency lock that
// follows a billed released container.
#include "OrdemVendaFixture.h"
#include "export_sales/U_LiberacaoContainer.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
using U_LiberacaoContainer::Estado;

TEST(LiberacaoContainerEstado, ButtonsFollowStuffingShippingAndOutgoingInvoices) {
    const db::Value nulo;
    const struct {
        const char* caso;
        db::Value tipo, iniciou, pedido, nota;
        bool aberto, expedicao, faturamento, desfazer;
    } casos[] = {
        {"warehouse", u"T", 0, nulo, nulo, true, false, true, false},
        {"both, not released", u"a", 0, nulo, nulo, true, true, true, false},
        {"local, released, shipping started", u"L", 3, 55, nulo, true, false, false, true},
        {"both, released and invoiced", u"A", 0, 55, u"123", true, true, false, true},
        {"list closed", u"A", 0, nulo, nulo, false, false, false, false},
        {"no stuffing type", nulo, 0, nulo, nulo, true, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto e = Estado(c.tipo, c.iniciou, c.pedido, c.nota, c.aberto);
        EXPECT_EQ(e.expedicao, c.expedicao);
        EXPECT_EQ(e.faturamento, c.faturamento);
        EXPECT_EQ(e.dicaExpedicao, c.desfazer ? "Desfazer liberação para expedição" : "Liberar para expedição");
        EXPECT_EQ(e.dicaFaturamento, c.desfazer ? "Desfazer liberação para o Faturamento" : "Liberar para o Faturamento");
    }
}

class LiberacaoContainer : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 1");
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"INV-1"},
                                        {"MODO_TRANSPORTE", u"M"}, {"PORTO_ORIGEM", 11}, {"CODIGO_EMPRESA_FATURAMENTO", 27}});
        fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 1}, {"CODIGO_PRODUTO", 1}, {"DESCRICAO", u"CARNE"}});
        fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 1}, {"ID_INVOICE", 1}, {"NUMERO_CONTAINER", u"MSCU1"},
                                          {"TIPO_ESTUFAGEM", u"A"}, {"SITUACAO", u"F"}});
        fx.Insert("TARVO_VEN.CONTAINER_PRODUTO", {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", 1}, {"CODIGO_EMPRESA", 27},
                                                  {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", u"P"}, {"QUANTIDADE", 10},
                                                  {"PESO_EXPEDIDO", 10}, {"VALOR", 2}});
    }
    // Opens the order, shows the invoices with the container in focus, runs the script.
    void NoContainer(const std::function<void(Detalhe&)>& script) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                d.PageControl1->SetActivePage(d.TabInvoices);
                d.grdInvoice->Expand(0, 0);
                EXPECT_TRUE(d.grdInvoice->FocusRecord(1, 0));
                script(d);
                if (f.isVisible()) f.SetModalResult(ui::mrCancel);
            });
        });
    }
    db::Value Pedido() { return fx.Scalar(R"(SELECT SEQUENCIAL_PEDIDO FROM "TARVO_VEN.CONTAINER" WHERE ID_CONTAINER = 1)"); }
};

// Released for billing, the container gets a sales order and the buttons offer
// the undo; the billed container locks the currency. Undone, all goes back.
TEST_F(LiberacaoContainer, BillingReleaseAndUndoChangeButtonsAndCurrencyLock) {
    NoContainer([&](Detalhe& d) {
        EXPECT_TRUE(d.b_LiberarExpedicao->Enabled());
        EXPECT_TRUE(d.b_LiberarFaturamento->Enabled());
        EXPECT_EQ(d.b_LiberarFaturamento->Hint(), "Liberar para o Faturamento");
        EXPECT_TRUE(d.dbeCodigoMoeda->Enabled());

        dialogs.ExpectMessage("Deseja liberar para o faturamento o container MSCU1 ?").Answer(ui::mrYes);
        dialogs.ExpectMessage("Liberado para o faturamento com sucesso !");
        d.b_LiberarFaturamento->Click();
        EXPECT_FALSE(Pedido().IsNull());
        EXPECT_EQ(d.Q_Container->FieldByName("SEQUENCIAL_PEDIDO").Value(), Pedido());
        EXPECT_EQ(d.b_LiberarFaturamento->Hint(), "Desfazer liberação para o Faturamento");
        EXPECT_EQ(d.b_LiberarExpedicao->Hint(), "Desfazer liberação para expedição");
        EXPECT_TRUE(d.b_LiberarFaturamento->Enabled());
        EXPECT_FALSE(d.dbeCodigoMoeda->Enabled());
        EXPECT_FALSE(d.b_moeda->Enabled());

        dialogs.ExpectMessage("Deseja cancelar a liberação do faturamento do container MSCU1 ?").Answer(ui::mrYes);
        dialogs.ExpectMessage("Cancelado a liberação do faturamento com sucesso !");
        d.b_LiberarFaturamento->Click();
        EXPECT_TRUE(Pedido().IsNull());
        EXPECT_TRUE(d.Q_Container->FieldByName("SEQUENCIAL_PEDIDO").IsNull());
        EXPECT_EQ(d.b_LiberarFaturamento->Hint(), "Liberar para o Faturamento");
        EXPECT_TRUE(d.dbeCodigoMoeda->Enabled());
    });
}

// Released for shipping through the pop-up; once a batch is linked to its sales
// order shipping has started and neither the button nor its item act any more.
TEST_F(LiberacaoContainer, ShippingReleaseThenStartedShippingClosesTheUndo) {
    NoContainer([&](Detalhe& d) {
        dialogs.ExpectMessage("Deseja liberar para expedição o container MSCU1 ?").Answer(ui::mrYes);
        dialogs.ExpectMessage("Liberado para expedição com sucesso !");
        d.LiberarExpedicao1->Click();
        ASSERT_FALSE(Pedido().IsNull());
        EXPECT_EQ(d.b_LiberarExpedicao->Hint(), "Desfazer liberação para expedição");

        db::Params p;
        p.Add("P", Pedido());
        Run("INSERT INTO TARVO_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO)"
            " SELECT 1, SEQUENCIAL_ITEM_PEDIDO FROM TARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
            p);
        // The click reads the container again and finds shipping started: nothing is asked.
        d.b_LiberarExpedicao->Click();
        EXPECT_FALSE(d.b_LiberarExpedicao->Enabled());
        d.LiberarExpedicao1->Click();
        EXPECT_FALSE(Pedido().IsNull());
    });
}

// A warehouse container offers no shipping; its pop-up item does nothing while the
// billing button is off (an outgoing invoice exists); a product row turns both off.
TEST_F(LiberacaoContainer, DisabledButtonsLeaveTheirItemsInert) {
    Run("UPDATE TARVO_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'T'");
    NoContainer([&](Detalhe& d) {
        EXPECT_FALSE(d.b_LiberarExpedicao->Enabled());
        EXPECT_TRUE(d.b_LiberarFaturamento->Enabled());
        d.LiberarExpedicao1->Click();
        d.Liberacao->setaBotaoLiberarExpedicao(u"T", 0, 55, u"123");
        EXPECT_FALSE(d.b_LiberarFaturamento->Enabled());
        d.LiberarFaturamento1->Click();
        EXPECT_TRUE(Pedido().IsNull());
        d.Liberacao->RegistroEmFoco(2, 0);
        EXPECT_FALSE(d.b_LiberarExpedicao->Enabled());
        EXPECT_FALSE(d.b_LiberarFaturamento->Enabled());
    });
}

// Billing needs the invoice's place of origin, named by its transport mode; No
// changes nothing, but the order being changed was saved before the question.
TEST_F(LiberacaoContainer, BillingWithoutOriginWarnsByModeAndNoKeepsTheSavedOrder) {
    const std::pair<const char*, const char*> casos[] = {{"M", "o Porto Origem"}, {"A", "o Aeroporto Origem"},
                                                         {"R", "o Local de Embarque"}};
    for (const auto& [modo, local] : casos) {
        SCOPED_TRACE(modo);
        Run(QStringLiteral("UPDATE TARVO_VEN.INVOICE SET PORTO_ORIGEM = NULL, MODO_TRANSPORTE = '%1'").arg(modo));
        NoContainer([&](Detalhe& d) {
            dialogs.ExpectMessage("Deseja liberar para o faturamento o container MSCU1 ?").Answer(ui::mrYes);
            dialogs.ExpectMessage(QStringLiteral("Antes de liberar o container para o faturamento, é necessário informar ") +
                                  QString::fromUtf8(local) + QStringLiteral(" da invoice!"));
            EXPECT_THROW(d.b_LiberarFaturamento->Click(), Abort);
        });
    }
    EXPECT_TRUE(Pedido().IsNull());
    NoContainer([&](Detalhe& d) {
        d.MainTable->FieldByName("DESCRICAO").SetAsString("GRAVADA ANTES");
        dialogs.ExpectMessage("Deseja liberar para o faturamento o container MSCU1 ?").Answer(ui::mrNo);
        d.b_LiberarFaturamento->Click();
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
    });
    EXPECT_EQ(Coluna(100, "DESCRICAO").AsString(), "GRAVADA ANTES");
    EXPECT_TRUE(Pedido().IsNull());
}

// A failing shipping release is shown after the action's own words and changes
// nothing.
TEST_F(LiberacaoContainer, ShippingReleaseErrorIsShownWithItsOpeningWords) {
    Run("DELETE FROM TARVO_VEN.CONTAINER_PRODUTO");
    NoContainer([&](Detalhe& d) {
        dialogs.ExpectMessage("Deseja liberar para expedição o container MSCU1 ?").Answer(ui::mrYes);
        dialogs.ExpectMessage();
        d.b_LiberarExpedicao->Click();
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_TRUE(dialogs.Shown().back().text.startsWith("Problemas ao Liberar o Container para expedição !\r"));
        EXPECT_TRUE(dialogs.Shown().back().text.contains("não tem produtos"));
    });
    EXPECT_TRUE(Pedido().IsNull());
}

}  // namespace
