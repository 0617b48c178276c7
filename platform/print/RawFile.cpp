#include "platform/print/RawFile.h"

#include "platform/print/Port.h"
#include "platform/print/Spool.h"
#include "platform/print/Spooler.h"
#include "platform/sys/Settings.h"

namespace print {

namespace {

RawDestination*& Installed() {
    static RawDestination* destination = nullptr;
    return destination;
}

}  // namespace

RawDestination::~RawDestination() = default;

RawDestination* InstallRawDestination(RawDestination* destination) {
    RawDestination* previous = Installed();
    Installed() = destination;
    return previous;
}

bool RawDestinationInstalled() { return Installed() != nullptr; }

void DeliverRawToSettings(const QByteArray& bytes) {
    if (sys::Settings::Value(QStringLiteral("Print/Spooler"), false).toBool())
        SendToQueue(sys::Settings::Text(QStringLiteral("Print/Queue")), bytes);
    else
        WriteToPort(sys::Settings::Text(QStringLiteral("Print/Port"), QStringLiteral("/dev/lp0")), bytes);
}

void HandOverRaw(const RawJob& job) {
    try {
        if (Installed()) Installed()->Deliver(job);
        else DeliverRawToSettings(job.bytes);
    } catch (const PrintError& e) {
        throw KeptAfter(e, [&] { return job.bytes; });
    }
}

DeliveryError KeptAfter(const PrintError& failure, const std::function<QByteArray()>& render) {
    QString reason = QString::fromStdString(failure.what());
    while (reason.endsWith(u'.')) reason.chop(1);
    try {
        const QString file = KeepUndelivered(render());
        return DeliveryError(QStringLiteral("%1. O documento não entregue foi guardado em \"%2\".").arg(reason, file), file);
    } catch (const PrintError& e) {
        return DeliveryError(QStringLiteral("%1. O documento não entregue não pôde ser guardado: %2")
                                 .arg(reason, QString::fromStdString(e.what())),
                             QString());
    }
}

}  // namespace print
