#pragma once
// The order-list transit guides (Quelvar, Dumarel, Kavori): one guide for the
// orders under key 0, printed from Q_Relatorio on RDprint1 into the document the
// host opened. The three share one run and differ in their page geometry, their
// footer and where a few values come from, all in the guides table of this unit.
//
// A run: products check (Quelvar only), start values, batch stamp, the rows page
// by page (each full page closed by its footer and "CONTINUA..."), the
// observation lines, '*' lines up to the end of the body, the last footer. Every
// footer shows the totals of its own page; the body always holds exactly its
// number of lines, so nothing can be written into it by hand. The run is the
// certificates' U_CertificadoCorridaPedidos.
#include "layouts/common/U_Posicoes.h"

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_GuiaTransitoListaPedidos {

// Where rows start, how many fit, their columns, where the footer starts counted
// from the line after the body, and where "CONTINUA..." stands counted from the
// footer's first line.
struct Geometria {
    int primeiraLinha;
    int linhasPorPagina;
    int colunas[4];  // description (also the observation's), weight, quantity, kind of package
    int larguraObservacao;  // observation and '*' lines
    int linhasAteRodape;
    int linhasAteContinua;
    const U_Posicoes::Tabela* rodape;
};

struct Guia {
    const char* programa;  // of the products check's statement; nullptr: no check
    // Consignee, sender, shipper and issue date fixed at the start from the
    // first-tab edits (a blank-only edit does not count), else from the first row
    // and the workstation's date; otherwise only the consignee is the first row's
    // and the date is the workstation's.
    bool valoresDaCorrida;
    int corteConsignatario;  // of the typed consignee; 0: the whole text
    Geometria geometria;
    Geometria alternativa;  // with the screen's LayoutAlternativo set
};

enum class Firma { Quelvar, Dumarel, Kavori };
const Guia& Guias(Firma firma);

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Guia& guia);

}  // namespace U_GuiaTransitoListaPedidos
