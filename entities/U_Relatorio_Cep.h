#pragma once
// The listing of the postal-code register: every postal code of the register's
// rows with the name of its city, under the listing base's header and footer.
#include "framework/U_Relatorio_Default.h"
#include "platform/db/DataSet.h"

namespace U_Relatorio_Cep {

class TF_Relatorio_Cep : public U_Relatorio_Default::TF_Relatorio_Default {
public:
    // cep: the register's rows, read from the first to the last.
    explicit TF_Relatorio_Cep(db::DataSet& cep);

    report::Band& ColumnHeaderBand1;
    report::Band& DetailBand1;
};

}  // namespace U_Relatorio_Cep
