#pragma once
// TARVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(company, date) -> date: the due
// date a payment really falls on. A Saturday, a Sunday or a holiday of the
// company's calendar (TARVO_FIN.FERIADO) moves to the next day that is none of
// them; any other day comes back as given, without its time. NULL stays NULL.
#include "platform/db/Value.h"

namespace db {
class Connection;
}

namespace host::dbpackages::PKG_FINANCEIRO {

db::Value VencimentoProrrogado(db::Connection& connection, const db::Value& empresa, const db::Value& data);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_FINANCEIRO
