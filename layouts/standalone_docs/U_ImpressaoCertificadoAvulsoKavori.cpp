/*
 * Prints through the shared routine from two constants, the model with its item page and the frame
 * of line and column pairs.
 */
#include "U_ImpressaoCertificadoAvulsoKavori.h"

#include "U_CertificadoAvulsoNovo.h"

namespace U_ImpressaoCertificadoAvulsoKavori {

namespace {

const U_CertificadoAvulsoNovo::Modelo kModelo{"8990", {12, 11, 0, 7, 75, 95, 120, 125, true, 34}, 130, 25};

// clang-format off
constexpr U_CertificadoAvulsoNovo::Moldura kMoldura{{
    {24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87}, {27, 23}, {27, 89}, {28, 32},
    {28, 88}, {29, 25}, {29, 84}, {30, 32}, {30, 87}, {31, 64}, {0, 0}, {34, 87}, {34, 95}, {34, 132},
}};
// clang-format on

}  // namespace

void impressao_certificado_sanitario_kavori(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoNovo::Imprime(tela, kModelo, kMoldura);
}

}  // namespace U_ImpressaoCertificadoAvulsoKavori
