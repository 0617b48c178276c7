#pragma once
// The order-list certificates (Quelvar, Dumarel, Kavori): one certificate for the
// orders under key 0, printed on RDprint1 into the document the host opened. The
// three forms share one run and differ in their page frame, their positions and a
// few rules, all in the members table of this unit.
//
// A run: products check, page frame, start values, batch stamp, the rows page by
// page (each full page closed by its data block and "CONTINUA..."), the
// observation lines, asterisk lines up to the end of the row area, the final data
// block. Every data block shows the totals of its own page. The run is the one
// U_CertificadoCorridaPedidos shares with the transit guides.
#include <QString>

#include "layouts/common/U_Posicoes.h"

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoListaPedidos {

// Where rows start, how many fit, their columns, and how far below the line after
// the rows the data block starts.
struct Quadro {
    int primeiraLinha;
    int linhasPorPagina;
    int colunas[4];  // description, weight, quantity, kind of package
    int linhasAntesDoBloco;
    const U_Posicoes::Tabela* bloco;
};

struct Membro {
    const char* programa;  // of the products check's statement
    Quadro comestivel;     // COMESTIVEL 1
    Quadro naoComestivel;
    int colunaContinua;    // "CONTINUA..." on the block's first line
    int colunaObservacao;
    int larguraObservacao;  // observation and asterisk lines
    const char* separadorObservacao;  // between the general, body and order observations
    // Consignee, sender, shipper and date fixed at the start from the typed
    // values (trimmed test), else from the first row and today; otherwise only the
    // consignee is fixed (the first row's) and the rest read when a block prints.
    bool fixaDigitados;
    int corteConsignatario;  // 0: the whole text
};

enum class Firma { Quelvar, Dumarel, Kavori };
const Membro& Membros(Firma firma);

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Membro& membro);

}  // namespace U_CertificadoListaPedidos
