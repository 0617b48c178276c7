/*
 * Prints one of two forms through the same shared routine. Each form is a matched pair of model
 * and frame, and the screen's option picks the pair at the moment of printing.
 */
#include "U_ImpressaoGuiaTransitoAvulsoDumarel.h"

#include "U_CertificadoAvulsoNovo.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoGuiaTransitoAvulsoDumarel {

namespace {

// The host's OpcaoGuia chooses the form: 0 the short frame, any other value the long one.
const U_CertificadoAvulsoNovo::Modelo kCurto{"", {15, 9, 0, 8, 70, 90, 110, 125, true}, 128, 0};
// Twelve item lines from 16 end on 27, with the frame starting on 29; the short form has nine from
// 15, ending on 23, with its frame on 25.
const U_CertificadoAvulsoNovo::Modelo kLongo{"", {16, 12, 0, 8, 70, 90, 114, 125, true}, 128, 0};

// clang-format off
constexpr U_CertificadoAvulsoNovo::Moldura kRodapeCurto{{
    {25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92}, {28, 30}, {28, 97}, {29, 37},
    {29, 95}, {31, 30}, {31, 90}, {32, 39}, {32, 92}, {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134},
}};
// The third to fifth pairs repeat the model's columns 70, 90 and 114.
constexpr U_CertificadoAvulsoNovo::Moldura kRodapeLongo{{
    {29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114}, {31, 27}, {31, 98}, {33, 26}, {33, 103}, {35, 35},
    {35, 102}, {37, 28}, {37, 97}, {39, 36}, {39, 100}, {41, 75}, {49, 50}, {49, 92}, {49, 103}, {49, 134},
}};
// clang-format on

}  // namespace

void impressao_guia_transito_avulso_dumarel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    if (tela->OpcaoGuia == 0) U_CertificadoAvulsoNovo::Imprime(tela, kCurto, kRodapeCurto);
    else U_CertificadoAvulsoNovo::Imprime(tela, kLongo, kRodapeLongo);
}

}  // namespace U_ImpressaoGuiaTransitoAvulsoDumarel
