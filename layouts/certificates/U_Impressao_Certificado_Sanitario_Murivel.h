#pragma once
// The Murivel sanitary certificate, a full-page certificate
// (U_CertificadoPaginaCheia) on a page of its own (57 lines of 155 columns, 8
// lines per inch, 20 characters per inch), set once its products are found and
// left so: 16 item lines from line 20 for edible products, 11 from line 24 for
// the others; its own sender unless the transfer split is ticked; the origin
// never from EdtSIF; the vehicle's own plate; the memo joins the observation as
// typed. The edible frame dates the footers of its page breaks by the company's
// certificate-data switch (the emission date, else today).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Murivel {

void impressao_certificado_sanitario_murivel(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Murivel
