#pragma once
// The tab "Contra Marca" of the export order form: the order's counter-marks, one
// row per item under each (a counter-mark without items shows one empty row),
// grouped by counter-mark with the volume and weight summed per group and overall;
// and the adding, changing and deleting of counter-marks through the counter-mark
// form, none of them once anything of the order has been produced.
//
// A counter-mark and its items are written together when the counter-mark is
// posted, inside the save's transaction. Across all counter-marks an item never
// takes more than its ordered quantity, a counter-mark item never less than what
// production orders plan for it, and a counter-mark's total stays within the
// destination market's limit.
#include "platform/db/DataSet.h"
#include "platform/db/UpdateSQL.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}
namespace U_OrdemVendaExportacaoDetalheContraMarca {
class TF_OrdemVendaExportacaoDetalheContraMarca;
}
namespace ui {
class Button;
}

namespace U_OrdemVendaExportacaoContraMarcas {

// The statement of the order's counter-marks with their items: the stored columns
// of the counter-mark, the item's product, unit type, volume and weight.
QString SQL_ContraMarca();

// What the order's counter-marks hold of a product, leaving out one counter-mark
// item (0 leaves none out); 0 when they hold nothing.
double QuantidadeEmOutrasContraMarcas(const db::Value& idOrdemVenda, const db::Value& codigoProduto,
                                      const db::Value& idItemFora);

class TContraMarcasOrdem {
public:
    // Gives the order form's counter-mark list its statement, formats, update
    // object and checks, binds the tab's commands and makes the counter-mark
    // form, which the order form frees when it goes.
    explicit TContraMarcasOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TContraMarcasOrdem();

    db::UpdateSQL upd_ContraMarca{QStringLiteral("upd_ContraMarca")};
    U_OrdemVendaExportacaoDetalheContraMarca::TF_OrdemVendaExportacaoDetalheContraMarca* FormContraMarca;
    ui::Button *AddContraMarca, *ExclContraMarca, *AltContraMarca;

    void AddContraMarcaClick();
    void AltContraMarcaClick();
    void ExclContraMarcaClick();
    void grdContraMarcaDblClick();
    void Q_ContraMarcaAfterOpen(db::DataSet& d);
    void Q_ContraMarcaAfterInsert(db::DataSet& d);
    void Q_ContraMarcaBeforePost(db::DataSet& d);
    void Q_ContraMarcaAfterPost(db::DataSet& d);

    // Some batch has been produced for a product of the order.
    bool PossuiItensProduzidos();
    // The production orders that plan for items of the counter-mark ("OP n, …"),
    // empty when none does.
    QString OrdensProgramadas(const db::Value& contraMarca);

private:
    // Adding and changing: the order posted and in edit, its items read, then
    // the form on a new or on the current counter-mark; the list read again.
    void AbreContraMarca(bool nova);
    // The ticked items: each with a quantity, not below planned production and
    // not over the order item; unticked ones leave the counter-mark. Returns
    // the sum of the ticked quantities.
    double ConfereItens(db::DataSet& marca);
    // The sum against the destination market's limit, weight or volume as the
    // last item looked at is.
    void ConfereLimite(db::DataSet& marca, double total);
    void ReabreLista();

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoContraMarcas
