/*
 * Prints a stand-alone invoice by giving the Clostra form's shared routine a constant description
 * of this paper: the header fields, then the lines and columns of titles, items, totals and notes.
 * No printing logic lives here, so a field is moved by changing its row or number in the table.
 * The table is private to this layout, so such a change leaves other users of the shared routine
 * alone.
 */
#include "U_Impressao_Nota_Avulsa_Zenquil.h"

#include "U_Formulario_Avulsa_Clostra.h"

namespace U_Impressao_Nota_Avulsa_Zenquil {

namespace {

using U_Formulario_Avulsa_Clostra::Formulario;

// clang-format off
const Formulario kFormulario{
    // campo                         linha col larg mascara   corte fonte prefixo
    .cabecalho = {
        {"",                               6, 108, 0, "",          0,  0, "XX"},
        {"@NUMERO",                        4, 106, 0, "000000",    0, 32},
        {"DESCRICAO_NATUREZA_OPERACAO",   14,  12, 0, "",         40},
        {"@NATUREZA",                     14,  58},
        {"NOME_CLIENTE",                  18,  12},
        {"@CNPJ",                         18, 110},
        {"DATA_EMISSAO",                  18, 149},
        {"ENDERECO_CLIENTE",              21,  12},
        {"BAIRRO_CLIENTE",                21,  86},
        {"CEP_CLIENTE",                   21, 120},
        {"DATA_SAIDA",                    20, 149},
        {"CIDADE_CLIENTE",                23,  12},
        {"FONE_CLIENTE",                  23,  66},
        {"UF_CLIENTE",                    23,  97},
        {"@INSCRICAO",                    23, 104},
    },
    .linhaTitulos = 26,
    .linhaAntesItens = 34,
    .totais = {
        .impostos = 61, .frete = 64, .transportadora = 68, .endereco = 71, .volumes = 73,
        .colunaTipoFrete = 99, .colunaPlaca = 104, .colunaCgc = 133, .colunaUf = 127, .colunaInscricao = 133,
        .colunaEspecie = 28, .colunaPesoBruto = 120, .fontePlaca = 32,
    },
    .linhaAdicionais = 79,
    .linhaTributacao = 79,
    .linhaClassificacoes = 85,
};
// clang-format on

}  // namespace

void impressao_nota_avulsa_zenquil(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Clostra::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Avulsa_Zenquil
