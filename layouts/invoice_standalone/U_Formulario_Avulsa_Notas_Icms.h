#pragma once
// The stand-alone forms that list the fiscal notes of the invoice's ICMS groups
// among its items (Varnique, VarniqueNovo, Obrelin). One statement gives the
// product rows and then the note rows (OBSERVACAO set, ID_ITEM_SAIDA_PRODUTO 0);
// the item area holds 14 counted lines a form, and an invoice that needs more
// ends a full form with the carried-forward line, goes on to the layout's next
// form and opens it with the brought-forward line. What the forms share is here:
// the line count, the walk that places the rows, and the number a run gives its
// invoices when the configuration leaves the numbers to the run.
#include <QString>
#include <functional>
#include <vector>

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Posicoes.h"

namespace U_Formulario_Avulsa_Notas_Icms {

// Counted lines of a form's item area.
constexpr int kLinhasPorPagina = 14;
// A note longer than this takes two lines: this many characters, then up to 100.
constexpr int kLarguraNota = 55;
constexpr int kFonteNota = 64;  // compressed 17

// Where a form places its item rows.
struct Grade {
    int primeiraLinha;       // the first item's line on an invoice's first form
    int linhaContinua;       // the line a continued form's brought-forward line takes
    U_Posicoes::Tabela item; // line 0: the item's line; "@" + a rate field: the rate with its "%"
    std::vector<const char*> aliquotas;  // the rate fields of the item line
    int colunaDescricao;
    int larguraDescricao;    // a piece of the description a line
    int pecasDescricao;      // at most this many pieces
    int colunaNota;
    int colunaATransportar;
    int colunaDeTransporte;
    // The brought-forward line needs a carried total above 0 (else: not 0); until
    // the total allows it, it waits for a later line.
    bool soTotalPositivo;
};

// The note rows' tables and conditions: those of the family's ICMS notes
// statement, from its FROM to its last condition. `destinoTexto`: the group's
// destination compared as text ("DESTINO || NULL").
QStringList TabelasNotas(bool destinoTexto);
// The header statements' carrier columns, from the carrier's name (empty without
// a carrier) to its state registration.
QStringList ColunasTransportadora();
// The header statements' tables and conditions: the run's invoices, whatever their
// origin, with their customer, category, customer type and carrier.
QStringList TabelasCabecalho();

// Opens the rows of one invoice (parameter sequencial_nota).
void AbreItens(const U_Impressao_Nota_Avulsa::Corrida& corrida, db::Query& itens, const QStringList& sql);

// The line count of the rows: a product row 1, a note longer than kLarguraNota
// 2, any other note 1. Leaves the statement on its first row.
int ContaLinhas(db::Query& itens);

// Places every row of `itens` from the grid's first line and leaves the invoice's
// current line after the last one. `continua` ends a full form after its
// carried-forward line and starts the next one (footer, NovaPagina, header).
// However many forms the count gave beforehand, a full form always breaks when
// a further line comes.
void ImprimeItens(U_Impressao_Nota_Avulsa::Corrida& corrida, db::Query& itens, const Grade& grade,
                  const std::function<void()>& continua);

// A rate as the forms print it: "12%"; a missing rate leaves the "%" alone.
QString Aliquota(const db::Value& aliquota);
// The invoice number as printed: its text, the last six characters of a longer one.
QString SeisUltimos(double numero);

// The number of an invoice of a run that numbers its invoices itself: the
// company's next number, drawn under the number table's lock and written back
// in the same commit, so that consecutive runs go on from each other and never
// print one number twice. `pulaMilhao`: a number ending in six zeros is skipped.
double NumeroDaCorrida(double empresa, bool pulaMilhao);

// Whether the configuration leaves the numbers to the run (controla_formulario
// other than 0, a missing value included).
bool CorridaNumera();

}  // namespace U_Formulario_Avulsa_Notas_Icms
