#pragma once
// The Quebral transit guide of a stand-alone invoice: 12 item lines (15 to 26)
// above the data block at line 27 for both product classes, the product's
// inspection code in front of each item, the invoice's brand, a two-digit year;
// the series "1" prints as "3". The forms of its two product classes differ only
// in a few places of the blocks: where the "3" stands, the copies column, the
// type of the date line and the filler column.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Guia_Transito_Avulso_Quebral {

void impressao_guia_transito_quebral(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Guia_Transito_Avulso_Quebral
