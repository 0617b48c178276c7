#pragma once
// Routines of the agricultural credit:
//   TARVO_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE (crop id, amount, base date)  the
//       quantity of the crop's unit the amount buys at the base date: the amount
//       divided by the unit's price, the value of the crop's index
//       (TARVO_AGR.CULTURA.CODIGO_INDICE) in force on that date (the latest
//       TARVO_FIN.INDICE_VALOR row on or before it); 0 when the crop has no index,
//       the index no value by then, or the value is 0; NULL amount is 0.
namespace db {
class Connection;
}

namespace host::dbpackages::CprFuncoes {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::CprFuncoes
