#include "framework_xe/C_PesquisaGlobalXE.h"

#include "framework_xe/U_Global_Library.h"

namespace C_PesquisaGlobalXE {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QObject* owner) : TF_PesquisaGlobal5(owner, "TF_PesquisaGlobalXE") {
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
    // "ação" finds "Ação" in upper case: the word's accented letters change case too.
    LetrasDaCaixa = U_ClausulaPesquisa::Letras::Todas;
}

void TF_PesquisaGlobalXE::LigaBanco() { Query.SetDatabase(&U_Global_Library::ConexaoAtual()); }

}  // namespace C_PesquisaGlobalXE
