/*
 * Prints the guide on a single page structure for both product classes. A Corrida takes items,
 * observation, completion and last footer in turn, and the footer lambda places its table from the
 * Corrida's current line, then advances that line.
 */
#include "U_ImpressaoGuiaTransitoAvulsoQuelvar.h"

#include "U_CertificadoAvulsoItens.h"
#include "U_CertificadoAvulsoQuelvar.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Query.h"

namespace U_ImpressaoGuiaTransitoAvulsoQuelvar {

namespace {

using U_CertificadoAvulsoItens::Corrida;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

constexpr U_CertificadoAvulsoItens::Pagina kPagina{15, 10, -1, 5, 77, 97, 114, 125, false};

Posicao P(const char* campo, int linha, int coluna, int fonte = 64) {
    return {.campo = campo, .linha = linha, .coluna = coluna, .fonte = fonte};
}

// Lines count from the line the footer is called on (25 on every page).
const Tabela kRodape{
    P("NOTAS", 1, 19), P("@SERIE", 1, 52), P("@PESO", 1, 76), P("@QUANTIDADE", 1, 96), P("@GRAUS", 1, 113),
    P("PONTO_EMBARQUE", 3, 33), P("@MARCA", 4, 33), P("@SIF", 5, 33), P("@TRANSPORTE", 6, 33), P("@HORA", 7, 33),
    P("@LACRE", 7, 89), P("REMETENTE", 3, 89), P("@CONSIGNATARIO", 4, 89), P("EMBARCADOR", 5, 89),
    P("@DESTINO", 6, 89), P("@VIAS", 9, 69), P("@DIA", 11, 94, 16), P("@MES", 11, 107, 16), P("@ANO", 11, 130, 16),
};

}  // namespace

void ImpressaoGuiaTransitoQuelvar(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    // The result does not steer the layout here, as both product classes share kPagina.
    U_CertificadoAvulsoQuelvar::VerificaProdutos(tela);
    // Filled in once the Corrida exists, because the lambda is passed to its constructor; no
    // footer may print before that.
    Corrida* corrente = nullptr;
    const auto rodape = [&] {
        Corrida& c = *corrente;
        const auto valores = U_CertificadoAvulsoQuelvar::Valores(
            tela, c, tela->TotalPeso, U_CertificadoConvencoes::Quantidade(tela->TotalQuantidade, 10));
        U_Posicoes::ImprimeBloco(tela->RDprint1(), kRodape, {.linha = &tela->Q_Relatorio(), .valores = &valores}, c.linha);
        ++c.linha;
    };
    Corrida corrida(tela, kPagina, rodape);
    corrente = &corrida;
    corrida.Itens();
    // An observation that finds the page already full starts after a break. With an empty memo
    // this break is skipped, even on a full page.
    if (!tela->Memo1().Lines().isEmpty() && corrida.Cheia()) corrida.Quebra(140);
    corrida.Observacao(133, [&] { corrida.Quebra(0); });
    corrida.Completa(4, 133);
    corrida.Rodape();
}

}  // namespace U_ImpressaoGuiaTransitoAvulsoQuelvar
