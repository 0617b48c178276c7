#pragma once
// The Caspiro firm's continuous forms, its own and its plants'. An unprinted
// invoice is numbered and marked in a transaction of its own under the number
// table's lock, committed before any of it prints, and marked once more when its
// page is done. Its items fill a grid of a fixed number of counted lines (an item
// line, each further description line, each observation line); a full grid ends
// with the carried-forward total, the totals and carrier boxes starred, and the
// next form repeats the header under the brought-forward total. The forms differ
// in their positions, held here as data in form lines and printed `deslocamento`
// lines lower or higher, and in what the plants add (services, withholdings, a
// tax box of their own).
#include <QString>
#include <QStringList>
#include <functional>

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Posicoes.h"
#include "U_Transporte.h"

namespace db {
class Query;
}

namespace U_Formulario_Avulsa_Caspiro {

using U_Impressao_Nota_Avulsa::Corrida;

// What a form's statements change.
struct Variante {
    QString programa;              // tag, empty for the plants
    bool enderecoComNome = false;  // a rural property prints as its name, "-" and its address
    bool servicos = false;         // items with their TIPO, products first; the header with VALOR_ISS
};

// Where a text of pieces prints: from form line `linha` at `coluna`, `largura`
// characters a line, at most `maximo` lines.
struct Bloco {
    int linha;
    int coluna;
    int largura;
    int maximo;
};

struct Formulario {
    Variante variante;
    int deslocamento = 0;     // printed line = form line + deslocamento
    bool sempreNumera = false;  // unprinted invoices take a number whatever controla_formulario holds
    bool dobra = false;       // names, addresses and observations print without special characters
    // The grid: counted lines of a form, its first form line, where the
    // brought-forward line and the description and observation pieces print.
    int capacidade;
    int primeiraLinha;
    int colunaDeTransporte;
    int colunaDescricao;
    int larguraDescricao;
    int colunaObservacao;
    U_Posicoes::Tabela cabecalho;    // the first form; "@CNPJ", "@RG", "@HORA", "@NUMERO"
    U_Posicoes::Tabela continuacao;  // every further form
    bool registroNaContinuacao = false;  // the registration and time are read again for every form
    U_Posicoes::Tabela item;         // line 0: the item's line
    U_Posicoes::Tabela asteriscos;   // a form the invoice goes on from
    int rodapeNumero[2] = {0, 0};    // the number at the foot of such a form (line 0: none)
    int linhaTitulos = 0;            // form line of the first and third receivables (0: none)
    Bloco observacaoCorpo;
    U_Posicoes::Tabela totais;
};

// The family's header with the form's variant.
QStringList Cabecalho(const Variante& variante);
// The items with their product's observation, batch-validity flag and line.
U_Impressao_Nota_Avulsa::Consulta Itens(const Variante& variante);

// The number of an unprinted invoice, drawn and stored with its mark (the state
// the customer's, no commit of its own) in one transaction under the number
// table's lock, committed at once; a number ending in six zeros is skipped. Any
// failure rolls that transaction back. Other invoices keep their own number.
void Numera(Corrida& c, const Formulario& f);
// The final mark of an unprinted invoice, committed.
void MarcaFinal(const Corrida& c, const QString& programa);

// One item grid of an invoice on the form.
class Grade {
public:
    // `linhas`: the counted lines of the invoice's grid.
    Grade(Corrida& c, const Formulario& f, int linhas);

    // Before a counted line: a full form ends and the next one opens; a pending
    // brought-forward line prints.
    void Verifica();
    // A product's line and its description pieces; the line then moves on.
    void Item(const db::Query& item);
    // The product's observation in the grid from the current line.
    void Observacao(const db::Query& item);

    // The plants' further reasons for ending a form, and what follows a
    // brought-forward line.
    std::function<bool()> quebraTambem;
    std::function<void()> aposDeTransporte;
    std::function<void()> aoContinuar;  // after the next form's header

    U_Transporte::Paginas& paginas() { return p_; }

private:
    void Continua();

    Corrida& c_;
    const Formulario& f_;
    U_Transporte::Paginas p_;
};

// The products of an invoice on the grid from its first line, each with its
// observation, their lines counted beforehand; whether any uses batch validity.
bool ImprimeProdutos(Corrida& c, const Formulario& f);

// The counted lines of a product (its line and description pieces beyond the
// first) and of its observation.
int LinhasDoItem(const db::Query& item, const Formulario& f);
int LinhasDaObservacao(const db::Query& item);
// Whether an item uses batch validity.
bool LoteValidade(const db::Query& item);

// A text as the form prints it: folded when the form folds.
QString Texto(const Formulario& f, const QString& texto);
// The header of the first form (with the state registration as the host lays it
// out) and the receivables of the forms that print them.
void ImprimeCabecalho(Corrida& c, const Formulario& f);
void ImprimeTitulos(Corrida& c, const Formulario& f);
// A block of pieces; a longer text's rest is not printed.
void ImprimeBloco(const Corrida& c, const Formulario& f, const Bloco& b, const QString& texto, int fonte = 0);
// The additional observations: up to `inteiro` characters whole in the default
// type, longer in the block's pieces at 12 characters per inch.
void ImprimeAdicionais(const Corrida& c, const Formulario& f, const Bloco& b, int inteiro);
// Prints a table of form lines.
void Imprime(const Corrida& c, const Formulario& f, const U_Posicoes::Tabela& tabela);

// The Caspiro form's item line, totals and carrier, and starred boxes, in form
// lines; the Fendral plant's form is this one with a few boxes of its own.
const U_Posicoes::Tabela& ItemCaspiro();
const U_Posicoes::Tabela& TotaisCaspiro();
const U_Posicoes::Tabela& AsteriscosCaspiro();

// The layout of the frame for the form: its page, its set-up, the hand-over to
// the plants given, and `compoe` for the invoice.
U_Impressao_Nota_Avulsa::Layout Layout(const Formulario& f, std::vector<U_Impressao_Nota_Avulsa::Irma> irmas,
                                       std::function<void(Corrida&)> compoe);

}  // namespace U_Formulario_Avulsa_Caspiro
