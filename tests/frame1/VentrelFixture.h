#pragma once
// Ventrel in-process on a database file made as tarvo-host makes it (schema, demo
// data, the role with the configured role password), the demo user with a
// password of its own, the workstation's clock fixed, and the host's connection
// text for DBSyncXE encoded in the workstation's code page.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "frame1/Ventrel.h"
#include "framework/U_TARVO.h"
#include "framework_xe/U_Global_Library.h"
#include "host/HostDatabase.h"
#include "host/dbpackages/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/print/CodePage.h"
#include "tests/support/ScopedEnv.h"

class VentrelDatabase : public ::testing::Test {
protected:
    static constexpr const char* kRolePassword = "Pw29lettersAndDigits012345678";
    testsupport::ScopedEnv senhaPapel{"TARVO_DATABASE_ROLEPASSWORD", kRolePassword};
    static inline const QDateTime kLocal{QDate(2026, 12, 1), QTime(10, 30, 0)};

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The demo database is made once and copied for each test.
        static QTemporaryDir templateFolder;
        const QString made = templateFolder.filePath("tarvo.db");
        if (!QFile::exists(made)) host::HostDatabase{made};
        ASSERT_TRUE(QFile::copy(made, folder.filePath("tarvo.db")));
        host = std::make_unique<host::HostDatabase>(folder.filePath("tarvo.db"));
        SetPassword(QStringLiteral("demo"));
        Ventrel::InicializaBiblioteca();
        U_TARVO::DefineRelogioLocal([] { return kLocal; });
    }
    void TearDown() override {
        U_TARVO::DefineRelogioLocal({});
        Ventrel::LibExit();
        Ventrel::Application().FreeForms();
        host.reset();
        db::Connection::SetServerSetup(nullptr);
    }

    void SetPassword(const QString& password) {
        db::Params pw;
        pw.Add(QStringLiteral("PW"), host::dbpackages::PasswordHash::Make(password, 1000));
        host->Connection().ExecuteNative(QStringLiteral(R"(UPDATE "SYS.USER$" SET PASSWORD = :PW WHERE NAME = 'DEMO')"), pw);
    }
    // The host's text: its lines, CR LF between them, in Windows-1252.
    QByteArray Text(const QStringList& lines) const {
        return print::CodePage(QStringLiteral("CP1252")).EncodeText(lines.join(QStringLiteral("\r\n")));
    }
    QStringList Lines(const QString& company, const QString& password = QStringLiteral("demo")) const {
        QStringList lines{QStringLiteral("SERVER NAME=") + folder.filePath("tarvo.db"), QStringLiteral("USER NAME=DEMO"),
                          QStringLiteral("PASSWORD=") + password};
        if (!company.isNull()) lines << QStringLiteral("DEFAULT COMPANY=") + company;
        return lines;
    }
    void Bind(const QString& company = QStringLiteral("9")) { Ventrel::DBSyncXE(Text(Lines(company)).constData()); }

    db::Connection& Own() const { return U_Global_Library::Global_Library->DBXConnection.GetConnection(); }
    // The database server's clock on the library's connection.
    void SetServerClock(const QDateTime& when) { oracle::SessionSettings::Of(Own().Handle())->fixedNow = when; }

    QTemporaryDir folder;
    std::unique_ptr<host::HostDatabase> host;
};
