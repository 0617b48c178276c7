#include "U_ImpressaoCertificadoAvulsoCumbrelQuebral.h"

#include "U_CertificadoAvulsoPaginaCheia.h"
#include "U_PosicoesCertificadoAvulsoCumbrel.h"

namespace U_ImpressaoCertificadoAvulsoCumbrelQuebral {

namespace P = U_PosicoesCertificadoAvulsoCumbrel;

void ImpressaoCertificadoSanitarioCumbrelQuebral(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    // Built on the first call and kept for later ones; it holds the address of the table, not a
    // copy.
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.programa = "8276", .comestivel = {16, 18, &P::A()},
                                                               .naoComestivel = {16, 18, &P::A()}, .marca = "CUMBREL"};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_ImpressaoCertificadoAvulsoCumbrelQuebral
