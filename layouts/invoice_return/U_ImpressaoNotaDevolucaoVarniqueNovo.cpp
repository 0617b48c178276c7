/*
 * Prints the Varnique return form with IPI columns, by extending the family's item statement and
 * supplying its own item line to the shared form.
 */
#include "U_ImpressaoNotaDevolucaoVarniqueNovo.h"

#include "U_Formulario_Devolucao_Varnique.h"

namespace U_ImpressaoNotaDevolucaoVarniqueNovo {

namespace {

// Zero amounts print with two decimals, since the mask forces them.
const char* const kValor = "###,###,##0.00";

// The family's items with the sold item's IPI rate and value.
QStringList Itens() {
    // The list is a copy, so the insertion leaves the family's statement unchanged for its other
    // layout.
    QStringList sql = U_Formulario_Devolucao_Varnique::ItensQuantidade();
    // indexOf compares the whole line, trailing blank included. If that line changed in the
    // family's statement, the result would be -1, which is no valid place to insert.
    const int notaSaida = int(sql.indexOf(QStringLiteral("NOTA_SAIDA.NOTA_SAIDA ")));
    sql.insert(notaSaida, QStringLiteral("ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI, ITEM_SAIDA_PRODUTO.VALOR_IPI, "));
    return sql;
}

const U_Formulario_Devolucao_Varnique::Formulario& Formulario() {
    // Building it inside the function delays Itens() until the first print, after static
    // initialisation has finished.
    static const U_Formulario_Devolucao_Varnique::Formulario formulario{
        .itens = Itens(),
        // campo                        linha col larg mascara
        .item = {
            {"CODIGO_PRODUTO",               0,  24,  7, "######"},
            {"DESCRICAO_PRODUTO",            0,  33,  0, "",        25},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  80},
            {"QUANTIDADE",                   0,  88, 10, "##0.000#"},
            {"VALOR_UNITARIO",               0,  96, 10, kValor},
            {"VALOR_TOTAL_PRODUTO",          0, 111, 11, kValor},
            {"@ALIQUOTA_ICMS",               0, 123,  3},
            {"@ALIQUOTA_IPI",                0, 127,  3},
            {"VALOR_IPI",                    0, 129,  9, "###,##0.00"},
        },
        .aliquotas = {"ALIQUOTA_ICMS", "ALIQUOTA_IPI"},
    };
    return formulario;
}

}  // namespace

void ImpressaoNotaDevolucaoVarniqueNovo(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    U_Formulario_Devolucao_Varnique::Imprime(tela, rd, Formulario());
}

}  // namespace U_ImpressaoNotaDevolucaoVarniqueNovo
