#pragma once
// What reached the printer in one print run of the host, told once at its end:
// the error, the invoices (by number) whose pages did not arrive and the spool
// files that hold those pages for sending again.
#include <QList>
#include <QString>
#include <QTextStream>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/print/Output.h"

namespace db {
class Connection;
}

namespace print {
class DeliveryError;
class TextPrinter;
}  // namespace print

namespace host {

enum class DocumentKind { Invoice, Return, Receivable, BankSlip };

// Documents that can't be delivered are kept in the folder "spool" beside the
// host's database, unless the setting Print/SpoolFolder names another.
void KeepUndeliveredBesideDatabase();

class DeliveryReport {
public:
    explicit DeliveryReport(QList<double> selection, DocumentKind kind);
    ~DeliveryReport();
    DeliveryReport(const DeliveryReport&) = delete;
    DeliveryReport& operator=(const DeliveryReport&) = delete;

    // Follows the rows of the screen's invoice query (`keyField` holds the key of
    // the selection), so that a delivered document is known by its invoices. A run
    // not followed is one document: when it fails, the whole selection did.
    void Follow(db::DataSet& invoices, const QString& keyField);
    // The component's documents go to `output` (nullptr: where the component's own
    // port or queue settings say at the time), and what arrives is counted.
    void Route(print::TextPrinter& printer, std::shared_ptr<print::Output> output);
    void Failed(const print::DeliveryError& error);
    // The run's files could not be completed: no document of the run arrived.
    void FailedAll(const print::DeliveryError& error);
    // A document that reached its destination other than through Route.
    void Delivered(const print::Document& document);

    bool AnyFailed() const { return !failures_.empty(); }
    int Pages() const { return pages_; }
    // The failures, the invoices not delivered and how to send the kept pages
    // again, on `err`; nothing when every document arrived.
    void Tell(db::Connection& connection, QTextStream& err) const;
    // The selection (each key once, in its order) with the number the database
    // holds recorded for each once the run ended: that of a printed (marked)
    // invoice or return, none for one that was never printed.
    std::vector<std::pair<double, std::optional<double>>> Recorded(db::Connection& connection) const;

private:
    class Counted;
    void Visit(const db::DataSet& invoices);
    std::optional<double> Number(db::Connection& connection, double key, bool printedOnly = false) const;

    const QList<double> selection_;
    const DocumentKind kind_;
    db::DataSet* followed_ = nullptr;
    QString keyField_;
    db::DataSet::Event previousAfterScroll_;
    std::vector<double> pending_;  // rows visited since the last delivered document
    std::set<double> delivered_;
    std::vector<QString> failures_;
    QStringList kept_;
    int pages_ = 0;
};

}  // namespace host
