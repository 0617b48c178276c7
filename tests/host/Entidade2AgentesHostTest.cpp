// Sales agents from the host: Ventrel_3 bound to a fresh demo database, the demo
// client 6701 opened from the registry's list, an agent of its region added on the
// "Agentes de Vendas" tab, removed and added again; a second connection reads the
// one link, brought back.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "host/ExportMenu.h"
#include "host/HostDatabase.h"
#include "host/OpenCommand.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace {

constexpr int kCliente = 6701;

class Entidade2AgentesHost : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TARVO_LIBRARIES_FOLDER", QByteArray(TARVO_BINARY_DIR "/bin"));
        database = std::make_unique<host::HostDatabase>(dir.filePath(QStringLiteral("tarvo.db")));
    }
    void TearDown() override {
        database.reset();
        qunsetenv("TARVO_LIBRARIES_FOLDER");
    }
    // The client role of the demo client, opened from its record form; `cliente`
    // drives the client form on its "Endereços" tab.
    void NoCliente(const std::function<void(ui::Form&)>& cliente) {
        dialogs.ExpectModal(QStringLiteral("F_Entidade2"), [&](ui::Form& lista) {
            ui::FormDriver d(lista);
            ASSERT_TRUE(
                d.Get<ui::DBGrid>(QStringLiteral("ListaEntidades")).DataSet()->Locate(QStringLiteral("ID_ENTIDADE"), kCliente));
            dialogs.ExpectModal(QStringLiteral("F_Entidade2_Detalhe"), [&](ui::Form& registro) {
                ui::FormDriver r(registro);
                // The clerk first puts the demo entity's postal code and CNPJ right:
                // the role opens only after the entity is saved.
                db::DataSet& entidade = *r.Get<ui::DBEdit>(QStringLiteral("dbeCEP")).DataSource()->GetDataSet();
                if (entidade.State() == db::DataSetState::Browse) entidade.Edit();
                entidade.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("78005-000"));
                entidade.FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(QStringLiteral("67016701000190"));
                r.Get<ui::RadioButton>(QStringLiteral("rbCliente")).SetChecked(true);
                dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente"), [&](ui::Form& f) {
                    ui::FormDriver c(f);
                    c.Get<ui::PageControl>(QStringLiteral("PageControl1"))
                        .SetActivePage(&c.Get<ui::TabSheet>(QStringLiteral("TbsCliente_Repres")));
                    ui::FormDriver::ProcessEvents();
                    cliente(f);
                    f.SetModalResult(ui::mrCancel);
                });
                r.Click(QStringLiteral("bbEditTipoEntidade"));
                r.Click(QStringLiteral("B_Sair"));
            });
            d.Click(QStringLiteral("B_Altera"));
            d.Click(QStringLiteral("B_Sair"));
        });
        const host::MenuExport* entry = host::FindMenuExport(QStringLiteral("ex_entidade2"));
        ASSERT_NE(entry, nullptr);
        host::CallOpener(*database, *entry, true);
    }
    // The agent's links to the demo client, as a second connection reads them.
    QStringList Links(int agente) {
        db::Connection outra;
        outra.Open(dir.filePath(QStringLiteral("tarvo.db")));
        db::NativeStatement st(outra, QStringLiteral("SELECT IFNULL(DATA_EXCLUSAO, '-') || '|' || IFNULL(USUARIO_EXCLUSAO, '-') "
                                                     "FROM \"TARVO_FIN.CLIENTE_REPRESENTANTE\" WHERE CODIGO_CLIENTE = %1 "
                                                     "AND CODIGO_REPRESENTANTE = %2")
                                          .arg(kCliente)
                                          .arg(agente));
        QStringList linhas;
        while (st.Step()) linhas << st.ColumnValue(0).AsString();
        return linhas;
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

    QTemporaryDir dir;
    std::unique_ptr<host::HostDatabase> database;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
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
