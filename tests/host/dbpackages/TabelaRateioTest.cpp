// The sharing-table routine of the purchase items, on the demo database: the
// item's total split by the table's percentages in cents, the last line taking
// what the roundings leave.
#include <gmock/gmock.h>

#include "HostRoutinesFixture.h"

namespace {

using hostroutines::DemoDatabase;
using ::testing::HasSubstr;

// Feeds purchase items and sharing tables to the distribution routine and reads the cost lines it
// writes back as whole cents. A test inserts the item first, runs the routine on a table and that
// item, then compares the lines joined into one text. The database lives through a whole test, so
// each item there takes an id of its own and its lines stay apart from the earlier ones.
class TabelaRateio : public DemoDatabase {
public:
    void Item(int id, double total) {
        Run(QStringLiteral("INSERT INTO TARVO_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
                           " VALOR_TOTAL) VALUES (:I, 2026, 1, :T)"),
            {{"I", id}, {"T", total}});
    }
    void Gera(int tabela, int item) {
        Run(QStringLiteral("BEGIN TARVO_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(:T, :I); END;"),
            {{"T", tabela}, {"I", item}});
    }
    // Cents are rounded to whole numbers so that the comparison is free of decimal formatting, and
    // the order by line id keeps the remainder line in its place at the end.
    QString Linhas(int item) {
        return Joined(QStringLiteral("SELECT CODIGO_OBJETO_CUSTO || '=' || ROUND(VALOR * 100) FROM "
                                     "TARVO_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :I ORDER BY ID_ITEM_COMPRA_CUSTO"),
                      {{"I", item}});
    }
};

TEST_F(TabelaRateio, TheLinesAddUpToTheItemWithTheRemainderOnTheLast) {
    Run(QStringLiteral("INSERT INTO TARVO_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (9, 'TERCOS')"));
    // Raised before each insert, so the lines get the ids 91, 92 and 93.
    int linha = 90;
    for (const auto& [objeto, percentual] : {std::pair{1, 33.34}, std::pair{2, 33.33}, std::pair{3, 33.33}})
        Run(QStringLiteral("INSERT INTO TARVO_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO,"
                           " CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, PERCENTUAL) VALUES (:L, 9, :O, :O, :P)"),
            {{"L", ++linha}, {"O", objeto}, {"P", percentual}});
    const struct {
        int item;
        double total;
        const char* linhas;
    } casos[] = {
        {1, 10.01, "1=334 2=334 3=333"},  // 3.337, 3.336: the last takes 3.33
        {2, 100.00, "1=3334 2=3333 3=3333"},
        {3, 0.01, "1=0 2=0 3=1"},
        {4, 0, "1=0 2=0 3=0"},
    };
    // For 0.01 the first two shares, 0.0033 each, round to nothing and the last line takes the
    // whole cent.
    for (const auto& c : casos) {
        Item(c.item, c.total);
        Gera(9, c.item);
        EXPECT_EQ(Linhas(c.item), QString::fromLatin1(c.linhas)) << c.total;
    }
    // The demo table splits 60/40 with its cost objects and commitments.
    Item(5, 100.01);
    // 60% of 100.01 is 60.006, rounded to 60.01, which leaves 40.00 for the second line.
    Gera(1101, 5);
    EXPECT_EQ(Joined(QStringLiteral("SELECT CODIGO_OBJETO_CUSTO || '/' || CODIGO_EMPENHO || '=' || ROUND(VALOR * 100) FROM"
                                    " TARVO_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 5 ORDER BY 1")),
              QStringLiteral("11101/11101=6001 11102/11102=4000"));
}

TEST_F(TabelaRateio, AnUnknownItemOrAnEmptyTableWritesNothing) {
    Run(QStringLiteral("INSERT INTO TARVO_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (8, 'VAZIA')"));
    Item(1, 50);
    const QString bloco = QStringLiteral("BEGIN TARVO_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(:T, :I); END;");
    // Item 1 exists, so the error can come only from table 8, which has a header and no lines.
    EXPECT_THAT(ErrorOf(bloco, {{"T", 8}, {"I", 1}}), HasSubstr("ORA-20032"));
    // Here the table is good and item 77 was never inserted, which gives a different error number.
    EXPECT_THAT(ErrorOf(bloco, {{"T", 1101}, {"I", 77}}), HasSubstr("ORA-20031"));
    // Counts the whole table, so it also relies on the demo database starting without cost lines.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM TARVO_MAT.ITEM_COMPRA_CUSTO")), 0);
}

}  // namespace
