#pragma once
// tarvo-host print --lib LIBRARY ...: the library whose export prints. Ventrel_3's
// exports print invoices and returns (PrintCommand); Ventrel_2's print
// certificates and transit guides from the certificate screen:
//
//   tarvo-host print --lib Ventrel_2 EXPORT ORDER... [--set CONTROL=VALUE]...
//                    [--preview | --text FILE | --pdf FILE | --port PORT | --queue QUEUE]
//
// The orders (SEQUENCIAL_PEDIDO) are picked in the screen's order grid in the
// order given and filed under key 0; --set fills the screen's edits, check boxes,
// the document kind and memos before the run, as the clerk types them.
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

// With --lib Ventrel_2 among `arguments`, runs the certificate road and returns
// its exit code: 0 printed or silently ended, 1 an error or an output that failed
// (the certificate named, its bytes kept in the spool folder), 2 a malformed
// command line, an export that does not print certificates or a control the
// screen lacks, 3 or 4 a missing library or export (nothing written in every
// case but 0). Without --lib an export that only the certificate screen prints
// goes there too. With --lib Ventrel_3, or without --lib for any other export,
// removes the option and returns nothing: the invoice road goes on. Another
// library is a usage error.
std::optional<int> PrintWithLibrary(QStringList& arguments, QTextStream& out, QTextStream& err);

// The certificate screen standing on `exportacao` in its list of layouts; its
// print and preview buttons run the print road through Ventrel_2 and show what
// went wrong in a message box.
ui::Form* CreateCertificateScreen(db::Connection& connection, QObject* owner, const QString& exportacao);

// Where each component of the certificate screen delivers without a command-line
// destination: the setting Certificado/RDprint1 or Certificado/RDprint2 (see the
// README's settings table).
class TF_CertificadoInspecao;
void RouteCertificatePrinters(TF_CertificadoInspecao& tela);

}  // namespace host
