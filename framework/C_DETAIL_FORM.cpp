#include "framework/C_DETAIL_FORM.h"

#include "framework/C_ProtocoloRegistro.h"

namespace C_DETAIL_FORM {

TDetail_Form::TDetail_Form(QObject* owner) : TDetail_Form(owner, "TDetail_Form") { Created(); }

TDetail_Form::TDetail_Form(QObject* owner, const char* className)
    : ui::Form(owner, className),
      FBarra(C_Global_Form5::CriaPainelBarra(this)),
      Panel_ToolBar(FBarra.Panel_ToolBar),
      Bevel_Panel(FBarra.Bevel_Panel),
      Panel_TopToolBar(FBarra.Panel_TopToolBar),
      ToolBar1(FBarra.ToolBar1),
      B_OK(C_ProtocoloRegistro::Botao(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"),
                                      QStringLiteral("Grava e insere um novo registro"))),
      B_Sair(C_ProtocoloRegistro::Botao(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Cancela"),
                                        QStringLiteral("Fechar a tela"))) {
    setObjectName(QStringLiteral("Detail_Form"));
    SetCaption(QStringLiteral("Detail_Form"));
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    resize(420, 300);
}

void TDetail_Form::B_SairClick(QObject*) { Close(); }

}  // namespace C_DETAIL_FORM
