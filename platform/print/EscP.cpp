#include "platform/print/EscP.h"

namespace print {

namespace {

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;   // condensed on
constexpr char DC2 = 0x12;  // condensed off
constexpr char CR = 0x0D;
constexpr char LF = 0x0A;
constexpr char FF = 0x0C;
constexpr int kMaxFormLines = 127;  // what ESC C n can set in lines

// A pitch as the three switches of the printer: the base pitch command, condensed
// and double width.
struct PitchSwitches {
    char base;  // 'P' 10 cpi, 'M' 12 cpi, 'g' 15 cpi
    bool condensed;
    bool doubleWidth;
    bool operator==(const PitchSwitches&) const = default;
};

PitchSwitches Switches(FonteTamanho pitch) {
    switch (pitch) {
    case FonteTamanho::S05cpp: return {'P', false, true};
    case FonteTamanho::S10cpp: return {'P', false, false};
    case FonteTamanho::S12cpp: return {'M', false, false};
    case FonteTamanho::S15cpp: return {'g', false, false};
    case FonteTamanho::S17cpp: return {'P', true, false};
    case FonteTamanho::S20cpp: return {'M', true, false};
    }
    return {'P', false, false};
}

// The printer's state as the bytes so far left it; only changes are sent.
class Encoder {
public:
    Encoder(QByteArray& out, const PageSetup& setup, const CodePage& codePage)
        : out_(out), document_(setup), setup_(setup), codePage_(codePage) {}

    // The form of the first page opens the job.
    void Start(const Page* first) {
        out_.append(ESC).append('@');                                         // reset: 10 cpi, no styles
        out_.append(ESC).append('t').append(char(1));                         // the code-page table
        if (first) setup_ = SetupOfPage(document_, *first);
        Form();
    }

    // A page whose form differs from the one before it sets its spacing and
    // form length before its first line.
    void PrintPage(const Page& page) {
        const PageSetup previous = setup_;
        setup_ = SetupOfPage(document_, page);
        if (setup_.spacing != previous.spacing || setup_.lines != previous.lines) Form();
        int line = 1;
        for (const PlacedText& text : page.Sorted()) {
            if (text.line > line) {
                out_.append(CR);
                out_.append(QByteArray(text.line - line, LF));
                line = text.line;
            }
            MoveToColumn(text.column);
            Style(ResolveFontSet(text.fontSet, setup_.pitch));
            codePage_.Append(out_, text.text);
        }
        out_.append(CR).append(FF);
    }

private:
    void Form() {
        out_.append(ESC).append(setup_.spacing == TamanhoLPP::Oito ? '0' : '2');  // 1/8" or 1/6"
        if (setup_.lines >= 1 && setup_.lines <= kMaxFormLines) out_.append(ESC).append('C').append(char(setup_.lines));
    }

    // ESC $ nL nH: absolute position in 1/60 inch from the left margin.
    void MoveToColumn(int column) {
        const int sixtieths = ((column - 1) * CellWidth120(setup_.pitch) + 1) / 2;
        out_.append(ESC).append('$').append(char(sixtieths & 0xFF)).append(char(sixtieths >> 8));
    }

    void Style(const TextStyle& style) {
        const PitchSwitches want = Switches(style.pitch);
        if (want.base != pitch_.base) out_.append(ESC).append(want.base);
        if (want.condensed != pitch_.condensed) out_.append(want.condensed ? SI : DC2);
        if (want.doubleWidth != pitch_.doubleWidth) out_.append(ESC).append('W').append(char(want.doubleWidth ? 1 : 0));
        pitch_ = want;
        Toggle(bold_, style.bold, "EF");
        Toggle(italic_, style.italic, "45");
        if (underline_ != style.underline) out_.append(ESC).append('-').append(char(style.underline ? 1 : 0));
        underline_ = style.underline;
    }

    // ESC on[0] switches the style on, ESC on[1] off.
    void Toggle(bool& current, bool want, const char* commands) {
        if (current != want) out_.append(ESC).append(commands[want ? 0 : 1]);
        current = want;
    }

    QByteArray& out_;
    const PageSetup document_;
    PageSetup setup_;  // the page's
    const CodePage& codePage_;
    PitchSwitches pitch_{'P', false, false};
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

}  // namespace

QByteArray RenderEscP(const Document& document, const PageSetup& setup, const CodePage& codePage) {
    QByteArray out;
    Encoder encoder(out, setup, codePage);
    encoder.Start(document.Pages().empty() ? nullptr : &document.Pages().front());
    for (int copy = 0; copy < std::max(setup.copies, 1); ++copy)
        for (const Page& page : document.Pages()) encoder.PrintPage(page);
    return out;
}

}  // namespace print
