#include "host/dbpackages/PKG_NOTA_SAIDA.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

namespace host::dbpackages::PKG_NOTA_SAIDA {
namespace {

using namespace ApoioRotinas;

db::Value DataFaturamento(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("DATA_FATURAMENTO"));
    const db::Value data = Escalar(connection, QStringLiteral(R"(SELECT DATA_FATURAMENTO FROM "TARVO_VEN.PARAMETROS"
 WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO IS NOT NULL)"),
                                   Parametros({{QStringLiteral("EMPRESA"), args[0]}}));
    if (data.IsNull()) throw db::DatabaseError(QStringLiteral("ORA-01403: no data found"));
    return data;
}

}  // namespace

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO"), DataFaturamento);
}

}  // namespace host::dbpackages::PKG_NOTA_SAIDA
