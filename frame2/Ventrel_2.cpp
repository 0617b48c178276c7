#include "frame2/Ventrel_2.h"

#include <array>

#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_Biblioteca.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Dialogs.h"

namespace Ventrel_2 {
namespace {

constinit U_Biblioteca::TBiblioteca<TEstadoBiblioteca> gBiblioteca("Ventrel_2");

// A shared search dialog: created at start-up into its unit's variable and the
// state, freed by LibExit, both in this table's order.
struct TDialogo {
    QPointer<ui::Form> TEstadoBiblioteca::*estado;
    ui::Form* (*cria)(ui::Application&);
    void (*esquece)();
};

template <class TForm, TForm*& variavel>
ui::Form* Cria(ui::Application& aplicacao) {
    return variavel = new TForm(&aplicacao);
}

template <class TForm, TForm*& variavel>
void Esquece() {
    variavel = nullptr;
}

template <class TForm, TForm*& variavel>
constexpr TDialogo Dialogo(QPointer<ui::Form> TEstadoBiblioteca::*estado) {
    return {estado, &Cria<TForm, variavel>, &Esquece<TForm, variavel>};
}

// The newer family's search dialog joins after F_PesquisaGlobal5 when it exists.
const std::array kDialogos{
    Dialogo<C_PesquisaGlobal::TF_PesquisaGlobal, C_PesquisaGlobal::F_PesquisaGlobal>(&TEstadoBiblioteca::F_PesquisaGlobal),
    Dialogo<C_PesquisaGlobal2::TF_PesquisaGlobal2, C_PesquisaGlobal2::F_PesquisaGlobal2>(&TEstadoBiblioteca::F_PesquisaGlobal2),
    Dialogo<C_PesquisaGlobal5::TF_PesquisaGlobal5, C_PesquisaGlobal5::F_PesquisaGlobal5>(&TEstadoBiblioteca::F_PesquisaGlobal5),
};

}  // namespace

ui::Application& Application() { return gBiblioteca.Aplicacao(); }

TEstadoBiblioteca* Estado() { return gBiblioteca.Estado(); }

TEstadoBiblioteca::~TEstadoBiblioteca() {
    for (const TDialogo& d : kDialogos) d.esquece();
    U_Biblioteca::EsqueceErroEDados(F_Erro.data(), DataModule_Library.get());
}

void InicializaBiblioteca() {
    U_Biblioteca::ExigeAplicacao("Ventrel_2");
    auto estado = std::make_unique<TEstadoBiblioteca>();
    for (const TDialogo& d : kDialogos) (*estado).*d.estado = d.cria(Application());
    gBiblioteca.Inicia(std::move(estado));
}

void DBSync(db::Connection* handle) { gBiblioteca.Vincula(handle); }

void LibExit() {
    TEstadoBiblioteca* estado = Estado();
    if (!estado) return;
    for (const TDialogo& d : kDialogos) {
        d.esquece();
        U_Biblioteca::Libera((*estado).*d.estado);
    }
    gBiblioteca.Encerra();
}

void ExibeFormulario(ui::Form* form, bool modal) {
    const bool relogiosConferem = U_TARVO::RelogioServidorConfere();
    if (!modal) {
        form->Show();
        return;
    }
    if (relogiosConferem)
        form->ShowModal();
    else
        ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), ui::MsgDlgType::Warning,
                       ui::mbOK);
    form->Free();
}

void CarregaBiblioteca() { gBiblioteca.Carrega(InicializaBiblioteca); }

void DescarregaBiblioteca() { gBiblioteca.Descarrega(); }

}  // namespace Ventrel_2
