/*
 * Prints invoices on a plant's own form by pairing a constant layout table with a shared run.
 * Executa receives the page set-up and a callback, and the callback gives the Nota and the table
 * to U_Formulario_Astomar::Compoe. The one piece of behaviour that belongs to this form is
 * TextosDaPlanta, which the table carries as its emVezDaPauta hook. That hook shares the print row
 * with its caller through Estado::linha and reports by its return value whether it has taken over
 * the block.
 */
#include "U_Impressao_Nota_Saida_AstomarCP.h"

#include "U_Formulario_Astomar.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"

namespace U_Impressao_Nota_Saida_AstomarCP {

namespace {

using U_Formulario_Astomar::Estado;
using U_Formulario_Astomar::Nota;
using U_Posicoes::Quando;

// Shared by the item prices and the totals, so a change here alters both. It forces at least one
// digit and two decimals, and a zero amount therefore prints as a number and not as an empty box.
const char* const kValor = "###,###,##0.00";

// The invoices of billing type 4 carry the plant's new registration texts (state
// registration, street address, locality) in place of the list prices.
bool TextosDaPlanta(Nota& n, Estado& e) {
    // Both fields must match exactly, including case: ESPECIE "NS" with another category, or
    // category "99" with another ESPECIE, is not type 4.
    const bool tipo4 = n.Campo(QStringLiteral("ESPECIE")).AsString() == u"NS" &&
                       n.Campo(QStringLiteral("CATEGORIA_PEDIDO_NOTA")).AsString() == u"99";
    // Returning here leaves e.linha as it came and prints nothing, so the caller can go on with
    // the list prices from an untouched row.
    if (!tipo4) return false;
    // The order of the keys is the order of the printed rows.
    for (const char* chave : {"AstomarCP/InscricaoEstadual", "AstomarCP/Endereco",
                              "AstomarCP/Localidade"}) {
        const QString texto = sys::Settings::Text(QString::fromLatin1(chave));
        // The row advances before printing, and does so for an empty setting too, which gives each
        // text a fixed place. If linha comes in as 55, the texts go to 56, 57 and 58; with no
        // address set, row 57 stays blank and the locality still lands on 58.
        ++e.linha;
        // An empty setting skips the printing but not its row.
        if (!texto.isEmpty()) n.rd.Imp(e.linha, 2, texto);
    }
    // True even when the three settings are empty: for a type 4 invoice the list prices stay
    // replaced, and e.linha has moved on by three.
    return true;
}

// Built once at the first call and shared afterwards, so callers get a reference to a constant
// that lives until the program ends.
const U_Formulario_Astomar::Formulario& Formulario() {
    static const U_Formulario_Astomar::Formulario formulario{
        // campo                        linha col larg mascara    corte fonte prefixo
        .cabecalho = {
            {"@NUMERO",                      4, 144, 0, "000000",    0,  8},
            {"",                             8, 102, 0, "",          0,  0, "XX"},
            {"DESCRICAO_NATUREZA_OPERACAO", 14,   2, 0, "",         40, 64},
            {"@NATUREZA",                   14,  49},
            {"NOME_CLIENTE",                17,   2},
            {"@CNPJ",                       17, 104},
            {"DATA_EMISSAO",                17, 148},
            {"ENDERECO_CLIENTE",            19,   4},
            {"BAIRRO_CLIENTE",              19,  79},
            {"CEP_CLIENTE",                 19, 124},
            {"DATA_SAIDA",                  19, 148},
            {"CIDADE_CLIENTE",              21,   4},
            {"FONE_CLIENTE",                21,  66},
            {"UF_CLIENTE",                  21,  95},
            {"@INSCRICAO",                  21, 106},
        },
        .selo = U_Posicoes::Posicao{"SELO_FISCAL", 22, 10, 0, "", 0, 0, "ESTA NF ACOMPANHA SELO FISCAL N. "},
        .itens = {
            .linhaAntes = 24,
            .capacidade = 13,
            .pulaLacre = false,
            .produto = {
                {"CODIGO_PRODUTO",             0,   2,  7, "#######"},
                {"DESCRICAO",                  0,  12,  0, "",        40},
                {"PESO_LIQUIDO",               0,  72,  7, "#####.00"},
                {"CODIGO_CLASSIFICACAO",       0,  83,  0, "",         4},
                {"CODIGO_SITUACAO_TRIBUTARIA", 0,  88},
                {"CODIGO_UNIDADE_MEDIDA",      0,  94,  0, "",         3},
                {"QUANTIDADE",                 0,  99,  7, "00#.###",  0, 0, "", Quando::NaoZero},
                {"VALOR_UNITARIO",             0, 119, 10, kValor},
                {"TOTAL_ITEM",                 0, 145, 10, kValor},
                {"ALIQUOTA_ICMS",              0, 156,  0, "#0.0"},
            },
            .texto = {
                {"DESCRICAO",                  0,  12,  0, "",        40},
                {"TOTAL_ITEM",                 0, 120, 10, kValor,     0, 0, "", Quando::Positivo},
            },
            .colunaObservacao = 3,
        },
        .continuacao = {
            {"", 39,  12, 0, "", 0, 0, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
            {"", 42,  12, 0, "", 0, 0, "******"}, {"", 42,  44, 0, "", 0, 0, "******"},
            {"", 42,  80, 0, "", 0, 0, "******"}, {"", 42, 110, 0, "", 0, 0, "******"},
            {"", 42, 138, 0, "", 0, 0, "******"}, {"", 44,  12, 0, "", 0, 0, "******"},
            {"", 44,  44, 0, "", 0, 0, "******"}, {"", 44,  80, 0, "", 0, 0, "******"},
            {"", 44, 110, 0, "", 0, 0, "******"}, {"", 44, 138, 0, "", 0, 0, "******"},
            {"", 47,   2, 0, "", 0, 0, "****************"}, {"", 47,  98, 0, "", 0, 0, "**"},
            {"", 47, 102, 0, "", 0, 0, "********"},         {"", 47, 128, 0, "", 0, 0, "********"},
            {"", 49,   2, 0, "", 0, 0, "****************"}, {"", 49,  82, 0, "", 0, 0, "****************"},
            {"", 49, 120, 0, "", 0, 0, "***"},              {"", 49, 128, 0, "", 0, 0, "*********"},
            {"", 51,  12, 0, "", 0, 0, "***"},              {"", 51,  20, 0, "", 0, 0, "*****"},
            {"", 51, 116, 0, "", 0, 0, "*******"},          {"", 51, 142, 0, "", 0, 0, "*******"},
        },
        .folhaContinua = {52, 2},
        .rodape = {
            {"NOME_CLIENTE",               63,  63, 0, "",       50,  0, "Cliente: "},
            {"@TOTAL_RODAPE",              63, 115},
            {"@NUMERO",                    63, 144, 0, "000000",  0,  8},
            {"@LOCAL_ENTREGA",             64,  30},
        },
        .rotuloTotalFinal = true,
        .linhaObservacoes = 37,
        .observacoes = {},
        .observacoesComBase = false,
        .fatias = {{143, 143, 143}, {3, 3, 3}},
        .linhaCorpo = 39,
        .corpoTamanho = 85,
        .autorizacao = U_Formulario_Astomar::Ponto{39, 88},
        .totais = {
            {"observacoes",                38,  40},
            {"BASE_ICMS",                  42,  12, 0, kValor},
            {"IMPOSTO_ICMS",               42,  44, 0, kValor},
            {"",                           42,  80, 0, "",       0,  0, "0,00"},
            {"",                           42, 110, 0, "",       0,  0, "0,00"},
            {"total_produtos",             42, 138, 0, kValor},
            {"@FRETE",                     44,  12, 0, kValor},
            {"",                           44,  44, 0, "",       0,  0, "0,00"},
            {"despesas_acessorias",        44,  80, 0, kValor},
            {"VALOR_TOTAL_IPI",            44, 110, 0, kValor},
            {"valor_total",                44, 138, 0, kValor},
            {"razao_social_transportadora",47,   2},
            {"tipo_frete",                 47,  99},
            {"PLACA_VEICULO",              47, 102, 0, "",       0, 32},
            {"CGC_transportadora",         47, 128},
            {"endereco_transportadora",    49,   2},
            {"cidade_transportadora",      49,  82},
            {"uf_transportadora",          49, 120},
            {"inscricao_estadual_transp",  49, 128},
            {"quantidade_volumes",         51,  12, 0, "",       0,  0, "", Quando::NaoZero},
            {"especie_volumes",            51,  20},
            {"@MARCA",                     51,  50},
            {"peso_bruto",                 51, 116, 0, "###.00"},
            {"peso_liquido",               51, 142, 0, "###.00"},
            {"Numero_Pedido",              52,  30, 0, "",       0,  0, "Pedido No. - "},
        },
        .cabecalhoResumo = {53, 2},
        .linhaPauta = 55,
        .ultimaPauta = 60,
        .emVezDaPauta = TextosDaPlanta,
        .depoisDaPauta = {},
        .linhaDepoisDoResumo = 60,
        .exportacao = {.contrato = {52, 60}, .linhaObservacao = 53, .fatias = 7, .cotacao = {55, 2}, .linhaDepois = 60},
        .folhaFinal = U_Formulario_Astomar::Ponto{52, 2},
        .linhaClassificacao = 60,
        .colunasClassificacao = {2, 18, 34, 50},
    };
    return formulario;
}

}  // namespace

// The form has no dispatch by company: whoever calls this has already chosen the plant's layout.
void impressao_nota_saida_astomarcp(hostabi::TF_Nota_Faturada& tela) {
    // With dialogoConfiguracao on, the set-up dialog belongs to the run, so no dialog is opened
    // here beforehand. The lambda passes the shared table for whichever invoice the run hands it,
    // and numera and marca are left off, so this layout asks for neither step.
    U_Corrida_Nota_Saida::Executa(
        tela, {.pagina = {66, 166, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp, true},
               .programa = QStringLiteral("PRG#6721"),
               .portaPorFaturamento = true,
               .dialogoConfiguracao = true,
               .numera = false,
               .compoe = [](Nota& n) { U_Formulario_Astomar::Compoe(n, Formulario()); },
               .marca = {}});
}

}  // namespace U_Impressao_Nota_Saida_AstomarCP
