#include "host/PreviewOutput.h"

#include <memory>

#include "platform/print/Dialogs.h"
#include "platform/print/PrintError.h"
#include "platform/print/TextPrinter.h"

namespace host {

PreviewOutput::PreviewOutput(const print::TextPrinter& printer) : printer_(printer) {}

void PreviewOutput::Deliver(const print::Document& document, const print::PageSetup& setup) {
    print::Dialogs::Current().Preview(
        {document, setup, print::EstadoBotao::Ativo, [this, &document, &setup] { return Print(document, setup); }});
}

bool PreviewOutput::Print(const print::Document& document, const print::PageSetup& setup) const {
    std::unique_ptr<print::Output> destination;
    if (printer_.UsaGerenciadorImpr)
        destination = std::make_unique<print::SpoolerOutput>(printer_.Impressora, printer_.PaginaDeCodigo);
    else
        destination = std::make_unique<print::PortOutput>(printer_.PortaComunicacao, printer_.PaginaDeCodigo);
    try {
        destination->Deliver(document, setup);
        return true;
    } catch (const print::PrintError& e) {
        print::Dialogs::Current().Error(QString::fromStdString(e.what()));
        return false;
    }
}

}  // namespace host
