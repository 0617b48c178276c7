#include "host/screens/DialogoImpressao.h"

namespace host {

bool DialogoImpressao::Execute() {
    print::SetupChoices escolha = atual_ ? atual_() : print::SetupChoices{};
    if (!print::Dialogs::Current().Setup(escolha)) return false;
    if (aplica_) aplica_(escolha);
    return true;
}

}  // namespace host
