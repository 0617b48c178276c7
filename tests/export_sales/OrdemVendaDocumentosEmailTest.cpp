// The order documents' e-mail dialog against the tests' own SMTP server: what
// arrives, when the password prompt asks, and what the user's entity keeps of
// the password after each way a sending ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "export_sales/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "framework/U_AutenticaSenha.h"
#include "platform/net/Remessor.h"
#include "platform/sys/Settings.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"
#include "tests/support/SmtpTestServer.h"
#include "tests/support/ScopedEnv.h"

namespace {

using testsupport::SmtpTestServer;
using U_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail;

const QByteArray kChave = sys::Settings::EnvironmentName(QString::fromLatin1(Remessor::kChaveSenha)).toLatin1();
const QString kRemetente = QStringLiteral("vendas@ventana.example");
const QString kSenha = QStringLiteral(" s3gredo!");  // its blank is part of it
const QString kProblemas = QStringLiteral("Problemas no envio do e-mail...");
const QString kSucesso = QStringLiteral("E-mail enviado com sucesso...");

// One company, one entity and one employee row are enough to send: the employee DEMO points to
// entity 500, whose E_MAIL becomes the sender and whose row stores the password. Tests choose a
// server with Servidor, preset the stored password with Guarda, send with Envia and then read the
// row back with Guardada and Gravar.
class DocumentosEmail : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        ASSERT_TRUE(pasta.isValid());
        anexo = pasta.filePath(QStringLiteral("carta.odt"));
        // The 700 bytes count down from 255 to 0 and start over, so each byte value occurs at
        // least twice, zero and line-end bytes included. An attachment handled as text would not
        // come back equal.
        for (int i = 0; i < 700; ++i) bytes.append(char(255 - i % 256));
        QFile f(anexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The company asks for a server login by default; a test that wants none switches the
        // column off through Empresa. The port is filled in later by Servidor.
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 27}, {"RAZAO_SOCIAL", u"VENTANA ALIMENTOS S.A."},
                                        {"SMTP", u"127.0.0.1"}, {"POP3", 110}, {"POSSUI_CONEXAO_SEGURA_SSL", 0},
                                        {"UTILIZA_AUTENTICACAO_SERVIDOR", 1}});
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 500}, {"NOME", u"HELENA MARQUES"}, {"E_MAIL", kRemetente}});
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 9}, {"USERNAME", u"DEMO"}, {"ID_ENTIDADE", 500}});
    }
    // As a member it is set before SetUp and the test bodies run, so the key is in place for the
    // first Remessor::Encrypt. The value is the Base64 text of 32 bytes.
    testsupport::ScopedEnv chave{kChave.constData(), QByteArray(32, '\x42').toBase64()};
    // The same address and password are configured whether or not login is on; auth alone differs.
    // The caller must hold the returned pointer for as long as it sends, since the server ends
    // with it.
    std::unique_ptr<SmtpTestServer> Servidor(bool auth) {
        SmtpTestServer::Options o;
        o.auth = auth;
        o.user = kRemetente;
        o.password = kSenha;
        auto s = std::make_unique<SmtpTestServer>(o);
        // Each server has its own port, so the company row is rewritten for each new server. The
        // update has no WHERE because the fixture has a single company.
        Run(QStringLiteral("UPDATE TARVO_FIS.EMPRESA SET PORTA = %1").arg(s->Port()));
        return s;
    }
    // A column name cannot be a bind parameter, so it is put into the text; callers pass literals.
    void Empresa(const char* coluna, int valor) {
        Run(QStringLiteral("UPDATE TARVO_FIS.EMPRESA SET %1 = %2").arg(QString::fromLatin1(coluna)).arg(valor));
    }
    // Sets password and flag together, in each row of the table, which here is the one entity. The
    // password is stored as given, so callers encrypt it first.
    void Guarda(const db::Value& senha, int gravar) {
        db::Params p;
        p.Add(QStringLiteral("S"), senha);
        p.Add(QStringLiteral("G"), gravar);
        Run(QStringLiteral("UPDATE TARVO_VEN.ENTIDADE SET SENHA_AUTENTICACAO_MAIL = :S, GRAVAR_SENHA_AUTENTICACAO_MAIL = :G"), p);
    }
    // The quotes make the dotted name a single identifier here, unlike the statements given to
    // Run, which write schema and table unquoted.
    db::Value Guardada() { return fx.Scalar(QStringLiteral("SELECT SENHA_AUTENTICACAO_MAIL FROM \"TARVO_VEN.ENTIDADE\"")); }
    db::Value Gravar() { return fx.Scalar(QStringLiteral("SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL FROM \"TARVO_VEN.ENTIDADE\"")); }

    // What the prompt showed when it opened.
    struct Prompt {
        QString email, senha;
        bool lembrar = false;
        bool mostrado = false;
    };
    using NoPrompt = std::function<void(U_AutenticaSenha::TF_AutenticaSenha&, ui::FormDriver&)>;
    // The prompt types this password with "Lembrar Senha" as given and confirms.
    static NoPrompt Digita(const QString& senha, bool lembrar) {
        // Capturing by value copies the password, so the script stays usable after the argument it
        // was built from is gone, as in the case table further down.
        return [=](U_AutenticaSenha::TF_AutenticaSenha& p, ui::FormDriver& d) {
            // The prompt may open already filled with a remembered password; emptying it first
            // makes the result exactly the text typed.
            p.edtSenha->SetText(QString());
            d.Type(QStringLiteral("edtSenha"), senha);
            // Set in both directions, because the box can open ticked from an earlier sending and
            // must then be unticked to forget the password.
            p.cbGravaSenha->SetChecked(lembrar);
            d.Click(QStringLiteral("B_Confirma"));
        };
    }
    // Fills the dialog as the user does and presses OK; the prompt, when a
    // script for it is given, is expected and run; then the result message.
    Prompt Envia(const NoPrompt& noPrompt, const QString& resultado) {
        // Stays at its defaults when no prompt opens, so mostrado tells "not asked" from "asked
        // with an empty password". The nested scripts fill it by reference, which is sound because
        // they run before ShowModal returns.
        Prompt visto;
        auto* dialogo = new TF_OrdemVendaExportacaoDocumentosEmail(nullptr, db::Value(27));
        dialogo->arquivo = anexo;
        // The script is queued before ShowModal, which does not return until the dialog has
        // closed. Inside it, the prompt and the result message are likewise queued before the
        // click that brings them up.
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"), [&](ui::Form& f) {
            ui::FormDriver d(f);
            d.Type(QStringLiteral("Edit1"), QStringLiteral("Compras@Cliente.Example"));
            d.Type(QStringLiteral("Edit2"), QStringLiteral("Invoice VT-2701/26"));
            dialogo->Memo1->SetText(QStringLiteral("Seguem os documentos.\nAtenciosamente"));
            // A null script means that no prompt is expected, so none is queued.
            if (noPrompt)
                dialogs.ExpectModal(QStringLiteral("F_AutenticaSenha"), [&](ui::Form& pf) {
                    auto& p = dynamic_cast<U_AutenticaSenha::TF_AutenticaSenha&>(pf);
                    // Read before noPrompt runs, since that script overwrites the same fields.
                    visto = {p.edtEmail->Text(), p.edtSenha->Text(), p.cbGravaSenha->Checked(), true};
                    ui::FormDriver pd(pf);
                    noPrompt(p, pd);
                });
            dialogs.ExpectMessage(resultado);
            d.Click(QStringLiteral("SpeedButton2"));
            EXPECT_TRUE(f.ModalFinished()) << "the dialog closes after OK, whatever came of it";
        });
        dialogo->ShowModal();
        // Senha is a field of the dialog, so it has to be looked at before Free.
        EXPECT_TRUE(dialogo->Senha.isEmpty()) << "the clear password is not kept past the attempt";
        dialogo->Free();
        // The blank is trimmed off so that a message showing the password without it is caught
        // too. Shown() is searched as a whole, not just for its latest entry.
        for (const auto& shown : dialogs.Shown()) EXPECT_FALSE(shown.text.contains(kSenha.trimmed()));
        return visto;
    }

    QTemporaryDir pasta;
    QString anexo;
    QByteArray bytes;
};

TEST_F(DocumentosEmail, WithoutServerLoginTheMessageArrivesWholeAndTheStoredPasswordIsCleared) {
    auto s = Servidor(false);
    Empresa("UTILIZA_AUTENTICACAO_SERVIDOR", 0);
    // A password is stored and flagged on purpose: the final checks for NULL and 0 then prove that
    // the sending cleared them, not that they were empty from the start.
    Guarda(Remessor::Encrypt(kSenha), 1);
    const Prompt p = Envia(nullptr, kSucesso);
    EXPECT_FALSE(p.mostrado);
    const auto mensagens = s->Messages();
    ASSERT_EQ(mensagens.size(), 1u);
    const auto& m = mensagens[0];
    EXPECT_EQ(m.from, kRemetente.toUtf8());
    EXPECT_EQ(m.rcpt, std::vector<QByteArray>{"compras@cliente.example"}) << "the recipient goes in lower case";
    EXPECT_EQ(m.Header("Subject"), "Invoice VT-2701/26");
    EXPECT_EQ(m.Body(), "Seguem os documentos.\nAtenciosamente");
    EXPECT_EQ(m.AttachmentName(), "carta.odt");
    EXPECT_EQ(m.Attachment(), bytes);
    EXPECT_FALSE(s->Commands().contains("AUTH"));
    EXPECT_TRUE(Guardada().IsNull());
    EXPECT_EQ(Gravar().AsInteger(), 0);
}

// Remembered, the password is kept protected and offered by the next prompt;
// not remembered, it is forgotten.
TEST_F(DocumentosEmail, TheTypedPasswordLogsInAndIsRememberedProtectedOnlyWhenAsked) {
    auto s = Servidor(true);
    const Prompt primeiro = Envia(Digita(kSenha, true), kSucesso);
    EXPECT_EQ(primeiro.email, kRemetente);
    EXPECT_FALSE(primeiro.lembrar);
    EXPECT_TRUE(primeiro.senha.isEmpty());
    ASSERT_EQ(s->Messages().size(), 1u);
    EXPECT_TRUE(s->Commands().contains("AUTH"));
    const QString guardada = Guardada().AsString();
    EXPECT_FALSE(guardada.isEmpty());
    EXPECT_FALSE(guardada.contains(kSenha.trimmed()));
    // Equality with the untrimmed password shows that the leading blank survives both encryption
    // and decryption.
    EXPECT_EQ(Remessor::Decrypt(guardada), kSenha);
    EXPECT_EQ(Gravar().AsInteger(), 1);

    // The same correct password logs in again, but this time the box is unticked, and that alone
    // must erase the stored value and reset the flag.
    const Prompt segundo = Envia(Digita(kSenha, false), kSucesso);
    EXPECT_TRUE(segundo.lembrar);
    EXPECT_EQ(segundo.senha, kSenha) << "the remembered password fills the next prompt";
    EXPECT_EQ(s->Messages().size(), 2u);
    EXPECT_TRUE(Guardada().IsNull());
    EXPECT_EQ(Gravar().AsInteger(), 0);
}

// Each failure says so once, sends nothing and leaves the entity as it was.
TEST_F(DocumentosEmail, ACancelledPromptARefusedLoginOrAServerWithoutTlsSendsNothingAndWritesNothing) {
    struct Caso {
        const char* nome;
        NoPrompt prompt;
        bool seguro;
    };
    // The three cases stop at different points: before a password is given, at the server's answer
    // to the login, and before any login because the connection cannot be secured. The last one
    // types the right password, so the password cannot be the cause.
    const std::vector<Caso> casos = {
        {"prompt cancelled", [](auto&, ui::FormDriver& d) { d.Click(QStringLiteral("B_Sair")); }, false},
        {"login refused", Digita(QStringLiteral("errada"), true), false},
        {"secure without TLS", Digita(kSenha, true), true},
    };
    // Encrypted once, outside the loop, so the stored text itself can be compared afterwards; a
    // rewritten value would show even if it still decrypted to the same password.
    const QString antes = Remessor::Encrypt(QStringLiteral("antiga"));
    for (const Caso& c : casos) {
        auto s = Servidor(true);
        Empresa("POSSUI_CONEXAO_SEGURA_SSL", c.seguro ? 1 : 0);
        // Resets the row for each case. The flag starts at 0 while two of the scripts tick the
        // box, so a 0 at the end shows that the tick was not saved.
        Guarda(antes, 0);
        Envia(c.prompt, kProblemas);
        EXPECT_TRUE(s->Messages().empty()) << c.nome;
        EXPECT_EQ(Guardada().AsString(), antes) << c.nome;
        EXPECT_EQ(Gravar().AsInteger(), 0) << c.nome;
        if (c.seguro) {
            EXPECT_FALSE(s->Commands().contains("AUTH")) << "no login before TLS";
            // The password's nine bytes encode to twelve Base64 characters; the first eight cover
            // its first six bytes and are enough to recognise it in what the server received.
            EXPECT_FALSE(s->Received(QByteArray(kSenha.toUtf8()).toBase64().left(8)));
        }
    }
}

TEST_F(DocumentosEmail, APasswordTooLongToRememberIsRefusedBeforeSending) {
    auto s = Servidor(true);
    // One character over the limit, the smallest length that has to be refused.
    const QString longa(Remessor::MaiorSenha() + 1, u'k');
    auto* dialogo = new TF_OrdemVendaExportacaoDocumentosEmail(nullptr, db::Value(27));
    dialogo->arquivo = anexo;
    // Envia is not used here, because it expects one of the two fixed result texts while this
    // refusal has its own message.
    dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"), [&](ui::Form& f) {
        ui::FormDriver(f).Type(QStringLiteral("Edit1"), QStringLiteral("compras@cliente.example"));
        dialogs.ExpectModal(QStringLiteral("F_AutenticaSenha"), [&](ui::Form& pf) {
            auto& p = dynamic_cast<U_AutenticaSenha::TF_AutenticaSenha&>(pf);
            ui::FormDriver pd(pf);
            Digita(longa, true)(p, pd);
        });
        // Accepts whatever message comes; its text is checked after the dialog has closed, by the
        // words it must contain.
        dialogs.ExpectMessage();
        ui::FormDriver(f).Click(QStringLiteral("SpeedButton2"));
    });
    dialogo->ShowModal();
    dialogo->Free();
    EXPECT_TRUE(dialogs.Shown().back().text.contains(QStringLiteral("longa demais")));
    // An empty dialogue means the refusal came before a single command was exchanged, not merely
    // before the message was sent.
    EXPECT_TRUE(s->Dialogue().empty());
    // SetUp inserted the entity without a password, so NULL here means the overlong one was not
    // stored, not even cut short.
    EXPECT_TRUE(Guardada().IsNull());
}

}  // namespace
