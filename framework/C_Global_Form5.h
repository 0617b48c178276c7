#pragma once
// The base form of the screens: a titled window with the white tool-bar panel
// across the top on which subclasses place their buttons.
#include "framework/Telas.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"

namespace C_Global_Form5 {

// The white tool-bar panel of the framework's forms and dialogs: Panel_ToolBar
// across the top with its bottom line Bevel_Panel, Panel_TopToolBar and ToolBar1.
struct TPainelBarra {
    ui::Panel* Panel_ToolBar;
    ui::Bevel* Bevel_Panel;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
};
TPainelBarra CriaPainelBarra(QWidget* dono);

class TF_Global_Form5 : public ui::Form {
    TPainelBarra FBarra;  // built first: the members below point into it

public:
    explicit TF_Global_Form5(QObject* owner = nullptr);

    ui::Panel* Panel_ToolBar;
    ui::Bevel* Bevel_Panel;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Panel* Panel_Separator_1;

protected:
    // The form's table and translation: subclasses build theirs with it, on the
    // body below the tool bar (the tool bar's buttons name "ToolBar1" as parent).
    Telas::TTela Tela{*this};
    // For subclasses: builds the window without running OnCreate; the most
    // derived class calls Created() once its own components exist.
    TF_Global_Form5(QObject* owner, const char* className);
};

}  // namespace C_Global_Form5
