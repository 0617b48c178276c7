#pragma once
// What every print layout family of the library shares besides its position
// tables: the connection its statements run on, the item-limit message, and the
// rule that an invoice that fails never reaches paper.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "platform/db/Value.h"

#include "platform/sys/Abort.h"

namespace db {
class DataSet;
class Database;
}
namespace print {
class TextPrinter;
}

namespace U_Layouts {

// The library's connection "Data_Base" (the data module's Database1), on which
// the layouts create their own queries; it is the host's session, so a commit
// there commits the host's work too.
db::Database& Data_Base();

// The text of the item limit.
inline const QString kMaisItens = QStringLiteral("A nota possui mais itens que o permitido!");

// The silent stop of the item limit. Unlike every other failure of an invoice,
// it hands what was composed of the invoice to the printer: the user was told,
// and the form shows where the items ran out.
class LimiteItens : public Abort {};
// Shows the item-limit message and stops the run with LimiteItens.
[[noreturn]] void ParaNoLimiteItens();

// One invoice of a document that holds several. When `nota` fails (an error or a
// silent stop other than the item limit), the pages after the first `anteriores`
// (those of the invoices before it) are dropped: an invoice whose mark did not
// commit never reaches paper with a number the database does not hold for it,
// while the invoices marked before it still print. The failure goes on.
void NotaDoDocumento(print::TextPrinter& rd, int anteriores, const std::function<void()>& nota);

// Runs `passo` in a transaction of the library's connection: its own, committed
// when `passo` ends (unless a statement of it already did) and rolled back when it
// fails, or the one already open, which its owner ends.
void EmTransacao(const std::function<void()>& passo);

// The six address columns of a header statement taken from a rural property's row
// (endereco, bairro, inscricao_produtor, cidade, cep, uf), each a parameter under
// its alias (":PROPRIEDADE_ENDERECO_CLIENTE ENDERECO_CLIENTE,"): the values are
// added to `valores` to be bound, never spliced into the statement's text.
QStringList ColunasPropriedade(const db::DataSet& propriedade, QList<std::pair<QString, db::Value>>& valores);

// "Data Vencimento: " and the due dates of an invoice's receivables, one row a
// distinct date as the database groups them: the first date alone when its
// group's highest row number is 1 or less (the label alone without receivables),
// else every date after " / ", in the rows' order. `programa` tags the statement.
QString LinhaVencimentos(double empresa, double sequencial, const QString& programa);

// The digits as stored laid out as 99.999.999/9999-99 or 999.999.999-99; missing
// digits leave their places empty, so an empty text keeps only the separators.
QString MascaraCnpj(const QString& cgc);
QString MascaraCpf(const QString& cgc);
// The carrier's tax id by its person type ('J' 99.999.999/9999-99, 'F'
// 999.999.999-99); a stored "." and any other type as stored. A tax id without
// any digit prints blank rather than stopping the run.
QString CnpjTransportadora(const QString& tipoPessoa, const QString& cgc);
// The Caspiro forms' packaging declaration, ending with the plant's place for
// returning empty packages (setting Caspiro/LocalDevolucaoEmbalagem).
QString DeclaracaoEmbalagem();
// The operation code as printed: the first character of the trimmed code, ".",
// then its characters 2 to 16.
QString CodigoNatureza(const QString& codigo);

}  // namespace U_Layouts
