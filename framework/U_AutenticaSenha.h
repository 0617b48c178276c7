#pragma once
// Asks the password of the sender's mail account before a message goes over a
// server that wants a login. The caller fills the address (shown, not editable),
// ticks "Lembrar Senha" and fills the password when it holds a remembered one,
// clears Autenticou, shows the form modally, then reads Autenticou, the check
// box and the password, and releases the form. Only a password with something
// other than blanks is confirmed, and it is given back as typed.
#include "framework/C_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace U_AutenticaSenha {

class TF_AutenticaSenha : public C_Form5::TF_Single_Form5 {
public:
    explicit TF_AutenticaSenha(QObject* owner = nullptr);

    ui::Edit* edtEmail;
    ui::Edit* edtSenha;
    ui::CheckBox* cbGravaSenha;
    ui::SpeedButton* B_Confirma;

    // True once the user confirmed a password; closing the window otherwise
    // leaves it as the caller set it.
    bool Autenticou = false;

    void FormShow(QObject* sender) override;
    void B_ConfirmaClick(QObject* sender);
    void B_SairClick(QObject* sender) override;
};

}  // namespace U_AutenticaSenha
