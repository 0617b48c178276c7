#include "host/dbpackages/FormataDocumento.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "host/dbpackages/SoNumero.h"
#include "platform/db/Connection.h"
#include "platform/text/CheckDigits.h"

namespace host::dbpackages::FormataDocumento {

namespace {

// The characters a mask takes from a text: its digits; for a CNPJ that holds
// letters (the alphanumeric form), its letters and digits in capitals.
QString Caracteres(const db::Value& texto, bool letras) {
    if (letras && text::CnpjAlphanumeric(texto.AsString())) return text::CnpjCharacters(texto.AsString());
    const db::Value digitos = SoNumero::Digitos(texto);
    return digitos.IsNull() ? QString() : digitos.AsString();
}

// Lays the characters over the mask ('9' takes the next one), or gives the text
// back untouched when it does not hold as many as the mask asks.
db::Value Mascara(const db::Value& texto, const QString& mascara, bool letras = false) {
    if (texto.IsNull()) return {};
    const QString d = Caracteres(texto, letras);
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

db::Value Cnpj(const db::Value& texto) { return Mascara(texto, QStringLiteral("99.999.999/9999-99"), true); }

db::Value Cpf(const db::Value& texto) { return Mascara(texto, QStringLiteral("999.999.999-99")); }

void Register(db::Connection& connection) {
    Funcao(connection, QStringLiteral("FORMATA_CNPJ"), &Cnpj);
    Funcao(connection, QStringLiteral("FORMATA_CPF"), &Cpf);
}

}  // namespace host::dbpackages::FormataDocumento
