/*
 * Describes one pre-printed form as data and leaves the printing to the shared plain-guide
 * routine. The model gives the body's lines, columns and rules for memo and date; its footer
 * callback gives the table of places that closes a page. The same table is returned whatever the
 * reason for the footer, so full pages and the last page close alike.
 */
#include "U_Impressao_Guia_Transito_Astomar.h"

#include "U_GuiaTransitoSimples.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Guia_Transito_Astomar {

namespace {

using U_GuiaTransitoSimples::Motivo;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int N = print::Fonte::Normal;

// The boarding point stands on the date line; no copies, no city.
// clang-format off
const Tabela kRodape{
    // campo             linha col larg masc corte fonte
    {"NOTAS",             25,  22, 0, "",   0, F},
    {"@SERIE",            25,  52, 0, "",   0, F},
    {"@PESO",             25,  70, 0, "",   0, F},
    {"@QUANTIDADE",       25,  90, 0, "",   0, F},
    {"@GRAUS",            25, 110, 0, "",   0, F},
    {"@PONTO_EMBARQUE",   35,  54, 0, "",   0, N},
    {"@REMETENTE_SIF",    27,  90, 0, "",   0, F},
    {"@MARCA_ASTOMAR",    28,  25, 0, "",   0, F},
    {"@CONSIGNATARIO",    28,  90, 0, "",   0, F},
    {"@ORIGEM",           29,  35, 0, "",   0, F},
    {"@EMBARCADOR_SIF",   29,  90, 0, "",   0, F},
    {"PLACA_VEICULO",     30,  50, 0, "",   0, F},
    {"@DESTINO",          30,  90, 0, "",   0, F},
    {"@HORA",             31,  35, 0, "",   0, F},
    {"@LACRE",            31,  90, 0, "",   0, F},
    {"@DIA",              35,  91, 0, "",   0, N},
    {"@MES",              35, 103, 0, "",   0, N},
    {"@ANO2",             35, 132, 0, "",   0, N},
};
// clang-format on

Tabela Rodape(Motivo) { return kRodape; }

const U_GuiaTransitoSimples::Modelo kAstomar{
    .primeira = 15, .linhas = 10, .colunas = {6, 70, 90, 110}, .quantidade = "QUANTIDADE",
    .embalagem = "NATUREZA_VOLUME", .estrelas = 74, .colunaEstrelas = 6, .colunaRotulo = 6, .colunaTexto = 12,
    .fonteObservacao = F, .justifica = 72, .memo = U_GuiaTransitoSimples::Memo::Guardado,
    .data = U_GuiaTransitoSimples::Data::EmissaoOuRelatorio, .digitados = true, .transferenciaPreenchida = false,
    .larguraQuantidade = 9, .oitoLinhas = false, .limpaDiversos = false, .rodape = Rodape,
};

}  // namespace

void impressao_guia_transito_astomar(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoSimples::Imprime(tela, kAstomar);
}

}  // namespace U_Impressao_Guia_Transito_Astomar
