#pragma once
// Cuts what a serial port delivers into packets: a packet ends with EndString
// and, when StartString is set, begins after it (what comes before a start is
// dropped). A packet split across deliveries is joined; several in one delivery
// are separated. Packets reach OnPacket one at a time: one that arrives while a
// handler is still running (a modal message in it runs the event loop) waits
// until that handler has returned.
//
// A packet is at most MaxLength bytes (4096 by default; a label's code is some
// tens). One that grows past it without its end string is dropped whole, what has
// arrived of it and what follows up to its end string, so that a reader that
// never ends its lines costs neither memory nor time.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/sys/Abort.h"

namespace sys {

class ComPort;

class TARVO_PLATFORM_API ComDataPacket {
public:
    ComDataPacket() = default;
    // Takes the port's data.
    explicit ComDataPacket(ComPort& port);

    QByteArray StartString;
    QByteArray EndString = QByteArrayLiteral("\r\n");
    // Without the start and end strings.
    qsizetype MaxLength = 4096;

    // The packet without its start and end strings, as Latin-1 text.
    std::function<void(const QString& packet)> OnPacket;

    void Feed(const QByteArray& data);
    // Drops a partial packet and the packets not yet handed on.
    void Reset();

private:
    void Cut();
    bool SkipOverlong();
    void Deliver();

    QByteArray buffer_;
    QStringList waiting_;
    bool busy_ = false;
    // The rest of an overlong packet is being dropped up to its end string.
    bool skipping_ = false;
};

}  // namespace sys
