#pragma once
// The statements that the list and record forms rewrite carry two marker lines:
// a search or filter replaces what lies between "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */", and a title click replaces everything from the ORDER BY
// marker to the end. Column names reach these texts only from the grid's own
// fields, quoted, never from typed text.
#include <QString>

#include "platform/db/Lines.h"

namespace C_ClausulaSQL {

extern const QString MARCA_WHERE;
extern const QString MARCA_ORDER_BY;

// When the WHERE marker is added to a statement that is about to get its first
// ORDER BY marker: the record forms add it when no ORDER BY marker was found, the
// list forms when the statement has no WHERE marker at all.
enum class MarcaWhere { SemOrderBy, SemWhere };

// Drops the last ORDER BY marker line and every line after it, adds the WHERE
// marker as marcaWhere says, then the ORDER BY marker and "ORDER BY "campo""
// followed by direcao (" ASC", " DESC", or nothing).
void OrdenaPorCampo(db::Lines& sql, const QString& campo, const QString& direcao, MarcaWhere marcaWhere);

// The older list's sort: the same column clicked again toggles between ascending
// and descending (the direction is read from its comment in the text); a statement
// without the ORDER BY marker is wrapped once in "SELECT * FROM (" ... ") X".
void OrdenaAlternando(db::Lines& sql, const QString& campo);

}  // namespace C_ClausulaSQL
