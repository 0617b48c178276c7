#pragma once
// The stand-alone invoice forms with an upper grid of 10 product lines and a lower
// grid of 5 service passes (Ferlanda, Trovesa), on the two-block item walk: a
// product description takes a first line of 27 characters and up to six more of
// 32, a service line 27 characters in compressed type at column 8, and each
// service with withheld income tax a line with the invoice's withheld total so far.
// A continued form ends with each grid's carried total and the form's end block,
// and the next opens with the form's start block and the brought-forward lines.
//
// These forms leave the run in the preview unless the clerk switches it off in the
// set-up dialog; a previewed run marks nothing.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "U_Blocos_Avulsa.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Posicoes.h"

namespace U_Grades_Avulsa {

using U_Impressao_Nota_Avulsa::Consulta;
using U_Impressao_Nota_Avulsa::Corrida;
using U_Posicoes::Tabela;

inline const char* const kValor = "###,###,##0.00";

// The header statement of these forms: no issuing company, and whether the
// order's category sells to a public body.
inline const U_Impressao_Nota_Avulsa::VarianteCabecalho kVarianteCabecalho{
    .semEmpresa = true, .aposCategoria = QStringLiteral(" CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,")};

// The receivables by due date without their numbers; the totals of the invoice's
// products (VALOR_TOTAL_PRODUTO) and services (VALOR_TOTAL_SERVICO).
const Consulta& Titulos();
extern const Consulta kTotalProdutos;
extern const Consulta kTotalServicos;
using U_Blocos_Avulsa::kIss;

// The value of `campo` in the first row of a per-invoice statement; null is 0.
double Soma(const Corrida& corrida, const Consulta& consulta, const char* campo);
// A value with its mask, blanks in front up to `largura` (a longer text whole).
QString Valor(double valor, const char* mascara = kValor, int largura = 10);

// A receivable's place on a line: the columns of its due date and of its value
// (right-aligned in 10).
struct Par {
    int vencimento, valor;
};
// Every receivable by due date, the pairs of a line filled from left to right
// from `linha`, as many lines as they take.
void ImprimeTitulos(Corrida& corrida, int linha, const std::vector<Par>& pares);
// The carrier's tax id: nothing when empty, a lone "." as it is, else 99.999.999/9999-99.
QString CgcTransportadora(const Corrida& corrida);
// The database server's time, HH:MM:SS, for the header of a continued form.
QString HoraServidor();
// The conditions of the family's ICMS notes statement, with its parameter renamed
// and, unless `comObservacao`, without the test for a note.
QStringList CondicoesNotasIcms(const QString& parametro, bool comObservacao);

struct Grades {
    int primeiraProduto;  // also of a continued form
    int primeiraServico;
    int colunaDescricao;
    int fonteDescricao;   // 0: the default type
    Tabela produto;       // the product row's columns but its description
    // The end block of a continued form (with whether the invoice has services)
    // and the start block of the next.
    std::function<void(bool servicos)> fimPagina;
    std::function<void()> inicioPagina;
};
// Where the grids ended: the product line reached, and whether the invoice has services.
struct Fim {
    int linhaProduto;
    bool servicos;
};
// Both grids of the invoice, the products from the list `produtos`.
Fim ImprimeGrades(Corrida& corrida, const Grades& grades, const QStringList& produtos);

}  // namespace U_Grades_Avulsa
