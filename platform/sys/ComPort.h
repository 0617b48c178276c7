#pragma once
// A serial port read on a thread of its own. The port waits for characters on
// its thread and hands what arrived, in order, to the thread that made the port
// (the user-interface thread), where OnData runs. Opening, closing and clearing
// are asked from that thread and done on the port's thread before they return.
//
// The port name is any serial device path (/dev/ttyS0, /dev/ttyUSB0, a
// pseudo-terminal's slave side); a name without a folder is taken under /dev.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "platform/sys/Abort.h"

namespace sys {

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };
enum class FlowControl { None, Hardware, Software };

struct ComPortSettings {
    QString port = QStringLiteral("COM1");
    int baudRate = 9600;  // 2400, 4800, 9600, 14400, 19200 or 38400
    int dataBits = 8;     // 5 to 8
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    FlowControl flowControl = FlowControl::Hardware;
};

// The rates a port offers, slowest first.
TARVO_PLATFORM_API const QList<int>& ComPortBaudRates();

class TARVO_PLATFORM_API ComPort {
public:
    ComPort();
    ~ComPort();
    ComPort(const ComPort&) = delete;
    ComPort& operator=(const ComPort&) = delete;

    ComPortSettings Settings;

    // Opens the port with Settings; false (and ErrorString) when it cannot.
    bool Open();
    void Close();
    bool Connected() const;
    // Drops what waits in the input and output buffers of the port.
    void ClearBuffers();
    // While on, null characters that arrive are dropped before OnData sees them.
    void SetDiscardNull(bool on);
    QString ErrorString() const;

    // What arrived, on the thread that made the port.
    std::function<void(const QByteArray&)> OnData;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace sys
