// Finding components by name and by class name, as the record forms' read-only lock
// and the screens do.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

// A screen's own descendant of a speed button reports its own class name.
struct ColorButton : ui::SpeedButton {
    ColorButton(QWidget* parent, const QString& name) : ui::SpeedButton(parent, name) { SetClassName("TColorButton"); }
};

TEST(ComponentLookup, ByNameIgnoringCaseAndByExactClassNameInCreationOrder) {
    auto* f = new ui::Form(nullptr, "TF_DetailGrid5");
    auto* panel = new ui::Panel(f, "Panel_ToolBar");
    auto* bar = new ui::ToolBar(panel, "ToolBar1");
    new ui::SpeedButton(bar, "B_Novo", "&Novo");
    new ui::SpeedButton(bar, "B_Grava", "&Grava");
    new ColorButton(bar, "B_Cor");
    new ui::SpeedButton(bar, "B_Sair", "&Sair");
    auto* menu = new ui::PopupMenu(f, "PopupMenu1");
    menu->Add("Novo1", "&Novo", "Ins");
    menu->Add("N1", "-");
    auto* pages = new ui::PageControl(f, "PageControl1");
    new ui::Edit(new ui::TabSheet(pages, "TabSheet1", "Dados"), "dbeNome");
    auto* owned = new ui::Form(f);
    owned->setObjectName("F_Sub");
    new ui::SpeedButton(owned, "B_Interno");

    EXPECT_EQ(f->ClassName(), "TF_DetailGrid5");
    EXPECT_EQ(f->FindComponent("b_grava")->Name(), "B_Grava");
    EXPECT_NE(f->Find<ui::Edit>("DBENOME"), nullptr);
    EXPECT_EQ(f->Find<ui::Edit>("B_Grava"), nullptr) << "wrong class";
    EXPECT_EQ(f->FindComponent("Inexistente"), nullptr);

    QStringList buttons;
    for (ui::Component* c : f->ComponentsOfClass("TSpeedButton")) buttons << c->Name();
    EXPECT_EQ(buttons, QStringList({"B_Novo", "B_Grava", "B_Sair"})) << "descendants and owned forms' parts excluded";
    QStringList items;
    for (ui::Component* c : f->ComponentsOfClass("TMenuItem")) items << c->Name();
    EXPECT_EQ(items, QStringList({"Novo1", "N1"}));
    EXPECT_EQ(f->FindComponent("F_Sub"), owned);
    EXPECT_EQ(f->FindComponent("B_Interno"), nullptr);

    const struct {
        const char* name;
        const char* cls;
    } classes[] = {{"Panel_ToolBar", "TPanel"}, {"ToolBar1", "TToolBar"}, {"PopupMenu1", "TPopupMenu"},
                   {"PageControl1", "TPageControl"}, {"TabSheet1", "TTabSheet"}, {"dbeNome", "TEdit"},
                   {"B_Cor", "TColorButton"}};
    for (const auto& c : classes) EXPECT_EQ(ui::ClassNameOf(f->FindComponent(c.name)->Object()), c.cls) << c.name;
    f->Free();
}

TEST(ComponentLookup, ToolBarLinesUpVisibleButtonsWithoutGaps) {
    auto* f = new ui::Form;
    auto* bar = new ui::ToolBar(f, "ToolBar1");
    bar->SetBounds(0, 0, 400, 30);
    auto* a = new ui::SpeedButton(bar, "A", "Aaaa");
    auto* b = new ui::SpeedButton(bar, "B", "Bbbb");
    auto* c = new ui::SpeedButton(bar, "C", "Cccc");
    b->SetVisible(false);
    bar->Realign();
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(c->x(), a->width());
    f->Free();
}

}  // namespace
