/*
 * Drives the life of the library's shared state and its search dialogs, and forwards the host's
 * calls to them. At load, InicializaBiblioteca builds the dialogs listed in kDialogos and hands
 * the filled state to gBiblioteca, through which Estado and DBSync then work. LibExit undoes this,
 * dialogs first and state last.
 */
#include "frame2/Ventrel_2.h"

#include <array>

#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_Biblioteca.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_ExibeFormulario.h"
#include "framework/U_TARVO.h"
#include "framework_xe/C_PesquisaGlobalXE.h"
#include "platform/ui/Dialogs.h"

namespace Ventrel_2 {
namespace {

constinit U_Biblioteca::TBiblioteca<TEstadoBiblioteca> gBiblioteca("Ventrel_2");

// The search dialogs: created at start-up into their units' variables and the
// state, freed by LibExit, both in this table's order.
struct TDialogo {
    QPointer<ui::Form> TEstadoBiblioteca::*estado;
    ui::Form* (*cria)(ui::Application&);
};

template <class TForm, TForm*& variavel>
ui::Form* Cria(ui::Application& aplicacao) {
    // The assignment yields the pointer it stores, so the unit's variable and the state's field
    // name the same form.
    return variavel = new TForm(&aplicacao);
}

const std::array kDialogos{
    TDialogo{&TEstadoBiblioteca::F_PesquisaGlobal, &Cria<C_PesquisaGlobal::TF_PesquisaGlobal, C_PesquisaGlobal::F_PesquisaGlobal>},
    TDialogo{&TEstadoBiblioteca::F_PesquisaGlobal2, &Cria<C_PesquisaGlobal2::TF_PesquisaGlobal2, C_PesquisaGlobal2::F_PesquisaGlobal2>},
    TDialogo{&TEstadoBiblioteca::F_PesquisaGlobal5, &Cria<C_PesquisaGlobal5::TF_PesquisaGlobal5, C_PesquisaGlobal5::F_PesquisaGlobal5>},
    TDialogo{&TEstadoBiblioteca::F_PesquisaGlobalXE, &Cria<C_PesquisaGlobalXE::TF_PesquisaGlobalXE, C_PesquisaGlobalXE::F_PesquisaGlobalXE>},
};

}  // namespace

ui::Application& Application() { return gBiblioteca.Aplicacao(); }

TEstadoBiblioteca* Estado() { return gBiblioteca.Estado(); }

void InicializaBiblioteca() {
    U_Biblioteca::ExigeAplicacao("Ventrel_2");
    auto estado = std::make_unique<TEstadoBiblioteca>();
    // The state is filled while still local: if a dialog's constructor throws, Inicia is not
    // reached.
    for (const TDialogo& d : kDialogos) (*estado).*d.estado = d.cria(Application());
    gBiblioteca.Inicia(std::move(estado));
}

void DBSync(db::Connection* handle) { gBiblioteca.Vincula(handle); }

void LibExit() {
    TEstadoBiblioteca* estado = Estado();
    // A repeated call finds no state and does nothing.
    if (!estado) return;
    U_Biblioteca::EsqueceDialogos();
    // Cleared before the loop frees the form, so the variable never dangles.
    C_PesquisaGlobalXE::F_PesquisaGlobalXE = nullptr;
    for (const TDialogo& d : kDialogos) U_Biblioteca::Libera((*estado).*d.estado);
    // Must come last: the loop above still reads through `estado`.
    gBiblioteca.Encerra();
}

void ExibeFormulario(ui::Form* form, bool modal) {
    U_ExibeFormulario::ExibeFormulario(form, modal, U_TARVO::RelogioServidorConfere());
}

void CarregaBiblioteca() { gBiblioteca.Carrega(InicializaBiblioteca); }

void DescarregaBiblioteca() { gBiblioteca.Descarrega(); }

}  // namespace Ventrel_2
