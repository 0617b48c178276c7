#pragma once
// The application object of one library (each library has its own, as each Delphi
// package had its own Application): it owns the library's forms that were created
// with it as owner, and its exception handler receives every exception that leaves an
// event handler of those forms. Qt does not let exceptions cross its event loop, so
// each handler runs inside Guard, which hands the exception to the handler of the
// form's application; the silent Abort is dropped there without a message.
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <vector>

#include "platform/sys/Abort.h"

namespace ui {

class Form;

class TARVO_PLATFORM_API Application : public QObject {
    Q_OBJECT
public:
    explicit Application(const QString& title = {});
    // Frees the forms it still owns (their OnDestroy runs).
    ~Application() override;

    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // The library's exception handler (TF_Erro.Translate in the system). Without one,
    // the exception's text is shown as an error message.
    std::function<void(const std::exception& error)> OnException;
    // Shows or hands on an exception caught at a handler boundary; Abort is dropped.
    void HandleException(std::exception_ptr error);

    // Forms owned by this application, in creation order.
    void Adopt(Form* form);
    std::vector<Form*> Forms() const;
    // Frees every owned form (the library's unload).
    void FreeForms();

    // Windows-style message box (Application.MessageBox): flags are MB_* values,
    // the result an ID* value. Goes through ui::Dialogs.
    int MessageBox(const QString& text, const QString& caption, unsigned flags = 0);

    // Lets pending events run (Application.ProcessMessages).
    static void ProcessMessages();
    // The application of the process's own forms (the host's), used for forms
    // created without an owner.
    static Application& Default();

private:
    QString title_;
    std::vector<QPointer<Form>> forms_;
};

// The application that handles exceptions for an object: that of its form, else
// the default one.
TARVO_PLATFORM_API Application& ApplicationOf(const QObject* object);

// Runs an event handler at the boundary between Qt and the system's code: an
// exception leaving it goes to the application of the sender's form. A handler run
// from inside another handler (a click performed by code) lets the exception pass to
// the outer one, as the system's code expects: only the outermost boundary catches.
TARVO_PLATFORM_API void Guard(const QObject* sender, const std::function<void()>& handler);

// Marks a nested event loop (a modal form, a message box, pending events run from a
// handler): handlers run inside it are outermost boundaries again.
class TARVO_PLATFORM_API EventLoopScope {
public:
    EventLoopScope();
    ~EventLoopScope();
    EventLoopScope(const EventLoopScope&) = delete;
    EventLoopScope& operator=(const EventLoopScope&) = delete;

private:
    int saved_;
};

}  // namespace ui
