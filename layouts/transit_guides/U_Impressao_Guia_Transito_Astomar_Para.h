#pragma once
// The Astomar_Para transit guide of a load, on its plain pre-printed form.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Astomar_Para {

void impressao_guia_transito_astomar_para(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Astomar_Para
