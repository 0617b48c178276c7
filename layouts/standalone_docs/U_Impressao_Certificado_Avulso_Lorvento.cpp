/*
 * Prints the Lorvento description as it comes; the other large certificates adjust copies of their
 * own, so their changes do not reach this one.
 */
#include "U_Impressao_Certificado_Avulso_Lorvento.h"

#include "U_CertificadoAvulsoGrande.h"

namespace U_Impressao_Certificado_Avulso_Lorvento {

void impressao_certificado_sanitario_lorvento(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoGrande::Imprime(tela, U_CertificadoAvulsoGrande::Lorvento());
}

}  // namespace U_Impressao_Certificado_Avulso_Lorvento
