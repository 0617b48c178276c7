// The client role from the host: Ventrel_3 bound to a fresh demo database, the
// registry opened from the menu, a demo entity's record form and its client role
// chosen there. An entity without a client row shows a new client with the
// entity's data and the defaults; a demo client with a pending point-of-sale
// export cancels the export as soon as the clerk starts to take its mark off,
// which a second connection reads once the record form has committed and the host
// has let the database go.
#include "Entidade2ClienteHostFixture.h"
#include "platform/db/DataSource.h"

namespace {

class Entidade2ClienteHost : public entidadehost::Entidade2ClienteHostFixture {
protected:
    // The record form of demo entity `id` from the registry's list; there the
    // client role is chosen and `cliente` runs on the client form it opens.
    // Leaving the client form drops its unsaved row; the record form then commits
    // what the role wrote and closes.
    void PapelCliente(int id, const std::vector<std::pair<const char*, const char*>>& corrige,
                      const std::function<void(ui::Form&, db::DataSet&)>& cliente) {
        bool visto = false;
        dialogs.ExpectModal(QStringLiteral("F_Entidade2"), [&](ui::Form& lista) {
            ui::FormDriver d(lista);
            ASSERT_TRUE(d.Get<ui::DBGrid>(QStringLiteral("ListaEntidades")).DataSet()->Locate(QStringLiteral("ID_ENTIDADE"), id));
            dialogs.ExpectModal(QStringLiteral("F_Entidade2_Detalhe"), [&](ui::Form& registro) {
                ui::FormDriver r(registro);
                db::DataSet& entidade = *r.Get<ui::DBEdit>(QStringLiteral("dbeNome")).DataSource()->GetDataSet();
                // The clerk completes what the entity's save asks of a client.
                if (entidade.State() == db::DataSetState::Browse) entidade.Edit();
                for (const auto& [campo, valor] : corrige)
                    entidade.FieldByName(QString::fromLatin1(campo)).SetAsString(QString::fromLatin1(valor));
                r.Get<ui::RadioButton>(QStringLiteral("rbCliente")).SetChecked(true);
                dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente"), [&](ui::Form& f) {
                    visto = true;
                    db::DataSet& linha = *ui::FormDriver(f).Get<ui::DBEdit>(QStringLiteral("dbeSuframa")).DataSource()->GetDataSet();
                    cliente(f, linha);
                    linha.Cancel();
                    ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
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
        EXPECT_TRUE(visto) << "the client form was shown";
    }
    db::Value Le(const QString& sql) {
        db::Connection outra;
        outra.Open(Arquivo());
        db::NativeStatement st(outra, sql);
        return st.Step() ? st.ColumnValue(0) : db::Value();
    }
};

TEST_F(Entidade2ClienteHost, AnEntityWithoutClientRowShowsANewClientWithTheEntitysDataAndTheDefaults) {
    PapelCliente(6710, {{"CPF_CNPJ", "70707070000160"}, {"RG_INSCRICAO", "ISENTO"}, {"CEP", "78005-000"}},
                 [](ui::Form& f, db::DataSet& linha) {
        EXPECT_EQ(linha.State(), db::DataSetState::Insert);
        EXPECT_EQ(linha.FieldByName(QStringLiteral("ORIGEM")).AsString(), "C");
        EXPECT_TRUE(linha.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull());
        EXPECT_EQ(linha.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), "ENTIDADE SEM PAPEL LTDA");
        EXPECT_EQ(linha.FieldByName(QStringLiteral("ESPECIE_PAGAMENTO")).AsString(), "CO");
        ui::FormDriver d(f);
        EXPECT_TRUE(d.Get<ui::DBButtonEdit>(QStringLiteral("DBESITUACAO")).Enabled());
        EXPECT_FALSE(d.Get<ui::DBCheckBox>(QStringLiteral("cbExportarModuloPDV")).Checked());
        EXPECT_TRUE(d.Get<ui::DBCurrencyEdit>(QStringLiteral("dbeDescontoVendaECF")).ReadOnly());
    });
}

TEST_F(Entidade2ClienteHost, StartingToUnmarkAClientForThePointOfSaleCancelsItsPendingExport) {
    const QString pendente = QStringLiteral(
        R"(SELECT COUNT(*) FROM "TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA" WHERE ID_TABELA_EXPORTAR = 1 AND DATA_CANCELAMENTO IS NULL)");
    database.reset();
    ASSERT_EQ(Le(pendente).AsInteger(), 1);
    database = std::make_unique<host::HostDatabase>(Arquivo());
    PapelCliente(6701, {{"CPF_CNPJ", "70707070000160"}, {"CEP", "78005-000"}}, [](ui::Form& f, db::DataSet& linha) {
        ui::FormDriver d(f);
        auto& marca = d.Get<ui::DBCheckBox>(QStringLiteral("cbExportarModuloPDV"));
        ASSERT_TRUE(marca.Checked());
        marca.click();
        EXPECT_FALSE(marca.Checked());
        EXPECT_EQ(linha.FieldByName(QStringLiteral("EXPORTAR_MODULO_PDV")).AsInteger(), 0);
    });
    database.reset();  // the host has let the database go
    EXPECT_EQ(Le(pendente).AsInteger(), 0);
    EXPECT_EQ(Le(QStringLiteral(R"(SELECT USUARIO_CANCELAMENTO FROM "TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA" WHERE ID_TABELA_EXPORTAR_PONTO_VENDA = 1)"))
                  .AsString(),
              "DEMO");
    EXPECT_EQ(Le(QStringLiteral(R"(SELECT EXPORTAR_MODULO_PDV FROM "TARVO_FIN.CLIENTE" WHERE CODIGO_CLIENTE = 6701)")).AsInteger(), 1)
        << "the client row itself was not saved";
}

}  // namespace
