/*
 * Gives the shared form routine of U_Formulario_Varnique the item-row positions and the two
 * switches it needs, then leaves the whole run for the given screen to it.
 */
#include "U_Impressao_Nota_Saida_Varnique.h"

#include "U_Formulario_Varnique.h"

namespace U_Impressao_Nota_Saida_Varnique {

namespace {

// One mask for the unit price and the row total, so both carry two decimals; the net weight has
// its own, with three or four.
const char* const kValor = "###,###,##0.00";

const U_Formulario_Varnique::Formulario& Formulario() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. An entry with an empty field name has only its fixed text, as "PC" at column 65.
    static const U_Formulario_Varnique::Formulario formulario{
        .produto = {
            // campo                        linha col larg mascara     corte fonte prefixo
            {"CODIGO_GRUPO",                  0,  20},
            {"CODIGO_PRODUTO",                0,  24,  7, "######"},
            {"NOME_PRODUTO",                  0,  33,  0, "",         25},
            {"QUANTIDADE",                    0,  60,  3, "###"},
            {"",                              0,  65,  0, "",          0, 0, "PC"},
            {"CODIGO_SITUACAO_TRIBUTARIA",    0,  89},
            {"CODIGO_UNIDADE_MEDIDA",         0,  93},
            {"PESO_LIQUIDO",                  0,  95, 10, "##0.000#"},
            {"VALOR_UNITARIO",                0, 107, 10, kValor},
            {"VALOR_TOTAL_PRODUTO",           0, 122, 11, kValor},
            {"@ALIQUOTA_ICMS",                0, 133,  5},
        },
        .spooler = false,
        .cnpjDaPropriedade = false,
    };
    return formulario;
}

}  // namespace

void impressao_nota_saida_varnique(hostabi::TF_Nota_Faturada& tela) {
    U_Formulario_Varnique::Executa(tela, Formulario());
}

}  // namespace U_Impressao_Nota_Saida_Varnique
