#pragma once
// A lessee contract of a leased rural property. Leaving the validity (in months) sets
// the due date to the server's date plus twelve days per month of validity; the clerk
// may correct it.
#include "entities/U_PropriedadeRuralLinha.h"

namespace U_PropriedadeRuralDetalheArrendatario {

class TF_PropriedadeRuralDetalheArrendatario : public U_PropriedadeRuralLinha::TF_PropriedadeRuralLinha {
public:
    // fonte: the property form's list this form edits a row of.
    explicit TF_PropriedadeRuralDetalheArrendatario(db::DataSource& fonte);

    void DBEditValidadeExit(QObject* sender);
};

}  // namespace U_PropriedadeRuralDetalheArrendatario
