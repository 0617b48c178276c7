#pragma once
// What a library does on a connection of its own to the host's database (the
// host's own connection, when borrowed, is already set up): log in as the session's
// user, enable the application's database role with the installation's role
// password, set the session's national-language settings and make a company
// current. Both library families open such connections and share these steps.
//
// Passwords come only from the caller (the user's) and the installation settings
// (the role's); neither ever appears in an error, a log or a statement kept
// anywhere.
#include <QString>
#include <memory>

namespace db {
class Connection;
class Database;
}  // namespace db

namespace U_ConexaoPropria {

// A new connection on the database file `arquivo`, logged in as `usuario`. A
// file that does not exist is refused (nothing is created), as is a wrong
// user or password; the error never carries the password.
std::unique_ptr<db::Connection> AbreComoUsuario(const QString& arquivo, const QString& usuario, const QString& senha);

// A password of the installation settings (`chave`, for example
// "Database/RolePassword"). Raises naming the setting, never the value, when it
// is empty or holds a character the quoted form of SET ROLE cannot carry.
QString SenhaConfigurada(const QString& chave);

// SET ROLE TARVO_USER IDENTIFIED BY the password of Database/RolePassword. A
// failure is reported as the role's, with the server's reason but without the
// statement, which carries the password.
void HabilitaPapel(db::Database& database);
// BEGIN TARVO.SET_NLS_PARAMETERS; END;
void AjustaIdioma(db::Database& database);
// BEGIN TARVO.PKG_TARVO.SET_EMPRESA(:empresa); END;
void DefineEmpresa(db::Database& database, double empresa);

}  // namespace U_ConexaoPropria
