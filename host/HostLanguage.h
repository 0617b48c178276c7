#pragma once
// The host's own forms speak the language the host hands to the libraries
// (Session/Language), with the texts of their translation files when shipped.
namespace ui {
class Form;
class LangDispatcher;
class Translation;
}  // namespace ui

namespace host {

// The dispatcher of the host's forms, set to Session/Language.
ui::LangDispatcher& HostLanguage();

// The form's translation component ("siLang_<form name>"): the texts of
// "<form name>.lng" in the translations folder when there is such a file; the
// builder adds the Portuguese texts of the form's table under their keys.
ui::Translation* HostTranslation(ui::Form& form);

}  // namespace host
