#pragma once
// The host's return screen ("Devolução de Nota de Saída") as the return-invoice
// layouts use it: the returns with their entry invoices and clients, the rural
// property chosen for the run, the print dialog and the printer component the
// host hands to a layout with the screen. It has no window: the host drives it
// from the command line, and a test from its fixture.
#include <QString>
#include <memory>

#include "host/abi/TF_Devolucao_Nota_Saida.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace db {
class Connection;
}

namespace host {

class TF_Devolucao_Nota_Saida : public hostabi::TF_Devolucao_Nota_Saida {
public:
    static const QString kCaption;

    // The screen's statements run on the host's session `connection`.
    explicit TF_Devolucao_Nota_Saida(db::Connection& connection);
    ~TF_Devolucao_Nota_Saida() override;

    // The user's selection: the returns' ids go into the key list
    // TARVO.CLAUSULA_IN under key 0, replacing the previous selection.
    void Seleciona(const QList<double>& chaves);
    // Opens the list of returns and stands on `chave` (ID_DEVOLUCAO_CLIENTE); false
    // when the return does not exist (the screen then stands on no return).
    bool PosicionaEm(double chave);

    hostabi::PrintDialog& PrintDialog1() override { return *printDialog1; }
    db::DataSet& Q_Devolucao() override { return q_Devolucao; }
    // The printer component the host passes with the screen.
    print::TextPrinter& RDprint() { return rdPrint; }

private:
    db::Database database;
    db::Query q_Devolucao{database, QStringLiteral("Q_Devolucao")};
    print::TextPrinter rdPrint;
    std::unique_ptr<hostabi::PrintDialog> printDialog1;
};

}  // namespace host
