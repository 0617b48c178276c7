/*
 * Picks the plant's print routine by company number and ends the run after it, so code placed
 * after the call runs only for the other companies.
 */
#include "U_Entrega_Devolucao_Cumbrel.h"

#include "U_Impressao_Nota_Devolucao_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Monsaro.h"
#include "platform/sys/Abort.h"

namespace U_Entrega_Devolucao_Cumbrel {

void EntregaPlantas(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, double empresa) {
    // The company arrives as a double; small whole numbers are exact in it, so plain equality is
    // enough.
    if (empresa == 4) {
        U_Impressao_Nota_Devolucao_Cumbrel_Monsaro::impressao_nota_devolucao_cumbrel_monsaro(tela, rd);
        SilentAbort();
    }
    if (empresa == 5) {
        U_Impressao_Nota_Devolucao_Cumbrel_Calveno::impressao_nota_devolucao_cumbrel_calveno(tela, rd);
        SilentAbort();
    }
}

}  // namespace U_Entrega_Devolucao_Cumbrel
