// What the order list runs beside its dataset: the production distribution block,
// the replacement of an order's products by a proforma's, a client's latest block
// entry and the decoded texts.
#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoBanco.h"

namespace {

namespace Banco = U_OrdemVendaExportacaoBanco;

// All rows these helpers write belong to order 100, the order every Banco call here is given.
// Item, Distribuicao and LinhaProducao set up the state before the call, and Distribuido reads the
// outcome from the table.
class OrdemVendaBanco : public OrdemVendaFixture {
protected:
    // Two calls with the same product give two item rows, which the distribution has to add up.
    void Item(int id, int produto, double quantidade) {
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM",
                  {{"ID_ORDEM_VENDA_ITEM", 1000 + id}, {"ID_ORDEM_VENDA", 100}, {"SEQUENCIAL_PRODUTO", produto}, {"QUANTIDADE", quantidade}});
    }
    // Company 27 is fixed here, so the company written by the block itself shows only on a product
    // without a seeded row.
    void Distribuicao(int id, int produto, double quantidade) {
        fx.Insert("TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO", {{"ID_ITEM_DISTRIBUICAO_PRODUCAO", 1000 + id}, {"ID_ORDEM_VENDA", 100},
                                                           {"SEQUENCIAL_PRODUTO", produto}, {"QUANTIDADE", quantidade},
                                                           {"CODIGO_EMPRESA", 27}});
    }
    // The number of these rows decides the outcome: with one the distribution follows the items,
    // with two it is left as it was.
    void LinhaProducao(int id, int empresa) {
        fx.Insert("TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
                  {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", id}, {"ID_ORDEM_VENDA", 100}, {"CODIGO_EMPRESA", empresa}});
    }
    // Product -> quantity of the order's distribution (-1: no row).
    double Distribuido(int produto) {
        // The lookup filters by product alone, which is enough while the table holds rows of order
        // 100 only and one row per product.
        db::Params p;
        p.Add(QStringLiteral("P"), produto);
        const db::Value v = fx.Scalar(
            R"(SELECT QUANTIDADE FROM "TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO" WHERE SEQUENCIAL_PRODUTO = :P)", p);
        return v.IsNull() ? -1 : v.AsFloat();
    }
};

// Product 1 sums 150 (row updated), product 2 sums 0 (row deleted), product 3
// has no row yet (inserted for the production company).
TEST_F(OrdemVendaBanco, DistributionFollowsTheItemsWithOneProductionCompany) {
    Item(1, 1, 100);
    Item(2, 1, 50);
    Item(3, 2, 0);
    Item(4, 3, 20);
    Distribuicao(1, 1, 10);
    Distribuicao(2, 2, 30);
    LinhaProducao(1, 27);
    // Asked before the update, because the same call has to turn false once the update has run.
    EXPECT_TRUE(Banco::DistribuicaoDesajustada(100));
    Banco::AtualizaDistribuicao(100);
    EXPECT_EQ(Distribuido(1), 150);
    // -1 tells a deleted row from one kept with quantity 0.
    EXPECT_EQ(Distribuido(2), -1);
    EXPECT_EQ(Distribuido(3), 20);
    // No distribution row was seeded for product 3, so 27 can only come from the order's
    // production line.
    EXPECT_EQ(fx.Scalar(R"(SELECT CODIGO_EMPRESA FROM "TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO" WHERE SEQUENCIAL_PRODUTO = 3)")
                  .AsInteger(),
              27);
    EXPECT_FALSE(Banco::DistribuicaoDesajustada(100));
}

TEST_F(OrdemVendaBanco, DistributionIsLeftAloneWithTwoProductionCompanies) {
    Item(1, 1, 100);
    Distribuicao(1, 1, 10);
    LinhaProducao(1, 27);
    // This second company makes the difference: with one, the 10 would become 100.
    LinhaProducao(2, 28);
    Banco::AtualizaDistribuicao(100);
    EXPECT_EQ(Distribuido(1), 10);
    // Rules out an extra row added for company 28 beside the untouched one.
    EXPECT_EQ(fx.Count("TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO"), 1);
}

// The block commits itself: what it wrote stays when the caller's transaction
// rolls back afterwards.
TEST_F(OrdemVendaBanco, DistributionCommitsInsideItself) {
    Item(1, 1, 100);
    // No distribution row exists beforehand, so the 100 read at the end was written by the block.
    LinhaProducao(1, 27);
    fx.Connection().StartTransaction();
    Banco::AtualizaDistribuicao(100);
    fx.Connection().Rollback();
    EXPECT_EQ(Distribuido(1), 100);
}

// Products of the old proforma (1) and of the new one (2) leave the order; every
// product of the new proforma comes in once, weights in kg and values per kg;
// product 9, of neither, stays.
TEST_F(OrdemVendaBanco, ProformaProductsReplaceTheOldAndTheNewProformasProducts) {
    // PF-2 exists in companies 27 and 28. The call below passes 27, so product 8, found only in
    // company 28's proforma, must not come in.
    for (const auto& [id, numero, empresa] : {std::tuple{1, "PF-1", 27}, {2, "PF-2", 27}, {3, "PF-2", 28}})
        fx.Insert("TARVO_VEN.PROFORMA", {{"ID_PROFORMA", id}, {"NUMERO_PROFORMA", QString::fromLatin1(numero)},
                                         {"CODIGO_EMPRESA", empresa}});
    // The sheet id is ten times the product, so 20 and 30 in the last expected column show that
    // each item took its own product's sheet.
    for (int produto : {1, 2, 3, 8, 9})
        fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", produto}, {"ID_FICHA_TECNICA", produto * 10}});
    // Product 3 is in PF-2 twice: 10 + 15 = 25, times 1000 gives 25000, and 5000 / 1000 gives 5.
    // Both its rows have the same value, so the test does not settle how different values would be
    // merged.
    const struct {
        int id, proforma, produto;
        double peso, valor;
    } itens[] = {{1, 1, 1, 10, 1000}, {2, 2, 2, 25, 4800}, {3, 2, 3, 10, 5000}, {4, 2, 3, 15, 5000}, {5, 3, 8, 5, 900}};
    for (const auto& i : itens)
        fx.Insert("TARVO_VEN.PROFORMA_ITEM", {{"ID_PROFORMA_ITEM", i.id}, {"ID_PROFORMA", i.proforma},
                                              {"SEQUENCIAL_PRODUTO", i.produto}, {"PESO_LIQUIDO", i.peso},
                                              {"VALOR", i.valor}, {"DESCRICAO", QStringLiteral("ITEM %1").arg(i.produto)}});
    Item(1, 1, 1);
    Item(2, 2, 2);
    Item(3, 9, 9);

    // The new proforma comes first and the old one second.
    Banco::InsereProdutosProforma(QStringLiteral("PF-2"), QStringLiteral("PF-1"), 100, 27);

    db::Query q(dataModule->Database1);
    q.SQL().Assign({QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, TIPO_UNIDADE,"),
                    QStringLiteral("       VALOR_FRETE, RESUMIDO, NOME, ID_FICHA_TECNICA"),
                    QStringLiteral("  FROM TARVO_VEN.ORDEM_VENDA_ITEM ORDER BY SEQUENCIAL_PRODUTO")});
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next()) {
        QStringList l;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const db::Field& c = q.Fields(i);
            // Numbers go through QString::number, whose six significant digits suit values such as
            // 25000 and 4.8; from 1000000 up it would switch to exponent form. Nulls become empty
            // text, hence the seven empty columns of product 9.
            l << (c.Value().Kind() == db::ValueKind::Float || c.Value().Kind() == db::ValueKind::Integer
                      ? QString::number(c.AsFloat())
                      : c.AsString());
        }
        linhas << l.join(u'|');
    }
    EXPECT_EQ(linhas, (QStringList{"2|25000|4.8|4.8|P|0|0|ITEM 2|20", "3|25000|5|5|P|0|0|ITEM 3|30", "9|9|||||||"}));
}

// The latest entry is the one of the latest date; among several of that date, the
// highest id.
TEST_F(OrdemVendaBanco, LatestBlockEntryOfAClient) {
    // Client 2 covers both rules: id 5 is the highest but has an earlier date, and of ids 3 and 4
    // on the same date the 4 wins.
    const struct {
        int id, cliente;
        QDate data;
        const char16_t* tipo;
    } historico[] = {{1, 1, QDate(2024, 1, 1), u"B"}, {2, 1, QDate(2024, 2, 1), u"L"},
                     {3, 2, QDate(2024, 2, 1), u"L"}, {4, 2, QDate(2024, 2, 1), u"B"}, {5, 2, QDate(2024, 1, 9), u"L"},
                     {6, 3, QDate(2024, 2, 1), u"B"}};
    for (const auto& h : historico)
        fx.Insert("TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE", {{"ID_HISTORICO_BLOQUEIO", h.id}, {"CODIGO_CLIENTE", h.cliente},
                                                           {"DATA", db::Value(h.data)}, {"TIPO", h.tipo}});
    EXPECT_EQ(Banco::UltimoBloqueioCliente(1), "L");
    EXPECT_EQ(Banco::UltimoBloqueioCliente(2), "B");
    EXPECT_EQ(Banco::UltimoBloqueioCliente(3), "B");
    // A client without entries gives an empty text.
    EXPECT_EQ(Banco::UltimoBloqueioCliente(4), "");
}

TEST(OrdemVendaTextos, DecodedTypesOfConsigneeAndCommission) {
    // One list of codes feeds both functions. Only N gives "Nominal", and the empty code falls to
    // "Ao Portador"; for the commission, N and the empty code give an empty text.
    const struct {
        const char* tipo;
        const char* consignatario;
        const char* comissao;
    } casos[] = {{"N", "Nominal", ""},
                 {"D", "Ao Portador", "Deduzido da Fatura"},
                 {"G", "Ao Portador", "Conta Gráfica"},
                 {"P", "Ao Portador", "Pago em Território Nacional"},
                 {"R", "Ao Portador", "Remeter"},
                 {"S", "Ao Portador", "Sem Comissão"},
                 {"", "Ao Portador", ""}};
    for (const auto& c : casos) {
        EXPECT_EQ(Banco::DescricaoTipoConsignatario(QString::fromLatin1(c.tipo)), QString::fromUtf8(c.consignatario)) << c.tipo;
        EXPECT_EQ(Banco::DescricaoTipoComissao(QString::fromLatin1(c.tipo)), QString::fromUtf8(c.comissao)) << c.tipo;
    }
}

}  // namespace
