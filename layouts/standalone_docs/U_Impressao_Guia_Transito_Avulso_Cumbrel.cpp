/*
 * Prints an inspection certificate on a full-page form by handing its field positions to the
 * shared U_CertificadoAvulsoPaginaCheia code. There is one position table for edible and one for
 * inedible goods, each joining a form part with its own footer; the choice between them is left to
 * the shared code.
 */
#include "U_Impressao_Guia_Transito_Avulso_Cumbrel.h"

#include "U_CertificadoAvulsoPaginaCheia.h"

namespace U_Impressao_Guia_Transito_Avulso_Cumbrel {

namespace {

using U_CertificadoAvulsoPaginaCheia::Formulario;
using U_CertificadoAvulsoPaginaCheia::Rodape;
using U_CertificadoAvulsoPaginaCheia::Posicoes;

// clang-format off
const Posicoes& Comestivel() {
    static const Posicoes p = Formulario({8, 80, 103, 122}, Rodape({
        {36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107}, {42, 49},
        {42, 107}, {44, 37}, {44, 107}, {46, 49}, {46, 107}, {49, 104}, {51, 64}, {51, 101}, {51, 115}, {51, 150}}));
    return p;
}

const Posicoes& NaoComestivel() {
    static const Posicoes p = Formulario({8, 80, 103, 122}, Rodape({
        {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107}, {42, 49},
        {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}));
    return p;
}
// clang-format on

}  // namespace

void impressao_guia_transito_cumbrel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    // Built on the first call and kept for later ones. The stored pointers stay valid because both
    // functions return references to their own static tables, which live as long as the program.
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.comestivel = {17, 18, &Comestivel()}, .naoComestivel = {17, 17, &NaoComestivel()},
                        .marca = "CUMBREL", .serieUmComoTres = true};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_Impressao_Guia_Transito_Avulso_Cumbrel
