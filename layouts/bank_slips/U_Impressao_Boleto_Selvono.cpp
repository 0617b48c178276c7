/*
 * Describes the Selvono form as a table of positions plus the values that table can't read from a
 * field, and hands both to U_Boletos::Imprime, which prints, numbers and commits the slips.
 */
#include "U_Impressao_Boleto_Selvono.h"

#include "U_Boletos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Boleto_Selvono {

namespace {

// Entries with an empty field name print their fixed text alone. Each "@" name must match a key
// that Valores or Endereco inserts.
const U_Posicoes::Tabela kBoleto{
    // campo               linha col
    {"CIDADE",               2,  2},
    {"DATA_VENCIMENTO",      2, 62},
    {"DATA_EMISSAO",         6,  2},
    {"NUMERO_TITULO",        6, 14},
    {"",                     6, 30, 0, "", 0, 0, "DUPL."},
    {"",                     6, 39, 0, "", 0, 0, "N"},
    {.campo = "VALOR", .linha = 7, .coluna = 71, .mascara = ",0.00", .terminaNaColuna = true},
    {"@MORA",                9, 36},
    {"",                    11,  2, 0, "", 0, 0, "PROTESTAR APOS 03 DIAS DO VENCIMENTO"},
    {"",                    12,  2, 0, "", 0, 0, "NAO EFETUAR DEPOSITOS"},
    {"NOME_CGC_CLIENTE",    16,  9},
    {"@ENDERECO",           17,  9},
    {"@CEP",                18,  9},
};

// The late charge is the amount times the receivable's factor.
U_Boletos::Valores Valores(const db::DataSet& titulo, double) {
    U_Boletos::Valores valores = U_Boletos::Endereco(titulo);
    // An amount of 1500.00 with a factor of 0.002 prints a charge of 3.00.
    const double mora = titulo.FieldByName(QStringLiteral("VALOR")).AsFloat() *
                        titulo.FieldByName(QStringLiteral("MORA")).AsFloat();
    valores.insert(QStringLiteral("@MORA"), text::FloatToCurrency(mora, 2));
    return valores;
}

}  // namespace

void impressao_boleto_selvono(db::DataSet& titulos, print::TextPrinter& rd) {
    // No shift is given, so the table's columns are the printed ones.
    U_Boletos::Imprime(titulos, rd, {.posicoes = kBoleto, .valores = Valores});
}

}  // namespace U_Impressao_Boleto_Selvono
