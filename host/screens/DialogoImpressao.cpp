#include "host/screens/DialogoImpressao.h"

#include "platform/print/Dialogs.h"

namespace host {

bool DialogoImpressao::Execute() {
    print::SetupChoices choices;
    return print::Dialogs::Current().Setup(choices);
}

}  // namespace host
