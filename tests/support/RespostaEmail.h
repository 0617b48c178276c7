#pragma once
// The order documents' e-mail in a test: the password key, a local server that
// wants a login, the demo company sending through it. RespondeEmails answers the
// e-mail dialogs, one per document, each
// once the one before it has ended: `antes` sees the dialog first; recipient and
// subject ("Containers N") are typed; the password prompt is given `senha` when
// it comes empty and "Lembrar Senha" is ticked; the success message is expected.
// `oferecidas` collects what each prompt offered ("-" when nothing was remembered).
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/net/Remessor.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/SmtpTestServer.h"
#include "tests/support/ScopedEnv.h"

namespace testsupport {

// The installation's key of remembered mail passwords, set for one test.
struct ChaveSenhaEmail {
    QByteArray nome = sys::Settings::EnvironmentName(QString::fromLatin1(Remessor::kChaveSenha)).toLatin1();
    ScopedEnv chave{nome.constData(), QByteArray(32, '\x61').toBase64()};
};

// A local mail server that wants the demo clerk's login.
inline SmtpTestServer::Options ServidorComLogin() {
    SmtpTestServer::Options so;
    so.auth = true;
    so.user = QStringLiteral("vendas@ventana.example");
    so.password = QStringLiteral("demo-mail-1");
    return so;
}

// The demo company sends through that server on `porta`, asking for a login, and
// the demo user's address is the one the server knows.
inline void EnviaPeloServidor(db::Connection& c, int porta) {
    c.Execute(QStringLiteral("UPDATE TARVO_FIS.EMPRESA SET SMTP = '127.0.0.1', PORTA = %1, POP3 = 110, "
                             "POSSUI_CONEXAO_SEGURA_SSL = 0, UTILIZA_AUTENTICACAO_SERVIDOR = 1 WHERE CODIGO_EMPRESA = 27")
                  .arg(porta));
    c.Execute(QStringLiteral("INSERT INTO TARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, E_MAIL) "
                             "VALUES (27901, 'COMPRADOR DEMO', '000.000.000-00', 'vendas@ventana.example')"));
    c.Execute(QStringLiteral("UPDATE TARVO_RH.FUNCIONARIO SET ID_ENTIDADE = 27901 WHERE USERNAME = 'DEMO'"));
}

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
