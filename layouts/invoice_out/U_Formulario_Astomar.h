#pragma once
// The Astomar family's continuous form: header, item rows with carry-over pages
// ("A TRANSPORTAR" / "DE TRANSPORTE", '*' in the boxes, "Folha n / m -
// Continua..."), NCM line, tax and body observations, totals and carrier, ICMS
// summary and fiscal list prices (or the export block for a foreign customer),
// classifications and page footer. The firm's layout, its plant 6 and its CP
// plant differ in where things go and in a few steps; each is a Formulario of
// tables and places plus the hooks of its own steps.
//
// Positions print where the form has them, even where two blocks meet on one
// line: the form is printed on paper with its boxes, and each plant's form is as
// it is.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "U_Corrida_Nota_Saida.h"
#include "U_Posicoes.h"

namespace U_Formulario_Astomar {

using U_Corrida_Nota_Saida::Nota;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

struct Ponto {
    int linha, coluna;
};

// A text made one line and printed in up to three slices of the given sizes, each
// on a line of its own at its column (ImprimeLinhasObservacao).
struct Fatias {
    int tamanhos[3];
    int colunas[3];
};

struct Itens {
    int linhaAntes;    // the line before the first row of every page
    int capacidade;    // rows a page
    bool pulaLacre;    // the seal-number row after another row is neither printed nor counted
    Tabela produto;    // a row with a product code (line 0 = the row's line)
    Tabela texto;      // a text row without a body observation
    int colunaObservacao;  // a text row's body observation, one line per carriage return
};

// The block of a customer without a state (an export sale).
struct Exportacao {
    Ponto contrato;
    int linhaObservacao;  // the order's observation in slices of 73 characters
    int fatias;
    Ponto cotacao;
    int linhaDepois;
};

// The state of one invoice, shared with the hooks.
struct Estado {
    int linha = 0;
    int paginas = 1;
};

// The boxes of a page after which the invoice goes on: the masks over the ICMS
// and freight totals, at the same places on every form of the firm, then `proprias`.
Tabela ComMascarasDosTotais(Tabela proprias);

struct Formulario {
    Tabela cabecalho;                 // every page
    std::optional<Posicao> selo;      // first page, with the sales parameters' fiscal seal
    Itens itens;
    Tabela continuacao;               // the boxes of a page after which the invoice goes on
    Ponto folhaContinua;              // "Folha n / m - Continua..."
    Tabela rodape;                    // every page; "@TOTAL_RODAPE" is the labelled total
    bool rotuloTotalFinal = false;    // the last page reads "Total: ", the others "Valor Total: "

    int linhaObservacoes;             // tax observations
    // The tax observations' statement; without it the screen's, by its counts.
    std::function<QStringList(bool rorovade)> observacoes;
    bool observacoesComBase = false;  // printed only when the products' total differs from the ICMS base
    Fatias fatias;
    int linhaCorpo;                   // the order's body observation
    int corpoTamanho;                 // its characters
    std::optional<Ponto> autorizacao; // "EMISSAO AUTORIZADA ..." on the last page of a multi-page invoice

    Tabela totais;                    // last page
    Ponto cabecalhoResumo;            // the ICMS summary's heading; its rows follow
    int linhaPauta;                   // the list-price heading; the line after when the summary ends on it
    int ultimaPauta;                  // the list-price block's last line on a one-page invoice (one less else)
    // Instead of the list-price block; true when it printed something of its own.
    std::function<bool(Nota&, Estado&)> emVezDaPauta;
    // A block of the layout's own after the list prices.
    std::function<void(Nota&, Estado&)> depoisDaPauta;
    int linhaDepoisDoResumo;
    Exportacao exportacao;
    std::optional<Ponto> folhaFinal;  // "Folha m / m"; without it at the current line, column 2
    int linhaClassificacao;           // 0: the line after the current one
    int colunasClassificacao[4];
};

// Composes one invoice on the run's open document.
void Compoe(Nota& nota, const Formulario& formulario);

// ImprimeObservacao: a text of several lines from the current line, one printed
// line per carriage return (line feeds dropped); the piece after the last one
// prints without advancing.
void ImprimeObservacao(Nota& nota, Estado& estado, int coluna, const QString& texto);
// ImprimeLinhasObservacao: a text made one line, in the form's slices from the
// current line, which advances by the slices printed.
void ImprimeLinhasObservacao(Nota& nota, Estado& estado, const Fatias& fatias, const QString& texto);

}  // namespace U_Formulario_Astomar
