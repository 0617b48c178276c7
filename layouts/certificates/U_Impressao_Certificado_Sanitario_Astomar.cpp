/*
 * Supplies the Astomar certificate as data: a table of footer positions and a model that holds the
 * number of lines, the item columns and the choice of printer, totals and observation style. The
 * entry function only passes that model to U_CertificadoAstomar::Imprime, so a change of layout is
 * made in the two constants. The model refers to the table by address, and both last as long as
 * the program.
 */
#include "U_Impressao_Certificado_Sanitario_Astomar.h"

#include "U_CertificadoAstomar.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Certificado_Sanitario_Astomar {

namespace {

using U_Posicoes::Quando;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int N = print::Fonte::Normal;

// Printed in this order on every page; the totals only on the last.
// clang-format off
const Tabela kRodape{
    // campo             linha col larg masc corte fonte prefixo quando
    {"NOTAS",             25,  22, 0, "",   0, F},
    {"@SERIE",            25,  52, 0, "",   0, F},
    {"@PESO",             25,  68, 0, "",   0, F},
    {"@QUANTIDADE",       25,  92, 0, "",   0, F},
    {"@REMETENTE",        27,  90, 0, "",   0, F},
    {"@CONSIGNATARIO",    28,  90, 0, "",   0, F},
    {"@MARCA",            28,  28, 0, "",   0, F},
    {"@ORIGEM",           29,  35, 0, "",   0, F},
    {"@EMBARCADOR",       29,  90, 0, "",   0, F},
    {"PLACA_VEICULO",     30,  52, 0, "",   0, F},
    {"@DESTINO",          30,  90, 0, "",   0, F},
    {"@HORA",             31,  35, 0, "",   0, F},
    {"NUMERO_LACRE",      31,  90, 0, "",   0, F},
    {"@VIAS",             33,  71, 0, "00", 0, 0, "", Quando::Positivo},
    {"@PONTO_EMBARQUE",   35,  54, 0, "",   0, N},
    {"@DIA",              35,  92, 0, "",   0, N},
    {"@MES",              35, 102, 0, "",   0, N},
    {"@ANO2",             35, 132, 0, "",   0, N},
};
// clang-format on

const U_CertificadoAstomar::Modelo kAstomar{
    .rdprint2 = false, .linhas = 10, .colunas = {6, 68, 92, 110}, .coluna = 6, .continua = 124,
    .totaisEmTodas = false, .observacao = U_CertificadoAstomar::Observacao::Encadeada, .rodape = &kRodape,
};

}  // namespace

void impressao_certificado_sanitario_astomar(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoAstomar::Imprime(tela, kAstomar);
}

}  // namespace U_Impressao_Certificado_Sanitario_Astomar
