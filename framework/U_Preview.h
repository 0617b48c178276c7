#pragma once
// The report preview window of the framework's report screens: the page viewer
// with its page buttons, page number box, zoom box, print and close commands, and
// a status line. The report is drawn when the page number box first takes the
// focus, so the window shows at once; the box's keys page and scroll the viewer.
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace U_Preview {

class TF_Preview : public ui::Form {
public:
    explicit TF_Preview(QObject* owner = nullptr);

    // Shows the report in the viewer, modally; returns when the window closes.
    // The caller keeps the report.
    void Execute(report::Report& report);

    // Whether the report was drawn into the viewer since the window was shown.
    bool Executed = false;

    report::Viewer* ppViewer1;
    ui::Label* L_Status;
    ui::SpeedButton* B_Sair;
    ui::SpeedButton* B_Imprime;
    ui::SpeedButton* B_Primeira;
    ui::SpeedButton* B_Anterior;
    ui::SpeedButton* B_Proxima;
    ui::SpeedButton* B_Ultima;
    ui::Edit* NumEdit1;
    ui::ComboBox* AdrockComboBox1;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Imprime1;
    ui::MenuItem* IrParaPagina1;
    ui::MenuItem* Zoom1;
    ui::MenuItem* Sair1;

    void FormShow(QObject* sender);
    void NumEdit1Enter(QObject* sender);
    void NumEdit1Exit(QObject* sender);
    void NumEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void AdrockComboBox1Change(QObject* sender);

protected:
    // For the windows that carry this one under another class name: builds the
    // window without running OnCreate.
    TF_Preview(QObject* owner, const char* className);
};

}  // namespace U_Preview
