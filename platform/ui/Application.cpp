/*
 * Keeps a library's forms and routes exceptions from event handlers to the right application.
 * Guard runs a handler and, at the outermost level, passes what escapes to HandleException of the
 * application that ApplicationOf finds. guardDepth, shared by Guard and EventLoopScope, tells
 * outermost calls from nested ones. Forms are held through guarded pointers, so one destroyed
 * elsewhere drops out of the list by itself.
 */
#include "platform/ui/Application.h"

#include <QApplication>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace ui {

Application::Application(const QString& title) : title_(title) {}

// The members are still alive here, so an exception raised while a form goes can still reach
// OnException.
Application::~Application() { FreeForms(); }

void Application::HandleException(std::exception_ptr error) {
    // Rethrowing sorts the exception by type. Abort stands first, so it is dropped even if it is
    // also a std::exception; a thrown object of another kind goes to the message box even when
    // OnException is set.
    try {
        std::rethrow_exception(error);
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        if (OnException) {
            try {
                OnException(e);
            } catch (...) {
                // A handler that fails must not take the event loop down with it.
            }
            return;
        }
        MessageDlgCaption(title_, QString::fromUtf8(e.what()), MsgDlgType::Error, mbOK);
    } catch (...) {
        MessageDlgCaption(title_, QStringLiteral("Unknown error"), MsgDlgType::Error, mbOK);
    }
}

void Application::Adopt(Form* form) {
    std::erase_if(forms_, [](const QPointer<Form>& f) { return f.isNull(); });
    forms_.emplace_back(form);
}

std::vector<Form*> Application::Forms() const {
    std::vector<Form*> out;
    for (const auto& f : forms_)
        if (f) out.push_back(f);
    return out;
}

void Application::FreeForms() {
    // A form may free others as it goes (a list its record form): each is looked
    // at again through its guarded pointer just before it is freed.
    const std::vector<QPointer<Form>> forms = forms_;
    // Looping over a copy lets Adopt change forms_ while a form is being freed.
    for (const QPointer<Form>& f : forms)
        if (f) f->Free();
    forms_.clear();
}

int Application::MessageBox(const QString& text, const QString& caption, unsigned flags) {
    return MessageBoxFlags(text, caption, flags);
}

void Application::ProcessMessages() {
    EventLoopScope scope;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

Application& Application::Default() {
    // Allocated and not deleted, so the reference stays valid through the process's static
    // destruction.
    static Application* app = new Application(QStringLiteral("TARVO"));
    return *app;
}

Application& ApplicationOf(const QObject* object) {
    // The search starts at the object itself and climbs its parents; a null object falls through
    // to the default application.
    for (const QObject* o = object; o; o = o->parent()) {
        if (auto* f = dynamic_cast<const Form*>(o)) return f->GetApplication();
        if (auto* a = qobject_cast<const Application*>(o)) return *const_cast<Application*>(a);
    }
    return Application::Default();
}

namespace {
int guardDepth = 0;
}

void Guard(const QObject* sender, const std::function<void()>& handler) {
    if (guardDepth > 0) {
        handler();
        return;
    }
    ++guardDepth;
    try {
        handler();
    } catch (...) {
        // Lowered before the exception is handled, because handling may show a message box, and
        // handlers run from its event loop must count as outermost.
        --guardDepth;
        ApplicationOf(sender).HandleException(std::current_exception());
        return;
    }
    --guardDepth;
}

EventLoopScope::EventLoopScope() : saved_(guardDepth) { guardDepth = 0; }

EventLoopScope::~EventLoopScope() { guardDepth = saved_; }

}  // namespace ui
