#pragma once
// The Cumbrel family's continuous form of 88 lines by 165 columns: an invoice of
// any length runs over as many pages as its item area needs. Every page repeats
// the header; a page that is not the last ends its item area with the carry-over
// line "A TRANSPORTAR...." and the running total and gets asterisks in every
// total, tax and carrier box, so that nothing can be written into them; the next
// page opens its item area with "DE TRANSPORTE...." and the same total. Totals,
// carrier and footer stand on the last page only.
//
// The firm's form and its plants' forms share all of this and differ in where
// things go and in a few blocks, so each layout is a Formulario of data.
#include <QString>
#include <vector>

#include "U_Formulario_Cumbrel.h"
#include "U_Transporte.h"

namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Formulario_Cumbrel_Continuo {

using U_Impressao_Nota_Saida::Corrida;

// The freight line at the end of the item area, for an invoice with freight.
enum class LinhaFrete {
    Nenhuma,      // the form has none (the freight still prints in the totals)
    Cif,          // "VENDA SOB. CLAUSULA CIF. ..." and the freight
    CifOuBaseMs,  // the same, except for a company of MS: the freight's ICMS base, value and rate
};

using U_Transporte::Mascara;

struct Formulario {
    // Header of every page (it ends by setting the current line to
    // folha.itens.linhaAntes), receivables from folha.linhaParcelas, item rows,
    // observation pieces of folha.itens.pecaObservacao, last-page blocks.
    U_Formulario_Cumbrel::Formulario folha;
    int limitePagina;              // counted lines a page's item area holds
    std::vector<Mascara> mascaras;
    int linhaExtenso = 0;          // the amount in words from the next line; 0: the form has none
    int colunaObservacao = 14;
    bool linhaAntesObservacoes = false;  // a blank, uncounted line after the items
    LinhaFrete frete = LinhaFrete::Nenhuma;
};

// The item rows of the firm's continuous form, which the Rosteiro plant's form
// shares under a header one line shorter (the Perudal plant's has narrower
// columns of its own); `linhaAntes` is the last line of the header.
U_Formulario_Cumbrel::Itens ItensDaFirma(int linhaAntes);

// A run of a continuous-form layout: the screen's invoice of the Monsaro (4) or
// Calveno (5) plant hands the whole run to that plant's layout; otherwise every
// selected invoice prints on this form.
void Imprime(hostabi::TF_Nota_Faturada& tela, const Formulario& formulario);

// Composes one invoice; `ufEmpresa` is the state of the run's company (only the
// MS freight line reads it).
void Compoe(Corrida& corrida, const Formulario& formulario, const QString& ufEmpresa);

}  // namespace U_Formulario_Cumbrel_Continuo
