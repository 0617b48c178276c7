#include "host/dbpackages/ValidaPis.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::ValidaPis {

bool Valido(const QString& pis) {
    QString digitos;
    for (QChar c : pis) {
        if (c.isDigit()) digitos += c;
        else if (c != u'.' && c != u'-' && c != u' ') return false;
    }
    if (digitos.size() != 11 || digitos.count(digitos[0]) == 11) return false;
    static constexpr int kPesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 10; ++i) soma += digitos[i].digitValue() * kPesos[i];
    const int resto = soma % 11;
    const int digito = resto < 2 ? 0 : 11 - resto;
    return digitos[10].digitValue() == digito;
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO.VALIDA_PIS"),
                                      [](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          ApoioRotinas::Aridade(args, 1, QStringLiteral("VALIDA_PIS"));
                                          return Valido(args[0].AsString()) ? 1 : 0;
                                      });
}

}  // namespace host::dbpackages::ValidaPis
