/*
 * Keeps the line, the row count and the running total of an item area that spreads over pages, and
 * can count those pages ahead of printing. The caller tests Cheia before a counted line, calls
 * Quebra when it holds, then ProximaLinha, and raises contagem and total itself.
 */
#include "U_Transporte.h"

#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Transporte {

namespace {

bool DeveTransportar(const Regras& regras, double total) { return regras.soTotalPositivo ? total > 0 : total != 0; }

}  // namespace

QString ATransportar(double total) {
    return QStringLiteral("A TRANSPORTAR....    ") + text::FormatFloat(QStringLiteral("##,###,##0.00"), total);
}

QString DeTransporte(double total) {
    return QStringLiteral("DE TRANSPORTE .....  ") + text::FormatFloat(QStringLiteral("###,###,##0.00"), total);
}

Paginas::Paginas(print::TextPrinter& rd, const Regras& regras) : rd_(rd), regras_(regras) { Inicia(); }

void Paginas::Inicia() {
    linha = regras_.linhaAntes;
    contagem = 0;
    total = 0;
    w = 0;
    transportar = false;
    pagina = 1;
}

void Paginas::Quebra() {
    transportar = true;
    ++linha;
    rd_.Imp(linha, regras_.colunaATransportar, ATransportar(total));
    // The callback runs while linha and pagina still belong to the page that ends; both change
    // only after it returns.
    if (continua) continua();
    ++pagina;
    linha = regras_.linhaAntes;
    contagem = 0;
}

void Paginas::ProximaLinha() {
    ++linha;
    if (!transportar) return;
    // Cleared before the total is tested, so a total the rules leave out drops the line for this
    // page instead of delaying it.
    transportar = false;
    if (!DeveTransportar(regras_, total)) return;
    rd_.Imp(linha, regras_.colunaDeTransporte, DeTransporte(total));
    w = 1;
    ++linha;
}

int ContaPaginas(const Regras& regras, const std::vector<double>& totais) {
    // With limite 3 and running totals 0, 10, 20, 30, 40, 50 the first page takes three lines and
    // the later ones two, so the six lines give 3 pages. An empty list gives 1.
    int paginas = 1, contagem = 0, w = 0;
    for (double total : totais) {
        if (contagem >= regras.limite - w) {
            ++paginas;
            contagem = 0;
            if (DeveTransportar(regras, total)) w = 1;
        }
        ++contagem;
    }
    return paginas;
}

}  // namespace U_Transporte
