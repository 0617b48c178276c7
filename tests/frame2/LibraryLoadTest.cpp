// The real libVentrel_2.so loaded with dlopen beside libVentrel_3.so, bound to a
// database file and released, as the host does it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "host/abi/Abi.h"

namespace {

using hostabi::DBSyncFunction;
using hostabi::LibExitFunction;

struct LoadedLibrary {
    explicit LoadedLibrary(const char* file) : library(TARVO_BINARY_DIR "/bin", file) {}
    host::Library library;
    DBSyncFunction dbSync = library.Function<DBSyncFunction>("DBSync");
    LibExitFunction libExit = library.Function<LibExitFunction>("LibExit");
};

// Each library keeps its own copy of the shared units' globals: releasing one
// leaves the other bound and working.
TEST(Ventrel_2Library, LoadedBesideVentrel_3EachKeepsItsOwnGlobals) {
    QTemporaryDir dir;
    host::HostDatabase database(dir.filePath("fixture.db"));
    db::Connection& connection = database.Connection();
    const host::HandOver handOver{"2", "1", "DEMO", dir.filePath("fixture.db"), "Segredo1"};
    LoadedLibrary ventrel3("libVentrel_3.so");
    LoadedLibrary ventrel2("libVentrel_2.so");
    host::WriteHandOver(connection, handOver);
    ventrel3.dbSync(nullptr, &connection, nullptr);
    host::WriteHandOver(connection, handOver);
    ventrel2.dbSync(nullptr, &connection, nullptr);
    EXPECT_EQ(host::PendingHandOverRows(connection), 0);

    ventrel2.libExit();
    EXPECT_THROW(ventrel2.dbSync(nullptr, &connection, nullptr), std::exception) << "bound after LibExit";
    EXPECT_NO_THROW(ventrel3.dbSync(nullptr, &connection, nullptr)) << "Ventrel_3 lost its state to Ventrel_2's LibExit";
    ventrel3.libExit();
}

}  // namespace
