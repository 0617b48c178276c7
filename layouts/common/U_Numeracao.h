#pragma once
// The invoice numbers the layouts draw themselves. A company's last number lives
// in TARVO_MAT.NOTA_SAIDA_SEQUENCIA; a layout that numbers an invoice does it in
// one transaction: it locks that table, reads the invoice's printed state again
// (another workstation may have printed it since the run read its selection),
// draws the next number, composes the invoice and commits its mark, which stores
// the number there. The lock is what keeps two workstations from drawing one
// number or printing one invoice under two; the duplicate check before the mark
// keeps a number given by hand from being stored twice.
#include <QString>
#include <functional>
#include <stdexcept>

namespace U_Numeracao {

// An invoice whose number another invoice of its company already carries: it is
// neither marked nor handed to the printer, and the run stops.
class NumeroUtilizado : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A document's printed state and the number recorded for it.
struct Gravado {
    bool impresso = false;
    double numero = 0;
};

// The printed state (SITUACAO 'I') and number of an invoice of
// TARVO_MAT.NOTA_SAIDA as the database holds it now: read under the number
// table's lock, it is what no other workstation can change until this one
// commits. Another run may have printed the invoice since this one read it.
Gravado NotaGravada(double sequencial);

// Takes the exclusive lock of the number table; it lasts until the connection's
// next commit (at once in auto-commit mode). `programa` tags the statement.
void TravaSequencia(const QString& programa);

// The next invoice number of a company from the number table, under its lock; 1
// for a company without a row there.
double ProximaNota(double empresa, const QString& programa);

// The `ajuste` of the forms that print six digits: a number of seven or more
// digits ending in six zeros is never used, the next one is.
double PulaMilhao(double numero);

// Raises NumeroUtilizado when another printed invoice of the company carries the number.
void VerificaNumeroLivre(double empresa, double numero, double sequencial);

// Runs `marca` (a marking statement that stores `numero` for the invoice
// `sequencial` of `empresa` and commits) under the number table's lock, after
// checking that no other printed invoice of the company carries the number: two
// workstations that drew the same number can never both mark it. The one that
// comes second gets NumeroUtilizado before anything of its invoice is marked.
void MarcaSemDuplicar(double empresa, double numero, double sequencial, const std::function<void()>& marca);

// Gives a company without a row in the number table one at 0, so that a marking
// statement that raises the row to its number has a row to raise.
void GaranteSequencia(double empresa);

// Writes `numero` back as the company's last number (a row made when missing);
// the table's number never moves backwards.
void GravaUltimaNota(double empresa, double numero);

}  // namespace U_Numeracao
