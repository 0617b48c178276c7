#include "platform/report/PrintDialog.h"

namespace report {

PrintDialog::PrintDialog(QObject* owner) : QObject(owner), Component(this, "TPrintDialog") {}

bool PrintDialog::Execute() {
    Devices& devices = Devices::Current();
    const bool pages = PageNums && PrintRange == Range::PageNums;
    PrinterSetup setup{.printer = devices.Printer(),
                       .allowPageNumbers = PageNums,
                       .fromPage = pages ? FromPage : 0,
                       .toPage = pages ? ToPage : 0};
    if (!devices.SetupPrinter(setup)) return false;
    devices.SetPrinter(setup.printer);
    PrintRange = setup.fromPage > 0 ? Range::PageNums : Range::AllPages;
    FromPage = setup.fromPage;
    ToPage = setup.toPage;
    return true;
}

}  // namespace report
