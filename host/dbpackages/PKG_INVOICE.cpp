#include "host/dbpackages/PKG_INVOICE.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::PKG_INVOICE {
namespace {

using namespace ApoioRotinas;

db::Value RateioDespesas(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("RATEIO_DESPESAS_INVOICE"));
    const db::Value invoice = args[0];
    const db::Params params = Parametros({{QStringLiteral("CONTA"), args[1]}, {QStringLiteral("NOTA"), args[2]}});
    const std::vector<db::Value> custos = Coluna(connection, QStringLiteral(R"(SELECT VALOR FROM "TARVO_MAT.NOTA_ENTRADA_CUSTO"
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_CONTA_CONTABIL = :CONTA)"), params);
    if (custos.empty() || invoice.IsNull()) return {};
    std::int64_t custo = 0;
    for (const db::Value& v : custos) custo += Escalonado(v, 2);

    db::NativeStatement st(connection, QStringLiteral(R"(SELECT NI.ID_INVOICE,
       (SELECT SUM(CP.PESO_EXPEDIDO) FROM "TARVO_VEN.CONTAINER" C
          JOIN "TARVO_VEN.CONTAINER_PRODUTO" CP ON CP.ID_CONTAINER = C.ID_CONTAINER
         WHERE C.ID_INVOICE = NI.ID_INVOICE)
  FROM "TARVO_MAT.NOTA_ENTRADA_INVOICE" NI WHERE NI.SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY NI.ID_INVOICE)"));
    st.Bind(Parametros({{QStringLiteral("NOTA"), args[2]}}));
    std::vector<db::Value> invoices;
    std::vector<std::int64_t> pesos;
    while (st.Step()) {
        invoices.push_back(st.ColumnValue(0));
        pesos.push_back(Escalonado(st.ColumnValue(1), 3));
    }
    const std::vector<std::int64_t> partes = Rateia(custo, pesos);
    for (std::size_t i = 0; i < invoices.size(); ++i)
        if (invoices[i].AsFloat() == invoice.AsFloat()) return DeEscalonado(partes[i], 2);
    return {};
}

}  // namespace

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE"), RateioDespesas);
}

}  // namespace host::dbpackages::PKG_INVOICE
