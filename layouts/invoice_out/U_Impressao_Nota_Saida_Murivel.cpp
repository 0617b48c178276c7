/*
 * Combines two shared layers to print the firm's invoice. The general
 * U_Impressao_Nota_Saida::Executa runs the job with the page set-up given here, and its compoe
 * callback hands each Corrida to U_Formulario_Zenquil::Compoe with this firm's constant form. The
 * form has a base part, with the tables for header, items and totals, and outer parts that add the
 * instalments and the driver.
 */
#include "U_Impressao_Nota_Saida_Murivel.h"

#include "U_Formulario_Zenquil.h"

namespace U_Impressao_Nota_Saida_Murivel {

namespace {

using U_Posicoes::Quando;

const char* const kValor = "###,###,##0.00";

// Built on the first call and shared afterwards, so the callback can ask for it each time without
// building the tables again.
const U_Formulario_Zenquil::Formulario& Formulario() {
    static const U_Formulario_Zenquil::Formulario formulario{
        .base = {
            // campo                        linha col larg mascara     corte fonte prefixo
            .cabecalho = {
                {"@NUMERO",                      7, 106, 0, "000000",    0,  8},
                {"DESCRICAO_NATUREZA_OPERACAO", 13,  12, 0, "",         40},
                {"@NATUREZA",                   13,  58},
                {"NOME_CLIENTE",                17,  12},
                {"@CNPJ",                       17, 110},
                {"DATA_EMISSAO",                17, 149},
                {"ENDERECO_CLIENTE",            19,  12},
                {"BAIRRO_CLIENTE",              19,  86},
                {"CEP_CLIENTE",                 19, 120},
                {"DATA_SAIDA",                  19, 149},
                {"CIDADE_CLIENTE",              22,  12},
                {"FONE_CLIENTE",                22,  66},
                {"UF_CLIENTE",                  22,  97},
                {"@INSCRICAO",                  22, 104},
            },
            .antesDasParcelas = {},
            .linhaParcelas = 0,
            .parcelas = {},
            //                                    codigo unidade unitario total aliquota
            .itens = U_Formulario_Zenquil::Itens(33, {10,    98,     115,     143,  156}),
            .totais = {
                {"BASE_ICMS",                  60,  23, 0, kValor},
                {"IMPOSTO_ICMS",               60,  52, 0, kValor},
                {"BASE_ICMS_SUBSTITUICAO",     60,  83, 0, kValor},
                {"IMPOSTO_ICMS_SUBSTITUICAO",  60, 111, 0, kValor},
                {"total_produtos",             60, 141, 0, kValor},
                {"@FRETE_TOTAIS",              63,  23, 0, kValor},
                {"",                           63,  52, 0, "",       0,  0, "0,00"},
                {"despesas_acessorias",        63,  83, 0, kValor},
                {"VALOR_TOTAL_IPI",            63, 111, 0, kValor},
                {"valor_total",                63, 141, 0, kValor},
                {"tipo_frete",                 67,  99},
                {"PLACA_VEICULO",              67, 104, 0, "",       0, 32},
                {"quantidade_volumes",         72,  15, 0, "",       0,  0, "", Quando::NaoZero},
                {"especie_volumes",            72,  45},
                {"peso_bruto",                 72, 125, 0, "###.00"},
                {"peso_liquido",               72, 145, 0, "###.00"},
                {"Numero_Pedido",              76,  10, 0, "",       0,  0, "Pedido No. - "},
            },
            .produtor = {},
            .suframa = {"SUFRAMA",             76,  12, 0, "",       0,  0, "CADASTRO SUFRAMA Nº "},
            .resumo = {},
            //         titulo   inicial retorno final  produto preco deslocamento
            .pauta = {78, 12,   79,     80,     85,    12,     21,   24},
            .classificacoes = {0, {}},
            .motorista = {},
            .canhoto = {},
            .rodape = {},
        },
        //             linha vencimento valor
        .parcelas = {25,   2,         3},
        .motorista = {
            {"@MOTORISTA",                 67,  12},
            {"@CPF_MOTORISTA",             67, 133},
        },
    };
    return formulario;
}

}  // namespace

void impressao_nota_saida_murivel(hostabi::TF_Nota_Faturada& tela) {
    // The page has 100 lines by 165 columns, so a new table entry must stay inside both; the
    // emission date at column 149 still has room for ten characters. The callback captures nothing
    // and depends only on the Corrida it is given and the static form.
    U_Impressao_Nota_Saida::Executa(
        tela, {.pagina = {100, 165, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, true},
               .programa = QStringLiteral("PRG#8163"),
               .programaNaTrava = false,
               .compoe = [](U_Impressao_Nota_Saida::Corrida& c) { U_Formulario_Zenquil::Compoe(c, Formulario()); }});
}

}  // namespace U_Impressao_Nota_Saida_Murivel
