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

// "MERCADORIA PRODUZIDA POR ..." from `linha`, whole (peca 0) or in pieces.
struct Produtor {
    int linha, coluna, peca;
};

// ICMS summary rows, one per line after `linhaAntes`.
struct Resumo {
    int linhaAntes;
    Tabela colunas;
};

// Guideline prices: at most 12 products whose guideline price is above their
// unit price, in blocks of lines (linhaInicial, linhaFinal], the title printed
// once, a block heading on linhaInicial when a block starts there; after a
// block's last line the next one starts after linhaRetorno, deslocamento columns
// to the right.
struct Pauta {
    int linhaTitulo, colunaTitulo;
    int linhaInicial, linhaRetorno, linhaFinal;
    int colunaProduto, colunaPreco, deslocamento;
};

// Classifications: four per line on `linha` and the next, at `colunas`.
struct Classificacoes {
    int linha;
    int colunas[4];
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

// Composes one invoice of a Cumbrel-family layout.
void Compoe(Corrida& corrida, const Formulario& formulario);

// ImprimeTextoLinhas: a body observation from the current line, one printed line
// per carriage return; each line it ends advances the current line and the count.
void ImprimeTextoLinhas(Corrida& corrida, int coluna, const QString& texto);
// ImprimeObservacao: an observation row on one line, in up to three pieces of
// `peca` characters, each on a line of its own and counted.
void ImprimeObservacao(Corrida& corrida, int coluna, int peca, const QString& texto);

}  // namespace U_Formulario_Cumbrel
