#pragma once
// The run of the outgoing-invoice layouts that print the whole selection as one
// document on a printer component of the screen: a confirmation (the screen's
// print dialog, or the set-up dialog once the document is open), the page set-up
// the layout asks for, then one page (or more) per invoice, a new page between
// invoices, and the document's close after the last one.
//
// An invoice that several rows of the invoice query stand for (one per load item)
// is printed, numbered and marked once. An invoice that fails (an error or a
// silent stop) never reaches paper: its pages are dropped, the invoices before it,
// marked, are printed, and the run ends there.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/db/Value.h"

#include "U_Corrida_Nota_Saida.h"

namespace db {
class Query;
}

namespace U_Corrida_Documento_Unico {

using U_Corrida_Nota_Saida::Nota;

enum class Confirmacao {
    DialogoImpressao,     // the screen's print dialog, before anything is opened
    DialogoConfiguracao,  // the set-up dialog, once, right after the document opens
};

struct Layout {
    print::TextPrinter& (hostabi::TF_Nota_Faturada::*impressora)();
    Confirmacao confirmacao;
    // The page settings the layout sets (none: the component keeps its own).
    std::function<void(print::TextPrinter&)> pagina;
    // The layout's own invoice statement, ending in its WHERE clause and naming the
    // invoice table NOTA_SAIDA (none: the screen's base statement).
    QStringList instrucao;
    std::function<void(Nota&)> imprime;
};

void Executa(hostabi::TF_Nota_Faturada& tela, const Layout& layout);

// The number an invoice prints, under the number table's lock (which the
// invoice's transaction holds to its mark). One printed before, by this run's
// selection or by another workstation since, keeps its own number and is
// neither numbered nor marked again (false); otherwise the next number of the
// number table under its lock when the user gave no first number, else the
// screen's current number (true).
bool Numera(Nota& nota, double& numero);
// Runs the screen's marking statement `marca` with the invoice's number, company,
// order and key (and, `comSerie`, its category's series and kind) under the
// duplicate-number check; a given first number then advances by one.
void MarcaNumerada(Nota& nota, db::Query& marca, double numero, bool comSerie);

// Closes a query, sets its parameters, opens it and stands on its first row.
void Reabre(db::Query& query, std::initializer_list<std::pair<const char*, db::Value>> parametros);

// The client's tax id in the company pattern for a company ('J'), else in the
// person pattern, from the characters as stored (missing pieces empty).
QString DocumentoCliente(const Nota& nota);
// The carrier's tax id: its registry entity's (by the entity's type) when the
// invoice names a carrier and the registry has it, else the carrier's own CGC in
// the company pattern. `tag` is the layout's program tag ("" for none).
QString DocumentoTransportadora(const Nota& nota, const QString& tag);

// The text in lines of at most `largura` characters, broken at blanks and tabs; a
// word longer than that, or a quoted passage, is never cut.
QStringList QuebraLinhas(const QString& texto, int largura);

}  // namespace U_Corrida_Documento_Unico
