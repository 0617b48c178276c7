#pragma once
// The blocks the Clostra form and the one-page Zenquil and Pelumbo forms share
// (100 lines of 165 columns at 8 lines and 20 characters an inch): the first four
// receivables, the notes of the item area counted against its limit of 20 lines,
// the totals and carrier boxes, the additional observations, the ICMS lines by
// nature and the first eight fiscal classifications. Zenquil and Pelumbo are one
// design over a Formulario, their table of positions; both hand a run of
// company 3 to the Clostra layout.
#include <QStringList>

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Posicoes.h"

namespace U_Formulario_Avulsa_Clostra {

using U_Impressao_Nota_Avulsa::Corrida;
using U_Posicoes::Tabela;

inline const char* const kValor = "###,###,##0.00";

// The page: 100 lines of 165 columns, 8 lines and 20 characters an inch.
inline const U_Impressao_Nota_Avulsa::Pagina kPagina{100, 165, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp};
// The header statement these forms read: no issuing company, so an invoice of a
// company the fiscal register lacks prints too.
inline const U_Impressao_Nota_Avulsa::VarianteCabecalho kCabecalho{.semEmpresa = true};

// The family's items statement with each item's own unit of measure; `produtos`
// keeps the products alone (TIPO 'P') and tags each row TIPO 'I'.
QStringList Itens(bool produtos);

// The first four receivables by due date, at columns 59, 85, 113 and 139: the
// number on `linha`, the due date 2 lines and the value 3 lines below,
// right-aligned in 20.
void ImprimeTitulos(Corrida& corrida, int linha);
// From the line after corrida.linha: two pieces of 133 of the body observation and
// three of each ICMS note at `coluna`, a counted line each; corrida.linha ends on
// the line after the last.
void ImprimeNotas(Corrida& corrida, int coluna);

// The lines of the totals and carrier boxes, and the columns that differ.
struct Totais {
    int impostos, frete, transportadora, endereco, volumes;
    int colunaTipoFrete, colunaPlaca, colunaCgc, colunaUf, colunaInscricao, colunaEspecie, colunaPesoBruto;
    int fontePlaca = 0;
};
Tabela TabelaTotais(const Totais& totais);
// The form's boxes from the header row; "@FRETE" is the freight the customer pays.
void ImprimeTotais(Corrida& corrida, const Totais& totais);
// Six pieces of 70 of the additional observations at column 12, from `linha`.
void ImprimeAdicionais(Corrida& corrida, int linha);
// The ICMS lines by nature from `primeira`, with their column titles at
// (`linhaTitulo`, `colunaTitulo`) when there is a row.
void ImprimeTributacao(Corrida& corrida, int primeira, const int (&colunas)[5], int linhaTitulo, int colunaTitulo);
// The first eight classifications, four on `linha` and four on the next.
void ImprimeClassificacoes(Corrida& corrida, int linha);

// A one-page form of the Zenquil design: 20 counted lines of items (products
// and services in their order) and notes at most.
struct Formulario {
    Tabela cabecalho;  // the number, "XX" where the form has it, the customer
    int linhaTitulos;  // receivable numbers; due dates 2 lines and values 3 below
    int linhaAntesItens;
    Totais totais;
    int linhaAdicionais;
    int linhaTributacao;  // its titles on the line above; 0: the form has none
    int linhaClassificacoes;  // 0: the form has none
    QStringList sqlCabecalho = {};  // the form's own header statement, if any
};
void Imprime(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Formulario& formulario);

}  // namespace U_Formulario_Avulsa_Clostra
