// The Qt set-up dialog and preview window, driven headless.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "platform/print/Output.h"
#include "platform/print/PagePainter.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrintError.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/print/SetupDialog.h"

namespace {

using print::EstadoBotao;

TEST(SetupDialog, ShowsAndReturnsTheChoicesAndRefusesABadPageList) {
    const print::SetupChoices shown{QStringLiteral("matricial"), QStringLiteral("/dev/lp0"), true, 2, QString(), false};
    print::SetupDialog dialog(shown);
    EXPECT_EQ(dialog.Impressora()->text(), QStringLiteral("matricial"));
    EXPECT_TRUE(dialog.Todas()->isChecked());
    QPushButton* ok = dialog.Botoes()->button(QDialogButtonBox::Ok);
    dialog.Intervalo()->setChecked(true);
    dialog.Paginas()->setText(QStringLiteral("3-1"));
    EXPECT_FALSE(ok->isEnabled());
    dialog.Paginas()->setText(QStringLiteral("1-2,4"));
    EXPECT_TRUE(ok->isEnabled());
    dialog.Copias()->setValue(3);
    dialog.Preview()->setChecked(true);
    dialog.UsaGerenciador()->setChecked(false);
    dialog.Porta()->setText(QStringLiteral(" socket://impressora:9100 "));
    const print::SetupChoices chosen = dialog.Choices();
    EXPECT_EQ(chosen.paginas, QStringLiteral("1-2,4"));
    EXPECT_EQ(chosen.copias, 3);
    EXPECT_TRUE(chosen.preview);
    EXPECT_FALSE(chosen.usaGerenciador);
    EXPECT_EQ(chosen.porta, QStringLiteral("socket://impressora:9100"));
}

print::Document ThreePages() {
    print::Document document;
    document.Place(1, 1, QStringLiteral("um"), 0);
    document.NewPage();
    document.Place(1, 1, QStringLiteral("dois"), 0);
    document.NewPage();
    document.Place(1, 1, QStringLiteral("três"), 0);
    return document;
}

TEST(PreviewWindow, NavigatesPagesAndZooms) {
    const print::Document document = ThreePages();
    const print::PageSetup setup;
    print::PreviewWindow window({document, setup, EstadoBotao::Ativo, {}});
    EXPECT_EQ(window.PageLabel()->text(), QStringLiteral("Página 1 de 3"));
    EXPECT_FALSE(window.Anterior()->isEnabled());
    window.Proxima()->click();
    window.Proxima()->click();
    EXPECT_EQ(window.PageNumber(), 3);
    EXPECT_FALSE(window.Proxima()->isEnabled());
    window.Primeira()->click();
    EXPECT_EQ(window.PageNumber(), 1);
    window.Ultima()->click();
    EXPECT_EQ(window.PageLabel()->text(), QStringLiteral("Página 3 de 3"));
    const int width = window.Sheet()->pixmap().width();
    window.ZoomBox()->setCurrentIndex(window.ZoomBox()->findData(2.0));
    EXPECT_NEAR(window.Sheet()->pixmap().width(), 2 * width, 2);
}

TEST(PreviewWindow, PrintButtonFollowsItsStateAndPrintsAgainUntilItWorks) {
    print::ScriptedDialogs dialogs;
    print::ScopedDialogs installed(dialogs);
    const print::Document document = ThreePages();
    const print::PageSetup setup;
    int calls = 0;
    bool succeed = false;
    print::PreviewWindow window({document, setup, EstadoBotao::Ativo, [&] {
                                     ++calls;
                                     if (!succeed) throw print::DeliveryError(QStringLiteral("porta fora"), QString());
                                 }});
    EXPECT_TRUE(window.Imprimir()->isEnabled());
    window.Imprimir()->click();
    EXPECT_NE(window.result(), QDialog::Accepted) << "a failed print keeps the preview open";
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("porta fora")});
    succeed = true;
    window.Imprimir()->click();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(window.result(), QDialog::Accepted);

    print::PreviewWindow inactive({document, setup, EstadoBotao::Inativo, [] {}});
    EXPECT_FALSE(inactive.Imprimir()->isEnabled());
    EXPECT_FALSE(inactive.Imprimir()->isHidden());
    print::PreviewWindow hidden({document, setup, EstadoBotao::Invisivel, [] {}});
    EXPECT_TRUE(hidden.Imprimir()->isHidden());
}

// The leftmost inked pixel of a text placed at column 11 of a 10 cpi page sits one
// inch right of the margin.
TEST(PagePainter, TextsLandAtTheirColumnsAndLines) {
    print::Document document;
    document.Place(4, 11, QStringLiteral("IIII"), 0);
    print::PageSetup setup;
    setup.lines = 10;
    setup.columns = 40;
    constexpr double dpi = 120;
    const QSizeF inches = print::PagePainter::PageSizeInches(document, setup);
    EXPECT_DOUBLE_EQ(inches.width(), 4.5);
    QImage image(QSize(int(inches.width() * dpi), int(inches.height() * dpi)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    print::PagePainter::Paint(painter, document.Pages()[0], setup, dpi);
    painter.end();
    int left = image.width(), top = image.height(), bottom = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double margin = 0.25 * dpi;
    EXPECT_GE(left, margin + dpi);
    EXPECT_LT(left, margin + dpi + dpi / 10);  // inside the first cell
    EXPECT_GT(top, margin + 3 * dpi / 6);      // on line 4 (6 lines per inch)
    EXPECT_LE(bottom, margin + 4 * dpi / 6);
}

TEST(PdfOutput, OnePdfPagePerPageOfEveryDocumentOnTheFormsPaper) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nota.pdf"));
    print::PageSetup setup;
    setup.lines = 86;
    setup.columns = 160;
    setup.spacing = print::TamanhoLPP::Oito;
    setup.pitch = print::FonteTamanho::S20cpp;
    {
        print::PdfOutput run(path);
        run.Deliver(ThreePages(), setup);
        run.Deliver(ThreePages(), setup);  // a run's second document adds its pages
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 6);
    // 8.5 x 11.25 inches: 160 columns at 20 cpi and 86 lines at 8 lpi, with the margins.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 612.000000 810.000000]"))
        << pdf.mid(pdf.indexOf("/MediaBox"), 40).toStdString();
}

}  // namespace
