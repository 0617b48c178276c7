/*
 * Describes where each value of the Zenquil invoice goes and starts the run that prints it. The
 * entry routine gives U_Impressao_Nota_Saida::Executa the page set-up and a composing callback;
 * the callback passes the running invoice and the position table to U_Formulario_Zenquil::Compoe.
 * The table is one constant object shared by the calls, so nothing about a particular invoice can
 * be kept in it. Its positions are print lines and columns and have to agree with the page size
 * given to Executa.
 */
#include "U_Impressao_Nota_Saida_Zenquil.h"

#include "U_Formulario_Zenquil.h"

namespace U_Impressao_Nota_Saida_Zenquil {

namespace {

using U_Posicoes::Quando;

// Mask of the amounts in the totals block. The two weights there use "###.00" instead, which has
// no thousands separator and forces no digit before the decimal point.
const char* const kValor = "###,###,##0.00";

// The highest line written in the table is 85 and the rightmost starting column is 157, which fits
// the page of 100 by 165 set in the entry routine. An entry that is moved has to stay within those
// bounds, and the page has to be changed along with the table if the form grows.
const U_Formulario_Zenquil::Formulario& Formulario() {
    static const U_Formulario_Zenquil::Formulario formulario{
        .base = {
            // campo                        linha col larg mascara     corte fonte prefixo
            .cabecalho = {
                {"",                             6, 108, 0, "",          0,  0, "XX"},
                {"@NUMERO",                      4, 106, 0, "000000",    0,  8},
                {"DESCRICAO_NATUREZA_OPERACAO", 14,  12, 0, "",         40},
                {"@NATUREZA",                   14,  58},
                {"NOME_CLIENTE",                18,  12},
                {"@CNPJ",                       18, 110},
                {"DATA_EMISSAO",                18, 149},
                {"ENDERECO_CLIENTE",            21,  12},
                {"BAIRRO_CLIENTE",              21,  86},
                {"CEP_CLIENTE",                 21, 120},
                {"DATA_SAIDA",                  20, 149},
                {"CIDADE_CLIENTE",              23,  12},
                {"FONE_CLIENTE",                23,  66},
                {"UF_CLIENTE",                  23,  97},
                {"@INSCRICAO",                  23, 104},
            },
            .antesDasParcelas = {},
            .linhaParcelas = 0,
            .parcelas = {},
            //                                    codigo unidade unitario total aliquota
            .itens = U_Formulario_Zenquil::Itens(34, {11,    99,     124,     145,  157}),
            .totais = {
                {"BASE_ICMS",                  61,  23, 0, kValor},
                {"IMPOSTO_ICMS",               61,  52, 0, kValor},
                {"",                           61,  83, 0, "",       0,  0, "0,00"},
                {"",                           61, 111, 0, "",       0,  0, "0,00"},
                {"total_produtos",             61, 141, 0, kValor},
                {"@FRETE_TOTAIS",              64,  23, 0, kValor},
                {"",                           64,  52, 0, "",       0,  0, "0,00"},
                {"despesas_acessorias",        64,  83, 0, kValor},
                {"VALOR_TOTAL_IPI",            64, 111, 0, kValor},
                {"valor_total",                64, 141, 0, kValor},
                {"razao_social_transportadora",68,  12},
                {"tipo_frete",                 68,  99},
                {"PLACA_VEICULO",              68, 104, 0, "",       0, 32},
                {"cgc_transportadora",         68, 133},
                {"endereco_transportadora",    71,  12},
                {"cidade_transportadora",      71,  87},
                {"uf_transportadora",          71, 127},
                {"inscricao_estadual_transp",  71, 133},
                {"quantidade_volumes",         73,  15, 0, "",       0,  0, "", Quando::NaoZero},
                {"especie_volumes",            73,  28},
                {"marca",                      73,  59},
                {"peso_bruto",                 73, 120, 0, "###.00"},
                {"peso_liquido",               73, 141, 0, "###.00"},
                {"Numero_Pedido",              75,  23, 0, "",       0,  0, "Pedido No. - "},
            },
            .produtor = {},
            .suframa = {"SUFRAMA",             79,  12, 0, "",       0,  0, "CADASTRO SUFRAMA Nº "},
            .resumo = U_Formulario_Zenquil::Resumo(78),
            //         titulo   inicial retorno final  produto preco deslocamento
            .pauta = {78, 12,   79,     80,     85,    12,     21,   24},
            .classificacoes = {85, {97, 113, 129, 145}},
            .motorista = {},
            .canhoto = {},
            .rodape = {},
        },
        //             linha vencimento valor
        .parcelas = {26,   2,         3},
        .motorista = {},
    };
    return formulario;
}

}  // namespace

void impressao_nota_saida_zenquil(hostabi::TF_Nota_Faturada& tela) {
    // The callback captures nothing, so it depends on no local of this function, not even the
    // screen, and works from the Corrida it is given. Formulario() is called inside it, so the
    // table is built when the first invoice is composed.
    U_Impressao_Nota_Saida::Executa(
        tela, {.pagina = {100, 165, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, true},
               .programa = QStringLiteral("PRG#7869"),
               .programaNaTrava = false,
               .compoe = [](U_Impressao_Nota_Saida::Corrida& c) { U_Formulario_Zenquil::Compoe(c, Formulario()); }});
}

}  // namespace U_Impressao_Nota_Saida_Zenquil
