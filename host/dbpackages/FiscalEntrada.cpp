#include "host/dbpackages/FiscalEntrada.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Params.h"

namespace host::dbpackages::FiscalEntrada {
namespace {

// The first column of the first row of a fixed statement on one entry invoice.
db::Value Consulta(db::Connection& connection, const QString& sql, const std::vector<db::Value>& args,
                   const QString& funcao) {
    if (args.size() != 1)
        throw db::DatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(funcao));
    db::Params params;
    params.Add(QStringLiteral("NOTA"), args[0]);
    db::NativeStatement st(connection, sql);
    st.Bind(params);
    return st.Step() ? st.ColumnValue(0) : db::Value();
}

// A sum over the invoice's taxation rows of one tax and kind (0 without rows).
QString Tributacao(const char* expressao, int imposto, int tributacao) {
    return QStringLiteral(R"(SELECT COALESCE(%1, 0) FROM "TARVO_MAT.TRIBUTACAO_ENTRADA" )"
                          "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_TIPO_IMPOSTO = %2 AND CODIGO_TIPO_TRIBUTACAO = %3")
        .arg(QLatin1String(expressao))
        .arg(imposto)
        .arg(tributacao);
}

const QString kNatureza = QStringLiteral(
    R"(SELECT CODIGO_NATUREZA_OPERACAO FROM "TARVO_MAT.NOTA_ENTRADA" WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA)");
const QString kIpi = QStringLiteral(R"(SELECT COALESCE(SUM(IMPOSTO_CREDITADO), 0) FROM "TARVO_MAT.TRIBUTACAO_ENTRADA" )"
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_TIPO_IMPOSTO = 2");

constexpr int kIcms = 1;
constexpr int kPropria = 3;
constexpr int kSubstituicao = 4;

}  // namespace

void Register(db::Connection& connection) {
    const struct {
        const char* nome;
        QString sql;
    } funcoes[] = {
        {"TARVO_MAT.F_NATUREZA_OPERACAO", kNatureza},
        {"TARVO_MAT.NATUREZA_DEVOLUCAO", kNatureza},
        {"TARVO_MAT.F_ALIQUOTA_ICMS", Tributacao("MAX(ALIQUOTA)", kIcms, kPropria)},
        {"TARVO_MAT.F_BASE_ICMS", Tributacao("SUM(BASE_CALCULO)", kIcms, kPropria)},
        {"TARVO_MAT.F_VALOR_ICMS", Tributacao("SUM(IMPOSTO_CREDITADO)", kIcms, kPropria)},
        {"TARVO_MAT.F_VALOR_IPI", kIpi},
        {"TARVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", Tributacao("SUM(BASE_CALCULO)", kIcms, kSubstituicao)},
        {"TARVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", Tributacao("SUM(IMPOSTO_CREDITADO)", kIcms, kSubstituicao)},
    };
    db::Routines& routines = connection.Routines();
    for (const auto& funcao : funcoes) {
        const QString nome = QString::fromLatin1(funcao.nome);
        routines.AddFunction(nome, [nome, sql = funcao.sql](db::Connection& c, const std::vector<db::Value>& args) {
            return Consulta(c, sql, args, nome);
        });
    }
}

}  // namespace host::dbpackages::FiscalEntrada
