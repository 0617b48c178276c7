/*
 * Shows a memo with a confirm command and turns the click into a modal result. The button and the
 * popup item share one path, because the item merely clicks the button. B_ConfirmarClick checks
 * the trimmed text before it asks for confirmation. FormShow empties the memo, so a reason from an
 * earlier showing does not come back.
 */
#include "entities/U_PreCadastroEntidadeMotivoCancelamento.h"

#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_PreCadastroEntidadeMotivoCancelamento {

namespace {

// The refusal message in B_ConfirmarClick spells this number out, so the two must change together.
constexpr int kMinimoCaracteres = 10;

ui::FormTable Componentes() {
    return {
        Telas::Botao("B_Confirmar", "&Confirmar", QStringLiteral("Confirma Motivo Cancelamento")),
        {.name = "mmMotivoCancelamento", .kind = ui::Kind::Memo, .caption = "Motivo Cancelamento", .width = 60,
         .stretch = true, .lines = 6},
    };
}

}  // namespace

TF_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento(QObject* owner)
    : TF_Single_Form5(owner, "TF_PreCadastroEntidadeMotivoCancelamento") {
    setObjectName(QStringLiteral("F_PreCadastroEntidadeMotivoCancelamento"));
    SetCaption(QStringLiteral("Motivo Cancelamento Pré Cadastro de Cliente"));
    Tela.Monta(Componentes());
    mmMotivoCancelamento = Tela.Construtor().Get<ui::Memo>(QStringLiteral("mmMotivoCancelamento"));
    B_Confirmar = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Confirmar"));
    Confirmar1 = PopupMenu3->Add(QStringLiteral("Confirmar1"), QStringLiteral("&Confirmar"));
    B_Confirmar->OnClick = [this](QObject* s) { B_ConfirmarClick(s); };
    Confirmar1->OnClick = [this](QObject*) { B_Confirmar->Click(); };
    mmMotivoCancelamento->OnKeyPress = [this](QObject* s, QChar& key) { mmMotivoCancelamentoKeyPress(s, key); };
    Tela.Conclui();
    Created();
}

void TF_PreCadastroEntidadeMotivoCancelamento::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    mmMotivoCancelamento->SetText(QString());
}

// Accented letters such as 'ã' and 'ç' lie outside the range a to z and stay as typed.
void TF_PreCadastroEntidadeMotivoCancelamento::mmMotivoCancelamentoKeyPress(QObject*, QChar& key) {
    if (key >= u'a' && key <= u'z') key = key.toUpper();
}

void TF_PreCadastroEntidadeMotivoCancelamento::B_ConfirmarClick(QObject*) {
    const QString motivo = mmMotivoCancelamento->Text().trimmed();
    // The abort at the end ends the click handler, which is why the checks below have no return.
    // Without it an empty reason would get the second message too and then reach the question.
    const auto recusa = [this](const char* texto) {
        ui::MessageDlg(QString::fromUtf8(texto), ui::MsgDlgType::Error, ui::mbOK);
        SetModalResult(ui::mrNone);
        SilentAbort();
    };
    if (motivo.isEmpty())
        recusa("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique.");
    // The length is that of the trimmed text: three letters among ten blanks count as 3 and are
    // refused, while exactly 10 characters pass.
    if (motivo.size() < kMinimoCaracteres)
        recusa("ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique.");
    if (ui::MessageDlg(QStringLiteral("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"),
                       ui::MsgDlgType::Confirmation, ui::mbOKCancel) == ui::mrOk) {
        SetModalResult(ui::mrOk);
        return;
    }
    mmMotivoCancelamento->SetText(QString());
    SetModalResult(ui::mrCancel);
}

}  // namespace U_PreCadastroEntidadeMotivoCancelamento
