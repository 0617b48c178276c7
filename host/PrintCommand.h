#pragma once
// tarvo-host print EXPORT KEY... : what the host does when a clerk prints the
// invoices selected on its invoiced-notes screen: the keys go into the key list
// TARVO.CLAUSULA_IN under key 0, the screen stands on the first key's invoice (or
// the one given), and the library's export prints them through the screen.
#include <QList>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace host {

// The exports that print from the invoiced-notes screen.
const QStringList& ExportsNotaFaturada();

// The exports that print from the stand-alone invoice screen (its selection goes
// under keys 0 and 3; --property is the rural property it stands on).
const QStringList& ExportsNotaAvulsa();

// The exports that print bank slips from the host's receivables (RECEIVABLE keys,
// numbered from --first-slip N, else one past the highest slip number stored).
const QStringList& ExportsBoleto();

// The exports that print from the return screen (every return export is named so).
bool ExportDevolucao(const QString& exportacao);

// Runs "print EXPORT KEY... [--current KEY] [--given-number N]
// [--preview | --text FILE | --pdf FILE | --port P | --queue Q] [--property ID]"; a
// return export takes ID_DEVOLUCAO_CLIENTE keys and the rural property (the arguments
// after the command name): 0 when the run ended, normally or silently (the host
// takes a silent abort as the end of the run; a message box may have said why),
// 1 when an error stopped it (the error on `err`), 2 for a usage error or an
// export that does not print invoices, 3 or 4 for a missing library or export.
int PrintMain(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The same run for a screen's selection (`chaves`, the screen standing on `atual`,
// else on the first one), printed (numbered and marked) to the preview, from which
// the user sends the pages to the port or queue: messages, errors and the preview
// go to the user's dialogs (those installed), the run's own error text to `err`;
// returns as PrintMain.
int PrintFromScreen(const QString& exportacao, const QList<double>& chaves, std::optional<double> atual,
                    QTextStream& out, QTextStream& err);

// Whether the host runs on a display (not Qt's off-screen or minimal platform).
bool HasDisplay();

}  // namespace host
