#include "host/dbpackages/Posicao.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Routines.h"

namespace host::dbpackages::Posicao {

db::Value Pos(const db::Value& texto, const db::Value& procurado) {
    if (texto.IsNull() || procurado.IsNull()) return {};
    return int(texto.AsString().indexOf(procurado.AsString()) + 1);
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO.POS"), [](db::Connection&, const std::vector<db::Value>& args) {
        if (args.size() != 2)
            throw db::DatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'POS'"));
        return Pos(args[0], args[1]);
    });
}

}  // namespace host::dbpackages::Posicao
