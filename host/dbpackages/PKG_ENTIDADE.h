#pragma once
// The host database's package TARVO_VEN.PKG_ENTIDADE: efetivar_pre_cadastro_cliente
// (id) turns a pending client pre-registration into an entity. The entity takes
// the pre-registration's name, document, address and contacts under the next
// entity id; the pre-registration row then holds that id in ID_ENTIDADE and is no
// longer pending (SITUACAO 'E', with who converted it and when). The conversion
// is one unit: a row that is not pending, or whose document another entity
// already holds, is refused and nothing is written. Its work is committed with
// the block that calls it (a call outside a transaction commits when the block
// ends; the registry's own block ends with COMMIT): the engine's block keeps a
// savepoint that a commit inside a procedure would end under it.
//
// pa_calcular_dv_11_a(numero) is the modulus-11 check digit of a string of digits
// (weights 2 to 11 from the right, repeating; a remainder of 0 or 1 gives 0),
// Null for Null; a character that is not a digit is an error.
namespace db {
class Connection;
class Value;
}

namespace host::dbpackages::PKG_ENTIDADE {

void Register(db::Connection& connection);
db::Value DigitoModulo11(const db::Value& numero);

}  // namespace host::dbpackages::PKG_ENTIDADE
