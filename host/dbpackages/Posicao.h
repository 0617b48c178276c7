#pragma once
// The host database's function TARVO.POS(texto, procurado): the position (from 1)
// of the first occurrence of `procurado` in `texto`, 0 when it does not occur,
// NULL when either is NULL. It reads nothing, so the same arguments always give
// the same position. The stand-alone invoice layouts cut a receivable's
// instalment suffix ("-1") with it; a number without a hyphen gets 0, which
// SUBSTR reads as the first character, so the whole old number follows the new one.
#include "platform/db/Value.h"

namespace db {
class Connection;
}

namespace host::dbpackages::Posicao {

db::Value Pos(const db::Value& texto, const db::Value& procurado);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::Posicao
