#pragma once
// The host's stand-alone invoice screen ("Nota Fiscal de Saída Manual") as the
// stand-alone invoice layouts use it: the selected invoices, their service items
// and service tax, its print dialog and its printer component. It has no window:
// the host drives it from the command line, and a test from its fixture.
#include <QList>
#include <QString>
#include <memory>

#include "host/abi/TF_Nota_Avulsa.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace db {
class Connection;
}

namespace host {

class TF_Nota_Avulsa : public hostabi::TF_Nota_Avulsa {
public:
    static const QString kCaption;

    // The screen's statements run on the host's session `connection`.
    explicit TF_Nota_Avulsa(db::Connection& connection);
    ~TF_Nota_Avulsa() override;

    // The user's selection: the keys go into the key list TARVO.CLAUSULA_IN under
    // keys 0 and 3, replacing the previous selection.
    void Seleciona(const QList<double>& chaves);

    db::Query& Q_NotaSaida() override { return q_NotaSaida; }
    db::Query& Q_Itens() override { return q_Itens; }
    db::Query& Q_Tributacao() override { return q_Tributacao; }
    hostabi::PrintDialog& PrintDialog1() override { return *printDialog1; }
    // The printer component the host hands to a layout beside the screen.
    print::TextPrinter& RDprint() { return rdPrint; }

private:
    db::Database database;
    db::Query q_NotaSaida{database, QStringLiteral("Q_NotaSaida")};
    db::Query q_Itens{database, QStringLiteral("Q_Itens")};
    db::Query q_Tributacao{database, QStringLiteral("Q_Tributacao")};
    print::TextPrinter rdPrint;
    std::unique_ptr<hostabi::PrintDialog> printDialog1;
};

}  // namespace host
