/*
 * Describes the Banco do Brasil form as a table of positions plus a callback for its computed
 * values, and leaves the printing, numbering and commits to U_Boletos::Imprime.
 */
#include "U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"

#include "U_Boletos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/text/NumberFormat.h"

namespace U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil {

namespace {

// Plain names are fields of the receivable's row, while "@" names come from Valores, so a new "@"
// entry needs its key inserted there. The amount and the representative's code end at column 80
// instead of starting there, which keeps amounts of different lengths aligned on the right.
const U_Posicoes::Tabela kBoleto{
    // campo                        linha col larg mascara corte fonte prefixo
    {"DATA_VENCIMENTO",               2, 67, 0, "", 0, 33},
    {"DATA_EMISSAO",                  5,  2},
    {"NUMERO_TITULO",                 5, 14},
    {"",                              5, 38, 0, "", 0, 0, "DM"},
    {"",                              5, 47, 0, "", 0, 0, "N"},
    {"DATA_EMISSAO",                  5, 51},
    {.campo = "VALOR", .linha = 6, .coluna = 80, .mascara = ",0.00", .terminaNaColuna = true},
    {"@NUMERO",                       8,  2},
    {"@MORA_DIARIA",                  9,  2, 0, "", 0, 0, "Permanencia por dia: "},
    {"",                             10,  2, 0, "", 0, 0, "Apos o vencimento pagar somente no Banco do Brasil."},
    {"CNPJ",                         11,  2, 0, "", 0, 0, "CNPJ cedente : "},
    {"",                             12,  2, 0, "", 0, 0, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
    {"NOME_CGC_CLIENTE",             15,  6},
    {"@ENDERECO",                    16,  6},
    {"@CEP",                         17,  6},
    {.campo = "CODIGO_CLIENTE_REPRESENTANTE", .linha = 17, .coluna = 80, .terminaNaColuna = true},
};

// Endereco supplies "@ENDERECO" and "@CEP"; the number received here is the one Marca stores after
// the slip is printed, so paper and database agree.
U_Boletos::Valores Valores(const db::DataSet& titulo, double numero) {
    U_Boletos::Valores valores = U_Boletos::Endereco(titulo);
    valores.insert(QStringLiteral("@NUMERO"), U_Boletos::Numero0(numero));
    valores.insert(QStringLiteral("@MORA_DIARIA"),
                   text::FloatToCurrency(titulo.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat(), 2));
    return valores;
}

}  // namespace

void imprime_boletos_nota_saida_banco_do_brasil(db::DataSet& titulos, print::TextPrinter& rd) {
    // Only the 24 lines are given; the other page settings keep Pagina's defaults, 82 columns
    // among them.
    U_Boletos::Imprime(titulos, rd, {.pagina = U_Boletos::Pagina{24}, .posicoes = kBoleto, .valores = Valores});
}

}  // namespace U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil
