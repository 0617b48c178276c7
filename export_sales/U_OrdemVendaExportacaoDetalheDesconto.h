#pragma once
// The record form of one discount of an export order. It has no query of its own:
// its controls are bound to the order form's discount list, whose defaults, checks
// and searches are the order form's; the form shows the order's currency symbols
// beside the two values.
#include "framework/C_DetailGrid5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}
namespace U_OrdemVendaExportacaoDescontos {
class TDescontosOrdem;
}

namespace U_OrdemVendaExportacaoDetalheDesconto {

class TF_OrdemVendaExportacaoDetalheDesconto : public C_DetailGrid5::TF_DetailGrid5 {
public:
    TF_OrdemVendaExportacaoDetalheDesconto(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem,
                                           U_OrdemVendaExportacaoDescontos::TDescontosOrdem& descontos);

    ui::DBEdit* DBEdit1;  // invoice
    ui::DBEdit* DBEdit2;  // receivable
    ui::DBEdit* DBEdit3;  // value
    ui::DBEdit* DBEdit4;  // rate
    ui::SpeedButton* b_invoice;
    ui::SpeedButton* b_titulo;
    ui::Label* lbCifraMoeda;
    ui::Label* lbCifraMoedaNacional;

    void FormShow(QObject* sender) override;
    void b_invoiceClick(QObject* sender);
    void b_tituloClick(QObject* sender);
    void DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void DBEdit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void DBEdit3Exit(QObject* sender);
    void DBEdit4Exit(QObject* sender);
    void ValorMoedaNacional();

private:
    // Writes a pick into the form's row, in edit.
    void EscreveEscolha(const char* campo, const db::Value& valor);

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
    U_OrdemVendaExportacaoDescontos::TDescontosOrdem& descontos_;
};

}  // namespace U_OrdemVendaExportacaoDetalheDesconto
