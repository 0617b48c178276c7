#pragma once
// The Hexando transit guide (U_GuiaTransitoPequena): twelve rows a page from
// line 11, under each page the block the company's print parameters choose,
// Hexando's full one or the short one.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoGuiaTransitoHexando {

void ImpressaoGuiaTransitoHexando(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoGuiaTransitoHexando
