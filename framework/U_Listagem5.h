#pragma once
// The listing of the newer screens. A plain grid lists all its columns, hidden
// ones too, numbers right-aligned; a table view (a grid of class
// "TcxGridDBTableView") lists all its columns and a banded view
// ("TcxGridDBBandedTableView") its visible ones, numbers, texts and dates
// right-aligned. It prints a page with header and footer also without rows.
#include "framework/U_Listagem.h"
#include "framework/U_Relatorio_Default5.h"

namespace U_Listagem5 {

class TF_Listagem5 : public U_Relatorio_Default5::TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    report::Band& DetailBand1;
    report::Band& ColumnHeaderBand1;

    void CriaRelatorio(ui::DBGrid& Grid);
};

}  // namespace U_Listagem5
