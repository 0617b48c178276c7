#include "host/dbpackages/FinanceiroFuncoes.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::FinanceiroFuncoes {
namespace {

using namespace ApoioRotinas;

struct Titulo {
    bool existe = false;
    std::int64_t valor = 0, pago = 0;
};

Titulo LeTitulo(db::Connection& connection, const db::Value& titulo) {
    Titulo t;
    const db::Params params = Parametros({{QStringLiteral("TITULO"), titulo}});
    db::NativeStatement st(
        connection, QStringLiteral(R"(SELECT VALOR FROM "TARVO_FIN.TITULO_PAGAR" WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO)"));
    st.Bind(params);
    if (!st.Step()) return t;
    t.existe = true;
    t.valor = Escalonado(st.ColumnValue(0), 2);
    for (const db::Value& pagamento : Coluna(
             connection,
             QStringLiteral(R"(SELECT VALOR FROM "TARVO_FIN.TITULO_PAGAR_BAIXA" WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO)"), params))
        t.pago += Escalonado(pagamento, 2);
    return t;
}

db::Value ValorPago(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("VALOR_PAGO"));
    const Titulo t = LeTitulo(connection, args[0]);
    return t.existe ? DeEscalonado(t.pago, 2) : db::Value();
}

db::Value ValorAberto(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("VALOR_ABERTO"));
    const Titulo t = LeTitulo(connection, args[0]);
    return t.existe ? DeEscalonado(t.valor - t.pago, 2) : db::Value();
}

db::Value ValorRecebimentoMoeda(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("VALOR_RECEBIMENTO_MOEDA"));
    db::NativeStatement st(connection, QStringLiteral(
        R"(SELECT VALOR, VALOR_TAXA_CAMBIO FROM "TARVO_FIN.RECEBIMENTO_FATURA" WHERE ID_RECEBIMENTO_FATURA = :RECEBIMENTO)"));
    st.Bind(Parametros({{QStringLiteral("RECEBIMENTO"), args[0]}}));
    if (!st.Step() || st.ColumnValue(1).IsNull()) return {};
    return DeEscalonado(Multiplica(st.ColumnValue(0), st.ColumnValue(1), 2), 2);
}

}  // namespace

void Register(db::Connection& connection) {
    db::Routines& routines = connection.Routines();
    routines.AddFunction(QStringLiteral("TARVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO"), ValorPago);
    routines.AddFunction(QStringLiteral("TARVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"), ValorAberto);
    routines.AddFunction(QStringLiteral("TARVO_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA"), ValorRecebimentoMoeda);
}

}  // namespace host::dbpackages::FinanceiroFuncoes
