#pragma once
// The five forms of the Cumbrel-family certificates of stand-alone invoices:
// item columns and footer positions, shared by the members that print on the
// same form.
#include "U_CertificadoAvulsoPaginaCheia.h"

namespace U_PosicoesCertificadoAvulsoCumbrel {

using U_CertificadoAvulsoPaginaCheia::Posicoes;

const Posicoes& A();  // Cumbrel edible, CumbrelQuebral
const Posicoes& B();  // Cumbrel and Sorvanha not edible
const Posicoes& C();  // Sorvanha edible
const Posicoes& D();  // Cumbrel_Perudal
const Posicoes& E();  // Cumbrel_Rosteiro

}  // namespace U_PosicoesCertificadoAvulsoCumbrel
