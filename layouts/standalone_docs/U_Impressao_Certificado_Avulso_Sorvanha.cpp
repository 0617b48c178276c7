#include "U_Impressao_Certificado_Avulso_Sorvanha.h"

#include "U_CertificadoAvulsoPaginaCheia.h"
#include "U_PosicoesCertificadoAvulsoCumbrel.h"

namespace U_Impressao_Certificado_Avulso_Sorvanha {

namespace P = U_PosicoesCertificadoAvulsoCumbrel;

void impressao_certificado_sanitario_sorvanha(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.programa = "8156", .comestivel = {18, 16, &P::C()},
                                                               .naoComestivel = {18, 14, &P::B()}, .marca = "CUMBREL"};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_Impressao_Certificado_Avulso_Sorvanha
