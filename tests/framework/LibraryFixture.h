#pragma once
// A library as it runs once bound: its data module exists, "Data_Base" borrows a
// connection set up as the host sets up its own (schema, SQL functions, host
// packages, Oracle dialect), the session user is DEMO, and the server clock is
// fixed.
#include <gtest/gtest.h>

#include <QDateTime>
#include <memory>

#include "framework/U_DataModule_Library.h"
#include "host/dbpackages/DbPackages.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/DbFixture.h"

class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host::dbpackages::RegisterAll(fx.Connection());
        fx.SetDialect(std::make_shared<oracle::OracleDialect>());
        oracle::SessionSettings::Of(fx.Connection().Handle())->fixedNow = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0));
        host::dbpackages::Logon::SetSessionUser(fx.Connection(), QStringLiteral("DEMO"));
        dataModule = std::make_unique<U_DataModule_Library::TDataModule_Library>();
        dataModule->Database1.Attach(fx.Connection());
        U_DataModule_Library::DataModule_Library = dataModule.get();
    }
    void TearDown() override {
        U_DataModule_Library::DataModule_Library = nullptr;
        dataModule.reset();
    }

    // Runs Oracle SQL (or a block) on the connection, as the host would.
    void Run(const QString& sql, db::Params params = {}) { fx.Connection().Execute(sql, params); }
    void SetCompany(int company) {
        db::Params p;
        p.Add(QStringLiteral("E"), company);
        Run(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(:E); END;"), p);
    }

    testsupport::DbFixture fx;
    std::unique_ptr<U_DataModule_Library::TDataModule_Library> dataModule;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
