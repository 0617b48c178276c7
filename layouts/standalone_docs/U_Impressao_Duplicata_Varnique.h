#pragma once
// The Varnique firm's trade bills on the screen's trade-bill printer component,
// one document per bill: the open receivables the host listed under key 2, with
// the special conditions asked once in the life of the screen, the rural
// property's address for a point-of-sale sale, the agreement rebate and the
// receivable's observation rows. A bill is marked printed only when the user
// confirmed its set-up dialog and the printer took it.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Duplicata_Varnique {
void impressao_duplicata_varnique(hostabi::TF_Nota_Faturada& tela);
}
