#include "platform/ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <stdexcept>

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace ui {

namespace {

// Routes every key press of a form's window through the form first (short-cuts,
// KeyPreview, the control's own key events). A key the form leaves alone is then
// delivered by the router itself, so Qt's propagation to the parents happens inside
// that delivery and no parent routes the same key again.
class KeyRouter : public QObject {
public:
    static void Install() {
        static KeyRouter* router = nullptr;
        if (router || !qApp) return;
        router = new KeyRouter(qApp);
        qApp->installEventFilter(router);
        QObject::connect(qApp, &QApplication::focusChanged, router, [](QWidget*, QWidget* now) {
            if (Form* f = FormOf(now)) f->FocusChanged(now);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu && watched->isWidgetType())
            return ShowPopupMenu(static_cast<QWidget*>(watched), static_cast<QContextMenuEvent*>(event));
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || delivering_.contains(event)) return false;
        auto* widget = static_cast<QWidget*>(watched);
        Form* form = FormOf(widget);
        if (!form || widget->window() != form) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (form->DispatchKey(widget, key)) return true;
        Deliver(widget, key);
        return true;
    }

    // Delivers a key past the router (to the widget and, when it ignores it, to its
    // parents).
    static void Deliver(QWidget* target, QKeyEvent* event) {
        delivering_.insert(event);
        QCoreApplication::sendEvent(target, event);
        delivering_.remove(event);
    }

private:
    using QObject::QObject;

    // A right click shows the pop-up menu of the control under it (or of a control
    // around it, or the form's).
    static bool ShowPopupMenu(QWidget* widget, QContextMenuEvent* event) {
        Form* form = FormOf(widget);
        if (!form || widget->window() != form) return false;
        PopupMenu* menu = form->GetPopupMenu();
        for (QWidget* w = widget; w && w != form; w = w->parentWidget())
            if (Control* c = dynamic_cast<Control*>(w); c && c->GetPopupMenu()) {
                menu = c->GetPopupMenu();
                break;
            }
        if (!menu) return false;
        menu->Popup(event->globalPos());
        return true;
    }

    static inline QSet<const QEvent*> delivering_;
};

QWidget* OwnerWidget(QObject* owner) {
    auto* w = qobject_cast<QWidget*>(owner);
    return w ? w->window() : nullptr;
}

Application* ApplicationOfOwner(QObject* owner) {
    if (auto* app = qobject_cast<Application*>(owner)) return app;
    if (auto* w = qobject_cast<QWidget*>(owner))
        if (Form* f = FormOf(w)) return &f->GetApplication();
    return &Application::Default();
}

}  // namespace

Form* FormOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* f = dynamic_cast<const Form*>(w)) return const_cast<Form*>(f);
        if (w->isWindow()) return nullptr;
    }
    return nullptr;
}

QChar KeyCharOf(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return QChar(u'\r');
        case Qt::Key_Escape: return QChar(0x1b);
        case Qt::Key_Backspace: return QChar(0x08);
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return QChar();
        default: break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QChar();
    const QString t = event->text();
    return t.size() == 1 && t[0].isPrint() ? t[0] : QChar();
}

Form::Form(QObject* owner, const char* className)
    : QDialog(OwnerWidget(owner)), Component(this, className), application_(ApplicationOfOwner(owner)) {
    KeyRouter::Install();
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (!parentWidget()) application_->Adopt(this);
}

Form::~Form() {
    // Forms owned by this one get their OnDestroy while this one still exists.
    const QObjectList kids = children();
    for (QObject* o : kids)
        if (auto* f = dynamic_cast<Form*>(o); f && !f->freeing_) f->Free();
}

void Form::Free() {
    if (freeing_) return;
    freeing_ = true;
    Guard(this, [this] { Fire(OnDestroy, this); });
    const QObjectList kids = children();
    for (QObject* o : kids)
        if (auto* f = dynamic_cast<Form*>(o)) f->Free();
    delete this;
}

void Form::Release() {
    QPointer<Form> self(this);
    QTimer::singleShot(0, qApp, [self] {
        if (self) self->Free();
    });
}

void Form::Created() {
    if (created_) return;
    created_ = true;
    Fire(OnCreate, this);
}

void Form::EnsureCreated() { Created(); }

int Form::ShowModal() {
    EnsureCreated();
    if (isVisible() || modal_) throw std::logic_error("Cannot make a visible window modal");
    modal_ = true;
    modalFinished_ = false;
    modalResult_ = mrNone;
    struct Reset {
        Form* f;
        ~Reset() { f->modal_ = false; }
    } reset{this};
    return Dialogs::Current().RunModal(*this);
}

void Form::Show() {
    EnsureCreated();
    if (!isVisible()) DoShow();
}

// OnShow runs before the window appears; a failure there leaves it hidden and reaches
// the caller. The focus goes to the designed active control, else to the first tab stop.
void Form::DoShow() {
    Fire(OnShow, this);
    if (border_ != BorderStyle::Sizeable) setFixedSize(size());
    AlignChildren(this);
    QDialog::setVisible(true);
    SettleSize();
    QWidget* first = active_;
    if (!first || !ControlOf(first) || !ControlOf(first)->CanFocus()) {
        const auto stops = TabOrderList();
        first = stops.empty() ? nullptr : stops.front();
    }
    active_ = nullptr;
    if (first) Guard(this, [&] { SetActiveControl(first); });
    activated_ = true;
    Guard(this, [this] { Fire(OnActivate, this); });
}

// What OnShow opened may ask for more room (a grid sized to the rows it now
// holds): the layouts, which settle only once shown, do so before anything is
// painted, so that the window opens at its size, and no larger than its screen.
void Form::SettleSize() {
    for (int pass = 0; pass < 16; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QScreen* s = screen();
    if (!s) return;
    const QSize room = s->availableGeometry().size();
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
}

void Form::ShowForModal() {
    setWindowModality(Qt::ApplicationModal);
    DoShow();
}

void Form::SetModalResult(int result) {
    modalResult_ = result;
    if (!modal_ || result == mrNone) return;
    QPointer<Form> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) self->CheckModalResult();
    });
}

void Form::CheckModalResult() {
    if (modal_ && !modalFinished_ && modalResult_ != mrNone) CloseModal();
}

// The close steps of a modal form: the close query and OnClose may keep it open (the
// modal result goes back to mrNone); an exception in them keeps it open too and goes
// to the application's handler.
void Form::CloseModal() {
    CloseAction action = CloseAction::None;
    const bool ok = [&] {
        bool completed = false;
        Guard(this, [&] {
            bool canClose = true;
            if (OnCloseQuery) OnCloseQuery(this, canClose);
            if (canClose) {
                action = CloseAction::Hide;
                if (OnClose) OnClose(this, action);
            }
            completed = true;
        });
        return completed;
    }();
    if (!ok || action == CloseAction::None) {
        modalResult_ = mrNone;
        return;
    }
    modalFinished_ = true;
    QDialog::setVisible(false);
    setWindowModality(Qt::NonModal);
    emit ModalClosed();
    if (action == CloseAction::Free) Release();
}

void Form::EndModalNow(int result) {
    modalResult_ = result;
    modalFinished_ = true;
    QDialog::setVisible(false);
    setWindowModality(Qt::NonModal);
    emit ModalClosed();
}

void Form::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    if (!canClose) return;
    CloseAction action = CloseAction::Hide;
    if (OnClose) OnClose(this, action);
    FinishClose(action);
}

void Form::FinishClose(CloseAction action) {
    switch (action) {
        case CloseAction::None: return;
        case CloseAction::Minimize: showMinimized(); return;
        case CloseAction::Hide: QDialog::setVisible(false); break;
        case CloseAction::Free:
            QDialog::setVisible(false);
            Release();
            break;
    }
    Guard(this, [this] { Fire(OnHide, this); });
}

namespace {
// The widget that stands for a focused widget: its control's, or itself.
QWidget* ControlWidget(QWidget* w) {
    Control* c = w ? ControlOf(w) : nullptr;
    return c ? c->Widget() : w;
}
}  // namespace

// Moves the focus in Qt without the focus-change signal running the exit and enter
// steps a second time.
void Form::MoveQtFocus(QWidget* to) {
    const bool was = movingFocus_;
    movingFocus_ = true;
    to->setFocus();
    movingFocus_ = was;
}

// The exit step of the active control runs before the focus moves: when it raises,
// nothing moves and the error reaches the caller.
void Form::SetActiveControl(QWidget* control) {
    QWidget* next = control == this ? nullptr : ControlWidget(control);
    if (!isVisible()) {
        // Before showing, this only names the control that gets the focus first.
        active_ = next;
        return;
    }
    if (next == active_) {
        if (control) MoveQtFocus(control);
        return;
    }
    if (Control* old = active_ ? ControlOf(active_) : nullptr) old->DoExit();
    active_ = next;
    MoveQtFocus(control ? control : this);
    if (Control* c = next ? ControlOf(next) : nullptr) c->DoEnter();
}

// A focus move made by the user (mouse, Qt's own focus handling): the steps run
// after Qt moved it; a failing exit step sends the focus back and is reported.
void Form::FocusChanged(QWidget* now) {
    if (movingFocus_) return;
    QWidget* next = now == this ? nullptr : ControlWidget(now);
    if (next == active_) return;
    QPointer<QWidget> old = active_;
    if (Control* c = old ? ControlOf(old) : nullptr) {
        try {
            c->DoExit();
        } catch (...) {
            // A refusal that sent the focus to another control leaves it there.
            if (old && active_ == old) MoveQtFocus(old);
            ApplicationOf(this).HandleException(std::current_exception());
            return;
        }
    }
    active_ = next;
    if (Control* c = next ? ControlOf(next) : nullptr) Guard(this, [c] { c->DoEnter(); });
}

std::vector<QWidget*> Form::TabOrderList() const {
    std::vector<QWidget*> out;
    CollectTabStopsOf(this, out);
    return out;
}

void Form::SelectNext(QWidget* current, bool forward) {
    const auto stops = TabOrderList();
    if (stops.empty()) return;
    // A stop inside a control (a radio group's button) stands for that control.
    auto owner = [](QWidget* w) -> QWidget* { return ControlOf(w) ? ControlOf(w)->Widget() : w; };
    QWidget* from = current ? owner(current) : nullptr;
    auto it = std::find_if(stops.begin(), stops.end(), [&](QWidget* w) { return owner(w) == from; });
    std::size_t index;
    if (it == stops.end())
        index = forward ? 0 : stops.size() - 1;
    else {
        const std::size_t at = std::size_t(it - stops.begin());
        index = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
    }
    SetActiveControl(stops[index]);
}

void Form::EnterToNextControl(QChar& key, const EnterRules& rules) {
    if (key != QChar(u'\r')) return;
    QWidget* current = active_;
    if (!current && rules.needsFocusedControl) return;
    Control* control = current ? ControlOf(current) : nullptr;
    const EnterRole role = control ? control->GetEnterRole() : EnterRole::NextControl;
    if (role == EnterRole::NextColumn && rules.gridStepsColumn) {
        control->StepColumn();  // the key stays with the grid
        return;
    }
    if (role == EnterRole::KeepInMemo && rules.memoKeepsEnter) return;
    if (role == EnterRole::KeepInTableView && rules.tableViewKeepsEnter) return;
    key = QChar();
    if (!rules.ignoreFocusErrors) {
        SelectNext(current, true);
        return;
    }
    try {
        SelectNext(current, true);
    } catch (...) {
    }
}

std::vector<Component*> Form::Components() const { return ComponentsOf(this); }

Component* Form::FindComponent(const QString& name) const { return ui::FindComponent(this, name); }

std::vector<Component*> Form::ComponentsOfClass(const QString& className) const {
    return ui::ComponentsOfClass(this, className);
}

bool Form::DispatchShortCut(QWidget* target, QKeyEvent* event) {
    const QKeyCombination key = NormalizeKey(event->keyCombination());
    for (QWidget* w = target; w && w != this; w = w->parentWidget()) {
        Control* c = dynamic_cast<Control*>(w);
        if (c && c->GetPopupMenu() && c->GetPopupMenu()->IsShortCut(key)) return true;
    }
    return popup_ && popup_->IsShortCut(key);
}

// The order of the system's key handling: menu short-cuts, then OnKeyDown (the form's
// first with KeyPreview, then the control's), then OnKeyPress likewise; a handler
// that clears the key ends it, one that replaces the character passes the new one on.
bool Form::DispatchKey(QWidget* target, QKeyEvent* event) {
    bool handled = false;
    Guard(this, [&] {
        if (DispatchShortCut(target, event)) {
            handled = true;
            return;
        }
        Control* control = ControlOf(target);
        QObject* sender = control ? control->Object() : target;
        int key = event->key();
        if (KeyPreview && OnKeyDown) OnKeyDown(this, key, event->modifiers());
        if (key && control && control->OnKeyDown) control->OnKeyDown(sender, key, event->modifiers());
        if (!key) {
            handled = true;
            return;
        }
        const QChar original = KeyCharOf(event);
        if (original.isNull()) return;
        QChar ch = original;
        if (KeyPreview && OnKeyPress) OnKeyPress(this, ch);
        if (!ch.isNull() && control && control->OnKeyPress) control->OnKeyPress(sender, ch);
        if (ch.isNull()) {
            handled = true;
            return;
        }
        if (ch != original) {
            QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), QString(ch));
            KeyRouter::Deliver(target, &replaced);
            handled = true;
        }
    });
    return handled;
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !activated_ && isVisible()) {
        activated_ = true;
        Guard(this, [this] { Fire(OnActivate, this); });
    } else if (e->type() == QEvent::WindowDeactivate && activated_) {
        activated_ = false;
        Guard(this, [this] { Fire(OnDeactivate, this); });
    }
    return QDialog::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    Guard(this, [this] { Close(); });
}

// Enter and Esc mean nothing to the form itself (no default or cancel button).
void Form::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: e->accept(); return;
        default: QWidget::keyPressEvent(e);
    }
}

void Form::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    AlignChildren(this);
}

bool Form::focusNextPrevChild(bool next) {
    Guard(this, [&] { SelectNext(active_ ? active_.data() : focusWidget(), next); });
    return true;
}

}  // namespace ui
