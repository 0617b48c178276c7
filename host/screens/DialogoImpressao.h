#pragma once
// The print dialog of the host's screens: the platform's printer set-up dialog,
// whose answer is all the layouts read. A screen with several printer components
// starts it from its current choice and takes the user's choice for all of them.
#include <functional>

#include "host/abi/PrintDialog.h"
#include "platform/print/Dialogs.h"

namespace host {

class DialogoImpressao : public hostabi::PrintDialog {
public:
    DialogoImpressao() = default;
    DialogoImpressao(std::function<print::SetupChoices()> atual, std::function<void(const print::SetupChoices&)> aplica)
        : atual_(std::move(atual)), aplica_(std::move(aplica)) {}

    bool Execute() override;

private:
    std::function<print::SetupChoices()> atual_;
    std::function<void(const print::SetupChoices&)> aplica_;
};

}  // namespace host
