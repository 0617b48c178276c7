#pragma once
// TARVO_MAT.CNPJ(text) -> 'S' for a valid CNPJ, 'N' otherwise. The text may carry
// the mask's dots, slash and hyphen (blanks too); what remains must be 14
// characters, not all the same: 12 digits or letters (a lower-case letter counts
// as its capital) and the two modulo-11 check digits of those 12.
#include <QString>

namespace db {
class Connection;
}

namespace host::dbpackages::Cnpj {

bool Valido(const QString& cnpj);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::Cnpj
