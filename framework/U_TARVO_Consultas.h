#pragma once
// The statements the shared database routines run, whichever connection they run
// on: the older family's "Data_Base" (U_TARVO) and the newer family's own
// connection (U_TARVO7) build the same texts and keep the same checks, so a name
// refused by one is refused by the other.
//
// Every routine makes its query through the given factory and lets it go before
// returning, also when the statement fails. Table, column and sequence names are
// accepted only as identifiers (SCHEMA.NAME, a table with its alias, lists of
// these); anything else is refused with an error naming it before any statement
// is built. Values are always bound. Nothing here commits.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/Params.h"
#include "platform/db/Value.h"

namespace db {
class DataSet;
class Query;
}  // namespace db

namespace U_TARVO_Consultas {

// A new query, with no text yet, on the connection the routines run on.
using Conexao = std::function<std::unique_ptr<db::Query>()>;

// How a value reaches its parameter: as its text (the database converts it to
// the column's type) or with its own type.
enum class Vinculo { Texto, ProprioTipo };

// One name; `papel` says what it names in the error.
QString Nome(const QString& texto, const char* papel);
// A comma-separated list of names.
QString ListaNomes(const QString& texto, const char* papel);
// Tables of a FROM clause: names, each optionally followed by its alias.
QString ListaTabelas(const QString& texto);

// The first column of the first row (opening the query), Null when there is none.
db::Value PrimeiroValor(db::Query& q);

// SELECT coluna FROM tabela WHERE colunaChave = :1, and "AND (condicao)" as a
// second line when given; `condicao` is SQL text from code, never typed by a user.
db::Value BuscaCampo(const Conexao& conexao, const QString& tabela, const QString& coluna, const QString& colunaChave,
                     const db::Value& valorChave, const QString& condicao, Vinculo chave);
// The same over a list of columns, the key with its own type: one in-out
// parameter per column, named after it, typed as it, holding its value as text
// (empty for NULL); nothing when there is no row.
std::unique_ptr<db::Params> BuscaCampos(const Conexao& conexao, const QString& tabela, const QString& colunas,
                                        const QString& colunaChave, const db::Value& valorChave, const QString& condicao);
db::Value LeConfiguracao(const Conexao& conexao, const QString& coluna);
// Any failure of the statement becomes "Sequence <trimmed name> não existe!".
double ProximoSequencial(const Conexao& conexao, const QString& sequencia);
// Nothing when there is no logo or anything fails.
std::optional<QImage> LogotipoEmpresa(const Conexao& conexao);
QString UsuarioAtual(const Conexao& conexao);
// As an integer field reads it: no current company is 0.
db::Value EmpresaAtual(const Conexao& conexao);
QDateTime DataHoraServidor(const Conexao& conexao);

// Key lists of TARVO.CLAUSULA_IN.
void ApagaClausulaIn(const Conexao& conexao, int chave);
// The column a value goes to: "NUMERO ) ", "DATA )" or "CARACTER ) "; raises
// "Tipo de dado inválido!" for any other kind of value.
QString ColunaClausulaIn(const db::Value& valor);
// Checks the value's kind before touching the database.
void InsereClausulaIn(const Conexao& conexao, int chave, const db::Value& valor, Vinculo dados);

// Whether the current record shows a change: a modified blob (any state), an
// edited field whose text differs from the value read, a non-null field of a new
// record. False for a missing, closed or empty dataset.
bool RegistroAlterado(const db::DataSet* dataSet);

}  // namespace U_TARVO_Consultas
