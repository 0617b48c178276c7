#include "U_Impressao_Nota_Devolucao_Cumbrel_Continuo.h"

#include "U_Entrega_Devolucao_Cumbrel.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Monsaro.h"

namespace U_Impressao_Nota_Devolucao_Cumbrel_Continuo {

void impressao_nota_devolucao_cumbrel_continuo(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    if (U_Entrega_Devolucao_Cumbrel::EmpresaAtual(tela) == 4)
        U_Impressao_Nota_Devolucao_Cumbrel_Monsaro::impressao_nota_devolucao_cumbrel_monsaro(tela, rd);
    else
        U_Impressao_Nota_Devolucao_Cumbrel_Calveno::impressao_nota_devolucao_cumbrel_calveno(tela, rd);
}

}  // namespace U_Impressao_Nota_Devolucao_Cumbrel_Continuo
