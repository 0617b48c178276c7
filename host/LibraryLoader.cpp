#include "host/LibraryLoader.h"

#include <dlfcn.h>

#include <QFileInfo>

#include "host/ElfExports.h"
#include "platform/sys/Settings.h"

namespace host {

const QStringList& LibraryFiles() {
    static const QStringList files{QStringLiteral("libVentrel_3.so"), QStringLiteral("libVentrel_2.so"),
                                   QStringLiteral("libVentrel.so")};
    return files;
}

QString LibraryFolder() {
    return sys::Settings::Text(QStringLiteral("Libraries/Folder"), sys::Settings::ProgramFolder());
}

Library::Library(const QString& folder, const QString& fileName)
    : fileName_(fileName), path_(QFileInfo(folder + u'/' + fileName).absoluteFilePath()) {
    if (!QFileInfo::exists(path_))
        throw LoadError(QStringLiteral("Library %1 not found in %2").arg(fileName, folder).toStdString(),
                        kExitMissingLibrary);
    handle_ = dlopen(path_.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw LoadError(QStringLiteral("Library %1 could not be loaded: %2")
                            .arg(fileName, QString::fromLocal8Bit(dlerror()))
                            .toStdString(),
                        kExitMissingLibrary);
}

Library::~Library() {
    if (handle_) dlclose(handle_);
}

void* Library::Symbol(const QString& name) const {
    void* address = dlsym(handle_, name.toLatin1().constData());
    if (!address)
        throw LoadError(QStringLiteral("Library %1 has no export %2").arg(fileName_, name).toStdString(),
                        kExitMissingExport);
    return address;
}

QStringList Library::Exports() const { return ElfExports(path_); }

}  // namespace host
