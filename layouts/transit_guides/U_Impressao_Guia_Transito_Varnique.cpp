#include "U_Impressao_Guia_Transito_Varnique.h"

#include "U_GuiaTransitoSimples.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Guia_Transito_Varnique {

namespace {

using U_GuiaTransitoSimples::Motivo;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int T = print::Fonte::Comp20;  // the transport block

// No degrees; the date line in the condensed type.
// clang-format off
const Tabela kRodape{
    // campo             linha col larg masc corte fonte
    {"NOTAS",             39,  19, 0, "",   0, F},
    {"@SERIE",            39,  56, 0, "",   0, F},
    {"@PESO",             39,  73, 0, "",   0, F},
    {"@QUANTIDADE",       39,  95, 0, "",   0, F},
    {"PONTO_EMBARQUE",    42,  23, 0, "",   0, T},
    {"@REMETENTE",        42,  84, 0, "",   0, T},
    {"",                  44,  23, 0, "",   0, T, "VARNIQUE"},
    {"@CONSIGNATARIO",    44,  88, 0, "",   0, T},
    {"@SIF_VARNIQUE",     46,  33, 0, "",   0, T},
    {"@EMBARCADOR",       46,  88, 0, "",   0, T},
    {"MEIO_TRANSPORTE",   48,  26, 0, "",   0, T},
    {"@DESTINO",          48,  84, 0, "",   0, T},
    {"@HORA",             50,  23, 0, "",   0, T},
    {"@LACRE_PREENCHIDO", 50,  84, 0, "",   0, T},
    {"@VIAS",             51,  71, 0, "",   0, F},
    {"CIDADE",            54,  66, 0, "",  20, F},
    {"@DIA",              54,  97, 0, "",   0, F},
    {"@MES",              54, 107, 0, "",   0, F},
    {"@ANO4",             54, 127, 0, "",   0, F},
};
// clang-format on

Tabela Rodape(Motivo) { return kRodape; }

// 68 lines at 8 lines per inch; package count and package of the item; the memo
// put back trimmed even when the run fails, and the DIVERSOS decision cleared.
const U_GuiaTransitoSimples::Modelo kVarnique{
    .primeira = 19, .linhas = 19, .colunas = {4, 73, 95, 115}, .quantidade = "NUMERO_VOLUMES",
    .embalagem = "EMBALAGEM", .estrelas = 78, .colunaEstrelas = 2, .colunaRotulo = 4, .colunaTexto = 8,
    .fonteObservacao = F, .justifica = 74, .memo = U_GuiaTransitoSimples::Memo::AparadoNaVolta,
    .data = U_GuiaTransitoSimples::Data::EmissaoOuFaturamento, .digitados = true, .transferenciaPreenchida = false,
    .larguraQuantidade = 10, .oitoLinhas = true, .limpaDiversos = true, .rodape = Rodape,
};

}  // namespace

void impressao_guia_transito_varnique(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoSimples::Imprime(tela, kVarnique);
}

}  // namespace U_Impressao_Guia_Transito_Varnique
