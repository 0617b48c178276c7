#pragma once
// The print dialog of the host's screens: the platform's printer set-up dialog,
// whose answer is all the layouts read.
#include "host/abi/PrintDialog.h"

namespace host {

class DialogoImpressao : public hostabi::PrintDialog {
public:
    bool Execute() override;
};

}  // namespace host
