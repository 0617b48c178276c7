#pragma once
// A partner of a rural property and its share of the capital.
#include "entities/U_PropriedadeRuralLinha.h"

namespace U_PropriedadeRuralSocioDetalhe {

class TF_PropriedadeRuralSocioDetalhe : public U_PropriedadeRuralLinha::TF_PropriedadeRuralLinha {
public:
    // fonte: the property form's list this form edits a row of.
    explicit TF_PropriedadeRuralSocioDetalhe(db::DataSource& fonte);
};

}  // namespace U_PropriedadeRuralSocioDetalhe
