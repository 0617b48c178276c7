// Sales agents from the host: Ventrel_3 bound to a fresh demo database, the demo
// client 6701 opened from the registry's list, an agent of its region added on the
// "Agentes de Vendas" tab, removed and added again; a second connection reads the
// one link, brought back.
#include "Entidade2ClienteHostFixture.h"

namespace {

constexpr int kCliente = 6701;

class Entidade2AgentesHost : public entidadehost::Entidade2ClienteHostFixture {
protected:
    // The demo client's form on its "Agentes de Vendas" tab.
    void NoCliente(const std::function<void(ui::Form&)>& cliente) {
        Entidade2ClienteHostFixture::NoCliente(kCliente, "TbsCliente_Repres", cliente);
    }
    // The agent's links to the demo client, as a second connection reads them.
    QStringList Links(int agente) {
        return Linhas(QStringLiteral("SELECT IFNULL(DATA_EXCLUSAO, '-') || '|' || IFNULL(USUARIO_EXCLUSAO, '-') "
                                     "FROM \"TARVO_FIN.CLIENTE_REPRESENTANTE\" WHERE CODIGO_CLIENTE = %1 "
                                     "AND CODIGO_REPRESENTANTE = %2")
                          .arg(kCliente)
                          .arg(agente));
    }
    // Adds the agent through the agent form.
    void Adiciona(ui::FormDriver& c, int agente) {
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Agente"), [agente](ui::Form& a) {
            ui::FormDriver d(a);
            db::DataSet& link = *d.Get<ui::DBEdit>(QStringLiteral("DBEdit1")).DataSource()->GetDataSet();
            link.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsInteger(agente);
            link.FieldByName(QStringLiteral("ROTA_VISITA")).SetAsString(QStringLiteral("CPA"));
            d.Click(QStringLiteral("B_Grava"));
        });
        c.Click(QStringLiteral("B_AdicionaAgente"));
    }
};

TEST_F(Entidade2AgentesHost, AnAgentAddedRemovedAndAddedAgainKeepsOneLiveLink) {
    constexpr int kAgente = 6721;
    NoCliente([&](ui::Form& f) {
        ui::FormDriver c(f);
        db::DataSet& agentes = *c.Get<ui::DBGrid>(QStringLiteral("grdAgentes")).DataSet();
        EXPECT_EQ(agentes.RecordCount(), 1) << "the demo client's agent";
        Adiciona(c, kAgente);
        ASSERT_EQ(agentes.RecordCount(), 2);
        ASSERT_TRUE(agentes.Locate(QStringLiteral("CODIGO_REPRESENTANTE"), db::Value(kAgente)));
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
        c.Click(QStringLiteral("B_ExcluiAgente"));
        EXPECT_EQ(agentes.RecordCount(), 1);
        Adiciona(c, kAgente);
        EXPECT_EQ(agentes.RecordCount(), 2);
    });
    database.reset();  // the host has let the database go
    EXPECT_EQ(Links(kAgente), QStringList{QStringLiteral("-|-")}) << "one link, its removal cleared";
}

}  // namespace
