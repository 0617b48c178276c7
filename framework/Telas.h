#pragma once
// What the framework's forms share once their table is built: the texts of the
// framework in Spanish and English, and grid columns sized in characters.
//
// A form's builder registers its texts (and its messages, IDS_n) in Portuguese.
// Traduz gives each of them
// the Spanish and English of the framework's dictionary (a text it does not hold
// stays Portuguese in every language), registers the captions of the form's menu
// items, which no table describes, and applies the active language.
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "platform/ui/Component.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/Translation.h"

namespace ui {
class Form;
}  // namespace ui

namespace Telas {

// A framework form's translation and builder, made on the first table: the tool
// bar of a base form and the controls of its subclasses share one body, one tab
// order and one translation.
class TTela {
public:
    explicit TTela(ui::Form& form) : form_(form) {}
    TTela(const TTela&) = delete;
    TTela& operator=(const TTela&) = delete;

    // Made on first use under `nome` ("siLang_" and the form's class without
    // its "T" when empty), bound to the library's language.
    ui::Translation& Traducao(const QString& nome = {});
    ui::FormBuilder& Construtor();
    // Builds the table on the form's body (placed as `corpo` by the first table)
    // and translates the form.
    void Monta(const ui::FormTable& tabela, ui::Arrange corpo = ui::Arrange::Column, int colunas = 1);
    // The form's caption becomes its translated "Caption" text, and the form
    // takes the size its contents ask. Only the class that sets the caption
    // calls it (the most derived, or a base shown as itself): a subclass that
    // sets its own caption and builds nothing keeps it through a language switch.
    void Conclui();
    // Builds tool-bar buttons: the bar orders its items by creation, so the
    // separator named for a button (separadores: button -> separator) is made
    // just before it.
    void MontaBarra(const ui::FormTable& botoes, const QHash<QString, QString>& separadores);

private:
    ui::Form& form_;
    QPointer<ui::Translation> traducao_;
    std::unique_ptr<ui::FormBuilder> construtor_;
};

void Traduz(ui::Form& form, ui::Translation& traducao);

// The translation keys of the texts a component shows: its caption, hint, items
// and grid column titles (empty texts have none). The form itself: "Caption".
QStringList Chaves(const ui::Component& componente);

// A button of the form's tool bar (ToolBar1).
ui::ComponentDescription Botao(const char* nome, const char* legenda, const QString& dica = {});

// The builder sizes a column in pixels; the grid sizes it in characters of its
// own font (and a column without a width from its title and values), which
// follows a font change.
void LargurasEmCaracteres(ui::Form& form, const ui::FormTable& tabela);

}  // namespace Telas
