/*
 * Prints the Cumbrel_Perudal guide by handing one fixed description to the full-page printer,
 * which runs the pages; edible and non-edible products point at the same form.
 */
#include "U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal.h"

#include "U_CertificadoAvulsoPaginaCheia.h"

namespace U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal {

namespace {

using U_CertificadoAvulsoPaginaCheia::Formulario;
using U_CertificadoAvulsoPaginaCheia::Rodape;
using U_CertificadoAvulsoPaginaCheia::Posicoes;

// clang-format off
const Posicoes& Guia() {
    static const Posicoes p = Formulario({8, 85, 106, 130}, Rodape({
        {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107}, {37, 40},
        {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}}));
    return p;
}
// clang-format on

}  // namespace

void impressao_guia_transito_cumbrel_perudal(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.comestivel = {17, 12, &Guia()}, .naoComestivel = {17, 12, &Guia()}, .marca = "CUMBREL", .serieUmComoTres = true};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal
