#pragma once
// TARVO.SO_NUMERO(text) -> the text's digits alone, in order ("12.345.678/0001-95"
// -> "12345678000195"); NULL for NULL or a text without digits.
namespace db {
class Connection;
}

namespace host::dbpackages::SoNumero {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::SoNumero
