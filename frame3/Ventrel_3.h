#pragma once
// The frame of the library Ventrel_3: its start-up at load, the binding to the
// host's database session (DBSync) and its release (LibExit). Everything the
// library creates for its life lives in one state object, created by the
// start-up and released by LibExit; the library's application object stays until
// the library is unloaded, as it owns the multiple-selection search dialog.
#include "framework/U_Biblioteca.h"

namespace Ventrel_3 {

// The library's shared objects, with the report search dialog that the
// application object frees at unload, not LibExit.
struct TEstadoBiblioteca : U_Biblioteca::TEstadoComum {
    QPointer<ui::Form> F_PesquisaGlobal5Report;
};

// The library's own application object (load to unload).
ui::Application& Application();
// The state between start-up and LibExit; null outside.
TEstadoBiblioteca* Estado();

// Run once at load after the units' initialisation. A failure is kept and
// raised by the next DBSync (nothing can be raised out of a library's load).
void InicializaBiblioteca();
// The host's connection (the export's hostabi::DatabaseHandle).
void DBSync(db::Connection* handle);
void LibExit();

// The entity registry opener: the list into U_Entidade2::F_Entidade2, shown as
// the libraries' openers show their forms (both clocks read first; modal: shown
// only when they agree, and freed; not modal: shown and left alive).
void ex_entidade2(bool modal);

// Load and unload of the shared object: the units' initialisation and the
// start-up block; the units' finalisation and the application object.
void CarregaBiblioteca();
void DescarregaBiblioteca();

}  // namespace Ventrel_3
