// The re-login confirmation against a database file with the host's log-in: the
// password is proved on a second connection, the shared one is left alone, and
// every failure gives the same message while the dialog stays open.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/U_DataModule_Library.h"
#include "framework/U_Login_Confirmacao.h"
#include "host/HostDatabase.h"
#include "host/dbpackages/Dictionary.h"
#include "host/dbpackages/Logon.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

using U_Login_Confirmacao::TF_Login_Confirmacao;
using ui::FormDriver;

// One text for a wrong password and for an unknown user, so the answer does not tell which of the
// two was wrong.
const QString kRecusa = QStringLiteral("Senha e usuário não combinam !");

// Works on a database in a real file, which a second connection can open to prove the password
// while the first keeps its own session user.
class Login : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder.
        ASSERT_TRUE(pasta.isValid());
        host = std::make_unique<host::HostDatabase>(pasta.filePath("tarvo.db"));
        host::dbpackages::Dictionary::CreateUser(host->Connection(), "JOAO", "segredo", 1000);
        host::dbpackages::Logon::SetSessionUser(host->Connection(), "DEMO");
        modulo.Database1.Attach(host->Connection());
        U_DataModule_Library::DataModule_Library = &modulo;
    }
    void TearDown() override {
        U_DataModule_Library::DataModule_Library = nullptr;
        // This setting is static and would outlive the fixture, so it is cleared for the tests
        // that follow.
        db::Connection::SetServerSetup(nullptr);
    }
    // Types a password into the dialog and confirms with Enter.
    static void Tenta(FormDriver& d, const QString& senha) {
        // Emptied first, because typing adds to what a refused try may have left in the edit.
        d.Get<ui::Edit>("Senha").SetText(QString());
        d.Type("Senha", senha);
        d.Press(Qt::Key_Return);
    }

    // Members are destroyed in reverse order: the module goes before the host whose connection it
    // borrows, and the database is closed before its folder is removed.
    QTemporaryDir pasta;
    std::unique_ptr<host::HostDatabase> host;
    U_DataModule_Library::TDataModule_Library modulo;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(Login, ThreeWrongPasswordsThenTheRightOneConfirmsTheUser) {
    TF_Login_Confirmacao dialogo;
    QString preenchido;
    // The script is queued first and runs inside ShowModal, so what it reads is kept in preenchido
    // and checked after the dialog has closed.
    dialogs.ExpectModal("F_Login_Confirmacao", [&](ui::Form& f) {
        FormDriver d(f);
        preenchido = d.Get<ui::Edit>("Usuario").Text();
        d.Get<ui::Edit>("Usuario").SetText(QString());
        d.Type("Usuario", "joao");
        EXPECT_EQ(d.Get<ui::Edit>("Usuario").Text(), "JOAO") << "typed in upper case";
        // A wrong word, the right one with a character too many, and an empty one.
        for (const char* errada : {"errada", "SEGREDO1", ""}) {
            // Announced anew for each try, since a message no one expects is reported as a
            // failure.
            dialogs.ExpectMessage(kRecusa);
            Tenta(d, QString::fromLatin1(errada));
            EXPECT_FALSE(f.ModalFinished()) << "the dialog stays open for another try";
            EXPECT_FALSE(dialogo.conectou);
            EXPECT_EQ(d.FocusedName(), "Senha");
        }
        Tenta(d, "SEGREDO");  // reaches the database in lower case
    });
    dialogo.Senha->SetText(QString());
    dialogo.ShowModal();
    EXPECT_EQ(preenchido, "DEMO") << "pre-filled with the current database user";
    EXPECT_TRUE(dialogo.conectou);
    EXPECT_EQ(dialogo.current_user, "JOAO");
    EXPECT_EQ(dialogo.Usuario->Text(), "JOAO");
    EXPECT_FALSE(dialogo.Database_Login.Connected()) << "closing the dialog lets the second connection go";
    EXPECT_EQ(host::dbpackages::Logon::SessionUser(host->Connection()), "DEMO") << "the shared session is untouched";
    EXPECT_FALSE(dialogo.Database_Login.Params().Text().contains("segredo", Qt::CaseInsensitive));
    EXPECT_TRUE(dialogo.Senha->Text().isEmpty()) << "the password is not kept after closing";
    // Compared without regard to case, because the password was typed in capitals but is stored in
    // small letters.
    for (const auto& shown : dialogs.Shown()) EXPECT_FALSE(shown.text.contains("segredo", Qt::CaseInsensitive));

    // The screen then checks the confirmed user's own rights.
    U_Login_Confirmacao::F_Login_Confirmacao = &dialogo;
    // The check takes no argument and finds the user through the global dialog pointer. It is
    // false while that user has no employee row, and true once a row with the permission set to 1
    // exists. The session user is still DEMO, so the answer comes from the confirmed name.
    EXPECT_FALSE(U_Login_Confirmacao::permiteClienteDevRomaneio());
    host->Connection().ExecuteNative(
        R"(INSERT INTO "TARVO_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO) VALUES (9001, 'JOAO', 1))");
    EXPECT_TRUE(U_Login_Confirmacao::permiteClienteDevRomaneio());
    // dialogo is local to the test, so the global must not keep its address.
    U_Login_Confirmacao::F_Login_Confirmacao = nullptr;
}

TEST_F(Login, AnUnknownUserOrCancelLeavesItUnconfirmed) {
    TF_Login_Confirmacao dialogo;
    dialogs.ExpectModal("F_Login_Confirmacao", [&](ui::Form& f) {
        FormDriver d(f);
        // Replaces the pre-filled name. The password typed next is right for the existing user, so
        // the refusal comes from the name.
        d.Get<ui::Edit>("Usuario").SetText("NINGUEM");
        dialogs.ExpectMessage(kRecusa);
        Tenta(d, "segredo");
        // Leaves the dialog after the refused try, with no second message expected.
        d.Press(Qt::Key_Escape);
    });
    dialogo.ShowModal();
    EXPECT_FALSE(dialogo.conectou);
    EXPECT_TRUE(dialogo.current_user.isEmpty());
}

}  // namespace
