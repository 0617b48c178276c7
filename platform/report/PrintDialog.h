#pragma once
// TPrintDialog of the report screens: the printer set-up a screen offers before it
// prints. OK makes the chosen printer and copies the ones every later print of the
// process starts from; the pages chosen stay with the component for its screen.
// Cancel changes nothing.
#include <QObject>

#include "platform/report/Devices.h"
#include "platform/ui/Component.h"

namespace report {

class TARVO_PLATFORM_API PrintDialog : public QObject, public ui::Component {
public:
    enum class Range { AllPages, PageNums };

    explicit PrintDialog(QObject* owner = nullptr);

    bool PageNums = false;  // the user may choose a range of pages
    Range PrintRange = Range::AllPages;
    int FromPage = 0, ToPage = 0;

    // Shows the set-up through the current devices; true on OK.
    bool Execute();
};

}  // namespace report
