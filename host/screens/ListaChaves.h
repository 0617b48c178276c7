#pragma once
// The user's selection reaches the screens' statements through the key list
// TARVO.CLAUSULA_IN: each list is the rows under one key.
#include <QList>

namespace db {
class Connection;
}

namespace host {

// Replaces the rows under `chave` by one row for each of `numeros`, in order.
void GravaListaChaves(db::Connection& conexao, int chave, const QList<double>& numeros);

}  // namespace host
