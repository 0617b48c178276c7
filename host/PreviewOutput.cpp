#include "host/PreviewOutput.h"

#include "platform/print/Dialogs.h"
#include "platform/print/TextPrinter.h"

namespace host {

PreviewOutput::PreviewOutput(const print::TextPrinter& printer) : printer_(printer) {}

// The print button delivers where the component's settings say; a document that
// does not get there is kept in the spool folder and the preview says so.
void PreviewOutput::Deliver(const print::Document& document, const print::PageSetup& setup) {
    print::Dialogs::Current().Preview({document, setup, print::EstadoBotao::Ativo,
                                       [this, &document, &setup] { printer_.EntregaNaSaidaConfigurada(document, setup); }});
}

}  // namespace host
