// Showing and closing forms, their events, the active control's exit step and the
// exception boundary of event handlers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

using ui::FormDriver;

// A filter-style dialog: OK clears the active control (its exit step runs) and sets
// the modal result; Cancel sets Cancel; every event is logged.
struct FilterDialog : ui::Form {
    // The list is part of the form and dies with it, so its "destroy" entry can't be read after
    // Free. Tests that check destruction put in an OnDestroy that writes to a list of their own.
    QStringList log;
    // Read at each close query, so a test can refuse one close and allow the next on the same
    // form.
    bool allowClose = true;
    ui::Edit* valor = new ui::Edit(this, "Valor");
    ui::Edit* outro = new ui::Edit(this, "Outro");
    ui::SpeedButton* ok = new ui::SpeedButton(this, "B_OK", "&OK");
    ui::SpeedButton* cancel = new ui::SpeedButton(this, "B_Cancela", "&Cancela");

    // Without an owner the test has to free the dialog itself; an Application or a form passed as
    // owner frees it.
    explicit FilterDialog(QObject* owner = nullptr) : ui::Form(owner) {
        setObjectName("F_Filtro");
        // The handlers are assigned before Created() at the end, since the base constructor has
        // already run by now and could not have called them.
        OnCreate = [this](QObject*) { log << "create"; };
        OnShow = [this](QObject*) { log << "show"; };
        OnActivate = [this](QObject*) { log << "activate"; };
        OnCloseQuery = [this](QObject*, bool& can) {
            log << "closequery";
            can = allowClose;
        };
        OnClose = [this](QObject*, ui::CloseAction&) { log << "close"; };
        OnDestroy = [this](QObject*) { log << "destroy"; };
        valor->OnExit = [this](QObject*) { log << "exit:" + valor->Text(); };
        ok->OnClick = [this](QObject*) {
            // Clearing the active control runs the exit of the edit before the result is set. If
            // that exit throws, the exception leaves this handler and SetModalResult is not
            // reached, so the dialog stays open.
            SetActiveControl(nullptr);
            log << "ok";
            SetModalResult(ui::mrOk);
        };
        cancel->OnClick = [this](QObject*) { SetModalResult(ui::mrCancel); };
        Created();
    }
};

TEST(FormModal, ScriptedModalRunReturnsTheResultAfterTheCloseSteps) {
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    auto* f = new FilterDialog;
    QStringList log;
    // Replaces the handler that logs into the form, so the entry survives Free.
    f->OnDestroy = [&](QObject*) { log << "destroy"; };
    // The script is registered under the form's object name before ShowModal, which runs it while
    // the form is open and returns once the script has closed it.
    dialogs.ExpectModal("F_Filtro", [](ui::Form& form) {
        FormDriver d(form);
        d.Type("Valor", "10");
        d.Click("B_OK");
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    // Clicking B_OK gives "exit:10" and "ok" from the click handler. The close query and the close
    // follow after the handler has set the result.
    EXPECT_EQ(f->log, QStringList({"create", "show", "activate", "exit:10", "ok", "closequery", "close"}));
    EXPECT_FALSE(f->isVisible());
    f->Free();
    EXPECT_EQ(log, QStringList({"destroy"}));
}

TEST(FormModal, CloseQueryKeepsTheFormOpenUntilItAgrees) {
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    auto* f = new FilterDialog;
    f->allowClose = false;
    // f is captured so the script can change allowClose between its two clicks. The first Cancel
    // is refused and the second one closes with mrCancel.
    dialogs.ExpectModal("F_Filtro", [f](ui::Form& form) {
        FormDriver d(form);
        d.Click("B_Cancela");
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.ModalResult(), ui::mrNone) << "a refused close resets the modal result";
        f->allowClose = true;
        d.Click("B_Cancela");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(f->ShowModal(), ui::mrCancel);
    f->Free();
}

TEST(FormModal, CloseOfAModalFormGivesCancelAndOnCloseNoneKeepsItOpen) {
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    auto* f = new FilterDialog;
    int closes = 0;
    f->OnClose = [&](QObject*, ui::CloseAction& action) {
        // The first close sets None and the form stays; the second leaves the action as it came,
        // and the form closes.
        if (++closes == 1) action = ui::CloseAction::None;
    };
    dialogs.ExpectModal("F_Filtro", [](ui::Form& form) {
        form.Close();
        // Pending events are run first, so a close that was merely delayed would show up in the
        // check below.
        FormDriver::ProcessEvents();
        EXPECT_TRUE(form.isVisible());
        form.Close();
    });
    EXPECT_EQ(f->ShowModal(), ui::mrCancel);
    EXPECT_EQ(closes, 2);
    f->Free();
}

TEST(FormModal, ButtonWithAModalResultClosesTheForm) {
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    auto* f = new ui::Form;
    f->setObjectName("F_Pergunta");
    auto* yes = new ui::Button(f, "B_Sim", "&Sim");
    // The button has no OnClick; its modal result alone has to end the modal run.
    yes->SetModalResult(ui::mrYes);
    dialogs.ExpectModal("F_Pergunta", [](ui::Form& form) { FormDriver(form).Click("B_Sim"); });
    EXPECT_EQ(f->ShowModal(), ui::mrYes);
    f->Free();
}

TEST(FormModal, NonModalCloseHidesOrFreesAsOnCloseSays) {
    auto* f = new FilterDialog;
    FormDriver d(*f);
    d.Show();
    f->Close();
    EXPECT_FALSE(f->isVisible());
    // mid(3) skips "create", "show" and "activate", which leaves the entries made by Close.
    EXPECT_EQ(f->log.mid(3), QStringList({"closequery", "close"}));
    // A QPointer turns null when its object is destroyed, so it can be tested after the form is
    // gone. There is no Free call because the close action destroys the form.
    QPointer<ui::Form> freed = new FilterDialog;
    freed->OnClose = [](QObject*, ui::CloseAction& a) { a = ui::CloseAction::Free; };
    freed->Show();
    freed->Close();
    // The form is checked after the event loop has run, which leaves room for a deletion put off
    // until Close has returned.
    FormDriver::ProcessEvents();
    EXPECT_TRUE(freed.isNull());
    f->Free();
}

TEST(FormOwnership, ApplicationFreesItsFormsAndAFormFreesTheFormsItOwns) {
    // Declared outside the block because the handlers write to it while app is being destroyed at
    // the block's end.
    QStringList log;
    {
        ui::Application app("lib");
        auto* parent = new FilterDialog(&app);
        auto* child = new FilterDialog(parent);
        parent->OnDestroy = [&](QObject*) { log << "parent"; };
        child->OnDestroy = [&](QObject*) { log << "child"; };
        EXPECT_EQ(&child->GetApplication(), &app);
        // The count covers forms owned directly by the application. The child is left out, though
        // it still finds app through its parent.
        EXPECT_EQ(app.Forms().size(), 1u);
    }
    EXPECT_EQ(log, QStringList({"parent", "child"}));
}

// A list that frees its record form itself (both top-level forms of the library):
// the application frees the list first and never frees the record form twice.
TEST(FormOwnership, AFormFreedByAnotherOnItsWayOutIsNotFreedAgain) {
    QStringList log;
    {
        ui::Application app("lib");
        auto* lista = new FilterDialog(&app);
        auto* registro = new FilterDialog(&app);
        // registro is captured by value: app is declared first and so destroyed last, when the
        // local pointer variables no longer exist. log lives outside the block and can be taken by
        // reference.
        lista->OnDestroy = [&, registro](QObject*) {
            log << "lista";
            registro->Free();
        };
        registro->OnDestroy = [&](QObject*) { log << "registro"; };
        EXPECT_EQ(app.Forms().size(), 2u);
    }
    EXPECT_EQ(log, QStringList({"lista", "registro"}));
}

TEST(FormExitStep, ClearingTheActiveControlRunsItsExitOnceAndAFailingExitKeepsTheFocus) {
    auto* f = new FilterDialog;
    FormDriver d(*f);
    d.Show();
    d.Type("Valor", "abc");
    f->SetActiveControl(nullptr);
    EXPECT_EQ(f->log.last(), "exit:abc");
    EXPECT_EQ(f->ActiveControl(), nullptr);
    f->SetActiveControl(nullptr);
    EXPECT_EQ(f->log.filter("exit:").size(), 1) << "no second exit without a new enter";

    // Focusing the edit again counts as a new enter, so its exit is due once more.
    d.Focus("Valor");
    f->valor->OnExit = [](QObject*) { throw std::runtime_error("Valor inválido"); };
    // The caller gets the exception itself here because the move was made by code. The focus must
    // still be on Valor afterwards, not on Outro.
    EXPECT_THROW(f->SetActiveControl(f->outro), std::runtime_error) << "an exit run from code raises to the code";
    EXPECT_EQ(d.FocusedName(), "Valor");
    f->Free();
}

TEST(FormExitStep, ExitAndEnterRunWhenTheUserMovesTheFocus) {
    // Collects reported errors in app.errors. It has to own the form, since a form reports to its
    // own application.
    uitest::RecordingApplication app;
    auto* f = new FilterDialog(&app);
    QStringList events;
    f->outro->OnEnter = [&](QObject*) { events << "enter:Outro"; };
    f->valor->OnExit = [&](QObject*) { events << "exit:Valor"; };
    FormDriver d(*f);
    d.Show();
    d.Press(Qt::Key_Tab);
    EXPECT_EQ(events, QStringList({"exit:Valor", "enter:Outro"}));
    EXPECT_EQ(d.FocusedName(), "Outro");

    f->outro->OnExit = [](QObject*) { throw std::runtime_error("Campo obrigatório"); };
    // Outro's exit throws during a move made by key, where no calling code could catch it. The
    // text goes to app.errors and Tab has no effect.
    d.Press(Qt::Key_Tab);
    EXPECT_EQ(d.FocusedName(), "Outro") << "a failing exit keeps the focus";
    EXPECT_EQ(app.errors, QStringList({"Campo obrigatório"})) << "the user's move reports through the handler";
    f->Free();
}

TEST(FormExitStep, AFailingExitThatSentTheFocusElsewhereLeavesItThere) {
    uitest::RecordingApplication app;
    auto* f = new FilterDialog(&app);
    auto* terceiro = new ui::Edit(f, "Terceiro");
    // Guards against re-entry. The click on Outro runs this exit, SetFocus then leaves Valor a
    // second time and calls it again, and that inner call returns at once so the move to Terceiro
    // can finish.
    bool saindo = false;
    f->valor->OnExit = [&](QObject*) {
        if (saindo) return;  // the move below leaves Valor once more
        saindo = true;
        terceiro->SetFocus();
        saindo = false;
        SilentAbort();
    };
    FormDriver d(*f);
    d.Show();
    ASSERT_EQ(d.FocusedName(), "Valor");
    // Qt's own setFocus stands for the user's click. The exit fails after moving the focus, and
    // then neither Outro, which was asked for, nor Valor, which was left, may take it from
    // Terceiro.
    f->outro->setFocus(Qt::MouseFocusReason);  // a click on another edit
    FormDriver::ProcessEvents();
    EXPECT_EQ(d.FocusedName(), "Terceiro");
    EXPECT_EQ(f->ActiveControl(), terceiro);
    EXPECT_TRUE(terceiro->hasFocus());
    EXPECT_TRUE(app.errors.isEmpty()) << "the abort is silent";
    f->Free();
}

TEST(FormExceptions, HandlerErrorsReachTheFormsApplicationAndAbortIsSilent) {
    uitest::RecordingApplication app;
    // A second application, created later, shows that errors go to the form's owner and not to the
    // latest one.
    uitest::RecordingApplication other;
    auto* f = new ui::Form(&app);
    auto* fail = new ui::SpeedButton(f, "B_Falha");
    auto* abort = new ui::SpeedButton(f, "B_Aborta");
    auto* outer = new ui::SpeedButton(f, "B_Externo");
    QStringList after;
    fail->OnClick = [](QObject*) { throw std::runtime_error("ORA-00001: unique constraint"); };
    abort->OnClick = [](QObject*) { SilentAbort(); };
    outer->OnClick = [&](QObject*) {
        // Inside a running handler the error passes through Click() to the outer handler, which
        // ends before its next line.
        fail->Click();
        after << "ran on";
    };
    fail->click();
    abort->click();
    outer->click();
    fail->Click();
    // One entry each comes from fail->click(), from outer->click() and from the last
    // fail->Click(). The nested error is reported once, at the outermost handler, and the abort
    // adds nothing.
    EXPECT_EQ(app.errors, QStringList({"ORA-00001: unique constraint", "ORA-00001: unique constraint",
                                       "ORA-00001: unique constraint"}));
    EXPECT_TRUE(after.isEmpty()) << "a click made by code lets the error end the outer handler";
    EXPECT_TRUE(other.errors.isEmpty());
    f->Free();
}

TEST(FormExceptions, DefaultHandlerShowsTheErrorText) {
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    dialogs.ExpectMessage("Falhou");
    ui::Application app("Ventrel_3");
    // app owns this form and frees it at the end of the test, so there is no Free call.
    auto* f = new ui::Form(&app);
    auto* b = new ui::SpeedButton(f, "B");
    b->OnClick = [](QObject*) { throw std::runtime_error("Falhou"); };
    b->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].type, ui::MsgDlgType::Error);
    // The caption of the error box is the name given to the application.
    EXPECT_EQ(dialogs.Shown()[0].caption, "Ventrel_3");
}

TEST(FormModal, ErrorInCloseStepsKeepsTheFormOpenAndIsReported) {
    uitest::RecordingApplication app;
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    auto* f = new FilterDialog(&app);
    int attempts = 0;
    f->OnClose = [&](QObject*, ui::CloseAction&) {
        // The first OK fails in OnClose, so the form has to stay open and usable. On the second,
        // attempts is 2, nothing throws and ShowModal returns mrOk.
        if (++attempts == 1) throw std::runtime_error("gravação falhou");
    };
    dialogs.ExpectModal("F_Filtro", [](ui::Form& form) {
        FormDriver d(form);
        d.Click("B_OK");
        EXPECT_TRUE(form.isVisible());
        d.Click("B_OK");
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_EQ(app.errors, QStringList({"gravação falhou"}));
    f->Free();
}

}  // namespace
