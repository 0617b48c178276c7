/*
 * Builds the small form that edits one partner row through three edits bound to the caller's
 * source: name, document and share of the capital. No look-ups and no obligatory code are passed,
 * so the base keeps its empty defaults.
 */
#include "entities/U_PropriedadeRuralSocioDetalhe.h"

namespace U_PropriedadeRuralSocioDetalhe {

using namespace U_PropriedadeRuralLinha;

namespace {

const char* const F = "DS_Socios";

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Edita(F, "DBEdit1", "Nome", "Nome", "", 40),
        Edita(F, "DBEdit2", "Documento", "Documento", "", 18),
        Edita(F, "DBEdit3", "Percentual do Capital", "Percentual do Capital", "", 10),
    };
    return t;
}

}  // namespace

TF_PropriedadeRuralSocioDetalhe::TF_PropriedadeRuralSocioDetalhe(db::DataSource& fonte)
    : TF_PropriedadeRuralLinha(
          {"TF_PropriedadeRuralSocioDetalhe", "F_PropriedadeRuralSocioDetalhe", "Propriedade Rural", F, "DBEdit1"},
          fonte, Componentes()) {}

}  // namespace U_PropriedadeRuralSocioDetalhe
