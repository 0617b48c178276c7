#pragma once
// The tab "Produção" of an export order (direct exports only): the plants of the
// group that have an active production line, each released or not to produce for
// the order, and the labelled boxes made for the order and not yet shipped,
// grouped by line and production date. Boxes are marked per line and moved to
// another order through the label transfer form. Also the command of the tab
// "Invoices" that closes the order's shipping or reopens it.
//
// The plant list writes nothing through its cache: posting a row inserts or
// deletes the order's release row of that plant at once, on the shared
// connection, without a commit of its own. The marks of the boxes stay in memory.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/FormBuilder.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}
namespace ui {
class Button;
class LevelGrid;
}  // namespace ui

namespace U_OrdemVendaExportacaoProducao {

// The plants with an active line and the order's release row of each (:ID_ORDEM_VENDA).
QString SQL_OrdemLinhaOP();
// The order's boxes not shipped, cancelled or batched, from their four sources
// (:ID_ORDEM_VENDA), by line and production date.
QString SQL_EtqOv();

// The record form's table with the tab's two grids and the marking commands.
ui::FormTable ComProducao(const ui::FormTable& tabela);

class TProducaoOrdem {
public:
    // Gives the order form's plant and label lists their statements and steps and
    // binds the tab's commands and the shipping-closing button.
    explicit TProducaoOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TProducaoOrdem();
    TProducaoOrdem(const TProducaoOrdem&) = delete;
    TProducaoOrdem& operator=(const TProducaoOrdem&) = delete;

    db::UpdateSQL upd_OrdemLinhaOP{QStringLiteral("upd_OrdemLinhaOP")};
    db::UpdateSQL upd_EtqOv{QStringLiteral("upd_EtqOv")};
    ui::LevelGrid* grdEtqOv;
    ui::Button *b_SelecionarTodosEtqOV, *b_DesmarcarTodosEtqOv, *b_InverterSelecaoEtqOV, *btnTransfEtqOV;

    // Unticking a plant whose share of the order was distributed asks first; false
    // when the user keeps it (the box stays ticked). Yes drops the distribution.
    bool ConfirmaDesmarcar(db::DataSet& linha);
    void Q_OrdemLinhaOPBeforePost(db::DataSet& d);
    void b_SelecionarTodosEtqOVClick();
    void b_DesmarcarTodosEtqOvClick();
    void b_InverterSelecaoEtqOVClick();
    void btnTransfEtqOVClick();
    // Closes the shipping of the order, or reopens it, after the button's caption.
    void btnEncerrarExpedicaoClick();

private:
    enum class Marca { Todas, Nenhuma, Inverte };
    void Marcar(Marca marca);
    void PostaLinhaPendente();
    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoProducao
