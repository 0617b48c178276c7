#include "host/dbpackages/PKG_MOVIMENTO_CONTRATO_CAMBIO.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::PKG_MOVIMENTO_CONTRATO_CAMBIO {
namespace {

using namespace ApoioRotinas;

const QString kPacote = QStringLiteral("TARVO_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.");

// The movement left out: a new one (NULL) leaves out none.
db::Value Excluido(const db::Value& movimento) { return movimento.IsNull() ? db::Value(-1) : movimento; }

db::Value SaldoContrato(db::Connection& c, const std::vector<db::Value>& args) {
    Aridade(args, 2, QStringLiteral("RETORNA_SALDO_CONTRATO"));
    const db::Params p = Parametros({{QStringLiteral("C"), args[1]}, {QStringLiteral("M"), Excluido(args[0])}});
    if (args[1].IsNull() || !Existe(c, QStringLiteral(R"(SELECT 1 FROM "TARVO_FIN.CONTRATO_CAMBIO" WHERE ID_CONTRATO_CAMBIO = :C)"), p))
        return {};
    const std::int64_t contratado = Escalonado(
        Escalar(c, QStringLiteral(R"(SELECT VALOR_CONTRATO FROM "TARVO_FIN.CONTRATO_CAMBIO" WHERE ID_CONTRATO_CAMBIO = :C)"), p), 2);
    const std::int64_t vinculado = Escalonado(Escalar(c, QStringLiteral(R"(SELECT SUM(VALOR) FROM "TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO"
 WHERE ID_CONTRATO_CAMBIO = :C AND ID_MOVIMENTO_CONTRATO_CAMBIO <> :M)"), p), 2);
    return DeEscalonado(contratado - vinculado, 2);
}

// The invoice's value less its other movements; with a date, only those linked
// on or before it. NULL for an invoice that does not exist.
db::Value SaldoInvoice(db::Connection& c, const db::Value& movimento, const db::Value& invoice, const db::Value* data) {
    const db::Params p = Parametros({{QStringLiteral("I"), invoice},
                                     {QStringLiteral("M"), Excluido(movimento)},
                                     {QStringLiteral("D"), data ? *data : db::Value()}});
    if (invoice.IsNull() || !Existe(c, QStringLiteral(R"(SELECT 1 FROM "TARVO_VEN.INVOICE" WHERE ID_INVOICE = :I)"), p)) return {};
    std::int64_t valor = 0;
    for (const db::Value& item : Coluna(c, QStringLiteral(R"(SELECT CP.QUANTIDADE * CP.VALOR FROM "TARVO_VEN.CONTAINER" C
  JOIN "TARVO_VEN.CONTAINER_PRODUTO" CP ON CP.ID_CONTAINER = C.ID_CONTAINER WHERE C.ID_INVOICE = :I)"), p))
        valor += Escalonado(item, 2);
    const QString vinculado = QStringLiteral(R"(SELECT SUM(VALOR) FROM "TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO"
 WHERE ID_INVOICE = :I AND ID_MOVIMENTO_CONTRATO_CAMBIO <> :M)");
    const QString ate = QStringLiteral(" AND COALESCE(DATA_MOVIMENTO, CAST(DATA_CRIACAO AS INTEGER)) <= :D");
    valor -= Escalonado(Escalar(c, data ? vinculado + ate : vinculado, p), 2);
    return DeEscalonado(valor, 2);
}

db::Value SaldoAplicacao(db::Connection& c, const std::vector<db::Value>& args) {
    Aridade(args, 2, QStringLiteral("RETORNA_SALDO_APLICACAO"));
    return SaldoInvoice(c, args[1], args[0], nullptr);
}

db::Value SaldoFinanceiro(db::Connection& c, const std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("RETORNA_SALDO_INVOICE_FINANC"));
    return SaldoInvoice(c, args[0], args[1], &args[2]);
}

db::Value SaldoInvoiceOperacao(db::Connection& c, const std::vector<db::Value>& args) {
    Aridade(args, 4, QStringLiteral("RETORNA_SALDO_INVOICE"));
    return SaldoInvoice(c, args[0], args[1], &args[2]);
}

}  // namespace

void Register(db::Connection& connection) {
    db::Routines& r = connection.Routines();
    r.AddFunction(kPacote + QStringLiteral("RETORNA_SALDO_CONTRATO"), SaldoContrato);
    r.AddFunction(kPacote + QStringLiteral("RETORNA_SALDO_APLICACAO"), SaldoAplicacao);
    r.AddFunction(kPacote + QStringLiteral("RETORNA_SALDO_INVOICE_FINANC"), SaldoFinanceiro);
    r.AddFunction(kPacote + QStringLiteral("RETORNA_SALDO_INVOICE"), SaldoInvoiceOperacao);
}

}  // namespace host::dbpackages::PKG_MOVIMENTO_CONTRATO_CAMBIO
