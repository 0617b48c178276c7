#pragma once
// A library as a benchmark runs it: its data module bound to an in-memory host
// database with the schema, filled by a script of engine statements before the
// host's session routines and dialect are set up. It lives until the program ends.
#include <QString>

#include "framework/U_DataModule_Library.h"
#include "host/HostDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/Catalogue.h"

struct LibraryBench {
    db::Connection connection;
    U_DataModule_Library::TDataModule_Library modulo;

    explicit LibraryBench(const QString& rows) {
        connection.Open(QStringLiteral(":memory:"));
        oracle::LoadSchemaFolder(connection.Handle(), host::HostDatabase::SchemaFolder());
        connection.ExecuteScript(rows);
        host::HostDatabase::PrepareSession(connection);
        modulo.Database1.Attach(connection);
        U_DataModule_Library::DataModule_Library = &modulo;
    }
};
