#pragma once
// The carry-over rule of the paginating outgoing-invoice forms. A page holds
// `capacidade` item rows; once an amount brought forward has been printed in the
// invoice it holds one row less (the brought-forward line takes its place). A full
// page of an invoice with more rows than the capacity ends with the amount
// carried and goes on on a new page; the brought-forward amount opens the first
// later row at which the running total is above 0. The rule looks at a page after
// every row, the last one too, so a last row that fills its page still leaves an
// empty page behind for the totals.
#include <vector>

namespace U_Transporte {

class Paginacao {
public:
    // `linhas`: the rows the invoice counts (those that may break a page only when
    // there are more of them than the capacity).
    Paginacao(int capacidade, int linhas) : capacidade_(capacidade), linhas_(linhas) {}

    // Before a row: whether the amount brought forward prints first.
    bool TrazAntes();
    // The row is printed and its total added.
    void Conta(double totalItem);
    // After a row: whether its page is full; the amount carried then prints and a
    // new page starts.
    bool Quebra();

    double Total() const { return total_; }

private:
    int capacidade_;
    int linhas_;
    int naPagina_ = 0;
    double total_ = 0;
    bool transportar_ = false;  // an amount is waiting to be brought forward
    bool trouxe_ = false;       // an amount has been brought forward in this invoice
};

// The pages an invoice really takes, from the item totals of its printed rows in
// order: page numbers and "pages" texts count these, so a run that needs one
// page more than its rows divided by the capacity still numbers its pages right.
int ContaPaginas(const std::vector<double>& totais, int capacidade, int linhas);

}  // namespace U_Transporte
