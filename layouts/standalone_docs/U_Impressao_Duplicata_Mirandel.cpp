/*
 * Prints trade bills to a text file in blocks of 36 lines, using the shared selection and the
 * row's own value. It supplies only the layout table and the callbacks, and
 * U_Duplicata_Arquivo::Imprime does the rest.
 */
#include "U_Impressao_Duplicata_Mirandel.h"

#include "U_Duplicata.h"
#include "U_Duplicata_Arquivo.h"

namespace U_Impressao_Duplicata_Mirandel {

namespace {

// `coluna` is the run of blanks before the field (U_Duplicata_Arquivo).
const U_Posicoes::Tabela kBloco{
    // campo              linha brancos larg mascara
    {"@DATA_EMISSAO",       6, 90},
    {"nota_saida",         10, 38, 0, "000000"},
    {"@VALOR",             10, 17, 0, "###,###,##0.00"},
    {"numero_titulo",      10, 17},
    {"@DATA_VENCIMENTO",   10,  9},
    {"razao_social",       17, 47},
    {"endereco",           18, 47},
    {"@DESCRICAO",         19, 47},
    {"uf",                 19, 54},
    {"descricao",          20, 47},
    {"uf",                 20,  0, 0, "", 0, 0, " - "},
    {"cep",                20, 43},
    {"endereco",           21, 47},
    {"cgc",                22, 47},
    {"inscricao_estadual", 22, 43},
    {"@EXTENSO1",          25, 47},
    {"@EXTENSO2",          26, 47},
    {"@EXTENSO3",          27, 47},
};

}  // namespace

void impressao_duplicata_mirandel(hostabi::TF_Nota_Faturada& tela) {
    U_Duplicata_Arquivo::Imprime(
        tela, {36, kBloco, true}, [&] { U_Duplicata::SelecionaDuplicatas(tela); },
        U_Duplicata_Arquivo::ValorDaLinha);
}

}  // namespace U_Impressao_Duplicata_Mirandel
