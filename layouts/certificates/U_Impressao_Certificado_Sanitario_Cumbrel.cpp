/*
 * Describes one certificate as data and hands it to the shared full-page printer. Two tables place
 * the footer fields by line and column, one for the edible and one for the inedible form, and the
 * member description ties each table to its item area of first line, rows and row columns. Item
 * area and footer share one page, so moving or lengthening one means checking the other. The
 * weight and quantity totals stand in the same columns as the items' weights and quantities.
 */
#include "U_Impressao_Certificado_Sanitario_Cumbrel.h"

#include "U_CertificadoPaginaCheia.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Certificado_Sanitario_Cumbrel {

namespace {

using U_Posicoes::Quando;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;

}  // namespace

// The inedible form's footer sits one line higher, its seal and copies lines
// excepted; a few columns of the weight side move left.
// clang-format off
const Tabela& RodapeComestivel() {
    // Built on the first call and kept until the program ends, so another source file can use it
    // even while its own statics are being initialised, and a member description can hold its
    // address.
    static const Tabela tabela{
    // campo             linha col larg masc corte fonte prefixo quando
    {"@NOTAS",            35,  30, 0, "",   0, F},
    {"@SERIE",            35,  60, 0, "",   0, F},
    {"@PESO",             35,  80, 0, "",   0, F},
    {"@QUANTIDADE",       35, 103, 0, "",   0, F},
    {"@GRAUS",            35, 122, 0, "",   0, F},
    {"@PONTO_EMBARQUE",   37,  37, 0, "",   0, F},
    {"@REMETENTE",        37, 106, 0, "",   0, F},
    {"@MARCA",            39,  37, 0, "",   0, F},
    {"@CONSIGNATARIO",    39, 106, 0, "",   0, F},
    {"@ORIGEM",           41,  49, 0, "",   0, F},
    {"@EMBARCADOR",       41, 106, 0, "",   0, F},
    {"@VEICULO",          43,  36, 0, "",   0, F},
    {"@DESTINO",          43, 106, 0, "",   0, F},
    {"@HORA_LACRE",       45,  49, 0, "",   0, F},
    {"@NUMERO_LACRE",     45, 106, 0, "",   0, F},
    {"@VIAS",             47,  99, 0, "00", 0, F, "", Quando::Positivo},
    {"@CIDADE",           50,  64, 0, "",   0, F},
    {"@DIA",              50, 101, 0, "",   0, F},
    {"@MES",              50, 115, 0, "",   0, F},
    {"@ANO",              50, 150, 0, "",   0, F},
    };
    return tabela;
}
const Tabela& RodapeNaoComestivel() {
    static const Tabela tabela{
    {"@NOTAS",            34,  30, 0, "",   0, F},
    {"@SERIE",            34,  60, 0, "",   0, F},
    {"@PESO",             34,  78, 0, "",   0, F},
    {"@QUANTIDADE",       34, 100, 0, "",   0, F},
    {"@GRAUS",            34, 120, 0, "",   0, F},
    {"@PONTO_EMBARQUE",   36,  37, 0, "",   0, F},
    {"@REMETENTE",        36, 106, 0, "",   0, F},
    {"@MARCA",            38,  37, 0, "",   0, F},
    {"@CONSIGNATARIO",    38, 106, 0, "",   0, F},
    {"@ORIGEM",           40,  49, 0, "",   0, F},
    {"@EMBARCADOR",       40, 106, 0, "",   0, F},
    {"@VEICULO",          42,  36, 0, "",   0, F},
    {"@DESTINO",          42, 106, 0, "",   0, F},
    {"@HORA_LACRE",       45,  49, 0, "",   0, F},
    {"@NUMERO_LACRE",     45, 106, 0, "",   0, F},
    {"@VIAS",             47,  95, 0, "00", 0, F, "", Quando::Positivo},
    {"@CIDADE",           49,  62, 0, "",   0, F},
    {"@DIA",              49, 101, 0, "",   0, F},
    {"@MES",              49, 115, 0, "",   0, F},
    {"@ANO",              49, 150, 0, "",   0, F},
    };
    return tabela;
}

// clang-format on

void impressao_certificado_sanitario_cumbrel(hostabi::TF_CertificadoInspecao& tela) {
    //                                                          first line, rows, row columns,      slices, footer
    static const U_CertificadoPaginaCheia::Membro kCumbrel{"6111", {16, 18, {8, 80, 103, 122}, 8, &RodapeComestivel()},
                                                                   {19, 14, {8, 78, 100, 119}, 8, &RodapeNaoComestivel()},
                                                           120, "PLACAS", false};
    // The description is filled by position, so its values must keep the order of Membro's fields;
    // the closing false is emissaoHoje.
    U_CertificadoPaginaCheia::Imprime(tela, kCumbrel);
}

}  // namespace U_Impressao_Certificado_Sanitario_Cumbrel
