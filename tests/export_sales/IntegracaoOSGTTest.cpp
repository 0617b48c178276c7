// The OSGT queue of the export orders: its codes and texts, "Integrar OSGT" with
// its status colour, the missing export type, and the one pending update that
// saving an order taken over queues.
#include "OrdemVendaFixture.h"
#include "export_sales/U_IntegracaoOSGT.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

TEST(IntegracaoOSGTTextos, QueueCodesReadAsTheirTexts) {
    const std::pair<const char*, const char*> operacoes[] = {{"I", "INCLUSÃO"}, {"U", "ATUALIZAÇÃO"}, {"D", "REMOÇÃO"}, {"X", ""}};
    const std::pair<const char*, const char*> status[] = {{"P", "PENDENTE"}, {"I", "REALIZADA"}, {"E", "ERRO"}, {"", ""}};
    for (const auto& [codigo, texto] : operacoes) EXPECT_EQ(U_IntegracaoOSGT::TextoOperacao(codigo), QString::fromUtf8(texto));
    for (const auto& [codigo, texto] : status) EXPECT_EQ(U_IntegracaoOSGT::TextoStatus(codigo), QString::fromUtf8(texto));
}

class IntegracaoOSGT : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Parametro("UTILIZA_INTEGRACAO_OSGT", 1);
        for (const char* tipo : {"01", "08"})
            fx.Insert("TARVO_VEN.TIPO_EXPORTACAO_OSGT",
                      {{"COD_TP_EXPORTACAO", QString::fromLatin1(tipo)}, {"DESC_TP_EXPORTACAO", QString::fromLatin1(tipo)}});
    }
    void NoRegistro(const std::function<void(Detalhe&)>& script) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                script(static_cast<Detalhe&>(f));
                if (f.isVisible()) f.SetModalResult(ui::mrCancel);
            });
        });
    }
    void Fila(int id, const char* tipo, const char* status, double data) {
        fx.Insert("TARVO_VEN.INTEGRACAO_OSGT", {{"ID_INTEGRACAO_OSGT", id}, {"CHAVE", 100}, {"CODIGO_EMPRESA", 27},
                                                {"TABELA", u"ORDEM_VENDA"}, {"TIPO_TRANSACAO", QString::fromLatin1(tipo)},
                                                {"STATUS_INTEGRACAO", QString::fromLatin1(status)}, {"DATA_TRANSACAO", data}});
    }
    QStringList Linhas() {
        QStringList l;
        db::Query q(U_DataModule_Library::Sessao(), "Data_Base");
        q.SQL().Assign({"SELECT TIPO_TRANSACAO || '/' || STATUS_INTEGRACAO || '/' || USUARIO || '/' || TABELA"
                        "  FROM TARVO_VEN.INTEGRACAO_OSGT ORDER BY TIPO_TRANSACAO, STATUS_INTEGRACAO"});
        for (q.Open(); !q.Eof(); q.Next()) l << q.Fields(0).AsString();
        return l;
    }
};

// An order not yet queued has an export type (the list's default) and may be queued; after
// "Integrar OSGT" it shows its pending inclusion in navy and may not be queued again.
TEST_F(IntegracaoOSGT, IntegrateQueuesThePendingInclusionOnce) {
    NoRegistro([&](Detalhe& d) {
        EXPECT_EQ(d.MainTable->FieldByName("TIPO_EXPORTACAO_OSGT").AsString(), "08");
        EXPECT_TRUE(d.B_Integrar_OSGT->Enabled());
        d.B_Integrar_OSGT->Click();
        EXPECT_FALSE(d.B_Integrar_OSGT->Enabled());
        EXPECT_EQ(d.dbtStatusIntegracao->Caption(), "PENDENTE");
        EXPECT_EQ(d.dbtTipoTransacao->Caption(), "INCLUSÃO");
        EXPECT_EQ(d.dbtStatusIntegracao->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
    });
    EXPECT_EQ(Linhas(), QStringList{"I/P/DEMO/ORDEM_VENDA"});
    EXPECT_EQ(Coluna(100, "TIPO_EXPORTACAO_OSGT").AsString(), "08");
    NoRegistro([&](Detalhe& d) {
        EXPECT_FALSE(d.B_Integrar_OSGT->Enabled());
        EXPECT_EQ(d.dbtStatusIntegracao->Caption(), "PENDENTE");
    });
}

// The integration's invoice editing decides the add and delete commands and their
// pop-up items; without the integration there are no OSGT controls.
TEST_F(IntegracaoOSGT, InvoiceEditingUnderTheIntegrationDecidesAddAndDelete) {
    const struct {
        int integra, edita;
        bool controles, comandos;
    } casos[] = {{0, 0, false, true}, {1, 0, true, false}, {1, 1, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.integra) + " " + std::to_string(c.edita));
        Parametro("UTILIZA_INTEGRACAO_OSGT", c.integra);
        Parametro("OSGT_PERMITE_EDITAR_INVOICE", c.edita);
        NoRegistro([&](Detalhe& d) {
            EXPECT_EQ(d.B_Integrar_OSGT->Visible(), c.controles);
            EXPECT_EQ(d.pnlOSGT->Visible(), c.controles);
            for (ui::Button* b : {d.b_adiciona, d.b_exclui}) EXPECT_EQ(b->Enabled(), c.comandos);
            for (ui::MenuItem* i : {d.Adiciona2, d.Exclui2}) EXPECT_EQ(i->Enabled(), c.comandos);
        });
    }
}

// Without an export type nothing is saved or queued.
TEST_F(IntegracaoOSGT, IntegrateWithoutExportTypeStops) {
    NoRegistro([&](Detalhe& d) {
        d.MainTable->FieldByName("TIPO_EXPORTACAO_OSGT").Clear();
        dialogs.ExpectMessage("Informe o tipo exportação!");
        d.B_Integrar_OSGT->Click();
        EXPECT_EQ(d.dbtStatusIntegracao->Caption(), "");
        Desiste(d);
    });
    EXPECT_TRUE(Linhas().isEmpty());
}

// Saving a changed order queues one pending update while its inclusion is taken
// over and no update waits; an inclusion still pending or failed queues nothing.
// The header keeps showing the inclusion, even under newer rows.
TEST_F(IntegracaoOSGT, SavingAnOrderTakenOverQueuesOneUpdate) {
    const struct {
        const char* status;
        QStringList depois;
    } casos[] = {{"I", {"I/I//ORDEM_VENDA", "U/I//ORDEM_VENDA", "U/P/DEMO/ORDEM_VENDA"}},
                 {"P", {"I/P//ORDEM_VENDA", "U/I//ORDEM_VENDA"}},
                 {"E", {"I/E//ORDEM_VENDA", "U/I//ORDEM_VENDA"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        Run("DELETE FROM TARVO_VEN.INTEGRACAO_OSGT");
        Fila(901, "I", c.status, 45000);
        // An update already taken over, newer than the inclusion.
        Fila(902, "U", "I", 45001);
        for (int vez = 0; vez < 2; ++vez)
            NoRegistro([&](Detalhe& d) {
                EXPECT_EQ(d.dbtTipoTransacao->Caption(), "INCLUSÃO");
                d.MainTable->FieldByName("DESCRICAO").SetAsString(QStringLiteral("MUDOU %1").arg(vez));
                Grava(d);
                EXPECT_FALSE(d.isVisible());
            });
        EXPECT_EQ(Linhas(), c.depois);
    }
}

}  // namespace
