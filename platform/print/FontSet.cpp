#include "platform/print/FontSet.h"

#include <array>

namespace print {

namespace {

struct PitchBit {
    int bit;
    FonteTamanho pitch;
};

constexpr std::array<PitchBit, 6> kPitchBits{{{Fonte::Expandido, FonteTamanho::S05cpp},
                                              {Fonte::Normal, FonteTamanho::S10cpp},
                                              {Fonte::Comp12, FonteTamanho::S12cpp},
                                              {Fonte::Comp17, FonteTamanho::S17cpp},
                                              {Fonte::Comp20, FonteTamanho::S20cpp},
                                              {Fonte::Comp15, FonteTamanho::S15cpp}}};

// Indexed by the pitch code.
constexpr std::array<int, 6> kCellWidth120{24, 12, 10, 7, 6, 8};

}  // namespace

TextStyle ResolveFontSet(int fontSet, FonteTamanho defaultPitch) {
    TextStyle style;
    style.pitch = defaultPitch;
    for (const PitchBit& p : kPitchBits) {
        if (fontSet & p.bit) {
            style.pitch = p.pitch;
            break;
        }
    }
    style.bold = fontSet & Fonte::Negrito;
    style.italic = fontSet & Fonte::Italico;
    style.underline = fontSet & Fonte::Sublinhado;
    return style;
}

int CellWidth120(FonteTamanho pitch) { return kCellWidth120[static_cast<size_t>(pitch)]; }

double CharactersPerInch(FonteTamanho pitch) { return 120.0 / CellWidth120(pitch); }

int LinesPerInch(TamanhoLPP spacing) { return spacing == TamanhoLPP::Oito ? 8 : 6; }

}  // namespace print
