#include "framework/C_Filter5.h"

#include "framework/C_ProtocoloRegistro.h"
#include "platform/ui/Dialogs.h"

namespace C_Filter5 {

namespace {

const ui::FormTable& Barra() {
    static const ui::FormTable t = {
        Telas::Botao("SpeedButton2", "&OK"),
        Telas::Botao("SpeedButton1", "&Cancela"),
    };
    return t;
}

}  // namespace

TFilter5::TFilter5(QObject* owner) : TFilter5(owner, "TFilter5") {
    Tela.Conclui();
    Created();
}

TFilter5::TFilter5(QObject* owner, const char* className)
    : ui::Form(owner, className),
      FBarra(C_Global_Form5::CriaPainelBarra(this)),
      Panel_ToolBar(FBarra.Panel_ToolBar),
      Bevel_Panel(FBarra.Bevel_Panel),
      Panel_TopToolBar(FBarra.Panel_TopToolBar),
      ToolBar1(FBarra.ToolBar1) {
    setObjectName(QStringLiteral("Filter5"));
    Tela.Monta(Barra());
    SetCaption(QStringLiteral("Filter5"));
    C_ProtocoloRegistro::LigaBotoes(*this, {{&SpeedButton2, "SpeedButton2"}, {&SpeedButton1, "SpeedButton1"}});
    KeyPreview = true;
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](QObject* s, QChar& key) { FormKeyPress(s, key); };
}

void TFilter5::SpeedButton2Click(QObject*) {
    SetActiveControl(nullptr);
    SetModalResult(ui::mrOk);
}

void TFilter5::SpeedButton1Click(QObject*) {
    SetActiveControl(nullptr);
    SetModalResult(ui::mrCancel);
}

void TFilter5::FormKeyPress(QObject*, QChar& key) {
    ui::EnterRules regras;
    regras.memoKeepsEnter = false;
    regras.tableViewKeepsEnter = false;
    regras.needsFocusedControl = true;
    regras.ignoreFocusErrors = true;
    EnterToNextControl(key, regras);
}

}  // namespace C_Filter5
