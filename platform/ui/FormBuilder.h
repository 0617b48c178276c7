#pragma once
// Builds a form from its table (FormDescription.h): creates each named component as
// a child of its container, so FindComponent, the record-form protocol, the
// read-only lock and FormDriver see them as if written by hand, and places them
// with Qt layouts: an edit's caption becomes a label named "<name>_Label" beside
// (or over) it; a look-up's code and the parts beside it (its search button, its
// description) stand on one line, a widget "<name>_Line", in the code's cell; a
// label and control pair of a field grid keeps its cells while hidden; or the title over its column in a control grid; widths in
// characters come from the font; tab order is table order; the form grows to what
// its contents ask, also after another language lengthened a text.
//
// Every text of the table is registered with the form's translation under one key:
//   <name>.Caption, <name>.Hint, <name>.Items.<n>, <grid>.Columns.<field>.Title,
//   <name>_Label.Caption, the captions and hints of the parts a control makes
//   itself (a navigator's buttons), Caption for the form itself, and IDS_<n> for
//   the strings given to Strings().
// A text the translation already holds (its file was loaded first) is kept, so a
// form's file gives the Spanish and English texts and the table the Portuguese one.
//
// Usage in a form's constructor:
//   ui::FormBuilder b(*this, siLang);
//   b.Source("dsCliente", &dsCliente);
//   b.Build(kTela);
//   B_Grava = b.Get<ui::Button>("B_Grava");
//   b.On("B_Grava", [this](QObject* s) { B_GravaClick(s); });
//   b.On("dbeCep", &ui::Control::OnExit, [this](QObject* s) { dbeCepExit(s); });
#include <QHash>
#include <QPointer>
#include <QSet>
#include <functional>
#include <stdexcept>

#include "platform/db/DataSource.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormDescription.h"

namespace ui {

class Form;
class LevelGrid;
class Translation;

class TARVO_PLATFORM_API FormBuilder {
public:
    // translation: the form's translation component (nullptr: texts stay as given).
    FormBuilder(Form& form, Translation* translation = nullptr);

    // The form's messages and prompts, in Portuguese: the string items IDS_0, IDS_1, …
    // of its translation (Translation::Strings(n) gives them in the active language).
    FormBuilder& Strings(const QStringList& texts);

    // A data source the table names in `source` or `lookup.source`.
    FormBuilder& Source(const QString& name, db::DataSource* source);

    // Creates and places the table's components; the form's body (an unnamed panel
    // that fills the form below the panels aligned at its top) holds those without
    // a parent. Throws std::logic_error naming the entry for an unknown parent or
    // data source, or a duplicate name. The form grows to fit its contents.
    // body/bodyColumns: how the body places the entries without a parent.
    void Build(const FormTable& table, Arrange body = Arrange::Fields, int bodyColumns = 1);

    // The built component of that name and class; throws std::logic_error naming it
    // when there is none.
    template <class T>
    T* Get(const QString& name) const {
        auto* c = dynamic_cast<T*>(Find(name));
        if (!c) throw std::logic_error("the form has no component " + name.toStdString() + " of that class");
        return c;
    }
    // Binds a handler to a control's click, or to another of its notify events.
    FormBuilder& On(const QString& name, NotifyEvent handler);
    FormBuilder& On(const QString& name, NotifyEvent Control::*event, NotifyEvent handler);

    // The body panel of the form (after Build).
    QWidget* Body() const { return body_; }

private:
    Component* Find(const QString& name) const;
    QWidget* Create(const ComponentDescription& d, QWidget* parent);
    void Bind(Component* c, const ComponentDescription& d);
    void BindLevels(LevelGrid& grid, const ComponentDescription& d);
    // line: the look-up line that holds the control ("" : none), placed in its stead.
    void Place(const ComponentDescription& d, QWidget* widget, QWidget* parent, QWidget* line = nullptr);
    QWidget* NewLine(const QString& name, QWidget* parent);
    void PlaceBeside(const ComponentDescription& d, QWidget* widget, QWidget* line);
    void SearchWithF3(QWidget* code, QWidget* line);
    void Size(const ComponentDescription& d, QWidget* widget);
    void Register(const QString& key, const QString& text);
    db::DataSource* SourceNamed(const ComponentDescription& d, const QString& name) const;

    Form& form_;
    QPointer<Translation> translation_;
    QHash<QString, db::DataSource*> sources_;
    QWidget* body_ = nullptr;
    QPointer<QObject> fit_;  // keeps the form as large as its body asks
    struct Slot {
        int pairs = 1;          // label and control pairs of a Fields container
        int row = 0, pair = 0;  // its next free cell
        int tabIndex = 0;
        bool stretches = false;  // a child takes the room left
    };
    // Ends a container's layout once its children are in (a stretch keeps them at
    // the top left unless one of them takes the room).
    void Close(QWidget* container, const Slot& slot);
    QHash<QWidget*, Slot> containers_;
    QSet<QWidget*> closed_;
};

// The width of a control that shows `characters` characters of the widget's font.
TARVO_PLATFORM_API int WidthForCharacters(const QWidget* widget, int characters);

}  // namespace ui
