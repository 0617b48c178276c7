// The host's credit routines on the demo database: the limit, the debt and the
// open sale orders of demo client 6701, and a crop's quantity for an amount at a
// base date.
#include "HostRoutinesFixture.h"

namespace {

using hostroutines::DemoDatabase;

class ClienteCreditoRoutines : public DemoDatabase {
protected:
    // Stores one order of client 6701 with a single item. The id doubles as order key, order
    // number and item key, so each call needs one that neither the demo data nor an earlier call
    // uses.
    void Pedido(int id, int empresa, const char* situacao, double quantidade, double unitario) {
        // A null situacao is bound as SQL NULL, which lets a test store an order that has no
        // status at all.
        Run(QStringLiteral("INSERT INTO TARVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO, "
                           "CODIGO_CLIENTE, SITUACAO) VALUES (:ID, :EMPRESA, :ID, 6701, :SITUACAO)"),
            {{QStringLiteral("ID"), id}, {QStringLiteral("EMPRESA"), empresa},
             {QStringLiteral("SITUACAO"), situacao ? db::Value(QString::fromLatin1(situacao)) : db::Value()}});
        Run(QStringLiteral("INSERT INTO TARVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                           "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (:ID, :ID, 1, :Q, :U)"),
            {{QStringLiteral("ID"), id}, {QStringLiteral("Q"), quantidade}, {QStringLiteral("U"), unitario}});
    }
};

TEST_F(ClienteCreditoRoutines, TheClientsLimitDebtAndOpenOrders) {
    // The limit is 50000 for the demo client, while an id that matches no client gives 0, not NULL
    // or an error.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT TARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO(6701) FROM DUAL")).AsFloat(), 50000);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT TARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO(-1) FROM DUAL")).AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT TARVO_FIN.PKG_CLIENTE.VALOR_DEBITO(6701) FROM DUAL")).AsFloat(),
                     12000.40)
        << "the open bill less its rebate";
    // The product 1.005 lies on a half cent that a binary double cannot hold exactly, so the
    // expected 1.01 needs a decimal rounding of each item before the sum.
    Pedido(967801, 1, "A", 3, 0.335);   // 1,005 each item: 1,01
    Pedido(967802, 1, nullptr, 2, 50);
    Pedido(967803, 27, "A", 1, 7);
    Pedido(967804, 1, "F", 1, 900);     // invoiced
    // pedido is an order to leave out and empresa a company to keep, with 0 switching either off.
    // All open orders give 1.01 + 100 + 7 = 108.01; without 967802 that is 8.01, and company 1
    // alone has 101.01. The 900 of the order with status F is in none of the sums, while the order
    // without a status counts as open.
    const struct {
        int pedido, empresa;
        double valor;
    } casos[] = {{0, 0, 108.01}, {967802, 0, 8.01}, {0, 1, 101.01}, {0, 27, 7}, {967803, 27, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pedido << "/" << c.empresa);
        EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT TARVO_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(6701, :P, :E) FROM DUAL"),
                               {{QStringLiteral("P"), c.pedido}, {QStringLiteral("E"), c.empresa}})
                             .AsFloat(),
                         c.valor);
    }
}

TEST_F(ClienteCreditoRoutines, ACropsQuantityIsTheAmountOverItsUnitPriceAtTheBaseDate) {
    // A quantity of 100 for 12850 means a unit price of 128.50. The quote holds from 20 November
    // 2026 and still applies on 31 December, but a base date one day earlier finds none. A missing
    // quote, index or amount gives 0, so no case divides by an absent price.
    const struct {
        int cultura;
        db::Value valor;
        QDate base;
        double quantidade;
    } casos[] = {
        {6791, 12850, QDate(2026, 11, 20), 100},
        {6791, 12850, QDate(2026, 12, 31), 100},
        {6791, 12850, QDate(2026, 11, 19), 0},  // not quoted yet
        {6793, 12850, QDate(2026, 11, 20), 0},  // no price index
        {6791, db::Value(), QDate(2026, 11, 20), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.base.toString().toStdString());
        // The invalid QTime makes QDateTime take midnight, so the bind carries a pure date.
        EXPECT_NEAR(Value(QStringLiteral("SELECT TARVO_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(:C, :V, :D) FROM DUAL"),
                          {{QStringLiteral("C"), c.cultura}, {QStringLiteral("V"), c.valor},
                           {QStringLiteral("D"), QDateTime(c.base, QTime())}})
                        .AsFloat(),
                    c.quantidade, 1e-9);
    }
}

}  // namespace
