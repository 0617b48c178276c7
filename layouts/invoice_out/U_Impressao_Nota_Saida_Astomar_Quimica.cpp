/*
 * Prints a plant's invoices on its own form, after the user has confirmed the screen's print
 * dialog. As with the sister layouts, a constant table describes the page and a callback hands it
 * to U_Formulario_Astomar::Compoe together with the Nota. Two functions are plugged into that
 * table: Observacoes supplies the text of a query for the tax observations, and Vencimentos prints
 * the due dates after the price block. Neither is called directly here; they run only when the
 * shared composition uses the hooks.
 */
#include "U_Impressao_Nota_Saida_Astomar_Quimica.h"

#include <QStringList>

#include "U_Formulario_Astomar.h"
#include "U_Layouts.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Nota_Saida_Astomar_Quimica {

namespace {

using U_Formulario_Astomar::Estado;
using U_Formulario_Astomar::Nota;
using U_Posicoes::Quando;

// Used by the item amounts, the IPI value and the totals alike. The zeros keep a digit and two
// decimals in the box when the amount is zero.
const char* const kValor = "###,###,##0.00";
// Passed both to the run and to the due-date lookup. The observation query spells the same tag
// inside its SQL text, so changing the tag means changing it in both places.
const QString kPrograma = QStringLiteral("PRG#6811");

// The ICMS-group observations of the invoice's items for the state of the
// invoice's client, or (load lists of commissioned orders or distribution) of
// the order's client.
QStringList Observacoes(bool rorovade) {
    // The flag decides which client drives the rest of the query: the order's when it is set, the
    // invoice's otherwise. That client's UF gives the region compared with DESTINO, and its regime
    // flag decides whether rows with regime 1 apply; rows with regime 0 apply to any client. The
    // two opening lines differ only in how they write DISTINCT. It works on the text already cut
    // to 150 characters and freed of carriage returns, so two observations that differ only after
    // character 150 come out as one. Blank observations drop out because Oracle treats an empty
    // string as NULL.
    QStringList sql{
        rorovade ? QStringLiteral("SELECT /*PRG#6811*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'') OBSERVACAO")
                 : QStringLiteral("SELECT /*PRG#6811*/ distinct(REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'')) OBSERVACAO"),
        QStringLiteral("  FROM TARVO_VEN.ITEM_GRUPO_ICMS, TARVO_MAT.ESTADO, TARVO_VEN.ITEM_SAIDA_PRODUTO,"),
        QStringLiteral("       TARVO_MAT.NOTA_SAIDA, TARVO_VEN.PEDIDO, TARVO_FIN.CLIENTE, TARVO_VEN.PRODUTO"),
        QStringLiteral(" WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO"),
        rorovade ? QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE")
                 : QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
        QStringLiteral("   AND ESTADO.UF = CLIENTE.UF"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
        QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL"),
        QStringLiteral("   AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))"),
        QStringLiteral("        OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))"),
    };
    // Only the statement is returned, line by line. Whoever opens it must bind
    // :SEQUENCIAL_NOTA_SAIDA, the one parameter in both variants.
    return sql;
}

// "Data Vencimento: " and the invoice's due dates: one date alone, or each after
// " / " when the receivables fall due on several.
void Vencimentos(Nota& n, Estado&) {
    // The company code and the invoice's sequential key identify the receivables; the line comes
    // back as finished text, so no date is formatted here.
    const QString texto = U_Layouts::LinhaVencimentos(n.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
                                                      n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat(), kPrograma);
    // The row is fixed at 56, the form's linhaDepoisDoResumo, and does not follow the Estado,
    // which is why that parameter has no name. The cut at 60 characters limits how many dates
    // show: the label takes 17, and with ten-character dates each further " / " and date takes 13,
    // so three dates need 17 + 39 = 56 and a fourth no longer fits.
    n.rd.Imp(56, 5, texto.left(60));
}

// One table for the whole run, built at the first call. Its hooks are the functions defined above,
// so they must keep the signatures the Formulario fields expect.
const U_Formulario_Astomar::Formulario& Formulario() {
    static const U_Formulario_Astomar::Formulario formulario{
        // campo                        linha col larg mascara    corte fonte prefixo
        .cabecalho = {
            {"",                             4, 108, 0, "",          0,  0, "XX"},
            {"@NUMERO",                      4, 144, 0, "000000",    0,  8},
            {"DESCRICAO_NATUREZA_OPERACAO",  9,   5, 0, "",         40, 64},
            {"@NATUREZA",                    9,  50},
            {"NOME_CLIENTE",                12,   5},
            {"@CNPJ",                       12, 105},
            {"DATA_EMISSAO",                12, 148},
            {"ENDERECO_CLIENTE",            14,   5},
            {"BAIRRO_CLIENTE",              14,  90},
            {"CEP_CLIENTE",                 14, 124},
            {"DATA_SAIDA",                  14, 148},
            {"CIDADE_CLIENTE",              16,   5},
            {"FONE_CLIENTE",                16,  66},
            {"UF_CLIENTE",                  16,  96},
            {"@INSCRICAO",                  16, 106},
        },
        .selo = std::nullopt,
        .itens = {
            .linhaAntes = 19,
            .capacidade = 15,
            .pulaLacre = true,
            .produto = {
                {"CODIGO_PRODUTO",             0,   6,  7, "#######"},
                {"DESCRICAO",                  0,  22,  0, "",        40},
                {"CODIGO_CLASSIFICACAO",       0,  63,  0, "",         4},
                {"CODIGO_SITUACAO_TRIBUTARIA", 0,  67},
                {"CODIGO_UNIDADE_MEDIDA",      0,  75,  0, "",         3},
                {"QUANTIDADE",                 0,  82,  7, "00#.###",  0, 0, "", Quando::NaoZero},
                {"VALOR_UNITARIO",             0,  97, 10, kValor},
                {"TOTAL_ITEM",                 0, 112, 10, kValor},
                {"ALIQUOTA_ICMS",              0, 135,  0, "#0"},
                {"ALIQUOTA_IPI",               0, 142,  0, "#0"},
                {"VALOR_IPI",                  0, 150,  0, kValor},
            },
            .texto = {
                {"DESCRICAO",                  0,  12,  0, "",        40},
                {"TOTAL_ITEM",                 0, 120, 10, kValor,     0, 0, "", Quando::Positivo},
            },
            .colunaObservacao = 3,
        },
        // The masks over the totals are the firm's; the rest of the boxes are this form's.
        .continuacao = U_Formulario_Astomar::ComMascarasDosTotais({
            {"", 44,   4, 0, "", 0, 0, "****************"}, {"", 44, 100, 0, "", 0, 0, "**"},
            {"", 44, 104, 0, "", 0, 0, "********"},         {"", 44, 128, 0, "", 0, 0, "********"},
            {"", 46,   4, 0, "", 0, 0, "****************"}, {"", 46,  84, 0, "", 0, 0, "****************"},
            {"", 46, 122, 0, "", 0, 0, "***"},              {"", 46, 128, 0, "", 0, 0, "*********"},
            {"", 48,  12, 0, "", 0, 0, "***"},              {"", 48,  22, 0, "", 0, 0, "*****"},
            {"", 48, 118, 0, "", 0, 0, "*******"},          {"", 48, 144, 0, "", 0, 0, "*******"},
        }),
        .folhaContinua = {56, 3},
        .rodape = {
            {"NOME_CLIENTE",               61,  31, 0, "",       60,  0, "Cliente: "},
            {"@TOTAL_RODAPE",              61,  96},
            {"@LOCAL_ENTREGA",             62,  31},
            {"@NUMERO",                    62, 142, 0, "000000",  0,  8},
        },
        .rotuloTotalFinal = false,
        .linhaObservacoes = 36,
        .observacoes = Observacoes,
        .observacoesComBase = false,
        .fatias = {{150, 145, 150}, {3, 3, 6}},
        .linhaCorpo = 37,
        .corpoTamanho = 140,
        .autorizacao = std::nullopt,
        .totais = {
            {"observacoes",                38,  40},
            {"BASE_ICMS",                  39,  12, 0, kValor},
            {"IMPOSTO_ICMS",               39,  44, 0, kValor},
            {"",                           39,  80, 0, "",       0,  0, "0,00"},
            {"",                           39, 110, 0, "",       0,  0, "0,00"},
            {"total_produtos",             39, 138, 0, kValor},
            {"@FRETE",                     41,  12, 0, kValor},
            {"",                           41,  44, 0, "",       0,  0, "0,00"},
            {"despesas_acessorias",        41,  80, 0, kValor},
            {"VALOR_TOTAL_IPI",            41, 110, 0, kValor},
            {"valor_total",                41, 138, 0, kValor},
            {"razao_social_transportadora",44,   4},
            {"tipo_frete",                 44, 100},
            {"PLACA_VEICULO",              44, 104, 0, "",       0, 32},
            {"cgc_transportadora",         44, 128},
            {"endereco_transportadora",    46,   4},
            {"cidade_transportadora",      46,  84},
            {"uf_transportadora",          46, 122},
            {"inscricao_estadual_transp",  46, 128},
            {"quantidade_volumes",         48,  12, 0, "",       0,  0, "", Quando::NaoZero},
            {"especie_volumes",            48,  22},
            {"@MARCA",                     48,  52},
            {"peso_bruto",                 48, 118, 0, "###.00"},
            {"peso_liquido",               48, 144, 0, "###.00"},
            {"Numero_Pedido",              50,  30, 0, "",       0,  0, "Pedido No. - "},
        },
        .cabecalhoResumo = {51, 3},
        .linhaPauta = 52,
        .ultimaPauta = 56,
        .emVezDaPauta = {},
        .depoisDaPauta = Vencimentos,
        .linhaDepoisDoResumo = 56,
        .exportacao = {.contrato = {50, 60}, .linhaObservacao = 51, .fatias = 2, .cotacao = {53, 2}, .linhaDepois = 56},
        .folhaFinal = U_Formulario_Astomar::Ponto{56, 45},
        .linhaClassificacao = 0,
        .colunasClassificacao = {3, 18, 34, 50},
    };
    return formulario;
}

}  // namespace

// The Astomar layout keeps this function in its dispatch table under company code 6, so its
// signature must match what that table takes.
void impressao_nota_saida_astomar_quimica(hostabi::TF_Nota_Faturada& tela) {
    // A cancelled dialog ends the function before the run starts, so nothing is printed and no
    // invoice is touched.
    if (!tela.PrintDialog1().Execute()) return;
    // The port is not chosen by billing type and the run opens no dialog, since the user has just
    // answered one; turning either option on would override or repeat that answer.
    U_Corrida_Nota_Saida::Executa(
        tela, {.pagina = {66, 166, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp, true},
               .programa = kPrograma,
               .portaPorFaturamento = false,
               .dialogoConfiguracao = false,
               .numera = false,
               .compoe = [](Nota& n) { U_Formulario_Astomar::Compoe(n, Formulario()); },
               .marca = {}});
}

}  // namespace U_Impressao_Nota_Saida_Astomar_Quimica
