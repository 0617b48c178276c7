#pragma once
// The host database's function tarvo.formata_rg_inscricao(inscricao, tipo_pessoa,
// uf): the state registration (or, for a person, the identity document) of a
// client as printed on an invoice.
//  - NULL or blank: NULL; "ISENTO" in any case: "ISENTO".
//  - A person (tipo_pessoa other than 'J'): the identity document as stored, trimmed.
//  - A company: its digits laid out by its state's mask when the state has one and
//    the count of digits fits it; otherwise the registration as stored, trimmed.
#include <QString>

#include "platform/db/Value.h"

namespace db {
class Connection;
}

namespace host::dbpackages::FormataRgInscricao {

db::Value Formata(const db::Value& inscricao, const db::Value& tipoPessoa, const db::Value& uf);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::FormataRgInscricao
