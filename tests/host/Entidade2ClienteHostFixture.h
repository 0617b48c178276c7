// The entity registry as the host opens it from its menu, on a fresh demo
// database: the client role of a demo client reached through its record form,
// and what a second connection reads once the host has let the database go.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "host/ExportMenu.h"
#include "host/HostDatabase.h"
#include "host/OpenCommand.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/SegundaConexao.h"
#include "tests/support/ScopedEnv.h"

namespace entidadehost {

class Entidade2ClienteHostFixture : public ::testing::Test {
protected:
    testsupport::ScopedEnv bibliotecas{"TARVO_LIBRARIES_FOLDER", TARVO_BINARY_DIR "/bin"};
    void SetUp() override { database = std::make_unique<host::HostDatabase>(Arquivo()); }
    void TearDown() override { database.reset(); }
    QString Arquivo() const { return dir.filePath(QStringLiteral("tarvo.db")); }

    // The client role of demo client `entidade`, opened from its record form on
    // the tab `aba`; `cliente` drives the client form. The clerk first puts the
    // demo entity's postal code and CNPJ right (the role opens only after the
    // entity is saved); a client row left in edit is not saved.
    void NoCliente(int entidade, const char* aba, const std::function<void(ui::Form&)>& cliente) {
        NoRegistro(entidade, [&](ui::Form& registro) {
            ui::FormDriver r(registro);
            AcertaEntidade(registro, QStringLiteral("67016701000190"));
            r.Get<ui::RadioButton>(QStringLiteral("rbCliente")).SetChecked(true);
            dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente"), [&](ui::Form& f) {
                ui::FormDriver c(f);
                c.Get<ui::PageControl>(QStringLiteral("PageControl1"))
                    .SetActivePage(&c.Get<ui::TabSheet>(QString::fromLatin1(aba)));
                ui::FormDriver::ProcessEvents();
                cliente(f);
                const db::DataSetState estado =
                    c.Get<ui::DBEdit>(QStringLiteral("dbeCNPJMatriz")).DataSource()->GetDataSet()->State();
                if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert)
                    dialogs.ExpectMessage(QStringLiteral("Deseja gravar os dados?")).Answer(ui::mrNo);
                f.SetModalResult(ui::mrCancel);
            });
            r.Click(QStringLiteral("bbEditTipoEntidade"));
            r.Click(QStringLiteral("B_Sair"));
        });
    }
    // The clerk puts the demo entity's postal code and CNPJ right in its record
    // form: a role opens only after the entity is saved.
    static void AcertaEntidade(ui::Form& registro, const QString& cnpj) {
        db::DataSet& e = *ui::FormDriver(registro).Get<ui::DBEdit>(QStringLiteral("dbeCEP")).DataSource()->GetDataSet();
        if (e.State() == db::DataSetState::Browse) e.Edit();
        e.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("78005-000"));
        e.FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(cnpj);
    }
    // The record form of demo entity `entidade`, opened from the registry's list
    // as the host's menu entry (`tarvo-host open ex_entidade2`) shows it;
    // `registro` drives it.
    void NoRegistro(int entidade, const std::function<void(ui::Form&)>& registro) {
        dialogs.ExpectModal(QStringLiteral("F_Entidade2"), [&](ui::Form& lista) {
            ui::FormDriver d(lista);
            ASSERT_TRUE(
                d.Get<ui::DBGrid>(QStringLiteral("ListaEntidades")).DataSet()->Locate(QStringLiteral("ID_ENTIDADE"), entidade));
            dialogs.ExpectModal(QStringLiteral("F_Entidade2_Detalhe"), registro);
            d.Click(QStringLiteral("B_Altera"));
            d.Click(QStringLiteral("B_Sair"));
        });
        const host::MenuExport* entry = host::FindMenuExport(QStringLiteral("ex_entidade2"));
        ASSERT_NE(entry, nullptr);
        host::CallOpener(*database, *entry, true);
    }
    // The rows a second connection reads, their columns joined by '|'.
    QStringList Linhas(const QString& sql) { return testsupport::LinhasDeOutraConexao(Arquivo(), sql); }

    QTemporaryDir dir;
    std::unique_ptr<host::HostDatabase> database;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

}  // namespace entidadehost
