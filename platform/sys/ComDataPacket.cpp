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
    skipping_ = false;
}

// While an overlong packet is dropped: false until its end string has come (only
// what could still begin an end string is kept), true once it is gone.
bool ComDataPacket::SkipOverlong() {
    const qsizetype fim = EndString.isEmpty() ? -1 : buffer_.indexOf(EndString);
    if (fim < 0) {
        buffer_ = buffer_.right(qMax<qsizetype>(EndString.size() - 1, 0));
        return false;
    }
    buffer_.remove(0, fim + EndString.size());
    skipping_ = false;
    return true;
}

void ComDataPacket::Cut() {
    for (;;) {
        if (skipping_ && !SkipOverlong()) return;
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
        const qsizetype fim = EndString.isEmpty() ? -1 : buffer_.indexOf(EndString, inicio);
        if (fim < 0) {
            if (inicio > 0) buffer_.remove(0, inicio - StartString.size());
            // Even if its end string began in the last bytes, the packet would be
            // longer than the limit.
            const qsizetype corpo = buffer_.size() - (inicio > 0 ? StartString.size() : 0);
            skipping_ = corpo > MaxLength + qMax<qsizetype>(EndString.size() - 1, 0);
            if (skipping_) SkipOverlong();
            return;
        }
        if (fim - inicio <= MaxLength) waiting_.append(QString::fromLatin1(buffer_.mid(inicio, fim - inicio)));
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
