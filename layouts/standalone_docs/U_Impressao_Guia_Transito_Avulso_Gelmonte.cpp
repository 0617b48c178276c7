/*
 * Prints the Gelmonte guide by giving the shared block printer the measures of the form and a
 * callback for the page's footer.
 */
#include "U_Impressao_Guia_Transito_Avulso_Gelmonte.h"

#include "U_GuiaTransitoAvulsoBloco.h"

namespace U_Impressao_Guia_Transito_Avulso_Gelmonte {

namespace {

// Its "CONTINUA..." moves by what the break comes before.
constexpr U_GuiaTransitoAvulsoBloco::Guia kGuia{
    .pagina = {14, 10, -3, 8, 73, 89, 113, 125, true},
    .continuaEstrelas = 63, .continuaPrimeira = 100, .continuaDemais = 90,
    .estrelas = 74, .colunaEstrelas = 8,
    .peca = 119, .colunaPeca = 15,
};

}  // namespace

void impressao_guia_transito_gelmonte(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    // The callback holds the screen by reference, so it may run only while this call lasts.
    U_GuiaTransitoAvulsoBloco::ImprimePecas(
        tela, kGuia, [&] { U_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeGelmonteAvulsa(tela); });
}

}  // namespace U_Impressao_Guia_Transito_Avulso_Gelmonte
