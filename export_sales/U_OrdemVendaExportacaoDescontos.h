#pragma once
// The discounts of the tab "Financeiro" of the export order form: amounts in the
// order's currency granted against one receivable of one of the order's invoices,
// with the day's rate to the national currency. The user types the invoice and
// receivable numbers; their keys are found before each post, and a posted
// discount is written at once.
#include "platform/db/DataSet.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/Menus.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}
namespace U_OrdemVendaExportacaoDetalheDesconto {
class TF_OrdemVendaExportacaoDetalheDesconto;
}

namespace U_OrdemVendaExportacaoDescontos {

// The statement of the order's discounts, with the invoice and receivable numbers
// and the value in national currency.
QString SQL_Desconto();

class TDescontosOrdem {
public:
    // Gives the order form's discount list its statement and update object, binds
    // the grid, buttons and menu of the group and makes the discount form, which
    // the order form frees when it goes.
    explicit TDescontosOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TDescontosOrdem();

    db::UpdateSQL Upd_Desconto{QStringLiteral("Upd_Desconto")};
    ui::PopupMenu* PopupMenuDesconto;
    U_OrdemVendaExportacaoDetalheDesconto::TF_OrdemVendaExportacaoDetalheDesconto* FormDesconto;

    void Q_DescontoAfterOpen(db::DataSet& d);
    void Q_DescontoAfterInsert(db::DataSet& d);
    void Q_DescontoBeforePost(db::DataSet& d);
    void Q_DescontoAfterPost(db::DataSet& d);
    void DTV_DescontoNUMERO_INVOICEPropertiesButtonClick();
    void DTV_DescontoNUMERO_TITULOPropertiesButtonClick();
    // The typed value of "Valor" or "Valor Câmbio" is written, then the national
    // value follows.
    void DTV_DescontoValidate(const ui::LevelColumn& coluna, QVariant& valor);
    void b_AdicionaDescontoClick();
    void b_ModificaDescontoClick();
    void b_ExcluiDescontoClick();
    void Adiciona2Click();
    void Modifica2Click();
    void Exclui2Click();

    // While the discount is inserted or edited: value times rate, unrounded.
    void ValorMoedaNacional();
    // The searches: the pick of the order's invoices, and of the receivables of the
    // row's invoice; null when nothing was picked.
    db::Value PesquisaInvoice();
    db::Value PesquisaTitulo();

private:
    void EscreveNaLinha(const char* campo, const db::Value& valor);

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoDescontos
