#pragma once
// The Falquim transit guide of a stand-alone invoice (brand "DORSELHA"): one form
// of 14 item lines from line 17, slices and filler lines of 131 characters, every
// column 7 left of the family's; it sets its own page of 48 lines at 8 lines per
// inch, which governs the document the host opened (the printer takes its page
// when the document closes).
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Guia_Transito_Avulso_Falquim {

void impressao_guia_transito_falquim(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Guia_Transito_Avulso_Falquim
