#include "host/ElfExports.h"

#include <elf.h>

#include <QFile>
#include <cstring>
#include <stdexcept>

namespace host {
namespace {

[[noreturn]] void Fail(const QString& path, const char* why) {
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, QString::fromLatin1(why)).toStdString());
}

// A view on the file's bytes that refuses any read outside it.
struct Image {
    QByteArray bytes;
    QString path;
    template <typename T>
    T At(quint64 offset) const {
        if (offset > quint64(bytes.size()) || sizeof(T) > quint64(bytes.size()) - offset)
            Fail(path, "truncated ELF file");
        T value;
        std::memcpy(&value, bytes.constData() + offset, sizeof(T));
        return value;
    }
    QString CString(quint64 offset) const {
        if (offset >= quint64(bytes.size())) Fail(path, "bad string offset");
        const char* start = bytes.constData() + offset;
        const auto len = qstrnlen(start, uint(quint64(bytes.size()) - offset));
        return QString::fromLatin1(start, qsizetype(len));
    }
};

bool IsBindableExport(const Elf64_Sym& sym, const QString& name) {
    const auto bind = ELF64_ST_BIND(sym.st_info);
    return sym.st_shndx != SHN_UNDEF && ELF64_ST_TYPE(sym.st_info) == STT_FUNC &&
           (bind == STB_GLOBAL || bind == STB_WEAK) &&
           ELF64_ST_VISIBILITY(sym.st_other) == STV_DEFAULT && !name.startsWith(u"_Z") &&
           name != u"_init" && name != u"_fini";
}

}  // namespace

QStringList ElfExports(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(path, "cannot be read");
    const Image image{file.readAll(), path};
    const auto header = image.At<Elf64_Ehdr>(0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        Fail(path, "not a 64-bit ELF file");

    QStringList names;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        const auto section = image.At<Elf64_Shdr>(header.e_shoff + i * header.e_shentsize);
        if (section.sh_type != SHT_DYNSYM || section.sh_entsize == 0) continue;
        const auto strings = image.At<Elf64_Shdr>(header.e_shoff + quint64(section.sh_link) * header.e_shentsize);
        for (quint64 off = 0; off + sizeof(Elf64_Sym) <= section.sh_size; off += section.sh_entsize) {
            const auto sym = image.At<Elf64_Sym>(section.sh_offset + off);
            const QString name = image.CString(strings.sh_offset + sym.st_name);
            if (IsBindableExport(sym, name)) names << name;
        }
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

}  // namespace host
