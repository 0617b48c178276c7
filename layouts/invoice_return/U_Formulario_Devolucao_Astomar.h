#pragma once
// The return form of the Astomar firm (its own, its company 6's and AstomarCP's):
// after the print dialog's OK, every return on pages of 13 item rows (12 once an
// amount was brought forward); a page that continues ends with the amount carried,
// '*' in its totals and carrier boxes and its page line, and the next one starts
// with the amount brought forward. Each layout gives its positions and statements.
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Posicoes.h"

namespace U_Formulario_Devolucao_Astomar {

struct Formulario {
    QString programa;                                  // program tag of the statements
    U_Impressao_Nota_Devolucao::VarianteItens itens;   // the item statement
    U_Impressao_Nota_Devolucao::Numeracao numeracao;
    // Values besides the row's fields: "@NUMERO" (the return's number), "@CGC".
    U_Posicoes::Tabela cabecalho;
    int linhaItens;              // the line above a return's first item row
    int linhaQuebra;             // the line above the first item row after a page break
    U_Posicoes::Tabela produto;  // line 0: the item's line
    U_Posicoes::Tabela desconto;
    U_Posicoes::Tabela transporte;  // the foot of a page that continues
    U_Posicoes::Tabela rodape;      // totals, carrier and number of a return's last page
    int linhaFolha;              // the page line ("Folha 01 / 02")
    int colunaFolha;
};

inline constexpr int kLinhasPorPagina = 13;
inline constexpr int kColunaObservacao = 2;
inline constexpr int kLinhaReferencias = 53;  // heading; the invoices on 54 to 57
inline constexpr int kColunaReferencias = 23;

void Imprime(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario);

}  // namespace U_Formulario_Devolucao_Astomar
