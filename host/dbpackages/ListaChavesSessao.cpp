#include "host/dbpackages/ListaChavesSessao.h"

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::ListaChavesSessao {

namespace {

const QString kTabela = QStringLiteral("TARVO.CLAUSULA_IN");

}  // namespace

// The engine keeps a table's CREATE text with its opening words normalized to
// "CREATE TABLE", so the private copy is that text made temporary.
void Register(db::Connection& connection) {
    if (!connection.IsOpen()) return;
    db::NativeStatement definicao(
        connection, QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = :NOME"));
    db::Params nome;
    nome.Add(QStringLiteral("NOME"), kTabela);
    definicao.Bind(nome);
    if (!definicao.Step()) return;
    const QString criacao = definicao.ColumnValue(0).AsString();
    const QString prefixo = QStringLiteral("CREATE TABLE");
    if (!criacao.startsWith(prefixo)) return;
    connection.ExecuteNative(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS") + criacao.mid(prefixo.size()));
}

}  // namespace host::dbpackages::ListaChavesSessao
