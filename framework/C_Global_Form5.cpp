#include "framework/C_Global_Form5.h"

namespace C_Global_Form5 {

TPainelBarra CriaPainelBarra(QWidget* dono) {
    TPainelBarra b;
    b.Panel_ToolBar = new ui::Panel(dono, QStringLiteral("Panel_ToolBar"));
    b.Bevel_Panel = new ui::Bevel(b.Panel_ToolBar, QStringLiteral("Bevel_Panel"));
    b.Panel_TopToolBar = new ui::Panel(b.Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    b.ToolBar1 = new ui::ToolBar(b.Panel_TopToolBar, QStringLiteral("ToolBar1"));
    b.Panel_ToolBar->SetAlign(ui::Align::Top);
    b.Panel_ToolBar->SetColor(Qt::white);
    b.Panel_ToolBar->SetBevelOuter(ui::BevelCut::None);
    // Room for a button of the form's font with a margin above and below it.
    b.Panel_ToolBar->setFixedHeight(3 * b.Panel_ToolBar->fontMetrics().height());
    b.Bevel_Panel->SetAlign(ui::Align::Bottom);
    b.Bevel_Panel->setFixedHeight(2 * b.Bevel_Panel->lineWidth());
    b.Panel_TopToolBar->SetAlign(ui::Align::Client);
    b.Panel_TopToolBar->SetBevelOuter(ui::BevelCut::None);
    b.ToolBar1->SetAlign(ui::Align::Client);
    return b;
}

TF_Global_Form5::TF_Global_Form5(QObject* owner) : TF_Global_Form5(owner, "TF_Global_Form5") {
    Tela.Conclui();
    Created();
}

TF_Global_Form5::TF_Global_Form5(QObject* owner, const char* className)
    : ui::Form(owner, className),
      FBarra(CriaPainelBarra(this)),
      Panel_ToolBar(FBarra.Panel_ToolBar),
      Bevel_Panel(FBarra.Bevel_Panel),
      Panel_TopToolBar(FBarra.Panel_TopToolBar),
      ToolBar1(FBarra.ToolBar1),
      Panel_Separator_1(new ui::Panel(ToolBar1, QStringLiteral("Panel_Separator_1"))) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    Panel_Separator_1->SetBevelOuter(ui::BevelCut::None);
    Panel_Separator_1->setFixedWidth(Panel_Separator_1->fontMetrics().averageCharWidth());
}

}  // namespace C_Global_Form5
