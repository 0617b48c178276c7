#include "host/dbpackages/Cnpj.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/text/CheckDigits.h"

namespace host::dbpackages::Cnpj {

bool Valido(const QString& cnpj) {
    const QString digitos = text::DocumentDigits(cnpj);
    return digitos.size() == 14 && digitos.count(digitos[0]) != 14 && text::CnpjValid(digitos);
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_MAT.CNPJ"),
                                      [](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          ApoioRotinas::Aridade(args, 1, QStringLiteral("CNPJ"));
                                          return Valido(args[0].AsString()) ? QStringLiteral("S") : QStringLiteral("N");
                                      });
}

}  // namespace host::dbpackages::Cnpj
