#pragma once
// TARVO_FRO.DESCRICAO_EQUIPAMENTO(code) -> the description of a vehicle or other
// equipment of the fleet; NULL for NULL or an unknown code.
namespace db {
class Connection;
}

namespace host::dbpackages::TARVO_FRO {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::TARVO_FRO
