#pragma once
// The crop of a season on a rural property: main season or off-season, planted area and
// estimated productivity with their units, the crop and its variety by code.
#include "entities/U_PropriedadeRuralLinha.h"

namespace U_PropriedadeRuralCulturaDetalhe {

class TF_PropriedadeRuralCulturaDetalhe : public U_PropriedadeRuralLinha::TF_PropriedadeRuralLinha {
public:
    // fonte: the property form's list this form edits a row of.
    explicit TF_PropriedadeRuralCulturaDetalhe(db::DataSource& fonte);
};

}  // namespace U_PropriedadeRuralCulturaDetalhe
