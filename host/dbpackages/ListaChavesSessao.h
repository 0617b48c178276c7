#pragma once
// The key list TARVO.CLAUSULA_IN is private to the session that writes it, as a
// temporary table is on the server: each connection gets its own copy, so the
// keys one print run writes never replace, join or feed another run's selection,
// committed or not. The copy takes the schema's definition of the table and
// shadows it under the same name (the engine looks in the connection's temporary
// tables before the file's), so every statement that writes or reads the key
// list keeps its text. Nothing is created on a file without the table.
namespace db {
class Connection;
}

namespace host::dbpackages::ListaChavesSessao {

// Gives the connection its private key list; running it again changes nothing.
void Register(db::Connection& connection);

}  // namespace host::dbpackages::ListaChavesSessao
