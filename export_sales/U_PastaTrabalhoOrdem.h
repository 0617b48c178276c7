#pragma once
// The export order form's working folder: files taken out of the database (models,
// attachments, pictures) are written here before the program the desktop
// associates with them opens them. The folder is the user's own, made under the
// library's temporary folder with owner-only rights on first use and removed with
// its contents when the form goes, so other users can neither read nor replace
// what an order's files hold.
#include <QString>
#include <memory>

class QTemporaryDir;

namespace U_PastaTrabalhoOrdem {

class TPastaTrabalho {
public:
    TPastaTrabalho();
    ~TPastaTrabalho();
    TPastaTrabalho(const TPastaTrabalho&) = delete;
    TPastaTrabalho& operator=(const TPastaTrabalho&) = delete;

    // The folder, created when first asked; throws when it cannot be made.
    QString Pasta();
    // The path inside the folder for a file stored under `nomeGuardado`: only its
    // last name part is kept (Windows or Unix separators), so a stored name can
    // never reach outside; throws std::invalid_argument when no name is left.
    QString Arquivo(const QString& nomeGuardado);
    // Writes `conteudo` under the base name of `nomeGuardado` inside the folder,
    // readable and writable by its owner only (never executable), and returns its
    // path; throws std::runtime_error when it cannot be written.
    QString GravaArquivo(const QString& nomeGuardado, const QByteArray& conteudo);

private:
    std::unique_ptr<QTemporaryDir> pasta_;
};

}  // namespace U_PastaTrabalhoOrdem
