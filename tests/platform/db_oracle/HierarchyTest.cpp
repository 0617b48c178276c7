// Hierarchical queries: START WITH ... CONNECT BY PRIOR run as a recursive query
// over one table, the WHERE clause filtering the rows of the tree, and a cycle in
// the data ending the walk instead of running forever.
#include <gtest/gtest.h>

#include "OracleFixture.h"
#include "platform/db/oracle/OracleError.h"

namespace {

class HierarchyTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        Attach();
        // Sheet 1 holds items 10 and 11; item 11 is sheet 2, which holds 20 and
        // 21; item 21 is sheet 3 (holding 30). Sheet 4 stands apart; sheets 5 and
        // 6 hold each other.
        const int rows[][4] = {{10, 1, 0, 100}, {11, 1, 2, 101}, {20, 2, 0, 200}, {21, 2, 3, 201},
                               {30, 3, 0, 300}, {40, 4, 0, 400}, {50, 5, 6, 500}, {60, 6, 5, 600}};
        for (const auto& r : rows) {
            db::Params p;
            p.Add("I").SetAsInteger(r[0]);
            p.Add("F").SetAsInteger(r[1]);
            p.Add("C").SetValue(r[2] ? db::Value(r[2]) : db::Value());
            p.Add("M").SetAsInteger(r[3]);
            connection.Execute(QStringLiteral("INSERT INTO TARVO_PCP.FICHA_TECNICA_ITEM (ID_FICHA_TECNICA_ITEM, "
                                              "ID_FICHA_TECNICA, ID_FICHA_TECNICA_COMPONENTE, CODIGO_MATERIAL) VALUES (:I, :F, :C, :M)"),
                               p);
        }
    }
};

TEST_F(HierarchyTest, ConnectByWalksTheTreeFromItsStart) {
    const struct {
        const char* why;
        const char* sql;
        QStringList rows;
    } cases[] = {
        {"every level below the start",
         "SELECT I.CODIGO_MATERIAL FROM TARVO_PCP.FICHA_TECNICA_ITEM I START WITH I.ID_FICHA_TECNICA = :ID "
         "CONNECT BY PRIOR I.ID_FICHA_TECNICA_COMPONENTE = I.ID_FICHA_TECNICA ORDER BY 1",
         {"100", "101", "200", "201", "300"}},
        {"PRIOR on the right and CONNECT BY first",
         "SELECT CODIGO_MATERIAL FROM TARVO_PCP.FICHA_TECNICA_ITEM CONNECT BY ID_FICHA_TECNICA = "
         "PRIOR ID_FICHA_TECNICA_COMPONENTE START WITH ID_FICHA_TECNICA = :ID ORDER BY CODIGO_MATERIAL",
         {"100", "101", "200", "201", "300"}},
        {"WHERE filters the rows of the tree, not its start",
         "SELECT I.CODIGO_MATERIAL FROM TARVO_PCP.FICHA_TECNICA_ITEM I WHERE I.ID_FICHA_TECNICA_COMPONENTE IS NULL "
         "START WITH I.ID_FICHA_TECNICA = :ID CONNECT BY PRIOR I.ID_FICHA_TECNICA_COMPONENTE = I.ID_FICHA_TECNICA "
         "ORDER BY 1",
         {"100", "200", "300"}},
        {"as a sub-query of a filter",
         "SELECT COUNT(*) FROM TARVO_PCP.FICHA_TECNICA_ITEM X WHERE X.ID_FICHA_TECNICA_ITEM IN (SELECT "
         "I.ID_FICHA_TECNICA_ITEM FROM TARVO_PCP.FICHA_TECNICA_ITEM I START WITH I.ID_FICHA_TECNICA = :ID "
         "CONNECT BY PRIOR I.ID_FICHA_TECNICA_COMPONENTE = I.ID_FICHA_TECNICA)",
         {"5"}},
    };
    for (const auto& c : cases) {
        db::Params p;
        p.Add("ID").SetAsInteger(1);
        EXPECT_EQ(Rows(QString::fromLatin1(c.sql), p), c.rows) << c.why;
    }
}

TEST_F(HierarchyTest, ACycleEndsTheWalk) {
    db::Params p;
    p.Add("ID").SetAsInteger(5);
    EXPECT_EQ(Rows("SELECT I.CODIGO_MATERIAL FROM TARVO_PCP.FICHA_TECNICA_ITEM I START WITH I.ID_FICHA_TECNICA = :ID "
                   "CONNECT BY NOCYCLE PRIOR I.ID_FICHA_TECNICA_COMPONENTE = I.ID_FICHA_TECNICA ORDER BY 1",
                   p),
              QStringList({"500", "600"}));
}

TEST_F(HierarchyTest, FormsOutsideTheSubsetAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT PRIOR CODIGO_MATERIAL FROM TARVO_PCP.FICHA_TECNICA_ITEM", "PRIOR"},
        {"SELECT I.CODIGO_MATERIAL FROM TARVO_PCP.FICHA_TECNICA_ITEM I, TARVO_PCP.FICHA_TECNICA_ITEM J "
         "CONNECT BY PRIOR I.ID_FICHA_TECNICA_COMPONENTE = I.ID_FICHA_TECNICA",
         "CONNECT BY"},
        {"SELECT CODIGO_MATERIAL FROM TARVO_PCP.FICHA_TECNICA_ITEM START WITH ID_FICHA_TECNICA = 1", "START WITH"},
    };
    for (const auto& [sql, construct] : cases) {
        try {
            Rows(QString::fromLatin1(sql));
            ADD_FAILURE() << sql;
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(construct))) << e.what();
        }
    }
}

}  // namespace
