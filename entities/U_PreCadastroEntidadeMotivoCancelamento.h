#pragma once
// Asks why a client pre-registration is cancelled. The reason is typed in upper
// case and must hold at least 10 characters once trimmed; confirming asks once
// more. The answer is the modal result (OK: confirmed, the reason is the memo's
// text).
#include "framework/C_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace U_PreCadastroEntidadeMotivoCancelamento {

class TF_PreCadastroEntidadeMotivoCancelamento : public C_Form5::TF_Single_Form5 {
public:
    explicit TF_PreCadastroEntidadeMotivoCancelamento(QObject* owner = nullptr);

    ui::Memo* mmMotivoCancelamento;
    ui::SpeedButton* B_Confirmar;
    ui::MenuItem* Confirmar1;

    void FormShow(QObject* sender) override;
    // Letters a to z become A to Z as they are typed.
    void mmMotivoCancelamentoKeyPress(QObject* sender, QChar& key);
    // A missing or short reason is refused with its message and the dialog stays
    // open (silent abort); otherwise the confirmation decides OK or Cancel.
    void B_ConfirmarClick(QObject* sender);
};

}  // namespace U_PreCadastroEntidadeMotivoCancelamento
