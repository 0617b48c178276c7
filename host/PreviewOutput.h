#pragma once
// Where a screen's print run sends its documents: to the preview, where the user
// sees what was printed and sends it on with the preview's print button to the port
// or queue of the printer component (which the component's own preview option
// would not do: layouts take a preview for a trial run that numbers nothing).
#include "platform/print/Output.h"

namespace print {
class TextPrinter;
}

namespace host {

class PreviewOutput : public print::Output {
public:
    // `printer`: the component whose port or queue the print button delivers to.
    explicit PreviewOutput(const print::TextPrinter& printer);
    void Deliver(const print::Document& document, const print::PageSetup& setup) override;

private:
    const print::TextPrinter& printer_;
};

}  // namespace host
