/*
 * Prints a stand-alone invoice by handing the shared form routine one constant table of
 * differences: excise off, seven item fields with their columns, widths and masks, and the rate
 * field. Whatever the table leaves unnamed keeps the default that Diferencas gives it.
 */
#include "U_Impressao_Nota_Avulsa_Varnique.h"

#include "U_Formulario_Avulsa_Varnique.h"

namespace U_Impressao_Nota_Avulsa_Varnique {

namespace {

// clang-format off
const U_Formulario_Avulsa_Varnique::Diferencas kVarnique{
    .excisa = false,
    // campo                         linha col larg mascara
    .item = {
        {"CODIGO_PRODUTO",               0,  24,  7},
        {"CODIGO_SITUACAO_TRIBUTARIA",   0,  89},
        {"CODIGO_UNIDADE_MEDIDA",        0,  93},
        {"QUANTIDADE",                   0,  95, 10, ",0.00"},
        {"VALOR_UNITARIO",               0, 105, 12, "#,##0.00####"},
        {"VALOR_TOTAL_PRODUTO",          0, 120, 11, "###,###,##0.00"},
        {"@ALIQUOTA_ICMS",               0, 133,  5},
    },
    .aliquotas = {"ALIQUOTA_ICMS"},
};
// clang-format on

}  // namespace

void impressao_nota_avulsa_varnique(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Varnique::Imprime(tela, rd, kVarnique);
}

}  // namespace U_Impressao_Nota_Avulsa_Varnique
