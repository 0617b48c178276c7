#include "U_Imprime_Boletos_Nota_Saida_Real.h"

#include "U_Boletos.h"

namespace U_Imprime_Boletos_Nota_Saida_Real {

namespace {

// Columns of the form; the texts print one column to the left of them, the
// invoice list apart.
constexpr int kDeslocamento = -1;
constexpr int kLinhaListaNotas = 12;

const U_Posicoes::Tabela kBoleto{
    // campo                 linha col larg mascara corte fonte prefixo
    {"CIDADE",                 2,  2},
    {"DATA_VENCIMENTO",        2, 69, 0, "", 0, 33},
    {"DATA_EMISSAO",           6,  2},
    {"NUMERO_TITULO",          6, 14},
    {"DATA_EMISSAO",           6, 48},
    {.campo = "VALOR", .linha = 7, .coluna = 78, .mascara = ",0.00", .terminaNaColuna = true},
    {"",                       9,  2, 0, "", 0, 0, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"},
    {"",                      10,  2, 0, "", 0, 0, "AO MES"},
    {"@PAGADOR",              15,  6, 0, "", 0, 128},
    {"@ENDERECO",             16,  6, 0, "", 0, 128},
    {"@CEP",                  17,  6, 0, "", 0, 128},
};

}  // namespace

void imprime_boletos_nota_saida_real(db::DataSet& titulos, print::TextPrinter& rd) {
    U_Boletos::ImprimeComListaNotas(titulos, rd, {24}, kBoleto, kDeslocamento, kLinhaListaNotas);
}

}  // namespace U_Imprime_Boletos_Nota_Saida_Real
