// Cutting a serial stream into packets: packets split across deliveries, several
// in one, a start string, and one packet at a time to the handler.
#include <gtest/gtest.h>

#include "platform/sys/ComDataPacket.h"

namespace {

// The packets the deliveries give, in order.
QStringList Pacotes(const QByteArray& inicio, const std::vector<QByteArray>& entregas, qsizetype limite = 4096) {
    sys::ComDataPacket p;
    p.StartString = inicio;
    p.MaxLength = limite;
    QStringList recebidos;
    p.OnPacket = [&](const QString& s) { recebidos << s; };
    for (const QByteArray& e : entregas) p.Feed(e);
    return recebidos;
}

struct Caso {
    const char* nome;
    QByteArray inicio;
    std::vector<QByteArray> entregas;
    QStringList pacotes;
};

template <std::size_t N>
void Confere(const Caso (&casos)[N], qsizetype limite = 4096) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Pacotes(c.inicio, c.entregas, limite), c.pacotes);
    }
}

TEST(ComDataPacket, CutsTheStreamAtTheEndString) {
    const Caso casos[] = {
        {"one packet", {}, {"ABC\r\n"}, {"ABC"}},
        {"split across reads", {}, {"AB", "C\r", "\nD"}, {"ABC"}},
        {"several in one read", {}, {"A\r\nB\r\n\r\nC"}, {"A", "B", ""}},
        {"bare line feed is data", {}, {"A\nB\r\n"}, {"A\nB"}},
        {"start string drops what comes before", "#", {"xx#A\r\nyy", "#B\r", "\n"}, {"A", "B"}},
    };
    Confere(casos);
}

// A reader that never ends its packet costs neither memory nor time: past the
// limit the packet is dropped whole, up to its end string, and the packets after
// it arrive as they are.
TEST(ComDataPacket, OverlongPacketIsDroppedUpToItsEnd) {
    const QByteArray longo(20, 'x');
    const Caso casos[] = {
        {"at the limit", {}, {QByteArray(8, 'y') + "\r\n"}, {"yyyyyyyy"}},
        {"overlong in one read", {}, {longo + "\r\nA\r\n"}, {"A"}},
        {"overlong across reads", {}, {longo, longo, "zz\r", "\nA\r\n"}, {"A"}},
        {"end string split after the limit", {}, {longo + "\r", "\nA\r", "\n"}, {"A"}},
        {"with a start string", "#", {"#" + longo, "\r\n#A\r\n"}, {"A"}},
    };
    Confere(casos, 8);
}

// A packet that arrives while the handler runs (its modal message lets the
// port deliver) waits until the handler has returned.
TEST(ComDataPacket, NextPacketWaitsForTheRunningHandler) {
    sys::ComDataPacket p;
    QStringList ordem;
    p.OnPacket = [&](const QString& s) {
        ordem << QStringLiteral("begin ") + s;
        if (s == u"A") p.Feed("B\r\n");
        ordem << QStringLiteral("end ") + s;
    };
    p.Feed("A\r\n");
    EXPECT_EQ(ordem, (QStringList{"begin A", "end A", "begin B", "end B"}));
}

// A handler that fails leaves the component able to deliver the next packets.
TEST(ComDataPacket, FailingHandlerDoesNotStopLaterPackets) {
    sys::ComDataPacket p;
    QStringList recebidos;
    p.OnPacket = [&](const QString& s) {
        if (s == u"X") throw std::runtime_error("falhou");
        recebidos << s;
    };
    EXPECT_THROW(p.Feed("X\r\n"), std::runtime_error);
    p.Feed("Y\r\n");
    EXPECT_EQ(recebidos, QStringList{"Y"});
}

}  // namespace
