/*
 * Describes the Bradesco form, with its discount, late charge and conditional fee, as a table of
 * positions and a callback for the values that need formatting or joining. U_Boletos::Imprime
 * shifts the table, prints it for each row and commits the number.
 */
#include "U_Imprime_Boletos_Nota_Saida_Bradesco.h"

#include "U_Boletos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/text/NumberFormat.h"

namespace U_Imprime_Boletos_Nota_Saida_Bradesco {

namespace {

// Columns of the form; the slips print one column to the left of them.
constexpr int kDeslocamento = -1;

// Columns are written before the shift: 69 prints at 68, and the amount that ends at 78 here ends
// at 77 on paper. An entry therefore can't go below column 2 without leaving the first printed
// column.
const U_Posicoes::Tabela kBoleto{
    // campo                 linha col larg mascara corte fonte prefixo
    {"DATA_VENCIMENTO",        1, 69, 0, "", 0, 33},
    {"CIDADE",                 2,  2},
    {"DATA_EMISSAO",           5,  2},
    {"NUMERO_TITULO",          5, 14},
    {"DATA_EMISSAO",           5, 44},
    {.campo = "VALOR", .linha = 6, .coluna = 78, .mascara = ",0.00", .terminaNaColuna = true},
    {"@VALOR_DESCONTO",        8,  2},
    {"DATA_DESCONTO",          8, 24},
    {"@MORA_DIARIA",           8, 36},
    {"@NUMERO",               10,  2},
    {"CNPJ",                  11,  2, 0, "", 0, 0, "CNPJ cedente: "},
    {"",                      12,  2, 0, "", 0, 0, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
    {"@TAXA_ADICIONAL",       13,  2},
    {"observacao_especie",    14,  2},
    {"@PAGADOR",              15,  6},
    {"@ENDERECO",             16,  6},
    {"@CEP",                  17,  6},
    {.campo = "@CODIGOS", .linha = 17, .coluna = 78, .terminaNaColuna = true},
};

double Numero(const db::DataSet& titulo, const char* campo) {
    return titulo.FieldByName(QString::fromLatin1(campo)).AsFloat();
}

// The additional fee applies only to an amount below the bank's minimum slip.
U_Boletos::Valores Valores(const db::DataSet& titulo, double numero) {
    // Sacado rather than Endereco, because this form prints the payer's name from "@PAGADOR" and
    // the state at the end of "@CEP".
    U_Boletos::Valores valores = U_Boletos::Sacado(titulo);
    valores.insert(QStringLiteral("@NUMERO"), U_Boletos::Numero0(numero));
    valores.insert(QStringLiteral("@VALOR_DESCONTO"), text::FloatToCurrency(Numero(titulo, "VALOR_DESCONTO"), 2));
    valores.insert(QStringLiteral("@MORA_DIARIA"), text::FloatToCurrency(Numero(titulo, "MORA_DIARIA"), 2));
    // With a minimum of 50.00, an amount of 30.00 gets the fee line; an amount of exactly 50.00
    // does not, and its key is left out of the set.
    if (Numero(titulo, "VALOR_MINIMO_BOLETO") > Numero(titulo, "VALOR"))
        valores.insert(QStringLiteral("@TAXA_ADICIONAL"),
                       QStringLiteral("Taxa Adicional: ") +
                           text::FormatFloat(QStringLiteral("###,##0.00"), Numero(titulo, "TAXA_ADICIONAL")));
    // Passes "/" in place of Junta's usual " - ": client 123 and representative 7 print as
    // "123/7".
    valores.insert(QStringLiteral("@CODIGOS"), U_Boletos::Junta(titulo, {"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE"}, QStringLiteral("/")));
    return valores;
}

}  // namespace

void imprime_boletos_nota_saida_bradesco(db::DataSet& titulos, print::TextPrinter& rd) {
    U_Boletos::Imprime(titulos, rd,
                       {.pagina = U_Boletos::Pagina{24}, .posicoes = kBoleto, .deslocamento = kDeslocamento, .valores = Valores});
}

}  // namespace U_Imprime_Boletos_Nota_Saida_Bradesco
