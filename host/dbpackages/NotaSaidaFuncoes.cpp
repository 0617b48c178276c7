#include "host/dbpackages/NotaSaidaFuncoes.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Routines.h"

namespace host::dbpackages::NotaSaidaFuncoes {
namespace {

// The first column of the first row of `sql` for the invoice key, or NULL. The
// statement text comes from this file's fixed list, never from a caller.
db::Value PorNota(db::Connection& connection, const QString& sql, const std::vector<db::Value>& args,
                  const QString& funcao) {
    if (args.size() != 1)
        throw db::DatabaseError(
            QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(funcao));
    if (args[0].IsNull()) return {};
    db::Params params;
    params.Add(QStringLiteral("NOTA"), args[0]);
    db::NativeStatement st(connection, sql);
    st.Bind(params);
    return st.Step() ? st.ColumnValue(0) : db::Value();
}

struct Funcao {
    const char* nome;
    const char* sql;
};

const Funcao kFuncoes[] = {
    {"TARVO_VEN.CODIGO_NATUREZA",
     R"(SELECT CODIGO_NATUREZA_OPERACAO FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)"},
    {"TARVO_VEN.DESCRICAO_NATUREZA",
     R"(SELECT O.DESCRICAO FROM "TARVO_MAT.NOTA_SAIDA" N, "TARVO_FIS.NATUREZA_OPERACAO" O
         WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA AND O.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO)"},
    {"TARVO_FIS.BASE_ICMS", R"(SELECT BASE_ICMS FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)"},
    {"TARVO_FIS.VALOR_ICMS", R"(SELECT IMPOSTO_ICMS FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)"},
    {"TARVO_FIS.VALOR_IPI", R"(SELECT VALOR_TOTAL_IPI FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)"},
    {"TARVO_FIS.BASE_ICMS_SUBSTITUICAO",
     R"(SELECT BASE_ICMS_SUBSTITUICAO FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)"},
    {"TARVO_FIS.VALOR_ICMS_SUBSTITUICAO",
     R"(SELECT IMPOSTO_ICMS_SUBSTITUICAO FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)"},
};

}  // namespace

void Register(db::Connection& connection) {
    db::Routines& routines = connection.Routines();
    for (const Funcao& f : kFuncoes) {
        const QString nome = QString::fromLatin1(f.nome);
        const QString sql = QString::fromUtf8(f.sql);
        routines.AddFunction(nome, [nome, sql](db::Connection& c, const std::vector<db::Value>& args) {
            return PorNota(c, sql, args, nome.section(u'.', 1));
        });
    }
}

}  // namespace host::dbpackages::NotaSaidaFuncoes
