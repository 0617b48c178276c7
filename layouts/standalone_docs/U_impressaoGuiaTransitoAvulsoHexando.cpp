#include "U_impressaoGuiaTransitoAvulsoHexando.h"

#include "U_GuiaTransitoAvulsoBloco.h"
#include "framework/U_TARVO.h"

namespace U_impressaoGuiaTransitoAvulsoHexando {

namespace {

// Billing by METODO_C moves the items one line up and the layout's own columns
// 5 to the left; the screen's block keeps its own shift.
U_GuiaTransitoAvulsoBloco::Guia Guia(bool metodoC) {
    return {
        .pagina = {metodoC ? 11 : 12, 12, metodoC ? -5 : 0, 15, 76, 97, 113, 125, true},
        .continuaEstrelas = 125, .continuaPrimeira = 125, .continuaDemais = 125,
        .estrelas = 70, .colunaEstrelas = 15,
        .peca = 126, .colunaPeca = 15,
    };
}

}  // namespace

void impressaoGuiaTransitoHexando(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    const bool metodoC = U_TARVO::LeConfiguracao(QStringLiteral("calculo_faturamento")).AsString() == u"METODO_C";
    U_GuiaTransitoAvulsoBloco::ImprimePecas(
        tela, Guia(metodoC), [&] { U_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeHexandoAvulsa(tela); });
}

}  // namespace U_impressaoGuiaTransitoAvulsoHexando
