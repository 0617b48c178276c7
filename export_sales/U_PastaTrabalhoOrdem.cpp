#include "export_sales/U_PastaTrabalhoOrdem.h"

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
    const QString base = QFileInfo(QString(nomeGuardado).replace(u'\\', u'/')).fileName().trimmed();
    if (base.isEmpty() || base == u"." || base == u"..")
        throw std::invalid_argument(QStringLiteral("Nome de arquivo inválido: \"%1\"").arg(nomeGuardado).toStdString());
    return Pasta() + u'/' + base;
}

}  // namespace U_PastaTrabalhoOrdem
