// TARVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO on the demo database: a due date
// on a weekend or on a holiday of the company's calendar moves to the next
// working day. Company 27 keeps 16/03/2027 (a Tuesday) as a holiday.
#include <QDate>

#include "HostRoutinesFixture.h"

namespace {

using hostroutines::DemoDatabase;

// Runs the due-date function over a table of dates and compares each answer with the expected day
// at midnight. Dates are bound as values, so no text format comes between the test and the
// function.
db::Value Dia(int ano, int mes, int dia) { return db::Value(QDate(ano, mes, dia)); }

TEST_F(DemoDatabase, VencimentoProrrogadoMovesWeekendsAndTheCompanysHolidaysToTheNextWorkingDay) {
    // 12/02/2027 is a Friday, so its case has to pass the holiday, Saturday 13 and Sunday 14
    // before it stops at Monday 15.
    Run(QStringLiteral("INSERT INTO TARVO_FIN.FERIADO (CODIGO_EMPRESA, DATA, DESCRICAO) "
                       "VALUES (27, TO_DATE('12/02/2027', 'DD/MM/YYYY'), 'CARNAVAL')"));
    const struct {
        const char* nome;
        int empresa;
        db::Value data;
        QDate esperado;
    } casos[] = {
        {"a working day stays", 27, Dia(2027, 3, 15), QDate(2027, 3, 15)},
        {"Saturday", 27, Dia(2027, 2, 13), QDate(2027, 2, 15)},
        {"Sunday", 27, Dia(2027, 2, 14), QDate(2027, 2, 15)},
        {"the company's holiday", 27, Dia(2027, 3, 16), QDate(2027, 3, 17)},
        {"a Friday holiday before the weekend", 27, Dia(2027, 2, 12), QDate(2027, 2, 15)},
        {"another company's holiday", 1, Dia(2027, 3, 16), QDate(2027, 3, 16)},
        {"the time of day goes", 27, db::Value(QDateTime(QDate(2027, 3, 15), QTime(14, 30))), QDate(2027, 3, 15)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The company is a parameter because 16/03/2027 moves for company 27 and stays for company
        // 1.
        const db::Value v = Value(QStringLiteral("SELECT TARVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:E, :D) FROM DUAL"),
                                  {{QStringLiteral("E"), c.empresa}, {QStringLiteral("D"), c.data}});
        // Comparing with midnight also proves that the 14:30 of the last case is dropped.
        EXPECT_EQ(v.AsDateTime(), QDateTime(c.esperado, QTime(0, 0)));
    }
    // A null date gives null back, not an error.
    EXPECT_TRUE(Value(QStringLiteral("SELECT TARVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(27, NULL) FROM DUAL")).IsNull());
}

}  // namespace
