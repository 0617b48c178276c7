#pragma once
// The newer family's library form on a database file made as tarvo-host makes it
// (schema, demo data, the role TARVO_USER with the configured role password), with
// the host's own session on it as "Data_Base" and the hand-over's connection
// parameters. The demo user gets a password, as an installation gives it one.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "framework_xe/U_Global_Library.h"
#include "host/HostDatabase.h"
#include "host/dbpackages/Logon.h"
#include "host/dbpackages/PasswordHash.h"
#include "platform/db/Database.h"
#include "tests/support/ScopedEnv.h"

class XeDatabase : public ::testing::Test {
protected:
    static constexpr const char* kRolePassword = "Pw29lettersAndDigits012345678";
    testsupport::ScopedEnv senhaPapel{"TARVO_DATABASE_ROLEPASSWORD", kRolePassword};

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        host = std::make_unique<host::HostDatabase>(folder.filePath("tarvo.db"));
        db::Params pw;
        pw.Add(QStringLiteral("PW"), host::dbpackages::PasswordHash::Make(QStringLiteral("demo"), 1000));
        host->Connection().ExecuteNative(QStringLiteral(R"(UPDATE "SYS.USER$" SET PASSWORD = :PW WHERE NAME = 'DEMO')"), pw);
        host::dbpackages::Logon::SetSessionUser(host->Connection(), QStringLiteral("DEMO"));
        dataBase.SetParams({QStringLiteral("SERVER NAME=") + folder.filePath("tarvo.db"), QStringLiteral("USER NAME=DEMO"),
                            QStringLiteral("PASSWORD=demo"), QStringLiteral("DEFAULT COMPANY=27")});
        dataBase.Attach(host->Connection());
    }
    void TearDown() override {
        owner.reset();
        dataBase.Close();
        host.reset();
        db::Connection::SetServerSetup(nullptr);
    }

    // Global_Library as the purchase-order screen makes it, owned by `owner`.
    U_Global_Library::TGlobal_Library& Prepare(db::Query* search = nullptr) {
        U_Global_Library::PreparaGlobal_Library(owner.get(), dataBase, search);
        return *U_Global_Library::Global_Library;
    }

    QTemporaryDir folder;
    std::unique_ptr<host::HostDatabase> host;
    db::Database dataBase{QStringLiteral("Data_Base")};
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
};
