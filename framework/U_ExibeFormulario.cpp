#include "framework/U_ExibeFormulario.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace U_ExibeFormulario {

void ExibeFormulario(ui::Form* form, bool modal, bool relogiosConferem) {
    if (!modal) {
        form->Show();
        return;
    }
    if (relogiosConferem)
        form->ShowModal();
    else
        ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), ui::MsgDlgType::Warning,
                       ui::mbOK);
    form->Free();
}

}  // namespace U_ExibeFormulario
