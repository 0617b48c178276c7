/*
 * Describes a form by its line and column positions and gives it a header statement adapted from a
 * shared one. Murivel() builds the description once, statement included, and
 * U_Formulario_Avulsa_Clostra::Imprime does the printing with it on each call.
 */
#include "U_Impressao_Nota_Avulsa_Murivel.h"

#include <utility>

#include "U_Formulario_Avulsa_Clostra.h"

namespace U_Impressao_Nota_Avulsa_Murivel {

namespace {

using U_Formulario_Avulsa_Clostra::Formulario;

// The Zenquil design's header statement with a blank carrier name when there is
// none, a zero ICMS base when the invoice has no ICMS, and the entity joined
// from the customer's side.
QStringList Cabecalho() {
    // The texts are matched to the letter, spaces included, so a line reworded in the shared
    // statement would pass through unchanged and without an error. With the DECODE an invoice
    // whose ICMS is 0 gets a base of 0, and one with ICMS 18 keeps the base the function returns.
    // The (+) makes it an outer join, which keeps an entity's row when no customer matches it.
    static const std::pair<QString, QString> trocas[] = {
        {QStringLiteral("THEN 'O PROPRIO'"), QStringLiteral("THEN ' '")},
        {QStringLiteral(" TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
         QStringLiteral(" DECODE(TARVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,0,"
                        "TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) BASE_ICMS,")},
        {QStringLiteral(" AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE"),
         QStringLiteral(" AND CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE")},
    };
    QStringList sql = U_Impressao_Nota_Avulsa::Cabecalho(U_Formulario_Avulsa_Clostra::kCabecalho);
    // Works line by line on this function's own copy, so the shared statement stays as it is, and
    // a text to be replaced has to lie within one line of the list.
    for (QString& linha : sql)
        for (const auto& [de, para] : trocas) linha.replace(de, para);
    return sql;
}

// clang-format off
const Formulario& Murivel() {
    static const Formulario formulario{
        // campo                         linha col larg mascara   corte fonte
        .cabecalho = {
            {"@NUMERO",                        7, 106, 0, "000000",    0, 32},
            {"DESCRICAO_NATUREZA_OPERACAO",   13,  12, 0, "",         40},
            {"@NATUREZA",                     13,  58},
            {"NOME_CLIENTE",                  17,  12},
            {"@CNPJ",                         17, 110},
            {"DATA_EMISSAO",                  17, 149},
            {"DATA_SAIDA",                    19, 149},
            {"ENDERECO_CLIENTE",              20,  12},
            {"BAIRRO_CLIENTE",                20,  86},
            {"CEP_CLIENTE",                   20, 120},
            {"CIDADE_CLIENTE",                22,  12},
            {"FONE_CLIENTE",                  22,  66},
            {"UF_CLIENTE",                    22,  97},
            {"@INSCRICAO",                    22, 104},
        },
        .linhaTitulos = 27,
        .linhaAntesItens = 33,
        .totais = {
            .impostos = 60, .frete = 63, .transportadora = 67, .endereco = 70, .volumes = 72,
            .colunaTipoFrete = 99, .colunaPlaca = 104, .colunaCgc = 133, .colunaUf = 127, .colunaInscricao = 133,
            .colunaEspecie = 45, .colunaPesoBruto = 120, .fontePlaca = 32,
        },
        .linhaAdicionais = 79,
        .linhaTributacao = 0,
        .linhaClassificacoes = 0,
        .sqlCabecalho = Cabecalho(),
    };
    return formulario;
}
// clang-format on

}  // namespace

void impressao_nota_avulsa_murivel(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Clostra::Imprime(tela, rd, Murivel());
}

}  // namespace U_Impressao_Nota_Avulsa_Murivel
