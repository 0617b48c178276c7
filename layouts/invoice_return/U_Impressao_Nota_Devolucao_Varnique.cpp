/*
 * Supplies the item columns of one variant of a shared form and leaves the query run, header and
 * totals to U_Formulario_Devolucao_Varnique::Imprime.
 */
#include "U_Impressao_Nota_Devolucao_Varnique.h"

#include "U_Formulario_Devolucao_Varnique.h"

namespace U_Impressao_Nota_Devolucao_Varnique {

namespace {

const char* const kValor = "###,###,##0.00";

const U_Formulario_Devolucao_Varnique::Formulario& Formulario() {
    static const U_Formulario_Devolucao_Varnique::Formulario formulario{
        .itens = U_Formulario_Devolucao_Varnique::ItensQuantidade(),
        // campo                        linha col larg mascara
        .item = {
            {"CODIGO_PRODUTO",               0,  24,  7, "######"},
            {"DESCRICAO_PRODUTO",            0,  33,  0, "",        25},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  89},
            {"QUANTIDADE",                   0,  95, 10, "##0.000#"},
            {"VALOR_UNITARIO",               0, 107, 10, kValor},
            {"VALOR_TOTAL_PRODUTO",          0, 122, 11, kValor},
            {"@ALIQUOTA_ICMS",               0, 133,  5},
        },
        .aliquotas = {"ALIQUOTA_ICMS"},
    };
    return formulario;
}

}  // namespace

void impressao_nota_devolucao_varnique(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    U_Formulario_Devolucao_Varnique::Imprime(tela, rd, Formulario());
}

}  // namespace U_Impressao_Nota_Devolucao_Varnique
