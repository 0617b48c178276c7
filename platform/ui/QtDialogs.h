#pragma once
// The real dialogs: Qt message boxes, input boxes and file dialogs, and a modal form
// running in its own event loop. The host runs with these.
#include "platform/ui/Dialogs.h"

namespace ui {

class TARVO_PLATFORM_API QtDialogs : public Dialogs {
public:
    int Message(const DialogRequest& request) override;
    bool Input(const DialogRequest& request, QString& value) override;
    bool File(const DialogRequest& request, QString& path) override;
    int RunModal(Form& form) override;
};

// A Delphi filter ("Text files|*.txt;*.csv|All|*.*") as a Qt name filter
// ("Text files (*.txt *.csv);;All (*.*)").
TARVO_PLATFORM_API QString QtFileFilter(const QString& delphiFilter);

}  // namespace ui
