#pragma once
// The tab "Produtos" of the export order form: the order's items, edited in place
// in the grid or through the item form, with their pricing (on the FOB base, or
// the sale price typed directly), the checks before an item is stored and the
// copy of items from another order. Items reach the database row by row: each
// post and each delete is applied at once, whatever becomes of the order's save;
// before the first item of a new order the order itself is saved.
//
// An item's quantity never drops below what production already holds for its
// product and order.
#include <memory>

#include "platform/db/DataSet.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/Menus.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}
namespace U_OrdemVendaExportacaoDetalheProduto {
class TF_OrdemVendaExportacaoDetalheProduto;
}
namespace U_OrdemVendaExportacaoCopia {
class TF_OrdemVendaExportacaoCopia;
}

namespace U_OrdemVendaExportacaoProdutos {

// The statement of the order's items: stored columns, the names they refer to and
// the derived values (total, unit type's name, label file, advance total).
QString SQL_Produto();

// The order has never been written: it is being inserted, or showing a tab posted
// it into the list's cache only.
bool OrdemNaoGravada(const db::DataSet& ordem);

class TProdutosOrdem {
public:
    // Gives the order form's item list its statement and update object, binds the
    // grid, buttons and menu of the tab, and makes the item form and the copy
    // dialog, which the order form frees when it goes.
    explicit TProdutosOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TProdutosOrdem();

    db::UpdateSQL Upd_Produto{QStringLiteral("Upd_Produto")};
    ui::PopupMenu* PopupMenuProduto;
    U_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto* FormProduto;
    U_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia* FormCopia;

    void Q_ProdutoBeforeOpen(db::DataSet& d);
    void Q_ProdutoAfterOpen(db::DataSet& d);
    void Q_ProdutoBeforeInsert(db::DataSet& d);
    void Q_ProdutoAfterInsert(db::DataSet& d);
    void Q_ProdutoBeforePost(db::DataSet& d);
    void Q_ProdutoAfterPost(db::DataSet& d);
    void Q_ProdutoAfterDelete(db::DataSet& d);
    void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
    // The typed value of a cell: the product code refreshes its description, the
    // four values the totals.
    void DTVProdutoValidate(const ui::LevelColumn& coluna, QVariant& valor);
    void DTVProdutoKeyDown(int& key);
    void b_AdicionaProdutoClick();
    void b_ExcluiProdutoClick();
    void SpeedButton8Click();
    void Adiciona3Click();
    void Exclui3Click();
    void btnCopiarClick();

    // While the item is edited: on the FOB base the sale unit value is the FOB
    // value plus the freight; the total is quantity times sale value, unrounded.
    void CalculaTotalProdutoOrdem();
    // The refusal of a quantity below production; true when it passes.
    bool ValidaQuantidadeProduzida();

private:
    void ValidaImagem(db::DataSet& item);
    void ValidaFichaTecnica(db::DataSet& item);
    void AtualizaDescricao();
    bool ComFOB() const;

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoProdutos
