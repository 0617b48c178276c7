#pragma once
// The continuous stand-alone invoice forms, whose item area holds fewer lines
// than a long invoice needs: a full page ends with the carried-forward line and
// its total and carrier boxes starred, the next page repeats the page header and
// opens with the brought-forward line, and the totals and lower blocks go on the
// invoice's last page only. The running total is the sum of the items whose row
// was placed, so a page that breaks inside an item's description carries that
// item. The forms differ only in their data (Continuo); one procedure prints them.
#include <QString>
#include <utility>
#include <vector>

#include "U_Formulario_Avulsa_Cumbrel.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Transporte.h"

namespace U_Formulario_Avulsa_Continuo {

using U_Posicoes::Tabela;

// The receivables by due date, `porColuna` a column from `primeiraLinha`, the
// columns in order; those past the last column are not printed.
struct Titulos {
    int primeiraLinha;
    int porColuna;
    std::vector<U_Formulario_Avulsa_Cumbrel::Titulo> colunas;  // `abaixo` unused
};

// The producer line of the last page.
struct Produtor {
    int linha, coluna;
    // The Cumbrel forms name a plant's producer (2 and 6, and these) and print the
    // line only for a company with a SIF other than 15; otherwise the line is
    // always the company's own name and SIF.
    bool cumbrel = true;
    std::vector<std::pair<int, QString>> outros = {};
};

struct Continuo {
    U_Impressao_Nota_Avulsa::Pagina pagina;
    std::vector<U_Impressao_Nota_Avulsa::Irma> irmas;
    bool horaAposSaida = false;  // where the header query has HORA_SAIDA (read by name all the same)
    Tabela cabecalho;            // every page of the invoice
    int linhaAntesExtenso;       // the amount in words from the next line; 0: the form has none
    Titulos titulos;
    // The item area: limit, the line before a page's first grid line, the carry
    // texts and their columns.
    U_Transporte::Regras regras;
    Tabela item;                 // the item row, line 0 being its grid line
    int colunaDescricao;         // pieces of 45, the first on the item's line
    int colunaObservacao;        // pieces of 150 of the body observation
    int colunaNota;              // pieces of 145 of each ICMS note
    int colunaFrete;             // the CIF freight clause; 0: the form has none
    Tabela totais;               // totals and carrier; "@FRETE" is the freight the customer pays
    std::vector<U_Transporte::Mascara> mascaras;  // the boxes a continued page stars
    Produtor produtor;
    int linhaAdicionais;         // two pieces of 70 of the additional observations, at column 3
    int linhaTributacao;         // the ICMS lines by nature; 0: the form has none
    int colunasTributacao[5];
    int linhaClassificacoes;     // 0: the form has none
    int classificacoesPorLinha;  // at column classificacoes, then 16 columns apart
    int colunaClassificacoes;
    Tabela rodape;               // the last page's stub
};

// The continuous forms' page: 88 lines of 165 columns, 8 lines an inch, 20
// characters an inch, through the print manager.
inline const U_Impressao_Nota_Avulsa::Pagina kPagina{88, 165, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp,
                                                     U_Impressao_Nota_Avulsa::Pagina::Chave::Liga};
// The Cumbrel forms hand a run of the Monsaro (4) or Calveno (5) plant to that
// plant's layout.
std::vector<U_Impressao_Nota_Avulsa::Irma> PlantasCumbrel();
// The carry-over rules of the Cumbrel and TesmundoOrquelo forms: the
// brought-forward line opens every continued page, the carry texts at column 10.
U_Transporte::Regras Regras(int limite, int linhaAntes);

// A text cut into pieces of `largura` while what is left, trimmed, is not empty.
QStringList Fatias(const QString& texto, int largura);

// A run of a continuous form.
void Imprime(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Continuo& formulario);

}  // namespace U_Formulario_Avulsa_Continuo
