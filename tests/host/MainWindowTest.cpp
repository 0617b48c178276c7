// The main window and the calling screens as a clerk uses them, on a fresh demo
// database with the real Ventrel_3: the menu offers every export of the libraries,
// the invoiced-notes screen prints the invoices ticked to the preview, where they
// carry the numbers they got, and tarvo-host open saves a screen as a PNG.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include "host/ExportMenu.h"
#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "host/MainWindow.h"
#include "host/PreviewOutput.h"
#include "host/PrintCommand.h"
#include "host/screens/F_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/print/Dialogs.h"
#include "platform/print/PrintError.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/QtPrint.h"
#include "tests/support/ScopedEnv.h"

namespace {

QString BuiltFolder() { return QStringLiteral(TARVO_BINARY_DIR "/bin"); }

// The exports a host binds for the session, not offered in the menu.
bool SessionExport(const QString& name) {
    // The names are matched exactly, case included. A new session export has to be added here, or
    // the menu test below reports it as missing from the menu.
    return name == u"DBSync" || name == u"LibExit" || name == u"DBSyncXE" || name == u"SetEmpresa";
}

TEST(ExportMenu, OffersEveryExportOfTheLibrariesOnceUnderItsKind) {
    for (const QString& file : host::LibraryFiles()) {
        SCOPED_TRACE(file.toStdString());
        QStringList exported;
        for (const QString& name : host::Library(BuiltFolder(), file).Exports())
            if (!SessionExport(name)) exported << name;
        QStringList offered;
        for (const host::MenuExport& entry : host::MenuExports())
            if (entry.library == file) offered << entry.name;
        // The library and the menu may list the names in different orders, so both lists are
        // sorted. They stay lists, not sets, so that a repeated name still shows: offered A, A, B
        // does not equal exported A, B.
        exported.sort();
        offered.sort();
        EXPECT_EQ(offered, exported);
    }
    for (const host::MenuExport& entry : host::MenuExports()) {
        SCOPED_TRACE(entry.name.toStdString());
        // The addresses are compared, not the contents. Two entries with the same name and library
        // would get one and the same answer from the lookup, so one of them would not find itself.
        // This needs FindMenuExport to point into the very list that MenuExports gives.
        EXPECT_EQ(host::FindMenuExport(entry.name, entry.library), &entry) << "offered twice";
        // The print command takes each print export to the same screen as the menu.
        EXPECT_EQ(host::ExportDevolucao(entry.name), entry.kind == host::ExportKind::Devolucao);
        EXPECT_EQ(host::ExportsNotaFaturada().contains(entry.name), entry.kind == host::ExportKind::NotaFaturada);
        EXPECT_EQ(host::ExportsNotaAvulsa().contains(entry.name), entry.kind == host::ExportKind::NotaAvulsa);
    }
}

// The previews the user is shown, with their pages; with `print`, the user prints
// from each.
class Previews : public print::Dialogs {
public:
    bool Setup(print::SetupChoices&) override {
        // ADD_FAILURE marks the test as failed without stopping it, so the screen still gets an
        // answer and its run goes on.
        ADD_FAILURE() << "the screen's run asked the set-up dialog";
        return false;
    }
    // Keeps the document and the button state before anything is printed, so both are there even
    // when the delivery fails. With print set, it then calls the request's own print action while
    // the preview is still open, as a user pressing the button would.
    void Preview(const print::PreviewRequest& request) override {
        documents.push_back(request.document);
        buttons.push_back(request.botaoImprimir);
        if (!print) return;
        // A delivery that fails is noted as false with its text. An exception of another type is
        // not caught here and passes on to whoever asked for the preview.
        try {
            request.imprimir();
            printed.push_back(true);
        } catch (const print::DeliveryError& e) {
            printed.push_back(false);
            errors << QString::fromUtf8(e.what());
        }
    }
    void Error(const QString& text) override { errors << text; }
    // Off by default: the preview is only looked at, and printed stays empty.
    bool print = false;
    // The documents are held by value, so a test can read their pages after the request that
    // brought them is gone.
    std::vector<print::Document> documents;
    std::vector<print::EstadoBotao> buttons;
    std::vector<bool> printed;
    // Takes both the texts given to Error and those of failed deliveries, so an empty list rules
    // out the two at once.
    QStringList errors;
};

// A line of a page as the text output composes it (columns from 1).
QString Line(const print::Page& page, int line) {
    QString text;
    for (const print::PlacedText& t : page.Sorted()) {
        if (t.line != line) continue;
        // Pads with spaces up to the end of this piece, so that the replacement below always has
        // characters to overwrite. An 11-character text at column 5 needs 4 + 11 = 15 characters
        // and goes in at index 4. Where pieces overlap, the later one in sorted order wins.
        if (text.size() < t.column - 1 + t.text.size()) text = text.leftJustified(t.column - 1 + t.text.size());
        text.replace(t.column - 1, t.text.size(), t.text);
    }
    return text;
}

class HostWindow : public ::testing::Test {
protected:
    // Sets both variables before DefaultPath is asked and the window is built, so that the
    // database lands in the test's own folder and the libraries are the built ones.
    void SetUp() override {
        caminho.emplace("TARVO_DATABASE_PATH", dir.filePath(QStringLiteral("tarvo.db")).toUtf8());
        bibliotecas.emplace("TARVO_LIBRARIES_FOLDER", BuiltFolder().toUtf8());
        database = std::make_unique<host::HostDatabase>(host::HostDatabase::DefaultPath());
        window = new host::MainWindow(*database);
    }
    void TearDown() override {
        // The window was built on the database, so it is freed first, while the database is still
        // open.
        window->Free();
        database.reset();
    }
    // Optional because their values are only given in SetUp. They last as long as the fixture,
    // which is past the end of TearDown.
    std::optional<testsupport::ScopedEnv> caminho, bibliotecas;

    // Ticks the row of the document as a click on its check box does.
    static void Tick(ui::DBGrid& grid, double invoice, const QString& key = QStringLiteral("SEQUENCIAL_NOTA_SAIDA")) {
        for (int row = 0; row < grid.DataSet()->RecordCount(); ++row) {
            // Keys are whole numbers small enough for a double to hold exactly, so comparing with
            // != is exact here.
            if (grid.CellValue(row, key).AsFloat() != invoice) continue;
            QAbstractItemModel* model = grid.model();
            // The tick goes through the model's check state in column 0, not straight into the
            // selection, so the grid's own handling of it runs. A failed ASSERT leaves only this
            // function; the calling test carries on.
            ASSERT_TRUE(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
            return;
        }
        FAIL() << "no invoice " << invoice << " in the grid";
    }

    // Declared before the database, so it is destroyed after it, and the folder is not removed
    // under an open file.
    QTemporaryDir dir;
    std::unique_ptr<host::HostDatabase> database;
    host::MainWindow* window = nullptr;
};

TEST_F(HostWindow, MenuGroupsTheExportsByKind) {
    ui::FormDriver driver(*window);
    driver.Show();
    for (const host::MenuExport& entry : host::MenuExports()) {
        auto& item = driver.Get<ui::MenuItem>(host::MenuItemName(entry));
        EXPECT_EQ(item.Caption(), entry.caption);
        auto& group = driver.Get<ui::MenuItem>(host::KindMenuName(entry.kind));
        // The cast gives null when the item has no submenu, and the next line uses the pointer, so
        // the test has to stop here in that case.
        ASSERT_NE(group.menu<QMenu*>(), nullptr);
        EXPECT_TRUE(group.menu<QMenu*>()->actions().contains(&item)) << entry.name.toStdString();
    }
    EXPECT_EQ(driver.Get<ui::MenuItem>(QStringLiteral("mnNotasFaturadas")).Caption(), u"Notas Faturadas"_qs);
    // The picture goes to the build folder, not the temporary one, so it is still there to look at
    // after the test.
    EXPECT_TRUE(ui::SaveFormPng(*window, QStringLiteral(TARVO_BINARY_DIR "/F_Principal.png")));
}

TEST_F(HostWindow, InvoicedNotesScreenPrintsTheTickedInvoicesToThePreviewWithTheirNumbers) {
    // A message the test did not announce beforehand ends up in this handler and fails it.
    ui::ScriptedDialogs messages([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    Previews previews;
    print::ScopedDialogs installed(previews);
    ui::FormDriver(*window).Click(QStringLiteral("mi_ex_impressao_nota_saida_cumbrel"));
    auto* screen = window->findChild<host::F_Nota_Faturada*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->Caption(), u"Notas Faturadas"_qs);
    ui::FormDriver driver(*screen);
    auto& grid = driver.Get<ui::DBGrid>(QStringLiteral("grdDocumentos"));

    // Nothing ticked: the user is told, nothing prints.
    messages.ExpectMessage(QStringLiteral("Marque as notas a imprimir."));
    // The message has to be announced before the click, because the screen shows it while the
    // click is being handled.
    driver.Click(QStringLiteral("B_Imprimir"));
    EXPECT_TRUE(previews.documents.empty());

    // Ticked in the order 2, 1 on purpose: the checks below want invoice 1 first, with 1001, and
    // invoice 2 second, with 1002. The numbers must not follow the order of the clicks.
    Tick(grid, 2);
    Tick(grid, 1);
    driver.Click(QStringLiteral("B_Imprimir"));
    std::vector<print::Page> pages;
    // The pages of all the previews are put in one row, so the test holds whether the invoices
    // come in one document or in two.
    for (const print::Document& d : previews.documents) pages.insert(pages.end(), d.Pages().begin(), d.Pages().end());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Line(pages[0], 4).mid(97, 6), u"001001"_qs);
    EXPECT_EQ(Line(pages[1], 4).mid(97, 6), u"001002"_qs);
    for (print::EstadoBotao button : previews.buttons) EXPECT_EQ(button, print::EstadoBotao::Ativo);
    EXPECT_EQ(previews.errors, QStringList{});

    // The list shows the numbers and the printed marks; invoice 3 was left alone.
    db::Query& list = screen->Documentos();
    const auto value = [&](double invoice, const char* field) {
        return list.Lookup(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), {db::Value(invoice)}, QString::fromLatin1(field));
    };
    EXPECT_EQ(value(1, "NOTA_SAIDA").AsInteger(), 1001);
    EXPECT_EQ(value(2, "NOTA_SAIDA").AsInteger(), 1002);
    EXPECT_EQ(value(1, "IMPRESSA").AsString(), u"1"_qs);
    EXPECT_EQ(value(3, "IMPRESSA").AsString(), u"0"_qs);
    EXPECT_TRUE(screen->Selecionados().isEmpty()) << "the list was read again";
}

// The preview's print button sends the pages where the component prints, and says
// so when they can't be delivered.
TEST(PreviewOutput, PrintButtonDeliversToTheComponentsPort) {
    QTemporaryDir dir;
    print::Document document;
    document.Place(1, 1, QStringLiteral("NOTA 001001"), 0);
    const struct {
        // The port is a plain file path here, which lets the test read back what was sent. The
        // second lies in a folder that is missing, so it cannot be opened for writing.
        QString port;
        bool delivered;
    } cases[] = {{dir.filePath(QStringLiteral("lpt.prn")), true},
                 {dir.filePath(QStringLiteral("no-such-folder/lpt.prn")), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        print::TextPrinter printer;
        printer.UsaGerenciadorImpr = false;
        printer.PortaComunicacao = c.port;
        Previews previews;
        previews.print = true;
        print::ScopedDialogs installed(previews);
        host::PreviewOutput(printer).Deliver(document, print::PageSetup{});
        // Comparing the whole vector also checks that there was exactly one preview.
        ASSERT_EQ(previews.printed, std::vector<bool>{c.delivered});
        EXPECT_EQ(previews.buttons, std::vector<print::EstadoBotao>{print::EstadoBotao::Ativo});
        QFile port(c.port);
        // When the file is missing, open fails and the right side is not evaluated, so the result
        // is false, as the undelivered case expects.
        EXPECT_EQ(port.open(QIODevice::ReadOnly) && port.readAll().contains("NOTA 001001"), c.delivered);
        EXPECT_EQ(previews.errors.size(), c.delivered ? 0 : 1);
        if (!c.delivered) {
            // value(0) gives an empty string when the list is empty, so a missing error fails the
            // check and does not crash the test.
            EXPECT_TRUE(previews.errors.value(0).contains(c.port)) << previews.errors.value(0).toStdString();
        }
    }
}

// The stand-alone invoice and return screens print what is ticked and show it printed.
TEST_F(HostWindow, EachScreenMarksWhatItPrinted) {
    ui::ScriptedDialogs messages([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    const struct {
        const char* exportName;
        const char* key;
        double first, second;
    } cases[] = {
        {"ex_impressao_nota_saida_avulsa_servico_Tesmundo", "SEQUENCIAL_NOTA_SAIDA", 31, 32},
        {"ex_impressao_nota_devolucao_varnique", "ID_DEVOLUCAO_CLIENTE", 2001, 2002},
        {"ex_imprime_boletos_nota_saida_real", "SEQUENCIAL_TITULO_RECEBER", 3651, 3652},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exportName);
        // New for each case, so nothing is carried over from the screen before. The print flag
        // stays off, so the printed marks checked below come from the run to the preview, not from
        // the preview's print button.
        Previews previews;
        print::ScopedDialogs installed(previews);
        const QString key = QString::fromLatin1(c.key);
        // The cast is not checked at run time, so a case may only name an export that is in the
        // menu and whose screen derives from F_ListaDocumentos.
        auto* screen = static_cast<host::F_ListaDocumentos*>(window->Open(*host::FindMenuExport(c.exportName)));
        ui::FormDriver driver(*screen);
        Tick(driver.Get<ui::DBGrid>(QStringLiteral("grdDocumentos")), c.first, key);
        Tick(driver.Get<ui::DBGrid>(QStringLiteral("grdDocumentos")), c.second, key);
        driver.Click(QStringLiteral("B_Imprimir"));
        EXPECT_FALSE(previews.documents.empty());
        EXPECT_EQ(previews.errors, QStringList{});
        for (double document : {c.first, c.second})
            EXPECT_EQ(screen->Documentos().Lookup(key, {db::Value(document)}, QStringLiteral("IMPRESSA")).AsString(),
                      u"1"_qs)
                << document;
        screen->Close();
    }
}

struct HostRun {
    int exitCode;
    QString out, err;
};

// Runs the open command in a process of its own on the given database. Qt's offscreen platform
// draws into memory, so the run needs no display.
HostRun RunOpen(const QStringList& args, const QString& databasePath) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_DATABASE_PATH"), databasePath);
    env.insert(QStringLiteral("TARVO_LIBRARIES_FOLDER"), BuiltFolder());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(BuiltFolder() + QStringLiteral("/tarvo-host"), QStringList{QStringLiteral("open")} + args);
    process.waitForFinished(600000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(OpenCommand, SavesEachCallingScreenAsPngHeadless) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("tarvo.db"));
    for (const char* exportName : {"ex_impressao_nota_saida_cumbrel", "ex_impressao_nota_saida_avulsa_servico_Tesmundo",
                                   "ex_impressao_nota_devolucao_varnique", "Ex_F_OrdemVendaExportacao"}) {
        SCOPED_TRACE(exportName);
        const QString png = dir.filePath(QString::fromLatin1(exportName) + QStringLiteral(".png"));
        const HostRun run = RunOpen({QString::fromLatin1(exportName), QStringLiteral("--png"), png}, database);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A missing or unreadable file gives a null image of width 0, so the size checks also
        // prove that a picture was written.
        const QImage image(png);
        EXPECT_GT(image.width(), 300);
        EXPECT_GT(image.height(), 200);
    }
}

TEST(OpenCommand, RefusesWhatItCannotOpen) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("tarvo.db"));
    // The first case is refused for want of a display, since offscreen does not count as one and
    // no picture was asked for. The last has --png with no path after it. All end with exit 2, so
    // the text is what tells them apart.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{QStringLiteral("ex_impressao_nota_saida_cumbrel")}, "display"},  // no display, no --png
        {{QStringLiteral("ex_nothing_here"), QStringLiteral("--png"), dir.filePath(QStringLiteral("x.png"))},
         "ex_nothing_here"},
        {{QStringLiteral("ex_impressao_nota_saida_cumbrel"), QStringLiteral("--png")}, "usage"},
    };
    for (const auto& c : cases) {
        const HostRun run = RunOpen(c.args, database);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.says))) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.png"))));
}

}  // namespace
