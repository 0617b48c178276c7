#pragma once
// What a user types into a filter reaches the database only as data. A typed
// criterion is read with the dialect's own parser and accepted only when it is
// made of the listed columns, known parameters, literals, comparisons (= <> < <=
// > >= LIKE BETWEEN IN IS NULL), AND/OR/NOT, parentheses and a short list of
// functions; its literals leave the text and become bound parameters. Anything
// else (a sub-query, a second statement, an unlisted column or function, text
// that does not parse) is refused with a message that says why.
//
// The typed values of the filter builders are bound the same way: converted to
// the type of the column they are compared with, under a parameter name that no
// other parameter of the statement uses.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/db/Value.h"

namespace db {
class Field;
}

namespace U_CriterioSeguro {

class CriterioRecusado : public std::runtime_error {
public:
    explicit CriterioRecusado(const QString& motivo);
};

struct Parametro {
    QString nome;
    db::Value valor;
    db::ValueKind tipo = db::ValueKind::Null;
};

struct CriterioAceito {
    QString texto;                      // the criterion with its literals as parameters
    std::vector<Parametro> literais;    // the parameters made for them
};

// `colunas`: the columns the criterion may name; `parametros`: the parameters it
// may reference; `novoNome` gives a name for each literal. Throws CriterioRecusado.
CriterioAceito Valida(const QString& criterio, const QStringList& colunas, const QStringList& parametros,
                      const std::function<QString()>& novoNome);

// The first of "FILTRO_1", "FILTRO_2", ... that `usados` does not hold (any case).
QString NomeLivre(const QStringList& usados);

// `texto` as a value for a comparison with `campo`: a text column takes it as
// typed, a date column as a day written dd/mm/yyyy (otherwise `mensagemData` is
// shown as an error and the step ends silently), any other column converted to
// its type (an error names a text that is no number).
db::Value ValorParaCampo(const db::Field& campo, const QString& texto, const QString& mensagemData);
// The parameter type of a value compared with `campo`.
db::ValueKind TipoDoCampo(const db::Field& campo);

// The names of the parameters an Oracle statement uses, in order, once each.
QStringList ParametrosUsados(const QString& sql);

}  // namespace U_CriterioSeguro
