#pragma once
// The shipping criteria of one container item: production periods, each with the
// quantity that may be shipped from it, never more than the item's quantity in
// all. A criterion can be copied to the container's other products (the copy keeps
// the item's id and takes the other product's company and product) and taken off
// them again; the item's three expedition flags are kept here too. Criteria and
// copies are written as they are posted or deleted; the item is posted through the
// container form's checks when the dialog closes and stays in edit for the item
// form's own save.
#include <memory>

#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalheContainer {
class TF_OrdemVendaExportacaoDetalheContainer;
}

namespace U_OrdemVendaExportacaoCriterioExpedicaoContainer {

class TF_OrdemVendaExportacaoCriterioExpedicaoContainer : public C_Form5::TF_Single_Form5 {
public:
    // owner: the item form that opens the dialog; container: the container form
    // whose current item row the criteria belong to.
    TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
        QObject* owner, U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer& container);
    ~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() override;

    ui::DBCheckBox *chkPermiteCarregarProducaoDia, *chkDesativarContrato, *chkDesativarTolerancia;
    ui::LevelGrid *grdCriterios, *grdProdutos;
    ui::Button *b_adiciona, *b_exclui;

    std::unique_ptr<db::Query> Q_CriterioExpedicao, Q_Produtos;
    db::UpdateSQL Upd_CriterioExpedicao{QStringLiteral("Upd_CriterioExpedicao")};
    db::DataSource DS_CriterioExpedicao, DS_Produtos;

    void FormShow(QObject* sender) override;
    void b_adicionaClick();
    void b_excluiClick();
    // The container's products, each marked when it has a criterion of the current
    // one's period and quantity; closed while the item has no criterion.
    void AtualizaProdutos();

    void Q_CriterioExpedicaoAfterInsert(db::DataSet& d);
    void Q_CriterioExpedicaoBeforePost(db::DataSet& d);
    // A product's mark ticked copies the current criterion to it; unticked, its copy
    // of that criterion goes.
    void Q_ProdutosBeforePost(db::DataSet& d);

private:
    void FechaDialogo(QObject* sender, ui::CloseAction& action);
    // The product row is the item itself.
    bool ProprioItem() const;
    db::Query& Item() const;

    U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer& container_;
};

}  // namespace U_OrdemVendaExportacaoCriterioExpedicaoContainer
