#pragma once
// What the dialogs that move and copy a container of an export order share: the
// target invoice typed by its number or picked from the order's invoices (its
// button or F3), and the target's key found by the typed number. A number no
// invoice has is refused and the dialog stays open with what was typed.
#include "framework/C_Filter5.h"
#include "platform/db/Value.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_ContainerDestino {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

class TF_ContainerDestino : public C_Filter5::TFilter5 {
public:
    ui::Edit* edInvoice;
    ui::SpeedButton* b_invoice;

    // Focuses the number and lists the order's invoices; a pick is written as text.
    void b_invoiceClick(QObject* sender);
    void edInvoiceKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);

protected:
    // className: the dialog's class; caption: its title; extra: its components
    // after the invoice.
    TF_ContainerDestino(TF_OrdemVendaExportacaoDetalhe& ordem, const char* className, const QString& caption,
                        const ui::FormTable& extra);
    // The target invoice's key ("Invoice inválida !" and a silent abort when no
    // invoice has the typed number).
    db::Value InvoiceDestino() const;
    // The order form's current container.
    db::Value Container(const char* campo) const;

    TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_ContainerDestino
