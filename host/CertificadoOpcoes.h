#pragma once
// What the certificate roads of `tarvo-host print` share, whichever library and
// screen print: the command line (the export, the numbers it prints, --set values
// and one destination), the command line's destination on a printer component,
// and the dialogs of a run that no one watches.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>
#include <vector>

#include "host/HandOver.h"
#include "host/LibraryLoader.h"
#include "host/abi/Abi.h"
#include "platform/print/Dialogs.h"
#include "platform/print/Output.h"
#include "platform/ui/Dialogs.h"

namespace print {
class TextPrinter;
}

namespace host {

struct Corrida {
    QString exportacao;
    QList<double> pedidos;
    QList<QPair<QString, QString>> valores;  // --set, in order
    bool preview = false;
    QString texto, pdf, porta, fila;
};

// False on a malformed command line: the export, then whole numbers above 0,
// --set C=V, --preview or one of --text/--pdf (both allowed), --port, --queue.
bool Le(const QStringList& a, Corrida& c);

// Hands documents on and counts the pages that arrived.
class Contada : public print::Output {
public:
    Contada(std::vector<std::shared_ptr<print::Output>> saidas, int& paginas) : saidas_(std::move(saidas)), paginas_(paginas) {}
    void Deliver(const print::Document& documento, const print::PageSetup& setup) override;

private:
    std::vector<std::shared_ptr<print::Output>> saidas_;
    int& paginas_;
};

// The command line's destination, when it names one, replaces the component's.
void EncaminhaComponente(const Corrida& c, print::TextPrinter& rd, int& paginas);

// No one answers dialogs on a command line: messages and errors go to standard
// error; a preview is shown only on a display. With `entregaPreview`, a preview
// that no display shows reaches the run's destination like any document.
class Dialogos : public print::Dialogs, public ui::Dialogs {
public:
    explicit Dialogos(QTextStream& err, bool entregaPreview = false)
        : err_(err), anteriores_(print::Dialogs::Current()), entregaPreview_(entregaPreview) {}
    bool Setup(print::SetupChoices&) override { return true; }
    void Preview(const print::PreviewRequest& pedido) override;
    void Error(const QString& texto) override;
    int Message(const ui::DialogRequest& r) override;
    bool Input(const ui::DialogRequest&, QString&) override { return false; }
    bool File(const ui::DialogRequest&, QString&) override { return false; }
    int RunModal(ui::Form&) override;

private:
    QTextStream& err_;
    print::Dialogs& anteriores_;
    bool entregaPreview_;
};

// The host's part of a certificate run on a screen's printer component: the
// document opened before the export and closed after it, which delivers it; a run
// that fails delivers nothing.
void ImprimeNoDocumento(print::TextPrinter& rd, const std::function<void()>& exportacao);

// Installs the dialogs for its lifetime.
class InstalaDialogos {
public:
    explicit InstalaDialogos(Dialogos& d) : impressao_(d), anteriores_(ui::Dialogs::Install(&d)) {}
    ~InstalaDialogos() { ui::Dialogs::Install(anteriores_); }
    InstalaDialogos(const InstalaDialogos&) = delete;
    InstalaDialogos& operator=(const InstalaDialogos&) = delete;

private:
    print::ScopedDialogs impressao_;
    ui::Dialogs* anteriores_;
};

// A library with a certificate export bound on the library's own handle, so that
// a name both libraries carry is that library's; loading it writes nothing.
template <typename Exportacao>
class BibliotecaCertificado {
public:
    BibliotecaCertificado(const QString& arquivo, const QString& exportacao)
        : biblioteca_(LibraryFolder(), arquivo),
          imprime_(biblioteca_.Function<Exportacao>(exportacao)),
          dbSync_(biblioteca_.Function<hostabi::DBSyncFunction>(QStringLiteral("DBSync"))),
          libExit_(biblioteca_.Function<hostabi::LibExitFunction>(QStringLiteral("LibExit"))) {}

    // Binds the library to the session (hand-over and DBSync), runs `corrida`
    // with the export and releases the library whatever happens.
    void Executa(db::Connection& conexao, const std::function<void(Exportacao)>& corrida) {
        WriteHandOver(conexao, HandOver::FromSettings());
        dbSync_(nullptr, &conexao, nullptr);
        try {
            corrida(imprime_);
        } catch (...) {
            libExit_();
            throw;
        }
        libExit_();
    }

private:
    Library biblioteca_;
    Exportacao imprime_;
    hostabi::DBSyncFunction dbSync_;
    hostabi::LibExitFunction libExit_;
};

}  // namespace host
