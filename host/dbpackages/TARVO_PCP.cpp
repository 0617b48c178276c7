#include "host/dbpackages/TARVO_PCP.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"

namespace host::dbpackages::TARVO_PCP {
namespace {

// The first container of the order (in the order they were loaded) decides: the
// containers of one order all belong to the same sale.
db::Value NumeroContrato(db::Connection& connection, const db::Value& notaSaida) {
    if (notaSaida.IsNull()) return {};
    db::Params params;
    params.Add(QStringLiteral("NOTA"), notaSaida.AsFloat());
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT I.NUMERO_CONTRATO
  FROM "TARVO_MAT.NOTA_SAIDA" N, "TARVO_VEN.CONTAINER" C, "TARVO_VEN.INVOICE" I
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA
   AND C.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
   AND I.ID_INVOICE = C.ID_INVOICE
 ORDER BY C.ID_CONTAINER
 LIMIT 1)"));
    st.Bind(params);
    return st.Step() ? st.ColumnValue(0) : db::Value();
}

}  // namespace

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(
        QStringLiteral("TARVO_PCP.NUMERO_CONTRATO"), [](db::Connection& c, const std::vector<db::Value>& args) {
            if (args.size() != 1)
                throw db::DatabaseError(
                    QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'NUMERO_CONTRATO'"));
            return NumeroContrato(c, args[0]);
        });
}

}  // namespace host::dbpackages::TARVO_PCP
