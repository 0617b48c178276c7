#include "platform/sys/ComDataPacket.h"

#include "platform/sys/ComPort.h"

namespace sys {

ComDataPacket::ComDataPacket(ComPort& port) {
    port.OnData = [this](const QByteArray& data) { Feed(data); };
}

void ComDataPacket::Feed(const QByteArray& data) {
    buffer_.append(data);
    Cut();
    Deliver();
}

void ComDataPacket::Reset() {
    buffer_.clear();
    waiting_.clear();
}

void ComDataPacket::Cut() {
    for (;;) {
        qsizetype inicio = 0;
        if (!StartString.isEmpty()) {
            const qsizetype s = buffer_.indexOf(StartString);
            if (s < 0) {
                // Keep only what could still begin a start string.
                buffer_ = buffer_.right(StartString.size() - 1);
                return;
            }
            inicio = s + StartString.size();
        }
        if (EndString.isEmpty()) return;
        const qsizetype fim = buffer_.indexOf(EndString, inicio);
        if (fim < 0) {
            if (inicio > 0) buffer_.remove(0, inicio - StartString.size());
            return;
        }
        waiting_.append(QString::fromLatin1(buffer_.mid(inicio, fim - inicio)));
        buffer_.remove(0, fim + EndString.size());
    }
}

void ComDataPacket::Deliver() {
    if (busy_) return;
    struct Ocupado {
        bool& b;
        explicit Ocupado(bool& x) : b(x) { b = true; }
        ~Ocupado() { b = false; }
    } ocupado{busy_};
    while (!waiting_.isEmpty()) {
        const QString packet = waiting_.takeFirst();
        if (OnPacket) OnPacket(packet);
    }
}

}  // namespace sys
