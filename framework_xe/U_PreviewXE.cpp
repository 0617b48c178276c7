#include "framework_xe/U_PreviewXE.h"

namespace U_PreviewXE {

TCF_PreviewXE::TCF_PreviewXE(QObject* owner) : TF_Preview(owner, "TCF_PreviewXE") {
    setObjectName(QStringLiteral("CF_PreviewXE"));
    Created();
}

}  // namespace U_PreviewXE
