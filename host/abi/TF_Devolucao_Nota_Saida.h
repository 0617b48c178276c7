#pragma once
// The host's return screen ("Devolução de Nota de Saída") as the return-invoice
// layouts see it: its print dialog, its list of returns and the rural property the
// user chose. The layouts receive it with the screen's printer component as a
// second argument; the host owns both for the whole export call.
//
// Header-only: the host and the libraries include it.
#include "host/abi/TF_Nota_Faturada.h"

namespace db {
class DataSet;
}

namespace hostabi {

class TF_Devolucao_Nota_Saida {
public:
    virtual ~TF_Devolucao_Nota_Saida() = default;

    // The print confirmation of the layouts that ask for one.
    virtual PrintDialog& PrintDialog1() = 0;
    // The screen's returns, standing on the one the user is on (ID_DEVOLUCAO_CLIENTE
    // among its fields).
    virtual db::DataSet& Q_Devolucao() = 0;

    // ID_PROPRIEDADE_RURAL of the rural property chosen on the screen; 0 (or an
    // identifier without a row) when none: the clients' own addresses print.
    double PropriedadeRural = 0;
};

}  // namespace hostabi
