#pragma once
// The CumbrelQuebral sanitary certificate, a full-page certificate
// (U_CertificadoPaginaCheia): the Cumbrel edible frame for both kinds of
// product, its tag in the stamp's UPDATE line too, today for an empty emission date.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoCertificadoSanitarioCumbrelQuebral {

void ImpressaoCertificadoSanitarioCumbrelQuebral(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoCertificadoSanitarioCumbrelQuebral
