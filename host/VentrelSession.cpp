/*
 * Runs work against Ventrel between its binding and its release. The hand-over supplies both the
 * connection text and the company, which travels twice: as text in DEFAULT COMPANY and as a number
 * to SetEmpresa.
 */
#include "host/VentrelSession.h"

#include "host/LibraryLoader.h"
#include "host/abi/Abi.h"
#include "platform/print/CodePage.h"
#include "platform/sys/Settings.h"

namespace host {

QByteArray VentrelConnectionText(const HandOver& handOver) {
    const QString text = QStringList{QStringLiteral("SERVER NAME=") + handOver.serverName,
                                     QStringLiteral("USER NAME=") + handOver.user,
                                     QStringLiteral("PASSWORD=") + handOver.password,
                                     QStringLiteral("DEFAULT COMPANY=") + handOver.defaultCompany}
                             .join(QStringLiteral("\r\n"));
    const print::CodePage codePage(sys::Settings::Text(QStringLiteral("Ventrel/CodePage"), QStringLiteral("CP1252")));
    return codePage.EncodeText(text);  // QByteArray keeps a terminating zero after its data
}

VentrelReport BindVentrel(const QString& folder, const HandOver& handOver, const std::function<void(Library&)>& work,
                          const QString& file) {
    Library library(folder, file);
    // All three exports are looked up before the first call, so LibExit is at hand whichever later
    // step throws.
    const auto dbSyncXE = library.Function<hostabi::DBSyncXEFunction>(QStringLiteral("DBSyncXE"));
    const auto setEmpresa = library.Function<hostabi::SetEmpresaFunction>(QStringLiteral("SetEmpresa"));
    const auto libExit = library.Function<hostabi::LibExitFunction>(QStringLiteral("LibExit"));
    try {
        // The encoded text is a temporary that lives only until this call returns; a pointer kept
        // beyond it would dangle.
        dbSyncXE(nullptr, nullptr, VentrelConnectionText(handOver).constData());
        setEmpresa(handOver.defaultCompany.toDouble());
        if (work) work(library);
    } catch (...) {
        libExit();
        throw;
    }
    // Stands outside the try, so an exception from LibExit itself can't lead to a second LibExit.
    libExit();
    return {library.FileName(), handOver.defaultCompany};
}

}  // namespace host
