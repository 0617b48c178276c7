#include "host/dbpackages/TARVO_FRO.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::TARVO_FRO {

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(
        QStringLiteral("TARVO_FRO.DESCRICAO_EQUIPAMENTO"), [](db::Connection& c, const std::vector<db::Value>& args) {
            ApoioRotinas::Aridade(args, 1, QStringLiteral("DESCRICAO_EQUIPAMENTO"));
            if (args[0].IsNull()) return db::Value();
            return ApoioRotinas::Escalar(
                c, QStringLiteral("SELECT DESCRICAO FROM \"TARVO_FRO.EQUIPAMENTO\" WHERE CODIGO_EQUIPAMENTO = :CODIGO"),
                ApoioRotinas::Parametros({{QStringLiteral("CODIGO"), args[0]}}));
        });
}

}  // namespace host::dbpackages::TARVO_FRO
