/*
 * Prints a small transit guide by driving one Corrida through items, observation and final footer.
 * Two variants differ in the observation: one cuts the typed memo into fixed pieces, the other
 * lets Corrida lay it out and fill the rest. Both check for a full page before adding lines, and
 * call Rodape last.
 */
#include "U_GuiaTransitoAvulsoBloco.h"

#include "framework/Rotinas.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_GuiaTransitoAvulsoBloco {

namespace {

using U_CertificadoAvulsoItens::Corrida;

constexpr int kPecas = 3;

}  // namespace

void ImprimePecas(Tela& tela, const Guia& guia, const std::function<void()>& bloco) {
    Corrida corrida(tela, guia.pagina, bloco);
    corrida.Itens();
    // A full page with no memo keeps its last item line: the block follows.
    if (!tela->Memo1().Lines().isEmpty() || !corrida.Cheia()) {
        if (corrida.Cheia()) corrida.Quebra(guia.continuaEstrelas);
        // No line of "*" is printed while the run stands at Inicio().
        if (corrida.linha != corrida.Inicio())
            corrida.Linha(guia.colunaEstrelas, Rotinas::ReplicaCaractere(u'*', guia.estrelas), 16);
    }
    // The pieces are cut from the text as typed; what lies beyond the third is lost.
    const QString texto = tela->Memo1().Text();
    const qsizetype tamanho = texto.trimmed().size();
    for (int i = 0; i < kPecas; ++i) {
        const qsizetype inicio = qsizetype(i) * guia.peca;
        // The trimmed length decides how many pieces print: with a width of 100, 150 characters
        // give two pieces, and the third stops because 150 <= 200.
        if (tamanho <= (i == 0 ? 1 : inicio)) break;
        if (corrida.Cheia()) corrida.Quebra(i == 0 ? guia.continuaPrimeira : guia.continuaDemais);
        const QString peca = texto.mid(inicio, guia.peca).trimmed();
        corrida.Linha(guia.colunaPeca, U_Rel_Nota_Avulsa_Certificado_Inspecao::TrocaQuebraLinhaAvulsa(tela, peca));
    }
    corrida.Rodape();
}

void ImprimeObs(Tela& tela, const Guia& guia, const std::function<void()>& bloco) {
    Corrida corrida(tela, guia.pagina, bloco);
    corrida.Itens();
    // Only a memo with lines forces this break; without one, a full page goes on as it is.
    if (!tela->Memo1().Lines().isEmpty() && corrida.Cheia()) corrida.QuebraItens();
    corrida.Observacao(guia.peca, [&] { corrida.Quebra(0); });
    corrida.Completa(guia.colunaPeca + guia.pagina.deslocamento, guia.peca);
    corrida.Rodape();
}

}  // namespace U_GuiaTransitoAvulsoBloco
