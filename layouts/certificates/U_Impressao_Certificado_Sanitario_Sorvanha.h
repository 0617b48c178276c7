#pragma once
// The Sorvanha sanitary certificate, a full-page certificate
// (U_CertificadoPaginaCheia) four columns right of Cumbrel's: 16 item lines from
// line 18 for edible products, 14 for the others; the memo joins the observation
// as typed; the inedible frame's shipper is fixed for companies 2 and 6; the
// footers are dated by the emission date only when the company prints the
// certificate data, else today.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Sorvanha {

void impressao_certificado_sanitario_sorvanha(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Sorvanha
