#pragma once
// The component's dialogs on Qt Widgets. In a process without a widget
// application (a command-line tool) nothing can be shown: errors go to standard
// error, the set-up keeps the component's choices and there is no preview.
#include "platform/print/Dialogs.h"

namespace print {

class TARVO_PLATFORM_API QtDialogs : public Dialogs {
public:
    bool Setup(SetupChoices& choices) override;
    void Preview(const PreviewRequest& request) override;
    void Error(const QString& text) override;
};

}  // namespace print
