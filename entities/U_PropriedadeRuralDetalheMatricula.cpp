/*
 * Lays out the edit form for one land registration and leaves construction, binding and checks to
 * the shared row form, adding no event handlers of its own.
 */
#include "entities/U_PropriedadeRuralDetalheMatricula.h"

namespace U_PropriedadeRuralDetalheMatricula {

using namespace U_PropriedadeRuralLinha;

namespace {

// The base constructor registers the source under this name and the edits below look it up by the
// same name, so both uses must stay identical.
const char* const F = "DS_Matricula";

const ui::FormTable& Componentes() {
    // Built on the first call and reused by later forms; each area edit shares a row panel with
    // its unit label.
    static const ui::FormTable t = {
        Edita(F, "DBEditNumeroMatricula", "Número da Matrícula", "NUMERO_MATRICULA", "", 20),
        Linha("pnlAreaPlantada"),
        Edita(F, "DBEditAreaPlantada", "Área Plantada", "AREA_PLANTADA", "pnlAreaPlantada"),
        {.name = "lblHectaresPlantada", .kind = ui::Kind::Label, .parent = "pnlAreaPlantada", .caption = "Hectares"},
        Linha("pnlAreaTotal"),
        Edita(F, "DBEditAreaTotal", "Área Total", "AREA_TOTAL", "pnlAreaTotal"),
        {.name = "lblHectaresTotal", .kind = ui::Kind::Label, .parent = "pnlAreaTotal", .caption = "Hectares"},
    };
    return t;
}

}  // namespace

TF_PropriedadeRuralDetalheMatricula::TF_PropriedadeRuralDetalheMatricula(db::DataSource& fonte)
    : TF_PropriedadeRuralLinha({"TF_PropriedadeRuralDetalheMatricula", "F_PropriedadeRuralDetalheMatricula",
                                "Detalhes Matrícula", F, "DBEditNumeroMatricula"},
                               fonte, Componentes()) {}

}  // namespace U_PropriedadeRuralDetalheMatricula
