#pragma once
// TARVO_MAT.CNPJ(text) -> 'S' for a valid CNPJ, 'N' otherwise. The text may carry
// the mask's dots, slash and hyphen (blanks too); what remains must be 14 digits,
// not all the same, whose last two are the modulo-11 check digits of the first 12.
#include <QString>

namespace db {
class Connection;
}

namespace host::dbpackages::Cnpj {

bool Valido(const QString& cnpj);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::Cnpj
