#include "host/dbpackages/PermissaoEmpresa.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::PermissaoEmpresa {
namespace {

db::Value Permissao(db::Connection& connection, const std::vector<db::Value>& args) {
    ApoioRotinas::Aridade(args, 1, QStringLiteral("PERMISSAO_EMPRESA"));
    const QString usuario = Logon::SessionUser(connection);
    if (usuario.isEmpty() || args[0].IsNull()) return 0;
    const bool permitida = ApoioRotinas::Existe(
        connection,
        QStringLiteral(R"(SELECT 1 FROM "TARVO.USUARIO_EMPRESA" WHERE USERNAME = :USUARIO AND CODIGO_EMPRESA = :EMPRESA)"),
        ApoioRotinas::Parametros({{QStringLiteral("USUARIO"), usuario}, {QStringLiteral("EMPRESA"), args[0]}}));
    return permitida ? 1 : 0;
}

}  // namespace

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO.PERMISSAO_EMPRESA"), Permissao);
}

}  // namespace host::dbpackages::PermissaoEmpresa
