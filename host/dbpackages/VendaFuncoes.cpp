#include "host/dbpackages/VendaFuncoes.h"

#include <QStringList>

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::VendaFuncoes {
namespace {

using namespace ApoioRotinas;

db::Value NotasPedido(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("NOTAS_PEDIDO"));
    if (args[0].IsNull()) return {};
    QStringList notas;
    for (const db::Value& nota :
         Coluna(connection,
                QStringLiteral(R"(SELECT DISTINCT NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA")"
                               " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND NOTA_SAIDA IS NOT NULL ORDER BY NOTA_SAIDA"),
                Parametros({{QStringLiteral("PEDIDO"), args[0]}})))
        notas << Inteiro(nota);
    if (notas.isEmpty()) return {};
    return notas.join(QStringLiteral(", "));
}

db::Value PesoBrutoProduto(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("PESO_BRUTO_PRODUTO"));
    if (args[1].IsNull()) return {};
    const db::Value tara =
        Escalar(connection, QStringLiteral(R"(SELECT TARA FROM "TARVO_VEN.PRODUTO" WHERE SEQUENCIAL_PRODUTO = :PRODUTO)"),
                Parametros({{QStringLiteral("PRODUTO"), args[0]}}));
    return DeEscalonado(Escalonado(args[1], 3) + Multiplica(args[2], tara, 3), 3);
}

}  // namespace

void Register(db::Connection& connection) {
    db::Routines& routines = connection.Routines();
    routines.AddFunction(QStringLiteral("TARVO_VEN.NOTAS_PEDIDO"), NotasPedido);
    routines.AddFunction(QStringLiteral("TARVO_VEN.PESO_BRUTO_PRODUTO"), PesoBrutoProduto);
}

}  // namespace host::dbpackages::VendaFuncoes
