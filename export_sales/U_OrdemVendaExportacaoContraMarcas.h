#pragma once
// The tab "Contra Marca" of the export order form: the order's counter-marks, one
// row per item under each (a counter-mark without items shows one empty row),
// grouped by counter-mark with the volume and weight summed per group and overall.
#include "platform/db/DataSet.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaExportacaoContraMarcas {

// The statement of the order's counter-marks with their items: the stored columns
// of the counter-mark, the item's product, unit type, volume and weight.
QString SQL_ContraMarca();

class TContraMarcasOrdem {
public:
    // Gives the order form's counter-mark list its statement and its formats.
    explicit TContraMarcasOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TContraMarcasOrdem();

    void Q_ContraMarcaAfterOpen(db::DataSet& d);

private:
    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoContraMarcas
