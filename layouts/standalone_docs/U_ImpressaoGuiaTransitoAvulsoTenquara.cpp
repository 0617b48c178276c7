/*
 * Prints through the shared routine from a constant model and frame, and passes MarcaTenquara
 * along in the model.
 */
#include "U_ImpressaoGuiaTransitoAvulsoTenquara.h"

#include "U_CertificadoAvulsoNovo.h"

namespace U_ImpressaoGuiaTransitoAvulsoTenquara {

namespace {

// Sixteen item lines from 14 end on 29, and the frame starts on 31. Its third to fifth pairs
// repeat the columns 76, 97 and 110, so both places change together.
const U_CertificadoAvulsoNovo::Modelo kModelo{"8939", {14, 16, 0, 5, 76, 97, 110, 125, true}, 132, 0, U_CertificadoAvulsoNovo::MarcaTenquara};

// clang-format off
constexpr U_CertificadoAvulsoNovo::Moldura kMoldura{{
    {31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34},
    {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {44, 39}, {44, 84}, {44, 105}, {44, 130},
}};
// clang-format on

}  // namespace

void impressao_guia_transito_tenquara(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoNovo::Imprime(tela, kModelo, kMoldura);
}

}  // namespace U_ImpressaoGuiaTransitoAvulsoTenquara
