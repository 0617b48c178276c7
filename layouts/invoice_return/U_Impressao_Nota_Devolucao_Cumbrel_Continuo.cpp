/*
 * Chooses between the two continuous Cumbrel forms by the company of the return and leaves the
 * printing to the chosen one.
 */
#include "U_Impressao_Nota_Devolucao_Cumbrel_Continuo.h"

#include "U_Impressao_Nota_Devolucao.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Monsaro.h"

namespace U_Impressao_Nota_Devolucao_Cumbrel_Continuo {

// Company 4 gets the Monsaro form and every other number the Calveno form. A failed look-up yields
// 0, so it still prints, on Calveno.
void impressao_nota_devolucao_cumbrel_continuo(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // A failing look-up is shown and counts as company 0.
    if (U_Impressao_Nota_Devolucao::EmpresaDaDevolucao(tela, true, QStringLiteral("PRG #7956")) == 4)
        U_Impressao_Nota_Devolucao_Cumbrel_Monsaro::impressao_nota_devolucao_cumbrel_monsaro(tela, rd);
    else
        U_Impressao_Nota_Devolucao_Cumbrel_Calveno::impressao_nota_devolucao_cumbrel_calveno(tela, rd);
}

}  // namespace U_Impressao_Nota_Devolucao_Cumbrel_Continuo
