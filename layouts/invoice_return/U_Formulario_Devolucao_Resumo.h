#pragma once
// The form of the return layouts that print one page per return with a tax
// summary of the entry invoice and the number repeated at the foot (LorventoNorte,
// Selvono): header, one line per item with no limit, the return's observation on
// two lines, totals and carrier, the summary rows, the footer. Each layout gives
// its positions; the order and the line rules are here.
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Posicoes.h"

namespace U_Formulario_Devolucao_Resumo {

struct Formulario {
    // Values besides the row's fields: "@NUMERO" (plain), "@CGC" (by person type).
    U_Posicoes::Tabela cabecalho;
    int linhaItens;               // the first item prints here, one line each
    U_Posicoes::Tabela itens;
    int linhaObservacao;          // first 150 characters; 151-450 on the next line
    int colunaObservacao;
    U_Posicoes::Tabela rodape;    // totals, carrier and footer
    int linhaResumo;              // the heading's line; rows from the next line
    int colunaResumo;
    // Values besides the summary's fields: "@NATUREZA_RESUMO", "@BASE_RESUMO",
    // "@OBSERVACAO_RESUMO", "@IMPOSTO_RESUMO", aligned as the form prints them.
    U_Posicoes::Tabela resumo;
};

inline const QString kCabecalhoResumo =
    QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");

// The page of one return.
void Compoe(U_Impressao_Nota_Devolucao::Corrida& corrida, const Formulario& formulario);

}  // namespace U_Formulario_Devolucao_Resumo
