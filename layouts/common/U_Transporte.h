#pragma once
// The carry-over pages of the paginating invoice forms, outgoing and stand-alone. A page's item
// area holds a fixed number of counted lines; when a page is full and the invoice
// goes on, the page ends with the carried-forward line ("A TRANSPORTAR....")
// holding the invoice's running total, the layout's continuation footer and
// header follow, and the next page opens with the brought-forward line ("DE
// TRANSPORTE .....") under the header. Once a brought-forward line was printed,
// every later page of the invoice holds one counted line less (the switch W).
//
// Only an invoice with more counted lines than a page holds ever breaks. What
// differs between the families is data (Regras): which running total a
// brought-forward line needs, whether it waits for one, whether a last line
// that fills its page still ends it, and the carry texts.
#include <QString>
#include <functional>
#include <vector>

namespace print {
class TextPrinter;
}

namespace U_Transporte {

struct Regras {
    int limite;              // counted lines of a page's item area
    int linhaAntes;          // the line before a page's first item line
    int colunaATransportar;  // column of the carried-forward line
    int colunaDeTransporte;  // column of the brought-forward line
    bool soTotalPositivo;    // the brought-forward line needs a total above 0 (else: not 0)
    // A brought-forward line the total does not allow at the top of a page waits
    // for the first later line at which it does (else it is dropped).
    bool esperaTotal;
    // A last line that fills its page still ends it, so the totals get a page of
    // their own (else a page ends only when a further line follows).
    bool quebraNaUltima;
    // The brought-forward line opens every continued page whatever the total,
    // 0 included (soTotalPositivo and esperaTotal then do not apply).
    bool trazSempre = false;
    // The carry-over texts of a form that words them its own way; empty: the
    // outgoing forms' (ATransportar, DeTransporte).
    QString textoATransportar = QString();
    QString textoDeTransporte = QString();
    // Blanks between the outgoing forms' brought-forward label and its total (some
    // stand-alone forms word it with one).
    int brancosDeTransporte = 2;
};

// A box of the totals, tax or carrier blocks that a page which is not the last
// fills with asterisks.
struct Mascara {
    int linha, coluna;
    const char* texto = "********";
};
void PreencheQuadros(print::TextPrinter& rd, const std::vector<Mascara>& mascaras);

QString ATransportar(double total);
QString DeTransporte(double total, int brancos = 2);
// The continuous Cumbrel forms' carry-over line: the label, 11 blanks and the total.
QString Transporte(const QString& rotulo, double total);
// "Folha 01 / 02", the sheet text of a page of an invoice of several pages, and
// that of a page the invoice goes on from ("... - Continua...").
QString Folha(int pagina, int paginas);
QString FolhaContinua(int pagina, int paginas);

// The counting of the rule, without printing: it decides where pages end, for
// the printed pages (Paginas) and for the page count beforehand (ContaPaginas)
// alike, so the two always agree.
class Contagem {
public:
    // `linhas`: the counted lines of the invoice.
    Contagem(const Regras& regras, int linhas);

    int contagem = 0;   // lines counted on this page
    double total = 0;   // running total of the invoice's items
    int w = 0;          // 1 once a brought-forward line was printed
    int pagina = 1;     // the page of the invoice being composed

    // The invoice has more lines than a page holds and this page holds no
    // further counted line.
    bool Cheia() const;
    // The page ends: a brought-forward line is due and the count restarts on the
    // next page.
    void FechaPagina();
    // Before a line: whether the brought-forward line prints now (it then counts
    // for W).
    bool TrazAgora();
    // After the last line: whether the page still ends (Regras::quebraNaUltima).
    bool FechaNoFim() const { return regras_.quebraNaUltima && Cheia(); }
    // A line the invoice needs beyond those counted beforehand (a description
    // found longer while it prints): it may make a page full that was not.
    void ContaMaisUma() { ++linhas_; }

protected:
    Regras regras_;

private:
    int linhas_;
    bool transportar_ = false;  // a brought-forward line is due
};

// The item area of one invoice on the printer.
class Paginas : public Contagem {
public:
    // `linha`: the layout's current line, which the item area moves on.
    Paginas(print::TextPrinter& rd, const Regras& regras, int linhas, int& linha);

    // The layout's end of a page (footer and masks), NovaPagina and the header
    // of the next page; called by Quebra between the two carry-over lines.
    std::function<void()> continua;

    int& linha;

    // Ends the page: the carried-forward line on the next line, the
    // continuation, and the item area starts again on the new page.
    void Quebra();
    // The next line of the item area; the brought-forward line, when it prints
    // now, takes it first.
    void ProximaLinha();
    // After the last line: ends the page when the rules have it end.
    void Termina();

private:
    print::TextPrinter& rd_;
};

// The pages an invoice's item area takes under the rules, for an invoice of
// `linhas` counted lines: `totais` holds, for each counted line in order, the
// running total before it (a page break before that line carries this total).
int ContaPaginas(const Regras& regras, const std::vector<double>& totais, int linhas);

}  // namespace U_Transporte
