// The frame of Ventrel_2 in-process: what the start-up creates, what DBSync takes
// from the hand-over, what LibExit releases, and how a form opener's form is shown
// against the server's clock.
#include <gtest/gtest.h>

#include <functional>

#include "frame2/Ventrel_2.h"
#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework_xe/C_PesquisaGlobalXE.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

const QDateTime kLocal(QDate(2024, 3, 15), QTime(10, 30, 0));

// Starts the library for each test and leaves the binding to the test, which passes in a
// connection of its own in-memory database. The library uses that connection without owning it.
// Members are destroyed after TearDown, so LibExit runs while the database is still alive.
class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        Ventrel_2::InicializaBiblioteca();
        U_TARVO::DefineRelogioLocal([] { return kLocal; });
    }
    void TearDown() override {
        // The replaced clock and the remaining forms live outside the fixture object, so they are
        // put back or freed here, or they would carry over into the next test.
        U_TARVO::DefineRelogioLocal({});
        Ventrel_2::LibExit();
        Ventrel_2::Application().FreeForms();
    }
    // Estado is null after LibExit, so this may be called only while the library is started.
    U_DataModule_Library::TDataModule_Library& DataModule() { return *Ventrel_2::Estado()->DataModule_Library; }
    // Binds the library with the server's clock `segundos` away from the workstation's.
    void BindWithServerAhead(qint64 segundos) {
        // The server's clock is fixed in the settings of the host's connection, which is the same
        // one that the library reads after DBSync.
        database.Settings().fixedNow = kLocal.addSecs(segundos);
        Ventrel_2::DBSync(&database.Connection());
    }
    ui::Form* NewForm() {
        auto* form = new ui::Form(&Ventrel_2::Application());
        // ExpectModal recognises the form by this name.
        form->setObjectName("F_Teste");
        return form;
    }

    host::HostDatabase database{":memory:"};
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(Frame, StartUpCreatesTheSharedObjectsInTheirUnitsVariablesAndSetsTheDateFormat) {
    // Set before the restart, so the format checked at the end has to come from the second
    // start-up.
    text::FormatSettings::Current().ShortDateFormat = "yyyy-mm-dd";
    Ventrel_2::LibExit();
    Ventrel_2::InicializaBiblioteca();
    Ventrel_2::TEstadoBiblioteca* estado = Ventrel_2::Estado();
    ASSERT_NE(estado, nullptr);
    // Pairs the pointer kept in the library's state with the variable of the form's own unit. Both
    // must name the same form, or code that uses one would miss what the other shows.
    const std::pair<ui::Form*, ui::Form*> forms[] = {
        {estado->F_PesquisaGlobal, C_PesquisaGlobal::F_PesquisaGlobal},
        {estado->F_PesquisaGlobal2, C_PesquisaGlobal2::F_PesquisaGlobal2},
        {estado->F_PesquisaGlobal5, C_PesquisaGlobal5::F_PesquisaGlobal5},
        {estado->F_PesquisaGlobalXE, C_PesquisaGlobalXE::F_PesquisaGlobalXE},
        {estado->F_Erro, C_Erro::F_Erro}};
    for (const auto& [form, global] : forms) {
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form, global) << form->objectName().toStdString();
        EXPECT_EQ(&form->GetApplication(), &Ventrel_2::Application()) << form->objectName().toStdString();
    }
    EXPECT_EQ(U_DataModule_Library::DataModule_Library, estado->DataModule_Library.get());
    EXPECT_FALSE(DataModule().Database1.Connected());
    EXPECT_EQ(text::FormatSettings::Current().ShortDateFormat, "dd/mm/yyyy");
}

TEST_F(Frame, DBSyncTakesTheHandOverAndASecondBindWithoutRowsEmptiesTheListAndFallsBackToPortuguese) {
    host::HandOver handOver{"3", "4", "DEMO", "/dados/tarvo.db", "Segredo1"};
    host::WriteHandOver(database.Connection(), handOver);
    Ventrel_2::DBSync(&database.Connection());
    db::Database& database1 = DataModule().Database1;
    EXPECT_EQ(database1.Params().ToStringList(), handOver.Lines());
    // The library works on the very connection it was given and does not open a second one.
    EXPECT_EQ(database1.Handle(), &database.Connection());
    // The 3 comes from the first field of the hand-over.
    EXPECT_EQ(DataModule().siLangDispatcher_Main.ActiveLanguage(), 3);
    // DBSync consumes the rows that it reads, which is why the next call finds none.
    EXPECT_EQ(host::PendingHandOverRows(database.Connection()), 0);

    // Nothing is left to read, so the lines of the first bind must go and the language falls from
    // 3 to 1. Values kept from an earlier session would show up here.
    Ventrel_2::DBSync(&database.Connection());
    EXPECT_TRUE(database1.Params().IsEmpty());
    EXPECT_EQ(DataModule().siLangDispatcher_Main.ActiveLanguage(), 1);
}

TEST_F(Frame, LibExitEmptiesEachGlobalBeforeFreeingItInOrder) {
    Ventrel_2::DBSync(&database.Connection());
    Ventrel_2::TEstadoBiblioteca* estado = Ventrel_2::Estado();
    // Each dialog, as it goes, must find its own global already empty.
    std::vector<QString> freed;
    const std::pair<ui::Form*, std::function<bool()>> forms[] = {
        {estado->F_PesquisaGlobal, [] { return !C_PesquisaGlobal::F_PesquisaGlobal; }},
        {estado->F_PesquisaGlobal2, [] { return !C_PesquisaGlobal2::F_PesquisaGlobal2; }},
        {estado->F_PesquisaGlobal5, [] { return !C_PesquisaGlobal5::F_PesquisaGlobal5; }},
        {estado->F_PesquisaGlobalXE, [] { return !C_PesquisaGlobalXE::F_PesquisaGlobalXE; }},
        {estado->F_Erro, [] { return !C_Erro::F_Erro; }}};
    for (const auto& [form, globalEmpty] : forms) {
        // The name is copied when connecting, because the form part of the object is already gone
        // when destroyed is emitted. The copies are also needed since a lambda cannot capture
        // structured bindings directly before C++20.
        QObject::connect(form, &QObject::destroyed, [&freed, name = form->objectName(), empty = globalEmpty] {
            EXPECT_TRUE(empty()) << name.toStdString() << " freed while its global still named it";
            freed.push_back(name);
        });
    }
    Ventrel_2::LibExit();
    EXPECT_EQ(freed, (std::vector<QString>{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobalXE",
                                          "F_Erro"}));
    EXPECT_EQ(Ventrel_2::Estado(), nullptr);
    EXPECT_EQ(U_DataModule_Library::DataModule_Library, nullptr);
    // The connection belongs to the host, so LibExit lets go of it without closing it.
    EXPECT_TRUE(database.Connection().IsOpen());
    // Binding does not restart a released library; it raises until InicializaBiblioteca has run
    // again.
    EXPECT_THROW(Ventrel_2::DBSync(&database.Connection()), std::runtime_error);
    Ventrel_2::InicializaBiblioteca();  // for TearDown
}

TEST_F(Frame, AModalFormOpensOnlyWhenTheServersClockIsWithinThreeHours) {
    struct Case {
        qint64 serverAhead;
        bool shown;
    };
    // Three hours exactly are accepted in both directions. A server at 13:30:00 lets the form open
    // against the workstation's 10:30:00, and one at 13:31:00 does not.
    for (const Case c : {Case{3 * 3600 + 60, false}, Case{-3 * 3600, true}, Case{3 * 3600, true}, Case{-4 * 3600, false}}) {
        BindWithServerAhead(c.serverAhead);
        if (c.shown)
            dialogs.ExpectModal("F_Teste", [](ui::Form& f) { f.SetModalResult(ui::mrOk); });
        else
            dialogs.ExpectMessage("Data/hora do servidor é muito diferente do computador local.");
        // ExibeFormulario frees the form it is given, shown or not. The QPointer turns null at
        // that moment and makes this visible.
        QPointer<ui::Form> form = NewForm();
        Ventrel_2::ExibeFormulario(form, true);
        EXPECT_TRUE(form.isNull()) << c.serverAhead << ": freed either way";
        EXPECT_EQ(dialogs.PendingSteps(), 0u) << c.serverAhead;
        if (!c.shown) {
            EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Warning);
        }
    }
}

TEST_F(Frame, ANonModalFormIsShownWithoutComparingAndStays) {
    // Ten hours would stop a modal form, so the absence of any message shows that the clocks are
    // not compared.
    BindWithServerAhead(10 * 3600);
    ui::Form* anterior = nullptr;
    ui::Form* variavel = nullptr;
    for (int vez = 0; vez < 2; ++vez) {
        // Holds the form of the previous round: null in the first pass, the first form in the
        // second. After the loop the two pointers name the two forms, both still alive, so
        // comparing their addresses is meaningful.
        anterior = variavel;
        Ventrel_2::AbreFormulario(variavel, false);
        ASSERT_NE(variavel, nullptr);
        EXPECT_TRUE(variavel->isVisible());
        EXPECT_EQ(&variavel->GetApplication(), &Ventrel_2::Application());
    }
    EXPECT_NE(variavel, anterior) << "each opening makes a new form";
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Frame, AFailingServerClockReachesTheCallerAndLeavesTheFormAlive) {
    Ventrel_2::DBSync(&database.Connection());
    // The library still holds this connection, so asking it for the server's time now fails inside
    // ExibeFormulario.
    database.Connection().Close();
    QPointer<ui::Form> form = NewForm();
    EXPECT_THROW(Ventrel_2::ExibeFormulario(form, true), std::exception);
    // The exception leaves before the form is shown or freed. It still belongs to the application
    // object, and FreeForms in TearDown removes it.
    EXPECT_FALSE(form.isNull());
    EXPECT_TRUE(dialogs.Shown().empty());
}

}  // namespace
