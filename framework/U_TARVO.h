#pragma once
// Plain routines that every unit calls for what the host database and the
// workstation know, and for a few text and format helpers. The unit keeps no state.
#include <QString>

#include "platform/db/Value.h"

namespace U_TARVO {

// ---------------------------------------------------------------------------
// Text, format and workstation routines. None touches the database.
// ---------------------------------------------------------------------------

// "Janeiro" to "Dezembro" for 1 to 12; empty for any other number.
QString NomeMes(int mes);

// Every occurrence of `antigo`, left to right; a replacement is never rescanned.
// An empty `antigo` leaves the text as it is.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);

// A multi-line text on one line: each line (split at CR, LF or CR LF) trimmed and
// followed by one blank, the whole trimmed at the end. An empty line therefore
// leaves one more blank between its neighbours.
QString JuntaLinhas(const QString& texto);

// The digits of the text, as a number written with at least 14 (CPF: 11) digits,
// laid out as 99.999.999/9999-99 (999.999.999-99); a longer number keeps its first
// 14 (11) digits. The result is also written back into the argument. A text
// without any digit raises the conversion error and leaves the argument alone.
QString FormataCNPJ(QString& texto);
QString FormataCPF(QString& texto);

// True when every character is an ASCII letter, a digit, "_", "." or "-".
bool CaracteresEmailValidos(const QString& texto);
// An empty address is allowed. Otherwise: a non-empty local part before the first
// "@", a domain of at least 5 characters after it with a "." that is not among its
// last two characters, and only CaracteresEmailValidos characters on both sides.
bool ValidaEmail(const QString& endereco);

db::Value Iif(const db::Value& condicao, const db::Value& seVerdadeiro, const db::Value& seFalso);

// The workstation's temporary folder, without a trailing separator.
QString PastaTemporaria();

// Check digits of a state taxpayer registration for its state ("SP", "MG", ...):
// 0 = valid, 1 = invalid; never raises. "ISENTO" (exempt) is valid everywhere.
// A state code outside the federal units reaches no rule and gives 0.
int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf);

}  // namespace U_TARVO
