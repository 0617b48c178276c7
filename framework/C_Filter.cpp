#include "framework/C_Filter.h"

#include "framework/C_ProtocoloRegistro.h"

namespace C_Filter {

TFilter::TFilter(QObject* owner) : TFilter(owner, "TFilter") { Created(); }

TFilter::TFilter(QObject* owner, const char* className)
    : ui::Form(owner, className),
      FBarra(C_Global_Form5::CriaPainelBarra(this)),
      Panel_ToolBar(FBarra.Panel_ToolBar),
      Bevel_Panel(FBarra.Bevel_Panel),
      Panel_TopToolBar(FBarra.Panel_TopToolBar),
      ToolBar1(FBarra.ToolBar1),
      B_OK(C_ProtocoloRegistro::Botao(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), {})),
      B_Cancela(C_ProtocoloRegistro::Botao(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {})) {
    setObjectName(QStringLiteral("Filter"));
    SetCaption(QStringLiteral("Filter"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    KeyPreview = true;
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    OnKeyPress = [this](QObject* s, QChar& key) { FormKeyPress(s, key); };
    resize(420, 300);
}

void TFilter::B_OKClick(QObject*) { Close(); }

void TFilter::B_CancelaClick(QObject*) { Close(); }

void TFilter::FormKeyPress(QObject*, QChar& key) {
    ui::EnterRules regras;
    regras.tableViewKeepsEnter = false;
    EnterToNextControl(key, regras);
}

}  // namespace C_Filter
