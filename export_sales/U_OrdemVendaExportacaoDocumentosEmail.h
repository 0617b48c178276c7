#pragma once
// The e-mail dialog of the order documents: sends one produced file to the
// recipient typed, from the session user's own address over the SMTP server of
// the company selected in the order list. When the server wants a login the
// password prompt asks for it, offering the remembered one; after a sending the
// password is remembered on the user's entity (protected by the mail library,
// never in clear) when "Lembrar Senha" was ticked, and forgotten otherwise. One
// OK is one attempt, and the dialog closes after it whatever its outcome; a
// failure says "Problemas no envio do e-mail..." once and writes nothing.
//
// The clear password lives in Senha for one attempt only and is never shown,
// logged or put into a message.
#include <memory>

#include "framework/C_Filter5.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDocumentosEmail {

class TF_OrdemVendaExportacaoDocumentosEmail : public C_Filter5::TFilter5 {
public:
    // empresa: CODIGO_EMPRESA of the company the order list shows.
    TF_OrdemVendaExportacaoDocumentosEmail(QObject* owner, const db::Value& empresa);
    ~TF_OrdemVendaExportacaoDocumentosEmail() override;

    ui::Edit* Edit1;  // Destinatário, in lower case
    ui::Edit* Edit2;  // Assunto
    ui::Memo* Memo1;  // Corpo
    std::unique_ptr<db::Query> Q_Dados_Empresa;

    QString arquivo;  // the file to attach, set by the caller
    QString assunto;
    QString Corpo;
    QString Senha;
    bool GravaSenha = false;
    bool Enviou = false;
    int Tentativas_conexao = 0;

    void FormShow(QObject* sender);
    void SpeedButton2Click(QObject* sender) override;

private:
    // One attempt; false when it did not send (the prompt left without a
    // password, or the server did not take the message).
    bool Tenta();
    bool PedeSenha();
    void GravaSenhaEntidade(const QString& guardada);
    db::Field& Dado(const char* campo) const;

    db::Value empresa_;
};

}  // namespace U_OrdemVendaExportacaoDocumentosEmail
