#pragma once
// The blocks the Cumbrel firm's stand-alone invoice form and its two plants' forms
// share: the receivables, the body of items and notes with its limit of 20
// counted lines, the ICMS lines by nature and the fiscal classifications. The
// forms differ only in where things go. The plants' forms (Monsaro, Calveno) are
// one procedure over a Planta, their table of positions.
#include <vector>

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Posicoes.h"

namespace U_Formulario_Avulsa_Cumbrel {

using U_Impressao_Nota_Avulsa::Corrida;
using U_Posicoes::Tabela;

inline const char* const kValor = "###,###,##0.00";
inline const char* const kBase = "#,###,##0.00";

// A receivable's place: lines below the run's current line, and the columns of
// its number, due date and value.
struct Titulo {
    int abaixo;
    int numero, vencimento, valor;
};
// The invoice's receivables by due date at their places; those beyond the last
// place are not printed.
void ImprimeTitulos(Corrida& corrida, const std::vector<Titulo>& lugares);

// The body: one counted line per item (line 0 of `item`) and per further piece of
// its description, one empty line, the body observation, the ICMS notes, one more
// empty line while fewer than 19 lines are counted, and the CIF freight line.
struct Corpo {
    int linhaAntes;             // the line before the first item
    Tabela item;                // the item's columns but its description
    int colunaDescricao;        // 50 characters a line, up to the 200th
    int pecaObservacao;         // two pieces of the body observation, at colunaObservacao
    int colunaObservacao;
    int pecaNota;               // three pieces of each ICMS note, at colunasNota
    int colunasNota[3];
};
// Prints the body from corrida.linha; more than 20 counted lines end the run with
// the item-limit message.
void ImprimeCorpo(Corrida& corrida, const Corpo& corpo);

// The ICMS lines by nature from `primeira`, one per row, at the columns of the
// code, base, observation, tax and rate. Returns the line after the last.
int ImprimeTributacao(Corrida& corrida, int primeira, const int (&colunas)[5]);
// The first eight classifications, four on `linha` and four on the next.
void ImprimeClassificacoes(Corrida& corrida, int linha, const int (&colunas)[4]);

// A plant's form of 96 lines by 150 columns.
struct Planta {
    QString programa;      // tag of every statement
    QString substituicao;  // alias of the substitution tax amount in the header query
    Tabela cabecalho;
    std::vector<Titulo> titulos;  // from line 17
    int linhaAntesItens;          // the body at the plants' columns (descriptions, notes at 16)
    Tabela item;
    Tabela totais;                // totals and carrier
    int linhaProdutor;            // producer line, then the additional observations
    int linhaTributacao;
    int linhaClassificacoes;
    Tabela canhoto;
    bool segundoCanhoto;          // the customer, number and items again from line 70
};
void ImprimePlanta(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Planta& planta);

}  // namespace U_Formulario_Avulsa_Cumbrel
