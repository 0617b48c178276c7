/*
 * Describes the Lorvento form as data and leaves the printing to shared code. Formulario() holds
 * the places, masks, types and limits; U_Formulario_Avulsa_Numerada::Layout turns them into a
 * layout, and Executa runs that layout for the screen and printer it is given. Both objects are
 * function statics, built at the first call and reused unchanged, so they hold nothing that
 * belongs to a single invoice. To move something on the paper, change the tables here.
 */
#include "U_Impressao_Nota_Avulsa_Lorvento.h"

#include "U_Formulario_Avulsa_Numerada.h"

namespace U_Impressao_Nota_Avulsa_Lorvento {

namespace {

constexpr const char* kValor = "###,###,##0.00";
// Named by the form number, the totals and every header place but @HORA, which names no type. The
// asterisks name none either.
constexpr int kNormal = 16;      // 10 characters per inch
// Used for the item columns, their description and the additional observation, where more
// characters have to fit into the same width.
constexpr int kComprimida = 32;  // 12 characters per inch

// Returns a reference to the single form, which lives until the program ends, so a layout made
// from it can rely on it at any time.
const U_Formulario_Avulsa_Numerada::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Numerada::Formulario formulario{
        .pagina = {66, 96, std::nullopt, print::FonteTamanho::S12cpp},
        .pulaMilhao = true,
        .seisUltimos = true,
        .fonteNumero = kNormal,
        .numeroTopo = {3, 86},
        .numeroRodape = {61, 86},
        // campo                        linha col larg mascara corte fonte prefixo
        .cabecalho = {
            {"",                             3,  60, 0, "",  0, kNormal, "XX"},
            {"@NATUREZA_TEXTO",              8,   2, 0, "", 25, kNormal},
            {"CODIGO_NATUREZA_OPERACAO",     8,  30, 0, "",  0, kNormal},
            {"NOME_CLIENTE",                11,   2, 0, "",  0, kNormal},
            {"@CNPJ",                       11,  62, 0, "",  0, kNormal},
            {"DATA_EMISSAO",                11,  85, 0, "",  0, kNormal},
            {"ENDERECO_CLIENTE",            13,   2, 0, "",  0, kNormal},
            {"BAIRRO_CLIENTE",              13,  53, 0, "",  0, kNormal},
            {"CEP_CLIENTE",                 13,  73, 0, "",  0, kNormal},
            {"DATA_SAIDA",                  13,  85, 0, "",  0, kNormal},
            {"@HORA",                       14,  86},
            {"CIDADE_CLIENTE",              15,   2, 0, "",  0, kNormal},
            {"FONE_CLIENTE",                15,  38, 0, "",  0, kNormal},
            {"UF_CLIENTE",                  15,  57, 0, "",  0, kNormal},
            {"@RG",                         15,  62, 0, "",  0, kNormal},
        },
        .capacidade = 14,
        .linhaAntesItens = 18,
        .item = {
            {"CODIGO_PRODUTO",               0,   1,  5, "#####",          0, kComprimida},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  51,  0, "",               0, kComprimida},
            {"CODIGO_UNIDADE_MEDIDA",        0,  55,  0, "",               3, kComprimida},
            {"QUANTIDADE",                   0,  57,  7, "00#.###",        0, kComprimida},
            {"PESO",                         0,  65,  6, "#####.00",       0, kComprimida},
            {"VALOR_UNITARIO",               0,  72,  8, "###,##0.00",     0, kComprimida},
            {"VALOR_TOTAL",                  0,  83, 10, kValor,           0, kComprimida},
            {"ICMS",                         0,  94,  0, "#0",             0, kComprimida},
        },
        .fonteDescricao = kComprimida,
        .observacaoCorpo = {34, 7, 90, 4},
        .totais = {
            {"BASE_ICMS",                   41,   8, 0, kValor,    0, kNormal},
            {"IMPOSTO_ICMS",                41,  24, 0, kValor,    0, kNormal},
            {"",                            41,  50, 0, "",        0, kNormal, "0,00"},
            {"",                            41,  70, 0, "",        0, kNormal, "0,00"},
            {"TOTAL_PRODUTOS",              41,  82, 0, kValor,    0, kNormal},
            {"FRETE",                       43,   8, 0, kValor,    0, kNormal},
            {"",                            43,  24, 0, "",        0, kNormal, "0,00"},
            {"DESPESAS_ACESSORIAS",         43,  50, 0, kValor,    0, kNormal},
            {"VALOR_TOTAL_IPI",             43,  70, 0, kValor,    0, kNormal},
            {"VALOR_TOTAL",                 43,  82, 0, kValor,    0, kNormal},
            {"RAZAO_SOCIAL_TRANSPORTADORA", 46,   2, 0, "",        0, kNormal},
            {"TIPO_FRETE",                  46,  56, 0, "",        0, kNormal},
            {"PLACA_VEICULO",               46,  59, 0, "",        0, kNormal},
            {"CGC_TRANSPORTADORA",          46,  75, 0, "",        0, kNormal},
            {"ENDERECO_TRANSPORTADORA",     48,   2, 0, "",        0, kNormal},
            {"CIDADE_TRANSPORTADORA",       48,  48, 0, "",       18, kNormal},
            {"UF_TRANSPORTADORA",           48,  71, 0, "",        0, kNormal},
            {"INSCRICAO_ESTADUAL_TRANSP",   48,  75, 0, "",        0, kNormal},
            {"QUANTIDADE_VOLUMES",          50,  10, 0, "",        0, kNormal},
            {"ESPECIE_VOLUMES",             50,  20, 0, "",        0, kNormal},
            {"PESO_BRUTO",                  50,  67, 0, "###.000", 0, kNormal},
            {"PESO_LIQUIDO",                50,  84, 0, "###.000", 0, kNormal},
        },
        .asteriscos = {
            {"", 41,  8, 0, "", 0, 0, "******"}, {"", 41, 24, 0, "", 0, 0, "******"},
            {"", 41, 50, 0, "", 0, 0, "******"}, {"", 41, 70, 0, "", 0, 0, "******"},
            {"", 41, 82, 0, "", 0, 0, "******"},
            {"", 43,  8, 0, "", 0, 0, "******"}, {"", 43, 24, 0, "", 0, 0, "******"},
            {"", 43, 50, 0, "", 0, 0, "******"}, {"", 43, 70, 0, "", 0, 0, "******"},
            {"", 43, 82, 0, "", 0, 0, "******"},
            {"", 46,  2, 0, "", 0, 0, "****************"}, {"", 46, 56, 0, "", 0, 0, "**"},
            {"", 46, 59, 0, "", 0, 0, "********"},         {"", 46, 75, 0, "", 0, 0, "********"},
            {"", 48,  2, 0, "", 0, 0, "****************"}, {"", 48, 48, 0, "", 0, 0, "****************"},
            {"", 48, 71, 0, "", 0, 0, "***"},              {"", 48, 75, 0, "", 0, 0, "*********"},
            {"", 50, 10, 0, "", 0, 0, "***"},              {"", 50, 20, 0, "", 0, 0, "*****"},
            {"", 50, 67, 0, "", 0, 0, "*******"},          {"", 50, 84, 0, "", 0, 0, "*******"},
        },
        .observacaoAdicional = {53, 1, 42, 4, kComprimida},
    };
    return formulario;
}

}  // namespace

void impressao_nota_avulsa_lorvento(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // Made once from the fixed form, so later calls skip the conversion. Only `tela` and `rd`
    // differ from call to call, which is why they go to Executa and not into the layout.
    static const U_Impressao_Nota_Avulsa::Layout layout = U_Formulario_Avulsa_Numerada::Layout(Formulario());
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Lorvento
