#include "host/dbpackages/SoNumero.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::SoNumero {

db::Value Digitos(const db::Value& texto) {
    if (texto.IsNull()) return {};
    QString digitos;
    for (QChar c : texto.AsString())
        if (c >= u'0' && c <= u'9') digitos += c;
    if (digitos.isEmpty()) return {};
    return digitos;
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO.SO_NUMERO"),
                                      [](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          ApoioRotinas::Aridade(args, 1, QStringLiteral("SO_NUMERO"));
                                          return Digitos(args[0]);
                                      });
}

}  // namespace host::dbpackages::SoNumero
