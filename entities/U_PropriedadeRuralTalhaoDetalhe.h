#pragma once
// A plot of a rural property: its area and unit, its geo-referenced coordinate and the
// crop and variety grown before and now, each by code (a plot may have none).
#include "entities/U_PropriedadeRuralLinha.h"

namespace U_PropriedadeRuralTalhaoDetalhe {

class TF_PropriedadeRuralTalhaoDetalhe : public U_PropriedadeRuralLinha::TF_PropriedadeRuralLinha {
public:
    // fonte: the property form's list this form edits a row of.
    explicit TF_PropriedadeRuralTalhaoDetalhe(db::DataSource& fonte);
};

}  // namespace U_PropriedadeRuralTalhaoDetalhe
