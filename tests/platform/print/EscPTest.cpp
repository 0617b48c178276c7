// What reaches the dot-matrix printer, checked byte by byte against the ESC/P
// commands: a wrong byte moves a text off its box on the form or garbles a pitch.
#include <gtest/gtest.h>

#include "platform/print/EscP.h"

namespace {

using print::Document;
using print::PageSetup;

constexpr char ESC = 0x1B;

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

PageSetup Form(int lines, int columns) {
    PageSetup setup;
    setup.lines = lines;
    setup.columns = columns;
    setup.spacing = print::TamanhoLPP::Oito;
    setup.pitch = print::FonteTamanho::S20cpp;
    return setup;
}

QByteArray Render(const Document& document, const PageSetup& setup) {
    return print::RenderEscP(document, setup, print::CodePage(QStringLiteral("CP850")));
}

TEST(EscP, SmallDocumentByteByByte) {
    Document document;
    document.Place(2, 11, QStringLiteral("X"), 64);       // placed first, printed after column 5
    document.Place(1, 1, QStringLiteral("AB"), 0);
    document.Place(2, 5, QStringLiteral("ção"), 8 | 1);   // expanded bold
    document.NewPage();
    document.Place(3, 2, QStringLiteral("Z"), 33);        // 12 cpi bold

    const QByteArray expected = Bytes({
        ESC, '@',                  // reset: 10 cpi, no styles
        ESC, 't', 1,               // code-page character table
        ESC, '0',                  // 1/8 inch line spacing
        ESC, 'C', 10,              // form length 10 lines
        // page 1, line 1
        ESC, '$', 0, 0,            // column 1
        ESC, 'M', 0x0F,            // default pitch 20 cpi: elite + condensed
        'A', 'B',
        0x0D, 0x0A,                // line 2
        ESC, '$', 12, 0,           // column 5 at 20 cpi: 4 cells of 3/60"
        ESC, 'P', 0x12, ESC, 'W', 1,  // 5 cpi: pica, condensed off, double width
        ESC, 'E',                  // bold
        0x87, 0xC6, 'o',           // "ção" in CP850
        ESC, '$', 30, 0,           // column 11
        0x0F, ESC, 'W', 0,         // 17 cpi: condensed pica
        ESC, 'F',                  // bold off
        'X',
        0x0D, 0x0C,                // end of page: form feed
        // page 2
        0x0D, 0x0A, 0x0A,          // line 3
        ESC, '$', 3, 0,            // column 2
        ESC, 'M', 0x12,            // 12 cpi: elite, condensed off
        ESC, 'E',
        'Z',
        0x0D, 0x0C,
    });
    EXPECT_EQ(Render(document, Form(10, 40)).toHex(' '), expected.toHex(' '));
}

TEST(EscP, SixLinesPerInchLongFormsCopiesAndFarColumns) {
    Document document;
    document.Place(1, 160, QStringLiteral("F"), 0);
    PageSetup setup = Form(150, 160);  // beyond what ESC C n can hold: no form length sent
    setup.spacing = print::TamanhoLPP::Seis;
    setup.copies = 2;
    const QByteArray page = Bytes({ESC, '$', 477 & 0xFF, 477 >> 8, ESC, 'M', 0x0F, 'F', 0x0D, 0x0C});
    const QByteArray secondCopy = Bytes({ESC, '$', 477 & 0xFF, 477 >> 8, 'F', 0x0D, 0x0C});
    EXPECT_EQ(Render(document, setup).toHex(' '), (Bytes({ESC, '@', ESC, 't', 1, ESC, '2'}) + page + secondCopy).toHex(' '));
}

TEST(EscP, ColumnsAreCellsOfTheDefaultPitch) {
    const struct {
        print::FonteTamanho pitch;
        int column;
        int sixtieths;
    } table[] = {
        {print::FonteTamanho::S10cpp, 11, 60},  // one inch
        {print::FonteTamanho::S12cpp, 13, 60},
        {print::FonteTamanho::S15cpp, 16, 60},
        {print::FonteTamanho::S17cpp, 2, 4},    // 3.5/60 rounds up
        {print::FonteTamanho::S17cpp, 3, 7},
        {print::FonteTamanho::S20cpp, 21, 60},
        {print::FonteTamanho::S05cpp, 6, 60},
    };
    for (const auto& row : table) {
        Document document;
        document.Place(1, row.column, QStringLiteral("x"), 0);
        PageSetup setup = Form(10, 200);
        setup.pitch = row.pitch;
        const QByteArray bytes = Render(document, setup);
        const QByteArray move = Bytes({ESC, '$', row.sixtieths, 0});
        EXPECT_TRUE(bytes.contains(move)) << "column " << row.column << " pitch " << int(row.pitch) << ": "
                                          << bytes.toHex(' ').toStdString();
    }
}

// A customer name holding an escape character must not switch the printer into
// another mode: control characters leave as blanks, unknown characters as '?'.
TEST(EscP, TextCannotCarryPrinterCommands) {
    Document document;
    document.Place(1, 1, QStringLiteral("A\x1b" "W1\n€"), 0);
    const QByteArray bytes = Render(document, Form(10, 40));
    EXPECT_TRUE(bytes.endsWith(QByteArrayLiteral("A W1 ?\r\f")));
}

TEST(CodePage, PortugueseLettersAndKnownTables) {
    const QString letters = QStringLiteral("ÁÉÍÓÚáéíóúâêôãõçÇÜü°ª");
    EXPECT_EQ(print::CodePage(QStringLiteral("CP850")).Encode(letters).toHex(' '),
              QByteArray("b5 90 d6 e0 e9 a0 82 a1 a2 a3 83 88 93 c6 e4 87 80 9a 81 f8 a6"));
    EXPECT_EQ(print::CodePage(QStringLiteral("cp860")).Encode(QStringLiteral("ãõÃÕ")).toHex(' '), QByteArray("84 94 8e 99"));
    EXPECT_EQ(print::CodePage(QStringLiteral("IBM437")).Encode(QStringLiteral("çã")).toHex(' '), QByteArray("87 3f"));
    EXPECT_EQ(print::CodePage(QStringLiteral("850")).Name(), QStringLiteral("CP850"));
    EXPECT_THROW(print::CodePage(QStringLiteral("CP1253")), std::exception);
}

// Windows-1252 of a text file: its own characters at 0x80 to 0x9F, Latin-1 above,
// line ends kept (the printer blanks them), and what it lacks written as '?'.
TEST(CodePage, Windows1252KeepsLineEndsAndDecodesItsOwnBytes) {
    const print::CodePage cp(QStringLiteral("Windows-1252"));
    EXPECT_EQ(cp.Name(), QStringLiteral("CP1252"));
    struct Case {
        QString text;
        QByteArray hex;
    };
    const Case cases[] = {
        {QStringLiteral("ação|É\r\n"), "61 e7 e3 6f 7c c9 0d 0a"},
        {QStringLiteral("€–“”Œž"), "80 96 93 94 8c 9e"},
        {QStringLiteral("Ωא\u0081"), "3f 3f 3f"},
    };
    for (const Case& c : cases) EXPECT_EQ(cp.EncodeText(c.text).toHex(' '), c.hex) << c.text.toStdString();
    EXPECT_EQ(cp.Encode(QStringLiteral("a\r\nb")), QByteArray("a  b")) << "the printer's form still blanks them";
    EXPECT_EQ(cp.Decode(QByteArray::fromHex("e7e380960d0a81")), QStringLiteral("çã€–\r\n?"));
    EXPECT_EQ(print::CodePage(QStringLiteral("CP850")).Decode(QByteArray::fromHex("87c6")), QStringLiteral("çã"));
    EXPECT_EQ(print::CodePage(QStringLiteral("CP850")).Encode(QStringLiteral("░─")).toHex(' '), QByteArray("b0 c4"))
        << "characters beyond Latin-1 are found too";
}

}  // namespace
