#pragma once
// TARVO.FORMATA_CNPJ(text) -> "99.999.999/9999-99" and TARVO.FORMATA_CPF(text) ->
// "999.999.999-99", from the text's digits (an alphanumeric CNPJ from its 14
// letters and digits, in capitals). A text whose digits are not exactly 14 (CNPJ)
// or 11 (CPF) comes back as it was given, so nothing stored is lost in a listing;
// NULL stays NULL.
#include "platform/db/Value.h"

namespace db {
class Connection;
}

namespace host::dbpackages::FormataDocumento {

db::Value Cnpj(const db::Value& texto);
db::Value Cpf(const db::Value& texto);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::FormataDocumento
