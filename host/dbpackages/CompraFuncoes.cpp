#include "host/dbpackages/CompraFuncoes.h"

#include <QStringList>

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::CompraFuncoes {

using namespace ApoioRotinas;

db::Value CondicaoPagamento(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 2, QStringLiteral("F_CONDICAO_PAGAMENTO"));
    if (args[0].IsNull() || args[1].IsNull()) return {};
    const db::Params ordem = Parametros({{QStringLiteral("ANO"), args[0]}, {QStringLiteral("NUMERO"), args[1]}});
    QStringList prazos;
    for (const db::Value& dias :
         Coluna(connection,
                QStringLiteral(R"(SELECT COALESCE(DATA, 0) FROM "TARVO_MAT.PAGAMENTO_ORDEM")"
                               " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO"
                               " ORDER BY COALESCE(DATA, 0), ID_PAGAMENTO_ORDEM"),
                ordem))
        prazos << (dias.AsFloat() == 0 ? QStringLiteral("A VISTA") : Inteiro(dias));
    if (prazos.isEmpty()) return {};
    QString texto = prazos.join(u'/');
    if (prazos.last() != u"A VISTA") texto += QStringLiteral(" DIAS");
    QStringList formas;
    for (const db::Value& forma :
         Coluna(connection,
                QStringLiteral(R"(SELECT F.DESCRICAO FROM "TARVO_MAT.PAGAMENTO_ORDEM" P)"
                               R"( JOIN "TARVO_MAT.FORMA_PAGAMENTO" F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO)"
                               " WHERE P.ANO_ORDEM_COMPRA = :ANO AND P.NUMERO_ORDEM_COMPRA = :NUMERO"
                               " AND F.DESCRICAO IS NOT NULL"
                               " GROUP BY F.DESCRICAO ORDER BY MIN(COALESCE(P.DATA, 0)), MIN(P.ID_PAGAMENTO_ORDEM)"),
                ordem))
        formas << forma.AsString();
    if (!formas.isEmpty()) texto += QStringLiteral(" - ") + formas.join(QStringLiteral(", "));
    return texto;
}

db::Value NomeMaterial(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 2, QStringLiteral("NOME_MATERIAL"));
    if (args[0].IsNull() || args[1].IsNull()) return {};
    const db::Value nome = Escalar(
        connection,
        QStringLiteral(R"(SELECT DESCRICAO FROM "TARVO_MAT.MATERIAL_FORNECEDOR")"
                       " WHERE CODIGO_MATERIAL = :MATERIAL AND CODIGO_FORNECEDOR = :FORNECEDOR"),
        Parametros({{QStringLiteral("MATERIAL"), args[0]}, {QStringLiteral("FORNECEDOR"), args[1]}}));
    if (nome.IsNull() || nome.AsString().trimmed().isEmpty()) return {};
    return nome;
}

void Register(db::Connection& connection) {
    db::Routines& routines = connection.Routines();
    routines.AddFunction(QStringLiteral("TARVO_MAT.F_CONDICAO_PAGAMENTO"), CondicaoPagamento);
    routines.AddFunction(QStringLiteral("TARVO_MAT.NOME_MATERIAL"), NomeMaterial);
}

}  // namespace host::dbpackages::CompraFuncoes
