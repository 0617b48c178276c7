// The host's position function (TARVO.POS) as the stand-alone invoice layouts call
// it from SQL to keep a receivable's instalment suffix.
#include <gtest/gtest.h>

#include "host/HostDatabase.h"
#include "host/dbpackages/Posicao.h"
#include "platform/db/NativeStatement.h"

namespace {

using host::dbpackages::Posicao::Pos;

TEST(Posicao, FirstOccurrenceFromOneZeroWhenMissingNullForNull) {
    EXPECT_EQ(Pos(QStringLiteral("123-1"), QStringLiteral("-")).AsInteger(), 4);
    EXPECT_EQ(Pos(QStringLiteral("12-3-4"), QStringLiteral("-")).AsInteger(), 3);
    EXPECT_EQ(Pos(QStringLiteral("123"), QStringLiteral("-")).AsInteger(), 0);
    EXPECT_TRUE(Pos(db::Value(), QStringLiteral("-")).IsNull());
    EXPECT_TRUE(Pos(QStringLiteral("123-1"), db::Value()).IsNull());
}

TEST(Posicao, CutsTheInstalmentSuffixInSql) {
    host::HostDatabase database(":memory:");
    db::Params p;
    p.Add("titulo", QStringLiteral("123-12"));
    db::NativeStatement st = database.Connection().Prepare(
        "SELECT TO_CHAR(4567)||SUBSTR(:titulo,TARVO.POS(:titulo,'-'),LENGTH(:titulo)) NUMERO_TITULO FROM DUAL");
    st.Bind(p);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnValue(0).AsString(), "4567-12");
}

}  // namespace
