#include "U_Impressao_Guia_Transito_Lorvento.h"

#include "U_GuiaTransitoSimples.h"
#include "layouts/certificates/U_CertificadoPorNota.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Guia_Transito_Lorvento {

namespace {

using U_GuiaTransitoSimples::Motivo;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

// Condensed type for the observation and the whole footer except the date.
constexpr int F = print::Fonte::Comp17;
// Normal type for day, month and year only; the city on the same line stays condensed.
constexpr int N = print::Fonte::Normal;

// clang-format off
const Tabela kRodape{
    // campo                linha col larg masc corte fonte prefixo quando
    {"NOTAS",                27,  18, 0, "",   0, F},
    {"@SERIE",               27,  58, 0, "",   0, F},
    {"@PESO",                27,  76, 0, "",   0, F},
    {"@QUANTIDADE",          27,  96, 0, "",   0, F},
    {"@GRAUS_TEXTO",         27, 122, 0, "",   0, F},
    {"@PONTO_EMBARQUE_T",    29,  28, 0, "",   0, F},
    {"@REMETENTE_T",         29,  84, 0, "",   0, F},
    {"",                     31,  28, 0, "",   0, F, "CARIMBO OFICIAL"},
    {"@CONSIGNATARIO",       31,  84, 0, "",   0, F},
    {"@ORIGEM_SIF",          32,  35, 0, "",   0, F},
    {"@EMBARCADOR_T",        32,  86, 0, "",   0, F},
    {"MEIO_TRANSPORTE",      34,  33, 0, "",   0, F},
    {"@DESTINO_DIVERSOS",    34,  86, 0, "",   0, F},
    {"@DESTINO_RELATORIO",   34,  84, 0, "",   0, F},
    {"@HORA_SEMPRE",         35,  35, 0, "",   0, F},
    {"@LACRE",               35,  84, 0, "",   0, F},
    {"@VIAS_NUMERO",         37,  74, 0, "00", 0, F, "", Quando::Positivo},
    {"CIDADE",               39,  72, 0, "",   0, F},
    {"@DIA",                 39,  98, 0, "",   0, N},
    {"@MES",                 39, 110, 0, "",   0, N},
    {"@ANO4",                39, 128, 0, "",   0, N},
};
// clang-format on

Tabela Rodape(Motivo) { return kRodape; }

// Typed consignee, sender and shipper; transfer edits as they stand; the typed
// date, else today's; the memo left as it is.
const U_GuiaTransitoSimples::Modelo kLorvento{
    .primeira = 12, .linhas = 15, .colunas = {5, 76, 96, 115}, .quantidade = "QUANTIDADE",
    .embalagem = "NATUREZA_VOLUME", .estrelas = 74, .colunaEstrelas = 5, .colunaRotulo = 5, .colunaTexto = 5,
    .fonteObservacao = F, .justifica = 0, .memo = U_GuiaTransitoSimples::Memo::Intocado,
    .data = U_GuiaTransitoSimples::Data::EmissaoOuHoje, .digitados = true, .transferenciaPreenchida = false,
    .larguraQuantidade = 9, .oitoLinhas = false, .limpaDiversos = false, .rodape = Rodape, .fonte17 = false,
    .reabreRelatorio = ReabreRelatorio, .belmarco = true, .observacaoEmBloco = true,
};

}  // namespace

// The statement of the per-invoice certificates, grouped over the invoices: NOTAS
// is the lowest invoice number of the whole result, or "lowest a highest"; the
// inspection number is the company's; rows in product code order.
const QStringList& Relatorio() {
    using namespace U_CertificadoPorNota;
    // The statement is a query around a grouped subquery named TMP. Inside, MIN and MAX work per
    // group and the outer MIN and MAX with OVER() take them over the whole result, so each row
    // carries the same NOTA_INI and NOTA_FIM. The outer DECODE turns the pair into text: invoices
    // 101, 103 and 105 give "101 a 105", while 101 alone gives "101". A plain column added to the
    // inner selection must also join the grouping list near the end, or the database refuses the
    // statement. The leading commas continue lists begun by the shared parts, so these lines
    // cannot be moved freely.
    static const QStringList sql =
        CabecaRelatorio() +
        QStringList{
            QStringLiteral("      , DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), TO_CHAR(NOTA_INI)||' a '||TO_CHAR(NOTA_FIM)) NOTAS"),
        } +
        SelecaoRelatorio() +
        QStringList{
            QStringLiteral("            , MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI"),
            QStringLiteral("            , MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM"),
        } +
        MedidasRelatorio() +
        QStringList{
            QStringLiteral("            , NOTA.DATA_EMISSAO"),
            QStringLiteral("            , EMPRESA.SIF"),
            QStringLiteral("            , PROD.SEQUENCIAL_PRODUTO"),
            QStringLiteral("            , PROD.CODIGO_PRODUTO"),
            QStringLiteral("            , PED.SEQUENCIAL_PEDIDO"),
        } +
        TabelasRelatorio() +
        QStringList{
            QStringLiteral("               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO"),
            QStringLiteral("               , EMPRESA.RAZAO_SOCIAL"),
            QStringLiteral("               , EMPRESA.ESTABELECIMENTO_ORIGEM"),
            QStringLiteral("               , EMPRESA.SIF"),
            QStringLiteral("               , ROMANEIO.NUMERO_LACRE"),
            QStringLiteral("               , ROMANEIO.DATA_SAIDA"),
            QStringLiteral("               , ROMANEIO.CODIGO_VEICULO"),
            QStringLiteral("               , ROMANEIO.PLACA_VEICULO"),
            QStringLiteral("               , NOTA.DATA_EMISSAO"),
            QStringLiteral("               , PED.SEQUENCIAL_PEDIDO"),
            QStringLiteral("               , PROD.SEQUENCIAL_PRODUTO"),
            QStringLiteral("               , C.QUANTIDADE"),
            QStringLiteral("               , C.PERCENTUAL"),
            QStringLiteral("               , C.DESCRICAO"),
            QStringLiteral("       ) TMP"),
            QStringLiteral(" ORDER BY CODIGO_PRODUTO"),
        };
    // The list is built on the first call and kept for the rest of the program, so the reference
    // stays valid and later calls cost nothing.
    return sql;
}

// The signature has to match the reabreRelatorio entry of the model, which stores this function.
// The statement goes in whole; nothing in it depends on the screen at this point.
void ReabreRelatorio(db::Query& relatorio) { U_CertificadoPorNota::AbreRelatorio(relatorio, Relatorio()); }

// The report is not opened here: the model hands the shared printer the function that does it.
void impressao_guia_transito_lorvento(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoSimples::Imprime(tela, kLorvento);
}

}  // namespace U_Impressao_Guia_Transito_Lorvento
