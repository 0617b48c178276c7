#pragma once
// TARVO.SET_NLS_PARAMETERS: puts the session in the national-language settings of
// the installation (Brazilian Portuguese names, dates as DD/MM/RRRR, comma as the
// decimal character and point as the group character). The settings become the
// session values NLS_DATE_FORMAT, NLS_NUMERIC_CHARACTERS and NLS_LANGUAGE and
// reach the SQL functions of the connection.
namespace db {
class Connection;
}

namespace host::dbpackages::NlsParameters {

void Apply(db::Connection& connection);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::NlsParameters
