#include "host/dbpackages/PKG_CONTAINER.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::PKG_CONTAINER {
namespace {

using namespace ApoioRotinas;

const QString kContainer = QStringLiteral("CONTAINER");

void ExigeValores(const std::vector<db::Value>& args) {
    for (const db::Value& v : args)
        if (v.IsNull()) ErroAplicacao(20001, QStringLiteral("Parâmetro obrigatório não informado."));
}

struct ProdutoContainer {
    db::Value id, produto, quantidade, peso, valor;
};

std::vector<ProdutoContainer> Produtos(db::Connection& connection, const db::Value& container) {
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT ID_CONTAINER_PRODUTO, SEQUENCIAL_PRODUTO,
       CASE WHEN TIPO_UNIDADE = 'P' THEN COALESCE(PESO_EXPEDIDO, QUANTIDADE) ELSE COALESCE(QUANTIDADE_EXPEDIDO, QUANTIDADE) END,
       PESO_EXPEDIDO, VALOR
  FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER = :CONTAINER ORDER BY ID_CONTAINER_PRODUTO)"));
    st.Bind(Parametros({{kContainer, container}}));
    std::vector<ProdutoContainer> produtos;
    while (st.Step())
        produtos.push_back({st.ColumnValue(0), st.ColumnValue(1), st.ColumnValue(2), st.ColumnValue(3), st.ColumnValue(4)});
    return produtos;
}

void ExigeContainer(db::Connection& connection, const db::Value& container) {
    if (!Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_VEN.CONTAINER" WHERE ID_CONTAINER = :CONTAINER)"),
                Parametros({{kContainer, container}})))
        ErroAplicacao(20002, QStringLiteral("Container %1 não encontrado.").arg(Inteiro(container)));
}

void Liberar(db::Connection& connection, std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("LIBERAR_EXPEDICAO_FATURAMENTO"));
    ExigeValores(args);
    const db::Value invoice = args[0], container = args[1];
    if (args[2].AsFloat() != 0 && args[2].AsFloat() != 1)
        ErroAplicacao(20001, QStringLiteral("Tipo de liberação inválido: %1 (1 expedição, 0 faturamento).").arg(args[2].AsString()));
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT C.SEQUENCIAL_PEDIDO, C.NUMERO_CONTAINER,
       COALESCE(I.CODIGO_EMPRESA_FATURAMENTO, O.CODIGO_EMPRESA), O.CODIGO_CLIENTE
  FROM "TARVO_VEN.CONTAINER" C
  JOIN "TARVO_VEN.INVOICE" I ON I.ID_INVOICE = C.ID_INVOICE
  LEFT JOIN "TARVO_VEN.ORDEM_VENDA" O ON O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
 WHERE C.ID_CONTAINER = :CONTAINER AND C.ID_INVOICE = :INVOICE)"));
    st.Bind(Parametros({{kContainer, container}, {QStringLiteral("INVOICE"), invoice}}));
    if (!st.Step())
        ErroAplicacao(20002, QStringLiteral("Container %1 não encontrado na invoice %2.").arg(Inteiro(container), Inteiro(invoice)));
    const db::Value pedidoAtual = st.ColumnValue(0), empresa = st.ColumnValue(2), cliente = st.ColumnValue(3);
    const QString numero = st.ColumnValue(1).IsNull() ? Inteiro(container) : st.ColumnValue(1).AsString();
    if (!pedidoAtual.IsNull())
        ErroAplicacao(20003, QStringLiteral("O container %1 já está liberado (pedido %2).").arg(numero, Inteiro(pedidoAtual)));
    if (empresa.IsNull())
        ErroAplicacao(20004, QStringLiteral("Informe a empresa de faturamento da invoice do container %1.").arg(numero));
    const std::vector<ProdutoContainer> produtos = Produtos(connection, container);
    if (produtos.empty()) ErroAplicacao(20005, QStringLiteral("O container %1 não tem produtos para liberar.").arg(numero));
    for (const ProdutoContainer& p : produtos)
        if (p.produto.IsNull()) ErroAplicacao(20005, QStringLiteral("O container %1 tem item sem produto.").arg(numero));

    const db::Value pedido = ProximoValor(connection, QStringLiteral("TARVO_VEN.SQ_PEDIDO"));
    const db::Value agora = Agora(connection);
    connection.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_VEN.PEDIDO"
  (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, SITUACAO)
  SELECT :PEDIDO, :EMPRESA, COALESCE(MAX(NUMERO_PEDIDO), 0) + 1, :CLIENTE, :AGORA, 'A'
    FROM "TARVO_VEN.PEDIDO" WHERE CODIGO_EMPRESA = :EMPRESA)"),
                             Parametros({{QStringLiteral("PEDIDO"), pedido},
                                         {QStringLiteral("EMPRESA"), empresa},
                                         {QStringLiteral("CLIENTE"), cliente},
                                         {QStringLiteral("AGORA"), agora}}));
    for (const ProdutoContainer& p : produtos) {
        const db::Value item = ProximoValor(connection, QStringLiteral("TARVO_VEN.SQ_ITEM_PEDIDO"));
        connection.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_VEN.ITEM_PEDIDO"
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO)
  VALUES (:ITEM, :PEDIDO, :PRODUTO, :QUANTIDADE, :PESO, :VALOR))"),
                                 Parametros({{QStringLiteral("ITEM"), item},
                                             {QStringLiteral("PEDIDO"), pedido},
                                             {QStringLiteral("PRODUTO"), p.produto},
                                             {QStringLiteral("QUANTIDADE"), p.quantidade},
                                             {QStringLiteral("PESO"), p.peso},
                                             {QStringLiteral("VALOR"), p.valor}}));
        connection.ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_VEN.CONTAINER_PRODUTO" SET SEQUENCIAL_ITEM_PEDIDO = :ITEM WHERE ID_CONTAINER_PRODUTO = :ID)"),
            Parametros({{QStringLiteral("ITEM"), item}, {QStringLiteral("ID"), p.id}}));
    }
    connection.ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_VEN.CONTAINER"
   SET SEQUENCIAL_PEDIDO = :PEDIDO, DATA_LIBERACAO_EXPEDICAO = :AGORA, USUARIO_LIBERACAO_EXPEDICAO = :USUARIO
 WHERE ID_CONTAINER = :CONTAINER)"),
                             Parametros({{QStringLiteral("PEDIDO"), pedido},
                                         {QStringLiteral("AGORA"), agora},
                                         {QStringLiteral("USUARIO"), Logon::SessionUser(connection)},
                                         {kContainer, container}}));
}

void Desfazer(db::Connection& connection, std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("DESFAZER_LIBERAR_EXPED_FAT"));
    ExigeValores(args);
    const db::Value container = args[0];
    db::NativeStatement st(connection, QStringLiteral(
        R"(SELECT SEQUENCIAL_PEDIDO, COALESCE(NUMERO_CONTAINER, ID_CONTAINER) FROM "TARVO_VEN.CONTAINER" WHERE ID_CONTAINER = :CONTAINER)"));
    st.Bind(Parametros({{kContainer, container}}));
    if (!st.Step()) ErroAplicacao(20002, QStringLiteral("Container %1 não encontrado.").arg(Inteiro(container)));
    const db::Value pedido = st.ColumnValue(0);
    const QString numero = st.ColumnValue(1).AsString();
    if (pedido.IsNull()) return;
    const db::Params porPedido = Parametros({{QStringLiteral("PEDIDO"), pedido}});
    if (Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_VEN.ITEM_PEDIDO_LOTE" L
  JOIN "TARVO_VEN.ITEM_PEDIDO" I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
 WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO LIMIT 1)"),
                 porPedido))
        ErroAplicacao(20006,
                      QStringLiteral("A expedição do container %1 já foi iniciada: a liberação não pode ser desfeita.").arg(numero));
    const db::Value nota = Escalar(
        connection, QStringLiteral(R"(SELECT MIN(NOTA_SAIDA) FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_PEDIDO = :PEDIDO)"), porPedido);
    if (!nota.IsNull())
        ErroAplicacao(20007, QStringLiteral("O pedido do container %1 já foi faturado (nota %2): a liberação não pode ser desfeita.")
                                 .arg(numero, Inteiro(nota)));
    connection.ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_VEN.CONTAINER_PRODUTO" SET SEQUENCIAL_ITEM_PEDIDO = NULL
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM "TARVO_VEN.ITEM_PEDIDO" WHERE SEQUENCIAL_PEDIDO = :PEDIDO))"),
                             porPedido);
    connection.ExecuteNative(
        QStringLiteral(R"(UPDATE "TARVO_VEN.CONTAINER" SET SEQUENCIAL_PEDIDO = NULL, DATA_LIBERACAO_EXPEDICAO = NULL,
       USUARIO_LIBERACAO_EXPEDICAO = NULL WHERE ID_CONTAINER = :CONTAINER)"),
        Parametros({{kContainer, container}}));
    // A sales order another container still carries stays with it.
    if (Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_VEN.CONTAINER" WHERE SEQUENCIAL_PEDIDO = :PEDIDO LIMIT 1)"),
                 porPedido))
        return;
    connection.ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.ITEM_PEDIDO" WHERE SEQUENCIAL_PEDIDO = :PEDIDO)"), porPedido);
    connection.ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.PEDIDO" WHERE SEQUENCIAL_PEDIDO = :PEDIDO)"), porPedido);
}

void RateioFrete(db::Connection& connection, std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("RATEIO_VALOR_FRETE_MARITIMO"));
    const db::Value container = args[1], item = args[2];
    if (container.IsNull()) ErroAplicacao(20001, QStringLiteral("Parâmetro obrigatório não informado."));
    ExigeContainer(connection, container);
    const db::Value frete = Escalar(
        connection, QStringLiteral(R"(SELECT FRETE_COMPANHIA FROM "TARVO_VEN.CONTAINER" WHERE ID_CONTAINER = :CONTAINER)"),
        Parametros({{kContainer, container}}));
    const std::vector<ProdutoContainer> produtos = Produtos(connection, container);
    if (!item.IsNull() && item.AsFloat() != 0) {
        bool doContainer = false;
        for (const ProdutoContainer& p : produtos) doContainer = doContainer || p.id.AsFloat() == item.AsFloat();
        if (!doContainer)
            ErroAplicacao(20008, QStringLiteral("O item %1 não é do container %2.").arg(Inteiro(item), Inteiro(container)));
    }
    std::vector<std::int64_t> pesos;
    for (const ProdutoContainer& p : produtos) pesos.push_back(Escalonado(p.peso, 3));
    const std::vector<std::int64_t> partes = Rateia(Escalonado(frete, 2), pesos);
    for (std::size_t i = 0; i < produtos.size(); ++i)
        connection.ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_VEN.CONTAINER_PRODUTO" SET VALOR_FRETE_MARITIMO = :PARTE WHERE ID_CONTAINER_PRODUTO = :ID)"),
            Parametros({{QStringLiteral("PARTE"), DeEscalonado(partes[i], 2)}, {QStringLiteral("ID"), produtos[i].id}}));
}

void Copiar(db::Connection& connection, std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("COPIAR"));
    ExigeValores({args[0], args[1]});
    const db::Value container = args[0], invoice = args[1];
    const double quantidade = args[2].AsFloat();
    if (args[2].IsNull() || quantidade < 1 || quantidade != double(args[2].AsLargeInt()))
        ErroAplicacao(20009, QStringLiteral("Quantidade de cópias inválida: %1.").arg(args[2].AsString()));
    ExigeContainer(connection, container);
    if (!Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_VEN.INVOICE" WHERE ID_INVOICE = :INVOICE)"),
                Parametros({{QStringLiteral("INVOICE"), invoice}})))
        ErroAplicacao(20010, QStringLiteral("Invoice %1 não encontrada.").arg(Inteiro(invoice)));
    const std::vector<ProdutoContainer> produtos = Produtos(connection, container);
    for (std::int64_t n = 0; n < args[2].AsLargeInt(); ++n) {
        const db::Value novo = ProximoValor(connection, QStringLiteral("TARVO_VEN.SQ_CONTAINER"));
        CopiaLinha(connection, QStringLiteral("TARVO_VEN.CONTAINER"), QStringLiteral("ID_CONTAINER"), container,
                   {{QStringLiteral("ID_CONTAINER"), novo},
                    {QStringLiteral("ID_INVOICE"), invoice},
                    {QStringLiteral("SEQUENCIAL_PEDIDO"), {}},
                    {QStringLiteral("DATA_LIBERACAO_EXPEDICAO"), {}},
                    {QStringLiteral("USUARIO_LIBERACAO_EXPEDICAO"), {}},
                    {QStringLiteral("SEQUENCIAL_TITULO_ADIANTAMENTO"), {}},
                    {QStringLiteral("TITULO_PAGAR_FRETE"), {}},
                    {QStringLiteral("SITUACAO"), {}}});
        for (const ProdutoContainer& p : produtos)
            CopiaLinha(connection, QStringLiteral("TARVO_VEN.CONTAINER_PRODUTO"), QStringLiteral("ID_CONTAINER_PRODUTO"), p.id,
                       {{QStringLiteral("ID_CONTAINER_PRODUTO"), ProximoValor(connection, QStringLiteral("TARVO_VEN.SQ_CONTAINER_PRODUTO"))},
                        {QStringLiteral("ID_CONTAINER"), novo},
                        {QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {}}});
    }
}

}  // namespace

void Register(db::Connection& connection) {
    const QString pacote = QStringLiteral("TARVO_VEN.PKG_CONTAINER.");
    RegistraProcedimento(connection, pacote + QStringLiteral("LIBERAR_EXPEDICAO_FATURAMENTO"), Liberar);
    RegistraProcedimento(connection, pacote + QStringLiteral("DESFAZER_LIBERAR_EXPED_FAT"), Desfazer);
    RegistraProcedimento(connection, pacote + QStringLiteral("RATEIO_VALOR_FRETE_MARITIMO"), RateioFrete);
    RegistraProcedimento(connection, pacote + QStringLiteral("COPIAR"), Copiar);
}

}  // namespace host::dbpackages::PKG_CONTAINER
