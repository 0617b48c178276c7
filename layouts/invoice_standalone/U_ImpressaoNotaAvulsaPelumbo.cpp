#include "U_ImpressaoNotaAvulsaPelumbo.h"

#include "U_Formulario_Avulsa_Clostra.h"

namespace U_ImpressaoNotaAvulsaPelumbo {

namespace {

using U_Formulario_Avulsa_Clostra::Formulario;

// clang-format off
const Formulario kFormulario{
    // campo                         linha col larg mascara   corte fonte prefixo
    .cabecalho = {
        {"@NUMERO",                        1, 127, 0, "000000",    0,  8},
        {"DESCRICAO_NATUREZA_OPERACAO",   11,  12, 0, "",         40},
        {"@NATUREZA",                     11,  58},
        {"NOME_CLIENTE",                  15,  12},
        {"@CNPJ",                         15, 110},
        {"DATA_EMISSAO",                  15, 149},
        {"ENDERECO_CLIENTE",              18,  12},
        {"BAIRRO_CLIENTE",                18,  86},
        {"CEP_CLIENTE",                   18, 120},
        {"DATA_SAIDA",                    18, 149},
        {"CIDADE_CLIENTE",                20,  12},
        {"FONE_CLIENTE",                  20,  66},
        {"UF_CLIENTE",                    20,  97},
        {"@INSCRICAO",                    20, 104},
    },
    .linhaTitulos = 23,
    .linhaAntesItens = 31,
    .totais = {
        .impostos = 58, .frete = 61, .transportadora = 65, .endereco = 67, .volumes = 70,
        .colunaTipoFrete = 102, .colunaPlaca = 107, .colunaCgc = 133, .colunaUf = 127, .colunaInscricao = 133,
        .colunaEspecie = 28, .colunaPesoBruto = 120, .fontePlaca = 32,
    },
    .linhaAdicionais = 76,
    .linhaTributacao = 76,
    .linhaClassificacoes = 82,
};
// clang-format on

}  // namespace

// The table is constant and the same for each run; what changes from one run to the next comes in
// through `tela` and `rd`.
void ImpressaoNotaAvulsaPelumbo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Clostra::Imprime(tela, rd, kFormulario);
}

}  // namespace U_ImpressaoNotaAvulsaPelumbo
