#include "host/HostLanguage.h"

#include <QDir>
#include <QFileInfo>

#include "host/HandOver.h"
#include "platform/ui/Form.h"
#include "platform/ui/Translation.h"

namespace host {

ui::LangDispatcher& HostLanguage() {
    static ui::LangDispatcher* dispatcher = [] {
        auto* d = new ui::LangDispatcher(nullptr, QStringLiteral("siLangDispatcher_Host"));
        d->SetActiveLanguage(HandOver::FromSettings().language.toInt());
        return d;
    }();
    return *dispatcher;
}

ui::Translation* HostTranslation(ui::Form& form) {
    auto* translation = new ui::Translation(&form, QStringLiteral("siLang_") + form.objectName(), &HostLanguage());
    const QString file = QDir(HostLanguage().Folder()).filePath(form.objectName() + QStringLiteral(".lng"));
    if (QFileInfo::exists(file)) translation->Load(file);
    return translation;
}

}  // namespace host
