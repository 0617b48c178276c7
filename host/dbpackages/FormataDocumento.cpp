#include "host/dbpackages/FormataDocumento.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "host/dbpackages/SoNumero.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::FormataDocumento {

namespace {

// Lays the digits over the mask ('9' takes the next digit), or gives the text
// back untouched when it does not hold as many digits as the mask asks.
db::Value Mascara(const db::Value& texto, const QString& mascara) {
    if (texto.IsNull()) return {};
    const db::Value digitos = SoNumero::Digitos(texto);
    const QString d = digitos.IsNull() ? QString() : digitos.AsString();
    if (d.size() != mascara.count(u'9')) return texto;
    QString saida;
    qsizetype i = 0;
    for (QChar c : mascara) saida += c == u'9' ? d.at(i++) : c;
    return saida;
}

void Funcao(db::Connection& connection, const QString& nome, db::Value (*formata)(const db::Value&)) {
    connection.Routines().AddFunction(QStringLiteral("TARVO.") + nome,
                                      [nome, formata](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          ApoioRotinas::Aridade(args, 1, nome);
                                          return formata(args[0]);
                                      });
}

}  // namespace

db::Value Cnpj(const db::Value& texto) { return Mascara(texto, QStringLiteral("99.999.999/9999-99")); }

db::Value Cpf(const db::Value& texto) { return Mascara(texto, QStringLiteral("999.999.999-99")); }

void Register(db::Connection& connection) {
    Funcao(connection, QStringLiteral("FORMATA_CNPJ"), &Cnpj);
    Funcao(connection, QStringLiteral("FORMATA_CPF"), &Cpf);
}

}  // namespace host::dbpackages::FormataDocumento
