#pragma once
// Event-handler types of the form layer. Handlers are plain assignable values, as the
// system's handlers are: a screen binds, detaches, parks and re-attaches them (the
// read-only lock parks a form's OnShow; a save step detaches an edit's OnExit).
#include <QChar>
#include <QObject>
#include <functional>

namespace ui {

// Sender-only event (OnClick, OnShow, OnExit, ...).
using NotifyEvent = std::function<void(QObject* sender)>;
// OnKeyDown: key is a Qt::Key code; a handler sets it to 0 to swallow the key.
using KeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;
// OnKeyPress: key is the character typed (Enter is '\r', Esc is 0x1b); a handler sets
// it to 0 to swallow it or replaces it by another character.
using KeyPressEvent = std::function<void(QObject* sender, QChar& key)>;

// Runs a handler when one is bound.
inline void Fire(const NotifyEvent& e, QObject* sender) {
    if (e) e(sender);
}

}  // namespace ui
