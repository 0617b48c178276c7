// The frame of Ventrel_3 in-process: what the start-up creates, what DBSync
// takes from the hand-over, and what LibExit releases.
#include <gtest/gtest.h>

#include "frame3/Ventrel_3.h"
#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/U_DataModule_Library.h"
#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NativeStatement.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace {

void AddRow(db::Connection& c, const QString& name, const QString& value, int order) {
    db::Params p;
    p.Add("N", name);
    p.Add("V", value);
    p.Add("O", order);
    c.ExecuteNative(R"(INSERT INTO "TARVO.TARVO_SESSION" (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O))", p);
}

class Frame : public ::testing::Test {
protected:
    void SetUp() override { Ventrel_3::InicializaBiblioteca(); }
    // What LibExit leaves to the application object (the multiple-selection
    // search) goes as the library's unload would take it, while Qt still runs.
    void TearDown() override {
        Ventrel_3::LibExit();
        Ventrel_3::Application().FreeForms();
    }
    U_DataModule_Library::TDataModule_Library& DataModule() { return *Ventrel_3::Estado()->DataModule_Library; }
    int Language() { return DataModule().siLangDispatcher_Main.ActiveLanguage(); }

    host::HostDatabase database{":memory:"};
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(Frame, StartUpCreatesTheSharedObjectsUnboundAndSetsTheDateFormat) {
    text::FormatSettings::Current().ShortDateFormat = "yyyy-mm-dd";
    Ventrel_3::LibExit();
    Ventrel_3::InicializaBiblioteca();
    Ventrel_3::TEstadoBiblioteca* estado = Ventrel_3::Estado();
    ASSERT_NE(estado, nullptr);
    const std::pair<ui::Form*, const char*> forms[] = {
        {estado->F_PesquisaGlobal, "F_PesquisaGlobal"},   {estado->F_PesquisaGlobal2, "F_PesquisaGlobal2"},
        {estado->F_PesquisaGlobal5, "F_PesquisaGlobal5"}, {estado->F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report"},
        {estado->F_Erro, "F_Erro"}};
    for (const auto& [form, name] : forms) {
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ(form->objectName(), name);
        EXPECT_EQ(&form->GetApplication(), &Ventrel_3::Application()) << name;
    }
    EXPECT_EQ(C_Erro::F_Erro, estado->F_Erro.data());
    // The screens reach the search dialogs through their units' variables.
    EXPECT_EQ(C_PesquisaGlobal::F_PesquisaGlobal, estado->F_PesquisaGlobal.data());
    EXPECT_EQ(C_PesquisaGlobal2::F_PesquisaGlobal2, estado->F_PesquisaGlobal2.data());
    EXPECT_EQ(C_PesquisaGlobal5::F_PesquisaGlobal5, estado->F_PesquisaGlobal5.data());
    EXPECT_EQ(C_PesquisaGlobal5Report::F_PesquisaGlobal5Report, estado->F_PesquisaGlobal5Report.data());
    EXPECT_EQ(U_DataModule_Library::DataModule_Library, estado->DataModule_Library.get());
    EXPECT_FALSE(DataModule().Database1.Connected());
    EXPECT_EQ(DataModule().Database1.DatabaseName(), "Data_Base");
    EXPECT_EQ(text::FormatSettings::Current().ShortDateFormat, "dd/mm/yyyy");
}

TEST_F(Frame, LanguageComesFromTheHandOverAndFallsBackToPortuguese) {
    struct Case {
        const char* value;  // nullptr: no LANGUAGE row
        int expected;
    };
    for (const Case c : {Case{"3", 3}, Case{"2", 2}, Case{"ingles", 1}, Case{"", 1}, Case{nullptr, 1}}) {
        if (c.value) AddRow(database.Connection(), "*BDE*LANGUAGE", QString::fromLatin1(c.value), 1);
        Ventrel_3::DBSync(&database.Connection());
        EXPECT_EQ(Language(), c.expected) << (c.value ? c.value : "<none>");
    }
}

TEST_F(Frame, HandOverReplacesTheParameterListAndASecondBindFindsItEmpty) {
    DataModule().Database1.SetParams({"STALE=1"});
    AddRow(database.Connection(), "*BDE*DEFAULT COMPANY", "4", 2);
    AddRow(database.Connection(), "*BDE*LANGUAGE", "3", 1);
    AddRow(database.Connection(), "*BDE*DEFAULT COMPANY", "9", 3);
    AddRow(database.Connection(), "HOST VALUE", "kept", 4);
    Ventrel_3::DBSync(&database.Connection());
    db::Database& database1 = DataModule().Database1;
    EXPECT_EQ(database1.Params().ToStringList(), (QStringList{"LANGUAGE=3", "DEFAULT COMPANY=4", "DEFAULT COMPANY=9"}));
    EXPECT_EQ(database1.ParamValue("DEFAULT COMPANY"), "4") << "a look-up finds the first";
    EXPECT_EQ(database1.Handle(), &database.Connection());
    EXPECT_EQ(host::PendingHandOverRows(database.Connection()), 0);
    db::NativeStatement other(database.Connection(), R"(SELECT C_VALUE FROM "TARVO.TARVO_SESSION")");
    ASSERT_TRUE(other.Step());
    EXPECT_EQ(other.ColumnValue(0).AsString(), "kept");

    Ventrel_3::DBSync(&database.Connection());
    EXPECT_TRUE(database1.Params().IsEmpty());
    EXPECT_EQ(Language(), 1);
}

TEST_F(Frame, AfterBindingAScreensErrorsGoToTheErrorDialog) {
    auto* screen = new ui::Form(&Ventrel_3::Application());
    auto* button = new ui::Button(screen, "B_OK");
    button->OnClick = [](QObject*) { throw std::runtime_error("ORA-20005: Limite de crédito excedido."); };
    Ventrel_3::DBSync(&database.Connection());
    QString shown;
    dialogs.ExpectModal("F_Erro", [&shown](ui::Form& f) {
        shown = ui::FormDriver(f).Get<ui::Memo>("Memo1").Text();
        ui::FormDriver(f).Click("SpeedButton1");
    });
    ui::FormDriver(*screen).Click("B_OK");
    EXPECT_EQ(shown, "Limite de crédito excedido.");
    screen->Free();
}

TEST_F(Frame, TheSharedSearchRunsOnTheBoundConnection) {
    Ventrel_3::DBSync(&database.Connection());
    database.Connection().ExecuteNative(R"(INSERT INTO "TARVO.DEMO_PESQUISA" (CODIGO, NOME) VALUES (7, 'ÚNICO'))");
    dialogs.ExpectModal("F_PesquisaGlobal5", [](ui::Form& f) {
        ui::FormDriver d(f);
        d.Type("Word_Search", "NICO");
        d.Press(Qt::Key_Return);
    });
    EXPECT_EQ(C_PesquisaGlobal5::F_PesquisaGlobal5
                  ->Open("SELECT CODIGO, NOME FROM TARVO.DEMO_PESQUISA", 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, "")
                  .AsInteger(),
              7);
}

TEST_F(Frame, LibExitFreesTheSharedObjectsButTheReportSearchAndLeavesTheHostConnection) {
    Ventrel_3::DBSync(&database.Connection());
    QPointer<ui::Form> erro = Ventrel_3::Estado()->F_Erro.data();
    QPointer<ui::Form> pesquisa = Ventrel_3::Estado()->F_PesquisaGlobal.data();
    QPointer<ui::Form> relatorio = Ventrel_3::Estado()->F_PesquisaGlobal5Report.data();
    Ventrel_3::LibExit();
    EXPECT_EQ(Ventrel_3::Estado(), nullptr);
    EXPECT_EQ(C_Erro::F_Erro, nullptr);
    EXPECT_EQ(U_DataModule_Library::DataModule_Library, nullptr);
    EXPECT_TRUE(erro.isNull());
    EXPECT_TRUE(pesquisa.isNull());
    EXPECT_EQ(C_PesquisaGlobal::F_PesquisaGlobal, nullptr);
    EXPECT_FALSE(relatorio.isNull()) << "the application object frees it at unload";
    EXPECT_TRUE(database.Connection().IsOpen());
    EXPECT_EQ(database.Connection().Execute("UPDATE TARVO.CONFIG_TARVO SET CONTROLA_FORMULARIO = 0"), 1);
    EXPECT_THROW(Ventrel_3::DBSync(&database.Connection()), std::runtime_error);
    Ventrel_3::InicializaBiblioteca();  // for TearDown
}

TEST_F(Frame, AFailingHandOverReachesTheHostWithTheHandlerAlreadyInstalled) {
    EXPECT_THROW(Ventrel_3::DBSync(nullptr), std::invalid_argument);
    database.Connection().ExecuteNative(R"(DROP TABLE "TARVO.TARVO_SESSION")");
    try {
        Ventrel_3::DBSync(&database.Connection());
        FAIL() << "bound without the hand-over table";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("TARVO_SESSION", 0, Qt::CaseInsensitive), -1) << e.what();
    }
    EXPECT_TRUE(static_cast<bool>(Ventrel_3::Application().OnException));
}

}  // namespace
