#pragma once
// The listing of what a list grid shows: one report column per grid column, the
// caption over the field, side by side. A grid wider than a portrait page turns
// the report to landscape; a column that does not fit even then is left out and
// the columns after it are still tried. TF_Listagem lists the visible columns of
// a plain grid and prints no page without rows.
#include <vector>

#include "framework/U_Relatorio_Default.h"
#include "platform/report/Listing.h"
#include "platform/ui/DBGrids.h"

namespace U_Listagem {

class TF_Listagem : public U_Relatorio_Default::TF_Relatorio_Default {
public:
    TF_Listagem();

    report::Band& ColumnHeaderBand1;
    report::Band& DetailBand1;

    void CriaRelatorio(ui::DBGrid& Grid);
};

// What both listings share: the report's rows become the grid's, the columns are
// laid out, and the sheet turns (moving the footer) when they need it.
void MontaColunas(U_Relatorio_Default::TF_Relatorio_Default& relatorio, report::Band& cabecalho, report::Band& detalhe,
                  ui::DBGrid& grid, const std::vector<report::Listing::Column>& colunas);
// A grid column as a listing column, with the given alignments.
report::Listing::Column Coluna(const ui::GridColumn& coluna, report::Align titulo, report::Align valor);
// The alignment a plain grid gives a value when its column sets none.
report::Align AlinhamentoDaColuna(const ui::GridColumn& coluna);

}  // namespace U_Listagem
