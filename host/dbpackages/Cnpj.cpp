#include "host/dbpackages/Cnpj.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::Cnpj {
namespace {

// The check digit of `digitos` with weights 2 to 9 from the right, repeated.
int DigitoVerificador(const QString& digitos) {
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

bool Valido(const QString& cnpj) {
    QString digitos;
    for (QChar c : cnpj) {
        if (c.isDigit()) digitos += c;
        else if (c != u'.' && c != u'/' && c != u'-' && !c.isSpace()) return false;
    }
    if (digitos.size() != 14 || digitos.count(digitos[0]) == 14) return false;
    const QString base = digitos.left(12);
    const int primeiro = DigitoVerificador(base);
    const int segundo = DigitoVerificador(base + QString::number(primeiro));
    return digitos[12].digitValue() == primeiro && digitos[13].digitValue() == segundo;
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_MAT.CNPJ"),
                                      [](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          ApoioRotinas::Aridade(args, 1, QStringLiteral("CNPJ"));
                                          return Valido(args[0].AsString()) ? QStringLiteral("S") : QStringLiteral("N");
                                      });
}

}  // namespace host::dbpackages::Cnpj
