// Lines per page, line spacing and default pitch that a layout writes while the
// host's document is open take effect from the next page once the current one
// holds text; every output composes each page with its own form.
#include <gtest/gtest.h>

#include "platform/print/CaptureOutput.h"
#include "platform/print/CodePage.h"
#include "platform/print/EscP.h"
#include "platform/print/FontSet.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/print/TextPrinter.h"

namespace {

using print::FonteTamanho;
using print::TamanhoLPP;

TEST(PageForm, SettingsWrittenMidPageApplyFromTheNextPage) {
    print::ScriptedDialogs dialogs;
    print::ScopedDialogs installed{dialogs};
    auto capture = std::make_shared<print::CaptureOutput>();
    print::TextPrinter rd;
    rd.SetSaida(capture);
    rd.TamanhoQteLinhas = 44;
    rd.TamanhoQteColunas = 136;
    rd.FonteTamanhoPadrao = FonteTamanho::S17cpp;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("primeira"));
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteLPP = TamanhoLPP::Oito;
    rd.FonteTamanhoPadrao = FonteTamanho::S10cpp;
    rd.Imp(2, 1, QStringLiteral("ainda a primeira"));
    rd.NovaPagina();
    rd.Imp(1, 1, QStringLiteral("segunda"));
    rd.NovaPagina();
    rd.TamanhoQteLinhas = 12;  // the page is still empty: it takes the new length
    rd.Imp(1, 1, QStringLiteral("terceira"));
    rd.Fechar();

    const auto& paginas = capture->DocumentAt(0).Pages();
    ASSERT_EQ(paginas.size(), 3u);
    EXPECT_EQ(paginas[0].form, (print::PageForm{44, TamanhoLPP::Seis, FonteTamanho::S17cpp}));
    EXPECT_EQ(paginas[1].form, (print::PageForm{66, TamanhoLPP::Oito, FonteTamanho::S10cpp}));
    EXPECT_EQ(paginas[2].form->lines, 12);
    const QStringList grades = capture->Grid(0);
    EXPECT_EQ(grades[0].count(u'\n'), 44);
    EXPECT_EQ(grades[1].count(u'\n'), 66);
    EXPECT_EQ(grades[2].count(u'\n'), 12);

    // ESC/P: the form of the first page at the start, the second page's spacing
    // and length before its first line, the third's length before its own.
    const QByteArray bytes = print::RenderEscP(capture->DocumentAt(0), capture->SetupAt(0), print::CodePage("CP850"));
    const QByteArray inicio = QByteArray("\x1b" "2" "\x1b" "C") + char(44);
    const QByteArray segunda = QByteArray("\x1b" "0" "\x1b" "C") + char(66);
    const QByteArray terceira = QByteArray("\x1b" "0" "\x1b" "C") + char(12);
    EXPECT_EQ(bytes.indexOf(inicio), 5);
    EXPECT_GT(bytes.indexOf(segunda), bytes.indexOf("primeira"));
    EXPECT_LT(bytes.indexOf(segunda), bytes.indexOf("segunda"));
    EXPECT_GT(bytes.indexOf(terceira), bytes.indexOf("segunda"));
}

TEST(PageForm, FontSetsOnATenCharacterComponent) {
    EXPECT_EQ(print::ResolveFontSet(64, FonteTamanho::S10cpp).pitch, FonteTamanho::S17cpp);
    EXPECT_EQ(print::ResolveFontSet(8, FonteTamanho::S10cpp).pitch, FonteTamanho::S05cpp);
    EXPECT_EQ(print::ResolveFontSet(0, FonteTamanho::S10cpp).pitch, FonteTamanho::S10cpp);
}

}  // namespace
