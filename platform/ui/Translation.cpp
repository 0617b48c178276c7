#include "platform/ui/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "platform/sys/Settings.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include <QComboBox>
#include <QListWidget>

namespace ui {

namespace {
// The dispatcher whose language the toolkit's texts follow (the form layer runs on
// the GUI thread only).
const LangDispatcher* toolkitSource = nullptr;
}  // namespace

LangDispatcher::LangDispatcher(QObject* owner, const QString& name)
    : QObject(owner), Component(this, "TsiLangDispatcher") {
    setObjectName(name);
}

LangDispatcher::~LangDispatcher() {
    if (toolkitSource == this) toolkitSource = nullptr;
}

int LangDispatcher::ToolkitLanguage() { return toolkitSource ? toolkitSource->ActiveLanguage() : Portuguese; }

bool LangDispatcher::SetActiveLanguage(int language) {
    if (language < 1 || language > names_.size()) return false;
    toolkitSource = this;
    if (language == active_) return true;
    active_ = language;
    for (const auto& t : connected_)
        if (t) t->Apply();
    return true;
}

QString LangDispatcher::Folder() const {
    if (!folder_.isEmpty()) return folder_;
    return sys::Settings::Text(QStringLiteral("Translations/Folder"),
                               QDir(sys::Settings::ProgramFolder()).filePath(QStringLiteral("translations")));
}

void LangDispatcher::Connect(Translation* t) { connected_.emplace_back(t); }

void LangDispatcher::Disconnect(Translation* t) {
    std::erase_if(connected_, [t](const QPointer<Translation>& p) { return !p || p == t; });
}

Translation::Translation(QObject* owner, const QString& name, LangDispatcher* dispatcher)
    : QObject(owner), Component(this, "TsiLang"), dispatcher_(dispatcher) {
    setObjectName(name);
    if (dispatcher_) dispatcher_->Connect(this);
}

Translation::~Translation() {
    if (dispatcher_) dispatcher_->Disconnect(this);
}

QStringList ParseTranslationLine(const QString& line) {
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) return {};
    QStringList fields;
    QString current;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\t') {
            fields << current;
            current.clear();
        } else if (c == u'\\' && i + 1 < line.size()) {
            const QChar n = line[++i];
            current += n == u't' ? QChar(u'\t') : n == u'n' ? QChar(u'\n') : n;
        } else if (c != u'\r') {
            current += c;
        }
    }
    fields << current;
    return fields;
}

void Translation::Load(const QString& fileName) {
    const QString path = QFileInfo(fileName).isAbsolute() || !dispatcher_
                             ? fileName
                             : QDir(dispatcher_->Folder()).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("Cannot read the translation file %1").arg(path).toStdString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList fields = ParseTranslationLine(line);
        if (fields.size() >= 2) SetText(fields[0].trimmed(), fields.mid(1));
    }
    Apply();
}

void Translation::SetText(const QString& key, const QStringList& texts) { texts_.insert(key, texts); }

QString Translation::GetText(const QString& key) const {
    return GetText(key, dispatcher_ ? dispatcher_->ActiveLanguage() : LangDispatcher::Portuguese);
}

QString Translation::GetText(const QString& key, int language) const {
    const auto it = texts_.constFind(key);
    if (it == texts_.constEnd() || it->isEmpty()) return {};
    return language >= 1 && language <= it->size() && !(*it)[language - 1].isEmpty() ? (*it)[language - 1]
                                                                                      : it->first();
}

namespace {
// Puts one text on the part of a component a key names; false when the key names
// no text of a component.
bool ApplyText(Component* target, const QStringList& parts, const QString& text) {
    if (parts.size() == 2 && parts[1] == QLatin1String("Caption")) {
        target->SetCaption(text);
    } else if (parts.size() == 2 && parts[1] == QLatin1String("Hint")) {
        target->SetHint(text);
    } else if (parts.size() == 3 && parts[1] == QLatin1String("Items")) {
        bool ok = false;
        const int n = parts[2].toInt(&ok);
        if (!ok) return false;
        if (auto* radio = dynamic_cast<RadioGroup*>(target))
            radio->SetItemCaption(n, text);
        else if (auto* combo = dynamic_cast<QComboBox*>(target->Object()); combo && n >= 0 && n < combo->count())
            combo->setItemText(n, text);
        else if (auto* list = dynamic_cast<QListWidget*>(target->Object()); list && n >= 0 && n < list->count())
            list->item(n)->setText(text);
    } else if (parts.size() == 4 && parts[1] == QLatin1String("Columns") && parts[3] == QLatin1String("Title")) {
        if (auto* grid = dynamic_cast<DBGrid*>(target))
            if (GridColumn* column = grid->ColumnByField(parts[2])) column->SetTitle(text);
    } else {
        return false;
    }
    return true;
}
}  // namespace

void Translation::Apply() {
    QObject* owner = parent();
    if (!owner) return;
    // One pass over the owner's components, not one search per key: a form of
    // hundreds of components has as many keys.
    QHash<QString, Component*> byName;
    for (Component* c : ComponentsOf(owner))
        if (!c->Name().isEmpty() && !byName.contains(c->Name().toLower())) byName.insert(c->Name().toLower(), c);
    for (auto it = texts_.constBegin(); it != texts_.constEnd(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('.'));
        if (parts.size() == 1) {
            if (parts[0] == QLatin1String("Caption"))
                if (Component* form = AsComponent(owner)) form->SetCaption(GetText(it.key()));
            continue;
        }
        if (Component* target = byName.value(parts[0].toLower())) ApplyText(target, parts, GetText(it.key()));
    }
}

}  // namespace ui
