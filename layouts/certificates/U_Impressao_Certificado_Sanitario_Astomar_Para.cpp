#include "U_Impressao_Certificado_Sanitario_Astomar_Para.h"

#include "U_CertificadoAstomar.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Certificado_Sanitario_Astomar_Para {

namespace {

using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int N = print::Fonte::Normal;

// The form's columns less 2 and its footer lines plus 1 (the day's column and the
// date's line excepted); no brand, place of loading or copies. Every page prints
// its totals.
// clang-format off
const Tabela kRodape{
    // campo             linha col larg masc corte fonte
    {"NOTAS",             30,  23, 0, "",   0, F},
    {"@SERIE",            30,  53, 0, "",   0, F},
    {"@PESO",             30,  66, 0, "",   0, F},
    {"@QUANTIDADE",       30,  85, 0, "",   0, F},
    {"@REMETENTE",        32,  88, 0, "",   0, F},
    {"@CONSIGNATARIO",    33,  88, 0, "",   0, F},
    {"@ORIGEM",           34,  36, 0, "",   0, F},
    {"@EMBARCADOR",       34,  88, 0, "",   0, F},
    {"PLACA_VEICULO",     35,  50, 0, "",   0, F},
    {"@DESTINO",          35,  88, 0, "",   0, F},
    {"@HORA",             36,  35, 0, "",   0, F},
    {"NUMERO_LACRE",      36,  88, 0, "",   0, F},
    {"@DIA",              40,  75, 0, "",   0, N},
    {"@MES",              40,  98, 0, "",   0, N},
    {"@ANO4",             40, 125, 0, "",   0, N},
};
// clang-format on

const U_CertificadoAstomar::Modelo kAstomarPara{
    .rdprint2 = true, .linhas = 14, .colunas = {4, 66, 85, 108}, .coluna = 4, .continua = 122,
    .totaisEmTodas = true, .observacao = U_CertificadoAstomar::Observacao::TresPecas, .rodape = &kRodape,
};

}  // namespace

void impressao_certificado_sanitario_astomar_para(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoAstomar::Imprime(tela, kAstomarPara);
}

}  // namespace U_Impressao_Certificado_Sanitario_Astomar_Para
