#include "framework_xe/C_PesquisaGlobalXE.h"

#include <stdexcept>

#include "framework_xe/U_Global_Library.h"

namespace C_PesquisaGlobalXE {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QObject* owner) : TF_PesquisaGlobal5(owner, "TF_PesquisaGlobalXE") {
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
    // "ação" finds "Ação" in upper case: the word's accented letters change case too.
    LetrasDaCaixa = U_ClausulaPesquisa::Letras::Todas;
}

void TF_PesquisaGlobalXE::LigaBanco() {
    if (!U_Global_Library::Global_Library) throw std::runtime_error("The newer screens' library form does not exist");
    Query.SetDatabase(&U_Global_Library::Global_Library->DBXConnection);
}

}  // namespace C_PesquisaGlobalXE
