#pragma once
// The single-page numbered form of the Zenquil, Pelumbo and Murivel firms: header,
// four receivables side by side, the item area with its limit of 20 counted lines,
// totals and carrier (or the load's driver), SUFRAMA registration or ICMS summary
// and guideline prices, classifications. The three forms are one design; each
// layout is a Formulario of its places, and the blocks it lacks are left empty.
//
// The item area, observations, summary, guideline prices and classifications are
// the Cumbrel family's blocks on these forms' places.
#include <array>

#include "U_Formulario_Cumbrel.h"

namespace U_Formulario_Zenquil {

using U_Impressao_Nota_Saida::Corrida;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

// The receivables: number on `linha`, due date and value the given lines below,
// each right-aligned to 20, at most one a column.
struct Parcelas {
    int linha;
    int vencimento;  // lines below the number
    int valor;       // lines below the number
    std::array<int, 4> colunas{59, 85, 113, 139};
};

struct Formulario {
    // cabecalho, itens, totais (with carrier and order), suframa, resumo (empty
    // colunas: no summary), pauta, classificacoes (no colunas: none).
    U_Formulario_Cumbrel::Formulario base;
    Parcelas parcelas;
    // The load's driver at the carrier's name and tax id ("@MOTORISTA",
    // "@CPF_MOTORISTA"); empty: the form prints the carrier.
    Tabela motorista;
};

// The columns of a product row where the forms differ.
struct ColunasProduto {
    int codigo, unidade, unitario, total, aliquota;
};
// The item area of the three forms from the line before the first row: product
// rows at their columns, description rows and body observations at column 20.
U_Formulario_Cumbrel::Itens Itens(int linhaAntes, const ColunasProduto& colunas);
// The ICMS summary with its heading on `linha` and its rows below.
U_Formulario_Cumbrel::Resumo Resumo(int linha);

// Composes one invoice (the run numbers, marks and closes it).
void Compoe(Corrida& corrida, const Formulario& formulario);

// The driver's tax id from the entity's digits: "J" a company's form, any other
// type an individual's.
QString CpfMotorista(const QString& tipoEntidade, const QString& cpfCnpj);

}  // namespace U_Formulario_Zenquil
