#pragma once
// The Cumbrel_Rosteiro sanitary certificate, a full-page certificate
// (U_CertificadoPaginaCheia): 16 item lines from line 20 in both frames, the
// footer from line 38, the consignee cut to 36 characters, "XXXXXX" for a zero
// seal time, a two-digit year and today for an empty emission date.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro {

void impressao_certificado_sanitario_cumbrel_rosteiro(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro
