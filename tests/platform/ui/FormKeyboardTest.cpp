// Keyboard behaviour of forms: Enter moving through the controls, key preview,
// menu short-cuts and their scope.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

using ui::FormDriver;

// A record-style form: edits, a memo, a disabled and a hidden edit, a page control
// with one edit per page, and the Enter rule of the framework's forms.
struct EntryForm : ui::Form {
    // The OnKeyPress handler captures this and reads rules at each key, so a test can change a
    // rule on a form that is already showing.
    ui::EnterRules rules;
    // Declaration order matters: members are built in this order, so pages must exist before its
    // sheets and each sheet before its edit. The tests also rely on it as the default Enter order,
    // starting at Codigo.
    ui::Edit* codigo = new ui::Edit(this, "Codigo");
    ui::Edit* nome = new ui::Edit(this, "Nome");
    ui::Edit* disabled = new ui::Edit(this, "Desabilitado");
    ui::Memo* obs = new ui::Memo(this, "Obs");
    ui::Edit* hidden = new ui::Edit(this, "Oculto");
    ui::PageControl* pages = new ui::PageControl(this, "PageControl1");
    ui::TabSheet* page1 = new ui::TabSheet(pages, "TabSheet1", "Dados");
    ui::TabSheet* page2 = new ui::TabSheet(pages, "TabSheet2", "Outros");
    ui::Edit* cidade = new ui::Edit(page1, "Cidade");
    ui::Edit* fone = new ui::Edit(page2, "Fone");

    EntryForm() {
        setObjectName("F_Entry");
        // With this flag off, the form's OnKeyPress below would not see keys typed into a control,
        // and Enter would not move the focus.
        KeyPreview = true;
        disabled->SetEnabled(false);
        hidden->SetVisible(false);
        OnKeyPress = [this](QObject*, QChar& key) { EnterToNextControl(key, rules); };
        resize(400, 300);
        Created();
    }
};

// Each press goes through EntryForm's OnKeyPress to EnterToNextControl. From Nome the next control
// is the disabled edit, which is skipped, so the focus lands on Obs.
TEST(FormEnterKey, MovesThroughEnabledVisibleControlsOfTheActivePageAndWraps) {
    auto* f = new EntryForm;
    FormDriver d(*f);
    d.Show();
    EXPECT_EQ(d.FocusedName(), "Codigo");
    const QStringList expected{"Nome", "Obs"};
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "Nome");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "Obs");
    // The memo keeps Enter as a line break.
    d.TypeText("a");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "Obs");
    EXPECT_EQ(f->obs->Lines(), QStringList({"a", ""}));
    // After Cidade come no more reachable controls while the first sheet is active, so the search
    // starts again at the top.
    d.Focus("Cidade");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "Codigo") << "Fone is on the hidden page; the order wraps";
    // The index counts from zero, so 1 is TabSheet2. Fone becomes reachable and Cidade drops out,
    // and Enter from Obs passes the invisible Oculto and stops at Fone.
    f->pages->SetActivePageIndex(1);
    d.Focus("Obs");
    f->rules.memoKeepsEnter = false;
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "Fone");
    EXPECT_EQ(f->obs->Lines(), QStringList({"a", ""})) << "the memo did not get the key";
    f->Free();
}

TEST(FormEnterKey, ExplicitTabOrderWins) {
    auto* f = new EntryForm;
    // Nome takes position 0 and Codigo, created first, moves behind it. This is done before Show,
    // which gives the focus to the first control in the order.
    f->nome->SetTabOrder(0);
    FormDriver d(*f);
    d.Show();
    EXPECT_EQ(d.FocusedName(), "Nome");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "Codigo");
    f->Free();
}

TEST(FormEnterKey, DesignedActiveControlGetsTheFocusWhenShownAndItsEnterRunsThen) {
    auto* f = new EntryForm;
    int enters = 0;
    // The counter is attached before SetActiveControl, so an OnEnter run too early would be
    // counted. The count must go from 0 to exactly 1 when the form shows.
    f->cidade->OnEnter = [&](QObject*) { ++enters; };
    f->SetActiveControl(f->cidade);
    EXPECT_EQ(enters, 0) << "nothing runs before the form shows";
    FormDriver d(*f);
    d.Show();
    EXPECT_EQ(d.FocusedName(), "Cidade");
    EXPECT_EQ(enters, 1);
    f->Free();
}

TEST(FormKeyPreview, FormSeesKeysFirstAndCanSwallowOrReplaceThem) {
    auto* f = new EntryForm;
    QStringList seen;
    // This replaces the Enter handler set by the constructor. The key comes by reference: a null
    // QChar stops it, and another character is passed on in its place. Typing "xac" therefore
    // loses x, turns a into b and keeps c, which leaves "bc".
    f->OnKeyPress = [&](QObject*, QChar& key) {
        // Logged before the key is changed, so the list holds "form:a" followed by "edit:b" for
        // the same key press.
        seen << QString("form:") + key;
        if (key == u'x') key = QChar();
        if (key == u'a') key = u'b';
    };
    f->codigo->OnKeyPress = [&](QObject*, QChar& key) { seen << QString("edit:") + key; };
    FormDriver d(*f);
    d.Show();
    d.TypeText("xac");
    EXPECT_EQ(f->codigo->Text(), "bc");
    EXPECT_EQ(seen, QStringList({"form:x", "form:a", "edit:b", "form:c", "edit:c"}));
    seen.clear();
    // Without the preview the form's handler is skipped, so nothing swallows x this time and the
    // text grows from "bc" to "bcx".
    f->KeyPreview = false;
    d.TypeText("x");
    EXPECT_EQ(seen, QStringList({"edit:x"}));
    EXPECT_EQ(f->codigo->Text(), "bcx");
    f->Free();
}

TEST(FormKeyPreview, KeyDownHandlerSwallowsBeforeThePress) {
    auto* f = new EntryForm;
    // Key-down works with key codes rather than characters, and here zero is the value that stops
    // a key. No character follows a stopped key-down, so "ff" leaves the edit empty.
    f->OnKeyDown = [](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F) key = 0;
    };
    FormDriver d(*f);
    d.Show();
    d.TypeText("ff");
    EXPECT_EQ(f->codigo->Text(), "");
    f->Free();
}

// A list-style form: the form's pop-up menu and a grid-like control with its own
// menu whose Enter short-cut only works while that control has the focus.
struct ShortCutForm : ui::Form {
    // Items of both menus log here, so a test can tell which one ran and that no other did.
    QStringList clicked;
    ui::PopupMenu* menu = new ui::PopupMenu(this, "PopupMenu1");
    ui::PopupMenu* gridMenu = new ui::PopupMenu(this, "PopupMenu2");
    ui::Edit* edit = new ui::Edit(this, "Edit1");
    ui::Memo* detail = new ui::Memo(this, "Detalhe");

    ShortCutForm() {
        setObjectName("F_List");
        KeyPreview = true;
        struct Item {
            const char* name;
            const char* key;
        };
        for (Item i : {Item{"Novo1", "Ins"}, Item{"Altera1", "Alt+Enter"}, Item{"Exclui1", "Ctrl+Del"},
                       Item{"Grava1", "Ctrl+S"}, Item{"Filtro1", "Ctrl+F"}, Item{"Imprime1", "Ctrl+P"},
                       Item{"Pesquisa1", "F3"}, Item{"Sair1", "Alt+F4"}, Item{"Fecha1", "Esc"}}) {
            ui::MenuItem* item = menu->Add(i.name, i.name, i.key);
            // The item pointer is captured by value because the loop variable is gone by the time
            // a click runs.
            item->OnClick = [this, item](QObject*) { clicked << item->Name(); };
        }
        ui::MenuItem* modifica = gridMenu->Add("Modifica1", "&Modifica", "Enter");
        modifica->OnClick = [this](QObject*) { clicked << "Modifica1"; };
        SetPopupMenu(menu);
        // The menu a control carries sets the scope of its short-cuts: those of menu work across
        // the form, while the Enter of gridMenu needs the focus in detail.
        detail->SetPopupMenu(gridMenu);
        // No rules are passed, so the default ones apply, under which a memo keeps Enter.
        OnKeyPress = [this](QObject*, QChar& key) { EnterToNextControl(key); };
        Created();
    }
};

TEST(FormShortCuts, EachShortCutClicksItsMenuItem) {
    auto* f = new ShortCutForm;
    FormDriver d(*f);
    d.Show();
    // Altera1 appears twice because Qt reports the main Enter key as Key_Return and the keypad one
    // as Key_Enter. Both have to match "Alt+Enter".
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* item;
    } cases[] = {
        {Qt::Key_Insert, Qt::NoModifier, "Novo1"},        {Qt::Key_Return, Qt::AltModifier, "Altera1"},
        {Qt::Key_Enter, Qt::AltModifier, "Altera1"},      {Qt::Key_Delete, Qt::ControlModifier, "Exclui1"},
        {Qt::Key_S, Qt::ControlModifier, "Grava1"},       {Qt::Key_F, Qt::ControlModifier, "Filtro1"},
        {Qt::Key_P, Qt::ControlModifier, "Imprime1"},     {Qt::Key_F3, Qt::NoModifier, "Pesquisa1"},
        {Qt::Key_F4, Qt::AltModifier, "Sair1"},           {Qt::Key_Escape, Qt::NoModifier, "Fecha1"},
    };
    for (const auto& c : cases) {
        // Clearing before each press makes the comparison exact: a missed click, a double click or
        // a second item would all fail.
        f->clicked.clear();
        d.Press(c.key, c.mods);
        EXPECT_EQ(f->clicked, QStringList({c.item})) << c.item;
    }
    EXPECT_EQ(f->edit->Text(), "") << "a short-cut's key does not reach the control";
    f->Free();
}

TEST(FormShortCuts, ControlMenuActsOnlyInItsControlAndDisabledItemsLetTheKeyPass) {
    auto* f = new ShortCutForm;
    FormDriver d(*f);
    d.Show();
    // The focus starts in Edit1, where Modifica1 is out of scope, so the key reaches the form's
    // OnKeyPress and moves on to the memo.
    d.Press(Qt::Key_Return);
    EXPECT_TRUE(f->clicked.isEmpty());
    EXPECT_EQ(d.FocusedName(), "Detalhe") << "Enter outside the control moved the focus";
    d.Press(Qt::Key_Return);
    EXPECT_EQ(f->clicked, QStringList({"Modifica1"}));
    EXPECT_EQ(d.FocusedName(), "Detalhe");
    f->clicked.clear();
    // With both items disabled, Insert clicks nothing and Enter goes through to the memo, whose
    // empty text becomes two lines.
    f->Find<ui::MenuItem>("Modifica1")->SetEnabled(false);
    f->Find<ui::MenuItem>("Novo1")->SetEnabled(false);
    d.Press(Qt::Key_Insert);
    d.Press(Qt::Key_Return);
    EXPECT_TRUE(f->clicked.isEmpty());
    EXPECT_EQ(f->Find<ui::Memo>("Detalhe")->Lines().size(), 2) << "the memo got Enter once its item was disabled";
    f->Free();
}

TEST(FormShortCuts, EscapeClosesOnlyThroughAMenuItem) {
    auto* f = new ShortCutForm;
    // This replaces the logging handler, so Esc closes the form by way of the item's click.
    f->Find<ui::MenuItem>("Fecha1")->OnClick = [f](QObject*) { f->Close(); };
    FormDriver d(*f);
    d.Show();
    ASSERT_TRUE(f->isVisible());
    d.Press(Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    f->Free();

    auto* plain = new ui::Form;
    // The edit gives this form a control for the key to go to; there is no menu that could claim
    // it.
    new ui::Edit(plain, "E");
    FormDriver p(*plain);
    p.Show();
    p.Press(Qt::Key_Escape);
    EXPECT_TRUE(plain->isVisible()) << "a form without the item ignores Esc";
    plain->Free();
}

}  // namespace
