/*
 * Prints the certificate on one of two page structures, chosen once before the run starts. A
 * Corrida carries the current line through items, observation, completion and last footer. The
 * footer lambda reads that line and the screen's totals when it is called, then prints a table
 * whose lines are relative to it.
 */
#include "U_ImpressaoCertificadoAvulsoQuelvar.h"

#include "U_CertificadoAvulsoItens.h"
#include "U_CertificadoAvulsoQuelvar.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Query.h"

namespace U_ImpressaoCertificadoAvulsoQuelvar {

namespace {

using U_CertificadoAvulsoItens::Corrida;
using U_CertificadoAvulsoItens::Pagina;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

constexpr Pagina kComestivel{15, 10, -1, 5, 73, 93, 110, 125, false};
// Here 12 + 12 = 24, one line short of the edible page; the footer lambda adds the missing one.
constexpr Pagina kOutros{12, 12, -1, 5, 77, 97, 114, 125, false};

Posicao P(const char* campo, int linha, int coluna, int fonte = 64) {
    return {.campo = campo, .linha = linha, .coluna = coluna, .fonte = fonte};
}

// Lines count from the footer's first line; the edible structure prints the
// shipment's lines too and its weight columns sit 4 further left.
Tabela Rodape(bool comestivel) {
    // The shift keeps the totals one column left of the item columns on either page: 72, 92 and
    // 109 against 73, 93 and 110 for edible products, 76, 96 and 113 against 77, 97 and 114 for
    // the others.
    const int w = comestivel ? -4 : 0;
    Tabela t{
        P("NOTAS", 0, 22), P("@SERIE", 0, 55), P("@PESO", 0, 76 + w), P("@QUANTIDADE", 0, 96 + w),
        P("@GRAUS", 0, 113 + w), P("@HORA", 6, 33), P("@LACRE", 6, 89), P("REMETENTE", 2, 89),
        P("@CONSIGNATARIO", 3, 89), P("EMBARCADOR", 4, 89), P("@DESTINO", 5, 89),
        P("@DIA", 10, comestivel ? 94 : 75, 16), P("@MES", 10, comestivel ? 107 : 103, 16),
        P("@ANO", 10, comestivel ? 130 : 121, 16),
    };
    if (comestivel)
        t.insert(t.end(), {P("PONTO_EMBARQUE", 2, 33), P("@MARCA", 3, 33), P("@SIF", 4, 33), P("@TRANSPORTE", 5, 33),
                           P("@VIAS", 8, 71), P("@CIDADE", 10, 62)});
    return t;
}

}  // namespace

void impressao_certificado_sanitario_quelvar(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    // Exactly 1 selects the edible structure; any other result takes the second one.
    const bool comestivel = U_CertificadoAvulsoQuelvar::VerificaProdutos(tela) == 1;
    // The lambda is needed to build the Corrida and also has to read it, so it goes through this
    // pointer. The pointer must be set before the first step that can print a footer, or the
    // lambda would dereference null.
    Corrida* corrente = nullptr;
    // The other structure's footer starts one line lower, which brings it to
    // line 25 as well; the layout's current line keeps that step.
    const auto rodape = [&] {
        Corrida& c = *corrente;
        if (!comestivel) ++c.linha;
        // Gathered anew at each footer, so the values are those of the moment the footer prints.
        const auto valores = U_CertificadoAvulsoQuelvar::Valores(
            tela, c, tela->TotalPesoTela, U_CertificadoConvencoes::QuantidadeTotal(tela->TotalQuantidadeTela, 9));
        U_Posicoes::ImprimeBloco(tela->RDprint1(), Rodape(comestivel), {.linha = &tela->Q_Relatorio(), .valores = &valores},
                                 c.linha);
    };
    Corrida corrida(tela, comestivel ? kComestivel : kOutros, rodape);
    corrente = &corrida;
    corrida.Itens();
    corrida.Observacao(132, [&] { corrida.Quebra(125, Corrida::Continua::NaAtual); });
    corrida.Completa(4, 132);
    corrida.Rodape();
}

}  // namespace U_ImpressaoCertificadoAvulsoQuelvar
