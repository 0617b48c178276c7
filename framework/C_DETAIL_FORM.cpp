#include "framework/C_DETAIL_FORM.h"

#include "framework/C_ProtocoloRegistro.h"

namespace C_DETAIL_FORM {

namespace {

const ui::FormTable& Barra() {
    static const ui::FormTable t = {
        Telas::Botao("B_OK", "&OK", "Grava e insere um novo registro"),
        Telas::Botao("B_Sair", "&Cancela", "Fechar a tela"),
    };
    return t;
}

}  // namespace

TDetail_Form::TDetail_Form(QObject* owner) : TDetail_Form(owner, "TDetail_Form") {
    Tela.Conclui();
    Created();
}

TDetail_Form::TDetail_Form(QObject* owner, const char* className)
    : ui::Form(owner, className),
      FBarra(C_Global_Form5::CriaPainelBarra(this)),
      Panel_ToolBar(FBarra.Panel_ToolBar),
      Bevel_Panel(FBarra.Bevel_Panel),
      Panel_TopToolBar(FBarra.Panel_TopToolBar),
      ToolBar1(FBarra.ToolBar1) {
    setObjectName(QStringLiteral("Detail_Form"));
    Tela.Monta(Barra());
    SetCaption(QStringLiteral("Detail_Form"));
    C_ProtocoloRegistro::LigaBotoes(*this, {{&B_OK, "B_OK"}, {&B_Sair, "B_Sair"}});
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
}

void TDetail_Form::B_SairClick(QObject*) { Close(); }

}  // namespace C_DETAIL_FORM
