#include "host/dbpackages/SoNumero.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::SoNumero {
namespace {

db::Value Digitos(db::Connection&, const std::vector<db::Value>& args) {
    ApoioRotinas::Aridade(args, 1, QStringLiteral("SO_NUMERO"));
    if (args[0].IsNull()) return {};
    QString digitos;
    for (QChar c : args[0].AsString())
        if (c >= u'0' && c <= u'9') digitos.append(c);
    // An empty text is NULL, as the server has it.
    if (digitos.isEmpty()) return {};
    return digitos;
}

}  // namespace

void Register(db::Connection& connection) { connection.Routines().AddFunction(QStringLiteral("TARVO.SO_NUMERO"), Digitos); }

}  // namespace host::dbpackages::SoNumero
