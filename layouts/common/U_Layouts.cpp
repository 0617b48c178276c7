#include "U_Layouts.h"

#include <stdexcept>

#include "framework/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Dialogs.h"

namespace U_Layouts {

db::Database& Data_Base() {
    if (!U_DataModule_Library::DataModule_Library) throw std::runtime_error("A biblioteca não foi iniciada.");
    return U_DataModule_Library::DataModule_Library->Database1;
}

void ParaNoLimiteItens() {
    ui::MessageDlg(kMaisItens, ui::MsgDlgType::Information, ui::mbOK);
    throw LimiteItens();
}

void NotaDoDocumento(print::TextPrinter& rd, int anteriores, const std::function<void()>& nota) {
    try {
        nota();
    } catch (const LimiteItens&) {
        throw;
    } catch (...) {
        rd.DescartaPaginasApos(anteriores);
        throw;
    }
}

}  // namespace U_Layouts
