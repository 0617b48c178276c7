#include "host/dbpackages/PKG_DEVOLUCAO_CLIENTE_ITEM.h"

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Params.h"

namespace host::dbpackages::PKG_DEVOLUCAO_CLIENTE_ITEM {
namespace {

const QString kLotes = QStringLiteral(
    R"(SELECT NUMERO_LOTE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE" )"
    "WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :ITEM AND NUMERO_LOTE IS NOT NULL "
    "ORDER BY ID_DEVOLUCAO_CLIENTE_ITEM_LOTE");

db::Value NumeroLote(db::Connection& connection, const std::vector<db::Value>& args) {
    if (args.size() != 1)
        throw db::DatabaseError(QStringLiteral(
            "PLS-00306: wrong number or types of arguments in call to 'TARVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE'"));
    if (args[0].IsNull()) return {};
    db::Params params;
    params.Add(QStringLiteral("ITEM"), args[0]);
    db::NativeStatement st(connection, kLotes);
    st.Bind(params);
    QStringList lotes;
    while (st.Step()) {
        const QString lote = st.ColumnValue(0).AsString();
        if (!lotes.contains(lote)) lotes << lote;
    }
    if (lotes.isEmpty()) return {};
    return lotes.join(QStringLiteral(", "));
}

}  // namespace

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE"), NumeroLote);
}

}  // namespace host::dbpackages::PKG_DEVOLUCAO_CLIENTE_ITEM
