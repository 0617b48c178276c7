#pragma once
// The trade-bill (duplicata) exports of the invoiced-notes screen as the host
// runs them: the keys they read, where the text-file bills go, and the commit
// the layouts leave to the host.
#include <QList>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

namespace db {
class Connection;
}
namespace print {
class TextPrinter;
}

namespace host {

class TF_Nota_Faturada;

// The five trade-bill exports.
bool ExportDuplicata(const QString& exportacao);
// The three that write a text file and hand it to the printer themselves.
bool DuplicataEmArquivo(const QString& exportacao);

// Files the keys for a trade-bill run under `chave` of the key list: 0 (the
// default) the invoices, which the screen's Caspiro statement reads under key 1
// too; 2 the receivables of the Varnique form. The screen stands on the current
// invoice (or the first that exists); false, told on `err`, when a key is
// refused.
bool SelecionaDuplicatas(TF_Nota_Faturada& tela, db::Connection& conexao, int chave, const QList<double>& chaves,
                         std::optional<double> atual, QTextStream& err);

// Where the text-file bills go: the port or queue of the command line, or, with
// `texto`, that file, emptied first, which then receives a copy of the bytes
// instead of a printer. Without any, the component's own settings.
void DestinoDoArquivo(print::TextPrinter& rd, const QString& texto, const QString& porta, const QString& fila);

// Runs the export in a transaction of the session and commits it afterwards,
// also when the run ends in an error: the layouts mark the bills the printer
// took without committing, and those marks stand.
void ChamaEConfirma(db::Connection& conexao, const std::function<void()>& chama);

}  // namespace host
