#include "framework_xe/C_Single_FormXE.h"

#include "framework/C_ProtocoloRegistro.h"
#include "framework_xe/U_PainelFiltro.h"

namespace C_Single_FormXE {

namespace {

const ui::FormTable& Barra() {
    static const ui::FormTable t = {Telas::Botao("B_Sair", "&Sair", QStringLiteral("Fechar a janela"))};
    return t;
}

}  // namespace

TCF_Single_FormXE::TCF_Single_FormXE(QObject* owner) : TCF_Single_FormXE(owner, "TCF_Single_FormXE") {
    Tela.Conclui();
    Created();
}

TCF_Single_FormXE::TCF_Single_FormXE(QObject* owner, const char* className)
    : TCF_Global_FormXE(owner, className),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Localizar(PopupMenu1->Add(QStringLiteral("Localizar"), QStringLiteral("Localizar"), QStringLiteral("F9"))),
      LimparFiltro(PopupMenu1->Add(QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"), QStringLiteral("F10"))),
      Sair1(PopupMenu1->Add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Ctrl+F4"))) {
    setObjectName(QStringLiteral("CF_Single_FormXE"));
    Tela.Monta(Barra());
    C_ProtocoloRegistro::LigaBotoes(*this, {{&B_Sair, "B_Sair"}});
    SetPopupMenu(PopupMenu1);
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
}

void TCF_Single_FormXE::B_SairClick(QObject*) { Close(); }

void TCF_Single_FormXE::Sair1Click(QObject*) { B_Sair->Click(); }

void TCF_Single_FormXE::FormCreate(QObject*) { U_PainelFiltro::LigaMenu(*this, *Localizar, *LimparFiltro); }

}  // namespace C_Single_FormXE
