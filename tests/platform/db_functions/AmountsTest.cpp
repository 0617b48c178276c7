// Amounts through the dialect as the system writes its SQL: sums and arithmetic keep
// decimal meaning, so totals compare equal as they do on the server.
#include <gtest/gtest.h>

#include <QString>

#include "host/HostDatabase.h"
#include "platform/db/NativeStatement.h"

namespace {

class Amounts : public ::testing::Test {
protected:
    // The first column of the first row, as text.
    QString Value(const QString& sql) {
        db::NativeStatement st = connection().Prepare(sql);
        st.Bind({});
        if (!st.Step()) return QStringLiteral("<no row>");
        const db::Value v = st.ColumnValue(0);
        return v.IsNull() ? QStringLiteral("<null>") : v.AsString();
    }
    db::Connection& connection() { return database.Connection(); }

    host::HostDatabase database{QStringLiteral(":memory:")};
};

TEST_F(Amounts, DecimalSumsAndArithmeticCompareAsOnTheServer) {
    connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
    for (int i = 1; i <= 10; ++i)
        connection().Execute(QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 0.1)"));
    connection().Execute(QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 1000000.01)"));
    connection().Execute(QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, -1000000)"));
    connection().Execute(QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, -0.01)"));
    const struct {
        const char* condition;
        const char* expected;
    } cases[] = {
        {"0.1 + 0.2 = 0.3", "S"},
        {"1.1 * 1.1 = 1.21", "S"},
        {"3 * 0.1 - 0.3 = 0", "S"},
        {"(SELECT SUM(NUMERO) FROM TARVO.CLAUSULA_IN WHERE CHAVE = 1) = 1", "S"},
        {"(SELECT AVG(NUMERO) FROM TARVO.CLAUSULA_IN WHERE CHAVE = 1) = 0.1", "S"},
        // Debits and credits that net to nothing.
        {"(SELECT SUM(NUMERO) FROM TARVO.CLAUSULA_IN WHERE CHAVE = 2) = 0", "S"},
        {"(SELECT MAX(S) FROM (SELECT SUM(NUMERO) OVER (ORDER BY ROWID) S FROM TARVO.CLAUSULA_IN WHERE CHAVE = 1)) = 1", "S"},
        {"(SELECT SUM(NUMERO) FROM TARVO.CLAUSULA_IN WHERE CHAVE = 3) IS NULL", "S"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(QStringLiteral("SELECT CASE WHEN %1 THEN 'S' ELSE 'N' END FROM DUAL").arg(QLatin1String(c.condition))),
                  QLatin1String(c.expected))
            << c.condition;
}

// The demo invoices, compared as the layouts and the receivables compare them: the
// items (and the invoice's text rows with a value, such as a discount) add up to the
// products' total, each ICMS row's base times its rate to its tax, the instalments
// to the invoice's total.
TEST_F(Amounts, DemoInvoicesAddUpToTheirStoredTotals) {
    const QString items = QStringLiteral(
        "(SELECT SUM(I.TOTAL_ITEM) FROM TARVO_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)");
    const QString textRows = QStringLiteral(
        "NVL((SELECT SUM(T.TOTAL_ITEM) FROM TARVO_MAT.NOTA_SAIDA_TEXTO T WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA), 0)");
    const QString instalments = QStringLiteral(
        "(SELECT SUM(T.VALOR) FROM TARVO_FIN.TITULO_RECEBER T, TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R "
        "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)");
    const struct {
        QString all, matching;
    } relations[] = {
        {QStringLiteral("SELECT COUNT(*) FROM TARVO_MAT.NOTA_SAIDA N WHERE %1 IS NOT NULL").arg(items),
         QStringLiteral("SELECT COUNT(*) FROM TARVO_MAT.NOTA_SAIDA N WHERE N.TOTAL_PRODUTOS = %1 + %2").arg(items, textRows)},
        {QStringLiteral("SELECT COUNT(*) FROM TARVO_MAT.NOTA_SAIDA_ICMS WHERE IMPOSTO_DEBITADO IS NOT NULL"),
         QStringLiteral("SELECT COUNT(*) FROM TARVO_MAT.NOTA_SAIDA_ICMS WHERE BASE_CALCULO * (ALIQUOTA / 100) = IMPOSTO_DEBITADO")},
        {QStringLiteral("SELECT COUNT(*) FROM TARVO_MAT.NOTA_SAIDA N WHERE %1 IS NOT NULL").arg(instalments),
         QStringLiteral("SELECT COUNT(*) FROM TARVO_MAT.NOTA_SAIDA N WHERE N.VALOR_TOTAL = %1").arg(instalments)},
    };
    for (const auto& r : relations) {
        ASSERT_GT(Value(r.all).toInt(), 0) << r.all.toStdString();
        EXPECT_EQ(Value(r.matching), Value(r.all)) << r.matching.toStdString();
    }
}

}  // namespace
