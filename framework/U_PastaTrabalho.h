#pragma once
// A working folder of the user's own: files taken out of the database (models,
// attachments, pictures) are written here before the program the desktop
// associates with them opens them. The folder is made under the library's
// temporary folder with owner-only rights on first use and removed with its
// contents when its holder goes, so other users can neither read nor replace what
// the files hold.
#include <QString>
#include <memory>

class QTemporaryDir;

namespace U_PastaTrabalho {

class TPastaTrabalho {
public:
    // prefixo: the start of the folder's name (a random part follows).
    explicit TPastaTrabalho(const QString& prefixo = QStringLiteral("tarvo"));
    ~TPastaTrabalho();
    TPastaTrabalho(const TPastaTrabalho&) = delete;
    TPastaTrabalho& operator=(const TPastaTrabalho&) = delete;

    // The folder, created when first asked; throws when it cannot be made.
    QString Pasta();
    // The path inside the folder for a file stored under `nomeGuardado`: only its
    // last name part is kept (Windows or Unix separators), so a stored name can
    // never reach outside; throws std::invalid_argument when no name is left.
    QString Arquivo(const QString& nomeGuardado);
    // Writes `conteudo` under the base name of `nomeGuardado` inside the folder
    // (a file of that name is replaced), readable and writable by its owner only
    // (never executable), and returns its path; throws std::runtime_error when it
    // cannot be written.
    QString GravaArquivo(const QString& nomeGuardado, const QByteArray& conteudo);

private:
    QString prefixo_;
    std::unique_ptr<QTemporaryDir> pasta_;
};

// A stored file name reduced to its last part ("" when nothing usable is left:
// empty, "." or "..").
QString NomeBase(const QString& nomeGuardado);

}  // namespace U_PastaTrabalho
