#pragma once
// The single screen of the newer family: a close command (B_Sair, Ctrl+F4) and the
// search and clear-filter commands of the screen's filter panel in its menu.
#include "framework_xe/C_Global_FormXE.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"

namespace C_Single_FormXE {

class TCF_Single_FormXE : public C_Global_FormXE::TCF_Global_FormXE {
public:
    explicit TCF_Single_FormXE(QObject* owner = nullptr);

    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Localizar;
    ui::MenuItem* LimparFiltro;
    ui::MenuItem* Sair1;

    virtual void B_SairClick(QObject* sender);
    virtual void Sair1Click(QObject* sender);
    // Binds "Localizar" and "Limpar Filtro" to the screen's filter panel.
    virtual void FormCreate(QObject* sender);

protected:
    TCF_Single_FormXE(QObject* owner, const char* className);
};

}  // namespace C_Single_FormXE
