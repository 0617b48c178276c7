// The serial port on a pseudo-terminal: its rate and stop bits reach the device,
// what the other side writes arrives on the thread that made the port, and null
// characters are dropped only while asked.
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/sys/ComDataPacket.h"
#include "platform/sys/ComPort.h"

namespace {

class PortaSerial : public ::testing::Test {
protected:
    void SetUp() override {
        char nome[256] = {};
        ASSERT_EQ(openpty(&master_, &slave_, nome, nullptr, nullptr), 0);
        porta.Settings.port = QString::fromLatin1(nome);
        porta.OnData = [this](const QByteArray& d) { recebido += d; };
    }
    void TearDown() override {
        porta.Close();
        ::close(slave_);
        ::close(master_);
    }
    void Escreve(const QByteArray& b) { ASSERT_EQ(::write(master_, b.constData(), size_t(b.size())), b.size()); }
    // What arrives up to the end of a line (the wait is for the terminal, bounded
    // so that lost data fails instead of hanging).
    QByteArray Linha() {
        QElapsedTimer t;
        t.start();
        while (!recebido.endsWith("\r\n") && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return std::exchange(recebido, QByteArray());
    }
    int master_ = -1, slave_ = -1;
    sys::ComPort porta;
    QByteArray recebido;
};

// A pseudo-terminal keeps the rate and the stop bits it is given; its characters
// are always of 8 bits without parity, whatever it is asked.
TEST_F(PortaSerial, RateAndStopBitsReachTheDevice) {
    const struct { int taxa; speed_t velocidade; sys::StopBits parada; bool doisStops; } casos[] = {
        {2400, B2400, sys::StopBits::One, false},
        {19200, B19200, sys::StopBits::Two, true},
        {38400, B38400, sys::StopBits::One, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.taxa);
        porta.Settings.baudRate = c.taxa;
        porta.Settings.stopBits = c.parada;
        porta.Settings.flowControl = sys::FlowControl::None;
        ASSERT_TRUE(porta.Open()) << porta.ErrorString().toStdString();
        termios t{};
        ASSERT_EQ(tcgetattr(slave_, &t), 0);
        EXPECT_EQ(cfgetispeed(&t), c.velocidade);
        EXPECT_EQ(cfgetospeed(&t), c.velocidade);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.doisStops);
        porta.Close();
        EXPECT_FALSE(porta.Connected());
    }
}

TEST_F(PortaSerial, NullCharactersAreDroppedOnlyWhileAsked) {
    porta.Settings.flowControl = sys::FlowControl::None;
    ASSERT_TRUE(porta.Open()) << porta.ErrorString().toStdString();
    ASSERT_TRUE(porta.Connected());
    Escreve(QByteArray("A\0B\r\n", 5));
    EXPECT_EQ(Linha(), QByteArray("A\0B\r\n", 5));
    porta.SetDiscardNull(true);
    Escreve(QByteArray("\0C\0D\r\n", 6));
    EXPECT_EQ(Linha(), QByteArray("CD\r\n"));
    porta.SetDiscardNull(false);
    Escreve(QByteArray("E\0\r\n", 4));
    EXPECT_EQ(Linha(), QByteArray("E\0\r\n", 4));
}

// A reader that sends a long run without its end of line: the run is dropped
// at the packet limit and the next label arrives.
TEST_F(PortaSerial, LongUnterminatedRunIsDroppedAndTheNextPacketArrives) {
    porta.Settings.flowControl = sys::FlowControl::None;
    ASSERT_TRUE(porta.Open()) << porta.ErrorString().toStdString();
    sys::ComDataPacket pacotes(porta);
    QStringList recebidos;
    pacotes.OnPacket = [&](const QString& p) { recebidos << p; };
    const QByteArray lixo = QByteArray(512 * 1024, 'x') + "\r\n0123456789\r\n";
    for (qsizetype feito = 0; feito < lixo.size();) {
        const ssize_t n = ::write(master_, lixo.constData() + feito, size_t(lixo.size() - feito));
        ASSERT_GT(n, 0);
        feito += n;
        QCoreApplication::processEvents();
    }
    QElapsedTimer t;
    t.start();
    while (recebidos.isEmpty() && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(recebidos, QStringList{"0123456789"});
}

}  // namespace
