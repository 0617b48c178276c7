#include "framework/C_Form5.h"

#include "platform/ui/Application.h"

namespace C_Form5 {

QString NomeFormularioAtivo;

namespace {

const ui::FormTable& Barra() {
    static const ui::FormTable t = {
        Telas::Botao("B_Sair", "&Sair", "Fechar a tela"),
    };
    return t;
}

}  // namespace

TF_Single_Form5::TF_Single_Form5(QObject* owner) : TF_Single_Form5(owner, "TF_Single_Form5") {
    Tela.Conclui();
    Created();
}

TF_Single_Form5::TF_Single_Form5(QObject* owner, const char* className)
    : TF_Global_Form5(owner, className),
      PopupMenu3(new ui::PopupMenu(this, QStringLiteral("PopupMenu3"))),
      Sair1(PopupMenu3->Add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Esc"))) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowSystemMenuHint, true);
    KeyPreview = true;
    Tela.Monta(Barra());
    B_Sair = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Sair"));
    B_Sair->OnClick = [this](QObject* sender) { B_SairClick(sender); };
    Sair1->OnClick = [this](QObject* sender) { Sair1Click(sender); };
    SetPopupMenu(PopupMenu3);
    OnCreate = [this](QObject* sender) { FormCreate(sender); };
    OnShow = [this](QObject* sender) { FormShow(sender); };
    OnKeyPress = [this](QObject* sender, QChar& key) { FormKeyPress(sender, key); };
}

void TF_Single_Form5::B_SairClick(QObject*) { Close(); }

void TF_Single_Form5::Sair1Click(QObject*) { B_Sair->Click(); }

void TF_Single_Form5::FormCreate(QObject*) { ui::Application::ProcessMessages(); }

void TF_Single_Form5::FormShow(QObject*) { NomeFormularioAtivo = objectName(); }

void TF_Single_Form5::FormKeyPress(QObject*, QChar& key) {
    // Grids step their column; memos and table views keep Enter.
    EnterToNextControl(key, ui::EnterRules{});
}

}  // namespace C_Form5
