#pragma once
// Answers the order documents' e-mail dialogs in a test, one per document, each
// once the one before it has ended: `antes` sees the dialog first; recipient and
// subject ("Containers N") are typed; the password prompt is given `senha` when
// it comes empty and "Lembrar Senha" is ticked; the success message is expected.
// `oferecidas` collects what each prompt offered ("-" when nothing was remembered).
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace testsupport {

inline void RespondeEmails(ui::ScriptedDialogs& dialogs, int quantos, const QString& senha, QStringList& oferecidas,
                           std::function<void(ui::Form&)> antes = {}) {
    // Each waiting step keeps the chain alive; the chain does not keep itself.
    auto cadeia = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> fraca = cadeia;
    *cadeia = [&dialogs, quantos, senha, &oferecidas, antes, fraca](int i) {
        auto proximo = fraca.lock();
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"), [=, &dialogs, &oferecidas](ui::Form& f) {
            if (antes) antes(f);
            ui::FormDriver d(f);
            d.Type(QStringLiteral("Edit1"), QStringLiteral("Compras@Cliente.Example"));
            d.Type(QStringLiteral("Edit2"), QStringLiteral("Containers %1").arg(i + 1));
            dialogs.ExpectModal(QStringLiteral("F_AutenticaSenha"), [&oferecidas, senha](ui::Form& p) {
                ui::FormDriver pd(p);
                auto& campo = pd.Get<ui::Edit>(QStringLiteral("edtSenha"));
                auto& lembrar = pd.Get<ui::CheckBox>(QStringLiteral("cbGravaSenha"));
                oferecidas << (lembrar.Checked() ? campo.Text() : QStringLiteral("-"));
                if (campo.Text().isEmpty()) pd.Type(QStringLiteral("edtSenha"), senha);
                lembrar.SetChecked(true);
                pd.Click(QStringLiteral("B_Confirma"));
            });
            dialogs.ExpectMessage(QStringLiteral("E-mail enviado com sucesso..."));
            if (i + 1 < quantos) (*proximo)(i + 1);
            d.Click(QStringLiteral("SpeedButton2"));
        });
    };
    (*cadeia)(0);
}

}  // namespace testsupport
