// Inactivating and reactivating a demo entity from the host: Ventrel_3 bound to a
// fresh demo database whose demo user (the supervisor of the registry's demo
// set-up) has the session's password; the clerk confirms with that password,
// leaves with "No" to the save question, and a second connection reads the new
// state with the date and user of the change once the host has let the database
// go; opened again the entity shows read-only behind its banner.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "host/ExportMenu.h"
#include "host/HostDatabase.h"
#include "host/OpenCommand.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScopedEnv.h"

namespace {

// The re-login dialog sends the password in lower case, as the server compares it.
const QByteArray kSenha = "supervisor2026";
constexpr int kEntidade = 7006;

class Entidade2AtivacaoHost : public ::testing::Test {
protected:
    testsupport::ScopedEnv bibliotecas{"TARVO_LIBRARIES_FOLDER", TARVO_BINARY_DIR "/bin"};
    testsupport::ScopedEnv senha{"TARVO_SESSION_PASSWORD", kSenha};
    void SetUp() override {
        database = std::make_unique<host::HostDatabase>(dir.filePath(QStringLiteral("tarvo.db")));
    }
    void TearDown() override {
        database.reset();
    }
    // Opens the demo entity from the registry's list of active (or inactive)
    // entities; `registro` drives its record form.
    void NoRegistro(bool inativas, const std::function<void(ui::Form&)>& registro) {
        dialogs.ExpectModal(QStringLiteral("F_Entidade2"), [&](ui::Form& lista) {
            ui::FormDriver d(lista);
            if (inativas) {
                auto& situacao = d.Get<ui::RadioGroup>(QStringLiteral("cxRGAtivas"));
                situacao.SetItemIndex(1);
                situacao.Click();
            }
            ASSERT_TRUE(d.Get<ui::DBGrid>(QStringLiteral("ListaEntidades")).DataSet()->Locate(QStringLiteral("ID_ENTIDADE"), kEntidade));
            dialogs.ExpectModal(QStringLiteral("F_Entidade2_Detalhe"), registro);
            d.Click(QStringLiteral("B_Altera"));
            d.Click(QStringLiteral("B_Sair"));
        });
        const host::MenuExport* entry = host::FindMenuExport(QStringLiteral("ex_entidade2"));
        ASSERT_NE(entry, nullptr);
        host::CallOpener(*database, *entry, true);
    }
    // "&Inativar" or "&Ativar" confirmed with the supervisor's password, then
    // leaving with "No" to the save question.
    void MudaEstado(ui::Form& registro, const char* mensagem) {
        ui::FormDriver d(registro);
        dialogs.ExpectModal(QStringLiteral("F_Login_Confirmacao"), [](ui::Form& login) {
            ui::FormDriver l(login);
            EXPECT_EQ(l.Get<ui::Edit>(QStringLiteral("Usuario")).Text(), "DEMO");
            l.Type(QStringLiteral("Senha"), QString::fromLatin1(kSenha));
            l.Press(Qt::Key_Return);
        });
        dialogs.ExpectMessage(QString::fromUtf8(mensagem));
        d.Click(QStringLiteral("B_Bloquear"));
        dialogs.ExpectMessage(QStringLiteral("Deseja gravar os dados?")).Answer(ui::mrNo);
        d.Click(QStringLiteral("B_Sair"));
    }
    // ATIVA, the date and the user of the last change, on a connection of its own.
    QStringList Estado() {
        db::Connection outra;
        outra.Open(dir.filePath(QStringLiteral("tarvo.db")));
        db::NativeStatement st(outra, QStringLiteral(R"(SELECT ATIVA, DATA_BLOQUEIO_DESBLOQUEIO IS NOT NULL,
       USUARIO_BLOQUEIO_DESBLOQUEIO FROM "TARVO_VEN.ENTIDADE" WHERE ID_ENTIDADE = %1)")
                                              .arg(kEntidade));
        if (!st.Step()) return {};
        return {st.ColumnValue(0).AsString(), st.ColumnValue(1).AsString(), st.ColumnValue(2).AsString()};
    }

    QTemporaryDir dir;
    std::unique_ptr<host::HostDatabase> database;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(Entidade2AtivacaoHost, ADemoEntityIsInactivatedShownReadOnlyAndReactivated) {
    ASSERT_EQ(Estado(), QStringList({"1", "0", ""}));
    NoRegistro(false, [&](ui::Form& registro) { MudaEstado(registro, "Entidade Inativada com Sucesso!"); });
    database.reset();  // the host has let the database go
    EXPECT_EQ(Estado(), QStringList({"0", "1", "DEMO"}));

    database = std::make_unique<host::HostDatabase>(dir.filePath(QStringLiteral("tarvo.db")));
    NoRegistro(true, [&](ui::Form& registro) {
        ui::FormDriver d(registro);
        EXPECT_TRUE(d.Get<ui::Panel>(QStringLiteral("pnlInativada")).isVisible());
        EXPECT_FALSE(d.Get<ui::SpeedButton>(QStringLiteral("B_Novo")).isEnabled());
        EXPECT_TRUE(d.Get<ui::DBEdit>(QStringLiteral("dbeNome")).ReadOnly());
        MudaEstado(registro, "Entidade Ativada com Sucesso!");
    });
    database.reset();
    EXPECT_EQ(Estado(), QStringList({"1", "1", "DEMO"}));
}

}  // namespace
