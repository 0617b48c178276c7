#include "platform/print/Spooler.h"

#include <QProcess>
#include <QRegularExpression>

#include "platform/print/PrintError.h"

namespace print {

namespace {

constexpr int kLpTimeoutMs = 60000;

QString QueueLabel(const QString& queue) {
    return queue.isEmpty() ? QStringLiteral("padrão do sistema") : QStringLiteral("\"%1\"").arg(queue);
}

[[noreturn]] void Fail(const QString& queue, const QString& reason) {
    throw PrintError(QStringLiteral("A fila de impressão %1 não recebeu o documento: %2").arg(QueueLabel(queue), reason));
}

}  // namespace

// CUPS names are printable characters without blanks, "/", "#", "\\" or quotes;
// a leading "-" would read as an option of lp.
void CheckQueueName(const QString& queue) {
    static const QRegularExpression valid(QStringLiteral("^[^-\\s/#\\\\'\"][^\\s/#\\\\'\"]{0,126}$"));
    if (!queue.isEmpty() && !valid.match(queue).hasMatch()) Fail(queue, QStringLiteral("nome de fila inválido"));
}

void SendToQueue(const QString& queue, const QByteArray& bytes) {
    CheckQueueName(queue);
    QStringList arguments;
    if (!queue.isEmpty()) arguments << QStringLiteral("-d") << queue;
    arguments << QStringLiteral("-o") << QStringLiteral("raw");

    QProcess lp;
    lp.start(QStringLiteral("lp"), arguments);
    if (!lp.waitForStarted()) Fail(queue, QStringLiteral("o programa lp não pôde ser executado (%1)").arg(lp.errorString()));
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(kLpTimeoutMs)) {
        lp.kill();
        lp.waitForFinished();
        Fail(queue, QStringLiteral("o programa lp não respondeu"));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        Fail(queue, said.isEmpty() ? QStringLiteral("lp terminou com o código %1").arg(lp.exitCode()) : said);
    }
    // An lp that ended before it read the whole job did not queue it.
    if (lp.error() == QProcess::WriteError || lp.bytesToWrite() > 0)
        Fail(queue, QStringLiteral("o programa lp não recebeu o documento inteiro"));
}

}  // namespace print
