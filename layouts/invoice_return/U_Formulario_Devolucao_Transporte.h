#pragma once
// What the return layouts that carry the running total from page to page after a
// fixed number of item rows share (Trovesa, Ferlanda): the item statement with
// the order's billing unit and description, the sold invoices' discounts and the
// free-trade-zone code, and the item block with its carry-over lines.
#include <QStringList>
#include <functional>

#include "U_Impressao_Nota_Devolucao.h"

namespace db {
class Query;
}

namespace U_Formulario_Devolucao_Transporte {

// The returned products (billed by the order item's unit and description when it
// has them), the discounts of the sold invoices the return refers to (the value in
// VALOR_TOTAL_PRODUTO) and one free-trade-zone row per sold invoice whose order
// category validates the client's code, still valid on its issue date; parameter
// ID_DEVOLUCAO_CLIENTE. `ordenado`: products by code, the rest after them.
QStringList Itens(bool ordenado);
// Opens `itens` on that statement for the return.
void AbreItens(db::Query& itens, const U_Impressao_Nota_Devolucao::Corrida& corrida, bool ordenado);

struct Transporte {
    int linhaItens;   // the line above the first item row of every page
    int porPagina;    // item rows on a page
    std::function<void(const db::Query& item, int linha)> imprimeItem;
    // The bottom of a page that continues (page number of page count); the new
    // page and its header follow.
    std::function<void(int pagina, int paginas)> continua;
    std::function<void()> cabecalho;
};

// The values these forms print by the client's person type, beside the row's
// fields: "@NATUREZA" (the operation nature as first digit, ".", the rest),
// "@CGC" and "@INSCRICAO" (an exempt client, "E", has the zero tax number and
// "ISENTO"), "@PESO_BRUTO" (the exempt client's only) and "@CGC_TRANSPORTADORA".
void ValoresPorPessoa(U_Impressao_Nota_Devolucao::Corrida& corrida);

// "pp / nn", both of two digits.
QString PaginaDe(int pagina, int paginas);

// Pages a return of `itens` rows takes: a page ends after every `porPagina`-th row
// of a return that has more, the last row included, so a multiple of `porPagina`
// ends with a page that holds only the closing blocks.
int Paginas(int itens, int porPagina);

// The item rows from the first, with "A TRANSPORTAR" after a page's last row and
// "DE TRANSPORTE" before the next row on the next page (held back while the
// running total is not above 0). Leaves corrida.linha on the last line printed
// and returns the return's page count.
int ImprimeItens(U_Impressao_Nota_Devolucao::Corrida& corrida, db::Query& itens, const Transporte& transporte);

}  // namespace U_Formulario_Devolucao_Transporte
