#include "host/DeliveryReport.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "host/HostDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/PrintError.h"
#include "platform/print/Spool.h"
#include "platform/print/TextPrinter.h"

namespace host {

void KeepUndeliveredBesideDatabase() {
    print::SetDefaultSpoolFolder(QFileInfo(HostDatabase::DefaultPath()).absoluteDir().filePath(QStringLiteral("spool")));
}

// Hands the document on and, once it arrived, tells the report.
class DeliveryReport::Counted : public print::Output {
public:
    Counted(DeliveryReport& report, print::TextPrinter& printer, std::shared_ptr<print::Output> output)
        : report_(report), printer_(printer), output_(std::move(output)) {}
    void Deliver(const print::Document& document, const print::PageSetup& setup) override {
        (output_ ? output_ : printer_.SaidaConfigurada())->Deliver(document, setup);
        report_.Delivered(document);
    }

private:
    DeliveryReport& report_;
    print::TextPrinter& printer_;
    std::shared_ptr<print::Output> output_;
};

DeliveryReport::DeliveryReport(QList<double> selection, DocumentKind kind)
    : selection_(std::move(selection)), kind_(kind) {}

DeliveryReport::~DeliveryReport() {
    if (followed_) followed_->AfterScroll = previousAfterScroll_;
}

void DeliveryReport::Follow(db::DataSet& invoices, const QString& keyField) {
    followed_ = &invoices;
    keyField_ = keyField;
    previousAfterScroll_ = invoices.AfterScroll;
    invoices.AfterScroll = [this](db::DataSet& data) {
        if (previousAfterScroll_) previousAfterScroll_(data);
        Visit(data);
    };
}

void DeliveryReport::Visit(const db::DataSet& invoices) {
    if (!invoices.Active() || invoices.Eof()) return;
    const db::Field* key = invoices.FindField(keyField_);
    if (!key || key->IsNull()) return;
    if (pending_.empty() || pending_.back() != key->AsFloat()) pending_.push_back(key->AsFloat());
}

void DeliveryReport::Route(print::TextPrinter& printer, std::shared_ptr<print::Output> output) {
    printer.SetSaida(std::make_shared<Counted>(*this, printer, std::move(output)));
}

// A layout moves to the next invoice before it closes the document of the one
// it printed, so the row the query stands on belongs to the next document.
void DeliveryReport::Delivered(const print::Document& document) {
    pages_ += static_cast<int>(document.Pages().size());
    if (!followed_) return;
    std::vector<double> next;
    const db::Field* key = followed_->Active() && !followed_->Eof() ? followed_->FindField(keyField_) : nullptr;
    if (key && !pending_.empty() && pending_.back() == key->AsFloat()) {
        next.push_back(pending_.back());
        pending_.pop_back();
    }
    delivered_.insert(pending_.begin(), pending_.end());
    pending_ = std::move(next);
}

void DeliveryReport::Failed(const print::DeliveryError& error) {
    failures_.push_back(QString::fromStdString(error.what()));
    if (!error.Kept().isEmpty()) kept_ << error.Kept();
}

void DeliveryReport::FailedAll(const print::DeliveryError& error) {
    Failed(error);
    delivered_.clear();
    pages_ = 0;
}

// The number the invoice or return carries (recorded by the printed mark, or its
// own); none when it was never numbered, or (`printedOnly`) never printed.
std::optional<double> DeliveryReport::Number(db::Connection& connection, double key, bool printedOnly) const {
    // A receivable's number is text ("101-2"): its key names it.
    if (kind_ == DocumentKind::Receivable) return std::nullopt;
    db::Database database(QStringLiteral("DeliveryReport"));
    database.Attach(connection);
    db::Query query(database, QStringLiteral("Q_Numero"));
    switch (kind_) {
    case DocumentKind::Invoice:
        query.SQL().Add(QStringLiteral("SELECT NOTA_SAIDA NUMERO FROM TARVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :CHAVE"));
        if (printedOnly) query.SQL().Add(QStringLiteral("   AND SITUACAO = 'I'"));
        break;
    case DocumentKind::Return:
        query.SQL().Add(QStringLiteral("SELECT NVL(D.NUMERO_NOTA_ENTRADA, E.NOTA_ENTRADA) NUMERO"
                                       "  FROM TARVO_VEN.DEVOLUCAO_CLIENTE D, TARVO_MAT.NOTA_ENTRADA E"
                                       " WHERE E.SEQUENCIAL_NOTA_ENTRADA(+) = D.SEQUENCIAL_NOTA_ENTRADA"
                                       "   AND D.ID_DEVOLUCAO_CLIENTE = :CHAVE"));
        if (printedOnly) query.SQL().Add(QStringLiteral("   AND D.SITUACAO = 'I'"));
        break;
    case DocumentKind::Receivable: break;  // answered above
    case DocumentKind::BankSlip:
        query.SQL().Add(QStringLiteral("SELECT NUMERO_TITULO_BANCO NUMERO FROM TARVO_FIN.TITULO_RECEBER"
                                       " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
        break;
    }
    query.ParamByName(QStringLiteral("CHAVE")).SetValue(key);
    query.Open();
    const db::Value number = query.IsEmpty() ? db::Value() : query.FieldByName(QStringLiteral("NUMERO")).Value();
    query.Close();
    database.Close();
    if (number.IsNull() || number.AsFloat() == 0) return std::nullopt;
    return number.AsFloat();
}

std::vector<std::pair<double, std::optional<double>>> DeliveryReport::Recorded(db::Connection& connection) const {
    std::vector<std::pair<double, std::optional<double>>> recorded;
    std::set<double> seen;
    for (double key : selection_)
        if (seen.insert(key).second) recorded.emplace_back(key, Number(connection, key, true));
    return recorded;
}

void DeliveryReport::Tell(db::Connection& connection, QTextStream& err) const {
    if (failures_.empty()) return;
    for (const QString& failure : failures_) err << "tarvo-host: " << failure << '\n';
    QStringList numbers, unnumbered;
    std::set<double> told;
    for (double key : selection_) {
        if (delivered_.contains(key) || !told.insert(key).second) continue;
        const std::optional<double> number = Number(connection, key);
        if (number) numbers << QString::number(*number, 'f', 0);
        else unnumbered << QString::number(key, 'f', 0);
    }
    const char* what = kind_ == DocumentKind::Invoice ? "invoice"
                       : kind_ == DocumentKind::Return ? "return"
                       : kind_ == DocumentKind::Receivable ? "receivable" : "slip";
    if (!numbers.isEmpty())
        err << "tarvo-host: not delivered to the printer: " << what << "(s) " << numbers.join(QStringLiteral(", ")) << '\n';
    if (!unnumbered.isEmpty())
        err << "tarvo-host: "
            << (kind_ == DocumentKind::Receivable ? "not delivered to the printer: " : "not printed, without a number: ")
            << what << "(s) of key " << unnumbered.join(QStringLiteral(", "))
            << '\n';
    for (const QString& file : kept_)
        err << "tarvo-host: the pages not delivered are kept in " << file
            << "; send it to the printer as it is (lp -d QUEUE -o raw FILE, or a copy to the device)\n";
    err << Qt::flush;
}

}  // namespace host
