#pragma once
// The carry-over lines of a return that runs over several pages: a continued page
// ends with the amount carried ("A TRANSPORTAR....    " and the running total of
// the item values) and the next one starts with the amount brought forward ("DE
// TRANSPORTE .....  " and the same total). A zero total is never brought forward:
// the line stays due until a row makes the total other than zero.
#include <QString>

namespace print {
class TextPrinter;
}

namespace U_Transporte_Devolucao {

class Transporte {
public:
    Transporte(print::TextPrinter& rd, int colunaTraz, int colunaLeva, int fonte = 0);

    double total = 0;     // running total of the item values
    bool devido = false;  // a page ended: the amount is to be brought forward
    int ajuste = 0;       // 1 once the amount was brought forward on this return

    // Before a row: the amount brought forward on `linha` when due and not zero,
    // and `linha` moves below it.
    void Traz(int& linha);
    // The amount carried on the line below `linha`, which moves onto it.
    void Leva(int& linha);

private:
    print::TextPrinter& rd_;
    int colunaTraz_, colunaLeva_, fonte_;
};

}  // namespace U_Transporte_Devolucao
