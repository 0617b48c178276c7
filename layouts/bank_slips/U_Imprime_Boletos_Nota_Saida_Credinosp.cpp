#include "U_Imprime_Boletos_Nota_Saida_Credinosp.h"

#include "U_Boletos.h"

namespace U_Imprime_Boletos_Nota_Saida_Credinosp {

namespace {

// Columns of the form; the texts print one column to the left of them, the
// invoice list apart.
constexpr int kDeslocamento = -1;
constexpr int kLinhaListaNotas = 15;

const U_Posicoes::Tabela kBoleto{
    // campo                 linha col larg mascara corte fonte prefixo
    {"DATA_VENCIMENTO",        3, 63, 0, "", 0, 33},
    {"DATA_EMISSAO",           7,  2},
    {"NUMERO_TITULO",          7, 14},
    {"DATA_EMISSAO",           7, 45, 0, "", 0, 64},
    {.campo = "VALOR", .linha = 9, .coluna = 70, .mascara = ",0.00", .terminaNaColuna = true},
    {"",                      12,  2, 0, "", 0, 32, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"},
    {"",                      13,  2, 0, "", 0, 32, "DE 5% AO MES"},
    {"@PAGADOR",              21,  4, 0, "", 0, 128},
    {"@ENDERECO",             22,  4, 0, "", 0, 128},
    {"@CEP",                  23,  4, 0, "", 0, 128},
};

}  // namespace

void imprime_boletos_nota_saida_credinosp(db::DataSet& titulos, print::TextPrinter& rd) {
    U_Boletos::ImprimeComListaNotas(titulos, rd, {32, print::TamanhoLPP::Oito}, kBoleto, kDeslocamento, kLinhaListaNotas);
}

}  // namespace U_Imprime_Boletos_Nota_Saida_Credinosp
