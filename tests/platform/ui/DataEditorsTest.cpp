// The edits record forms use on a dataset: currency, date with its calendar,
// button edit with F3, the look-up with several columns and type-ahead, the picture
// of a blob field, and the sides of a splitter, all built from a table.
#include <gtest/gtest.h>

#include <QCalendarWidget>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDriver.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/DbFixture.h"

namespace {

using ui::FormDriver;
using ui::Kind;

const ui::FormTable kPedido = {
    {.name = "spl", .kind = Kind::Splitter, .stretch = true},
    {.name = "pnDados", .kind = Kind::Panel, .parent = "spl"},
    {.name = "pnFoto", .kind = Kind::Panel, .parent = "spl"},
    {.name = "dbeProduto", .kind = Kind::DBButtonEdit, .parent = "pnDados", .caption = "Produto", .source = "ds",
     .field = "CODIGO_PRODUTO", .width = 8},
    {.name = "dbeValor", .kind = Kind::DBCurrencyEdit, .parent = "pnDados", .caption = "Valor", .source = "ds",
     .field = "VALOR", .width = 14, .format = "###,###,##0.00"},
    {.name = "dbeEmissao", .kind = Kind::DBDateEdit, .parent = "pnDados", .caption = "Emissão", .source = "ds",
     .field = "EMISSAO", .width = 10},
    {.name = "dblTipo", .kind = Kind::DBLookupComboBox, .parent = "pnDados", .caption = "Tipo", .source = "ds",
     .field = "ID_TIPO", .width = 20,
     .lookup = {.source = "dsTipo", .keyField = "ID_TIPO", .listFields = {"DESCRICAO", "CODIGO"}}},
    {.name = "imgFoto", .kind = Kind::DBImage, .parent = "pnFoto", .source = "ds", .field = "FOTO"},
    {.name = "Outro", .kind = Kind::Edit, .caption = "Outro"},
    {.name = "nav", .kind = Kind::DBNavigator, .source = "ds"},
};

class DataEditors : public ::testing::Test {
protected:
    void SetUp() override {
        fx.Exec("CREATE TABLE PED (ID NUMBER(9), CODIGO_PRODUTO VARCHAR2(8), VALOR NUMBER(15,2), EMISSAO DATE,"
                " ID_TIPO NUMBER(9), FOTO BLOB)");
        fx.Exec("CREATE TABLE TIPO (ID_TIPO NUMBER(9), CODIGO VARCHAR2(3), DESCRICAO VARCHAR2(30))");
        fx.Insert("PED", {{"ID", 1}, {"CODIGO_PRODUTO", QString("A1")}, {"VALOR", 1234.5}, {"ID_TIPO", 10}});
        const std::pair<int, const char*> tipos[] = {{10, "Atacado"}, {11, "Atendimento"}, {20, "Varejo"}};
        for (const auto& [id, nome] : tipos)
            fx.Insert("TIPO", {{"ID_TIPO", id}, {"CODIGO", QString::number(id)}, {"DESCRICAO", QString(nome)}});
        database.Attach(fx.Connection());
        q.SQL().SetText("SELECT * FROM PED");
        q.SetCachedUpdates(true);
        q.Open();
        tipo.SQL().SetText("SELECT * FROM TIPO ORDER BY DESCRICAO");
        tipo.Open();
        form = new ui::Form(&app);
        ui::FormBuilder b(*form);
        b.Source("ds", &ds).Source("dsTipo", &dsTipo);
        b.Build(kPedido);
        driver = std::make_unique<FormDriver>(*form);
        driver->Show();
    }
    void TearDown() override { form->Free(); }

    uitest::RecordingApplication app;
    testsupport::DbFixture fx{QStringList{}};
    db::Database database;
    db::Query q{database, "qryPedido"};
    db::Query tipo{database, "qryTipo"};
    db::DataSource ds{&q}, dsTipo{&tipo};
    ui::Form* form = nullptr;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(DataEditors, CurrencyEditShowsTheFormatAndWritesTheTypedNumberOnExit) {
    auto* valor = form->Find<ui::DBCurrencyEdit>("dbeValor");
    EXPECT_EQ(valor->ClassName(), "TcxDBCurrencyEdit");
    EXPECT_EQ(valor->Text(), ui::FormatNumber(1234.5, "###,###,##0.00"));
    const QChar sep = text::FormatSettings::Current().DecimalSeparator;
    driver->Focus("dbeValor");
    valor->selectAll();
    driver->TypeText(QString("2500") + sep + "75");
    EXPECT_EQ(q.State(), db::DataSetState::Edit);
    driver->Focus("Outro");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 2500.75);
    EXPECT_EQ(valor->Text(), ui::FormatNumber(2500.75, "###,###,##0.00"));

    driver->Focus("dbeValor");
    valor->selectAll();
    driver->TypeText("12x");
    EXPECT_THROW(form->SetActiveControl(form->Find<ui::Edit>("Outro")), std::exception);
    EXPECT_EQ(driver->FocusedName(), "dbeValor") << "a text that is no number keeps the focus";
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 2500.75);
    valor->clear();
    driver->Focus("Outro");
    EXPECT_TRUE(q.FieldByName("VALOR").IsNull()) << "a blank edit is Null";
}

TEST_F(DataEditors, DatePickedInTheCalendarReachesTheField) {
    auto* emissao = form->Find<ui::DBDateEdit>("dbeEmissao");
    QCalendarWidget* calendar = emissao->ShowCalendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate()) << "an empty date opens on today";
    emit calendar->clicked(QDate(2024, 2, 29));
    EXPECT_EQ(q.FieldByName("EMISSAO").AsDateTime().date(), QDate(2024, 2, 29));
    EXPECT_EQ(emissao->Text(), "29/02/2024");
    EXPECT_EQ(emissao->ShowCalendar()->selectedDate(), QDate(2024, 2, 29)) << "it opens on the edit's date";

    q.Cancel();
    emissao->SetReadOnly(true);
    EXPECT_EQ(emissao->ShowCalendar(), nullptr) << "a read-only date offers no calendar";
}

TEST_F(DataEditors, ButtonEditSearchesWithF3AndItsButton) {
    auto* produto = form->Find<ui::DBButtonEdit>("dbeProduto");
    int searches = 0;
    produto->OnButtonClick = [&](QObject*) {
        ++searches;
        q.Edit();
        produto->Field()->SetAsString("B7");
    };
    driver->Focus("dbeProduto");
    driver->Press(Qt::Key_F3);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(produto->Text(), "B7");
    produto->SearchButton()->trigger();
    EXPECT_EQ(searches, 2);
    driver->Press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(searches, 2) << "only F3 itself searches";
}

TEST_F(DataEditors, LookupListsSeveralColumnsAndFindsWhatIsTyped) {
    auto* tipoCombo = form->Find<ui::DBLookupComboBox>("dblTipo");
    EXPECT_EQ(tipoCombo->Text(), "Atacado");
    ASSERT_EQ(tipoCombo->model()->columnCount(), 2);
    EXPECT_EQ(tipoCombo->model()->index(2, 1).data().toString(), "20");
    struct Step {
        const char* keys;
        const char* shown;
        int key;
    };
    const Step steps[] = {
        {"v", "Varejo", 20},
        {"a", "Varejo", 20},       // "va" is still Varejo
        {"x", "Varejo", 20},       // nothing starts with "vax" or "x": nothing changes
        {"ate", "Atendimento", 11},  // the typed letters add up
    };
    driver->Focus("dblTipo");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        driver->TypeText(s.keys);
        EXPECT_EQ(tipoCombo->Text(), s.shown);
        EXPECT_EQ(q.FieldByName("ID_TIPO").AsInteger(), s.key);
    }
    driver->Press(Qt::Key_Backspace);
    EXPECT_EQ(tipoCombo->SearchText(), "at");
    EXPECT_EQ(tipoCombo->Text(), "Atacado");
}

TEST_F(DataEditors, NavigatorAsksBeforeDeletingAndFollowsTheState) {
    auto* nav = form->Find<ui::DBNavigator>("nav");
    using B = ui::NavigateButton;
    EXPECT_FALSE(nav->Button(B::Post)->isEnabled());
    EXPECT_TRUE(nav->Button(B::Delete)->isEnabled());
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    dialogs.ExpectMessage("Excluir o registro?").Answer(ui::mrCancel);
    driver->Click("nav_nbDelete");
    EXPECT_EQ(q.RecordCount(), 1);
    dialogs.ExpectMessage("Excluir o registro?").Answer(ui::mrOk);
    driver->Click("nav_nbDelete");
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_FALSE(nav->Button(B::Delete)->isEnabled());
    driver->Click("nav_nbInsert");
    EXPECT_EQ(q.State(), db::DataSetState::Insert);
    EXPECT_TRUE(nav->Button(B::Post)->isEnabled());
    EXPECT_EQ(app.errors, QStringList{});
}

TEST_F(DataEditors, ImageShowsTheBlobAndTheSplitterHoldsBothSides) {
    auto* foto = form->Find<ui::DBImage>("imgFoto");
    EXPECT_TRUE(foto->Empty());
    EXPECT_TRUE(foto->LoadPicture(uitest::PngBytes()));
    EXPECT_FALSE(foto->Empty());
    EXPECT_FALSE(q.FieldByName("FOTO").IsNull());
    EXPECT_FALSE(foto->LoadPicture("not a picture"));
    q.Cancel();
    EXPECT_TRUE(foto->Empty());

    auto* spl = form->Find<ui::Splitter>("spl");
    ASSERT_EQ(spl->count(), 2);
    EXPECT_EQ(spl->widget(0)->objectName(), "pnDados");
    EXPECT_EQ(foto->parentWidget()->objectName(), "pnFoto");
}

}  // namespace
