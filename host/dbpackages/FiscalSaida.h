#pragma once
// The host database's functions the load-list forms call besides those of
// NotaSaidaFuncoes (the invoice's codes and its tax totals as stored with it):
//   TARVO_FIS.ALIQUOTA_ICMS (invoice key)  the highest rate of its ICMS summary
//                                   (0 without summary rows)
//   TARVO_FIN.VALOR_INDICE (index, date)  the index's value on the latest date not
//                                   after the date (NULL without one)
// A call with the wrong number of arguments raises PLS-00306.
namespace db {
class Connection;
}

namespace host::dbpackages::FiscalSaida {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::FiscalSaida
