#pragma once
// The page files of one print run (--text, --pdf or both): every document of the
// run goes to each of them. A document that a file did not take is kept in the
// spool folder by whoever delivered it, as any delivery that failed; the PDF is
// complete only when the run ends, so until then its documents are kept here, and
// a PDF that can't be completed loses them all: their pages go to the spool folder
// and Finish fails as their delivery.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/PrintError.h"

namespace host {

class RunFiles : public print::Output {
public:
    // `codePage`: of the ESC/P bytes the spool folder keeps.
    RunFiles(const QString& text, const QString& pdf, QString codePage);
    void Deliver(const print::Document& document, const print::PageSetup& setup) override;
    // Throws DeliveryError, the pages of every document the PDF held kept in one
    // spool file, when the PDF can't be completed.
    void Finish() override;
    // The error of a document these files refused (`failure`) once its ESC/P bytes
    // were kept in the spool folder.
    print::DeliveryError Kept(const print::PrintError& failure, const print::Document& document,
                              const print::PageSetup& setup) const;

private:
    std::vector<std::unique_ptr<print::Output>> outputs_;
    const QString codePage_;
    bool keeps_ = false;  // a PDF among them
    std::vector<std::pair<print::Document, print::PageSetup>> held_;
};

}  // namespace host
