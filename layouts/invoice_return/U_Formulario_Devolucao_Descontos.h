#pragma once
// The form of the return layouts that print one page per return with the sold
// invoices' discounts among the items and a limit of item lines (Nevalto, Zenquil,
// Pelumbo): header, one line per item row, one empty line, the entry invoice's
// observations in pieces of a fixed width, totals and carrier, and the sold
// invoices the return refers to. Each layout gives its positions and numbers; the
// order, the counting and the line rules are here. The item and observation
// blocks also serve the Cumbrel family's form.
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Posicoes.h"

namespace db {
class Query;
}

namespace U_Formulario_Devolucao_Descontos {

struct Formulario {
    U_Posicoes::Tabela cabecalho;  // values besides the row's fields: "@CGC" (by person type)
    int linhaItens;                // the line above the first item row
    U_Posicoes::Tabela produto;    // line 0: the item line
    U_Posicoes::Tabela desconto;
    int colunaObservacaoItem;      // an item row's own multi-line observation
    int colunaObservacao;          // the entry invoice's observations
    int larguraObservacao;
    U_Posicoes::Tabela rodape;     // totals and carrier
    int linhaReferencias = 0;      // the heading's line; 0: no reference block
    int ultimaReferencia = 0;
    int colunaReferencias = 0;
};

// The item rows of `itens` from the line below corrida.linha, one counted line
// each: a product, a discount (no product code) or, for a row without product
// code that carries one, its own observation on as many lines as it has.
void ImprimeItens(U_Impressao_Nota_Devolucao::Corrida& corrida, db::Query& itens, const U_Posicoes::Tabela& produto,
                  const U_Posicoes::Tabela& desconto, int colunaObservacaoItem);
// The entry invoice's observations after one empty line, joined into one line and
// cut in pieces of `largura`, one counted line each.
void ImprimeObservacoes(U_Impressao_Nota_Devolucao::Corrida& corrida, int coluna, int largura);

// The page of one return; more counted lines than `limiteItens` stop the run
// before the totals.
void Compoe(U_Impressao_Nota_Devolucao::Corrida& corrida, const Formulario& formulario, int limiteItens);

// The run of such a form: the set-up dialog, the entry invoice's number, the
// mark on the return's own situation and the item limit, which counts one line
// per item row and per observation line (not the empty line nor the extra lines
// of an item's own observation) and stops the run before the totals.
void Executa(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario,
             U_Impressao_Nota_Devolucao::Pagina pagina, int limiteItens);

}  // namespace U_Formulario_Devolucao_Descontos
