/*
 * Declares the entry point that prints this transit guide from the certificate screen.
 */
#pragma once

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoGuiaTransitoCumbrelQuebral {

void ImpressaoGuiaTransitoCumbrelQuebral(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoGuiaTransitoCumbrelQuebral
