// The balances of exchange contracts and export invoices on the demo database:
// the movement being edited left out, the link date cut of the invoice's
// financial balance, and NULL for what does not exist. Company 104's spot contract
// 10401 of 100000 and invoice VC-10401/26 (100000) share movement 10401 of 40000,
// linked on 20/11/2026.
#include "HostRoutinesFixture.h"

namespace {

using hostroutines::DemoDatabase;

class MovimentoContratoCambioRoutines : public DemoDatabase {
protected:
    db::Value Saldo(const char* chamada, const db::Value& movimento, const QDate& data = {}) {
        return Value(QStringLiteral("SELECT TARVO_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.%1 FROM DUAL").arg(QString::fromLatin1(chamada)),
                     {{QStringLiteral("M"), movimento}, {QStringLiteral("D"), db::Value(QDateTime(data, QTime(0, 0)))}});
    }
};

TEST_F(MovimentoContratoCambioRoutines, BalancesLeaveOutTheMovementBeingEdited) {
    const db::Value novo;
    const struct {
        const char* chamada;
        db::Value movimento;
        QDate data;
        double saldo;
    } casos[] = {
        {"RETORNA_SALDO_CONTRATO(:M, 10401)", novo, {}, 60000},
        {"RETORNA_SALDO_CONTRATO(:M, 10401)", 10401, {}, 100000},
        {"RETORNA_SALDO_CONTRATO(:M, 10402)", novo, {}, 80000},
        {"RETORNA_SALDO_APLICACAO(10401, :M)", novo, {}, 60000},
        {"RETORNA_SALDO_APLICACAO(10401, :M)", 10401, {}, 100000},
        {"RETORNA_SALDO_INVOICE_FINANC(:M, 10401, :D)", novo, QDate(2026, 11, 19), 100000},
        {"RETORNA_SALDO_INVOICE_FINANC(:M, 10401, :D)", novo, QDate(2026, 11, 20), 60000},
        {"RETORNA_SALDO_INVOICE(:M, 10401, :D, 'C')", novo, QDate(2026, 12, 18), 60000},
        {"RETORNA_SALDO_INVOICE(:M, 10401, :D, 'P')", 10401, QDate(2026, 12, 18), 100000},
    };
    for (const auto& c : casos) EXPECT_EQ(Saldo(c.chamada, c.movimento, c.data).AsFloat(), c.saldo) << c.chamada;
}

TEST_F(MovimentoContratoCambioRoutines, AContractOrInvoiceThatDoesNotExistHasNoBalance) {
    for (const char* chamada : {"RETORNA_SALDO_CONTRATO(:M, 999)", "RETORNA_SALDO_CONTRATO(:M, NULL)",
                                "RETORNA_SALDO_APLICACAO(999, :M)", "RETORNA_SALDO_INVOICE_FINANC(:M, 999, :D)",
                                "RETORNA_SALDO_INVOICE(:M, NULL, :D, 'C')"})
        EXPECT_TRUE(Saldo(chamada, db::Value(), QDate(2026, 12, 18)).IsNull()) << chamada;
}

}  // namespace
