// Sorting rewrites only the part of a statement after its ORDER BY marker; the two
// families differ on when they add the WHERE marker.
#include <gtest/gtest.h>

#include "framework/C_ClausulaSQL.h"

namespace {

using C_ClausulaSQL::MarcaWhere;

TEST(C_ClausulaSQL, OrderByReplacesTheTailAndTheWhereMarkerFollowsTheFamilysRule) {
    const QString where = "/* Clausula WHERE */", order = "/* Clausula ORDER BY */";
    struct Caso {
        QStringList antes;
        MarcaWhere regra;
        QStringList depois;
    };
    const Caso casos[] = {
        {{"SELECT * FROM T"}, MarcaWhere::SemOrderBy, {"SELECT * FROM T", where, order, "ORDER BY \"B\" DESC"}},
        {{"SELECT * FROM T"}, MarcaWhere::SemWhere, {"SELECT * FROM T", where, order, "ORDER BY \"B\" DESC"}},
        {{"SELECT * FROM T", where, "WHERE A = :A"}, MarcaWhere::SemOrderBy,
         {"SELECT * FROM T", where, "WHERE A = :A", where, order, "ORDER BY \"B\" DESC"}},
        {{"SELECT * FROM T", where, "WHERE A = :A"}, MarcaWhere::SemWhere,
         {"SELECT * FROM T", where, "WHERE A = :A", order, "ORDER BY \"B\" DESC"}},
        {{"SELECT * FROM T", where, order, "ORDER BY A", "/* resto */"}, MarcaWhere::SemOrderBy,
         {"SELECT * FROM T", where, order, "ORDER BY \"B\" DESC"}},
        {{"SELECT * FROM T", where, order, "ORDER BY A"}, MarcaWhere::SemWhere,
         {"SELECT * FROM T", where, order, "ORDER BY \"B\" DESC"}},
    };
    for (const Caso& c : casos) {
        db::Lines sql;
        sql.Assign(c.antes);
        C_ClausulaSQL::OrdenaPorCampo(sql, "B", " DESC", c.regra);
        EXPECT_EQ(sql.ToStringList(), c.depois) << c.antes.join(" | ").toStdString();
    }
}

// A field name reaches the text only as a quoted name: a double quote in it is
// doubled, so the name can't end the quotes and add SQL of its own.
TEST(C_ClausulaSQL, AFieldNameWithAQuoteStaysOneQuotedName) {
    db::Lines sql;
    sql.Assign({"SELECT * FROM T"});
    C_ClausulaSQL::OrdenaPorCampo(sql, "B\" DESC, (SELECT 1 FROM DUAL) \"", " ASC", MarcaWhere::SemOrderBy);
    EXPECT_EQ(sql.ToStringList().last(), "ORDER BY \"B\"\" DESC, (SELECT 1 FROM DUAL) \"\"\" ASC");
    C_ClausulaSQL::OrdenaAlternando(sql, "B\"");
    EXPECT_TRUE(sql.Text().contains("ORDER BY \"B\"\"\"")) << sql.Text().toStdString();
}

}  // namespace
