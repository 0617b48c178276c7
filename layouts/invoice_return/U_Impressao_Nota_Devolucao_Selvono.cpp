/*
 * Prints one return invoice from a table of field positions and a layout that says how the run is
 * set up. The entry function hands the layout to Executa, whose compose callback passes the
 * Corrida and the position table to U_Formulario_Devolucao_Resumo::Compoe. The layout also adds
 * two columns to the document query, and the footer table prints them by their aliases. The table
 * and the layout are each built once and hold nothing of a single run, so state that changes per
 * invoice belongs in the Corrida.
 */
#include "U_Impressao_Nota_Devolucao_Selvono.h"

#include "U_Formulario_Devolucao_Resumo.h"
#include "U_Impressao_Nota_Devolucao.h"

namespace U_Impressao_Nota_Devolucao_Selvono {

namespace {

using namespace U_Impressao_Nota_Devolucao;

// The 0 before the point and the two after it are digits that stay, so an amount of zero still
// prints as a number instead of a blank box.
const char* const kValor = "###,###,##0.00";

// Builds the table on the first call and returns the same constant object afterwards, so callers
// may keep the reference.
const U_Formulario_Devolucao_Resumo::Formulario& Formulario() {
    static const U_Formulario_Devolucao_Resumo::Formulario formulario{
        // campo                        linha col larg mascara            corte fonte prefixo
        .cabecalho = {
            {"@NUMERO",                      7, 144, 0, "",                 0,  8},
            {"",                             8, 119, 0, "",                 0,  0, "XX"},
            {"DESCRICAO_NATUREZA_OPERACAO", 14,   8, 0, "",                40},
            {"CODIGO_NATUREZA_OPERACAO",    14,  52},
            {"RAZAO_SOCIAL_CLIENTE",        17,   9},
            {"@CGC",                        17, 115},
            {"DATA_EMISSAO",                17, 150},
            {"ENDERECO_CLIENTE",            19,   9},
            {"BAIRRO_CLIENTE",              19,  89},
            {"CEP_CLIENTE",                 19, 128},
            {"DATA_ENTRADA",                19, 150},
            {"CIDADE_CLIENTE",              21,   9},
            {"FONE_CLIENTE",                21,  70},
            {"UF_CLIENTE",                  21,  98},
            {"INSCRICAO_ESTADUAL_CLIENTE",  21, 120},
        },
        .linhaItens = 28,
        .itens = {
            {"DESCRICAO_PRODUTO",            0,  18,  0, "",                53},
            {"PESO",                         0,  70, 12, "#,###,###.000"},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  91},
            {"CODIGO_UNIDADE_MEDIDA",        0,  97,  0, "",                 3},
            {"QUANTIDADE",                   0, 100,  7, "00#.###"},
            {"VALOR_UNITARIO",               0, 108, 10, kValor},
            {"VALOR_TOTAL_PRODUTO",          0, 135, 10, kValor},
            {"ALIQUOTA_ICMS",                0, 156,  0, "##0.00"},
        },
        .linhaObservacao = 41,
        .colunaObservacao = 9,
        .rodape = {
            {"BASE_ICMS",                   45,  26, 0, kValor},
            {"IMPOSTO_ICMS",                45,  60, 0, kValor},
            {"BASE_ICMS_SUBSTITUICAO",      45,  90, 0, kValor},
            {"IMPOSTO_ICMS_SUBSTITUICAO",   45, 120, 0, kValor},
            {"TOTAL_PRODUTOS",              45, 148, 0, kValor},
            {"FRETE",                       47,  26, 0, kValor},
            {"",                            47,  60, 0, "",                 0,  0, "0,00"},
            {"DESPESAS_ACESSORIAS",         47,  90, 0, kValor},
            {"VALOR_TOTAL_IPI",             47, 120, 0, kValor},
            {"VALOR_TOTAL",                 47, 148, 0, kValor},
            {"RAZAO_SOCIAL_TRANSPORTADORA", 50,   9},
            {"TIPO_FRETE",                  50,  92},
            {"PLACA_VEICULO",               50, 103, 0, "",                 0, 32},
            {"CGC_TRANSPORTADORA",          50, 138},
            {"ENDERECO_TRANSPORTADORA",     52,   9},
            {"CIDADE_TRANSPORTADORA",       52,  79},
            {"UF_TRANSPORTADORA",           52, 122},
            {"INSCRICAO_ESTADUAL_TRANSP",   52, 138},
            {"QUANTIDADE_VOLUMES",          54,  20},
            {"ESPECIE_VOLUMES",             54,  34},
            {"PESO_BRUTO",                  54, 130, 0, "###.000"},
            {"PESO_LIQUIDO",                54, 152, 0, "###.000"},
            {"@NUMERO",                     68, 107, 0, "",                 0,  8},
        },
        .linhaResumo = 57,
        .colunaResumo = 10,
        .resumo = {
            {"@NATUREZA_RESUMO",             0,  10},
            {"@BASE_RESUMO",                 0,  19},
            {"@OBSERVACAO_RESUMO",           0,  32},
            {"@IMPOSTO_RESUMO",              0,  57},
            {"ALIQUOTA",                     0,  74, 0, "##0.00"},
        },
    };
    return formulario;
}

}  // namespace

// Gives Executa the screen and the printer of this call together with the shared layout; neither
// of them is stored in the static object.
void impressao_nota_devolucao_selvono(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // The aliases BASE_ICMS_SUBSTITUICAO and IMPOSTO_ICMS_SUBSTITUICAO must match the names in the
    // footer table, since the two meet only as text. The compose lambda captures nothing, which
    // lets a static layout serve every run.
    static const Layout layout{
        .pagina = {72, 170, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp, false, true},
        .dialogoImpressao = true,
        .numeracao = Numeracao::ControlaFormulario,
        .marca = Marca::EntradaI,
        .documento = Documento({.depoisIpi = {
            QStringLiteral("TARVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO"),
            QStringLiteral("TARVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO"),
        }}),
        .compoe = [](Corrida& corrida) { U_Formulario_Devolucao_Resumo::Compoe(corrida, Formulario()); },
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Devolucao_Selvono
