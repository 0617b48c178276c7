#include "platform/print/ScriptedDialogs.h"

#include "platform/print/PageGrid.h"

namespace print {

bool ScriptedDialogs::Setup(SetupChoices& choices) {
    setupsShown.push_back(choices);
    return onSetup ? onSetup(choices) : true;
}

void ScriptedDialogs::Preview(const PreviewRequest& request) {
    previews.push_back({RenderGridPages(request.document, request.setup), request.botaoImprimir});
    if (onPreview) onPreview(request);
}

void ScriptedDialogs::Error(const QString& text) { errors.append(text); }

}  // namespace print
