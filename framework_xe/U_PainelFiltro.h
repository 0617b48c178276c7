#pragma once
// The filter panel of the newer screens: a panel carrying a search command and a
// clear-filter command, whose click handlers the screen gives them. A single or
// list form of the family finds the first such panel among its components and
// offers both commands in its menu ("Localizar", "Limpar Filtro"); a form without
// one hides both items.
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

namespace ui {
class Form;
}

namespace U_PainelFiltro {

class TPainelFiltro : public ui::Panel {
public:
    TPainelFiltro(QWidget* parent, const QString& name);

    ui::SpeedButton* btnPesquisar;
    ui::SpeedButton* btnLimparFiltro;
};

// The first filter panel among the form's components, or null.
TPainelFiltro* PrimeiroPainel(const ui::Form& form);

// Binds the menu items to the form's first filter panel: each runs the handler
// its button has when the item is chosen (a handler the screen sets after
// creation counts); without a panel both items are hidden.
void LigaMenu(const ui::Form& form, ui::MenuItem& localizar, ui::MenuItem& limparFiltro);

}  // namespace U_PainelFiltro
