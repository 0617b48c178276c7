#include "host/dbpackages/CprFuncoes.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::CprFuncoes {
namespace {

using namespace ApoioRotinas;

db::Value ConverteValorUnidade(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("CONVERTE_VALOR_UNIDADE"));
    const db::Value preco = Escalar(connection, QStringLiteral(R"(SELECT V.VALOR
  FROM "TARVO_AGR.CULTURA" C JOIN "TARVO_FIN.INDICE_VALOR" V ON V.CODIGO_INDICE = C.CODIGO_INDICE
 WHERE C.ID_CULTURA = :CULTURA AND V.DATA <= :DATA_BASE
 ORDER BY V.DATA DESC LIMIT 1)"),
                                    Parametros({{QStringLiteral("CULTURA"), args[0]},
                                                {QStringLiteral("DATA_BASE"), args[2]}}));
    if (preco.IsNull() || preco.AsFloat() == 0) return 0.0;
    return (args[1].IsNull() ? 0.0 : args[1].AsFloat()) / preco.AsFloat();
}

}  // namespace

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE"), ConverteValorUnidade);
}

}  // namespace host::dbpackages::CprFuncoes
