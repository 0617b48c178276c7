#pragma once
// Drives a form headless as a user would: focus a control, type into it, press keys
// (which go through the form's key handling: short-cuts, KeyPreview, Enter), click
// buttons and menu items. Each step lets pending events run afterwards, so a modal
// result set by a handler closes the form before the next step.
#include <QString>
#include <stdexcept>

#include "platform/ui/Form.h"

namespace ui {

class TARVO_PLATFORM_API FormDriver {
public:
    explicit FormDriver(Form& form) : form_(form) {}

    Form& GetForm() const { return form_; }
    // Shows the form non-modally (OnShow, OnActivate, focus on the first control).
    void Show();
    // The widget of a component by name; throws naming it when the form has none.
    QWidget* Widget(const QString& name) const;
    template <class T>
    T& Get(const QString& name) const {
        auto* c = dynamic_cast<T*>(form_.FindComponent(name));
        if (!c) throw std::runtime_error("no component " + name.toStdString() + " of that class");
        return *c;
    }
    void Focus(const QString& name);
    // Focuses the control, then types the text key by key.
    void Type(const QString& name, const QString& text);
    // Types into the focused control.
    void TypeText(const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks a button (focusing it first when it takes the focus, as a mouse click
    // does) or a menu item; an error goes to the form's application, as the user's
    // click would.
    void Click(const QString& name);
    // The name of the active control ("" when none).
    QString FocusedName() const;
    QWidget* Focused() const;

    static void ProcessEvents();

private:
    QWidget* KeyTarget() const;
    void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);

    Form& form_;
};

// Renders a form (shown or not) into a PNG file; returns false when the file could
// not be written.
TARVO_PLATFORM_API bool SaveFormPng(QWidget& form, const QString& path);

}  // namespace ui
