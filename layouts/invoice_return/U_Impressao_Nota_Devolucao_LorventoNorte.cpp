/*
 * Describes a return form as data and leaves the drawing to the shared summary form code.
 * Formulario() holds the tables and starting lines, while the entry function holds page size,
 * dialog, numbering and mark. Executa receives these through the layout, whose compoe callback
 * passes the run and the form on to U_Formulario_Devolucao_Resumo::Compoe. A box is moved on the
 * paper by editing its table row.
 */
#include "U_Impressao_Nota_Devolucao_LorventoNorte.h"

#include "U_Formulario_Devolucao_Resumo.h"
#include "U_Impressao_Nota_Devolucao.h"

namespace U_Impressao_Nota_Devolucao_LorventoNorte {

namespace {

using namespace U_Impressao_Nota_Devolucao;

// A constant pointer set before any code runs, so it is ready whenever Formulario() builds its
// tables.
const char* const kValor = "###,###,##0.00";

const U_Formulario_Devolucao_Resumo::Formulario& Formulario() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for each run.
    static const U_Formulario_Devolucao_Resumo::Formulario formulario{
        // campo                        linha col larg mascara            corte fonte prefixo
        .cabecalho = {
            {"",                             2, 101, 0, "",                 0,  0, "XX"},
            {"@NUMERO",                      2, 145, 0, "",                 0,  8},
            {"DESCRICAO_NATUREZA_OPERACAO",  7,   2, 0, "",                40, 64},
            {"CODIGO_NATUREZA_OPERACAO",     7,  51},
            {"RAZAO_SOCIAL_CLIENTE",        10,   2},
            {"@CGC",                        10, 110},
            {"DATA_EMISSAO",                10, 145},
            {"ENDERECO_CLIENTE",            12,   2},
            {"BAIRRO_CLIENTE",              12,  90},
            {"CEP_CLIENTE",                 12, 123},
            {"DATA_ENTRADA",                12, 145},
            {"CIDADE_CLIENTE",              14,   2},
            {"FONE_CLIENTE",                14,  64},
            {"UF_CLIENTE",                  14,  94},
            {"INSCRICAO_ESTADUAL_CLIENTE",  14, 110},
        },
        .linhaItens = 22,
        .itens = {
            {"CODIGO_PRODUTO",               0,   2,  7, "#######"},
            {"DESCRICAO_PRODUTO",            0,  11,  0, "",                53},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  86},
            {"CODIGO_UNIDADE_MEDIDA",        0,  91,  0, "",                 3},
            {"QUANTIDADE",                   0,  97,  7, "00#.###"},
            {"PESO",                         0, 105, 12, "#,###,###.000"},
            {"VALOR_UNITARIO",               0, 117, 10, kValor},
            {"VALOR_TOTAL_PRODUTO",          0, 138, 10, kValor},
            {"ALIQUOTA_ICMS",                0, 157,  0, "#0.0"},
        },
        .linhaObservacao = 36,
        .colunaObservacao = 11,
        .rodape = {
            {"BASE_ICMS",                   40,  12, 0, kValor},
            {"IMPOSTO_ICMS",                40,  44, 0, kValor},
            {"",                            40,  80, 0, "",                 0,  0, "0,00"},
            {"",                            40, 110, 0, "",                 0,  0, "0,00"},
            {"TOTAL_PRODUTOS",              40, 138, 0, kValor},
            {"FRETE",                       42,  12, 0, kValor},
            {"",                            42,  44, 0, "",                 0,  0, "0,00"},
            {"DESPESAS_ACESSORIAS",         42,  80, 0, kValor},
            {"VALOR_TOTAL_IPI",             42, 110, 0, kValor},
            {"VALOR_TOTAL",                 42, 138, 0, kValor},
            {"RAZAO_SOCIAL_TRANSPORTADORA", 45,   4},
            {"TIPO_FRETE",                  45,  94},
            {"PLACA_VEICULO",               45, 103, 0, "",                 0, 32},
            {"CGC_TRANSPORTADORA",          45, 128},
            {"ENDERECO_TRANSPORTADORA",     47,   4},
            {"CIDADE_TRANSPORTADORA",       47,  82},
            {"UF_TRANSPORTADORA",           47, 120},
            {"INSCRICAO_ESTADUAL_TRANSP",   47, 128},
            {"QUANTIDADE_VOLUMES",          49,  15},
            {"ESPECIE_VOLUMES",             49,  34},
            {"PESO_BRUTO",                  49, 116, 0, "###.000"},
            {"PESO_LIQUIDO",                49, 142, 0, "###.000"},
            {"@NUMERO",                     61, 142, 0, "",                 0,  8},
        },
        .linhaResumo = 52,
        .colunaResumo = 4,
        .resumo = {
            {"@NATUREZA_RESUMO",             0,   4},
            {"@BASE_RESUMO",                 0,  13},
            {"@OBSERVACAO_RESUMO",           0,  26},
            {"@IMPOSTO_RESUMO",              0,  51},
            {"ALIQUOTA",                     0,  68, 0, "##0.00"},
        },
    };
    return formulario;
}

}  // namespace

void impressao_nota_devolucao_lorventonorte(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // The compoe lambda captures nothing, so it can live in this static layout and fetch the form
    // when it runs. The page works out at 11 inches high, 66 lines at six per inch, and 8.3 inches
    // wide, 166 columns at 20 per inch.
    static const Layout layout{
        .pagina = {66, 166, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp},
        .dialogoImpressao = true,
        .numeracao = Numeracao::ControlaFormulario,
        .marca = Marca::EntradaIouC,
        .documento = Documento(),
        .compoe = [](Corrida& corrida) { U_Formulario_Devolucao_Resumo::Compoe(corrida, Formulario()); },
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Devolucao_LorventoNorte
