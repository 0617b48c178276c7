// The single form's keyboard: Esc closes through its menu, Enter moves on except
// in a memo, and showing it records its name.
#include <gtest/gtest.h>

#include "framework/C_Form5.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace {

struct Screen : C_Form5::TF_Single_Form5 {
    ui::Edit* codigo = new ui::Edit(this, "Codigo");
    ui::Memo* obs = new ui::Memo(this, "Obs");
    ui::Edit* nome = new ui::Edit(this, "Nome");
    Screen() : TF_Single_Form5(nullptr, "TF_Tela") {
        setObjectName("F_Tela");
        codigo->SetBounds(8, 60, 100, 24);
        obs->SetBounds(8, 90, 100, 60);
        nome->SetBounds(8, 160, 100, 24);
        Created();
    }
};

// No dialog is expected: any would fail the test instead of opening.
ui::ScriptedDialogs::FailureReporter FailOnDialog() {
    return [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
}

TEST(TF_Single_Form5, EnterMovesOnButAMemoKeepsItAndEscCloses) {
    ui::ScriptedDialogs dialogs(FailOnDialog());
    auto* f = new Screen;
    ui::FormDriver driver(*f);
    driver.Show();
    EXPECT_EQ(C_Form5::NomeFormularioAtivo, "F_Tela");
    EXPECT_EQ(f->Caption(), "<Inserir um Título>");
    driver.Focus("Codigo");
    driver.Press(Qt::Key_Return);
    EXPECT_EQ(driver.FocusedName(), "Obs");
    driver.Press(Qt::Key_Return);
    EXPECT_EQ(driver.FocusedName(), "Obs") << "a memo keeps Enter";
    driver.Focus("Nome");
    driver.Press(Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible()) << "Esc clicks Sair";
    f->Free();
}

TEST(TF_Single_Form5, SairClosesTheForm) {
    ui::ScriptedDialogs dialogs(FailOnDialog());
    auto* f = new C_Form5::TF_Single_Form5;
    ui::FormDriver driver(*f);
    driver.Show();
    EXPECT_EQ(f->B_Sair->Hint(), "Fechar a tela");
    driver.Click("B_Sair");
    EXPECT_FALSE(f->isVisible());
    f->Free();
}

}  // namespace
