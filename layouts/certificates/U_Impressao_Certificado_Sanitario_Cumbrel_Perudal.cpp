/*
 * Describes a full-page certificate whose two forms share one item area and one footer layout,
 * then passes it to the common printer. The footer builder runs once for each form while the
 * program starts, and the member description keeps the addresses of the two resulting tables. They
 * therefore have to stay objects of static lifetime, not temporaries.
 */
#include "U_Impressao_Certificado_Sanitario_Cumbrel_Perudal.h"

#include "U_CertificadoPaginaCheia.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Certificado_Sanitario_Cumbrel_Perudal {

namespace {

using U_Posicoes::Quando;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;

// One footer for both forms; only the city moves.
Tabela Rodape(int colunaCidade) {
    // clang-format off
    return {
        // campo             linha col larg masc corte fonte prefixo quando
        {"@NOTAS",            29,  30, 0, "",   0, F},
        {"@SERIE",            29,  60, 0, "",   0, F},
        {"@PESO",             29,  85, 0, "",   0, F},
        {"@QUANTIDADE",       29, 106, 0, "",   0, F},
        {"@GRAUS",            29, 132, 0, "",   0, F},
        {"@PONTO_EMBARQUE",   33,  37, 0, "",   0, F},
        {"@REMETENTE",        33, 106, 0, "",   0, F},
        {"@MARCA",            35,  37, 0, "",   0, F},
        {"@CONSIGNATARIO",    35, 106, 0, "",   0, F},
        {"@ORIGEM",           37,  40, 0, "",   0, F},
        {"@EMBARCADOR",       37, 106, 0, "",   0, F},
        {"@VEICULO",          39,  34, 0, "",   0, F},
        {"@DESTINO",          39, 106, 0, "",   0, F},
        {"@HORA_LACRE",       41,  49, 0, "",   0, F},
        {"@NUMERO_LACRE",     41, 106, 0, "",   0, F},
        {"@VIAS",             43,  85, 0, "00", 0, F, "", Quando::Positivo},
        {"@CIDADE",           47, colunaCidade, 0, "", 0, F},
        {"@DIA",              47, 101, 0, "",   0, F},
        {"@MES",              47, 117, 0, "",   0, F},
        {"@ANO",              47, 150, 0, "",   0, F},
    };
    // clang-format on
}

const Tabela kRodapeComestivel = Rodape(64);
const Tabela kRodapeNaoComestivel = Rodape(62);

//                                     first line, rows, row columns,      slices, footer
const U_CertificadoPaginaCheia::Membro kCumbrelPerudal{"6111", {17, 12, {8, 85, 106, 130}, 8, &kRodapeComestivel},
                                                               {17, 12, {8, 85, 106, 130}, 8, &kRodapeNaoComestivel},
                                                       120, "PLACA_VEICULO", true};

}  // namespace

void impressao_certificado_sanitario_cumbrel_perudal(hostabi::TF_CertificadoInspecao& tela) {
    // The true that closes the description is emissaoHoje, and the plate comes from PLACA_VEICULO.
    // Both are set by position, so a new field in the middle of Membro would shift them.
    U_CertificadoPaginaCheia::Imprime(tela, kCumbrelPerudal);
}

}  // namespace U_Impressao_Certificado_Sanitario_Cumbrel_Perudal
