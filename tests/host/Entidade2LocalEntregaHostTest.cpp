// A delivery place added from the host: Ventrel_3 bound to a fresh demo database,
// the demo client 6701 opened from the registry's list, its client role from the
// record form, and a place typed in its record form on the "Endereços" tab; opened
// again the client lists it, and a second connection reads it once the host has
// let the database go.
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

class Entidade2LocalEntregaHost : public ::testing::Test {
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
                        .SetActivePage(&c.Get<ui::TabSheet>(QStringLiteral("tsEnderecoCobranca")));
                    ui::FormDriver::ProcessEvents();
                    cliente(f);
                    // Leaving a client row in edit asks whether to save it.
                    const db::DataSetState estado =
                        c.Get<ui::DBEdit>(QStringLiteral("dbeCNPJMatriz")).DataSource()->GetDataSet()->State();
                    if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert)
                        dialogs.ExpectMessage(QStringLiteral("Deseja gravar os dados?")).Answer(ui::mrNo);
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
    QStringList Locais(const QString& condicao) {
        db::Connection outra;
        outra.Open(dir.filePath(QStringLiteral("tarvo.db")));
        db::NativeStatement st(outra, QStringLiteral("SELECT CODIGO_LOCAL || '|' || ENDERECO || '|' || NUMERO FROM "
                                                     "\"TARVO_FIN.LOCAL_ENTREGA\" WHERE CODIGO_CLIENTE = %1 AND %2 "
                                                     "ORDER BY SEQUENCIAL_LOCAL_ENTREGA")
                                          .arg(kCliente)
                                          .arg(condicao));
        QStringList linhas;
        while (st.Step()) linhas << st.ColumnValue(0).AsString();
        return linhas;
    }

    QTemporaryDir dir;
    std::unique_ptr<host::HostDatabase> database;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(Entidade2LocalEntregaHost, ADeliveryPlaceAddedToADemoClientIsThereAfterReopening) {
    int antes = 0;
    NoCliente([&](ui::Form& f) {
        ui::FormDriver c(f);
        auto& grade = c.Get<ui::DBGrid>(QStringLiteral("grdLocalEntrega"));
        antes = grade.DataSet()->RecordCount();
        EXPECT_EQ(antes, 2) << "the demo client's places";
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Local_Entrega"), [](ui::Form& local) {
            ui::FormDriver l(local);
            l.Type(QStringLiteral("dbeEndereco"), QStringLiteral("rua do porto"));
            l.Type(QStringLiteral("DBENUMERO"), QStringLiteral("12b"));
            l.Click(QStringLiteral("B_Grava"));
        });
        c.Click(QStringLiteral("B_AdicionaLocal"));
        EXPECT_EQ(grade.DataSet()->RecordCount(), 3);
    });
    NoCliente([&](ui::Form& f) {
        db::DataSet& locais = *ui::FormDriver(f).Get<ui::DBGrid>(QStringLiteral("grdLocalEntrega")).DataSet();
        EXPECT_EQ(locais.RecordCount(), antes + 1);
        EXPECT_TRUE(locais.Locate(QStringLiteral("ENDERECO"), db::Value(QStringLiteral("RUA DO PORTO"))));
    });
    database.reset();  // the host has let the database go
    const QStringList novos = Locais(QStringLiteral("ENDERECO = 'RUA DO PORTO'"));
    ASSERT_EQ(novos.size(), 1);
    EXPECT_EQ(novos[0], QStringLiteral("6703|RUA DO PORTO|12b")) << "the next key of the sequence, as text";
}

}  // namespace
