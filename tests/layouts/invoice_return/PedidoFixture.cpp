/*
 * Adds order data to a return already stored by the base fixture, writing rows straight into the
 * test database. The constructor sets the operation nature first; ItemPedido then stores a product
 * through Item, finds the sold invoice through NotaSaida and links an order and its item to it.
 * Linha instead reads the captured print output, so it needs a run that has left a document.
 */
#include "PedidoFixture.h"

#include "platform/db/Params.h"

namespace devolucaofixture {

namespace {

// Binds :valor only when the statement names it, so a caller with just a key can leave it out.
void Executa(testsupport::DbFixture& db, const QString& sql, double chave, const db::Value& valor = {}) {
    db::Params params;
    params.Add(QStringLiteral("chave"), chave);
    if (sql.contains(u":valor")) params.Add(QStringLiteral("valor"), valor);
    db.Connection().ExecuteNative(sql, params);
}

}  // namespace

PedidoFixture::PedidoFixture() {
    db.Insert(QStringLiteral("TARVO_MAT.NATUREZA_OPERACAO"),
              {{"CODIGO_NATUREZA_OPERACAO", u"5.102"}, {"NOME", u"VENDA DE MERCADORIA"}, {"CODIGO_NATUREZA_REVERSA", 1202}});
    // There is no WHERE: all ICMS group rows move to this nature.
    db.Connection().ExecuteNative(
        QStringLiteral(R"(UPDATE "TARVO_VEN.ITEM_GRUPO_ICMS" SET CODIGO_NATUREZA_OPERACAO = '5.102')"), {});
}

// MIN settles on one sold invoice, the lowest key, when the return refers to several.
double PedidoFixture::NotaSaida(double devolucao) {
    return Coluna(QStringLiteral(R"(SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA")"
                                 R"( WHERE ID_DEVOLUCAO_CLIENTE = :chave)"),
                  devolucao)
        .AsFloat();
}

void PedidoFixture::ItemPedido(double devolucao, int codigo, const ColumnValues& item, const ColumnValues& produto,
                               const ColumnValues& itemPedido) {
    Item(devolucao, codigo, item, produto);
    const double nota = NotaSaida(devolucao);
    // Must follow Item directly: the highest key is taken as the product just stored.
    const double sequencial = db.Scalar(QStringLiteral(R"(SELECT MAX(SEQUENCIAL_PRODUTO) FROM "TARVO_VEN.PRODUTO")")).AsFloat();
    // The invoice's key doubles as the order's key, so a second item of the same return finds the
    // order present and OR IGNORE keeps it: three items give one order with three items.
    Executa(db, QStringLiteral(R"(INSERT OR IGNORE INTO "TARVO_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,)"
                               R"( SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (:chave, 1, 1))"),
            nota);
    Executa(db, QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET SEQUENCIAL_PEDIDO = :chave WHERE SEQUENCIAL_NOTA_SAIDA = :chave)"),
            nota);
    ColumnValues linha{{"SEQUENCIAL_ITEM_PEDIDO", sequencial}, {"SEQUENCIAL_PEDIDO", nota}, {"SEQUENCIAL_PRODUTO", sequencial}};
    for (const auto& coluna : itemPedido) linha.push_back(coluna);
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_PEDIDO"), linha);
}

void PedidoFixture::Itens(double devolucao, int quantos, int codigo) {
    for (int i = 0; i < quantos; ++i)
        ItemPedido(devolucao, codigo + i, {{"QUANTIDADE", 1.0}, {"VALOR_UNITARIO", 1.0}}, {{"CODIGO_UNIDADE_MEDIDA", u"UN"}});
}

void PedidoFixture::Suframa(double devolucao, const QString& codigo, const QDate& validade) {
    // Applies to all order categories, while the code and expiry date below go to one client.
    db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_VEN.CATEGORIA_PEDIDO" SET VALIDA_SUFRAMA = 1)"), {});
    db::Params params;
    params.Add(QStringLiteral("chave"), devolucao);
    params.Add(QStringLiteral("codigo"), codigo);
    params.Add(QStringLiteral("validade"), validade);
    // The client is looked up by the return's own key, so the two must share a number.
    db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_FIN.CLIENTE" SET SUFRAMA = :codigo,)"
                                                 R"( DATA_VALIDADE_SUFRAMA = :validade WHERE CODIGO_CLIENTE = :chave)"),
                                  params);
}

void PedidoFixture::SemTransportadora(double devolucao) {
    Executa(db, QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_ENTRADA" SET SEQUENCIAL_TRANSPORTADORA = NULL)"
                               R"( WHERE SEQUENCIAL_NOTA_ENTRADA = :chave)"),
            EntradaDe(devolucao));
}

QString PedidoFixture::Linha(int linha, int pagina) const {
    QString texto;
    // Reads the last captured document; pages count from 1. A line comes out like
    // [1]CUIABA[66]6533330000.
    for (const auto& t : sessao->saida->DocumentAt(sessao->saida->Count() - 1).Pages().at(pagina - 1).Sorted())
        if (t.line == linha) texto += QStringLiteral("[%1]%2").arg(t.column).arg(t.text);
    return texto;
}

}  // namespace devolucaofixture
