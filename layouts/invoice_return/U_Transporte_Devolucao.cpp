/*
 * Carries a return's running total over page ends: Leva prints it at the foot and marks it due,
 * Traz prints it before a later row and clears the mark.
 */
#include "U_Transporte_Devolucao.h"

#include "U_Posicoes.h"
#include "platform/text/NumberFormat.h"

namespace U_Transporte_Devolucao {

Transporte::Transporte(print::TextPrinter& rd, int colunaTraz, int colunaLeva, int fonte)
    : rd_(rd), colunaTraz_(colunaTraz), colunaLeva_(colunaLeva), fonte_(fonte) {}

void Transporte::Traz(int& linha) {
    if (!devido || total == 0) return;
    U_Posicoes::Escreve(rd_, linha, colunaTraz_,
                        QStringLiteral("DE TRANSPORTE .....  ") + text::FormatFloat(QStringLiteral("###,###,##0.00"), total),
                        fonte_);
    ajuste = 1;
    devido = false;
    ++linha;
}

void Transporte::Leva(int& linha) {
    devido = true;
    ++linha;
    U_Posicoes::Escreve(rd_, linha, colunaLeva_,
                        QStringLiteral("A TRANSPORTAR....    ") + text::FormatFloat(QStringLiteral("##,###,##0.00"), total),
                        fonte_);
}

}  // namespace U_Transporte_Devolucao
