/*
 * Defines the columns of one product line for a Varnique form and passes them, with two switches,
 * to the run that the Varnique layouts share.
 */
#include "U_ImpressaoNotaSaidaVarniqueNovo.h"

#include "U_Formulario_Varnique.h"

namespace U_ImpressaoNotaSaidaVarniqueNovo {

namespace {

const char* const kValor = "###,###,##0.00";

// Narrower columns than Varnique's older form, to make room for the IPI rate and value.
const U_Formulario_Varnique::Formulario& Formulario() {
    static const U_Formulario_Varnique::Formulario formulario{
        .produto = {
            // campo                        linha col larg mascara     corte fonte prefixo
            {"CODIGO_GRUPO",                  0,  20},
            {"CODIGO_PRODUTO",                0,  24,  7, "######"},
            {"NOME_PRODUTO",                  0,  33,  0, "",         25},
            {"QUANTIDADE",                    0,  60,  3, "###"},
            {"",                              0,  65,  0, "",          0, 0, "PC"},
            {"CODIGO_SITUACAO_TRIBUTARIA",    0,  80},
            {"CODIGO_UNIDADE_MEDIDA",         0,  88},
            {"PESO_LIQUIDO",                  0,  89, 10, "##0.000#"},
            {"VALOR_UNITARIO",                0,  96, 10, kValor},
            {"VALOR_TOTAL_PRODUTO",           0, 111, 11, kValor},
            {"@ALIQUOTA_ICMS",                0, 123,  3},
            {"@ALIQUOTA_IPI",                 0, 127,  3},
            {"VALOR_IPI",                     0, 129,  9, "###,##0.00"},
        },
        .spooler = true,
        .cnpjDaPropriedade = true,
    };
    return formulario;
}

}  // namespace

// The form is built on the first run and reused by later ones.
void ImpressaoNotaSaidaVarniqueNovo(hostabi::TF_Nota_Faturada& tela) {
    U_Formulario_Varnique::Executa(tela, Formulario());
}

}  // namespace U_ImpressaoNotaSaidaVarniqueNovo
