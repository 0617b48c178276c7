/*
 * Runs a serial port on a reader thread and passes its bytes to the thread that made it. Opening,
 * closing and clearing go through NoThread, which queues a job on the reader thread and blocks
 * until it has run. Arriving data takes the opposite way without blocking: Le reads it and posts
 * it to receptor, whose thread calls OnData from its event loop. The QSerialPort is made by the
 * first Abre and then reused until Impl is destroyed.
 */
#include "platform/sys/ComPort.h"

#include <QObject>
#include <QSerialPort>
#include <QThread>
#include <atomic>

namespace sys {

namespace {

QSerialPort::Parity ParidadeQt(Parity p) {
    switch (p) {
        case Parity::Even: return QSerialPort::EvenParity;
        case Parity::Odd: return QSerialPort::OddParity;
        case Parity::Mark: return QSerialPort::MarkParity;
        case Parity::Space: return QSerialPort::SpaceParity;
        case Parity::None: break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits ParadaQt(StopBits s) {
    switch (s) {
        case StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
        case StopBits::Two: return QSerialPort::TwoStop;
        case StopBits::One: break;
    }
    return QSerialPort::OneStop;
}

QSerialPort::FlowControl FluxoQt(FlowControl f) {
    switch (f) {
        case FlowControl::Hardware: return QSerialPort::HardwareControl;
        case FlowControl::Software: return QSerialPort::SoftwareControl;
        case FlowControl::None: break;
    }
    return QSerialPort::NoFlowControl;
}

// Anything but 5, 6 or 7 becomes 8 data bits, so 8 and an unlisted 9 give the same result.
QSerialPort::DataBits DadosQt(int bits) {
    switch (bits) {
        case 5: return QSerialPort::Data5;
        case 6: return QSerialPort::Data6;
        case 7: return QSerialPort::Data7;
        default: break;
    }
    return QSerialPort::Data8;
}

}  // namespace

const QList<int>& ComPortBaudRates() {
    static const QList<int> taxas = {2400, 4800, 9600, 14400, 19200, 38400};
    return taxas;
}

// The serial port object lives on the reader thread and is touched only there;
// `receptor` lives on the thread that made the port and carries the data back.
struct ComPort::Impl {
    ComPort& dono;
    QThread thread;
    // Has no parent, since Qt refuses to move an object with a parent to another thread.
    QObject* worker = new QObject;
    QObject receptor;
    QSerialPort* port = nullptr;
    // Set by the calling thread after the job on the reader thread returns, so Connected answers
    // without waiting for that thread.
    std::atomic<bool> open{false};
    std::atomic<bool> discardNull{false};
    // Needs no lock as long as one thread uses the port: Abre writes it while the caller is
    // blocked in NoThread.
    QString error;

    explicit Impl(ComPort& d) : dono(d) {
        thread.setObjectName(QStringLiteral("ComPort"));
        worker->moveToThread(&thread);
        thread.start();
    }
    // The order matters: the port is deleted on its own thread while that still runs jobs, and
    // worker only after the thread has ended. Receptor goes last, with the deliveries still queued
    // for it.
    ~Impl() {
        NoThread([this] {
            delete port;
            port = nullptr;
        });
        thread.quit();
        thread.wait();
        delete worker;
    }

    // Must not be called from the reader thread: a blocking queued call to one's own thread
    // deadlocks.
    template <class F>
    void NoThread(F&& f) {
        QMetaObject::invokeMethod(worker, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }

    // On the reader thread.
    void Le() {
        QByteArray dados = port->readAll();
        if (discardNull) dados.removeIf([](char c) { return c == '\0'; });
        if (dados.isEmpty()) return;
        // The bytes are captured by value because the delivery runs after Le has returned. A chunk
        // that held only dropped nulls posts nothing.
        QMetaObject::invokeMethod(
            &receptor, [this, dados] {
                if (dono.OnData) dono.OnData(dados);
            },
            Qt::QueuedConnection);
    }

    // On the reader thread.
    bool Abre(const ComPortSettings& s) {
        if (!port) {
            port = new QSerialPort;
            QObject::connect(port, &QSerialPort::readyRead, port, [this] { Le(); });
        }
        // Opening again closes first, so a failed reopening leaves the port closed.
        if (port->isOpen()) port->close();
        port->setPortName(s.port);
        if (!port->open(QIODevice::ReadWrite)) {
            error = port->errorString();
            return false;
        }
        // A setting the device refuses (a pseudo-terminal has no modem lines) is
        // left as the device has it.
        port->setBaudRate(s.baudRate);
        port->setDataBits(DadosQt(s.dataBits));
        port->setStopBits(ParadaQt(s.stopBits));
        port->setParity(ParidadeQt(s.parity));
        port->setFlowControl(FluxoQt(s.flowControl));
        // Under hardware flow control the driver owns the RTS line, and QSerialPort refuses to set
        // it by hand.
        if (s.flowControl != FlowControl::Hardware) port->setRequestToSend(true);
        port->setDataTerminalReady(false);
        port->clearError();
        error.clear();
        return true;
    }
};

ComPort::ComPort() : d(std::make_unique<Impl>(*this)) {}

ComPort::~ComPort() = default;

bool ComPort::Open() {
    const ComPortSettings s = Settings;
    bool ok = false;
    // Capturing locals by reference works only because NoThread returns after the job has run.
    d->NoThread([&] { ok = d->Abre(s); });
    d->open = ok;
    return ok;
}

void ComPort::Close() {
    d->NoThread([this] {
        // The port is null until the first Open, so closing before that does nothing.
        if (d->port && d->port->isOpen()) d->port->close();
    });
    d->open = false;
}

bool ComPort::Connected() const { return d->open; }

void ComPort::ClearBuffers() {
    d->NoThread([this] {
        if (d->port && d->port->isOpen()) d->port->clear(QSerialPort::AllDirections);
    });
}

void ComPort::SetDiscardNull(bool on) { d->discardNull = on; }

QString ComPort::ErrorString() const { return d->error; }

}  // namespace sys
