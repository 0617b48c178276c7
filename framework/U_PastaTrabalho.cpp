#include "framework/U_PastaTrabalho.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "framework/U_TARVO.h"

namespace U_PastaTrabalho {

QString NomeBase(const QString& nomeGuardado) {
    const QString base = QFileInfo(QString(nomeGuardado).replace(u'\\', u'/')).fileName().trimmed();
    return base == u"." || base == u".." ? QString() : base;
}

TPastaTrabalho::TPastaTrabalho(const QString& prefixo) : prefixo_(prefixo) {}
TPastaTrabalho::~TPastaTrabalho() = default;

// QTemporaryDir makes the folder with a random name and rights for its owner only.
QString TPastaTrabalho::Pasta() {
    if (!pasta_) {
        auto pasta = std::make_unique<QTemporaryDir>(U_TARVO::PastaTemporaria() + u'/' + prefixo_ +
                                                     QStringLiteral("-XXXXXX"));
        if (!pasta->isValid())
            throw std::runtime_error(QStringLiteral("Cannot create a working folder in %1: %2")
                                         .arg(U_TARVO::PastaTemporaria(), pasta->errorString())
                                         .toStdString());
        pasta_ = std::move(pasta);
    }
    return pasta_->path();
}

QString TPastaTrabalho::Arquivo(const QString& nomeGuardado) {
    const QString base = NomeBase(nomeGuardado);
    if (base.isEmpty())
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
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}

}  // namespace U_PastaTrabalho
