#pragma once
// The small entry dialog: "&OK" is the subclass's (it binds its own handler),
// "&Cancela" closes the dialog.
#include "framework/C_Global_Form5.h"
#include "platform/ui/Buttons.h"

namespace C_DETAIL_FORM {

class TDetail_Form : public ui::Form {
    C_Global_Form5::TPainelBarra FBarra;

protected:
    Telas::TTela Tela{*this};  // before the members it builds

public:
    explicit TDetail_Form(QObject* owner = nullptr);

    ui::Panel* Panel_ToolBar;
    ui::Bevel* Bevel_Panel;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Sair;

    virtual void B_SairClick(QObject* sender);

protected:
    TDetail_Form(QObject* owner, const char* className);
};

}  // namespace C_DETAIL_FORM
