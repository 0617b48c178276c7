/*
 * Builds a frameless message window and turns the button pressed into a number in resultado and a
 * modal result that closes the window. A caller with a plain text calls Mensagem before showing
 * the form; FormShow then sounds at each showing, and the click handler stores the answer before
 * it sets the modal result. "&Sim" and "&OK" both end with mrOk, so only resultado tells them
 * apart.
 */
#include "export_sales/U_ImpressaoEtiquetasMensagem.h"

#include "platform/sys/Settings.h"
#include "platform/sys/Sound.h"
#include "platform/ui/Dialogs.h"

namespace U_ImpressaoEtiquetasMensagem {

namespace {

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "Panel1", .kind = ui::Kind::Panel, .stretch = true},
        {.name = "Label1", .kind = ui::Kind::Label, .parent = "Panel1", .width = 50},
        {.name = "pnlBotoes", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "SpeedButton2", .kind = ui::Kind::SpeedButton, .parent = "pnlBotoes", .caption = "&Sim"},
        {.name = "SpeedButton3", .kind = ui::Kind::SpeedButton, .parent = "pnlBotoes", .caption = "&Não"},
        {.name = "SpeedButton1", .kind = ui::Kind::SpeedButton, .parent = "pnlBotoes", .caption = "&OK"},
    };
    return t;
}

}  // namespace

// N1 is made from PopupMenu1, so the class has to declare PopupMenu1 first: members are
// initialised in the order of their declaration, not in that of this list.
TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QObject* owner)
    : ui::Form(owner, "TF_ImpressaoEtiquetasMensagem"),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      N1(PopupMenu1->Add(QStringLiteral("N1"), QStringLiteral("&Não"), QStringLiteral("Esc"))) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    SetCaption(QStringLiteral("Mensagem"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    // The control pointers have no initial value; they can be used only after Monta has built the
    // table and Get has fetched them by name.
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    Panel1 = b.Get<ui::Panel>(QStringLiteral("Panel1"));
    Label1 = b.Get<ui::Label>(QStringLiteral("Label1"));
    SpeedButton2 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton2"));
    SpeedButton3 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton3"));
    SpeedButton1 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // The menu is never shown and a hidden item takes no short-cut: the form
    // sees Esc first and answers as the item does.
    N1->SetVisible(false);
    KeyPreview = true;
    // Only a bare Esc answers; with Shift or another modifier the key goes on. Mensagem hides
    // "&Não" but leaves this handler, so Esc on a plain text also gives 7 and mrCancel.
    OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers modificadores) {
        if (key != Qt::Key_Escape || modificadores != Qt::NoModifier) return;
        key = 0;
        SpeedButton3Click(N1);
    };
    OnShow = [this](QObject* s) { FormShow(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    N1->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    Tela.Conclui();
    Created();
}

void TF_ImpressaoEtiquetasMensagem::Mensagem(const QString& texto) {
    Label1->SetCaption(texto);
    SpeedButton2->SetVisible(false);
    SpeedButton3->SetVisible(false);
    SpeedButton1->SetVisible(true);
}

// The installation's error sound, or the beep when it names no file.
void TF_ImpressaoEtiquetasMensagem::FormShow(QObject*) {
    sys::PlaySoundOrBeep(sys::Settings::Text(QStringLiteral("LeituraEtiquetas/SomErro")).trimmed());
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click(QObject*) {
    resultado = 6;
    SetModalResult(ui::mrOk);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click(QObject*) {
    resultado = 7;
    SetModalResult(ui::mrCancel);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click(QObject*) {
    resultado = 1;
    SetModalResult(ui::mrOk);
}

}  // namespace U_ImpressaoEtiquetasMensagem
