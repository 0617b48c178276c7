#pragma once
// TARVO.VALIDA_PIS(text) -> 1 for a valid PIS/PASEP number, 0 otherwise. The
// text may carry the mask's dots and hyphen; what remains must be 11 digits, not
// all the same, the last the modulo-11 check digit of the first ten with the
// weights 3 2 9 8 7 6 5 4 3 2 (a remainder under 2 gives 0).
#include <QString>

namespace db {
class Connection;
}

namespace host::dbpackages::ValidaPis {

bool Valido(const QString& pis);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::ValidaPis
