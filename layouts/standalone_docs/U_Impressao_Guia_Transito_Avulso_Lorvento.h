#pragma once
// The Lorvento transit guide of a stand-alone invoice: the products in product order, fifteen to a page, the observation as a block in the item area.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Guia_Transito_Avulso_Lorvento {

void impressao_guia_transito_lorvento(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Guia_Transito_Avulso_Lorvento
