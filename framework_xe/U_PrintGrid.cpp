#include "framework_xe/U_PrintGrid.h"

#include "framework/U_Listagem.h"

namespace U_PrintGrid {

void TPrintGrid::Preview(const QString& titulo) const {
    if (!Grid) return;
    U_Listagem::TF_Listagem relatorio;
    relatorio.CriaRelatorio(*Grid);
    relatorio.QRLabel1->SetText(titulo);
    relatorio.Preview();
}

}  // namespace U_PrintGrid
