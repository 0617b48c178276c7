#include "frame1/U_ArquivoRTC.h"

#include <stdexcept>

namespace U_ArquivoRTC {

QString Linha(const QStringList& campos) { return campos.join(u'|'); }

TArquivoRTC::TArquivoRTC(const QString& caminho, const QString& paginaDeCodigo)
    : arquivo_(caminho), paginaDeCodigo_(paginaDeCodigo) {
    // Only a rename may replace the target: never write into it directly.
    arquivo_.setDirectWriteFallback(false);
    if (!arquivo_.open(QIODevice::WriteOnly)) Falha(QStringLiteral("criar"));
}

TArquivoRTC::~TArquivoRTC() {
    if (arquivo_.isOpen()) arquivo_.cancelWriting();
}

void TArquivoRTC::Escreve(const QStringList& campos) {
    QByteArray linha = paginaDeCodigo_.EncodeText(Linha(campos));
    linha.append("\r\n", 2);
    if (arquivo_.write(linha) != linha.size()) Falha(QStringLiteral("gravar"));
    ++registros_;
}

void TArquivoRTC::Conclui() {
    // The rename must follow only a write-out that succeeded: commit alone
    // reports success after a failed flush (a full disk) and puts a cut-short
    // file in the target's place.
    if (!arquivo_.flush() || arquivo_.error() != QFileDevice::NoError) Falha(QStringLiteral("gravar"));
    if (!arquivo_.commit()) Falha(QStringLiteral("gravar"));
}

void TArquivoRTC::Falha(const QString& acao) {
    const QString motivo = arquivo_.errorString();
    if (arquivo_.isOpen()) arquivo_.cancelWriting();
    throw std::runtime_error(
        QStringLiteral("Não foi possível %1 o arquivo \"%2\": %3").arg(acao, arquivo_.fileName(), motivo).toStdString());
}

}  // namespace U_ArquivoRTC
