#pragma once
// A fresh in-memory database with the project's schema and the Oracle dialect set.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/oracle/OracleDialect.h"

class OracleFixture : public ::testing::Test {
public:
    static QString SchemaFolder();

protected:
    void SetUp() override;
    // Opens the database, loads the schema and sets the dialect; routines a test
    // registers before calling it become engine functions.
    void Attach();
    // Registers a stand-in for every engine function `sql` calls that the
    // connection lacks, so that statements can be prepared before the functions
    // they call exist.
    void StubMissingFunctions(const QString& sql);
    // Rows of a query as text, one string per row, columns joined by "|", NULL as "<null>".
    QStringList Rows(const QString& sql, const db::Params& params = {});
    QString Value(const QString& sql, const db::Params& params = {});

    db::Connection connection;
    std::shared_ptr<oracle::OracleDialect> dialect;
};
