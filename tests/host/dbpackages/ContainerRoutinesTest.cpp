// The container procedures as the order screens call them: the release stores a
// sales order the undo removes again, the sea freight splits exactly, a copy
// makes whole containers.
#include <gmock/gmock.h>

#include "HostRoutinesFixture.h"

namespace {

using hostroutines::DemoDatabase;
using ::testing::HasSubstr;

// The binds are filled by name, so the keys in each test's parameter list must match the names in
// these blocks.
const QString kLiberar = QStringLiteral(
    "BEGIN tarvo_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice, :id_container, :tipo); END;");
const QString kDesfazer = QStringLiteral("BEGIN tarvo_ven.pkg_container.desfazer_liberar_exped_fat(:id_container); END;");
const QString kRateio = QStringLiteral(
    "BEGIN TARVO_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO(:codigo_empresa, :id_container, :id_container_produto); END;");
const QString kCopiar =
    QStringLiteral("BEGIN TARVO_VEN.PKG_CONTAINER.COPIAR(:id_container, :id_invoice_destino, :quantidade); END;");

class ContainerRoutines : public DemoDatabase {
protected:
    // The order key on the container row links it to its sales order; the tests read a NULL here
    // as not released.
    db::Value PedidoDo(int container) {
        return Value(QStringLiteral("SELECT sequencial_pedido FROM tarvo_ven.container WHERE id_container = :c"),
                     {{QStringLiteral("c"), container}});
    }
    // Taken before and after a call, this count shows an order left behind that no container
    // points to, which PedidoDo alone would miss.
    int PedidosEmpresa27() { return Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.pedido WHERE codigo_empresa = 27")); }
};

// Container 2703 of order 2702 (invoice 2703, billing company 27) holds product 2703.
TEST_F(ContainerRoutines, ReleaseStoresTheSalesOrderWithTheContainersProductsAndTheUser) {
    Run(kLiberar, {{QStringLiteral("id_invoice"), 2703}, {QStringLiteral("id_container"), 2703}, {QStringLiteral("tipo"), 1}});
    const db::Value pedido = PedidoDo(2703);
    ASSERT_FALSE(pedido.IsNull());
    EXPECT_EQ(Value(QStringLiteral("SELECT codigo_empresa || '/' || codigo_cliente || '/' || situacao FROM tarvo_ven.pedido "
                                   "WHERE sequencial_pedido = :p"),
                    {{QStringLiteral("p"), pedido}})
                  .AsString(),
              u"27/2702/A");
    // The join runs through the item key that the release writes back on the container's product
    // line. It therefore checks the link as well as the item: 24000 of product 2703 under the new
    // order.
    EXPECT_EQ(Value(QStringLiteral("SELECT i.sequencial_produto || ':' || i.quantidade FROM tarvo_ven.item_pedido i, "
                                   "tarvo_ven.container_produto cp WHERE cp.id_container = 2703 "
                                   "AND cp.sequencial_item_pedido = i.sequencial_item_pedido AND i.sequencial_pedido = :p"),
                    {{QStringLiteral("p"), pedido}})
                  .AsString(),
              u"2703:24000");
    EXPECT_EQ(Value(QStringLiteral("SELECT usuario_liberacao_expedicao FROM tarvo_ven.container WHERE id_container = 2703"))
                  .AsString(),
              u"DEMO");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.container WHERE id_container = 2703 "
                                   "AND data_liberacao_expedicao IS NOT NULL")),
              1);
    // Released once: a second release would leave the first sales order behind.
    EXPECT_THAT(ErrorOf(kLiberar, {{QStringLiteral("id_invoice"), 2703}, {QStringLiteral("id_container"), 2703}, {QStringLiteral("tipo"), 0}}),
                HasSubstr("ORA-20003"));
    // The refused second call must also leave the link to the first order as it was.
    EXPECT_EQ(PedidoDo(2703), pedido);
}

// Each refusal has its own error code, so the test proves which check stopped the call and not
// merely that something failed.
TEST_F(ContainerRoutines, ReleaseRefusesAContainerOfAnotherInvoiceAnUnknownKindOrNoProducts) {
    const int pedidosAntes = PedidosEmpresa27();
    // Container 2703 belongs to invoice 2703, so naming invoice 2701 fails although the container
    // itself exists.
    EXPECT_THAT(ErrorOf(kLiberar, {{QStringLiteral("id_invoice"), 2701}, {QStringLiteral("id_container"), 2703}, {QStringLiteral("tipo"), 1}}),
                HasSubstr("ORA-20002"));
    EXPECT_THAT(ErrorOf(kLiberar, {{QStringLiteral("id_invoice"), 2703}, {QStringLiteral("id_container"), 2703}, {QStringLiteral("tipo"), 2}}),
                HasSubstr("ORA-20001"));
    // This comes last because it empties the container for the rest of the test; the two calls
    // above must fail for their own reason while it still has a product.
    Run(QStringLiteral("DELETE FROM tarvo_ven.container_produto WHERE id_container = 2703"));
    EXPECT_THAT(ErrorOf(kLiberar, {{QStringLiteral("id_invoice"), 2703}, {QStringLiteral("id_container"), 2703}, {QStringLiteral("tipo"), 1}}),
                HasSubstr("ORA-20005"));  // nothing to ship
    // One look at the end covers all three refusals: no link on the container and no additional
    // order for company 27.
    EXPECT_TRUE(PedidoDo(2703).IsNull());
    EXPECT_EQ(PedidosEmpresa27(), pedidosAntes);
}

TEST_F(ContainerRoutines, ReleaseRunsInTheCallersTransactionAndCommitsNothing) {
    const int pedidosAntes = PedidosEmpresa27();
    // The caller opens the transaction, so the caller alone may end it. A commit inside the
    // routine would close it early and the rollback below could no longer remove the order.
    Db().StartTransaction();
    Run(kLiberar, {{QStringLiteral("id_invoice"), 2703}, {QStringLiteral("id_container"), 2703}, {QStringLiteral("tipo"), 1}});
    EXPECT_TRUE(Db().InTransaction());
    Db().Rollback();
    EXPECT_TRUE(PedidoDo(2703).IsNull());
    EXPECT_EQ(PedidosEmpresa27(), pedidosAntes);
}

TEST_F(ContainerRoutines, UndoRemovesTheSalesOrderAndClearsTheContainer) {
    Run(kLiberar, {{QStringLiteral("id_invoice"), 2703}, {QStringLiteral("id_container"), 2703}, {QStringLiteral("tipo"), 1}});
    // The key has to be read before the undo, which clears it from the container; the counts below
    // need it to look for leftover rows.
    const db::Value pedido = PedidoDo(2703);
    Run(kDesfazer, {{QStringLiteral("id_container"), 2703}});
    EXPECT_TRUE(PedidoDo(2703).IsNull());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.pedido WHERE sequencial_pedido = :p"), {{QStringLiteral("p"), pedido}}), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.item_pedido WHERE sequencial_pedido = :p"), {{QStringLiteral("p"), pedido}}), 0);
    // The product lines stay in the container and lose only their link to the order items, so the
    // container can be released again.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.container_produto WHERE id_container = 2703 "
                                   "AND sequencial_item_pedido IS NOT NULL")),
              0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.container WHERE id_container = 2703 "
                                   "AND (data_liberacao_expedicao IS NOT NULL OR usuario_liberacao_expedicao IS NOT NULL)")),
              0);
    // Undoing a container that is not released changes nothing.
    EXPECT_EQ(ErrorOf(kDesfazer, {{QStringLiteral("id_container"), 2703}}), "");
}

// Container 2701 is released and a labelled box is already loaded on its order.
TEST_F(ContainerRoutines, UndoIsRefusedOnceShippingStartedOrTheOrderWasInvoiced) {
    // The loaded box blocks the undo with its own code, and the order stays linked.
    EXPECT_THAT(ErrorOf(kDesfazer, {{QStringLiteral("id_container"), 2701}}), HasSubstr("ORA-20006"));
    EXPECT_EQ(PedidoDo(2701).AsLargeInt(), 2701);

    // With the box still there the undo would stop at ORA-20006 again and never show the invoice
    // check.
    Run(QStringLiteral("DELETE FROM tarvo_ven.item_pedido_lote WHERE sequencial_item_pedido = 2701"));
    // An outgoing invoice that refers to order 2701 is enough to block the undo.
    Run(QStringLiteral("INSERT INTO tarvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido) "
                       "VALUES (2799, 27, 2799, 2701)"));
    const std::string faturado = ErrorOf(kDesfazer, {{QStringLiteral("id_container"), 2701}});
    EXPECT_THAT(faturado, HasSubstr("ORA-20007"));
    // The message has to carry the invoice number, so the user learns which invoice stands in the
    // way.
    EXPECT_THAT(faturado, HasSubstr("2799"));
    EXPECT_EQ(PedidoDo(2701).AsLargeInt(), 2701);
    // Neither refusal may have deleted part of the order: both of its items are still there.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.item_pedido WHERE sequencial_pedido = 2701")), 2);
}

TEST_F(ContainerRoutines, FreightPartsAddUpToTheFreightWithTheRemainderOnTheHeaviestProduct) {
    // 100.00 over 13500, 12500 and 12500 kg: the parts cut to the cent leave two cents,
    // which go to the heaviest; over three equal weights the cent left by 33.33 x 3
    // goes to one product only.
    Run(QStringLiteral("UPDATE tarvo_ven.container SET frete_companhia = 100 WHERE id_container = 2702"));
    // Adds a third product to container 2702. Its key 2799 sorts after the others, so it comes
    // last in the lists compared below.
    Run(QStringLiteral("INSERT INTO tarvo_ven.container_produto (id_container_produto, id_container, sequencial_produto, "
                       "tipo_unidade, peso_expedido) VALUES (2799, 2702, 2703, 'P', 12500)"));
    // An item id of 0 names no particular product. By weight the parts are 13500 / 38500 = 35.06
    // and twice 12500 / 38500 = 32.46 after the cut, together 99.98; the missing 0.02 raises the
    // first to 35.08.
    Run(kRateio, {{QStringLiteral("codigo_empresa"), 27}, {QStringLiteral("id_container"), 2702}, {QStringLiteral("id_container_produto"), 0}});
    // Whole cents compare exactly as text, where fractional amounts could differ in their last
    // binary digits. The order by key fixes which part belongs to which product.
    const QString partes = QStringLiteral(
        "SELECT ROUND(valor_frete_maritimo * 100) FROM tarvo_ven.container_produto WHERE id_container = 2702 "
        "ORDER BY id_container_produto");
    EXPECT_EQ(Joined(partes), u"3508 3246 3246");

    // Equal weights leave no single heaviest product; the expected list gives the odd cent to the
    // one with the lowest key.
    Run(QStringLiteral("UPDATE tarvo_ven.container_produto SET peso_expedido = 1000 WHERE id_container = 2702"));
    // Naming one item still has to leave a consistent split over the entire container: all three
    // parts change, not just that of 2799.
    Run(kRateio, {{QStringLiteral("codigo_empresa"), 27}, {QStringLiteral("id_container"), 2702}, {QStringLiteral("id_container_produto"), 2799}});
    EXPECT_EQ(Joined(partes), u"3334 3333 3333");
    EXPECT_EQ(Value(QStringLiteral("SELECT SUM(ROUND(valor_frete_maritimo * 100)) FROM tarvo_ven.container_produto "
                                   "WHERE id_container = 2702")).AsLargeInt(),
              10000);
}

TEST_F(ContainerRoutines, FreightOfAContainerWithoutProductsIsNothingAndAForeignItemIsRefused) {
    EXPECT_EQ(ErrorOf(kRateio, {{QStringLiteral("codigo_empresa"), 27}, {QStringLiteral("id_container"), 2703},
                                {QStringLiteral("id_container_produto"), 0}}),
              "");
    // With no product lines left there is no weight to divide by, and the call must end quietly
    // instead of failing.
    Run(QStringLiteral("DELETE FROM tarvo_ven.container_produto WHERE id_container = 2703"));
    EXPECT_EQ(ErrorOf(kRateio, {{QStringLiteral("codigo_empresa"), 27}, {QStringLiteral("id_container"), 2703},
                                {QStringLiteral("id_container_produto"), 0}}),
              "");
    // Item 2701 is not in container 2702, so the pair is refused rather than one of the two ids
    // being ignored.
    EXPECT_THAT(ErrorOf(kRateio, {{QStringLiteral("codigo_empresa"), 27}, {QStringLiteral("id_container"), 2702},
                                  {QStringLiteral("id_container_produto"), 2701}}),
                HasSubstr("ORA-20008"));
}

TEST_F(ContainerRoutines, CopyMakesThatManyUnreleasedContainersWithTheirProducts) {
    Run(kCopiar, {{QStringLiteral("id_container"), 2701}, {QStringLiteral("id_invoice_destino"), 2703}, {QStringLiteral("quantidade"), 3}});
    // The target invoice already holds container 2703, which the query leaves out. The copies keep
    // the number, the stuffing type and the freight, but nothing that ties the source to its
    // order, release or advance title.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.container WHERE id_invoice = 2703 AND id_container <> 2703 "
                                   "AND numero_container = 'MSCU2700011' AND tipo_estufagem = 'L' AND frete_companhia = 3900 "
                                   "AND sequencial_pedido IS NULL AND data_liberacao_expedicao IS NULL "
                                   "AND usuario_liberacao_expedicao IS NULL AND sequencial_titulo_adiantamento IS NULL")),
              3);
    // The source holds two products of 13500 and 12500 kg, so three copies make six lines. None
    // may keep an order item key, since that would tie the copy to the source's order.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.container_produto cp, tarvo_ven.container c "
                                   "WHERE cp.id_container = c.id_container AND c.id_invoice = 2703 AND c.id_container <> 2703 "
                                   "AND cp.sequencial_item_pedido IS NULL AND cp.peso_expedido IN (13500, 12500)")),
              6);
    // The source keeps its own two products and its order: they are copied, not moved.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.container_produto WHERE id_container = 2701")), 2);
    EXPECT_EQ(PedidoDo(2701).AsLargeInt(), 2701);
}

TEST_F(ContainerRoutines, CopyRefusesABadQuantityOrAnUnknownInvoiceAndWritesNothing) {
    const QString containers = QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.container");
    const int antes = Count(containers);
    // Zero, a negative number, a fraction and NULL all meet the same error; 1.5 is neither rounded
    // nor cut to a whole number of containers.
    for (const db::Value& quantidade : {db::Value(0), db::Value(-1), db::Value(1.5), db::Value()})
        EXPECT_THAT(ErrorOf(kCopiar, {{QStringLiteral("id_container"), 2701}, {QStringLiteral("id_invoice_destino"), 2703},
                                      {QStringLiteral("quantidade"), quantidade}}),
                    HasSubstr("ORA-20009"));
    EXPECT_THAT(ErrorOf(kCopiar, {{QStringLiteral("id_container"), 2701}, {QStringLiteral("id_invoice_destino"), 9999},
                                  {QStringLiteral("quantidade"), 2}}),
                HasSubstr("ORA-20010"));
    // The count covers the entire table, so a container written under any invoice before the
    // refusal would show.
    EXPECT_EQ(Count(containers), antes);
}

// A call that fails after its first rows were written (here on a key the sequence
// gives twice) takes them back, also when the calling block handles the error and
// goes on.
TEST_F(ContainerRoutines, ACopyThatFailsHalfwayLeavesNoHalfCopy) {
    // Sets back only the sequence of the product lines. The container row can still get a fresh
    // key and be written first; the failure comes afterwards, on a product line.
    Run(QStringLiteral("UPDATE sys.ora_sequences SET last_number = 2700 WHERE sequence_name = 'TARVO_VEN.SQ_CONTAINER_PRODUTO'"));
    const QString containers = QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.container");
    const int antes = Count(containers);
    // The handler swallows the error, so the block itself ends normally and nothing outside the
    // routine undoes its rows. Only if the failed call takes back its own container does the count
    // stay the same.
    Run(QStringLiteral("BEGIN TARVO_VEN.PKG_CONTAINER.COPIAR(2701, 2703, 1); "
                       "EXCEPTION WHEN OTHERS THEN NULL; END;"));
    EXPECT_EQ(Count(containers), antes);
    // The failed call must not leave a transaction open for whatever the connection runs next.
    EXPECT_FALSE(Db().InTransaction());
}

}  // namespace
