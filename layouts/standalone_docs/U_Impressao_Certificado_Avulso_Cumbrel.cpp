#include "U_Impressao_Certificado_Avulso_Cumbrel.h"

#include "U_CertificadoAvulsoPaginaCheia.h"
#include "U_PosicoesCertificadoAvulsoCumbrel.h"

namespace U_Impressao_Certificado_Avulso_Cumbrel {

namespace P = U_PosicoesCertificadoAvulsoCumbrel;

void impressao_certificado_sanitario_cumbrel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.comestivel = {16, 18, &P::A()}, .naoComestivel = {19, 14, &P::B()}, .marca = "CUMBREL"};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_Impressao_Certificado_Avulso_Cumbrel
