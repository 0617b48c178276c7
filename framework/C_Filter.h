#pragma once
// The older parameter dialog: OK and Cancela both close it (so a caller reads the
// Cancel result of a closed modal form); a prompt that needs a confirmation binds
// its own B_OKClick. Enter moves to the next control except in grids (the
// selected column steps) and memos.
#include "framework/C_Global_Form5.h"
#include "platform/ui/Buttons.h"

namespace C_Filter {

class TFilter : public ui::Form {
    C_Global_Form5::TPainelBarra FBarra;

protected:
    Telas::TTela Tela{*this};  // before the members it builds

public:
    explicit TFilter(QObject* owner = nullptr);

    ui::Panel* Panel_ToolBar;
    ui::Bevel* Bevel_Panel;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;

    virtual void B_OKClick(QObject* sender);
    virtual void B_CancelaClick(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);

protected:
    // For subclasses, which call Created() once their components exist.
    TFilter(QObject* owner, const char* className);
};

}  // namespace C_Filter
