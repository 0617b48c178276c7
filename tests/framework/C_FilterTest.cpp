// The parameter dialogs: which result each button gives, the exit step that runs
// before a confirmed dialog returns, and where Enter moves.
#include <gtest/gtest.h>

#include "framework/C_DETAIL_FORM.h"
#include "framework/C_Filter.h"
#include "framework/C_Filter5.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace {

ui::ScriptedDialogs::FailureReporter FailOnDialog() {
    return [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
}

// A prompt with an edit, a memo and a second edit, on either base.
template <class Base>
struct Prompt : Base {
    ui::Edit* E_Data;
    ui::Memo* M_Texto;
    ui::Edit* E_Fim;
    QString lidoNaSaida;
    Prompt() : Base(nullptr, "TF_Prompt") {
        this->setObjectName(QStringLiteral("F_Prompt"));
        E_Data = new ui::Edit(this, QStringLiteral("E_Data"));
        E_Data->SetBounds(8, 60, 120, 24);
        E_Data->OnExit = [this](QObject*) { lidoNaSaida = E_Data->text(); };
        M_Texto = new ui::Memo(this, QStringLiteral("M_Texto"));
        M_Texto->SetBounds(8, 90, 200, 60);
        E_Fim = new ui::Edit(this, QStringLiteral("E_Fim"));
        E_Fim->SetBounds(8, 160, 120, 24);
        this->Created();
    }
};

TEST(TFilter5, OkRunsTheFocusedEditsExitStepBeforeReturningAndCancelaGivesCancel) {
    ui::ScriptedDialogs dialogs(FailOnDialog());
    auto* f = new Prompt<C_Filter5::TFilter5>;
    dialogs.ExpectModal("F_Prompt", [&](ui::Form& form) {
        ui::FormDriver d(form);
        d.Type("E_Data", "15/03/2024");
        d.Click("SpeedButton2");
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_EQ(f->lidoNaSaida, "15/03/2024");
    dialogs.ExpectModal("F_Prompt", [&](ui::Form& form) { ui::FormDriver(form).Click("SpeedButton1"); });
    EXPECT_EQ(f->ShowModal(), ui::mrCancel);
    f->Free();
}

TEST(TFilter5, EnterMovesOnFromAMemoToo) {
    ui::ScriptedDialogs dialogs(FailOnDialog());
    auto* f = new Prompt<C_Filter5::TFilter5>;
    ui::FormDriver d(*f);
    d.Show();
    d.Focus("E_Data");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "M_Texto");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "E_Fim");
    EXPECT_EQ(f->M_Texto->toPlainText(), "");
    f->Free();
}

TEST(TFilter, BothButtonsCloseWithTheCancelResultAndAMemoKeepsEnter) {
    ui::ScriptedDialogs dialogs(FailOnDialog());
    auto* f = new Prompt<C_Filter::TFilter>;
    EXPECT_EQ(f->Caption(), "Filter");
    for (const char* botao : {"B_OK", "B_Cancela"}) {
        dialogs.ExpectModal("F_Prompt", [&](ui::Form& form) {
            ui::FormDriver d(form);
            d.Focus("E_Data");
            d.Press(Qt::Key_Return);
            EXPECT_EQ(d.FocusedName(), "M_Texto");
            d.Press(Qt::Key_Return);
            EXPECT_EQ(d.FocusedName(), "M_Texto") << "the memo keeps Enter";
            d.Click(botao);
        });
        EXPECT_EQ(f->ShowModal(), ui::mrCancel) << botao;
    }
    f->Free();
}

TEST(TDetail_Form, CancelaClosesAndOkIsLeftToTheSubclass) {
    ui::ScriptedDialogs dialogs(FailOnDialog());
    auto* f = new C_DETAIL_FORM::TDetail_Form;
    EXPECT_EQ(f->B_OK->Hint(), "Grava e insere um novo registro");
    EXPECT_EQ(f->B_Sair->Caption(), "&Cancela");
    dialogs.ExpectModal("Detail_Form", [&](ui::Form& form) {
        ui::FormDriver d(form);
        d.Click("B_OK");
        EXPECT_TRUE(form.isVisible());
        d.Click("B_Sair");
    });
    EXPECT_EQ(f->ShowModal(), ui::mrCancel);
    f->Free();
}

}  // namespace
