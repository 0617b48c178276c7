#pragma once
// The item area of a layout with pages. A page's item area holds a fixed number
// of counted lines; when the next line would pass it the page ends with a
// carried-forward line ("A TRANSPORTAR....") holding the invoice's running total,
// the layout's continuation footer and header follow, and the next page opens
// with the brought-forward line ("DE TRANSPORTE .....") under the header. Once a
// brought-forward line was printed, every later page of the invoice holds one
// counted line less (the switch W).
#include <QString>
#include <functional>
#include <vector>

namespace print {
class TextPrinter;
}

namespace U_Transporte {

struct Regras {
    int limite;              // counted lines of a page's item area
    int linhaAntes;          // the line before a page's first item row
    int colunaATransportar;  // column of the carried-forward line
    int colunaDeTransporte;  // column of the brought-forward line
    bool soTotalPositivo;    // the brought-forward line needs a total above 0 (else: not 0)
};

QString ATransportar(double total);
QString DeTransporte(double total);

class Paginas {
public:
    Paginas(print::TextPrinter& rd, const Regras& regras);

    // The layout's end of a page (footer and masks), NovaPagina and the header
    // of the next page; called by Quebra between the two carry-over lines.
    std::function<void()> continua;

    int linha = 0;            // the current line
    int contagem = 0;         // lines counted on this page
    double total = 0;         // running total of the invoice's items
    int w = 0;                // 1 once a brought-forward line was printed
    bool transportar = false; // a brought-forward line is due
    int pagina = 1;           // the page of the invoice being composed

    // Per invoice: first page, nothing counted or carried.
    void Inicia();
    // The page holds no further counted line.
    bool Cheia() const { return contagem >= regras_.limite - w; }
    // Ends the page: the carried-forward line on the next line, the
    // continuation, and the count restarts on the new page.
    void Quebra();
    // The next line of the item area; on a page just begun, the brought-forward
    // line takes it first (only at the top of a page, and not for a total the
    // rules leave out).
    void ProximaLinha();

private:
    print::TextPrinter& rd_;
    Regras regras_;
};

// The pages an invoice's item area takes under the rules: `totais` holds, for
// each counted line in order, the running total before it (a page break before
// that line carries this total). A page ends only when a further line follows.
int ContaPaginas(const Regras& regras, const std::vector<double>& totais);

}  // namespace U_Transporte
