#pragma once
// The frame of the library Ventrel: its start-up at load, its own connection to
// the host's database (DBSyncXE, from the host's name=value text), the current
// company (SetEmpresa), its release (LibExit) and the one way its form openers
// show the form they create (ExibeFormulario). Everything the library creates for
// its life lives in one state object, created by the start-up and released by
// LibExit; the library's application object stays until the library is unloaded
// and frees the forms non-modal openings left open.
//
// Unlike the two other libraries, Ventrel installs no exception handler of its
// own: an error escaping a handler of its screens is shown untranslated in the
// application object's standard error box, and the exports let every error
// reach the host.
#include <QByteArrayView>
#include <QPointer>
#include <QString>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace U_Global_Library {
class TGlobal_Library;
}

namespace Ventrel {

// The library-wide objects, each named by its unit's global while it lives.
struct TEstadoBiblioteca {
    QPointer<U_Global_Library::TGlobal_Library> Global_Library;
    QPointer<ui::Form> F_PesquisaGlobalXE;
    // The multiple-selection search dialog: no screen of the library opens it; it
    // waits for a caller of its Open.
    QPointer<ui::Form> F_PesquisaGlobal7Report;
    TEstadoBiblioteca();
    // Released without LibExit (the unload), it forgets the unit globals that
    // name its objects; the application object frees the objects themselves.
    ~TEstadoBiblioteca();
};

// The library's own application object (load to unload).
ui::Application& Application();
// The state between start-up and LibExit; null outside.
TEstadoBiblioteca* Estado();

// What DBSyncXE reads of the host's connection text: one NAME=VALUE per line,
// names in any letter case but not trimmed, the value everything after the first
// '=', the first line of a name counting. A missing name reads as empty.
struct TTextoConexao {
    QString servidor;  // "SERVER NAME"
    QString usuario;   // "USER NAME"
    QString senha;     // "PASSWORD": handed to the connection and nothing else
    QString empresa;   // "DEFAULT COMPANY"
};
TTextoConexao LeTextoConexao(const QString& texto);
// The host's zero-terminated text in the workstation's code page (the setting
// Ventrel/CodePage, Windows-1252 unless set).
QString DecodificaTextoConexao(QByteArrayView bytes);
// The workstation's code page, as the setting names it.
QString PaginaDeCodigo();

// Run once at load after the units' initialisation. A failure is kept and raised
// by the next DBSyncXE (nothing can be raised out of a library's load).
void InicializaBiblioteca();
// Opens Global_Library's connection (closing an open one first) from the text.
void DBSyncXE(const char* texto);
// Makes the company current on the library's connection.
void SetEmpresa(double empresa);
void LibExit();

// Shows a form an opener has just created. Both clocks are read first, whatever
// `modal` says (a failure of the server's propagates and leaves the form alive).
// Modal: the form is shown only when the clocks agree within 3 hours, else a
// warning is; either way it is freed before the call returns. Not modal: the form
// is shown and stays, owned by the application object.
void ExibeFormulario(ui::Form* form, bool modal);
// The opener of the register export form.
void Ex_F_ApuracaoRegistroTransacaoCommodities(bool modal);

// Load and unload of the shared object.
void CarregaBiblioteca();
void DescarregaBiblioteca();

}  // namespace Ventrel
