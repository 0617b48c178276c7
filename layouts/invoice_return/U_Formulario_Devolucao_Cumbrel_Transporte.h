#pragma once
// The return form of the Cumbrel firm's Perudal and Rosteiro plants: no item
// limit; a return takes as many pages as its items need, each page with the
// header (the number at its top and foot), a continued page ending with the
// amount carried and '*' in its totals and carrier boxes, the next one starting
// with the amount brought forward. The items come by description, the discounts
// among them. Each layout gives its positions and its rows per page.
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Posicoes.h"

namespace U_Formulario_Devolucao_Cumbrel_Transporte {

struct Formulario {
    // Values besides the row's fields: "@CGC" (by person type).
    U_Posicoes::Tabela cabecalho;
    int linhaItens;              // the line above a page's first item row
    int linhasPorPagina;         // item and observation rows a page holds
    U_Posicoes::Tabela produto;  // line 0: the item's line
    U_Posicoes::Tabela desconto;
    int colunaObservacao;        // the entry invoice's observation, 141 characters a line
    U_Posicoes::Tabela rodape;   // totals and carrier, on a return's last page
    U_Posicoes::Tabela asteriscos;  // the boxes of a page that continues
    int linhaReferencias;        // heading; invoices on the lines below up to line 77
};

inline constexpr int kColunaObservacaoItem = 8;
inline constexpr int kLarguraObservacao = 141;
inline constexpr int kUltimaReferencia = 77;
inline const QString kPrograma = QStringLiteral("PRG #7956");

// The run: the plants' hand-off first (a failing look-up is shown and counts as
// company 0), then set-up dialog, entry invoice number
// and the return's mark.
void Imprime(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario);

}  // namespace U_Formulario_Devolucao_Cumbrel_Transporte
