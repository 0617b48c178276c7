/*
 * Plays a user's part on a form: finds components by name, moves the focus, sends key events and
 * clicks, and can save the form as a picture. Typed text and single presses both end in SendKey,
 * which sends to whatever control is active at that moment, so the focus has to be set before
 * TypeText or Press is called. Pending events run after a key or a focus change, so the next step
 * sees what the handlers did.
 */
#include "platform/ui/FormDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/Menus.h"

namespace ui {

void FormDriver::ProcessEvents() { Application::ProcessMessages(); }

void FormDriver::Show() {
    form_.Show();
    ProcessEvents();
}

QWidget* FormDriver::Widget(const QString& name) const {
    // A component that exists but is no widget, such as a menu item, ends in the same exception as
    // an unknown name.
    auto* w = qobject_cast<QWidget*>(form_.FindComponent(name) ? form_.FindComponent(name)->Object() : nullptr);
    if (!w) throw std::runtime_error("no control named " + name.toStdString() + " on the form");
    return w;
}

void FormDriver::Focus(const QString& name) {
    form_.SetActiveControl(Widget(name));
    ProcessEvents();
}

void FormDriver::Type(const QString& name, const QString& text) {
    Focus(name);
    TypeText(text);
}

void FormDriver::TypeText(const QString& text) {
    for (QChar c : text) {
        // Qt's key codes for Latin letters are those of the capitals: "a" goes out as Key_A with
        // the text "a" and no modifier, "A" as the same key with Shift.
        const Qt::Key key = c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key(c.unicode());
        SendKey(key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

void FormDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Keys other than these carry no text, so Press(Qt::Key_A) reaches the key handlers but
    // inserts no letter in an edit.
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape) text = QString(QChar(0x1b));
    else if (key == Qt::Key_Backspace) text = QString(QChar(0x08));
    SendKey(key, modifiers, text);
}

QWidget* FormDriver::KeyTarget() const {
    if (QWidget* w = form_.ActiveControl()) {
        // A composite control may hold the focus in an inner widget, which is then the one to get
        // the keys. When focusWidget() is the control itself, isAncestorOf is false and w is
        // returned.
        QWidget* inner = w->focusWidget();
        return inner && w->isAncestorOf(inner) ? inner : w;
    }
    return &form_;
}

void FormDriver::SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* target = KeyTarget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    // The press may have moved the focus or removed the target. The old pointer is only compared
    // here, and the release is dropped when the keys now go elsewhere.
    if (target == KeyTarget()) QCoreApplication::sendEvent(target, &release);
    ProcessEvents();
}

void FormDriver::Click(const QString& name) {
    Component* c = form_.FindComponent(name);
    if (!c) throw std::runtime_error("no component named " + name.toStdString() + " on the form");
    if (auto* item = dynamic_cast<MenuItem*>(c)) {
        Guard(&form_, [item] { item->Click(); });
    } else if (auto* control = dynamic_cast<Control*>(c)) {
        if (control->CanFocus()) {
            // Stays false when SetActiveControl throws, for instance from a handler that refuses
            // to let the focus go; the click is then not made.
            bool moved = false;
            Guard(&form_, [&] {
                form_.SetActiveControl(control->Widget());
                moved = true;
            });
            if (!moved) return;
        }
        // Tested after the focus change, so a control disabled by that change is not clicked.
        if (control->Enabled()) Guard(&form_, [control] { control->Click(); });
    } else {
        throw std::runtime_error(name.toStdString() + " cannot be clicked");
    }
    ProcessEvents();
}

QWidget* FormDriver::Focused() const { return form_.ActiveControl(); }

QString FormDriver::FocusedName() const {
    QWidget* w = form_.ActiveControl();
    return w ? w->objectName() : QString();
}

bool SaveFormPng(QWidget& form, const QString& path) {
    AlignChildren(&form);
    // Saving an image does not create folders. If the path cannot be made, save fails and the
    // caller gets false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return form.grab().save(path, "PNG");
}

}  // namespace ui
