#pragma once
// The frame of the library Ventrel_2: its start-up at load, the binding to the
// host's database session (DBSync), its release (LibExit) and the one way its form
// openers show the form they create (ExibeFormulario). Everything the library
// creates for its life lives in one state object, created by the start-up and
// released by LibExit; the library's application object stays until the library
// is unloaded and frees what non-modal openings left open.
#include "framework/U_Biblioteca.h"

namespace Ventrel_2 {

// The library's shared objects, with the newer family's search dialog.
struct TEstadoBiblioteca : U_Biblioteca::TEstadoComum {
    QPointer<ui::Form> F_PesquisaGlobalXE;
};

// The library's own application object (load to unload).
ui::Application& Application();
// The state between start-up and LibExit; null outside.
TEstadoBiblioteca* Estado();

// Run once at load after the units' initialisation. A failure is kept and raised
// by the next DBSync (nothing can be raised out of a library's load).
void InicializaBiblioteca();
// The host's connection (the export's hostabi::DatabaseHandle).
void DBSync(db::Connection* handle);
void LibExit();

// Shows a form an opener has just created. Both clocks are read first, whatever
// `modal` says (a failure of the server's propagates and leaves the form alive).
// Modal: the form is shown only when the clocks agree within 3 hours, else a
// warning is; either way it is freed before the call returns. Not modal: the form
// is shown and stays, owned by the application object.
void ExibeFormulario(ui::Form* form, bool modal);

// A form opener: creates the form through the application object into its form
// variable (each call a new instance) and shows it with ExibeFormulario.
template <class TForm>
void AbreFormulario(TForm*& variavel, bool modal) {
    variavel = new TForm(&Application());
    ExibeFormulario(variavel, modal);
}

// Load and unload of the shared object: the units' initialisation and the
// start-up block; the units' finalisation and the application object.
void CarregaBiblioteca();
void DescarregaBiblioteca();

}  // namespace Ventrel_2
