#pragma once
// The host database's package TARVO.PKG_ERRO: mensagem_erro(text) turns the raw
// text of a database or application error into the message a user reads. Errors
// the package does not know come back unchanged, so a caller can always show the
// result.
#include <QString>

namespace db {
class Connection;
}

namespace host::dbpackages::PKG_ERRO {

QString MensagemErro(const QString& erro);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_ERRO
