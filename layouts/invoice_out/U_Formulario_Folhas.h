#pragma once
// The blocks of the Trovesa and Ferlanda continuous forms, which print an invoice
// over as many pages as its item rows need: a page of `capacidade` rows closes
// with the amount carried ("A TRANSPORTAR....") and the form's footer of a
// continued page, and the next opens with its header and the amount brought
// forward ("DE TRANSPORTE....."). Each layout gives its places and the blocks of
// its own pages; the page count is the number of pages really printed.
#include <QHash>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "U_Corrida_Nota_Saida.h"
#include "U_Posicoes.h"

namespace U_Formulario_Folhas {

using U_Corrida_Nota_Saida::Nota;
using U_Posicoes::Tabela;

// The state of one invoice, shared with the layout's blocks.
struct Estado {
    QHash<QString, db::Value> valores;  // "@NUMERO", "@CNPJ", "@INSCRICAO", "@NATUREZA", ...
    bool suframa = false;
    int linha = 0;
    int pagina = 1;    // the page being printed
    int paginas = 1;   // the pages the invoice takes
    QString tipoFrete; // of the last item row
    U_Posicoes::Fonte Fonte(const db::DataSet& linha) const { return {&linha, &valores, suframa}; }
};

struct Folhas {
    int linhaAntes;    // the line before the first row of every page
    int capacidade;    // item rows a page
    // A page that fills with the last row is continued too (its totals go on a
    // page of their own); otherwise a page breaks only when another row follows.
    bool quebraNoUltimo;
    Tabela produto;    // a row with a product code (line 0 = the row's line)
    Tabela descricao;  // a text row without a body observation
    Tabela selo;       // the load's seal-number row, on the first invoice of the load
    Tabela corpo;      // a body observation: "@CORPO" is its text made one line
    // Run values of a product row ("@..."), from the item row.
    std::function<void(const db::DataSet& item, Estado&)> valoresItem;
    // The boxes and footer of a continued page; the new page and its header follow.
    std::function<void(Nota&, Estado&)> fechaPagina;
    std::function<void(Nota&, Estado&)> cabecalho;  // every page
};

// '*' filled boxes of a continued page: n asterisks (n up to 20) at each place.
struct Estrelas {
    int linha, coluna, quantidade;
};
Tabela Mascaras(std::initializer_list<Estrelas> lugares);

// The page count: the item rows over the capacity, rounded up, and one more when
// the last page is full and continued.
int Paginas(int linhas, const Folhas& folhas);

// Values and exemption of the invoice: "@NUMERO", "@CNPJ", "@INSCRICAO", "@NATUREZA".
void PreparaNota(Nota& nota, Estado& estado);
// The receivables from `linha`, `colunas.size()` to a line, each (due date column,
// value column), the values right-aligned to 10; the first of every line after
// the first in the short mask "###,##0.00".
void ImprimeParcelas(Nota& nota, int linha, const std::vector<std::pair<int, int>>& colunas);
// Opens the screen's item query on the statement `modelo` and prints every row
// over as many pages as needed; leaves the item line on the last row.
void ImprimeItens(Nota& nota, Estado& estado, const Folhas& folhas, db::Query& modelo);
// The freight of the totals ("@FRETE_TOTAIS") for the last row's freight type.
void PreparaTotais(Nota& nota, Estado& estado);
// "Folha nn / mm" and its continued form.
QString Folha(int pagina, int paginas);

// The printed mark of an invoice not yet printed, with the series of its
// company's parameters ("1" when the company does not number by series).
void MarcaImpressa(Nota& nota);

}  // namespace U_Formulario_Folhas
