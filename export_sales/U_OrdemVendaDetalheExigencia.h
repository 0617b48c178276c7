#pragma once
// The catalogue of requirement texts that an export order's requirement
// observation is taken from. New keys come from the product permission sequence,
// which these texts share with another table.
#include "export_sales/U_CatalogoTextoOrdem.h"

namespace U_OrdemVendaDetalheExigencia {

class TF_OrdemVendaDetalheExigencia : public U_CatalogoTextoOrdem::TF_CatalogoTexto {
public:
    explicit TF_OrdemVendaDetalheExigencia(QObject* owner = nullptr);
};

}  // namespace U_OrdemVendaDetalheExigencia
