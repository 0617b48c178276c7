/*
 * Prints the Quebral guide from two sets of forms, one for each product class, which the full-page
 * printer chooses from. Each set holds the item columns and three data blocks, picked by how the
 * page ended; Bloco builds all six from the three values in which they differ.
 */
#include "U_Impressao_Guia_Transito_Avulso_Quebral.h"

#include "U_CertificadoAvulsoPaginaCheia.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Guia_Transito_Avulso_Quebral {

namespace {

using U_CertificadoAvulsoPaginaCheia::Posicoes;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int N = print::Fonte::Normal;

// Entries take the condensed type unless a font is given, which here only the date line does.
Posicao P(const char* campo, int linha, int coluna, int fonte = F) {
    return {.campo = campo, .linha = linha, .coluna = coluna, .fonte = fonte};
}

// `colunaTres`: where a series "1" prints as "3"; `fonteData`: the line-40 type.
Tabela Bloco(int colunaTres, int colunaVias, int fonteData) {
    // With colunaTres 53 both series entries share a column; with 60 the "3" stands seven columns
    // further right.
    return {
        P("NOTAS", 27, 26), P("@SERIE_DIGITADA", 27, 53), P("@SERIE_TROCADA", 27, colunaTres), P("@PESO", 27, 80),
        P("@QUANTIDADE", 27, 101), P("@GRAUS", 27, 116), P("PONTO_EMBARQUE", 29, 40), P("REMETENTE", 29, 104),
        P("MARCA", 30, 40), P("@CONSIGNATARIO", 30, 104),
        {.campo = "SIF", .linha = 31, .coluna = 40, .fonte = F, .prefixo = "SIF - "}, P("@EMBARCADOR", 31, 104),
        P("@TRANSPORTE", 32, 40), P("DESTINO", 32, 104), P("@HORA", 33, 40), P("@LACRE", 33, 104),
        P("@VIAS", 34, colunaVias), P("@LOCAL", 40, 49, fonteData), P("@DIA", 40, 99, fonteData),
        P("@MES", 40, 113, fonteData), P("@ANO", 40, 143, fonteData),
    };
}

// By page end: a page the items filled, a page the observation filled, the last.
const Posicoes& Comestivel() {
    // Only a page filled by items has the "3" at column 60 and a condensed date line.
    static const Posicoes p{{20, 80, 101, 122}, {Bloco(60, 89, F), Bloco(53, 89, N), Bloco(53, 89, N)}};
    return p;
}

const Posicoes& NaoComestivel() {
    // The copies stand at column 89 only on a page filled by items, and only the last page has a
    // condensed date line.
    static const Posicoes p{{20, 80, 101, 122}, {Bloco(53, 89, N), Bloco(53, 104, N), Bloco(53, 104, F)}};
    return p;
}

}  // namespace

void impressao_guia_transito_quebral(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.comestivel = {15, 12, &Comestivel(), 7},
                                                               .naoComestivel = {15, 12, &NaoComestivel(), 8},
                                                               .serieUmComoTres = true,
                                                               .digitosAno = 2,
                                                               .notaDaTela = true,
                                                               .colunaCodigo = 7};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_Impressao_Guia_Transito_Avulso_Quebral
