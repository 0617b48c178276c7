/*
 * Describes the firm's form as data and leaves the printing to the shared U_Formulario_Lorvento
 * code. The entry function passes the screen and one constant Formulario to Executa. That form
 * carries the positions of header, items, totals, observations and stub, together with the Valores
 * callback. Valores puts two computed texts into the run's valores map under the keys that the
 * header and totals tables name, so a key renamed in one place must be renamed in the other.
 */
#include "U_Impressao_Nota_Saida_Lorvento.h"

#include "U_Formulario_Lorvento.h"
#include "host/abi/TF_Nota_Faturada.h"

namespace U_Impressao_Nota_Saida_Lorvento {

namespace {

using U_Formulario_Lorvento::Corrida;

// Takes up to 14 characters for amounts from 0 to 999,999,999.99; the totals at column 82 then end
// at 95, inside the form's 96 columns.
const char* const kValor = "###,###,##0.00";

// The operation as "5101-VENDA DE ...", and the carrier's tax id laid out when it
// has all 14 digits.
void Valores(Corrida& c) {
    // The description is cut here, before joining, so the code and the dash are kept whole. With
    // 5101 the text has at most 4 + 1 + 25 = 30 characters, and the table entry needs no cut of
    // its own.
    c.valores[QStringLiteral("@OPERACAO")] = c.Campo(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString() + u'-' +
                                             c.Campo(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).AsString().left(25);
    // Only the length is tested. An 11-digit number, an empty text or one that already has
    // punctuation goes to the form as stored.
    const QString cgc = c.Campo(QStringLiteral("cgc_transportadora")).AsString();
    c.valores[QStringLiteral("@CGC_TRANSPORTADORA")] =
        cgc.size() == 14 ? U_Impressao_Nota_Saida::CnpjCliente(QStringLiteral("J"), cgc) : cgc;
}

// The form is built on the first call and the same constant object is returned afterwards. It
// keeps nothing of a particular screen: the printer is a pointer to a member, resolved against
// whichever screen is being printed.
const U_Formulario_Lorvento::Formulario& Formulario() {
    static const U_Formulario_Lorvento::Formulario formulario{
        .dialogoImpressao = true,
        .colunas = 96,
        .impressora = &hostabi::TF_Nota_Faturada::RDprint4,
        .seisDigitos = true,
        .numero = {{3, 86, 16}, {62, 86, 32}},
        // campo                        linha col larg mascara   corte fonte prefixo
        .cabecalho = {
            {"",                              3, 60, 0, "",        0, 16, "XX"},
            {"@OPERACAO",                     8,  2, 0, "",        0, 16},
            {"CODIGO_NATUREZA_OPERACAO",      8, 30, 0, "",        0, 16},
            {"NOME_ENTIDADE_CLIENTE",        11,  2, 0, "",        0, 16},
            {"@CNPJ",                        11, 62, 0, "",        0, 16},
            {"DATA_EMISSAO",                 11, 85, 0, "",        0, 16},
            {"ENDERECO_CLIENTE",             13,  2, 0, "",        0, 16},
            {"BAIRRO_CLIENTE",               13, 53, 0, "",        0, 16},
            {"CEP_CLIENTE",                  13, 73, 0, "",        0, 16},
            {"DATA_SAIDA",                   13, 85, 0, "",        0, 16},
            {"@HORA",                        14, 86},
            {"CIDADE_CLIENTE",               15,  2, 0, "",        0, 16},
            {"FONE_CLIENTE",                 15, 38, 0, "",        0, 16},
            {"UF_CLIENTE",                   15, 57, 0, "",        0, 16},
            {"@INSCRICAO",                   15, 62, 0, "",        0, 16},
            {"@SELO",                        16, 10, 0, "",        0, 16},
        },
        .linhaItens = 19,
        .itens = {
            {"CODIGO_PRODUTO",             0,  1,  5, "####",        0, 32},
            {"DESCRICAO",                  0,  7,  0, "",           40, 32},
            {"CODIGO_SITUACAO_TRIBUTARIA", 0, 51,  0, "",            0, 32},
            {"CODIGO_UNIDADE_MEDIDA",      0, 55,  0, "",            2, 32},
            {"QUANTIDADE",                 0, 57,  7, "00#.###",     0, 32},
            {"PESO_LIQUIDO",               0, 65,  6, "#####.00",    0, 32},
            {"VALOR_UNITARIO",             0, 72,  8, "###,##0.00",  0, 32},
            {"TOTAL_ITEM",                 0, 83, 10, kValor,        0, 32},
            {"ALIQUOTA_ICMS",              0, 94,  0, "#0",          0, 32},
        },
        .aposItens = {35, 36, 37},
        .rodape = {
            {"observacoes",                39, 40},
            {"BASE_ICMS",                  41,  8, 0, kValor,   0, 16},
            {"IMPOSTO_ICMS",               41, 24, 0, kValor,   0, 16},
            {"",                           41, 50, 0, "",       0, 16, "0,00"},
            {"",                           41, 70, 0, "",       0, 16, "0,00"},
            {"total_produtos",             41, 82, 0, kValor,   0, 16},
            {"@FRETE_TOTAIS",              43,  8, 0, kValor,   0, 16},
            {"",                           43, 24, 0, "",       0, 16, "0,00"},
            {"despesas_acessorias",        43, 50, 0, kValor,   0, 16},
            {"VALOR_TOTAL_IPI",            43, 70, 0, kValor,   0, 16},
            {"valor_total",                43, 82, 0, kValor,   0, 16},
            {"razao_social_transportadora",46,  2, 0, "",       0, 16},
            {"tipo_frete",                 46, 56, 0, "",       0, 16},
            {"PLACA_VEICULO",              46, 59, 0, "",       0, 16},
            {"@CGC_TRANSPORTADORA",        46, 75, 0, "",       0, 16},
            {"endereco_transportadora",    48,  2, 0, "",       0, 16},
            {"cidade_transportadora",      48, 48, 0, "",      18, 16},
            {"uf_transportadora",          48, 71, 0, "",       0, 16},
            {"inscricao_estadual_transp",  48, 75, 0, "",       0, 16},
            {"quantidade_volumes",         50, 10, 0, "",       0, 16},
            {"@ESPECIE",                   50, 20, 0, "",       0, 16},
            {"peso_bruto",                 50, 67, 0, "###.000", 0, 16},
            {"@PESO_NOTA",                 50, 84, 0, "###.000", 0, 16},
        },
        .linhaObservacoes = 53,
        .ultimaObservacao = 56,
        .vencimentos = false,
        .planta = {57, 32, QStringLiteral("GADO ABATIDO NO FRIGOIFICO LORVENTO LTDA ")},
        .canhoto = {
            {"",                           62, 54, 0, "",       0, 32, "RG:"},
            {"NOME_CLIENTE",               64, 20, 0, "",       0, 32},
            {"valor_total",                64, 75, 0, kValor,   0, 32, "R$ "},
        },
        .valores = Valores,
    };
    return formulario;
}

}  // namespace

// The screen must outlive the call, since the run works on its printer and queries by reference.
void impressao_nota_saida_lorvento(hostabi::TF_Nota_Faturada& tela) { U_Formulario_Lorvento::Executa(tela, Formulario()); }

}  // namespace U_Impressao_Nota_Saida_Lorvento
