/*
 * Holds the positions of the closing block for the Mirandel form, as one table of @ names and a
 * fixed stamp text that a guide prints with its own values.
 */
#include "U_GuiaTransitoMirandel.h"

namespace U_GuiaTransitoMirandel {

using U_CertificadoQuadroItens::Em;

const U_Posicoes::Tabela& Fechamento() {
    // clang-format off
    static const U_Posicoes::Tabela tabela{
        Em("@NOTA",             27,  18),
        Em("@SERIE",            27,  58),
        Em("@PESO",             27,  76),
        Em("@QUANTIDADE",       27,  96),
        Em("@GRAUS",            27, 122),
        Em("@PONTO_EMBARQUE",   29,  28),
        Em("@REMETENTE",        29,  84),
        {.campo = "", .linha = 31, .coluna = 28, .fonte = 64, .prefixo = "CARIMBO OFICIAL"},
        Em("@CONSIGNATARIO",    31,  84),
        Em("@ORIGEM",           32,  35),
        Em("@EMBARCADOR",       32,  86),
        Em("@TRANSPORTE",       34,  33),
        Em("@DESTINO",          34,  84),
        Em("@DESTINO_DIVERSOS", 34,  86),
        Em("@HORA",             35,  35),
        Em("@LACRE",            35,  84),
        Em("@VIAS",             37,  74),
        Em("@CIDADE",           39,  72),
        Em("@DIA",              39,  98, 16),
        Em("@MES",              39, 110, 16),
        Em("@ANO",              39, 128, 16),
    };
    // clang-format on
    return tabela;
}

}  // namespace U_GuiaTransitoMirandel
