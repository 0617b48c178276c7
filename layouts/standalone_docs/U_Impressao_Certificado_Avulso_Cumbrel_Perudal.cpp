#include "U_Impressao_Certificado_Avulso_Cumbrel_Perudal.h"

#include "U_CertificadoAvulsoPaginaCheia.h"
#include "U_PosicoesCertificadoAvulsoCumbrel.h"

namespace U_Impressao_Certificado_Avulso_Cumbrel_Perudal {

namespace P = U_PosicoesCertificadoAvulsoCumbrel;

void impressao_certificado_sanitario_cumbrel_perudal(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.comestivel = {17, 12, &P::D()}, .naoComestivel = {17, 12, &P::D()}, .marca = "CUMBREL"};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_Impressao_Certificado_Avulso_Cumbrel_Perudal
