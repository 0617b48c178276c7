#include "host/dbpackages/PKG_ORDEM_VENDA.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::PKG_ORDEM_VENDA {
namespace {

using namespace ApoioRotinas;

// The key list is read through the session's SQL, so it sees the list as the
// session that wrote it does.
std::vector<db::Value> ItensListados(db::Connection& connection) {
    db::NativeStatement st =
        connection.Prepare(QStringLiteral("SELECT DISTINCT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO"));
    std::vector<db::Value> chaves;
    while (st.Step()) chaves.push_back(st.ColumnValue(0));
    return chaves;
}

void CopiarItens(db::Connection& connection, std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("COPIAR_ITENS_ORDEM_VENDA"));
    const db::Value destino = args[0];
    if (destino.IsNull() ||
        !Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_VEN.ORDEM_VENDA" WHERE ID_ORDEM_VENDA = :ORDEM)"),
                Parametros({{QStringLiteral("ORDEM"), destino}})))
        ErroAplicacao(20011, QStringLiteral("Ordem de venda destino %1 não encontrada.").arg(destino.AsString()));
    for (const db::Value& item : ItensListados(connection)) {
        if (!Existe(connection,
                    QStringLiteral(R"(SELECT 1 FROM "TARVO_VEN.ORDEM_VENDA_ITEM" WHERE ID_ORDEM_VENDA_ITEM = :ITEM)"),
                    Parametros({{QStringLiteral("ITEM"), item}})))
            continue;
        CopiaLinha(connection, QStringLiteral("TARVO_VEN.ORDEM_VENDA_ITEM"), QStringLiteral("ID_ORDEM_VENDA_ITEM"), item,
                   {{QStringLiteral("ID_ORDEM_VENDA_ITEM"), ProximoValor(connection, QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_ITEM"))},
                    {QStringLiteral("ID_ORDEM_VENDA"), destino}});
    }
}

db::Value ValidaPrePagamento(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("VALIDA_PRE_PAGTO_FATURAMENTO"));
    const bool aplica = Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_VEN.ORDEM_VENDA" O
  JOIN "TARVO_VEN.PARAMETRO_EXPORTACAO" P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  JOIN "TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO" F ON F.ID_FORMA_PAGAMENTO_EXPORTACAO = O.ID_FORMA_PAGAMENTO_EXPORTACAO
 WHERE O.ID_ORDEM_VENDA = :ORDEM AND P.VALIDA_PRE_PAGTO_FATURAMENTO = 1 AND F.PERCENTUAL_ADIANTAMENTO > 0)"),
                                     Parametros({{QStringLiteral("ORDEM"), args[0]}}));
    return aplica ? 1 : 0;
}

}  // namespace

void Register(db::Connection& connection) {
    RegistraProcedimento(connection, QStringLiteral("TARVO_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA"), CopiarItens);
    connection.Routines().AddFunction(QStringLiteral("TARVO_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO"),
                                      ValidaPrePagamento);
}

}  // namespace host::dbpackages::PKG_ORDEM_VENDA
