#include "host/dbpackages/FormataRgInscricao.h"

#include "platform/db/Connection.h"

namespace host::dbpackages::FormataRgInscricao {
namespace {

// The states' registration masks, "9" for a digit.
struct Mascara {
    const char* uf;
    const char* mascara;
};
constexpr Mascara kMascaras[] = {
    {"SP", "999.999.999.999"},
    {"MG", "999.999.999/9999"},
    {"GO", "99.999.999-9"},
    {"PR", "99999999-99"},
    {"RS", "999/9999999"},
    {"MT", "9999999999-9"},
};

QString Digitos(const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit()) digitos += c;
    return digitos;
}

QString Aplica(const QString& mascara, const QString& digitos) {
    QString texto;
    qsizetype d = 0;
    for (QChar m : mascara) texto += m == u'9' ? digitos[d++] : m;
    return texto;
}

}  // namespace

db::Value Formata(const db::Value& inscricao, const db::Value& tipoPessoa, const db::Value& uf) {
    const QString texto = inscricao.IsNull() ? QString() : inscricao.AsString().trimmed();
    if (texto.isEmpty()) return {};
    if (texto.compare(QStringLiteral("ISENTO"), Qt::CaseInsensitive) == 0) return QStringLiteral("ISENTO");
    if (tipoPessoa.IsNull() || tipoPessoa.AsString() != u"J") return texto;
    const QString digitos = Digitos(texto);
    const QString estado = uf.IsNull() ? QString() : uf.AsString().trimmed().toUpper();
    for (const Mascara& m : kMascaras) {
        const QString mascara = QString::fromLatin1(m.mascara);
        if (estado == QLatin1String(m.uf) && digitos.size() == mascara.count(u'9')) return Aplica(mascara, digitos);
    }
    return texto;
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO.FORMATA_RG_INSCRICAO"),
                                      [](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : db::Value(); };
                                          return Formata(arg(0), arg(1), arg(2));
                                      });
}

}  // namespace host::dbpackages::FormataRgInscricao
