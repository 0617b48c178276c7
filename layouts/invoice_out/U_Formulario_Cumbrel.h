#pragma once
// The blocks of the Cumbrel family's single-page form: header, receivables, item
// area with its limit, observation and freight lines, totals and carrier, producer
// line, SUFRAMA registration, ICMS summary, guideline prices, classifications,
// driver and receipt stub. The firm's form and its plants' forms differ only in
// where things go, so each layout is a Formulario: its tables of positions and the
// few places of its blocks, plus a hook for a block of its own.
#include <QString>
#include <functional>
#include <vector>

#include "U_Impressao_Nota_Saida.h"
#include "U_Posicoes.h"

namespace db {
class Query;
}

namespace U_Formulario_Cumbrel {

using U_Impressao_Nota_Saida::Corrida;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

// A receivable's place: lines below the first receivable line, and the columns
// of its number, due date and value.
struct Parcela {
    int deslocamento;
    int numero, vencimento, valor;
};

// Item area: the line before the first row, the tables of product and
// description rows (line 0 = the row's line), the column of body observations
// and observation rows, and the value printed on a body observation's last line.
struct Itens {
    int linhaAntes;
    Tabela produto;
    Tabela descricao;
    int colunaTexto;
    Tabela descontoObservacao;
    int pecaObservacao;  // observation rows print in pieces of this many characters
};

// The producer named on the invoices of a company (the screen's current one).
struct NomeProdutor {
    int empresa;
    const char* nome;
};
inline const std::vector<NomeProdutor> kProdutores{{2, "FRIGORIFICO VESPRAL S/A"}, {6, "IND. COM. ALIM. TORMINA LTDA"}};

// "MERCADORIA PRODUZIDA POR ..." from `linha`, whole (peca 0) or in pieces; a
// company without a name of its own is named by its corporate name.
struct Produtor {
    int linha, coluna, peca;
    std::vector<NomeProdutor> nomes = kProdutores;
};

// ICMS summary rows, one per line after `linhaAntes`.
struct Resumo {
    int linhaAntes;
    Tabela colunas;
};

// Guideline prices: at most `maximo` products (a form without the list: 0) whose
// guideline price is above their unit price, in blocks of lines (linhaInicial,
// linhaFinal], the title printed once, a block heading on linhaInicial when a
// block starts there; after a block's last line the next one starts after
// linhaRetorno, deslocamento columns to the right.
struct Pauta {
    int linhaTitulo, colunaTitulo;
    int linhaInicial, linhaRetorno, linhaFinal;
    int colunaProduto, colunaPreco, deslocamento;
    int maximo = 12;
};
// A form without guideline prices.
inline constexpr Pauta kSemPautas{0, 0, 0, 0, 0, 0, 0, 0, 0};

// Classifications from `linha`, as many to a line as there are `colunas`; at
// most `maximo` of them (0: all).
struct Classificacoes {
    int linha;
    std::vector<int> colunas;
    int maximo = 8;
};

struct Formulario {
    Tabela cabecalho;
    // The block between the header and the receivables (the amount in words);
    // returns the first receivable line. Without it: linhaParcelas.
    std::function<int(Corrida&)> antesDasParcelas;
    int linhaParcelas = 0;
    std::vector<Parcela> parcelas;
    Itens itens;
    Tabela totais;
    Produtor produtor;
    Posicao suframa;
    Resumo resumo;
    Pauta pauta;
    Classificacoes classificacoes;
    Posicao motorista;   // "@MOTORISTA" with the prefix and the cut
    Tabela canhoto;
    std::function<void(Corrida&)> rodape;  // a block of the layout's own, last
};

// The plants' forms print description rows, observation rows, the ICMS summary
// and the classifications at the same columns; each plant keeps its own lines
// and product columns.
Itens ItensDaPlanta(int linhaAntes, Tabela produto);
Resumo ResumoDaPlanta(int linhaAntes);
Classificacoes ClassificacoesDaPlanta(int linha);

// Composes one invoice of a Cumbrel-family layout.
void Compoe(Corrida& corrida, const Formulario& formulario);

// The blocks a form of several pages shares with the single-page one.
// PreparaNota: the run values of the header and the SUFRAMA exemption.
void PreparaNota(Corrida& corrida);
// ImprimeParcelas: the receivables from the current line, one per place.
void ImprimeParcelas(Corrida& corrida, const Formulario& formulario);
// ImprimeItens: the item rows from the line after the current one, each a counted
// line; product and description rows add to the running total. Returns the
// freight type of the last row.
QString ImprimeItens(Corrida& corrida, const Itens& itens);
// AbreObservacoes: the observation rows of the invoice, for the state of the
// order's client when the load list is a representative's or a distribution.
db::Query& AbreObservacoes(Corrida& corrida);
// AbreFrete: the freight ICMS of the invoice for a freight type.
db::Query& AbreFrete(Corrida& corrida, const QString& tipoFrete);
// ImprimeAreaItens: the single-page item area from its first line: item rows,
// observation rows and the freight line, all counted; more counted lines than
// `limite` end the run (message, silent abort). Returns the last row's freight type.
QString ImprimeAreaItens(Corrida& corrida, const Itens& itens, int limite);
// ImprimeUltimaPagina: totals, carrier, order, producer, SUFRAMA or tax summary
// and guideline prices, classifications, driver, receipt stub.
void ImprimeUltimaPagina(Corrida& corrida, const Formulario& formulario, const QString& tipoFrete);

// ImprimeResumo: the ICMS summary rows, one a line after the form's line.
void ImprimeResumo(Corrida& corrida, const Formulario& formulario);
// ImprimePautas: the products whose guideline price is above their unit price.
void ImprimePautas(Corrida& corrida, const Formulario& formulario);
// ImprimeClassificacoes: the invoice's fiscal classifications at the form's places.
void ImprimeClassificacoes(Corrida& corrida, const Formulario& formulario);

// ImprimeTextoLinhas: a body observation from the current line, one printed line
// per carriage return; each line after the first is a counted line of its own.
void ImprimeTextoLinhas(Corrida& corrida, int coluna, const QString& texto);
// ImprimeObservacao: an observation row on one line, in up to three pieces of
// `peca` characters, each on a line of its own and counted.
void ImprimeObservacao(Corrida& corrida, int coluna, int peca, const QString& texto);

}  // namespace U_Formulario_Cumbrel
