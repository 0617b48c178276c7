#pragma once
// A land registration of a rural property with its planted and total areas in hectares.
#include "entities/U_PropriedadeRuralLinha.h"

namespace U_PropriedadeRuralDetalheMatricula {

class TF_PropriedadeRuralDetalheMatricula : public U_PropriedadeRuralLinha::TF_PropriedadeRuralLinha {
public:
    // fonte: the property form's list this form edits a row of.
    explicit TF_PropriedadeRuralDetalheMatricula(db::DataSource& fonte);
};

}  // namespace U_PropriedadeRuralDetalheMatricula
