#pragma once
// The run of the small transit guides of stand-alone invoices, whose data block at
// the foot of every page is a block routine: the product lines, a line of "*"
// closing the items, up to three observation pieces (or the Pristano "OBS: "
// lines) and the block. The block prints the totals the run stored last in the
// screen, so a page opened after the rows repeats the totals of the page before.
#include <functional>

#include "U_CertificadoAvulsoItens.h"

namespace U_GuiaTransitoAvulsoBloco {

using Tela = U_CertificadoAvulsoItens::Tela;

struct Guia {
    U_CertificadoAvulsoItens::Pagina pagina;  // its "CONTINUA..." column is that of the item loop
    // The "CONTINUA..." columns (before the shift) of the breaks after the rows:
    // before the line of "*", before the first observation piece, before the others.
    int continuaEstrelas, continuaPrimeira, continuaDemais;
    int estrelas, colunaEstrelas;  // the closing line: how many "*" (font set 16), at which column
    int peca, colunaPeca;          // observation pieces: width, column
};

// Hexando, Hexando-Bormeira, Gelmonte: the memo as typed in three pieces at most,
// printed when its trimmed text is longer than 1, than one piece, than two.
void ImprimePecas(Tela& tela, const Guia& guia, const std::function<void()>& bloco);

// Pristano: the memo's lines joined behind "OBS: " in lines of 150 filled up with
// "*", then lines of "*" to the end of the item area.
void ImprimeObs(Tela& tela, const Guia& guia, const std::function<void()>& bloco);

}  // namespace U_GuiaTransitoAvulsoBloco
