#include "host/dbpackages/Cnpj.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/text/CheckDigits.h"

namespace host::dbpackages::Cnpj {

bool Valido(const QString& cnpj) {
    const QString caracteres = text::CnpjCharacters(cnpj);
    return caracteres.size() == 14 && caracteres.count(caracteres[0]) != 14 && text::CnpjValid(caracteres);
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_MAT.CNPJ"),
                                      [](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          ApoioRotinas::Aridade(args, 1, QStringLiteral("CNPJ"));
                                          return Valido(args[0].AsString()) ? QStringLiteral("S") : QStringLiteral("N");
                                      });
}

}  // namespace host::dbpackages::Cnpj
