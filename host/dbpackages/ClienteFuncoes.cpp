#include "host/dbpackages/ClienteFuncoes.h"

#include <QStringList>

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::ClienteFuncoes {
namespace {

using namespace ApoioRotinas;

db::Value SifBloqueado(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("SIF_BLOQUEADO"));
    QStringList sifs;
    for (const db::Value& sif : Coluna(connection, QStringLiteral(R"(SELECT CODIGO_SIF FROM "TARVO_VEN.RESTRICAO_SIF_CLIENTE"
 WHERE ID_LINHA_CLIENTE = :LINHA AND CODIGO_SIF IS NOT NULL ORDER BY ID_RESTRICAO_SIF_CLIENTE)"),
                                       Parametros({{QStringLiteral("LINHA"), args[0]}}))) {
        const QString texto = sif.AsString();
        if (!sifs.contains(texto)) sifs << texto;
    }
    if (sifs.isEmpty()) return {};
    return sifs.join(QStringLiteral(", "));
}

db::Value Soma(db::Connection& connection, const QString& sql, const db::Params& params) {
    std::int64_t centavos = 0;
    for (const db::Value& v : Coluna(connection, sql, params)) centavos += Escalonado(v, 2);
    return DeEscalonado(centavos, 2);
}

db::Value LimiteCredito(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("LIMITE_CREDITO"));
    const db::Value limite = Escalar(connection, QStringLiteral(R"(SELECT LIMITE_CREDITO FROM "TARVO_FIN.CLIENTE" WHERE CODIGO_CLIENTE = :CLIENTE)"),
                                     Parametros({{QStringLiteral("CLIENTE"), args[0]}}));
    return DeEscalonado(Escalonado(limite, 2), 2);
}

db::Value ValorDebito(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("VALOR_DEBITO"));
    return Soma(connection, QStringLiteral(R"(SELECT COALESCE(VALOR, 0) - COALESCE(ABATIMENTO, 0) FROM "TARVO_FIN.TITULO_RECEBER"
 WHERE CODIGO_CLIENTE = :CLIENTE AND DATA_BAIXA IS NULL)"),
                Parametros({{QStringLiteral("CLIENTE"), args[0]}}));
}

// Each item's amount is rounded to the cent before the sum.
db::Value PedidosPendentes(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("PEDIDOS_PENDENTES"));
    std::int64_t centavos = 0;
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT I.QUANTIDADE, I.VALOR_UNITARIO
  FROM "TARVO_VEN.PEDIDO" P JOIN "TARVO_VEN.ITEM_PEDIDO" I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
 WHERE P.CODIGO_CLIENTE = :CLIENTE AND COALESCE(P.SITUACAO, 'A') = 'A'
   AND (COALESCE(:PEDIDO, 0) = 0 OR P.SEQUENCIAL_PEDIDO <> :PEDIDO)
   AND (COALESCE(:EMPRESA, 0) = 0 OR P.CODIGO_EMPRESA = :EMPRESA))"));
    st.Bind(Parametros({{QStringLiteral("CLIENTE"), args[0]},
                        {QStringLiteral("PEDIDO"), args[1]},
                        {QStringLiteral("EMPRESA"), args[2]}}));
    while (st.Step()) centavos += Multiplica(st.ColumnValue(0), st.ColumnValue(1), 2);
    return DeEscalonado(centavos, 2);
}

void AtualizarTabelaPreco(db::Connection& connection, std::vector<db::Value>& args) {
    Aridade(args, 2, QStringLiteral("ATUALIZAR_TABELA_PRECO_CLIENTE"));
    const db::Value tipo = args[0], cliente = args[1];
    const db::Params porCliente = Parametros({{QStringLiteral("CLIENTE"), cliente}});
    if (cliente.IsNull() ||
        !Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_FIN.CLIENTE" WHERE CODIGO_CLIENTE = :CLIENTE)"), porCliente))
        ErroAplicacao(20012, QStringLiteral("Cliente %1 não encontrado.").arg(cliente.AsString()));
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT SEQUENCIAL_TABELA_PRECO, PADRAO FROM "TARVO_FIN.TIPO_CLIENTE_TABELA_PRECO"
 WHERE SEQUENCIAL_TIPO_CLIENTE = :TIPO ORDER BY SEQUENCIAL_TABELA_PRECO)"));
    st.Bind(Parametros({{QStringLiteral("TIPO"), tipo}}));
    std::vector<std::pair<db::Value, bool>> tabelas;
    while (st.Step()) tabelas.emplace_back(st.ColumnValue(0), st.ColumnValue(1).AsFloat() == 1);
    if (tabelas.empty()) return;
    connection.ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_FIN.CLIENTE_TABELA_PRECO" WHERE CODIGO_CLIENTE = :CLIENTE)"),
                             porCliente);
    bool temPadrao = false;
    for (const auto& [tabela, padrao] : tabelas) {
        const bool estePadrao = padrao && !temPadrao;
        temPadrao = temPadrao || estePadrao;
        connection.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_FIN.CLIENTE_TABELA_PRECO"
  (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (:ID, :CLIENTE, :TABELA, :PADRAO))"),
                                 Parametros({{QStringLiteral("ID"), ProximoValor(connection, QStringLiteral("TARVO_FIN.SQ_CLIENTE_TABELA_PRECO"))},
                                             {QStringLiteral("CLIENTE"), cliente},
                                             {QStringLiteral("TABELA"), tabela},
                                             {QStringLiteral("PADRAO"), estePadrao ? 1 : 0}}));
    }
}

}  // namespace

void Register(db::Connection& connection) {
    connection.Routines().AddFunction(QStringLiteral("TARVO_FIN.PKG_CLIENTE.SIF_BLOQUEADO"), SifBloqueado);
    connection.Routines().AddFunction(QStringLiteral("TARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO"), LimiteCredito);
    connection.Routines().AddFunction(QStringLiteral("TARVO_FIN.PKG_CLIENTE.VALOR_DEBITO"), ValorDebito);
    connection.Routines().AddFunction(QStringLiteral("TARVO_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES"), PedidosPendentes);
    RegistraProcedimento(connection, QStringLiteral("TARVO_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE"),
                         AtualizarTabelaPreco);
}

}  // namespace host::dbpackages::ClienteFuncoes
