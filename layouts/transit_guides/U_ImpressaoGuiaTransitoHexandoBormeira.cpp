/*
 * Prints a guide through the shared small-guide run and puts a data block of its own under the
 * pages. The run calls back into the derived class to fix the typed values and to print the block.
 * The block is first built as a map from place name to value, then printed against one table that
 * holds the places of both forms. The suffix on a name decides which form's place its value lands
 * on.
 */
#include "U_ImpressaoGuiaTransitoHexandoBormeira.h"

#include <QHash>

#include "U_CertificadoBlocos.h"
#include "U_CertificadoConvencoes.h"
#include "U_GuiaTransitoPequena.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/print/FontSet.h"

namespace U_ImpressaoGuiaTransitoHexandoBormeira {

namespace {

using namespace U_CertificadoConvencoes;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int D = print::Fonte::Normal;

// clang-format off
//                                    F  rows breaks  columns           '*' at  typed consignee
const U_GuiaTransitoPequena::Guia kGuia{11, 12, true, {2, 68, 92, 108}, 76, 2, true};

// "_C" values print only under METODO_C, "_P" values only outside it; the
// "@SIF" rows stand for the list of inspection numbers.
const Tabela kBloco{
    // campo               linha col larg masc  corte fonte prefixo quando
    {"@NOTAS",               24,  20, 0, "",    0, F},
    {"@SERIE",               24,  50, 0, "",    0, F},
    {"@PESO",                24,  68, 0, "",    0, F},
    {"@QUANTIDADE",          24,  91, 0, "",    0, F},
    {"@GRAUS",               24, 107, 0, "",    0, F},
    {"@PONTO_EMBARQUE",      26,  21, 0, "",    0, F},
    {"@REMETENTE",           26,  84, 0, "",    0, F},
    {"@MARCA",               27,  20, 0, "",    0, F},
    {"@CONSIGNATARIO",       27,  85, 0, "",    0, F},
    {"@ORIGEM",              28,  22, 0, "",    0, F},
    {"@SIF_C",               28,  47, 0, "",    0, F, ","},
    {"@ROTULO_SIF_P",        28,  28, 0, "",    0, F},
    {"@SIF_P",               28,  33, 0, "",    0, F, " "},
    {"@EMBARCADOR",          28,  84, 0, "",    0, F},
    {"MEIO_TRANSPORTE",      29,  20, 0, "",    0, F},
    {"@DESTINO",             29,  79, 0, "",    0, F},
    {"NUMERO_LACRE",         30,  83, 0, "",    0, F},
    {"@HORA",                30,  31, 0, "",    0, F},
    {"@VIAS_C",              31,  55, 0, "00",  0, F, "", Quando::Positivo},
    {"@VIAS_P",              31,  59, 0, "00",  0, F, "", Quando::Positivo},
    {"@OBS1_C",              32,  10, 0, "",    0, F},
    {"@OBS2_C",              33,  10, 0, "",    0, F},
    {"@CIDADE_C",            34,  20, 0, "",    0, D},
    {"@DIA_C",               34,  70, 0, "",    0, D},
    {"@MES_C",               34,  90, 0, "",    0, D},
    {"@ANO_C",               34, 115, 0, "",    0, D},
    {"@CIDADE_P",            35,  40, 0, "",    0, D},
    {"@DIA_P",               35,  81, 0, "",    0, D},
    {"@MES_P",               35,  91, 0, "",    0, D},
    {"@ANO_P",               36, 120, 0, "",    0, D},
};
// clang-format on

class Corrida : public U_GuiaTransitoPequena::Corrida {
public:
    // The base gets the namespace-level kGuia, which outlives every run, so it stays valid even if
    // the base keeps only a reference.
    explicit Corrida(hostabi::TF_CertificadoInspecao& tela) : U_GuiaTransitoPequena::Corrida(tela, kGuia) {}

private:
    void FixaInicio() override { FixaDigitados(); }

    // ImprimeDadosGuia: the page's data block, against the row Q_Relatorio
    // stands on; its columns are the layout's, not moved by ColunaInicial.
    void ImprimeBloco() override {
        const bool metodoC = U_CertificadoBlocos::MetodoC();
        const QString sufixo = metodoC ? QStringLiteral("_C") : QStringLiteral("_P");
        QHash<QString, db::Value> v = ValoresBloco(metodoC, sufixo, metodoC ? 2 : 4);
        // Set after ValoresBloco has returned, so these two totals win over anything it may have
        // put under the same names. Both must come from the same source, or weight and quantity
        // would describe different pages.
        v[QStringLiteral("@PESO")] = Peso(metodoC ? tela_.PesoAcumulado : totais_.peso);
        v[QStringLiteral("@QUANTIDADE")] = Quantidade(metodoC ? tela_.QuantidadeAcumulada : totais_.quantidade, 9);
        if (!metodoC) v[QStringLiteral("@ROTULO_SIF_P")] = QStringLiteral("S.I.F.");
        // The 1 is only a marker that switches the row on; the inspection numbers themselves are
        // not in this map.
        v[QStringLiteral("@SIF") + sufixo] = 1;
        if (metodoC) {
            // The observation is split in two because the form gives it two lines, 32 and 33.
            // There is no "_P" place for it, so it is fetched only here.
            const auto [primeira, segunda] = U_CertificadoBlocos::Observacao82(tela_, Campo("OBSERVACAO_CERTIFICADO"));
            v[QStringLiteral("@OBS1_C")] = primeira;
            v[QStringLiteral("@OBS2_C")] = segunda;
        }
        U_CertificadoBlocos::Imprime(tela_, kBloco, v, U_CertificadoBlocos::Origem::Layout);
    }
};

}  // namespace

// A new run object for each call, gone when the statement ends, so totals kept in it do not carry
// over into the next print.
void impressao_guia_transito_hexando_bormeira(hostabi::TF_CertificadoInspecao& tela) { Corrida(tela).Executa(); }

}  // namespace U_ImpressaoGuiaTransitoHexandoBormeira
