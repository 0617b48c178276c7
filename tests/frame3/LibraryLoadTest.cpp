// The real libVentrel_3.so loaded with dlopen, bound to a database file and
// released, as the host does it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "host/abi/Abi.h"
#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "platform/db/NativeStatement.h"

namespace {

// The export's signature; the handle is the host's db::Connection*.
using hostabi::DBSyncFunction;
using hostabi::LibExitFunction;

struct LoadedLibrary {
    host::Library library{TARVO_BINARY_DIR "/bin", "libVentrel_3.so"};
    DBSyncFunction dbSync = library.Function<DBSyncFunction>("DBSync");
    LibExitFunction libExit = library.Function<LibExitFunction>("LibExit");
};

TEST(Ventrel_3Library, BindsToTheHostSessionConsumesTheHandOverAndReleases) {
    QTemporaryDir dir;
    host::HostDatabase database(dir.filePath("fixture.db"));
    ASSERT_TRUE(database.Created());
    db::Connection& connection = database.Connection();
    host::WriteHandOver(connection, {"3", "1", "DEMO", "", ""});
    ASSERT_EQ(host::PendingHandOverRows(connection), 5);
    {
        LoadedLibrary ventrel;
        ventrel.dbSync(nullptr, &connection, nullptr);
        EXPECT_EQ(host::PendingHandOverRows(connection), 0);
        ventrel.dbSync(nullptr, &connection, nullptr);  // again: nothing left to read
        ventrel.libExit();
    }
    db::NativeStatement st(connection, R"(SELECT RAZAO_SOCIAL FROM "TARVO_FIS.EMPRESA" WHERE CODIGO_EMPRESA = 1)");
    ASSERT_TRUE(st.Step()) << "the host connection still works after LibExit and unload";
}

TEST(Ventrel_3Library, ItsErrorsCrossTheBoundaryAsExceptionsTheHostCatches) {
    host::HostDatabase database(":memory:");
    LoadedLibrary ventrel;
    database.Connection().ExecuteNative(R"(DROP TABLE "TARVO.TARVO_SESSION")");
    try {
        ventrel.dbSync(nullptr, &database.Connection(), nullptr);
        ADD_FAILURE() << "bound without the hand-over table";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("TARVO_SESSION", 0, Qt::CaseInsensitive), -1) << e.what();
    }
    ventrel.libExit();
    EXPECT_THROW(ventrel.dbSync(nullptr, &database.Connection(), nullptr), std::exception) << "bound after LibExit";
}

}  // namespace
