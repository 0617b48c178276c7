#pragma once
// Reads the names a shared object exports: the defined, globally visible functions of
// its dynamic symbol table whose names a host can bind (C names, not C++ mangled ones).
#include <QString>
#include <QStringList>

namespace host {

// Returns the exported C function names of the ELF shared object at `path`, sorted.
// Throws std::runtime_error naming the file when it can't be read or isn't ELF.
QStringList ElfExports(const QString& path);

}  // namespace host
