#pragma once
// The run and the blocks of Lorvento's two forms (the firm's and the north
// plant's): one document for the whole run, a page per invoice, the receipt stub
// at the foot and the plant lines of the slaughterhouse. The two forms differ
// in where things go, in type sets and in a few rules, all held as data here; each
// layout unit gives its Formulario.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "U_Impressao_Nota_Saida.h"
#include "U_Posicoes.h"

namespace U_Formulario_Lorvento {

using U_Impressao_Nota_Saida::Corrida;
using U_Posicoes::Tabela;

// A place where the invoice number prints.
struct LugarNumero {
    int linha, coluna, fonte;
};

// Where the observation lines go after the items, by the number of item rows:
// up to 9, exactly 10 (right below the last item), 11 or 12, more.
struct LinhasAposItens {
    int ateNove;
    int onzeOuDoze;
    int maisDeDoze;
};

struct Planta {
    int linha;     // the plant line; its registration line follows
    int fonte;     // type set, 0 plain
    QString empresa1;  // the plant line of company 1 (company 2's is the same on both forms)
};

struct Formulario {
    bool dialogoImpressao;  // true: PrintDialog1 gates the run; false: the set-up dialog does
    int colunas;
    // The component of the print context the form prints through.
    print::TextPrinter& (hostabi::TF_Nota_Faturada::*impressora)();
    // A number drawn from the number table is never a multiple of 1 000 000 once
    // past six digits; a longer number prints its last six digits.
    bool seisDigitos;
    std::vector<LugarNumero> numero;
    Tabela cabecalho;
    int linhaItens;       // line of the first item row
    Tabela itens;         // line 0 = the row's line
    LinhasAposItens aposItens;
    Tabela rodape;
    int linhaObservacoes;      // first observation row line
    int ultimaObservacao;      // wrapped lines past this line are dropped
    bool vencimentos;          // due dates of an account-collection order
    Planta planta;
    Tabela canhoto;
    // Run values of the form's own ("@..."), set before the header.
    std::function<void(Corrida&)> valores;
};

// The run of a Lorvento form over the invoices of the key list.
void Executa(hostabi::TF_Nota_Faturada& tela, const Formulario& formulario);

// A text cut into lines of at most `largura` characters at blanks and tabs,
// never inside a passage in double or single quotes; a word longer than a line
// stays whole.
QStringList QuebraTexto(const QString& texto, int largura);

// The plant registration line (city, state and tax registration) of a company,
// from the installation's settings; empty when the setting is absent.
QString RegistroPlanta(int empresa);

}  // namespace U_Formulario_Lorvento
