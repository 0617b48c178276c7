#pragma once
// The parameter dialog that callers show modally and read the result of: "&OK"
// gives OK, "&Cancela" gives Cancel, and both first clear the active control so
// that its pending exit step runs before the caller reads the values. Enter moves
// to the next control everywhere but in grids, memos included.
#include "framework/C_Global_Form5.h"
#include "platform/ui/Buttons.h"

namespace C_Filter5 {

class TFilter5 : public ui::Form {
    C_Global_Form5::TPainelBarra FBarra;

protected:
    Telas::TTela Tela{*this};  // before the members it builds

public:
    explicit TFilter5(QObject* owner = nullptr);

    ui::Panel* Panel_ToolBar;
    ui::Bevel* Bevel_Panel;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::SpeedButton* SpeedButton2;  // "&OK"
    ui::SpeedButton* SpeedButton1;  // "&Cancela"

    virtual void SpeedButton2Click(QObject* sender);
    virtual void SpeedButton1Click(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);

protected:
    TFilter5(QObject* owner, const char* className);
};

}  // namespace C_Filter5
