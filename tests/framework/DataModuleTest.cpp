// The shared data module: the grid library's translations, and the steps that
// run only when "Data_Base" opens a connection of its own.
#include <QFile>
#include <QTemporaryDir>

#include "LibraryFixture.h"
#include "framework/U_TARVO.h"
#include "host/dbpackages/Dictionary.h"
#include "host/dbpackages/Roles.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/oracle/Catalogue.h"
#include "tests/support/ScopedEnv.h"

namespace {

using U_DataModule_Library::TcxLocalizer;

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}

TEST(TcxLocalizer, TheSecondLanguageOfTheFileOrTheLastThereIs) {
    QTemporaryDir dir;
    struct Case {
        QByteArray text;
        int index;
        QString name;
        QString grouping;
    };
    const Case cases[] = {
        {"[English]\nsGroupByBox=Drag a column\n[Portugu\xEAs]\nsGroupByBox=Arraste uma coluna\n", 1,
         QString::fromUtf8("Português"), "Arraste uma coluna"},
        {"[Portugu\xC3\xAAs]\nsGroupByBox=Arraste\n", 0, QString::fromUtf8("Português"), "Arraste"},
        {"; nothing but a comment\n", -1, "", "Group by"},
    };
    for (const Case& c : cases) {
        TcxLocalizer localizer;
        localizer.LoadFromFile(WriteFile(dir, "traducao.ini", c.text));
        localizer.SetLanguageIndex(1);
        localizer.Active = true;
        EXPECT_EQ(localizer.LanguageIndex(), c.index);
        EXPECT_EQ(localizer.LanguageName(), c.name);
        EXPECT_EQ(localizer.Translate("sGroupByBox", "Group by"), c.grouping);
    }
    TcxLocalizer inactive;
    EXPECT_EQ(inactive.Translate("sGroupByBox", "Group by"), "Group by");
    EXPECT_THROW(inactive.LoadFromFile(dir.filePath("none.ini")), std::runtime_error);
}

TEST(TsiLangDispatcher, TheDataModulesDispatcherStartsInPortugueseAndKeepsItsLanguagesOrder) {
    U_DataModule_Library::TDataModule_Library dataModule;
    ui::LangDispatcher& dispatcher = dataModule.siLangDispatcher_Main;
    EXPECT_EQ(dispatcher.Name(), "siLangDispatcher_Main");
    EXPECT_EQ(dispatcher.LanguageNames(), (QStringList{"Portuguese", "Spanish", "English"}));
    EXPECT_EQ(dispatcher.ActiveLanguage(), 1);
    dispatcher.SetActiveLanguage(3);
    EXPECT_EQ(dispatcher.ActiveLanguage(), 3);
    EXPECT_FALSE(dispatcher.SetActiveLanguage(7));
    EXPECT_EQ(dispatcher.ActiveLanguage(), 3);
}

// A connection of its own, set up as the host's, with the user DEMO who holds
// the role TARVO_USER (password "Papel#1").
struct OwnConnection {
    std::unique_ptr<db::Connection> connection = std::make_unique<db::Connection>();
    OwnConnection() {
        connection->Open(":memory:");
        oracle::LoadSchemaFolder(connection->Handle(), TARVO_SOURCE_DIR "/schema");
        host::dbpackages::RegisterAll(*connection);
        connection->SetDialect(std::make_shared<oracle::OracleDialect>());
        using namespace host::dbpackages;
        Dictionary::CreateUser(*connection, "DEMO", "demo", 1000);
        Dictionary::CreateRole(*connection, "TARVO_USER", "Papel#1", 1000);
        Dictionary::GrantRole(*connection, "TARVO_USER", "DEMO");
        Logon::SetSessionUser(*connection, "DEMO");
    }
};

class DataModuleConnect : public ::testing::Test {
protected:
    testsupport::ScopedEnv senhaPapel{"TARVO_DATABASE_ROLEPASSWORD", "Papel#1"};
    U_DataModule_Library::TDataModule_Library dataModule;
};

TEST_F(DataModuleConnect, OwnConnectionEnablesTheRoleTheLanguageSettingsAndTheDefaultCompany) {
    struct Case {
        const char* company;
        int expected;
    };
    for (const Case c : {Case{"DEFAULT COMPANY=7", 7}, Case{"DEFAULT COMPANY=sete", 1}, Case{"LANGUAGE=1", 1}}) {
        OwnConnection own;
        db::Connection& connection = *own.connection;
        dataModule.Database1.SetParams({QString::fromLatin1(c.company)});
        dataModule.Database1.Open(std::move(own.connection));
        EXPECT_EQ(host::dbpackages::Roles::EnabledRole(connection), "TARVO_USER");
        EXPECT_EQ(connection.SessionValue("NLS_DATE_FORMAT").AsString(), "DD/MM/RRRR");
        EXPECT_EQ(connection.SessionValue("EMPRESA").AsInteger(), c.expected) << c.company;
        dataModule.Database1.Close();
    }
}

TEST_F(DataModuleConnect, RolePasswordComesOnlyFromTheSettings) {
    OwnConnection own;
    senhaPapel.Set(std::nullopt);
    std::optional<testsupport::ScopedEnv> semArquivo(std::in_place, "TARVO_INI", TARVO_BINARY_DIR "/no-such-tarvo.ini");
    try {
        dataModule.Database1.Open(std::move(own.connection));
        FAIL() << "connected without a role password";
    } catch (const db::DatabaseError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("Database/RolePassword"), -1) << e.what();
    }
    semArquivo.reset();
    EXPECT_FALSE(dataModule.Database1.Connected());
}

TEST_F(DataModuleConnect, AWrongRolePasswordFailsWithoutShowingIt) {
    OwnConnection own;
    senhaPapel.Set(QByteArray("Errada#9"));
    try {
        dataModule.Database1.Open(std::move(own.connection));
        FAIL() << "connected with a wrong role password";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).indexOf("Errada#9"), -1) << e.what();
    }
    EXPECT_FALSE(dataModule.Database1.Connected());
}

TEST_F(DataModuleConnect, AttachingTheHostConnectionRunsNoneOfTheSteps) {
    EXPECT_FALSE(dataModule.cxLocalizer.Active) << "no translation file beside the program";
    OwnConnection own;
    dataModule.Database1.Attach(*own.connection);
    EXPECT_EQ(host::dbpackages::Roles::EnabledRole(*own.connection), "");
    EXPECT_TRUE(own.connection->SessionValue("EMPRESA").IsNull());
    dataModule.SetEmpresa(12);
    EXPECT_EQ(own.connection->SessionValue("EMPRESA").AsInteger(), 12);
    dataModule.Database1.Close();
    EXPECT_TRUE(own.connection->IsOpen()) << "letting go of a borrowed connection leaves it open";
}

}  // namespace
