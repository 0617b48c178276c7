#pragma once
// The record form of one expense forecast of an export invoice, made by the
// invoice form for one action and released after it. It has no query of its own:
// its controls are bound to the invoice form's forecast list, whose defaults are
// the invoice form's; the account is chosen by its number among the active leaf
// accounts of the row's company or of its head company.
#include "framework/C_DetailGrid5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalheInvoice {
class TF_OrdemVendaExportacaoDetalheInvoice;
}

namespace U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao {

class TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao(
        U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice& invoice);
    ~TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao() override;

    ui::Edit* edEmpresaOrdem;
    ui::DBDateEdit* dbdDataPrevisao;
    ui::DBEdit* dbeConta;
    ui::SpeedButton* b_Conta;
    ui::DBEdit* dbeDescricaoConta;
    ui::DBEdit* dbeValor;

    // The forecast is shown for reading: nothing can be typed, chosen or saved.
    void SomenteLeitura();
    void FormShow(QObject* sender) override;
    void b_ContaClick(QObject* sender);
    // The account of the typed number: its key and description, or both cleared.
    void dbeContaExit(QObject* sender);

private:
    U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice& invoice_;
};

}  // namespace U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao
