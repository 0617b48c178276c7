/*
 * Describes the Falquim form, its item columns, footer positions and page size, and lets the
 * full-page printer run the pages from it; both product classes share the one form.
 */
#include "U_Impressao_Guia_Transito_Avulso_Falquim.h"

#include "U_CertificadoAvulsoPaginaCheia.h"

namespace U_Impressao_Guia_Transito_Avulso_Falquim {

namespace {

using U_CertificadoAvulsoPaginaCheia::Formulario;
using U_CertificadoAvulsoPaginaCheia::Rodape;
using U_CertificadoAvulsoPaginaCheia::Posicoes;

// clang-format off
const Posicoes& Guia() {
    static const Posicoes p = Formulario({1, 68, 86, 108}, Rodape({
        {33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83}, {40, 32},
        {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83}, {49, 123}}));
    return p;
}
// clang-format on

}  // namespace

void impressao_guia_transito_falquim(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.comestivel = {17, 14, &Guia()}, .naoComestivel = {17, 14, &Guia()}, .largura = 131,
                        .marca = "DORSELHA", .linhasPagina = 48};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_Impressao_Guia_Transito_Avulso_Falquim
