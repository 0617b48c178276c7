/*
 * Prints the invoices of one plant by giving the shared Cumbrel composing code a different table
 * of positions. The entry function calls Executa with its page settings and a callback, and the
 * callback passes each Corrida and the table to Compoe. There is no dispatch step here: the
 * general Cumbrel layout chooses this one for plant code 5 before its own run. Parts of the table
 * come from shared helpers that take a starting line, so a change in those helpers reaches this
 * form as well.
 */
#include "U_Impressao_Nota_Saida_Cumbrel_Calveno.h"

#include "U_Formulario_Cumbrel.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Nota_Saida_Cumbrel_Calveno {

namespace {

using U_Formulario_Cumbrel::Corrida;
using U_Posicoes::Quando;

// Private to this source file, as in the sibling layouts, so changing the mask here leaves their
// printed amounts alone.
const char* const kValor = "###,###,##0.00";

// Gives the callback its read-only table. Lines and columns are those of this plant's paper and
// can't be copied from the general form: valor_total sits at 41, 126 here and at 59, 145 there.
const U_Formulario_Cumbrel::Formulario& Formulario() {
    static const U_Formulario_Cumbrel::Formulario formulario{
        // campo                        linha col larg mascara     corte fonte prefixo
        .cabecalho = {
            {"",                             2,  85, 0, "",          0,  0, "XX"},
            {"@NUMERO",                      2, 120, 0, "000000",    0,  8},
            {"DESCRICAO_NATUREZA_OPERACAO",  7,   5, 0, "",         40},
            {"@NATUREZA",                    7,  47},
            {"NOME_CLIENTE",                10,   5},
            {"@CNPJ",                       11,  88},
            {"DATA_EMISSAO",                11, 123},
            {"ENDERECO_CLIENTE",            12,   5},
            {"BAIRRO_CLIENTE",              13,  81},
            {"CEP_CLIENTE",                 13, 103},
            {"DATA_SAIDA",                  13, 123},
            {"CIDADE_CLIENTE",              14,   5},
            {"FONE_CLIENTE",                15,  61},
            {"UF_CLIENTE",                  15,  81},
            {"@INSCRICAO",                  15,  92},
            {"HORA_SAIDA",                  15, 123},
        },
        .antesDasParcelas = {},
        .linhaParcelas = 17,
        //            linhas abaixo  numero vencimento valor
        .parcelas = {{0, 12, 38, 57}, {0, 79, 104, 123}, {1, 12, 38, 57}, {1, 79, 104, 123}},
        .itens = U_Formulario_Cumbrel::ItensDaPlanta(20, {
            {"CODIGO_PRODUTO",             0,   6,  7, "#######"},
            {"DESCRICAO",                  0,  16,  0, "",        40},
            {"QUANTIDADE",                 0,  72,  7, "00#.###",  0, 0, "", Quando::NaoZero},
            {"CODIGO_SITUACAO_TRIBUTARIA", 0,  83},
            {"CODIGO_UNIDADE_MEDIDA",      0,  87,  0, "",         3},
            {"PESO_LIQUIDO",               0,  91,  7, "#####.00", 0, 0, "", Quando::SemUnidadeFaturamento},
            {"QUANTIDADE",                 0,  91,  7, "00#.###",  0, 0, "", Quando::ComUnidadeFaturamento},
            {"VALOR_UNITARIO",             0, 100, 10, kValor},
            {"TOTAL_ITEM",                 0, 118, 10, kValor},
            {"ALIQUOTA_ICMS",              0, 133,  0, "#0.0",     0, 0, "", Quando::SemSuframa},
        }),
        .totais = {
            {"BASE_ICMS",                  39,  21, 0, kValor},
            {"IMPOSTO_ICMS",               39,  46, 0, kValor},
            {"",                           39,  75, 0, "",       0,  0, "0,00"},
            {"",                           39, 101, 0, "",       0,  0, "0,00"},
            {"total_produtos",             39, 126, 0, kValor},
            {"@FRETE_TOTAIS",              41,  21, 0, kValor},
            {"",                           41,  46, 0, "",       0,  0, "0,00"},
            {"despesas_acessorias",        41,  75, 0, kValor},
            {"VALOR_TOTAL_IPI",            41, 101, 0, kValor},
            {"valor_total",                41, 126, 0, kValor},
            {"razao_social_transportadora",45,   5},
            {"tipo_frete",                 45,  89},
            {"PLACA_VEICULO",              45,  92},
            {"cgc_transportadora",         45, 120},
            {"endereco_transportadora",    46,   5},
            {"cidade_transportadora",      47,  74},
            {"uf_transportadora",          47, 102},
            {"inscricao_estadual_transp",  47, 120},
            {"quantidade_volumes",         48,  11, 0, "",       0,  0, "", Quando::NaoZero},
            {"especie_volumes",            48,  32},
            {"marca",                      48,  52},
            {"peso_bruto",                 49, 100, 0, "###.00"},
            {"peso_liquido",               49, 120, 0, "###.00"},
            {"Numero_Pedido",              50,  30, 0, "",       0,  0, "Pedido No. - "},
        },
        .produtor = {51, 5, 48},
        .suframa = {"SUFRAMA",             55,   5, 0, "",       0,  0, "CADASTRO SUFRAMA Nº "},
        .resumo = U_Formulario_Cumbrel::ResumoDaPlanta(50),
        // The first block is one line under its heading; the later ones have none.
        //         titulo   inicial retorno final  produto preco deslocamento
        .pauta = {59, 5,    60,     57,     61,    5,      14,   27},
        .classificacoes = U_Formulario_Cumbrel::ClassificacoesDaPlanta(59),
        .motorista = {"@MOTORISTA",        61,   5, 0, "",     100,  0, "Motorista: "},
        .canhoto = {
            {"DATA_EMISSAO",               64,  20},
            {"NOME_CLIENTE",               64,  36, 0, "",      52,  0, "Cliente: "},
            {"valor_total",                64,  90, 0, kValor,   0,  0, "Valor Total: "},
            {"@NUMERO",                    64, 118, 0, "000000", 0,  8},
        },
        .rodape = {},
    };
    // The reference stays valid between invoices because the table is static; a plain local would
    // be gone by the time Compoe read it.
    return formulario;
}

}  // namespace

// Can be called directly with the screen or through the plant list of the general layout; the
// signature must match the other plant's function, since both stand in that same list.
void impressao_nota_saida_cumbrel_calveno(hostabi::TF_Nota_Faturada& tela) {
    U_Impressao_Nota_Saida::Executa(
        tela, {.pagina = {96, 150, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, true},
               .programa = QStringLiteral("PRG#7926"),
               .programaNaTrava = true,
               .compoe = [](Corrida& c) { U_Formulario_Cumbrel::Compoe(c, Formulario()); }});
}

}  // namespace U_Impressao_Nota_Saida_Cumbrel_Calveno
