#pragma once
// The host database's functions of an outgoing invoice and the index value its
// forms call:
//   TARVO_VEN.CODIGO_NATUREZA, TARVO_VEN.DESCRICAO_NATUREZA (invoice key)
//                                   its operation code and that code's description
//   TARVO_FIS.ALIQUOTA_ICMS, TARVO_FIS.BASE_ICMS, TARVO_FIS.VALOR_ICMS (invoice key)
//                                   highest rate, base and tax of its ICMS summary
//   TARVO_FIS.VALOR_IPI (invoice key)  the IPI of its items
//   TARVO_FIN.VALOR_INDICE (index, date)  the index's value on the latest date not
//                                   after the date (NULL without one)
// Amounts of an invoice without summary or items are 0; an unknown invoice gives
// NULL codes. A call with the wrong number of arguments raises PLS-00306.
namespace db {
class Connection;
}

namespace host::dbpackages::FiscalSaida {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::FiscalSaida
