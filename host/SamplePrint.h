#pragma once
// tarvo-host sample-print: one sample form page through the printer component, to
// check a printer, a queue or the files before the layouts use them.
#include <QStringList>
#include <QTextStream>

namespace print {
class TextPrinter;
}

namespace host {

// The sample page: 86 lines of 160 columns at 8 lines and 20 characters per inch,
// every pitch and font set the layouts use, Portuguese accents, a mask and an
// amount in words. The component's document must be open.
void ComposeSamplePage(print::TextPrinter& printer);

// Runs "sample-print --text FILE | --pdf FILE | --port PORT | --queue QUEUE" (the
// arguments after the command name); 0 when the page was delivered, 1 when it
// could not be (the reason on `err`), 2 for a usage error.
int SamplePrint(const QStringList& arguments, QTextStream& err);

// The command's main(): its own application object, without windows.
int SamplePrintMain(int argc, char** argv);

}  // namespace host
