#pragma once
// Translation: a dispatcher holds the active language of a library (1 Portuguese,
// 2 Spanish, 3 English); each translatable form has a Translation component with
// its texts in the three languages: the captions and hints of its components and
// its string items IDS_0, IDS_1, ... . The texts are loaded from a text file shipped
// with the libraries (in the folder of the setting Translations/Folder, by default
// "translations" beside the host program); when the dispatcher's language changes,
// every connected form takes the texts of the new language.
//
// File format: UTF-8, one entry per line, fields separated by tabs:
//   key<TAB>Portuguese<TAB>Spanish<TAB>English
// where key is IDS_<n>, Caption (the form's caption), <component>.Caption,
// <component>.Hint, <component>.Items.<n> (the n-th item of a radio group or combo
// box, from 0) or <grid>.Columns.<field>.Title; "\t", "\n" and "\\" stand for a tab, a line break and a
// backslash; lines starting with '#' and blank lines are ignored. A missing text
// falls back to the Portuguese one.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "platform/ui/Component.h"

namespace ui {

class Translation;

class TARVO_PLATFORM_API LangDispatcher : public QObject, public Component {
    Q_OBJECT
public:
    explicit LangDispatcher(QObject* owner = nullptr, const QString& name = QStringLiteral("siLangDispatcher_Main"));
    ~LangDispatcher() override;

    static constexpr int Portuguese = 1, Spanish = 2, English = 3;
    QStringList LanguageNames() const { return names_; }
    int ActiveLanguage() const { return active_; }
    // A number outside the languages is refused (the language stays).
    bool SetActiveLanguage(int language);
    // The language of the toolkit's own texts (message-box titles, button names):
    // the one the dispatcher that last chose a language holds, Portuguese when none
    // did or it is gone.
    static int ToolkitLanguage();

    // The folder the translation files are read from.
    QString Folder() const;
    void SetFolder(const QString& folder) { folder_ = folder; }

    void Connect(Translation* t);
    void Disconnect(Translation* t);

private:
    QStringList names_{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    int active_ = Portuguese;
    QString folder_;
    std::vector<QPointer<Translation>> connected_;
};

class TARVO_PLATFORM_API Translation : public QObject, public Component {
    Q_OBJECT
public:
    // owner: the form whose components it translates.
    Translation(QObject* owner, const QString& name, LangDispatcher* dispatcher);
    ~Translation() override;

    LangDispatcher* Dispatcher() const { return dispatcher_.data(); }
    // Reads a file of the dispatcher's folder (or an absolute path) and applies the
    // active language; throws naming the file when it cannot be read.
    void Load(const QString& fileName);
    // Texts given in code, in language order.
    void SetText(const QString& key, const QStringList& texts);
    bool HasText(const QString& key) const { return texts_.contains(key); }
    // A string item (IDS_n) or any key in the active language.
    QString GetText(const QString& key) const;
    QString GetText(const QString& key, int language) const;
    QString Strings(int n) const { return GetText(QStringLiteral("IDS_%1").arg(n)); }
    // Puts the active language's captions, hints, items and grid titles on the
    // owner's components.
    void Apply();

private:
    QPointer<LangDispatcher> dispatcher_;  // a form may outlive the data module that owns it
    QHash<QString, QStringList> texts_;
};

// Splits one line of a translation file into key and texts ("" key for a line
// without an entry).
TARVO_PLATFORM_API QStringList ParseTranslationLine(const QString& line);

}  // namespace ui
