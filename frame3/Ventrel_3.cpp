#include "frame3/Ventrel_3.h"

#include "entities/U_Entidade2.h"
#include "entities/U_Entidade2_AssessorPecuario.h"
#include "entities/U_Entidade2_Cooperado.h"
#include "entities/U_Entidade2_Pecuarista.h"
#include "entities/U_Entidade2_Terceiro.h"
#include "entities/U_Entidade2_Representante.h"
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_Entidade2_Fornecedor.h"
#include "entities/U_IQZDCep.h"
#include "entities/WS_PamCard.h"
#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/U_Biblioteca.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_ExibeFormulario.h"
#include "framework/U_TARVO.h"

namespace Ventrel_3 {
namespace {

constinit U_Biblioteca::TBiblioteca<TEstadoBiblioteca> gBiblioteca("Ventrel_3");

}  // namespace

ui::Application& Application() { return gBiblioteca.Aplicacao(); }

TEstadoBiblioteca* Estado() { return gBiblioteca.Estado(); }

void InicializaBiblioteca() {
    U_Biblioteca::ExigeAplicacao("Ventrel_3");
    auto estado = std::make_unique<TEstadoBiblioteca>();
    estado->F_PesquisaGlobal = C_PesquisaGlobal::F_PesquisaGlobal = new C_PesquisaGlobal::TF_PesquisaGlobal(&Application());
    estado->F_PesquisaGlobal2 = C_PesquisaGlobal2::F_PesquisaGlobal2 =
        new C_PesquisaGlobal2::TF_PesquisaGlobal2(&Application());
    estado->F_PesquisaGlobal5 = C_PesquisaGlobal5::F_PesquisaGlobal5 =
        new C_PesquisaGlobal5::TF_PesquisaGlobal5(&Application());
    // The application object frees this one at unload, not LibExit.
    estado->F_PesquisaGlobal5Report = C_PesquisaGlobal5Report::F_PesquisaGlobal5Report =
        new C_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(&Application());
    gBiblioteca.Inicia(std::move(estado));
    U_Entidade2_Cliente::RegistraFormulario();
    U_Entidade2_AssessorPecuario::RegistraFormulario();
    U_Entidade2_Fornecedor::RegistraFormulario();
    U_Entidade2_Cooperado::RegistraFormulario();
    U_Entidade2_Pecuarista::RegistraFormulario();
    U_Entidade2_Terceiro::RegistraFormulario();
    U_Entidade2_Representante::RegistraFormulario();
}

void DBSync(db::Connection* handle) { gBiblioteca.Vincula(handle); }

void LibExit() {
    TEstadoBiblioteca* estado = Estado();
    if (!estado) return;
    U_Biblioteca::EsqueceDialogos();
    U_Biblioteca::Libera(estado->F_PesquisaGlobal);
    U_Biblioteca::Libera(estado->F_PesquisaGlobal2);
    U_Biblioteca::Libera(estado->F_PesquisaGlobal5);
    // The role forms' units registered their forms at start-up.
    U_Entidade2_Detalhe::EsqueceFormulariosPapel();
    gBiblioteca.Encerra();
}

void ex_entidade2(bool modal) {
    using U_Entidade2::F_Entidade2;
    F_Entidade2 = new U_Entidade2::TF_Entidade2(&Application());
    U_ExibeFormulario::ExibeFormulario(F_Entidade2, modal, U_TARVO::RelogioServidorConfere());
}

// The units' initialisation the start-up block comes after: the postal-code
// service's interface and types, which the entity screens' look-ups call, and the
// freight payment-card service's, which the carrier form's card commands call.
static void InicializaUnidades() {
    U_IQZDCep::RegistraInterfaces();
    WS_PamCard::RegistraInterfaces();
    InicializaBiblioteca();
}

void CarregaBiblioteca() { gBiblioteca.Carrega(InicializaUnidades); }

void DescarregaBiblioteca() {
    C_PesquisaGlobal5Report::F_PesquisaGlobal5Report = nullptr;
    gBiblioteca.Descarrega();
}

}  // namespace Ventrel_3
