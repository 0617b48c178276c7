#pragma once
// The Selvono transit guide (U_GuiaTransitoPequena): nine rows a page from line
// 13, under each page the block the company's print parameters choose,
// Selvono's full one or the short one; a consignee typed with more than blanks
// is the run's.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Selvono {

void impressao_guia_transito_selvono(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Selvono
