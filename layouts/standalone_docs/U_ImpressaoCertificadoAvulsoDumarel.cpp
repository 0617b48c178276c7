/*
 * Supplies two constants, a model with its item page and a frame of twenty line and column pairs,
 * and leaves the printing to the shared routine.
 */
#include "U_ImpressaoCertificadoAvulsoDumarel.h"

#include "U_CertificadoAvulsoNovo.h"

namespace U_ImpressaoCertificadoAvulsoDumarel {

namespace {

const U_CertificadoAvulsoNovo::Modelo kModelo{"8938", {14, 10, 0, 5, 78, 95, 111, 125, true}, 132, 25};

// clang-format off
constexpr U_CertificadoAvulsoNovo::Moldura kMoldura{{
    {24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93}, {27, 24}, {27, 94}, {28, 28},
    {28, 93}, {29, 25}, {29, 92}, {30, 29}, {30, 93}, {31, 61}, {0, 0}, {33, 95}, {33, 105}, {33, 134},
}};
// clang-format on

}  // namespace

void impressao_certificado_sanitario_avulso_dumarel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoNovo::Imprime(tela, kModelo, kMoldura);
}

}  // namespace U_ImpressaoCertificadoAvulsoDumarel
