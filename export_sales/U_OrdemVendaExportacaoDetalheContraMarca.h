#pragma once
// The record form of one counter-mark of an export order: its text and, under
// "Itens", every item of the order, ticked when it belongs to the counter-mark,
// with the quantity it takes here. The counter-mark is the order form's list row,
// whose defaults and checks are the order form's; the items are this form's own
// list, built afresh each time the form shows and written with the counter-mark.
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaExportacaoDetalheContraMarca {

// The items of one counter-mark with their order item's product, unit type,
// volume and weight; none is ticked as read.
QString SQL_ContraMarcaItem();

class TF_OrdemVendaExportacaoDetalheContraMarca : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_OrdemVendaExportacaoDetalheContraMarca(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TF_OrdemVendaExportacaoDetalheContraMarca() override;

    std::unique_ptr<db::Query> Q_ContraMarcaItem;
    db::DataSource DS_ContraMarcaItem;
    db::UpdateSQL upd_ContraMarcaItem{QStringLiteral("upd_ContraMarcaItem")};
    ui::DBEdit* DBEdit1;  // the mark's text
    ui::GroupBox* GroupBox1;
    ui::LevelGrid* grdContraMarca;

    void FormShow(QObject* sender) override;
    // "Habilitar" ticked or cleared: the rule of the mark's text again.
    void grdContraMarcaColumn5PropertiesChange();
    void Q_ContraMarcaItemAfterOpen(db::DataSet& d);
    void Q_ContraMarcaItemAfterInsert(db::DataSet& d);
    // One row per item of the order's item list: the counter-mark's own rows
    // ticked with their quantities; the others with what is left of the item once
    // the other counter-marks took theirs, ticked for a new counter-mark (which
    // leaves out an item with nothing left), unticked for a stored one.
    void MontaItensContraMarca();

private:
    // A new counter-mark's text is always editable; a stored one's only while
    // none of its items is ticked.
    void HabilitaContraMarca();
    bool AlgumSelecionado();

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
    bool montando_ = false;
};

}  // namespace U_OrdemVendaExportacaoDetalheContraMarca
