/*
 * Sends one file by e-mail on behalf of the logged-in employee. FormShow loads a single row with
 * the company's server data and the employee's address and stored password, and the later steps
 * read it through Dado. The send button runs Tenta, which asks for the password if the server
 * needs one, sends through Remessor and, after success, updates the remembered password. The
 * caller must set arquivo before showing the dialog; the password stays in Senha until the attempt
 * ends.
 */
#include "export_sales/U_OrdemVendaExportacaoDocumentosEmail.h"

#include "framework/U_AutenticaSenha.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/net/Remessor.h"
#include "platform/sys/Abort.h"
#include "platform/sys/SealedText.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoDocumentosEmail {

namespace {

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlEmail", .kind = ui::Kind::Panel},
        {.name = "Edit1", .kind = ui::Kind::Edit, .parent = "pnlEmail", .caption = "Destinatário", .width = 50},
        {.name = "Edit2", .kind = ui::Kind::Edit, .parent = "pnlEmail", .caption = "Assunto", .width = 50},
        {.name = "Memo1", .kind = ui::Kind::Memo, .caption = "Corpo", .width = 60, .stretch = true, .lines = 8},
    };
    return t;
}

// The company and the employee are not joined to each other: the bound code selects the company,
// the database user selects the employee, and the two are set side by side in one row.
const QString kDadosEmpresa = QStringLiteral(
    "SELECT /*PRG# 7522*/ EMP.CODIGO_EMPRESA, EMP.SMTP HOST_SMTP, EMP.PORTA PORTA_SMTP, EMP.POSSUI_CONEXAO_SEGURA_SSL,\n"
    "       EMP.E_MAIL, EMP.SMTP HOST_POP3, EMP.POP3 PORTA_POP3, EMP.UTILIZA_AUTENTICACAO_SERVIDOR,\n"
    "       EN.SENHA_AUTENTICACAO_MAIL SENHA_AUTENTICACAO, EN.GRAVAR_SENHA_AUTENTICACAO_MAIL GRAVAR_SENHA_AUTENTICACAO,\n"
    "       EMP.FONE FONE_EMPRESA, EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.ENDERECO||' '||EMP.NUMERO ENDERECO_EMPRESA,\n"
    "       EN.ID_ENTIDADE, EN.NOME NOME_FUNCIONARIO, EN.E_MAIL E_MAIL_FUNCIONARIO\n"
    "  FROM TARVO_FIS.EMPRESA EMP, TARVO_VEN.ENTIDADE EN, TARVO_RH.FUNCIONARIO FU\n"
    " WHERE EMP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND EN.ID_ENTIDADE = FU.ID_ENTIDADE\n"
    "   AND FU.USERNAME = USER");

// The flag and the password are written together, so they cannot disagree after an update.
const QString kGravaSenha = QStringLiteral(
    "UPDATE TARVO_VEN.ENTIDADE\n"
    "   SET senha_autenticacao_mail = :senha_autenticacao,\n"
    "       gravar_senha_autenticacao_mail = :gravar_senha_autenticacao\n"
    " WHERE id_entidade = :id_entidade");

const QString kProblemas = QStringLiteral("Problemas no envio do e-mail...");

}  // namespace

TF_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail(QObject* owner, const db::Value& empresa)
    : TFilter5(owner, "TF_OrdemVendaExportacaoDocumentosEmail"),
      Q_Dados_Empresa(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                  QStringLiteral("Q_Dados_Empresa"))),
      empresa_(empresa) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"));
    Q_Dados_Empresa->SQL().SetText(kDadosEmpresa);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    Edit1 = b.Get<ui::Edit>(QStringLiteral("Edit1"));
    Edit2 = b.Get<ui::Edit>(QStringLiteral("Edit2"));
    Memo1 = b.Get<ui::Memo>(QStringLiteral("Memo1"));
    // Recipient addresses are turned to lower case as they are typed.
    Edit1->SetCharCase(ui::CharCase::LowerCase);
    OnShow = [this](QObject* s) { FormShow(s); };
    SetCaption(QStringLiteral("Detalhes  do E-Mail"));
    Tela.Conclui();
    Created();
}

TF_OrdemVendaExportacaoDocumentosEmail::~TF_OrdemVendaExportacaoDocumentosEmail() { Senha.clear(); }

// Must run before anything calls Dado. The body starts empty, while recipient and subject are left
// as they are.
void TF_OrdemVendaExportacaoDocumentosEmail::FormShow(QObject*) {
    Q_Dados_Empresa->Close();
    Q_Dados_Empresa->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa_);
    Q_Dados_Empresa->Open();
    Memo1->SetText(QString());
}

db::Field& TF_OrdemVendaExportacaoDocumentosEmail::Dado(const char* campo) const {
    return Q_Dados_Empresa->FieldByName(QString::fromLatin1(campo));
}

// The dialog closes when this ends, sent or not.
void TF_OrdemVendaExportacaoDocumentosEmail::SpeedButton2Click(QObject* sender) {
    TFilter5::SpeedButton2Click(sender);
    // Empties the password on every way out, including the aborts thrown below.
    struct Esquece {
        QString& senha;
        ~Esquece() { senha.clear(); }
    } esquece{Senha};
    bool enviado = false;
    try {
        // The two specific handlers come first because they show the error's own text; the general
        // one would reduce it to the standard message. An abort thrown inside a handler is not
        // caught by the handlers beside it, so it leaves the method.
        enviado = Tenta();
    } catch (const Remessor::SenhaLongaDemais& e) {
        // Said before anything is sent: the user can send without remembering it.
        ui::MessageDlg(QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    } catch (const sys::SealedTextError& e) {
        ui::MessageDlg(QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    } catch (const std::exception&) {
        // A database error or a silent abort on the way: the same answer.
        enviado = false;
    }
    if (!enviado) {
        // Also reached when the user leaves the password prompt without confirming, since Tenta
        // then returns false.
        ui::MessageDlg(kProblemas, ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    }
    ui::MessageDlg(QStringLiteral("E-mail enviado com sucesso..."), ui::MsgDlgType::Information, ui::mbOK);
}

// The prompt offers the remembered password only while "Lembrar Senha" is on.
bool TF_OrdemVendaExportacaoDocumentosEmail::PedeSenha() {
    auto* prompt = new U_AutenticaSenha::TF_AutenticaSenha(this);
    // Blanks the password box before the prompt is freed, whether it was confirmed, dismissed or
    // ended by an exception.
    struct Libera {
        U_AutenticaSenha::TF_AutenticaSenha* p;
        ~Libera() {
            p->edtSenha->SetText(QString());
            p->Free();
        }
    } libera{prompt};
    prompt->edtEmail->SetText(Dado("E_MAIL_FUNCIONARIO").AsString());
    // GravaSenha must already hold the stored choice, which Tenta reads from the employee's row
    // before calling this.
    prompt->cbGravaSenha->SetChecked(GravaSenha);
    if (prompt->cbGravaSenha->Checked()) prompt->edtSenha->SetText(Senha);
    // Starts as false, so closing the prompt without authenticating counts as a refusal.
    prompt->Autenticou = false;
    prompt->ShowModal();
    if (!prompt->Autenticou) return false;
    // Taken over after confirmation only; a dismissed prompt leaves both members unchanged.
    GravaSenha = prompt->cbGravaSenha->Checked();
    Senha = prompt->edtSenha->Text();
    return true;
}

// Makes one attempt and returns true only if the message went out. The steps are: load the stored
// password, prompt if needed, protect the password to be kept, send, then store.
bool TF_OrdemVendaExportacaoDocumentosEmail::Tenta() {
    Tentativas_conexao = 0;
    Enviou = false;
    // Any value other than 1 means the password is not remembered.
    GravaSenha = Dado("GRAVAR_SENHA_AUTENTICACAO").AsInteger() == 1;
    Senha = Remessor::Decrypt(Dado("SENHA_AUTENTICACAO").AsString());
    const int autenticacao = Dado("UTILIZA_AUTENTICACAO_SERVIDOR").AsInteger();
    if (autenticacao == 1) {
        if (!PedeSenha()) return false;
    } else {
        // No password was asked for, so none is to be kept; after a successful send the update
        // writes 0 and null.
        GravaSenha = false;
    }
    ++Tentativas_conexao;
    assunto = Edit2->Text();
    Corpo = Memo1->Text();
    // A password that cannot be kept is refused before the message goes.
    const QString guardada = GravaSenha ? Remessor::Encrypt(Senha) : QString();
    // The employee's address doubles as the user name, together with the same password, for both
    // the POP3 and the SMTP server.
    const QString usuario = Dado("E_MAIL_FUNCIONARIO").AsString();
    const int r = Remessor::Enviar(Dado("HOST_POP3").AsString(), Dado("PORTA_POP3").AsInteger(), usuario, Senha,
                                   Dado("HOST_SMTP").AsString(), Dado("PORTA_SMTP").AsInteger(), usuario, Senha, usuario,
                                   QString(), Edit1->Text(), assunto, arquivo, Corpo, autenticacao,
                                   Dado("POSSUI_CONEXAO_SEGURA_SSL").AsInteger(), QStringLiteral("text/plain"), 0, 1);
    // Only a result of 1 counts as sent; returning here leaves the stored password and flag as
    // they were.
    if (r != 1) return false;
    Enviou = true;
    // Stored after the send has worked, so a password the server turned down does not replace the
    // remembered one.
    GravaSenhaEntidade(guardada);
    return true;
}

// Remembered: 1 and the protected form; otherwise 0 and no password at all.
void TF_OrdemVendaExportacaoDocumentosEmail::GravaSenhaEntidade(const QString& guardada) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(kGravaSenha);
    // Unticking the option therefore also erases a password remembered earlier, because null
    // overwrites it.
    q.ParamByName(QStringLiteral("senha_autenticacao")).SetValue(GravaSenha ? db::Value(guardada) : db::Value());
    q.ParamByName(QStringLiteral("gravar_senha_autenticacao")).SetValue(GravaSenha ? 1 : 0);
    q.ParamByName(QStringLiteral("id_entidade")).SetValue(Dado("ID_ENTIDADE").Value());
    q.ExecSQL();
}

}  // namespace U_OrdemVendaExportacaoDocumentosEmail
