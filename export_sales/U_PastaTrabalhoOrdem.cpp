/*
 * Keeps one temporary folder per object and writes files into it under their stored names. The
 * folder is made on the first request for a path and reused afterwards. GravaArquivo reaches it
 * through Arquivo, which cuts a stored name down to its last part.
 */
#include "export_sales/U_PastaTrabalhoOrdem.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "framework/U_TARVO.h"

namespace U_PastaTrabalhoOrdem {

TPastaTrabalho::TPastaTrabalho() = default;
TPastaTrabalho::~TPastaTrabalho() = default;

// QTemporaryDir makes the folder with a random name and rights for its owner only.
QString TPastaTrabalho::Pasta() {
    if (!pasta_) {
        auto pasta = std::make_unique<QTemporaryDir>(U_TARVO::PastaTemporaria() + QStringLiteral("/tarvo-ordem-XXXXXX"));
        if (!pasta->isValid())
            throw std::runtime_error(QStringLiteral("Cannot create a working folder in %1: %2")
                                         .arg(U_TARVO::PastaTemporaria(), pasta->errorString())
                                         .toStdString());
        pasta_ = std::move(pasta);
    }
    return pasta_->path();
}

QString TPastaTrabalho::Arquivo(const QString& nomeGuardado) {
    // Backslashes become slashes first, so a stored "C:\docs\nota.pdf" gives "nota.pdf" on any
    // platform. An empty name, "." and ".." name no file and throw before a folder is made.
    const QString base = QFileInfo(QString(nomeGuardado).replace(u'\\', u'/')).fileName().trimmed();
    if (base.isEmpty() || base == u"." || base == u"..")
        throw std::invalid_argument(QStringLiteral("Nome de arquivo inválido: \"%1\"").arg(nomeGuardado).toStdString());
    return Pasta() + u'/' + base;
}

QString TPastaTrabalho::GravaArquivo(const QString& nomeGuardado, const QByteArray& conteudo) {
    const QString caminho = Arquivo(nomeGuardado);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size())
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    arquivo.close();
    // Comes after the close and leaves the file readable and writable by its owner alone.
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}

}  // namespace U_PastaTrabalhoOrdem
