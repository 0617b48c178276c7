#pragma once
// The library's one data module: the connection "Data_Base" through which every
// query of the library runs (it borrows the host's connection once the library
// is bound), the translation dispatcher the translatable forms follow, and the
// translation of the grid library's built-in texts.
//
// Each library links its own copy of this unit, so each has its own data module,
// its own "Data_Base" and its own session of databases.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/ui/Translation.h"

namespace U_DataModule_Library {

// The active interface language of the library (1 Portuguese, 2 Spanish,
// 3 English): the forms' translation components follow it.
using TsiLangDispatcher = ui::LangDispatcher;

// The translations of the grid library's built-in texts: a file of languages,
// one [section] per language in file order, each with NAME=TEXT lines.
class TcxLocalizer {
public:
    // Raises naming the file when it cannot be read.
    void LoadFromFile(const QString& path);
    int LanguageCount() const { return int(FLanguages.size()); }
    // Clamped to the languages of the file; -1 when it has none.
    void SetLanguageIndex(int index);
    int LanguageIndex() const { return FLanguageIndex; }
    QString LanguageName() const;
    bool Active = false;
    // The translation of a built-in text in the selected language; the text
    // itself while inactive or when the language has none for it.
    QString Translate(const QString& name, const QString& builtIn) const;

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts;
    };
    std::vector<Language> FLanguages;
    int FLanguageIndex = -1;
};

class TDataModule_Library {
public:
    // Runs DataModuleCreate: a translation file that exists but cannot be read
    // raises from here.
    TDataModule_Library();
    ~TDataModule_Library();
    TDataModule_Library(const TDataModule_Library&) = delete;
    TDataModule_Library& operator=(const TDataModule_Library&) = delete;

    // The databases of this library by name; Database1 is "Data_Base" in it.
    db::Session Sessao;
    db::Database Database1{QStringLiteral("Data_Base")};
    TsiLangDispatcher siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;

    // Makes the company current in the database session.
    void SetEmpresa(double codigo_empresa);

    // The translation file of the grid library: beside the host program.
    static QString ArquivoTraducao();

private:
    void DataModuleCreate();
    void Database1AfterConnect(db::Database& database);
};

// The library's data module between start-up and LibExit; null outside.
extern TDataModule_Library* DataModule_Library;

// The session of the library's databases; raises when the data module does not
// exist (the library was not started, or was already released).
db::Session& Sessao();

// The query bound to the database "Data_Base" of that session, unless it is bound
// already; for chaining: Liga(q).SQL().Assign(...).
db::Query& Liga(db::Query& q);

// The data module's translation dispatcher, or null while the data module does not
// exist (a form's translation component then keeps Portuguese).
ui::LangDispatcher* DespachanteIdioma();

}  // namespace U_DataModule_Library
