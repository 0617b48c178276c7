#pragma once
// What the host's database routines of the export orders and the client registry
// share: the argument check, application errors, fixed statements with bound
// values, sequences and the session clock, exact amounts and their apportionment,
// and copying a row under a new key. No routine commits: every write runs inside
// the caller's transaction.
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/db/Params.h"
#include "platform/db/Value.h"

namespace db {
class Connection;
}

namespace host::dbpackages::ApoioRotinas {

using Colunas = std::vector<std::pair<QString, db::Value>>;

// PLS-00306 naming the routine when a call brings another number of arguments.
void Aridade(const std::vector<db::Value>& args, std::size_t quantos, const QString& rotina);
// The error RAISE_APPLICATION_ERROR(-numero, texto) raises: "ORA-2xxxx: texto".
[[noreturn]] void ErroAplicacao(int numero, const QString& texto);

// Runs `passos` as one unit inside whatever transaction the caller holds: a failure
// undoes what they wrote (a savepoint) and is raised again; success commits nothing
// of the caller's.
void EmUmaUnidade(db::Connection& connection, const std::function<void()>& passos);

// Registers a procedure that runs as one unit (EmUmaUnidade).
using Procedimento = void (*)(db::Connection&, std::vector<db::Value>&);
void RegistraProcedimento(db::Connection& connection, const QString& nome, Procedimento procedimento);

// The first column of the first row of an engine statement (NULL without a row).
// Statement texts come from the routines' fixed lists; values are always bound.
db::Value Escalar(db::Connection& connection, const QString& sql, const db::Params& params = {});
// Whether an engine statement gives a row.
bool Existe(db::Connection& connection, const QString& sql, const db::Params& params = {});
// Every row's first column.
std::vector<db::Value> Coluna(db::Connection& connection, const QString& sql, const db::Params& params = {});
db::Params Parametros(const Colunas& valores);

// The next value of a sequence named in the code ("TARVO_VEN.SQ_PEDIDO").
db::Value ProximoValor(db::Connection& connection, const QString& sequencia);
// SYSDATE of the session (the clock the connection's SQL reads).
db::Value Agora(db::Connection& connection);

// A number held exactly at `casas` decimal places as an integer count of those
// units (12.345 at 2 places is 1235: rounded half away from zero); NULL is 0.
std::int64_t Escalonado(const db::Value& valor, int casas);
db::Value DeEscalonado(std::int64_t unidades, int casas);
// a x b exactly, rounded half away from zero to `casas` places, in those units
// (each factor is taken at 6 decimal places).
std::int64_t Multiplica(const db::Value& a, const db::Value& b, int casas);
// A whole number as its digits ("20002", not "20002.0").
QString Inteiro(const db::Value& valor);

// Splits `total` units over the weights: each part is its proportional share cut to
// whole units, and what the cuts leave goes to the heaviest weight (the first of
// equals), so the parts always add up to the total. With no weight at all every
// part weighs the same.
std::vector<std::int64_t> Rateia(std::int64_t total, const std::vector<std::int64_t>& pesos);

// Inserts a copy of the row of `tabela` whose `chave` is `chaveAntiga`, with the
// columns of `trocas` set to their values (the new key among them). The column list
// is the table's own, read from the engine's catalogue.
void CopiaLinha(db::Connection& connection, const QString& tabela, const QString& chave, const db::Value& chaveAntiga,
                const Colunas& trocas);

}  // namespace host::dbpackages::ApoioRotinas
