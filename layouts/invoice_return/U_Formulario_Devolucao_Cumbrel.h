#pragma once
// The return form of the Cumbrel firm and its Monsaro and Calveno plants: one page
// per return with the header, the products by code and then the discounts, the
// entry invoice's observation, a limit of 20 counted lines, totals, carrier, the
// sold invoices referred to and, on the plants' forms, a stub at the foot. Each
// layout gives its positions and its statements' tags; the order and rules are here.
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Posicoes.h"

namespace U_Formulario_Devolucao_Cumbrel {

struct Formulario {
    int linhas;                  // the page, at 20 cpi and 8 lpi
    int colunas;
    QString programa;            // program tag of the statements
    bool substituicao = true;    // the document statement selects the ICMS substitution
    // Values besides the row's fields: "@CGC" (by person type).
    U_Posicoes::Tabela cabecalho;
    int linhaItens;              // the line above the first item
    U_Posicoes::Tabela produto;  // line 0: the item's line
    U_Posicoes::Tabela desconto;
    int colunaObservacaoItem;    // an item's own observation, several lines
    int colunaObservacao;        // the entry invoice's observation, one empty line below the items
    int larguraObservacao;
    U_Posicoes::Tabela rodape;   // totals and carrier
    int linhaReferencias;        // heading; invoices on the lines below up to the last
    int ultimaReferencia;
    int colunaReferencias;
    U_Posicoes::Tabela canhoto;  // printed after the references (may be empty)
    int linhaCanhotoItens = 0;   // > 0: the products listed again on the stub from the line below
    U_Posicoes::Tabela canhotoItens;
};

inline constexpr int kLimiteLinhas = 20;

// The family's document statement: the time of the run, the return's type and,
// where asked, the ICMS by substitution of the entry invoice.
QStringList Documento(const QString& programa, bool substituicao);

// The run of a form: set-up dialog, entry invoice number, the return's mark.
void Imprime(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario);

}  // namespace U_Formulario_Devolucao_Cumbrel
