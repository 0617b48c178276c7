#pragma once
// tarvo-host print [--lib Ventrel_3] EXPORT INVOICE [--set CONTROL=VALUE]...
//                  [--preview | --text FILE | --pdf FILE | --port PORT | --queue QUEUE]
// prints a certificate or transit guide of one printed stand-alone invoice
// (SEQUENCIAL_NOTA_SAIDA) from the certificate parameter screen. --set fills the
// screen's edits, time edit and memo as the clerk types them, and the host's own
// fields DeslocamentoColuna and OpcaoGuia. Every print runs on a new screen.
// Without --lib an export that Ventrel_2 carries too prints from Ventrel_2.
#include <QStringList>
#include <QTextStream>
#include <optional>

class QObject;
namespace db {
class Connection;
}
namespace ui {
class Form;
}

namespace host {

// The Ventrel_3 exports that print from the parameter screen, in the table's order.
QStringList ExportsCertificadoAvulso();

// For an export of that table, runs the road and returns its exit code: 0 printed
// or silently ended, 1 an error, an invoice that is not a printed stand-alone one
// or a page not delivered (the document named), 2 a malformed command line or a
// control the screen lacks, 3 or 4 a missing library or export. Nothing for any
// other export.
std::optional<int> PrintStandAloneCertificate(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The parameter screen the menu opens for `exportacao`: its print button prints
// the invoice typed through Ventrel_3 and shows what went wrong in a message box.
ui::Form* CreateStandAloneCertificateScreen(db::Connection& connection, QObject* owner, const QString& exportacao);

}  // namespace host
