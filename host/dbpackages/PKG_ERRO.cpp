#include "host/dbpackages/PKG_ERRO.h"

#include <QRegularExpression>

#include "platform/db/Connection.h"

namespace host::dbpackages::PKG_ERRO {
namespace {

// Engine errors a user can act on, by their code; %1 is the object the error
// names (a constraint or a column), empty when it names none.
struct Traducao {
    const char* codigo;
    const char* mensagem;
};
constexpr Traducao kTraducoes[] = {
    {"ORA-00001", "Registro já cadastrado. Não é permitido duplicar o registro. (%1)"},
    {"ORA-02292", "Registro não pode ser excluído: existem registros que dependem dele. (%1)"},
    {"ORA-02291", "Registro relacionado não encontrado. (%1)"},
    {"ORA-01400", "Campo obrigatório não informado. (%1)"},
    {"ORA-00054", "Registro em uso por outro usuário. Tente novamente em instantes."},
    {"ORA-01017", "Usuário ou senha inválidos."},
};

// The object an engine message names in parentheses ("(TARVO_VEN.VEN0580_0009)").
QString ObjetoCitado(const QString& erro) {
    static const QRegularExpression entreParenteses(QStringLiteral("\\(([^()]+)\\)"));
    const auto m = entreParenteses.match(erro);
    return m.hasMatch() ? m.captured(1) : QString();
}

// RAISE_APPLICATION_ERROR texts (ORA-20000 to ORA-20999) are already meant for
// the user: their own line, without the code.
QString ErroAplicacao(const QString& erro) {
    static const QRegularExpression aplicacao(QStringLiteral("ORA-20\\d{3}:\\s*([^\\r\\n]*)"));
    const auto m = aplicacao.match(erro);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace

QString MensagemErro(const QString& erro) {
    const QString aplicacao = ErroAplicacao(erro);
    if (!aplicacao.isEmpty()) return aplicacao;
    for (const Traducao& t : kTraducoes) {
        if (!erro.contains(QLatin1String(t.codigo))) continue;
        QString texto = QString::fromUtf8(t.mensagem);
        if (!texto.contains(QLatin1String("%1"))) return texto;
        const QString objeto = ObjetoCitado(erro);
        return objeto.isEmpty() ? texto.remove(QStringLiteral(" (%1)")) : texto.arg(objeto);
    }
    return erro;
}

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO.PKG_ERRO.MENSAGEM_ERRO"),
                                      [](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          if (args.empty() || args[0].IsNull()) return {};
                                          return MensagemErro(args[0].AsString());
                                      });
}

}  // namespace host::dbpackages::PKG_ERRO
