#include "U_ImpressaoGuiaTransitoAvulsoKavori.h"

#include "U_CertificadoAvulsoNovo.h"

namespace U_ImpressaoGuiaTransitoAvulsoKavori {

namespace {

// One form whatever the host's OpcaoGuia: both of its frames print alike.
const U_CertificadoAvulsoNovo::Modelo kModelo{"", {12, 12, 0, 13, 75, 95, 119, 125, true, 34}, 125, 0};

// clang-format off
constexpr U_CertificadoAvulsoNovo::Moldura kRodape{{
    {24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119}, {25, 36}, {25, 100}, {26, 34}, {26, 104}, {27, 44},
    {27, 102}, {28, 36}, {28, 97}, {29, 45}, {29, 101}, {30, 87}, {33, 38}, {33, 84}, {33, 95}, {33, 132},
}};
// clang-format on

}  // namespace

void impressao_guia_transito_kavori(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoNovo::Imprime(tela, kModelo, kRodape);
}

}  // namespace U_ImpressaoGuiaTransitoAvulsoKavori
