/*
 * Fans each document of a run out to the text and PDF files and, when there is a PDF, holds a copy
 * until the end. Finish completes the files; if that fails, the held copies are rendered again as
 * ESC/P for the spool folder. Kept does the same for one document that Deliver refused.
 */
#include "host/RunFiles.h"

#include "platform/print/CodePage.h"
#include "platform/print/EscP.h"
#include "platform/print/RawFile.h"

namespace host {

RunFiles::RunFiles(const QString& text, const QString& pdf, QString codePage) : codePage_(std::move(codePage)) {
    if (!text.isEmpty()) outputs_.push_back(std::make_unique<print::GridFileOutput>(text));
    if (!pdf.isEmpty()) outputs_.push_back(std::make_unique<print::PdfOutput>(pdf));
    keeps_ = !pdf.isEmpty();
}

void RunFiles::Deliver(const print::Document& document, const print::PageSetup& setup) {
    for (const auto& output : outputs_) output->Deliver(document, setup);
    // Comes after the loop on purpose: a document that one of the outputs refuses by throwing is
    // not held, so its pages are not kept a second time when Finish fails.
    if (keeps_) held_.emplace_back(document, setup);
}

void RunFiles::Finish() {
    try {
        for (const auto& output : outputs_) output->Finish();
    } catch (const print::PrintError& e) {
        // A document whose delivery failed was kept then; those before it were not.
        if (held_.empty()) return;
        throw print::KeptAfter(e, [this] {
            const print::CodePage codePage(codePage_);
            QByteArray bytes;
            // Appends in order of delivery, so the one spool file has the documents in the order
            // they were printed.
            for (const auto& [document, setup] : held_) bytes += print::RenderEscP(document, setup, codePage);
            return bytes;
        });
    }
}

print::DeliveryError RunFiles::Kept(const print::PrintError& failure, const print::Document& document,
                                    const print::PageSetup& setup) const {
    return print::KeptAfter(failure, [&] { return print::RenderEscP(document, setup, print::CodePage(codePage_)); });
}

}  // namespace host
