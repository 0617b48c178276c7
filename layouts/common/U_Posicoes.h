#pragma once
// A print layout is mostly its table of positions: which value goes to which line
// and column, in which width, mask and type set, and when. A table is printed
// against one row of a dataset plus a few values the run works out itself (the
// invoice number, the recipient's tax id, ...), named with a leading "@".
//
// A NULL value prints nothing (never "0" or a date of 1899): a masked field of a
// row that lacks the value leaves its place blank, while a fixed prefix still
// prints.
#include <QHash>
#include <QString>
#include <vector>

#include "platform/db/Value.h"

namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_Posicoes {

// When a position prints.
enum class Quando {
    Sempre,
    NaoZero,              // the value is not 0 (NULL counts as 0)
    Positivo,             // the value is greater than 0
    SemUnidadeFaturamento,// the item has no billing unit
    ComUnidadeFaturamento,// the item has a billing unit
    SemSuframa,           // the invoice has no free-trade-zone exemption
    NaoPonto,             // the text is not the lone "." a blank description row carries
};

// One printed value. `linha` 0 means the run's current line. `largura` > 0
// right-aligns the text in that many characters (blanks in front, never cut),
// `largura` < 0 left-aligns it in -largura characters (blanks after, never cut);
// `corte` > 0 keeps the first characters of the whole text (prefix included);
// `fonte` 0 prints in the default type, else with that type set; `terminaNaColuna`
// places the text so that its last character falls on `coluna`, however long it is.
struct Posicao {
    const char* campo;   // field of the row, "@name" of a run value, "" for the prefix alone
    int linha;
    int coluna;
    int largura = 0;
    const char* mascara = "";
    int corte = 0;
    int fonte = 0;
    const char* prefixo = "";
    Quando quando = Quando::Sempre;
    bool terminaNaColuna = false;
};
using Tabela = std::vector<Posicao>;

// What a table is printed against.
struct Fonte {
    const db::DataSet* linha = nullptr;         // the row's fields
    const QHash<QString, db::Value>* valores = nullptr;  // the "@" values
    bool suframa = false;                       // the invoice's exemption
};

// The value of a field or "@" value; a name the row lacks raises the dataset's error.
db::Value Valor(const Fonte& fonte, const QString& campo);
// The text of one position (prefix, masked value, cut, alignment), or nothing
// when its condition does not hold.
bool Texto(const Posicao& posicao, const Fonte& fonte, QString& texto);
// Prints every position of the table; `linhaAtual` stands for line 0.
void Imprime(print::TextPrinter& rd, const Tabela& tabela, const Fonte& fonte, int linhaAtual = 0);
// Prints every position of a block whose lines count from `primeiraLinha`
// (line 0 of the table is that line).
void ImprimeBloco(print::TextPrinter& rd, const Tabela& tabela, const Fonte& fonte, int primeiraLinha);
// Prints one text in the default type (fonte 0) or with a type set.
void Escreve(print::TextPrinter& rd, int linha, int coluna, const QString& texto, int fonte = 0);

// A body observation from `linha`: cleaned of special characters and line feeds,
// one printed line per carriage return; the piece after the last one (if any)
// prints without advancing. Returns the lines advanced.
int ImprimePorRetorno(print::TextPrinter& rd, int linha, int coluna, const QString& texto);
// A text made one line (U_TARVO::JuntaLinhas) and cut into consecutive slices of
// `tamanhos`, each slice that is not empty on a line of its own from `linha` at
// its column. Returns the lines used.
int ImprimeFatias(print::TextPrinter& rd, int linha, const QString& texto, const int (&tamanhos)[3],
                  const int (&colunas)[3]);
// A text as it stands cut into up to `maximo` slices of `tamanho` characters, each
// on a line of its own from `linha` at `coluna`; the rest is not printed.
void ImprimePedacos(print::TextPrinter& rd, int linha, int coluna, const QString& texto, int tamanho, int maximo);

}  // namespace U_Posicoes

namespace U_Posicoes {

// A table with every position of `campo` moved to `coluna`.
Tabela ComColuna(Tabela tabela, const char* campo, int coluna);
// A table with every column `deslocamento` further right.
Tabela Deslocada(Tabela tabela, int deslocamento);

}  // namespace U_Posicoes
