#include "framework/U_AutenticaSenha.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

namespace U_AutenticaSenha {

namespace {

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Telas::Botao("B_Confirma", "&Confirmar", QStringLiteral("Confirmar a Senha")),
        {.name = "pnlSenha", .kind = ui::Kind::Panel},
        {.name = "edtEmail", .kind = ui::Kind::Edit, .parent = "pnlSenha", .caption = "Email", .width = 40},
        {.name = "edtSenha", .kind = ui::Kind::Edit, .parent = "pnlSenha", .caption = "Senha", .width = 40},
        {.name = "cbGravaSenha", .kind = ui::Kind::CheckBox, .parent = "pnlSenha", .caption = "Lembrar Senha"},
    };
    return t;
}

}  // namespace

TF_AutenticaSenha::TF_AutenticaSenha(QObject* owner) : TF_Single_Form5(owner, "TF_AutenticaSenha") {
    setObjectName(QStringLiteral("F_AutenticaSenha"));
    SetCaption(QStringLiteral("Autenticação da Senha de Email"));
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    edtEmail = b.Get<ui::Edit>(QStringLiteral("edtEmail"));
    edtSenha = b.Get<ui::Edit>(QStringLiteral("edtSenha"));
    cbGravaSenha = b.Get<ui::CheckBox>(QStringLiteral("cbGravaSenha"));
    B_Confirma = b.Get<ui::SpeedButton>(QStringLiteral("B_Confirma"));
    edtEmail->SetEnabled(false);
    edtEmail->SetTabStop(false);
    edtSenha->SetPasswordChar(u'*');
    // Here the base's close command cancels the prompt.
    Tela.Traducao().SetText(QStringLiteral("B_Sair.Caption"),
                            {QStringLiteral("C&ancelar"), QStringLiteral("C&ancelar"), QStringLiteral("C&ancel")});
    Tela.Traducao().SetText(QStringLiteral("B_Sair.Hint"), {QStringLiteral("Fechar a tela cancelando o processo"),
                                                            QStringLiteral("Cerrar la pantalla cancelando el proceso"),
                                                            QStringLiteral("Close the screen cancelling the process")});
    B_Confirma->OnClick = [this](QObject* s) { B_ConfirmaClick(s); };
    Tela.Conclui();
    Created();
}

// The cancel command comes after the confirmation in the bar.
void TF_AutenticaSenha::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    ui::ToolBar::PlaceAfter(*B_Sair, *B_Confirma);
}

void TF_AutenticaSenha::B_ConfirmaClick(QObject*) {
    if (!edtSenha->Text().trimmed().isEmpty()) {
        Autenticou = true;
        Close();
        return;
    }
    ui::MessageDlg(QStringLiteral("Informe a senha e confirme!"), ui::MsgDlgType::Information, ui::mbOK);
    edtSenha->SetFocus();
}

void TF_AutenticaSenha::B_SairClick(QObject* sender) {
    Autenticou = false;
    TF_Single_Form5::B_SairClick(sender);
}

}  // namespace U_AutenticaSenha
