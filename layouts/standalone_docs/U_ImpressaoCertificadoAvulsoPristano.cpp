/*
 * Drives one Corrida through items, observation, completion and last footer, in the order they
 * stand on paper. The Pristano footer is handed to it as a callback, and an observation that runs
 * over breaks the page through a second one.
 */
#include "U_ImpressaoCertificadoAvulsoPristano.h"

#include "U_CertificadoAvulsoItens.h"

namespace U_ImpressaoCertificadoAvulsoPristano {

void impressao_certificado_sanitario_pristano(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    using U_CertificadoAvulsoItens::Corrida;
    Corrida corrida(tela, {15, 22, -5, 12, 98, 118, 135, 125, true},
                    [&] { U_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapePristanoAvulsa(tela); });
    corrida.Itens();
    corrida.Observacao(150, [&] { corrida.Quebra(0); });
    corrida.Completa(7, 150);
    corrida.Rodape();
}

}  // namespace U_ImpressaoCertificadoAvulsoPristano
