// The frame of Ventrel in-process: what the start-up creates, what DBSyncXE reads
// of the host's text, how a company is made current, what LibExit releases, and
// how the opener's form is shown against the server's clock.
#include <QPointer>

#include "VentrelFixture.h"
#include "frame1/C_PesquisaGlobal7Report.h"
#include "frame1/U_ApuracaoRegistroTransacaoCommodities.h"
#include "framework_xe/C_PesquisaGlobalXE.h"
#include "platform/db/DatabaseError.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

using U_ApuracaoRegistroTransacaoCommodities::F_ApuracaoRegistroTransacaoCommodities;

// Each test starts with the library initialised by the fixture but not yet connected. Company, Own
// and SetServerClock go through the open connection behind DBXConnection, so a test calls Bind or
// DBSyncXE before using them.
class Frame : public VentrelDatabase {
protected:
    // Reads EMPRESA back from the session of the library's own connection, so a test sees what the
    // server side holds, not just what the text asked for.
    db::Value Company() const { return Own().SessionValue("EMPRESA"); }
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

// Calls the parser directly, without the fixture, so no database or started library is involved.
TEST(ConnectionText, NamesInAnyCaseUntrimmedFirstLineCountsValueAfterFirstEquals) {
    struct Case {
        const char* text;
        Ventrel::TTextoConexao expected;
    };
    // The first row keeps "a=b" as the password because only the first equals sign splits a line.
    // In the second, the name read is "SERVER NAME" plus a blank, which matches nothing, yet the
    // user after the CR LF is still found. The third separates its lines with a lone CR, and its
    // first SERVER NAME wins over the second.
    const Case cases[] = {
        {"server name=/d/a.db\nUser Name=DEMO\nPASSWORD=a=b\nDEFAULT COMPANY=12", {"/d/a.db", "DEMO", "a=b", "12"}},
        {"SERVER NAME = /d/a.db\r\nUSER NAME=DEMO", {"", "DEMO", "", ""}},
        {"SERVER NAME=/d/a.db\rSERVER NAME=/d/b.db\rLANGUAGE=2\rPASSWORD=", {"/d/a.db", "", "", ""}},
        {"", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        const Ventrel::TTextoConexao t = Ventrel::LeTextoConexao(QString::fromUtf8(c.text));
        EXPECT_EQ(t.servidor, c.expected.servidor) << c.text;
        EXPECT_EQ(t.usuario, c.expected.usuario) << c.text;
        EXPECT_EQ(t.senha, c.expected.senha) << c.text;
        EXPECT_EQ(t.empresa, c.expected.empresa) << c.text;
    }
}

TEST_F(Frame, StartUpCreatesTheLibraryFormAndSearchDialogInTheirGlobalsAndSetsTheDateFormat) {
    // A different format is set before the restart, so the dd/mm/yyyy checked at the end can only
    // come from the second InicializaBiblioteca, not from the one in SetUp.
    text::FormatSettings::Current().ShortDateFormat = "yyyy-mm-dd";
    Ventrel::LibExit();
    Ventrel::InicializaBiblioteca();
    Ventrel::TEstadoBiblioteca* estado = Ventrel::Estado();
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->Global_Library.data(), U_Global_Library::Global_Library);
    EXPECT_EQ(estado->F_PesquisaGlobalXE.data(), C_PesquisaGlobalXE::F_PesquisaGlobalXE);
    ASSERT_NE(estado->F_PesquisaGlobalXE, nullptr);
    EXPECT_EQ(estado->F_PesquisaGlobal7Report.data(), C_PesquisaGlobal7Report::F_PesquisaGlobal7Report);
    ASSERT_NE(estado->F_PesquisaGlobal7Report, nullptr);
    EXPECT_EQ(&estado->F_PesquisaGlobal7Report->GetApplication(), &Ventrel::Application());
    EXPECT_EQ(&estado->F_PesquisaGlobalXE->GetApplication(), &Ventrel::Application());
    EXPECT_EQ(estado->Global_Library->parent(), &Ventrel::Application());
    // Starting the library creates the object that holds the connection but does not open it; that
    // waits for DBSyncXE.
    EXPECT_FALSE(estado->Global_Library->DBXConnection.Connected());
    EXPECT_EQ(text::FormatSettings::Current().ShortDateFormat, "dd/mm/yyyy");
}

TEST_F(Frame, DBSyncXEMakesTheDefaultCompanyCurrentOrCompanyZero) {
    struct Case {
        QString company;  // null: no line
        int expected;
    };
    // The null QString makes Lines leave the company line out, while "" is not null and sends
    // "DEFAULT COMPANY=" with nothing after it. Both end as company 0, as does "doze", which is
    // not a number. The four binds run on the same started library.
    for (const Case& c : {Case{QString(), 0}, Case{"12", 12}, Case{"doze", 0}, Case{"", 0}}) {
        Bind(c.company);
        EXPECT_EQ(Company().AsInteger(), c.expected) << c.company.toStdString();
        EXPECT_EQ(U_Global_Library::Global_Library->DBXConnection.Params().IndexOf("DEFAULT COMPANY=") , -1)
            << "an empty company is removed, not kept empty";
    }
}

TEST_F(Frame, ALowerCaseNameIsFoundAndBlanksAroundTheEqualsSignAreNot) {
    QStringList lines = Lines("12");
    // Lines puts the server first, so index 0 is the line to alter. The replacement is
    // case-sensitive, which is why the later one has to look for the lower-case name.
    lines[0] = lines[0].replace("SERVER NAME", "server name");
    Ventrel::DBSyncXE(Text(lines).constData());
    EXPECT_EQ(Company().AsInteger(), 12);

    lines[0] = lines[0].replace("server name=", "SERVER NAME = ");
    // With the blanks the server line is no longer recognised, so the Database parameter stays
    // empty and the open fails. The name is in upper case again here, which leaves the blanks as
    // the only cause.
    EXPECT_THROW(Ventrel::DBSyncXE(Text(lines).constData()), db::DatabaseError) << "no database to open";
    EXPECT_EQ(U_Global_Library::Global_Library->DBXConnection.ParamValue("Database"), "");
}

TEST_F(Frame, APasswordWithAnAccentReachesTheConnectionUnchangedAndNoWhereElse) {
    // The same password is stored for DEMO in the database, so the bind logs in only if the bytes
    // are decoded back to exactly this text.
    SetPassword(QStringLiteral("Açaí-2026"));
    const QByteArray text = Text(Lines("9", QStringLiteral("Açaí-2026")));
    // The letter a is written as \x61 because a plain a after \xe7 would be read as one more digit
    // of that hexadecimal escape.
    ASSERT_TRUE(text.contains("A\xe7\x61\xed-2026")) << "single Windows-1252 bytes";
    Ventrel::DBSyncXE(text.constData());
    EXPECT_EQ(Company().AsInteger(), 9);
    EXPECT_EQ(U_Global_Library::Global_Library->DBXConnection.ParamValue("Password"), QStringLiteral("Açaí-2026"));
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Frame, SetEmpresaReplacesTheCompanyAndASecondDBSyncXEReconnectsWithItsValues) {
    Bind("12");
    // Kept only to compare addresses. The second Bind closes this connection, so the pointer must
    // not be dereferenced after it.
    db::Connection* first = &Own();
    Ventrel::SetEmpresa(27);
    EXPECT_EQ(Company().AsInteger(), 27);
    Bind("28");
    EXPECT_EQ(Company().AsInteger(), 28);
    EXPECT_NE(&Own(), first) << "closed and opened again";
}

TEST_F(Frame, ExportsBeforeDBSyncXEOrAfterLibExitRaiseInsteadOfUsingAClosedConnection) {
    // SetUp has started the library but nothing has bound it yet, so both exports must refuse on
    // the missing connection.
    EXPECT_THROW(Ventrel::SetEmpresa(1), std::runtime_error);
    EXPECT_THROW(Ventrel::Ex_F_ApuracaoRegistroTransacaoCommodities(true), std::runtime_error);
    EXPECT_EQ(F_ApuracaoRegistroTransacaoCommodities, nullptr) << "no form made";
    Bind();
    Ventrel::LibExit();
    EXPECT_EQ(Ventrel::Estado(), nullptr);
    EXPECT_EQ(U_Global_Library::Global_Library, nullptr);
    EXPECT_EQ(C_PesquisaGlobalXE::F_PesquisaGlobalXE, nullptr);
    EXPECT_EQ(C_PesquisaGlobal7Report::F_PesquisaGlobal7Report, nullptr);
    EXPECT_THROW(Ventrel::SetEmpresa(1), std::runtime_error);
    // After LibExit even DBSyncXE raises: binding does not restart the library, and
    // InicializaBiblioteca has to come first.
    EXPECT_THROW(Ventrel::DBSyncXE(Text(Lines("9")).constData()), std::runtime_error);
    Ventrel::InicializaBiblioteca();  // for TearDown
}

TEST_F(Frame, LibExitEmptiesEachGlobalBeforeFreeingItAndClosesTheConnection) {
    Bind();
    Ventrel::TEstadoBiblioteca* estado = Ventrel::Estado();
    std::vector<QString> freed;
    // Qt emits destroyed from the QObject destructor, so this lambda runs in the middle of the
    // deletion. If LibExit freed the form first and emptied the global afterwards, the check
    // inside would fail.
    QObject::connect(estado->F_PesquisaGlobalXE, &QObject::destroyed, [&freed] {
        EXPECT_EQ(C_PesquisaGlobalXE::F_PesquisaGlobalXE, nullptr);
        freed.push_back("F_PesquisaGlobalXE");
    });
    QObject::connect(estado->F_PesquisaGlobal7Report, &QObject::destroyed, [&freed] {
        EXPECT_EQ(C_PesquisaGlobal7Report::F_PesquisaGlobal7Report, nullptr);
        freed.push_back("F_PesquisaGlobal7Report");
    });
    QObject::connect(estado->Global_Library, &QObject::destroyed, [&freed] {
        EXPECT_EQ(U_Global_Library::Global_Library, nullptr);
        freed.push_back("Global_Library");
    });
    Ventrel::LibExit();
    // Comparing the whole list checks the order and also that each object was freed once, inside
    // LibExit.
    EXPECT_EQ(freed, (std::vector<QString>{"F_PesquisaGlobalXE", "F_PesquisaGlobal7Report", "Global_Library"}));
    Ventrel::InicializaBiblioteca();
}

TEST_F(Frame, AModalFormOpensOnlyWhenTheServersClockIsWithinThreeHours) {
    Bind();
    struct Case {
        qint64 serverAhead;
        bool shown;
    };
    const qint64 h3 = 3 * 3600;
    // The limit is inclusive on both sides. With the workstation at 10:30:00, a server at 13:30:00
    // or 07:30:00 lets the form open, while 13:30:01 or 07:29:59 brings the warning instead.
    for (const Case c : {Case{h3, true}, Case{-h3, true}, Case{h3 + 1, false}, Case{-h3 - 1, false}}) {
        SetServerClock(kLocal.addSecs(c.serverAhead));
        // The answer is queued before the opener is called, because a modal form does not return
        // control to the test until it is closed.
        if (c.shown)
            dialogs.ExpectModal("F_ApuracaoRegistroTransacaoCommodities", [](ui::Form& f) { f.SetModalResult(ui::mrOk); });
        else
            dialogs.ExpectMessage("Data/hora do servidor é muito diferente do computador local.");
        Ventrel::Ex_F_ApuracaoRegistroTransacaoCommodities(true);
        EXPECT_EQ(F_ApuracaoRegistroTransacaoCommodities, nullptr) << c.serverAhead << ": freed either way";
        // No step left over proves that the expected form or message really appeared.
        EXPECT_EQ(dialogs.PendingSteps(), 0u) << c.serverAhead;
        if (!c.shown) {
            EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Warning);
        }
    }
}

TEST_F(Frame, NonModalFormsOpenWhateverTheClocksAndStayTheGlobalNamingTheLatest) {
    Bind();
    // A day's difference would stop a modal form, so an opening without any message shows that the
    // clocks play no part here.
    SetServerClock(kLocal.addDays(1));
    Ventrel::Ex_F_ApuracaoRegistroTransacaoCommodities(false);
    // The second opening overwrites the global, so the first form is held separately. A QPointer
    // turns null when its form is deleted, which the last checks depend on.
    QPointer<ui::Form> first = F_ApuracaoRegistroTransacaoCommodities.data();
    Ventrel::Ex_F_ApuracaoRegistroTransacaoCommodities(false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(F_ApuracaoRegistroTransacaoCommodities, nullptr);
    EXPECT_NE(F_ApuracaoRegistroTransacaoCommodities.data(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(F_ApuracaoRegistroTransacaoCommodities->isVisible());
    EXPECT_TRUE(dialogs.Shown().empty());
    Ventrel::LibExit();
    EXPECT_FALSE(first.isNull()) << "LibExit leaves them to the application object";
    // The forms belong to the application object, so they outlive LibExit and go only with this
    // call.
    Ventrel::Application().FreeForms();
    EXPECT_TRUE(first.isNull());
    Ventrel::InicializaBiblioteca();
}

}  // namespace
