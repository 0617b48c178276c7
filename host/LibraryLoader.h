#pragma once
// Loads the three plug-in libraries by file name and binds their exports by name.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace host {

// Raised when a library file or one of its exports is missing; the text names it.
class LoadError : public std::runtime_error {
public:
    LoadError(const std::string& text, int exitCode) : std::runtime_error(text), exitCode_(exitCode) {}
    int ExitCode() const { return exitCode_; }
private:
    int exitCode_;
};

// Exit codes of tarvo-host for a library that can't be loaded or an export that
// isn't there.
inline constexpr int kExitMissingLibrary = 3;
inline constexpr int kExitMissingExport = 4;

// The file names of the libraries, in the order the host loads them.
const QStringList& LibraryFiles();

// One loaded library; unloads it (dlclose) when destroyed.
class Library {
public:
    // Loads `fileName` from `folder`; throws LoadError when it can't (a missing,
    // cut-short or otherwise unloadable file).
    Library(const QString& folder, const QString& fileName);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const QString& FileName() const { return fileName_; }
    const QString& Path() const { return path_; }
    // The export's address; throws LoadError naming library and export when missing.
    void* Symbol(const QString& name) const;
    template <typename F>
    F Function(const QString& name) const { return reinterpret_cast<F>(Symbol(name)); }
    // The names the library exports; LoadError when its file can't be read.
    QStringList Exports() const;

private:
    QString fileName_;
    QString path_;
    void* handle_ = nullptr;
};

// The folder the libraries are loaded from: setting "Libraries/Folder", by default
// the host program's own folder.
QString LibraryFolder();

}  // namespace host
