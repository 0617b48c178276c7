#pragma once
// The single form: a screen with a close command (B_Sair, and Esc through the
// form's menu) on which Enter moves to the next control, except in grids (the
// selected column steps) and in memos and table views (they keep the key).
#include "framework/C_Global_Form5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"

namespace C_Form5 {

class TF_Single_Form5 : public C_Global_Form5::TF_Global_Form5 {
public:
    explicit TF_Single_Form5(QObject* owner = nullptr);

    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu3;
    ui::MenuItem* Sair1;

    virtual void B_SairClick(QObject* sender);
    virtual void Sair1Click(QObject* sender);
    virtual void FormCreate(QObject* sender);
    // Records the form's name as the active form's name.
    virtual void FormShow(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);

protected:
    TF_Single_Form5(QObject* owner, const char* className);
};

// The name of the single form shown last (empty before any).
extern QString NomeFormularioAtivo;

}  // namespace C_Form5
