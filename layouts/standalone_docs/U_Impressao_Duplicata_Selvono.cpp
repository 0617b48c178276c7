/*
 * Prints trade bills to a text file in blocks of 37 lines. The layout table is this form's own,
 * while the choice of rows, the amounts and the writing are left to U_Duplicata and
 * U_Duplicata_Arquivo.
 */
#include "U_Impressao_Duplicata_Selvono.h"

#include "U_Duplicata.h"
#include "U_Duplicata_Arquivo.h"

namespace U_Impressao_Duplicata_Selvono {

namespace {

// `coluna` is the run of blanks before the field (U_Duplicata_Arquivo).
const U_Posicoes::Tabela kBloco{
    // campo              linha brancos larg mascara
    {"@DATA_EMISSAO",       8, 90},
    {"nota_saida",         11, 38, 0, "000000"},
    {"@VALOR",             11, 17, 0, "###,###,##0.00"},
    {"numero_titulo",      11, 17},
    {"@DATA_VENCIMENTO",   11,  9},
    {"razao_social",       16, 47},
    {"endereco",           17, 47},
    {"@DESCRICAO",         18, 47},
    {"uf",                 18, 11},
    {"cep",                18,  8},
    {"descricao",          19, 47},
    {"uf",                 19,  0, 0, "", 0, 0, " - "},
    {"cgc",                20, 47},
    {"inscricao_estadual", 20, 43},
    {"@EXTENSO1",          22, 47},
    {"@EXTENSO2",          23, 47},
    {"@EXTENSO3",          24, 47},
};

}  // namespace

void impressao_duplicata_selvono(hostabi::TF_Nota_Faturada& tela) {
    U_Duplicata_Arquivo::Imprime(
        tela, {37, kBloco, true}, [&] { U_Duplicata::SelecionaDuplicatas(tela); },
        U_Duplicata_Arquivo::ValorDaLinha);
}

}  // namespace U_Impressao_Duplicata_Selvono
