#include "framework_xe/C_DetailGridXE.h"

#include <stdexcept>

#include "framework/C_ProtocoloRegistro.h"
#include "framework_xe/U_Global_Library.h"
#include "platform/ui/Translation.h"

namespace C_DetailGridXE {

TCF_DetailGridXE::TCF_DetailGridXE(QObject* owner) : TCF_DetailGridXE(owner, "TCF_DetailGridXE") {
    Tela.Conclui();
    Created();
}

TCF_DetailGridXE::TCF_DetailGridXE(QObject* owner, const char* className) : TF_DetailGrid5(owner, className) {
    setObjectName(QStringLiteral("CF_DetailGridXE"));
    SetBorderStyle(ui::BorderStyle::Single);
    // The protocol asks its questions from siLang_F_DetailGrid5; here they come
    // from a table of their own that no language switch or dictionary touches.
    siLang_F_DetailGrid5 = new ui::Translation(this, QStringLiteral("siLang_Perguntas"), nullptr);
    for (const auto& [chave, texto] : {std::pair{QStringLiteral("IDS_0"), QStringLiteral("Deseja excluir registro?")},
                                       std::pair{QStringLiteral("IDS_1"),
                                                 QStringLiteral("Dados alterados. Deseja gravar o registro?")}})
        siLang_F_DetailGrid5->SetText(chave, {texto, texto, texto});
    Sair1->SetShortCut(ui::TextToShortCut(QStringLiteral("Ctrl+F4")));
    Adiciona1->SetShortCut(ui::TextToShortCut(QStringLiteral("Ctrl+Ins")));
    Modifica1->SetShortCut(ui::TextToShortCut(QStringLiteral("Ctrl+Enter")));
}

void TCF_DetailGridXE::FormKeyPress(QObject*, QChar& key) { EnterToNextControl(key, ui::EnterRules{}); }

C_ProtocoloRegistro::TDireitos TCF_DetailGridXE::Direitos() {
    if (!U_Global_Library::Global_Library) throw std::runtime_error("The newer screens' library form does not exist");
    return C_ProtocoloRegistro::LeDireitos(U_Global_Library::Global_Library->DBXConnection);
}

void TCF_DetailGridXE::GravaTransacao() {
    C_ProtocoloRegistro::GravaEmTransacao(Tabela(), nullptr, [this] { Altera(); });
}

void TCF_DetailGridXE::ExcluiTransacao() { C_ProtocoloRegistro::ExcluiEmTransacao(Tabela(), nullptr); }

}  // namespace C_DetailGridXE
