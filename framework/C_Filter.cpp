#include "framework/C_Filter.h"

#include "framework/C_ProtocoloRegistro.h"

namespace C_Filter {

namespace {

const ui::FormTable& Barra() {
    static const ui::FormTable t = {
        Telas::Botao("B_OK", "&OK"),
        Telas::Botao("B_Cancela", "&Cancela"),
    };
    return t;
}

}  // namespace

TFilter::TFilter(QObject* owner) : TFilter(owner, "TFilter") {
    Tela.Conclui();
    Created();
}

TFilter::TFilter(QObject* owner, const char* className)
    : ui::Form(owner, className),
      FBarra(C_Global_Form5::CriaPainelBarra(this)),
      Panel_ToolBar(FBarra.Panel_ToolBar),
      Bevel_Panel(FBarra.Bevel_Panel),
      Panel_TopToolBar(FBarra.Panel_TopToolBar),
      ToolBar1(FBarra.ToolBar1) {
    setObjectName(QStringLiteral("Filter"));
    Tela.Monta(Barra());
    SetCaption(QStringLiteral("Filter"));
    C_ProtocoloRegistro::LigaBotoes(*this, {{&B_OK, "B_OK"}, {&B_Cancela, "B_Cancela"}});
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    KeyPreview = true;
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    OnKeyPress = [this](QObject* s, QChar& key) { FormKeyPress(s, key); };
}

void TFilter::B_OKClick(QObject*) { Close(); }

void TFilter::B_CancelaClick(QObject*) { Close(); }

void TFilter::FormKeyPress(QObject*, QChar& key) {
    ui::EnterRules regras;
    regras.tableViewKeepsEnter = false;
    EnterToNextControl(key, regras);
}

}  // namespace C_Filter
