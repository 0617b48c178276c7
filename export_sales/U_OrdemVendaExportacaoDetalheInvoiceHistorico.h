#pragma once
// The record form of one entry of an export invoice's situation history, made by
// the invoice form for one action and released after it. It has no query of its
// own: its controls are bound to the invoice form's history list, whose defaults
// and check are the invoice form's.
#include "framework/C_DetailGrid5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_OrdemVendaExportacaoDetalheInvoice {
class TF_OrdemVendaExportacaoDetalheInvoice;
}

namespace U_OrdemVendaExportacaoDetalheInvoiceHistorico {

class TF_OrdemVendaExportacaoDetalheInvoiceHistorico : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_OrdemVendaExportacaoDetalheInvoiceHistorico(
        U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice& invoice);
    ~TF_OrdemVendaExportacaoDetalheInvoiceHistorico() override;

    ui::DBDateEdit* dbdData;
    ui::DBMemo* dbmDescricao;
    ui::DBEdit* dbeSituacao;
    ui::SpeedButton* b_Situacao;

    // The entry is shown for reading: nothing can be typed, chosen or saved.
    void SomenteLeitura();
    void b_SituacaoClick(QObject* sender);
    // The situation's text beside its code.
    void dbeSituacaoExit(QObject* sender);
};

}  // namespace U_OrdemVendaExportacaoDetalheInvoiceHistorico
