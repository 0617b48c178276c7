#pragma once
// The form base: a window that behaves as the system's forms expect. A form shows
// modally (returning its modal result) or not, asks its close query before closing,
// fires its create/show/activate/close/destroy events, sees every key first when
// KeyPreview is on, offers the short-cuts of the pop-up menus of the focused control
// and of the form, keeps an active control whose exit step runs when the focus
// leaves it, and finds its components by name and by class name.
//
// Lifetime: a form is owned by a library's Application (freed at the library's unload),
// by another form (freed with it) or by no one (the default application). Free it with
// Free(), which runs OnDestroy while the whole object still exists.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"

class QKeyEvent;

namespace ui {

class Application;
class PopupMenu;
class Control;

enum class CloseAction { None, Hide, Free, Minimize };
// Single and dialog borders keep the size the form was given.
enum class BorderStyle { Sizeable, Single, Dialog };
using CloseEvent = std::function<void(QObject* sender, CloseAction& action)>;
using CloseQueryEvent = std::function<void(QObject* sender, bool& canClose)>;

// How a form turns Enter into a move to the next control (the framework's forms
// differ in details).
struct EnterRules {
    bool gridStepsColumn = true;      // a data grid steps its selected column instead
    bool memoKeepsEnter = true;       // a memo keeps Enter (a line break)
    bool tableViewKeepsEnter = true;  // a banded/table grid keeps Enter
    bool needsFocusedControl = false; // nothing happens when no control has the focus
    bool ignoreFocusErrors = false;   // an error while moving the focus is dropped
};

class TARVO_PLATFORM_API Form : public QDialog, public Component {
    Q_OBJECT
public:
    // owner: an Application, another form (or a widget of one), or nullptr for the
    // default application.
    explicit Form(QObject* owner = nullptr, const char* className = "TForm");
    ~Form() override;

    // Runs OnDestroy, frees the forms this form owns, then deletes the form.
    void Free();
    // Frees the form once the current event handler has returned.
    void Release();

    int ShowModal();
    void Show();
    void Close();
    bool IsModal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    // Setting a result other than mrNone on a modal form closes it once the current
    // handler has returned (after the close query and OnClose agree).
    void SetModalResult(int result);

    bool KeyPreview = false;
    ui::BorderStyle GetBorderStyle() const { return border_; }
    void SetBorderStyle(ui::BorderStyle style) { border_ = style; }
    NotifyEvent OnCreate, OnShow, OnActivate, OnDeactivate, OnHide, OnDestroy;
    CloseEvent OnClose;
    CloseQueryEvent OnCloseQuery;
    KeyEvent OnKeyDown;
    KeyPressEvent OnKeyPress;

    PopupMenu* GetPopupMenu() const { return popup_; }
    void SetPopupMenu(PopupMenu* menu) { popup_ = menu; }

    // The control that has (or last had) the focus in this form.
    QWidget* ActiveControl() const { return active_; }
    // Moves the focus to control; nullptr clears it: the active control's exit step
    // runs (and may raise; the control then keeps the focus) and no control is left
    // focused. On a hidden form it only names the control focused when it shows.
    void SetActiveControl(QWidget* control);
    void FocusControl(QWidget* control) { SetActiveControl(control); }
    // The controls Tab and Enter reach, in order.
    std::vector<QWidget*> TabOrderList() const;
    // Focus to the control after (or before) current in tab order, wrapping around.
    void SelectNext(QWidget* current, bool forward = true);
    // The framework's Enter handling for an OnKeyPress handler: key is set to 0 when
    // the form took it.
    void EnterToNextControl(QChar& key, const EnterRules& rules = {});

    Application& GetApplication() const { return *application_; }
    std::vector<Component*> Components() const;
    Component* FindComponent(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
    std::vector<Component*> ComponentsOfClass(const QString& className) const;

    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& text) override { setWindowTitle(text); }

    // Used by the key router and by Dialogs implementations.
    bool DispatchKey(QWidget* target, QKeyEvent* event);
    void ShowForModal();
    void CheckModalResult();
    bool ModalFinished() const { return modalFinished_; }
    // Ends a modal run without the close steps (a test script that left it open).
    void EndModalNow(int result);
    void FocusChanged(QWidget* now);

signals:
    void ModalClosed();

protected:
    // A subclass calls this at the end of its constructor: OnCreate runs once.
    void Created();
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void EnsureCreated();
    void DoShow();
    void SettleSize();
    void CloseModal();
    void FinishClose(CloseAction action);
    void MoveQtFocus(QWidget* to);
    bool DispatchShortCut(QWidget* target, QKeyEvent* event);

    Application* application_ = nullptr;
    PopupMenu* popup_ = nullptr;
    QPointer<QWidget> active_;
    int modalResult_ = 0;
    bool modal_ = false;
    bool modalFinished_ = false;
    bool created_ = false;
    bool activated_ = false;
    bool freeing_ = false;
    bool movingFocus_ = false;
    ui::BorderStyle border_ = ui::BorderStyle::Sizeable;
};

// The form a widget is on (nullptr when none).
TARVO_PLATFORM_API Form* FormOf(const QWidget* widget);

// The character a key event types as the system's OnKeyPress sees it ('\r' for
// Enter, 0x1b for Esc, 0 when the key types nothing).
TARVO_PLATFORM_API QChar KeyCharOf(const QKeyEvent* event);

}  // namespace ui
