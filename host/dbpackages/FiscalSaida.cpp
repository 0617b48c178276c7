#include "host/dbpackages/FiscalSaida.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Params.h"

namespace host::dbpackages::FiscalSaida {
namespace {

void Aridade(const std::vector<db::Value>& args, std::size_t quantos, const QString& funcao) {
    if (args.size() != quantos)
        throw db::DatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(funcao));
}

// The first column of the first row of a fixed statement whose parameters are
// :A1, :A2, ... in the order of the call's arguments.
db::Value Consulta(db::Connection& connection, const QString& sql, const std::vector<db::Value>& args) {
    db::Params params;
    for (std::size_t i = 0; i < args.size(); ++i) params.Add(QStringLiteral("A%1").arg(i + 1), args[i]);
    db::NativeStatement st(connection, sql);
    st.Bind(params);
    return st.Step() ? st.ColumnValue(0) : db::Value();
}

const QString kAliquota = QStringLiteral(
    R"(SELECT COALESCE(MAX(ALIQUOTA), 0) FROM "TARVO_MAT.NOTA_SAIDA_ICMS" WHERE SEQUENCIAL_NOTA_SAIDA = :A1)");
const QString kIndice = QStringLiteral(
    R"(SELECT VALOR FROM "TARVO_FIN.INDICE_VALOR" WHERE CODIGO_INDICE = :A1 AND DATA <= :A2 ORDER BY DATA DESC LIMIT 1)");

}  // namespace

void Register(db::Connection& connection) {
    const struct {
        const char* nome;
        std::size_t argumentos;
        QString sql;
    } funcoes[] = {
        {"TARVO_FIS.ALIQUOTA_ICMS", 1, kAliquota},
        {"TARVO_FIN.VALOR_INDICE", 2, kIndice},
    };
    db::Routines& routines = connection.Routines();
    for (const auto& funcao : funcoes) {
        const QString nome = QString::fromLatin1(funcao.nome);
        routines.AddFunction(nome, [nome, sql = funcao.sql, n = funcao.argumentos](db::Connection& c,
                                                                                   const std::vector<db::Value>& args) {
            Aridade(args, n, nome);
            return Consulta(c, sql, args);
        });
    }
}

}  // namespace host::dbpackages::FiscalSaida
