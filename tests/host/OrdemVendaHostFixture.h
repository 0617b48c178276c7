// The export order register as the host opens it from its menu, on a fresh demo
// database in the demo orders' company: what the register's host tests share.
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
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/SegundaConexao.h"
#include "tests/support/ScopedEnv.h"

namespace ordemvendahost {

class OrdemVendaHostFixture : public ::testing::Test {
protected:
    using NoRegistro = std::function<void(ui::Form& registro, db::DataSet& ordens)>;

    testsupport::ScopedEnv bibliotecas{"TARVO_LIBRARIES_FOLDER", TARVO_BINARY_DIR "/bin"};
    // The host's session works in the demo orders' company.
    testsupport::ScopedEnv empresa{"TARVO_SESSION_COMPANY", "27"};

    void SetUp() override {
        database = std::make_unique<host::HostDatabase>(dir.filePath(QStringLiteral("tarvo.db")));
        // The demo orders were created in the last weeks, whatever today is.
        Executa("UPDATE TARVO_VEN.ORDEM_VENDA SET DATA_CRIACAO = TRUNC(SYSDATE) - 20 WHERE CODIGO_EMPRESA = 27");
    }
    void TearDown() override {
        database.reset();
    }

    void Executa(const char* sql) { database->Connection().Execute(QString::fromUtf8(sql)); }
    db::Value Valor(const QString& sql) {
        db::NativeStatement s = database->Connection().Prepare(sql);
        return s.Step() ? s.ColumnValue(0) : db::Value();
    }
    db::Value Valor(const char* sql) { return Valor(QString::fromUtf8(sql)); }
    // The rows a second connection reads once the host let the database go, their
    // columns joined by '|'.
    QStringList Linhas(const QString& sql) {
        database.reset();
        return testsupport::LinhasDeOutraConexao(dir.filePath(QStringLiteral("tarvo.db")), sql);
    }

    // Opens the register modally from the menu with the script in it, then leaves it.
    void Abre(const NoRegistro& script) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacao"), [&](ui::Form& f) {
            script(f, *ui::FormDriver(f).Get<ui::DBGrid>(QStringLiteral("cxGrid1")).DataSet());
            ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
        });
        const host::MenuExport* entry = host::FindMenuExport(QStringLiteral("Ex_F_OrdemVendaExportacao"));
        ASSERT_NE(entry, nullptr);
        host::CallOpener(*database, *entry, true);
    }

    // Opens the register, then the record form of order `id` with the script in it.
    void AbreOrdem(int id, const NoRegistro& script) {
        Abre([&](ui::Form& lista, db::DataSet& ordens) {
            ASSERT_TRUE(ordens.Locate(QStringLiteral("ID_ORDEM_VENDA"), id));
            dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"),
                                [&](ui::Form& registro) { script(registro, ordens); });
            ui::FormDriver(lista).Click(QStringLiteral("B_Altera"));
        });
    }

    QTemporaryDir dir;
    std::unique_ptr<host::HostDatabase> database;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

}  // namespace ordemvendahost
