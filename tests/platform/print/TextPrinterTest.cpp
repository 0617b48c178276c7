// The component as the layouts drive it: the one open document of the process,
// the refusals and their exact texts, the set-up dialog and where Fechar sends
// the document.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "platform/print/CaptureOutput.h"
#include "platform/print/FontSet.h"
#include "platform/print/PrintError.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/print/Spool.h"
#include "platform/print/TextPrinter.h"

namespace {

using print::EstadoBotao;
using print::TextPrinter;

// A component with a capture for its prints and an error event that records.
struct Component {
    TextPrinter printer;
    std::shared_ptr<print::CaptureOutput> capture = std::make_shared<print::CaptureOutput>();
    QStringList events;

    explicit Component(bool withEvent = true) {
        printer.TamanhoQteLinhas = 10;
        printer.TamanhoQteColunas = 40;
        printer.SetSaida(capture);
        if (withEvent) printer.OnError = [this](const QString& text) { events.append(text); };
    }
};

class TextPrinterTest : public ::testing::Test {
protected:
    print::ScriptedDialogs dialogs;
    print::ScriptedDialogs& Dialogs() { return dialogs; }

private:
    print::ScopedDialogs installed{dialogs};
};

TEST_F(TextPrinterTest, OneDocumentIsOpenAcrossAllComponents) {
    Component a, b;
    a.printer.Abrir();
    b.printer.Abrir();
    EXPECT_EQ(b.events, QStringList{TextPrinter::kErroAbrir});
    EXPECT_TRUE(b.printer.Imp(2, 3, QStringLiteral("de B")));  // B prints into A's document
    EXPECT_TRUE(a.printer.Imp(1, 1, QStringLiteral("de A")));
    EXPECT_TRUE(a.printer.Fechar());
    ASSERT_EQ(a.capture->Count(), 1);
    EXPECT_EQ(a.capture->Grid(0).first().left(13), QStringLiteral("de A\n  de B\n\n"));
    EXPECT_FALSE(TextPrinter::DocumentoAberto());
    b.printer.Abrir();  // closed: the next document can be opened
    EXPECT_EQ(b.events.size(), 1);
    b.printer.Fechar();
}

TEST_F(TextPrinterTest, TheOpenerTakesItsDocumentAlongWhenDestroyed) {
    Component survivor;
    {
        Component opener;
        opener.printer.Abrir();
    }
    EXPECT_FALSE(TextPrinter::DocumentoAberto());
    survivor.printer.Abrir();
    EXPECT_TRUE(survivor.events.isEmpty());
    survivor.printer.Fechar();
}

TEST_F(TextPrinterTest, WithoutADocumentEachCallIsRefusedWithItsText) {
    Component c;
    EXPECT_FALSE(c.printer.Imp(1, 1, QStringLiteral("x")));
    EXPECT_FALSE(c.printer.ImpF(1, 1, QStringLiteral("x"), 8));
    EXPECT_EQ(c.printer.NovaPagina(), 0);
    EXPECT_FALSE(c.printer.Setup());
    EXPECT_FALSE(c.printer.Fechar());  // nothing to close: silently nothing
    EXPECT_EQ(c.events, (QStringList{QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto..."),
                                     QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto..."),
                                     QStringLiteral("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."),
                                     TextPrinter::kErroSetup}));
    EXPECT_TRUE(Dialogs().errors.isEmpty());
    EXPECT_TRUE(Dialogs().setupsShown.empty());
    EXPECT_EQ(c.capture->Count(), 0);
}

TEST_F(TextPrinterTest, WithoutAnErrorEventRefusalsShowTheErrorBoxButBadPlacesStaySilent) {
    Component c(false);
    c.printer.Imp(1, 1, QStringLiteral("x"));
    c.printer.Abrir();
    c.printer.Abrir();
    c.printer.Imp(0, 1, QStringLiteral("x"));
    EXPECT_EQ(Dialogs().errors, (QStringList{TextPrinter::kErroImp, QStringLiteral("Erro #01 - (ABRIR) Relatório já foi aberto...")}));
    c.printer.Fechar();
}

TEST_F(TextPrinterTest, PlacesOutsideThePageAreDroppedAndReportedToTheEvent) {
    Component c;
    c.printer.Abrir();
    const struct {
        int line, column;
        bool placed;
    } table[] = {
        {0, 5, false},  {1000, 5, false}, {-3, 5, false}, {5, 0, false}, {5, 41, false},
        {1, 1, true},   {999, 1, true},   {11, 2, true},  // lines past the page's last are accepted
        {3, 40, true},  // starts on the last column: placed whole
    };
    QStringList expectedEvents;
    for (const auto& row : table) {
        EXPECT_EQ(c.printer.Imp(row.line, row.column, QStringLiteral("texto")), row.placed) << row.line << ',' << row.column;
        if (!row.placed) expectedEvents << TextPrinter::ErroPosicao(row.line, row.column);
    }
    EXPECT_EQ(c.events, expectedEvents);
    EXPECT_EQ(c.events.first(), QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha 0, Coluna 5"));
    c.printer.Fechar();
    EXPECT_EQ(c.capture->Texts().size(), 4u);
    EXPECT_EQ(c.capture->Grid(0).first().split(u'\n').at(2), QStringLiteral("                                       texto"));
}

// A carriage return and line feed inside one call go on at column 1 of the
// following lines, in the call's font set, as the printer's head would; a lone
// CR or LF stays in the text.
TEST_F(TextPrinterTest, LineBreaksInsideATextGoOnFromColumnOne) {
    Component c;
    c.printer.Abrir();
    c.printer.Imp(2, 5, QStringLiteral("PRIMEIRA\r\n SEGUNDA\r\n\r\nQUARTA\r\n"));
    c.printer.ImpF(8, 3, QStringLiteral("EXPANDIDA\r\nTAMBEM"), 8);
    c.printer.Imp(9, 20, QStringLiteral("A\rB"));
    c.printer.Fechar();
    const QStringList linhas = c.capture->Grid(0).first().split(u'\n');
    EXPECT_EQ(linhas.at(1), QStringLiteral("    PRIMEIRA"));
    EXPECT_EQ(linhas.at(2), QStringLiteral(" SEGUNDA"));
    EXPECT_TRUE(linhas.at(3).trimmed().isEmpty());
    EXPECT_EQ(linhas.at(4), QStringLiteral("QUARTA"));
    EXPECT_EQ(c.capture->At(1, 9, 1)->text, QStringLiteral("TAMBEM"));
    EXPECT_EQ(c.capture->At(1, 9, 1)->fontSet, 8);
    EXPECT_EQ(c.capture->At(1, 9, 20)->text, QStringLiteral("A\rB"));
}

TEST_F(TextPrinterTest, FontSetsAndPagesAreKeptAsPlaced) {
    Component c;
    c.printer.Abrir();
    c.printer.ImpF(4, 30, QStringLiteral("000123"), print::Fonte::Expandido);
    c.printer.Imp(5, 1, QStringLiteral("normal"));
    EXPECT_EQ(c.printer.NovaPagina(), 2);
    c.printer.ImpF(1, 1, QStringLiteral("doze negrito"), 33);
    EXPECT_EQ(c.printer.NovaPagina(), 3);
    c.printer.Fechar();
    const auto number = c.capture->At(1, 4, 30);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->fontSet, 8);
    EXPECT_EQ(c.capture->At(1, 5, 1)->fontSet, 0);
    EXPECT_EQ(c.capture->At(2, 1, 1)->fontSet, 33);
    EXPECT_EQ(c.capture->DocumentAt(0).Pages().size(), 3u);
}

// Dropping the pages of a failed invoice keeps those before it; with none left
// the document goes away and its close prints nothing.
TEST_F(TextPrinterTest, DroppedPagesNeverReachTheOutput) {
    Component c;
    c.printer.Abrir();
    c.printer.Imp(1, 1, QStringLiteral("primeira"));
    c.printer.NovaPagina();
    c.printer.Imp(1, 1, QStringLiteral("segunda"));
    c.printer.NovaPagina();
    c.printer.Imp(1, 1, QStringLiteral("falhou"));
    EXPECT_EQ(c.printer.PaginasAbertas(), 3);
    c.printer.DescartaPaginasApos(2);
    EXPECT_EQ(c.printer.PaginasAbertas(), 2);
    c.printer.DescartaPaginasApos(5);  // more than there are: nothing changes
    EXPECT_TRUE(c.printer.Fechar());
    ASSERT_EQ(c.capture->Count(), 1);
    EXPECT_EQ(c.capture->DocumentAt(0).Pages().size(), 2u);
    EXPECT_EQ(c.capture->At(2, 1, 1)->text, QStringLiteral("segunda"));

    c.printer.Abrir();
    c.printer.Imp(1, 1, QStringLiteral("falhou"));
    c.printer.DescartaPaginasApos(0);
    EXPECT_FALSE(TextPrinter::DocumentoAberto());
    EXPECT_EQ(c.printer.PaginasAbertas(), 0);
    EXPECT_FALSE(c.printer.Fechar());
    EXPECT_EQ(c.capture->Count(), 1);
    EXPECT_TRUE(c.events.isEmpty());
}

TEST(FontSet, BitsResolveAgainstTheDefaultPitch) {
    using print::FonteTamanho;
    const auto S20 = FonteTamanho::S20cpp;
    const struct {
        int set;
        FonteTamanho pitch;
        bool bold, italic, underline;
    } table[] = {
        {0, S20, false, false, false},
        {1, S20, true, false, false},
        {2 | 4, S20, false, true, true},
        {8, FonteTamanho::S05cpp, false, false, false},
        {16, FonteTamanho::S10cpp, false, false, false},
        {32, FonteTamanho::S12cpp, false, false, false},
        {33, FonteTamanho::S12cpp, true, false, false},
        {64, FonteTamanho::S17cpp, false, false, false},
        {128, FonteTamanho::S20cpp, false, false, false},
        {256, FonteTamanho::S15cpp, false, false, false},
        {8 | 64, FonteTamanho::S05cpp, false, false, false},  // the lowest pitch bit wins
    };
    for (const auto& row : table) {
        const print::TextStyle style = print::ResolveFontSet(row.set, S20);
        EXPECT_EQ(style, (print::TextStyle{row.pitch, row.bold, row.italic, row.underline})) << row.set;
    }
    EXPECT_EQ(print::ResolveFontSet(0, FonteTamanho::S12cpp).pitch, FonteTamanho::S12cpp);
}

TEST_F(TextPrinterTest, CancelOfTheSetUpDialogDiscardsTheDocument) {
    Component c;
    Dialogs().onSetup = [](print::SetupChoices&) { return false; };
    c.printer.Abrir();
    c.printer.Imp(1, 1, QStringLiteral("antes"));
    EXPECT_FALSE(c.printer.Setup());
    EXPECT_FALSE(TextPrinter::DocumentoAberto());
    EXPECT_FALSE(c.printer.Imp(2, 1, QStringLiteral("depois")));
    EXPECT_FALSE(c.printer.Fechar());
    EXPECT_EQ(c.events, QStringList{TextPrinter::kErroImp});
    EXPECT_EQ(c.capture->Count(), 0);
    EXPECT_TRUE(Dialogs().previews.empty());
}

TEST_F(TextPrinterTest, SetUpDialogShowsTheComponentsChoicesAndOkAppliesThem) {
    Component c;
    c.printer.PortaComunicacao = QStringLiteral("/dev/lp0");
    c.printer.Impressora = QStringLiteral("matricial");
    Dialogs().onSetup = [](print::SetupChoices& choices) {
        choices.copias = 2;
        choices.paginas = QStringLiteral("2");
        choices.preview = true;
        choices.porta = QStringLiteral("socket://10.0.0.9:9100");
        return true;
    };
    c.printer.Abrir();
    EXPECT_TRUE(c.printer.Setup());
    ASSERT_EQ(Dialogs().setupsShown.size(), 1u);
    EXPECT_EQ(Dialogs().setupsShown[0].porta, QStringLiteral("/dev/lp0"));
    EXPECT_EQ(Dialogs().setupsShown[0].impressora, QStringLiteral("matricial"));
    EXPECT_EQ(Dialogs().setupsShown[0].copias, 1);
    EXPECT_TRUE(c.printer.OpcoesPreview.Preview);
    EXPECT_EQ(c.printer.PortaComunicacao, QStringLiteral("socket://10.0.0.9:9100"));
    c.printer.Imp(1, 1, QStringLiteral("um"));
    c.printer.NovaPagina();
    c.printer.Imp(1, 1, QStringLiteral("dois"));
    c.printer.OpcoesPreview.Preview = false;
    c.printer.Fechar();
    ASSERT_EQ(c.capture->Count(), 1);
    EXPECT_EQ(c.capture->Grid(0), QStringList{QStringLiteral("dois\n") + QString(9, u'\n')});
    EXPECT_EQ(c.capture->SetupAt(0).copies, 2);
}

TEST_F(TextPrinterTest, PreviewShowsTheDocumentWithThePrintButtonAsSet) {
    for (EstadoBotao state : {EstadoBotao::Ativo, EstadoBotao::Inativo, EstadoBotao::Invisivel}) {
        Component c;
        c.printer.OpcoesPreview = {true, state};
        c.printer.Abrir();
        c.printer.Imp(1, 1, QStringLiteral("prévia"));
        EXPECT_TRUE(c.printer.Fechar());
        EXPECT_EQ(c.capture->Count(), 0) << "a preview prints nothing by itself";
    }
    ASSERT_EQ(Dialogs().previews.size(), 3u);
    EXPECT_EQ(Dialogs().previews[1].botaoImprimir, EstadoBotao::Inativo);
    EXPECT_EQ(Dialogs().previews[2].botaoImprimir, EstadoBotao::Invisivel);
    EXPECT_TRUE(Dialogs().previews[0].grid.first().startsWith(QStringLiteral("prévia\n")));

    Component c;
    c.printer.OpcoesPreview.Preview = true;
    Dialogs().onPreview = [](const print::PreviewRequest& request) { request.imprimir(); };
    c.printer.Abrir();
    c.printer.Imp(1, 1, QStringLiteral("daqui"));
    c.printer.Fechar();
    EXPECT_EQ(c.capture->Count(), 1) << "the preview's print button prints";
}

// A document that can't be delivered must not be lost: its bytes, exactly what
// the port would have received, wait in the spool folder, and the failure ends
// the run naming the port and the file.
class UndeliveredTest : public TextPrinterTest {
protected:
    QTemporaryDir folder;
    TextPrinter printer;

    UndeliveredTest() {
        print::SetDefaultSpoolFolder(folder.filePath(QStringLiteral("spool")));
        printer.TamanhoQteLinhas = 3;
        printer.UsaGerenciadorImpr = false;
    }
    ~UndeliveredTest() override { print::SetDefaultSpoolFolder(QString()); }

    void Compose() {
        printer.Abrir();
        printer.Imp(1, 1, QStringLiteral("nota nº 1"));
    }
    QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What a good port receives for the same document.
    QByteArray PortBytes() {
        printer.PortaComunicacao = folder.filePath(QStringLiteral("port"));
        Compose();
        printer.Fechar();
        return Read(printer.PortaComunicacao);
    }
};

TEST_F(UndeliveredTest, TheSpoolFileHoldsWhatThePortWouldHaveReceived) {
    const QString bad = folder.filePath(QStringLiteral("no/such/port"));
    printer.PortaComunicacao = bad;
    Compose();
    QString kept;
    try {
        printer.Fechar();
        ADD_FAILURE() << "a failed delivery must not pass for printed";
    } catch (const print::DeliveryError& e) {
        kept = e.Kept();
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(bad)) << e.what();
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(kept)) << e.what();
    }
    EXPECT_FALSE(TextPrinter::DocumentoAberto());
    EXPECT_TRUE(Dialogs().previews.empty());
    ASSERT_TRUE(kept.startsWith(folder.filePath(QStringLiteral("spool/")))) << kept.toStdString();
    EXPECT_EQ(Read(kept), PortBytes());

    // A second failure never overwrites the first file.
    printer.PortaComunicacao = bad;
    Compose();
    EXPECT_THROW(printer.Fechar(), print::DeliveryError);
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("spool"))).entryList(QDir::Files).size(), 2);
}

// A layout that closes the document while an error ends its run must not have
// that error replaced: the failed delivery goes to the dialogs instead.
TEST_F(UndeliveredTest, WhileAnotherErrorEndsTheRunTheFailureIsReportedNotThrown) {
    printer.PortaComunicacao = folder.filePath(QStringLiteral("no/such/port"));
    Compose();
    try {
        throw std::runtime_error("limite de itens");
    } catch (...) {
        EXPECT_FALSE(printer.Fechar());
    }
    ASSERT_EQ(Dialogs().errors.size(), 1);
    EXPECT_TRUE(Dialogs().errors[0].contains(folder.filePath(QStringLiteral("spool/")))) << Dialogs().errors[0].toStdString();
}

TEST_F(UndeliveredTest, ThePreviewsPrintButtonKeepsWhatItCouldNotDeliver) {
    printer.PortaComunicacao = folder.filePath(QStringLiteral("no/such/port"));
    printer.OpcoesPreview.Preview = true;
    Dialogs().onPreview = [](const print::PreviewRequest& request) {
        EXPECT_THROW(request.imprimir(), print::DeliveryError);
    };
    Compose();
    EXPECT_TRUE(printer.Fechar());
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("spool"))).entryList(QDir::Files).size(), 1);
}

TEST_F(UndeliveredTest, UnknownCodePageIsReportedWhenPrinting) {
    printer.PortaComunicacao = folder.filePath(QStringLiteral("port"));
    printer.PaginaDeCodigo = QStringLiteral("CP9999");
    Compose();
    try {
        printer.Fechar();
        ADD_FAILURE() << "an unknown code page must not pass for printed";
    } catch (const print::DeliveryError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("CP9999"))) << e.what();
        EXPECT_TRUE(e.Kept().isEmpty());
    }
}

}  // namespace
