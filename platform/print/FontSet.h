#pragma once
// Pitches, line spacings and the font-set bits a layout passes with a text.
#include "platform/sys/Abort.h"

namespace print {

// Default pitch, in the order of its codes: 0 = 5, 1 = 10, 2 = 12, 3 = 17,
// 4 = 20, 5 = 15 characters per inch.
enum class FonteTamanho { S05cpp = 0, S10cpp = 1, S12cpp = 2, S17cpp = 3, S20cpp = 4, S15cpp = 5 };

// Line spacing: code 0 = 6, code 1 = 8 lines per inch.
enum class TamanhoLPP { Seis = 0, Oito = 1 };

// Bits of a font set. A set without a pitch bit prints at the default pitch.
namespace Fonte {
inline constexpr int Negrito = 1;
inline constexpr int Italico = 2;
inline constexpr int Sublinhado = 4;
inline constexpr int Expandido = 8;  // 5 characters per inch
inline constexpr int Normal = 16;    // 10
inline constexpr int Comp12 = 32;
inline constexpr int Comp17 = 64;
inline constexpr int Comp20 = 128;
inline constexpr int Comp15 = 256;
}  // namespace Fonte

// What a font set means once the default pitch is known.
struct TARVO_PLATFORM_API TextStyle {
    FonteTamanho pitch = FonteTamanho::S10cpp;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextStyle&) const = default;
};

// The lowest pitch bit wins when a set carries several.
TARVO_PLATFORM_API TextStyle ResolveFontSet(int fontSet, FonteTamanho defaultPitch);

// Width of one character cell in 1/120 inch (5 cpi: 24, 17 cpi: 7 - condensed pica).
TARVO_PLATFORM_API int CellWidth120(FonteTamanho pitch);
TARVO_PLATFORM_API double CharactersPerInch(FonteTamanho pitch);
TARVO_PLATFORM_API int LinesPerInch(TamanhoLPP spacing);

}  // namespace print
