/*
 * Prints one fixed test page to the single destination named on the command line. SamplePrintMain
 * sets up Qt and passes on the arguments, SamplePrint configures the printer component, and
 * ComposeSamplePage fills the page between Abrir and Fechar. Errors from the dialogs, the
 * component and exceptions all end up on the same `err` stream, and the return value becomes the
 * exit code.
 */
#include "host/SamplePrint.h"

#include <QDate>
#include <QGuiApplication>
#include <memory>

#include "host/DeliveryReport.h"
#include "platform/print/Output.h"
#include "platform/print/PrintError.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TExtenso.h"

namespace host {

namespace {

// A command line has no one to answer a dialog: errors go to standard error, the
// set-up keeps the component's choices, nothing is previewed.
class CommandLineDialogs : public print::Dialogs {
public:
    explicit CommandLineDialogs(QTextStream& err) : err_(err) {}
    bool Setup(print::SetupChoices&) override { return true; }
    void Preview(const print::PreviewRequest&) override {}
    void Error(const QString& text) override { err_ << "tarvo-host: " << text << '\n' << Qt::flush; }

private:
    QTextStream& err_;
};

int Usage(QTextStream& err) {
    err << "usage: tarvo-host sample-print --text FILE | --pdf FILE | --port PORT | --queue QUEUE\n"
           "  --text FILE    the page as text, one character per column\n"
           "  --pdf FILE     the page as PDF\n"
           "  --port PORT    ESC/P bytes to a device or file path, or socket://HOST:PORT\n"
           "  --queue QUEUE  ESC/P bytes to a CUPS queue as a raw job\n"
           "exit codes: 0 the page was delivered; 1 it wasn't (the port or queue named); 2 a malformed\n"
           "            command line\n";
    return 2;
}

// Points the component at the destination the option names (`file`: the page
// file it then writes); false for an unknown option.
bool ChooseDestination(print::TextPrinter& printer, const QString& option, const QString& value,
                       std::shared_ptr<print::Output>& file) {
    // Only the two page-file options set `file`; for a port or queue it stays null, which
    // SamplePrint relies on to know whether there is a file to finish. UsaGerenciadorImpr picks
    // between the other two: false prints to PortaComunicacao, true to Impressora.
    if (option == u"--text") {
        file = std::make_shared<print::GridFileOutput>(value);
        printer.SetSaida(file);
    } else if (option == u"--pdf") {
        file = std::make_shared<print::PdfOutput>(value);
        printer.SetSaida(file);
    } else if (option == u"--port") {
        printer.UsaGerenciadorImpr = false;
        printer.PortaComunicacao = value;
    } else if (option == u"--queue") {
        printer.UsaGerenciadorImpr = true;
        printer.Impressora = value;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Positions are row, then column, both counted from 1 here. They fit the 86 rows and 160 columns
// that SamplePrint sets, so a change to either size must be matched here.
void ComposeSamplePage(print::TextPrinter& p) {
    const double amount = 1234.56;
    text::TExtenso words;
    words.SetValue(amount);
    p.ImpF(1, 1, QStringLiteral("TARVO - PÁGINA DE TESTE DE IMPRESSÃO"), print::Fonte::Expandido | print::Fonte::Negrito);
    // The six zeros pad the number, so 123 prints as 000123.
    p.ImpF(4, 98, text::FormatFloat(QStringLiteral("000000"), 123), print::Fonte::Expandido);
    p.Imp(6, 98, QStringLiteral("XX"));
    p.ImpF(12, 1, QStringLiteral("VENDA DE PRODUÇÃO DO ESTABELECIMENTO"), print::Fonte::Comp17);
    p.Imp(16, 1, QStringLiteral("Açougue São João Ltda."));
    p.Imp(16, 140, text::DateToStr(QDate(2026, 1, 2)));
    p.Imp(19, 1, QStringLiteral("Rua Conceição, 123 - Coração de Jesus"));
    p.Imp(20, 140, text::FormatFloat(QStringLiteral("###,###,##0.00"), amount));
    // The same amount as in row 20, this time in words, so the two can be compared on paper.
    p.Imp(22, 1, words.Text().toUpper());
    // Ten digits repeated 16 times make 160 characters, a ruler from the first column to the last;
    // a cut or wrapped line shows that the width is wrong.
    p.Imp(30, 1, QStringLiteral("1234567890").repeated(16));
    const struct {
        int column;
        int fontSet;
        const char* label;
    } pitches[] = {{1, print::Fonte::Normal, "10 cpi"}, {30, print::Fonte::Comp12, "12 cpi"},
                   {60, print::Fonte::Comp12 | print::Fonte::Negrito, "12 cpi negrito"},
                   {90, print::Fonte::Comp17, "17 cpi"}, {120, print::Fonte::Comp20, "20 cpi"}};
    // All five labels share row 40 and start at their own columns, so a pitch change that shifts
    // the following text is visible.
    for (const auto& pitch : pitches) p.ImpF(40, pitch.column, QString::fromLatin1(pitch.label), pitch.fontSet);
    // Row 86 is the last one of the page; if it is missing or falls on a second sheet, the page
    // length doesn't match.
    p.Imp(86, 1, QStringLiteral("última linha"));
}

int SamplePrint(const QStringList& arguments, QTextStream& err) {
    // Exactly one option and its value: naming two destinations gives four arguments and is
    // refused as a usage error.
    if (arguments.size() != 2) return Usage(err);
    CommandLineDialogs dialogs(err);
    // Declared after `dialogs` so that it is destroyed first; the installed dialogs must not
    // outlive the object they refer to.
    print::ScopedDialogs installed(dialogs);
    print::TextPrinter printer;
    std::shared_ptr<print::Output> file;
    // An unknown option returns here, before the component is opened, so nothing is printed.
    if (!ChooseDestination(printer, arguments[0], arguments[1], file)) return Usage(err);
    printer.TamanhoQteLinhas = 86;
    printer.TamanhoQteColunas = 160;
    printer.TamanhoQteLPP = print::TamanhoLPP::Oito;
    printer.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
    printer.OpcoesPreview.Preview = false;
    printer.OnError = [&err](const QString& text) { err << "tarvo-host: " << text << '\n'; };
    KeepUndeliveredBesideDatabase();
    printer.Abrir();
    ComposeSamplePage(printer);
    try {
        printer.Fechar();
        // Finish must follow Fechar, since a PDF is complete only then. Both are in the same try
        // because a failure of either means the page wasn't delivered, exit code 1.
        if (file) file->Finish();
    } catch (const print::PrintError& e) {
        err << "tarvo-host: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

int SamplePrintMain(int argc, char** argv) {
    // PDF needs fonts, hence a GUI application, but this command opens no window.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform while this object is built, so the variable has to be set before it;
    // a value the user has set is left alone.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // Drops the program and command names: "tarvo-host sample-print --pdf a.pdf" leaves "--pdf"
    // and "a.pdf", the two arguments SamplePrint expects.
    return SamplePrint(app.arguments().mid(2), err);
}

}  // namespace host
