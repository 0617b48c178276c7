/*
 * Swaps the whole key list stored under one key for a new one.
 */
#include "host/screens/ListaChaves.h"

#include "platform/db/Connection.h"
#include "platform/db/Params.h"

namespace host {

void GravaListaChaves(db::Connection& conexao, int chave, const QList<double>& numeros) {
    db::Params p;
    p.Add(QStringLiteral("CHAVE"), chave);
    // The delete comes first, so an empty `numeros` just leaves the key without rows, and rows of
    // an earlier selection don't mix with the new ones.
    conexao.Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN WHERE CHAVE = :CHAVE"), p);
    for (double numero : numeros) {
        db::Params linha;
        linha.Add(QStringLiteral("CHAVE"), chave);
        linha.Add(QStringLiteral("NUMERO"), numero);
        conexao.Execute(QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :NUMERO)"), linha);
    }
}

}  // namespace host
