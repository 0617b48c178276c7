#pragma once
// Dialogs for tests: every error text and preview is recorded, the set-up dialog
// answers as the test says (OK with the shown choices unless told otherwise).
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/print/Dialogs.h"

namespace print {

class TARVO_PLATFORM_API ScriptedDialogs : public Dialogs {
public:
    struct ShownPreview {
        QStringList grid;  // the pages shown
        EstadoBotao botaoImprimir;
    };

    // Answers the set-up dialog: may change the choices; false is Cancel.
    std::function<bool(SetupChoices&)> onSetup;
    // Runs while the preview is open (for example to press its print button).
    std::function<void(const PreviewRequest&)> onPreview;

    QStringList errors;
    std::vector<SetupChoices> setupsShown;
    std::vector<ShownPreview> previews;

    bool Setup(SetupChoices& choices) override;
    void Preview(const PreviewRequest& request) override;
    void Error(const QString& text) override;
};

}  // namespace print
