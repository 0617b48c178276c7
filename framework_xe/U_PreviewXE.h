#pragma once
// The report preview of the newer screens: the framework's preview window under
// the class name those screens know.
#include "framework/U_Preview.h"

namespace U_PreviewXE {

class TCF_PreviewXE : public U_Preview::TF_Preview {
public:
    explicit TCF_PreviewXE(QObject* owner = nullptr);
};

}  // namespace U_PreviewXE
