#include "U_ImpressaoNotaAvulsaVarniqueNovo.h"

#include "U_Formulario_Avulsa_Varnique.h"

namespace U_ImpressaoNotaAvulsaVarniqueNovo {

namespace {

// clang-format off
const U_Formulario_Avulsa_Varnique::Diferencas kVarniqueNovo{
    .excisa = true,
    // campo                         linha col larg mascara
    // The unit and the quantity share column 88, as on the form.
    .item = {
        {"CODIGO_PRODUTO",               0,  24,  7},
        {"CODIGO_SITUACAO_TRIBUTARIA",   0,  80},
        {"CODIGO_UNIDADE_MEDIDA",        0,  88},
        {"QUANTIDADE",                   0,  88, 10, ",0.00"},
        {"VALOR_UNITARIO",               0,  96, 12, "#,##0.00####"},
        {"VALOR_TOTAL_PRODUTO",          0, 111, 11, "###,###,##0.00"},
        {"@ALIQUOTA_ICMS",               0, 123,  3},
        {"@ALIQUOTA_IPI",                0, 127,  3},
        {"VALOR_IPI",                    0, 129,  9, "###,##0.00"},
    },
    .aliquotas = {"ALIQUOTA_ICMS", "ALIQUOTA_IPI"},
};
// clang-format on

}  // namespace

void ImpressaoNotaAvulsaVarniqueNovo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Varnique::Imprime(tela, rd, kVarniqueNovo);
}

}  // namespace U_ImpressaoNotaAvulsaVarniqueNovo
