// The real libVentrel_3.so loaded with dlopen, bound to a database file and
// released, as the host does it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "host/abi/Abi.h"
#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "platform/db/NativeStatement.h"
#include "platform/net/SoapRegistry.h"
#include "tests/support/ScopedEnv.h"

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

// The load registers the postal-code service's interface and types, which the
// entity screens' look-ups call through.
TEST(Ventrel_3Library, LoadRegistersThePostalCodeService) {
    LoadedLibrary ventrel;
    const auto cep = net::SoapRegistry::Interface("IQZDCep");
    ASSERT_TRUE(cep.has_value());
    EXPECT_EQ(cep->xmlNamespace, "urn:U_QZD-IQZDCep");
    EXPECT_EQ(cep->encoding, "utf-8");
    EXPECT_EQ(cep->SoapActionOf("ConsultaEndereco"), "urn:U_QZD-IQZDCep#ConsultaEndereco");
    const auto registro = net::SoapRegistry::Type("CepStruct");
    const auto lista = net::SoapRegistry::Type("CepStructArray");
    ASSERT_TRUE(registro && lista);
    EXPECT_EQ(registro->xmlNamespace + u'#' + registro->xmlName, "urn:ActionWebService#CepStruct");
    EXPECT_EQ(lista->xmlNamespace + u'#' + lista->xmlName, "urn:ActionWebService#CepStructArray");
    EXPECT_EQ(lista->elementType, "CepStruct");
}

// And the freight payment-card service's: document/literal, the empty SOAP
// action, its namespace from the installation's settings.
TEST(Ventrel_3Library, LoadRegistersThePaymentCardService) {
    std::optional<testsupport::ScopedEnv> espaco(std::in_place, "TARVO_PAMCARD_NAMESPACE", "urn:cartao-frete");
    LoadedLibrary ventrel;
    espaco.reset();
    const auto ws = net::SoapRegistry::Interface("WSTransacional");
    ASSERT_TRUE(ws.has_value());
    EXPECT_EQ(ws->xmlNamespace, "urn:cartao-frete");
    EXPECT_EQ(ws->style, net::SoapStyle::DocumentLiteral);
    EXPECT_EQ(ws->SoapActionOf("execute"), "");
    const auto resposta = net::SoapRegistry::Type("responseTO");
    ASSERT_TRUE(resposta && resposta->isArray);
    EXPECT_EQ(resposta->itemName, "fields");
    EXPECT_TRUE(net::SoapRegistry::Type("requestTO").has_value());
}

}  // namespace
