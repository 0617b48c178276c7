// The host's contract-number function, as the export block of an invoice calls it.
#include <gtest/gtest.h>

#include "host/HostDatabase.h"
#include "platform/db/NativeStatement.h"

namespace {

// Asks the database for an order's contract number through a prepared select with one bound
// parameter. The answer is null until an invoice and a container that links it to the order are
// inserted; then it is the invoice's contract number. A select without a row gives the text "no
// row", which keeps that failure apart from a null answer.
db::Value Contrato(db::Connection& c, double nota) {
    db::Params p;
    p.Add(QStringLiteral("nota"), nota);
    db::NativeStatement st = c.Prepare(QStringLiteral("select tarvo_pcp.numero_contrato(:nota) from dual"));
    st.Bind(p);
    return st.Step() ? st.ColumnValue(0) : db::Value(QStringLiteral("no row"));
}

TEST(TARVO_PCP, ContractOfTheExportSaleTheInvoicesOrderWasLoadedFor) {
    host::HostDatabase database(QStringLiteral(":memory:"));
    db::Connection& c = database.Connection();
    EXPECT_TRUE(Contrato(c, 1401).IsNull());  // a domestic sale: no container
    EXPECT_TRUE(Contrato(c, 999999).IsNull());
    c.Execute(QStringLiteral("INSERT INTO TARVO_VEN.INVOICE (ID_INVOICE, NUMERO_CONTRATO) VALUES (1, 'CT-2027/01')"));
    c.Execute(QStringLiteral("INSERT INTO TARVO_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) VALUES (1, 1, 1401)"));
    EXPECT_EQ(Contrato(c, 1401).AsString(), u"CT-2027/01");
    // The function takes one argument, and a call with two must throw.
    EXPECT_THROW(c.Execute(QStringLiteral("select tarvo_pcp.numero_contrato(1, 2) from dual")), std::exception);
}

}  // namespace
