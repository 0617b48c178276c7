// The calculator drop-down of the currency edits: the pad's arithmetic, and the
// value accepted reaching the edit, or the field of the data-aware edit (the row
// put into edit), never a read-only one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDriver.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/DbFixture.h"

namespace {

TEST(CalculatorEngine, WorksTheKeysOutInTheOrderTyped) {
    struct Caso {
        double inicio;
        const char* teclas;
        double valor;
        bool erro = false;
    };
    const Caso casos[] = {
        {0, "12+30=", 42},
        {0, "2+3*4=", 20},          // left to right, as a pocket calculator
        {1500, "*2=", 3000},        // starts on the edit's value
        {0, "7,5-0.25=", 7.25},     // either separator
        {0, "9/2=", 4.5},
        {0, "123←←4=", 14},
        {0, "5±+10=", 5},
        {250, "C3=", 3},
        {0, "8/0=", 0, true},
        {0, "8/0=5+", 0, true},     // only C leaves an error
        {0, "8/0=C6=", 6},
        {0, "5+", 5},               // the pending operation not yet applied
        {0, "5+6", 6},              // the number being typed
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        ui::CalculatorEngine e(c.inicio);
        e.Press(c.teclas);
        EXPECT_DOUBLE_EQ(e.Value(), c.valor);
        EXPECT_EQ(e.Failed(), c.erro);
    }
    ui::CalculatorEngine e;
    e.Press("8/0=");
    EXPECT_EQ(e.Display(), "Erro");
}

class Calculadora : public ::testing::Test {
protected:
    void SetUp() override {
        fx.Exec("CREATE TABLE PED (ID NUMBER(9), VALOR NUMBER(15,2))");
        fx.Insert("PED", {{"ID", 1}, {"VALOR", 100}});
        database.Attach(fx.Connection());
        q.SQL().SetText("SELECT * FROM PED");
        q.SetCachedUpdates(true);
        q.Open();
        form = new ui::Form(&app);
        ui::FormBuilder b(*form);
        b.Source("ds", &ds);
        b.Build({{.name = "dbeValor", .kind = ui::Kind::DBCalcEdit, .caption = "Valor", .source = "ds",
                  .field = "VALOR", .width = 14, .format = "###,###,##0.00"},
                 {.name = "edValor", .kind = ui::Kind::CalcEdit, .caption = "Outro", .width = 14},
                 {.name = "dbeSemCalculadora", .kind = ui::Kind::DBCurrencyEdit, .source = "ds", .field = "VALOR"}});
        ui::FormDriver(*form).Show();
    }
    void TearDown() override { form->Free(); }

    uitest::RecordingApplication app;
    testsupport::DbFixture fx{QStringList{}};
    db::Database database;
    db::Query q{database, "qryPedido"};
    db::DataSource ds{&q};
    ui::Form* form = nullptr;
};

TEST_F(Calculadora, TheValueAcceptedGoesIntoTheFieldOfTheDataAwareEdit) {
    auto* valor = form->Find<ui::DBCurrencyEdit>("dbeValor");
    EXPECT_EQ(valor->ClassName(), "TcxDBCurrencyEdit");
    EXPECT_TRUE(valor->HasCalculator());
    EXPECT_FALSE(form->Find<ui::DBCurrencyEdit>("dbeSemCalculadora")->HasCalculator());
    ui::Calculator* calc = valor->ShowCalculator();
    ASSERT_NE(calc, nullptr);
    EXPECT_DOUBLE_EQ(calc->Engine().Value(), 100) << "it opens on the field's value";
    for (const char* tecla : {"*", "3", "+", "0", ",", "5", "OK"}) calc->Click(QString::fromUtf8(tecla));
    EXPECT_EQ(q.State(), db::DataSetState::Edit);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 300.5);
    EXPECT_EQ(valor->Text(), ui::FormatNumber(300.5, "###,###,##0.00"));

    q.Cancel();
    valor->SetReadOnly(true);
    EXPECT_EQ(valor->ShowCalculator(), nullptr) << "a read-only edit opens none";
}

TEST_F(Calculadora, EscapeLeavesTheEditAsItWas) {
    auto* outro = form->Find<ui::CurrencyEdit>("edValor");
    outro->SetValue(12);
    ui::Calculator* calc = outro->ShowCalculator();
    ASSERT_NE(calc, nullptr);
    calc->Click("9");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(calc, &esc);
    EXPECT_DOUBLE_EQ(outro->Value(), 12);
    calc = outro->ShowCalculator();
    calc->Click("9");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(calc, &enter);
    EXPECT_DOUBLE_EQ(outro->Value(), 9);
}

}  // namespace
