#include "frame2/Ventrel_2.h"

#include <QCoreApplication>
#include <array>

#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/UDeDadosParaJSON.h"
#include "framework/U_Biblioteca.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Dialogs.h"

namespace Ventrel_2 {
namespace {

constexpr const char* kBiblioteca = "Ventrel_2";
std::unique_ptr<ui::Application> gApplication;
std::unique_ptr<TEstadoBiblioteca> gEstado;
// Why the start-up failed, raised by DBSync: a library cannot raise from its load.
QString gFalhaInicializacao;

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

ui::Application& Application() {
    if (!gApplication) gApplication = std::make_unique<ui::Application>(QStringLiteral("Ventrel_2"));
    return *gApplication;
}

TEstadoBiblioteca* Estado() { return gEstado.get(); }

TEstadoBiblioteca::~TEstadoBiblioteca() {
    for (const TDialogo& d : kDialogos) d.esquece();
    U_Biblioteca::EsqueceErroEDados(F_Erro.data(), DataModule_Library.get());
}

void InicializaBiblioteca() {
    U_Biblioteca::ExigeAplicacao(kBiblioteca);
    auto estado = std::make_unique<TEstadoBiblioteca>();
    for (const TDialogo& d : kDialogos) (*estado).*d.estado = d.cria(Application());
    U_Biblioteca::CriaErroEDados(Application(), estado->F_Erro, estado->DataModule_Library);
    gEstado = std::move(estado);
    U_Biblioteca::DefineFormatoData();
}

void DBSync(db::Connection* handle) {
    U_Biblioteca::VinculaSessao(kBiblioteca, gFalhaInicializacao, Application(), gEstado ? gEstado->F_Erro : nullptr,
                                gEstado ? gEstado->DataModule_Library.get() : nullptr, handle);
}

void LibExit() {
    if (!gEstado) return;
    for (const TDialogo& d : kDialogos) {
        d.esquece();
        U_Biblioteca::Libera((*gEstado).*d.estado);
    }
    U_Biblioteca::LiberaErroEDados(gEstado->F_Erro, gEstado->DataModule_Library);
    gEstado.reset();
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

void CarregaBiblioteca() {
    UDeDadosParaJSON::Initialization();
    gFalhaInicializacao = U_Biblioteca::Inicializa(kBiblioteca, InicializaBiblioteca);
}

void DescarregaBiblioteca() {
    // Forms can only be freed while the host's application still exists; at
    // process exit after it is gone they go with the process.
    gEstado.reset();
    if (QCoreApplication::instance()) gApplication.reset();
    else (void)gApplication.release();
    UDeDadosParaJSON::Finalization();
}

}  // namespace Ventrel_2
