#pragma once
// The frame of the library Ventrel_3: its start-up at load, the binding to the
// host's database session (DBSync) and its release (LibExit). Everything the
// library creates for its life lives in one state object, created by the
// start-up and released by LibExit; the library's application object stays until
// the library is unloaded, as it owns the multiple-selection search dialog.
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace U_DataModule_Library {
class TDataModule_Library;
}
namespace db {
class Connection;
}
namespace C_Erro {
class TF_Erro;
}

namespace Ventrel_3 {

// The library's shared objects. The forms belong to the application object;
// the state only points at them and frees them in LibExit's order.
struct TEstadoBiblioteca {
    QPointer<ui::Form> F_PesquisaGlobal;
    QPointer<ui::Form> F_PesquisaGlobal2;
    QPointer<ui::Form> F_PesquisaGlobal5;
    QPointer<ui::Form> F_PesquisaGlobal5Report;
    QPointer<C_Erro::TF_Erro> F_Erro;
    std::unique_ptr<U_DataModule_Library::TDataModule_Library> DataModule_Library;
    ~TEstadoBiblioteca();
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

// Load and unload of the shared object: the units' initialisation and the
// start-up block; the units' finalisation and the application object.
void CarregaBiblioteca();
void DescarregaBiblioteca();

}  // namespace Ventrel_3
