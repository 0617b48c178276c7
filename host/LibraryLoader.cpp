#include "host/LibraryLoader.h"

#include <dlfcn.h>
#include <elf.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>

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

namespace {

// Whether [offset, offset + size) lies inside a file of `length` bytes.
bool Inside(quint64 offset, quint64 size, quint64 length) { return offset <= length && size <= length - offset; }

// Why a 64-bit ELF file is cut short, or empty when it is whole as far as loading
// goes: the loader maps segments past the end of a short file, and the first
// touch of them kills the process instead of failing the load. Files of other
// kinds are left to the loader's own refusal.
QString Incompleta(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read");
    const quint64 length = quint64(file.size());
    const uchar* bytes = length >= sizeof(Elf64_Ehdr) ? file.map(0, qint64(length)) : nullptr;
    if (!bytes) return QString();
    Elf64_Ehdr header;
    std::memcpy(&header, bytes, sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return QString();
    const QString curta = QStringLiteral("the file is cut short (%1 bytes)").arg(length);
    if (!Inside(header.e_phoff, quint64(header.e_phnum) * header.e_phentsize, length) ||
        !Inside(header.e_shoff, quint64(header.e_shnum) * header.e_shentsize, length) ||
        header.e_phentsize < sizeof(Elf64_Phdr))
        return curta;
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, bytes + header.e_phoff + i * header.e_phentsize, sizeof segment);
        if (segment.p_type == PT_LOAD && !Inside(segment.p_offset, segment.p_filesz, length)) return curta;
    }
    return QString();
}

}  // namespace

Library::Library(const QString& folder, const QString& fileName)
    : fileName_(fileName), path_(QFileInfo(folder + u'/' + fileName).absoluteFilePath()) {
    if (!QFileInfo::exists(path_))
        throw LoadError(QStringLiteral("Library %1 not found in %2").arg(fileName, folder).toStdString(),
                        kExitMissingLibrary);
    if (const QString defeito = Incompleta(path_); !defeito.isEmpty())
        throw LoadError(QStringLiteral("Library %1 could not be loaded: %2: %3").arg(fileName, path_, defeito).toStdString(),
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

QStringList Library::Exports() const {
    try {
        return ElfExports(path_);
    } catch (const std::runtime_error& e) {
        throw LoadError(QStringLiteral("Library %1 could not be read: %2").arg(fileName_, QString::fromStdString(e.what())).toStdString(),
                        kExitMissingLibrary);
    }
}

}  // namespace host
