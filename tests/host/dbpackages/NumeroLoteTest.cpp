// The batches of a returned item: each once, in batch order, NULL without any
// (the Caspiro form then prints no "Lotes:" label).
#include <gtest/gtest.h>

#include "host/dbpackages/DbPackages.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/OracleDialect.h"
#include "tests/support/DbFixture.h"

namespace {

TEST(NumeroLote, BatchesOfTheItemOnceEachInBatchOrderAndNullWithoutAny) {
    testsupport::DbFixture db(std::make_shared<oracle::OracleDialect>());
    host::dbpackages::RegisterAll(db.Connection());
    const struct {
        int id, item;
        const char16_t* lote;
    } lotes[] = {{1, 10, u"B-2"}, {2, 10, u"A-1"}, {3, 10, u"B-2"}, {4, 11, nullptr}, {5, 12, u"C-3"}};
    for (const auto& l : lotes)
        db.Insert(QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE"),
                  {{"ID_DEVOLUCAO_CLIENTE_ITEM_LOTE", l.id}, {"ID_DEVOLUCAO_CLIENTE_ITEM", l.item},
                   {"NUMERO_LOTE", l.lote ? db::Value(QString::fromUtf16(l.lote)) : db::Value()}});
    const auto lote = [&](int item) {
        db::NativeStatement st = db.Connection().Prepare(
            QStringLiteral("SELECT TARVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(%1) V FROM DUAL").arg(item));
        return st.Step() ? st.ColumnValue(0) : db::Value();
    };
    EXPECT_EQ(lote(10).AsString(), u"B-2, A-1");
    EXPECT_EQ(lote(12).AsString(), u"C-3");
    EXPECT_TRUE(lote(11).IsNull());
    EXPECT_TRUE(lote(99).IsNull());
}

}  // namespace
