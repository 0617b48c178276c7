#pragma once
// The host's bank-slip call: the receivables the user selected as one dataset,
// with every column the slip forms read, and the printer component the slips
// print on. It has no window: the receivables screen and the command line drive
// it, and a test from its fixture.
#include <QList>
#include <QString>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace db {
class Connection;
}

namespace host {

class TF_Boletos {
public:
    static const QString kCaption;

    // The statements run on the host's session `connection`.
    explicit TF_Boletos(db::Connection& connection);
    ~TF_Boletos();
    TF_Boletos(const TF_Boletos&) = delete;
    TF_Boletos& operator=(const TF_Boletos&) = delete;

    // The user's selection (the key list TARVO.CLAUSULA_IN under key 2, replacing
    // the previous one) and the run's first slip number. The dataset is left
    // closed: the layout opens it.
    void Seleciona(const QList<double>& titulos, double primeiroBoleto);
    // One past the highest slip number the receivables carry (1 when none does).
    double ProximoBoleto();

    // The receivables dataset, in key order.
    db::Query& Q_Boletos() { return q_Boletos; }
    print::TextPrinter& RDprint() { return rdPrint; }

private:
    db::Database database;
    db::Query q_Boletos{database, QStringLiteral("Q_Boletos")};
    print::TextPrinter rdPrint;
};

}  // namespace host
