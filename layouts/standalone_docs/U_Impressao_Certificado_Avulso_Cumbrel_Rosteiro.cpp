#include "U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro.h"

#include "U_CertificadoAvulsoPaginaCheia.h"
#include "U_PosicoesCertificadoAvulsoCumbrel.h"

namespace U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro {

namespace P = U_PosicoesCertificadoAvulsoCumbrel;

void impressao_certificado_sanitario_cumbrel_rosteiro(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.comestivel = {20, 16, &P::E()}, .naoComestivel = {20, 16, &P::E()},
                                                               .marca = "CUMBREL", .digitosAno = 2, .horaZero = "XXXXXX"};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro
