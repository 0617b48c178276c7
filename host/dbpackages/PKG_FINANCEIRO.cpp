#include "host/dbpackages/PKG_FINANCEIRO.h"

#include <cmath>

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::PKG_FINANCEIRO {
namespace {

using namespace ApoioRotinas;

// Days count from 30/12/1899, a Saturday: day 0 of every week is a Saturday and
// day 1 a Sunday.
bool FimDeSemana(double dia) {
    const auto resto = std::int64_t(std::fmod(dia, 7.0) + 7) % 7;
    return resto == 0 || resto == 1;
}

bool Feriado(db::Connection& connection, const db::Value& empresa, double dia) {
    return Existe(connection,
                  QStringLiteral(R"(SELECT 1 FROM "TARVO_FIN.FERIADO" WHERE CODIGO_EMPRESA = :EMPRESA AND DATA >= :DATA AND DATA < :DATA + 1)"),
                  Parametros({{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("DATA"), dia}}));
}

}  // namespace

// A calendar holds a finite number of holidays, so the loop always reaches a
// working day.
db::Value VencimentoProrrogado(db::Connection& connection, const db::Value& empresa, const db::Value& data) {
    if (data.IsNull()) return {};
    double dia = std::floor(data.AsFloat());
    while (FimDeSemana(dia) || Feriado(connection, empresa, dia)) dia += 1;
    return db::Value::FromDays(dia);
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO"),
                                      [](db::Connection& c, const std::vector<db::Value>& args) {
                                          Aridade(args, 2, QStringLiteral("VENCIMENTO_PRORROGADO"));
                                          return VencimentoProrrogado(c, args[0], args[1]);
                                      });
}

}  // namespace host::dbpackages::PKG_FINANCEIRO
