// The mail password prompt shown modally as its callers show it: what it
// gives back for each way of leaving it.
#include <gtest/gtest.h>

#include "framework/U_AutenticaSenha.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

using U_AutenticaSenha::TF_AutenticaSenha;
using ui::FormDriver;

class AutenticaSenha : public ::testing::Test {
protected:
    // Shows the prompt as the e-mail dialog does, with the script in it.
    void Mostra(const std::function<void(ui::Form&, FormDriver&)>& script, bool autenticouAntes = false) {
        prompt.edtEmail->SetText(QStringLiteral("vendas@ventana.example"));
        prompt.cbGravaSenha->SetChecked(true);
        prompt.edtSenha->SetText(QStringLiteral("lembrada"));
        prompt.Autenticou = autenticouAntes;
        dialogs.ExpectModal(QStringLiteral("F_AutenticaSenha"), [&](ui::Form& f) {
            FormDriver d(f);
            script(f, d);
        });
        prompt.ShowModal();
    }

    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
    TF_AutenticaSenha prompt;
};

TEST_F(AutenticaSenha, ShowsTheAddressFixedAndThePasswordHiddenWithCancelAfterConfirm) {
    Mostra([&](ui::Form&, FormDriver& d) {
        EXPECT_EQ(prompt.edtEmail->Text(), "vendas@ventana.example");
        EXPECT_FALSE(prompt.edtEmail->Enabled());
        EXPECT_FALSE(prompt.edtEmail->TabStop());
        EXPECT_EQ(prompt.edtSenha->echoMode(), QLineEdit::Password);
        EXPECT_EQ(prompt.edtSenha->Text(), "lembrada") << "the remembered password is offered";
        EXPECT_EQ(prompt.B_Sair->Caption(), "C&ancelar");
        EXPECT_EQ(prompt.B_Sair->Hint(), "Fechar a tela cancelando o processo");
        EXPECT_EQ(prompt.B_Confirma->Caption(), "&Confirmar");
        EXPECT_LT(prompt.B_Confirma->x(), prompt.B_Sair->x()) << "cancel comes after confirm in the bar";
        d.Click(QStringLiteral("B_Confirma"));
    });
    EXPECT_TRUE(prompt.Autenticou);
}

// Blanks are no password: the prompt says so and stays open on the password;
// what is confirmed then comes back exactly as typed.
TEST_F(AutenticaSenha, BlanksAreRefusedAndAConfirmedPasswordComesBackUntrimmed) {
    Mostra([&](ui::Form& f, FormDriver& d) {
        for (const char* vazia : {"", "   ", "\t "}) {
            prompt.edtSenha->SetText(QString::fromLatin1(vazia));
            dialogs.ExpectMessage(QStringLiteral("Informe a senha e confirme!"));
            d.Click(QStringLiteral("B_Confirma"));
            EXPECT_FALSE(f.ModalFinished()) << '"' << vazia << '"';
            EXPECT_FALSE(prompt.Autenticou);
            EXPECT_EQ(d.FocusedName(), "edtSenha");
        }
        prompt.edtSenha->SetText(QString());
        d.Type(QStringLiteral("edtSenha"), QStringLiteral("  s3nha "));
        prompt.cbGravaSenha->SetChecked(false);
        d.Click(QStringLiteral("B_Confirma"));
    });
    EXPECT_TRUE(prompt.Autenticou);
    EXPECT_EQ(prompt.edtSenha->Text(), "  s3nha ");
    EXPECT_FALSE(prompt.cbGravaSenha->Checked());
}

TEST_F(AutenticaSenha, CancelAndEscapeGiveNoPasswordAndClosingOtherwiseKeepsTheCallersValue) {
    struct Caso {
        const char* nome;
        std::function<void(ui::Form&, FormDriver&)> sai;
        bool esperado;
    };
    const std::vector<Caso> casos = {
        {"cancel", [](ui::Form&, FormDriver& d) { d.Click(QStringLiteral("B_Sair")); }, false},
        {"escape", [](ui::Form&, FormDriver& d) {
             d.Focus(QStringLiteral("edtSenha"));
             d.Press(Qt::Key_Escape);
         }, false},
        {"window closed", [](ui::Form& f, FormDriver&) { f.Close(); }, true},
    };
    for (const Caso& c : casos) {
        Mostra([&](ui::Form& f, FormDriver& d) { c.sai(f, d); }, true);
        EXPECT_EQ(prompt.Autenticou, c.esperado) << c.nome;
    }
}

}  // namespace
