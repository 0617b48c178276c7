#pragma once
// What the printer component asks of the user: the set-up dialog, the preview
// window and its error box. The host runs the Qt dialogs; a test installs its own
// answers and records what was shown.
#include <QString>
#include <functional>

#include "platform/print/Document.h"
#include "platform/sys/Abort.h"

namespace print {

class DeliveryError;

// State of the preview window's print button, in the order of its codes.
enum class EstadoBotao { Ativo = 0, Inativo = 1, Invisivel = 2 };

// The choices of the set-up dialog, shown as the component holds them and
// applied on OK.
struct TARVO_PLATFORM_API SetupChoices {
    QString impressora;   // the print queue
    QString porta;        // the port
    bool usaGerenciador = false;
    int copias = 1;
    QString paginas;      // "" all pages, else a list such as "1-3,5"
    bool preview = false;
};

struct TARVO_PLATFORM_API PreviewRequest {
    const Document& document;
    const PageSetup& setup;
    EstadoBotao botaoImprimir;
    // Prints the document shown; throws DeliveryError when it could not (the
    // document is then kept in the spool folder).
    std::function<void()> imprimir;
};

class TARVO_PLATFORM_API Dialogs {
public:
    virtual ~Dialogs();
    // Modal; true on OK with the choices applied to `choices`.
    virtual bool Setup(SetupChoices& choices) = 0;
    // Modal preview window.
    virtual void Preview(const PreviewRequest& request) = 0;
    // Error box with an OK button.
    virtual void Error(const QString& text) = 0;
    // A document that could not be delivered while another error was ending the
    // run (that error goes on to the caller); the error box by default.
    virtual void Undelivered(const DeliveryError& error);

    // The process's dialogs: the Qt ones unless replaced.
    static Dialogs& Current();
    // Replaces them (nullptr restores the Qt ones); the caller keeps ownership.
    static void SetCurrent(Dialogs* dialogs);
};

// Installs dialogs for the life of a scope and restores the previous ones.
class TARVO_PLATFORM_API ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& dialogs);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};

}  // namespace print
