#include "framework/C_Global_Form5.h"

namespace C_Global_Form5 {

TF_Global_Form5::TF_Global_Form5(QObject* owner) : TF_Global_Form5(owner, "TF_Global_Form5") { Created(); }

TF_Global_Form5::TF_Global_Form5(QObject* owner, const char* className)
    : ui::Form(owner, className),
      Panel_ToolBar(new ui::Panel(this, QStringLiteral("Panel_ToolBar"))),
      Bevel_Panel(new ui::Bevel(Panel_ToolBar, QStringLiteral("Bevel_Panel"))),
      Panel_TopToolBar(new ui::Panel(Panel_ToolBar, QStringLiteral("Panel_TopToolBar"))),
      ToolBar1(new ui::ToolBar(Panel_TopToolBar, QStringLiteral("ToolBar1"))),
      Panel_Separator_1(new ui::Panel(ToolBar1, QStringLiteral("Panel_Separator_1"))) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    Panel_ToolBar->SetAlign(ui::Align::Top);
    Panel_ToolBar->SetColor(Qt::white);
    Panel_ToolBar->SetBevelOuter(ui::BevelCut::None);
    Panel_ToolBar->setFixedHeight(44);
    Bevel_Panel->SetAlign(ui::Align::Bottom);
    Bevel_Panel->setFixedHeight(2);
    Panel_TopToolBar->SetAlign(ui::Align::Client);
    Panel_TopToolBar->SetBevelOuter(ui::BevelCut::None);
    ToolBar1->SetAlign(ui::Align::Client);
    Panel_Separator_1->SetBevelOuter(ui::BevelCut::None);
    Panel_Separator_1->setFixedWidth(8);
    resize(640, 420);
}

}  // namespace C_Global_Form5
