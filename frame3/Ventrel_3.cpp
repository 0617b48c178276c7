#include "frame3/Ventrel_3.h"

#include <QCoreApplication>

#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/UDeDadosParaJSON.h"
#include "framework/U_Biblioteca.h"
#include "framework/U_DataModule_Library.h"

namespace Ventrel_3 {
namespace {

constexpr const char* kBiblioteca = "Ventrel_3";
std::unique_ptr<ui::Application> gApplication;
std::unique_ptr<TEstadoBiblioteca> gEstado;
// Why the start-up failed, raised by DBSync: a library cannot raise from its load.
QString gFalhaInicializacao;

// The shared dialogs' unit variables point at this library's instances while
// they live.
void EsqueceDialogos() {
    C_PesquisaGlobal::F_PesquisaGlobal = nullptr;
    C_PesquisaGlobal2::F_PesquisaGlobal2 = nullptr;
    C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
}

}  // namespace

ui::Application& Application() {
    if (!gApplication) gApplication = std::make_unique<ui::Application>(QStringLiteral("Ventrel_3"));
    return *gApplication;
}

TEstadoBiblioteca* Estado() { return gEstado.get(); }

TEstadoBiblioteca::~TEstadoBiblioteca() {
    EsqueceDialogos();
    U_Biblioteca::EsqueceErroEDados(F_Erro.data(), DataModule_Library.get());
}

void InicializaBiblioteca() {
    U_Biblioteca::ExigeAplicacao(kBiblioteca);
    auto estado = std::make_unique<TEstadoBiblioteca>();
    estado->F_PesquisaGlobal = C_PesquisaGlobal::F_PesquisaGlobal = new C_PesquisaGlobal::TF_PesquisaGlobal(&Application());
    estado->F_PesquisaGlobal2 = C_PesquisaGlobal2::F_PesquisaGlobal2 =
        new C_PesquisaGlobal2::TF_PesquisaGlobal2(&Application());
    estado->F_PesquisaGlobal5 = C_PesquisaGlobal5::F_PesquisaGlobal5 =
        new C_PesquisaGlobal5::TF_PesquisaGlobal5(&Application());
    // The application object frees this one at unload, not LibExit.
    estado->F_PesquisaGlobal5Report = C_PesquisaGlobal5Report::F_PesquisaGlobal5Report =
        new C_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(&Application());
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
    EsqueceDialogos();
    U_Biblioteca::Libera(gEstado->F_PesquisaGlobal);
    U_Biblioteca::Libera(gEstado->F_PesquisaGlobal2);
    U_Biblioteca::Libera(gEstado->F_PesquisaGlobal5);
    U_Biblioteca::LiberaErroEDados(gEstado->F_Erro, gEstado->DataModule_Library);
    gEstado.reset();
}

void CarregaBiblioteca() {
    UDeDadosParaJSON::Initialization();
    gFalhaInicializacao = U_Biblioteca::Inicializa(kBiblioteca, InicializaBiblioteca);
}

void DescarregaBiblioteca() {
    C_PesquisaGlobal5Report::F_PesquisaGlobal5Report = nullptr;
    // Forms can only be freed while the host's application still exists; at
    // process exit after it is gone they go with the process.
    gEstado.reset();
    if (QCoreApplication::instance()) gApplication.reset();
    else (void)gApplication.release();
    UDeDadosParaJSON::Finalization();
}

}  // namespace Ventrel_3
