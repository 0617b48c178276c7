#pragma once
// TARVO.SO_NUMERO(text) -> the text's digits 0 to 9, in order (a masked CNPJ,
// CPF or postal code as bare digits); NULL for NULL or a text without a digit,
// since an empty text is NULL to the server.
#include "platform/db/Value.h"

namespace db {
class Connection;
}

namespace host::dbpackages::SoNumero {

db::Value Digitos(const db::Value& texto);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::SoNumero
