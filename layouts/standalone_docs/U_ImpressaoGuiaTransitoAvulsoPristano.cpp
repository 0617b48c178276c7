/*
 * Gives the shared guide routine a constant layout and the Pristano footer as a callback. The page
 * values equal those of the Pristano certificate, 22 item lines from 15 to 36, so a change to the
 * paper form concerns both.
 */
#include "U_ImpressaoGuiaTransitoAvulsoPristano.h"

#include "U_GuiaTransitoAvulsoBloco.h"

namespace U_ImpressaoGuiaTransitoAvulsoPristano {

namespace {

// The observation takes the description column; no closing line of "*".
constexpr U_GuiaTransitoAvulsoBloco::Guia kGuia{
    .pagina = {15, 22, -5, 12, 98, 118, 135, 125, true},
    .continuaEstrelas = 0, .continuaPrimeira = 0, .continuaDemais = 0,
    .estrelas = 0, .colunaEstrelas = 0,
    .peca = 150, .colunaPeca = 12,
};

}  // namespace

void impressao_guia_transito_pristano(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_GuiaTransitoAvulsoBloco::ImprimeObs(
        tela, kGuia, [&] { U_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapePristanoAvulsa(tela); });
}

}  // namespace U_ImpressaoGuiaTransitoAvulsoPristano
