#pragma once
// The export order form's working folder: the user's own working folder of the
// library (framework/U_PastaTrabalho), named for the orders.
#include "framework/U_PastaTrabalho.h"

namespace U_PastaTrabalhoOrdem {

class TPastaTrabalho : public U_PastaTrabalho::TPastaTrabalho {
public:
    TPastaTrabalho() : U_PastaTrabalho::TPastaTrabalho(QStringLiteral("tarvo-ordem")) {}
};

}  // namespace U_PastaTrabalhoOrdem
